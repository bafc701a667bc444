// The benchmark's measurements. Each prints its own lines, and wants a process of its own, so that
// no cache or peak of memory is left over from another.
#pragma once

#include <string>
#include <vector>

namespace vomple {

// The value below which `share` of the samples lie; none when there are no samples.
double Percentile(std::vector<double> samples, double share);
// One figure, beside its target.
void Report(const std::string& figure, double value, const char* unit, const char* target);

// Starts the game as its `main` does, and ends after the first frame has been shown.
void ShowFirstFrame();

void MeasureStart();
void MeasureSceneChanges();
void MeasureBusyFrames();
void MeasureMemory();
void MeasureHeadlessPlay();
void MeasureSaves();
// Starts a cloud server of its own.
void MeasureCloud();

// What the benchmark set in its environment for the headless figures, which the real window's
// figures leave out.
inline std::vector<std::string> headlessSettings;
// Starts Xvfb when it is installed, and measures the real window there, each part in a process of
// its own.
void MeasureRealWindow();
// The parts: a screen at rest, as drawn by the game's own choice of renderer or the one named; the
// memory through every chapter; the frames of a busy board.
void MeasureWindowAtRest(const std::string& screen, const std::string& renderer);
void MeasureWindowMemory();
void MeasureWindowFrames();

}  // namespace vomple

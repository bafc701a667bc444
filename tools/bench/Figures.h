// The benchmark's measurements. Each prints its own lines, and wants a process of its own, so that
// no cache or peak of memory is left over from another.
#pragma once

#include <string>

namespace vomple {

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

}  // namespace vomple

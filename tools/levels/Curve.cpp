/*
 * Sets the win rate that a level should have, from its place in the game and its notes, and draws
 * measured rates against those targets as an SVG. Levels of the first chapter share one rate;
 * later ones follow a falling slope with a bonus or malus on top. The plot marks rates under the
 * least acceptable one in red.
 */
#include "levels/Curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "screens/Chapters.h"

namespace vomple {
namespace {

// Both limits rely on the chapters standing in ascending order.
constexpr int kLastLevel = kChapters.back().lastLevel;
constexpr int kLastEasyLevel = kChapters.front().lastLevel;

constexpr double kFirstChapterRate = 0.93, kSlopeStart = 0.82, kSlopeEnd = 0.34;
// Levels come in fives that tighten towards the fifth, and the next one is a breather.
constexpr std::array kRhythm = {0.16, 0.03, 0.0, -0.03, -0.12};
// A level that brings in something new is at least this far above the slope.
constexpr double kGentleBonus = 0.22;
// Targets keep clear of `LeastWinRate`, as a rate measured on a few dozen seeds scatters widely.
constexpr double kLowestTarget = 0.44;

constexpr double kPlotLeft = 50, kPlotTop = 20, kLevelWidth = 3.2, kPlotHeight = 400;

double X(double level) { return kPlotLeft + level * kLevelWidth; }
// SVG counts downwards, so a rate of 1 lies at 20 and a rate of 0 at 420.
double Y(double rate) { return kPlotTop + (1 - rate) * kPlotHeight; }

std::string Rule(double firstLevel, double lastLevel, double rate, const char* colour, int width) {
  return fmt::format(R"(<path d="M{:.1f} {:.1f}H{:.1f}" stroke="{}" stroke-width="{}"/>)",
                     X(firstLevel), Y(rate), X(lastLevel), colour, width);
}

std::string Caption(double x, double y, const std::string& text) {
  return fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="middle">{}</text>)", x, y, text);
}

}  // namespace

double TargetWinRate(const Design& design) {
  if (design.number <= kLastEasyLevel) return kFirstChapterRate;
  // Just above 0 after the first chapter and 1 at the last level; halfway, the slope stands at
  // 0.58.
  const double along = double(design.number - kLastEasyLevel) / (kLastLevel - kLastEasyLevel);
  // The gentle bonus replaces the rhythm instead of adding to it. Level 21 has index 0 and gains
  // 0.16, level 25 has index 4 and loses 0.12.
  const double bonus = design.tutorial || design.gentle
                           ? kGentleBonus
                           : kRhythm[(design.number - 1) % kRhythm.size()];
  // The clamp comes after the bonus: at the last level 0.34 - 0.12 is raised to 0.44, and near the
  // start 0.82 + 0.22 is cut to 0.93.
  return std::clamp(std::lerp(kSlopeStart, kSlopeEnd, along) + bonus, kLowestTarget,
                    kFirstChapterRate);
}

// Level 1 gets 10 extra moves, level 5 gets 2, and from level 6 on there are none.
int LearnersMoves(int level) { return std::max(0, 12 - 2 * level); }

double LeastWinRate(int level) { return level <= kLastEasyLevel ? 0.8 : 0.25; }

double AverageWinRate(const std::vector<MeasuredLevel>& levels, int first, int last) {
  double sum = 0;
  int count = 0;
  for (const MeasuredLevel& measured : levels) {
    if (measured.level < first || measured.level > last) continue;
    sum += measured.winRate;
    ++count;
  }
  // NaN keeps an empty range apart from a real average of 0; test for it with `isnan`, as it
  // equals nothing, itself included.
  return count > 0 ? sum / count : NAN;
}

std::string PlotCurve(const std::vector<MeasuredLevel>& levels) {
  std::string grid, targets, dots, averages;
  for (int percent = 0; percent <= 100; percent += 25)
    grid += Rule(0, kLastLevel, percent / 100.0, "#ddd", 1) +
            Caption(kPlotLeft / 2, Y(percent / 100.0) + 4, fmt::format("{}%", percent));
  // The target line joins its points in the order given, so levels out of order would make it
  // double back.
  for (const auto& [level, target, winRate] : levels) {
    targets += fmt::format("{:.1f},{:.1f} ", X(level), Y(target));
    dots += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="2.5" fill="{}"/>)", X(level),
                        Y(winRate), winRate < LeastWinRate(level) ? "#d22" : "#27b");
  }
  for (const Chapter& chapter : kChapters) {
    grid += Caption(X(chapter.firstLevel), Y(0) + 18, std::to_string(chapter.firstLevel));
    const double average = AverageWinRate(levels, chapter.firstLevel, chapter.lastLevel);
    if (!std::isnan(average))
      averages += Rule(chapter.firstLevel, chapter.lastLevel, average, "#e80", 4);
  }
  // Later elements are painted over earlier ones: the grid lies at the bottom, the averages on
  // top.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" font-family="sans-serif" font-size="13">
<rect width="100%" height="100%" fill="white"/>
{}
<polyline points="{}" fill="none" stroke="#bbb"/>
{}
{}
</svg>
)",
      X(kLastLevel) + 20, Y(0) + 30, grid, targets, dots, averages);
}

}  // namespace vomple

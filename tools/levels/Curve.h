// How hard each level is meant to be, as the share of its plays that the bot wins.
#pragma once

#include <string>
#include <vector>

#include "levels/Design.h"

namespace vomple {

double TargetWinRate(const Design& design);
// Moves on top of those that meet the target, for players who are still learning what a group is.
int LearnersMoves(int level);
// A level that is won less often than this is too hard to ship.
double LeastWinRate(int level);

struct MeasuredLevel {
  int level;
  double target, winRate;
};

// The targets as a line, the measured rates as dots and each chapter's average as a bar, in SVG.
std::string PlotCurve(const std::vector<MeasuredLevel>& levels);
// The average over those of the levels that lie in the range; NaN when none does.
double AverageWinRate(const std::vector<MeasuredLevel>& levels, int first, int last);

}  // namespace vomple

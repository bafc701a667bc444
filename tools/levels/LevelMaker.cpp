/*
 * Builds the level files, tunes their move counts by letting a bot play them, and rates the
 * result. Tuning plays the levels with a generous budget in a temporary folder, derives the moves
 * from how long the wins took, then builds the real files and looks for winning seeds. `Tune` and
 * `Reseed` go through `Build` first and stop there if a design is flawed, while `Rate` plays the
 * files as they lie in the folder. The selection of levels limits what is played and built, but
 * the tuning table is kept and saved whole.
 */
#include "levels/LevelMaker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "driver/TemporaryFolder.h"
#include "levels/Curve.h"
#include "levels/Flaws.h"
#include "levels/LevelFile.h"
#include "platform/device/Files.h"
#include "screens/Chapters.h"

namespace vomple {
namespace {

// Tuning plays get this many moves, so that one play tells how many its seed needs.
constexpr int kBudget = 60;
// Tuning counts up from 1 and rating from 1,000,001, so the two share no seed while tuning uses at
// most a million.
constexpr int kFirstTuningSeed = 1, kFirstRatingSeed = 1'000'001;
constexpr int kSeedsTriedForAWin = 50;
// A level that needs this many fewer moves than it must be given is no puzzle.
constexpr int kMostSpareMoves = 3;

void WriteLevel(const std::filesystem::path& folder, const Design& design, int moves) {
  const std::filesystem::path file = folder / fmt::format("{}.json", design.number);
  const std::string text = LevelFileOf(design, moves);
  if (Files::Read(file) != text) Files::WriteAtomically(file, text);
}

bool ReportFailures(const std::vector<Playout>& playouts) {
  for (const Playout& playout : playouts)
    if (playout.Failed())
      fmt::print("level {} {} on seed {}\n", playout.level, playout.Verdict(), playout.seed);
  return std::ranges::none_of(playouts, &Playout::Failed);
}

// Ice can overrun a board in more moves than any level gives, which no player gets to see.
bool IsStuckInOvertime(const Playout& playout) {
  return playout.end == Playout::End::Stuck && kBudget - playout.movesLeft > Tuning::kMostMoves;
}

// The moves that win that share of plays. Of n plays, the k-th shortest beats k / (n + 1) of all.
int MovesToWin(double share, const std::vector<Playout>& playouts) {
  // A play that was not won counts as 61 moves, more than a win within the budget can take. Of
  // nine plays, a share of 0.5 gives rank 5, the fifth shortest. The clamp keeps extreme shares
  // within the list, which must not be empty.
  std::vector<int> needed;
  for (const Playout& playout : playouts)
    needed.push_back(playout.Won() ? kBudget - playout.movesLeft : kBudget + 1);
  std::ranges::sort(needed);
  const long rank = std::lround(share * (needed.size() + 1));
  return needed[std::clamp(rank, 1L, std::ssize(needed)) - 1];
}

void PrintChapterAverages(const std::vector<MeasuredLevel>& levels) {
  for (const Chapter& chapter : kChapters) {
    const double average = AverageWinRate(levels, chapter.firstLevel, chapter.lastLevel);
    if (!std::isnan(average))
      fmt::print("{:>3} to {:>3}  {:<26} {:3.0f}%\n", chapter.firstLevel, chapter.lastLevel,
                 chapter.title, 100 * average);
  }
}

}  // namespace

// `folder_` is declared first and so is set first; the designs and the tuning are read from paths
// beneath it.
LevelMaker::LevelMaker(std::filesystem::path folder, const std::vector<int>& levels, int workers)
    : folder_(std::move(folder)),
      designs_(Design::ReadAll(folder_ / "designs")),
      tuning_(Tuning::Read(TuningFile())),
      workers_(workers) {
  for (int level : levels)
    if (std::ranges::count(designs_, level, &Design::number) == 0)
      throw BadDesign(fmt::format("level {} has no design", level));
  if (!levels.empty())
    std::erase_if(designs_, [&](const Design& design) {
      return std::ranges::count(levels, design.number) == 0;
    });
}

bool LevelMaker::Build() const {
  bool sound = true;
  for (const Design& design : designs_) {
    for (const std::string& flaw : FlawsOf(design)) {
      fmt::print("level {}: {}\n", design.number, flaw);
      sound = false;
    }
  }
  if (!sound) return false;
  for (const Design& design : designs_) WriteLevel(LevelFolder(), design, TuningOf(design).moves);
  return true;
}

bool LevelMaker::Tune(int seeds) {
  if (!Build()) return false;
  const TemporaryFolder scratch;
  const std::filesystem::path generous = scratch / "levels";
  std::filesystem::create_directory(generous);
  for (const Design& design : designs_) WriteLevel(generous, design, kBudget);

  bool well = true;
  auto plays = PlayEach(kFirstTuningSeed, seeds, generous);
  for (std::size_t i = 0; i < designs_.size(); ++i) {
    // Stuck plays have to be present here, since they count as not won and push the moves up. Only
    // afterwards are those in overtime dropped from the failure report.
    well &= SetMoves(designs_[i], plays[i]);
    std::erase_if(plays[i], IsStuckInOvertime);
    well &= ReportFailures(plays[i]);
  }
  // `Reseed` stands first so that it runs, rebuilds with the new moves and saves the table even
  // after a complaint.
  return Reseed() && well;
}

bool LevelMaker::SetMoves(const Design& design, const std::vector<Playout>& playouts) {
  const double target = TargetWinRate(design);
  const int wanted = MovesToWin(target, playouts);
  // The moves are set even if a complaint follows. The complaint and the printed figure go by
  // `wanted`, before it is clamped and before the learners' moves are added.
  tuning_[design.number].moves =
      std::clamp(wanted, Tuning::kFewestMoves, Tuning::kMostMoves) + LearnersMoves(design.number);

  const char* complaint = wanted > Tuning::kMostMoves                       ? "  too long"
                          : wanted < Tuning::kFewestMoves - kMostSpareMoves ? "  too short"
                                                                            : "";
  fmt::print("{:3} {:<28} {:2} moves win {:.0f}%, {:2} win half{}\n", design.number, design.title,
             wanted, 100 * target, MovesToWin(0.5, playouts), complaint);
  return *complaint == '\0';
}

bool LevelMaker::Reseed() {
  if (!Build()) return false;
  std::vector<int> unproven;
  for (const Design& design : designs_) {
    tuning_[design.number].winningSeed = 0;
    unproven.push_back(design.number);
  }
  bool well = true;
  // Each pass plays one seed on the levels that still lack a win, so a level keeps the lowest of
  // the seeds 1 to 50 that wins it, or 0 if none does.
  for (int seed = kFirstTuningSeed;
       seed < kFirstTuningSeed + kSeedsTriedForAWin && !unproven.empty(); ++seed) {
    std::vector<Playout> playouts;
    for (int level : unproven) playouts.push_back({level, seed});
    PlayAll(playouts, LevelFolder(), workers_);
    well &= ReportFailures(playouts);
    for (const Playout& playout : playouts) {
      if (!playout.Won()) continue;
      tuning_[playout.level].winningSeed = seed;
      std::erase(unproven, playout.level);
    }
  }
  Tuning::Write(TuningFile(), tuning_);
  for (int level : unproven) fmt::print("level {} was never won\n", level);
  return well && unproven.empty();
}

bool LevelMaker::Rate(int seeds, const std::filesystem::path& plot) const {
  constexpr int kBarLength = 40;
  bool well = true;
  std::vector<MeasuredLevel> measured;
  const auto plays = PlayEach(kFirstRatingSeed, seeds, LevelFolder());
  for (std::size_t i = 0; i < designs_.size(); ++i) {
    const Design& design = designs_[i];
    const double rate = double(std::ranges::count_if(plays[i], &Playout::Won)) / seeds;
    const bool tooHard = rate < LeastWinRate(design.number);
    fmt::print("{:3} {:<28} {:2} moves {:3.0f}% {}{}\n", design.number, design.title,
               TuningOf(design).moves, 100 * rate, std::string(std::lround(rate * kBarLength), '#'),
               tooHard ? "  too hard" : "");
    // `ReportFailures` stands before the `&&` so that failures are printed for a level that is too
    // hard as well.
    well &= ReportFailures(plays[i]) && !tooHard;
    measured.push_back({design.number, TargetWinRate(design), rate});
  }
  PrintChapterAverages(measured);
  if (!plot.empty()) Files::WriteAtomically(plot, PlotCurve(measured));
  return well;
}

std::vector<std::vector<Playout>> LevelMaker::PlayEach(
    int firstSeed, int count, const std::filesystem::path& levelFolder) const {
  // `PlayAll` keeps the order, so a design's plays form one block of `count`: with three seeds,
  // plays 0 to 2 belong to the first design and 3 to 5 to the second. Callers index the result by
  // design, which needs a `count` of at least 1.
  std::vector<Playout> all;
  for (const Design& design : designs_)
    for (int i = 0; i < count; ++i) all.push_back({design.number, firstSeed + i});
  PlayAll(all, levelFolder, workers_);

  std::vector<std::vector<Playout>> byDesign;
  for (auto first = all.begin(); first != all.end(); first += count)
    byDesign.emplace_back(first, first + count);
  return byDesign;
}

Tuning LevelMaker::TuningOf(const Design& design) const {
  const auto found = tuning_.find(design.number);
  return found == tuning_.end() ? Tuning{} : found->second;
}

}  // namespace vomple

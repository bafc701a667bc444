/*
 * Checks a design against the rules that can be judged from the drawing alone and collects a
 * sentence for each breach. `FlawsOf` runs one `Inspection`, which first expands the design as a
 * trial and then checks limits, refill room, goals and pieces in turn. A `BadDesign` thrown on the
 * way becomes the last flaw and ends the run, so the checks after the trial can count on readable
 * symbols. They share only the design, held by reference, and the growing list of flaws.
 */
#include "levels/Flaws.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/Legend.h"
#include "levels/LevelFile.h"
#include "state/Kinds.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {
namespace {

using enum ColorType;

constexpr int kLongestSide = 9;
// With fewer tiles in play than this, the board can run out of pairs for good.
constexpr int kLeastRoom = 14;

// Pieces that stay on the board however often they are hit.
constexpr KindSet kLasting = {JEWEL, MAGICWAND, TREE};

bool IsDropped(ColorType goal) { return TileSpriteLibrary::Get()[goal].dropableStatus; }

class Inspection {
 public:
  explicit Inspection(const Design& design) : design_(design) {}

  std::vector<std::string> Run() {
    try {
      // Only what the trial expansion throws matters here: its text is dropped, and the move count
      // of 1 affects nothing.
      LevelFileOf(design_, 1);
      CheckLimits();
      CheckRoom();
      for (const Design::Goal& goal : design_.goals) CheckGoal(goal);
      for (Cell cell : design_.Cells()) CheckPiece(cell);
    } catch (const BadDesign& error) {
      flaws_.push_back(error.what());
    }
    return flaws_;
  }

 private:
  template <class... Args>
  void Require(bool holds, fmt::format_string<Args...> flaw, Args&&... args) {
    if (!holds) flaws_.push_back(fmt::format(flaw, std::forward<Args>(args)...));
  }

  ColorType KindAt(Cell cell) const { return legend::KindAt(design_, cell); }
  bool Shows(ColorType kind) const { return DrawnFor(design_, kind) > 0; }
  bool InPalette(ColorType colour) const { return std::ranges::count(design_.palette, colour) > 0; }

  template <class Test>
  bool AnyBelow(Cell cell, Test test) const {
    for (cell = cell.Below(); cell.row < design_.Height(); cell = cell.Below())
      if (test(KindAt(cell))) return true;
    return false;
  }

  // Walks from the cell itself up to the top row. A cage, a kind that stops falling tiles or a big
  // piece on that path, the cell included, cuts the cell off from the refill.
  bool IsRefilled(Cell cell) const {
    for (; cell.row >= 0; cell = cell.Above()) {
      const bool caged = design_.caged.find(design_.At(cell)) != std::string::npos;
      if (caged || StopsFall(KindAt(cell)) || legend::IsBig(KindAt(cell))) return false;
    }
    return true;
  }

  void CheckLimits() {
    const std::size_t colours = design_.palette.size(), goals = design_.goals.size();
    Require(design_.Width() <= kLongestSide && design_.Height() <= kLongestSide,
            "the board is too large");
    Require(colours >= 3 && colours <= 6, "a level has three to six colours");
    Require(colours >= 4 || !Shows(STACKED_BUCKET), "buckets need four colours");
    Require(goals >= 1 && goals <= 3, "a level has one to three goals");
  }

  void CheckRoom() {
    const auto inPlay = [this](Cell cell) {
      return (KindAt(cell) == EMPTY || IsPlainColour(KindAt(cell))) && IsRefilled(cell);
    };
    // A tile counts only if a neighbour is in play as well, since a lone one has no partner for a
    // pair. Cells off the board read as holes, so the edges need no test of their own.
    const auto room = std::ranges::count_if(design_.Cells(), [&](Cell cell) {
      return inPlay(cell) && std::ranges::any_of(cell.Sides(), inPlay);
    });
    Require(room >= kLeastRoom, "the refill reaches only {} touching tiles", room);
  }

  // Whether more of the goal turns up than is drawn.
  bool IsSupplied(ColorType goal) const {
    if (IsPlainColour(goal)) return InPalette(goal);
    if (goal == JEWEL) return Shows(JEWEL);
    if (goal == GLASS) return Shows(MAGICWAND);
    return IsDropped(goal);
  }

  void CheckGoal(const Design::Goal& goal) {
    const std::string_view name = NameOf(goal.key);
    // A target of 0 still asks for one drawn piece. With three pieces drawn and no other supply, a
    // target of 3 passes and a target of 4 is a flaw.
    Require(IsSupplied(goal.key) || DrawnFor(design_, goal.key) >= std::max(goal.target, 1),
            "there is too little {} for the goal", name);
    if (IsPlainColour(goal.key) || goal.key == JEWEL)
      Require(goal.target > 0, "the goal {} needs a number", name);
    // The refill drops these into any column.
    if (IsCollectible(goal.key) && IsDropped(goal.key))
      Require(!Shows(JEWEL) && !Shows(MAGICWAND) && !Shows(TREE), "a dropped {} can be stranded",
              name);
  }

  // Runs for each cell, so a big piece is tested in both of its columns and can be reported once
  // per cell.
  void CheckPiece(Cell cell) {
    const ColorType kind = KindAt(cell);
    const auto where = fmt::format("{} at {},{}", NameOf(kind), cell.row, cell.column);
    const auto lasts = [](ColorType below) { return kLasting.contains(below); };

    const ColorType colour = IsPlainColour(kind) ? kind : ColourOf(kind);
    Require(colour == EMPTY || InPalette(colour), "the colour of {} is not in play", where);
    // No refill gets past a lasting piece that stops the fall, so beneath it only holes and other
    // lasting pieces may be drawn.
    if (lasts(kind) && StopsFall(kind))
      Require(
          !AnyBelow(cell, [&](ColorType below) { return below != EMPTYBLOCK && !lasts(below); }),
          "nothing ever refills the cells under {}", where);
    if (legend::IsFigure(kind))
      Require(AnyBelow(cell, [](ColorType below) { return below != EMPTYBLOCK; }),
              "{} starts at the bottom", where);
    if (legend::IsFigure(kind) || kinds::kBigCollectibles.contains(kind))
      Require(!AnyBelow(cell, lasts), "{} is stranded", where);
    if (kinds::kBigCollectibles.contains(kind))
      Require(!AnyBelow(cell, [](ColorType below) { return below == EMPTYBLOCK; }),
              "{} cannot slide past a hole", where);
  }

  const Design& design_;
  std::vector<std::string> flaws_;
};

}  // namespace

std::vector<std::string> FlawsOf(const Design& design) { return Inspection(design).Run(); }

}  // namespace vomple

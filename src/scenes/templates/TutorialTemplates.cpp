// The tutorial overlays that are made while a level runs.
#include <algorithm>

#include "board/LoadLevelData.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "scenes/board/TutorialParts.h"
#include "scenes/templates/AroundTheBoardTemplates.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/RestrictedClicking.h"
#include "screens/TutorialSteps.h"
#include "specials/GeneratingBooster.h"
#include "specials/PowerUpKind.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

using Cells = std::vector<Cell>;

bool Holds(const Cells& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

// `start`, and every cell that can be reached from it through cells that `joins` accepts.
Cells Flood(Cells start, const std::function<bool(Cell)>& joins) {
  // The list is both the result and the queue. It grows during the walk, so it is read by index:
  // `push_back` may move its storage. No cell enters twice, which is what ends the loop. The
  // starting cells are taken as they are, without asking `joins`.
  for (std::size_t i = 0; i < start.size(); ++i)
    for (Cell side : start[i].Sides())
      if (Board().Contains(side) && !Holds(start, side) && joins(side)) start.push_back(side);
  return start;
}

Cells Where(const std::function<bool(Cell)>& wanted) {
  Cells cells;
  std::ranges::copy_if(Board().Cells(), std::back_inserter(cells), wanted);
  return cells;
}

// What a tap there would play: an armed power-up's target, a special with its partner, or a group.
Cells CellsPlayedBy(Cell tap) {
  // An armed power-up decides before the piece does: the sword plays one cell, the leg a row, the
  // tree a column. Any other value falls through to the piece under the tap.
  switch (Hub().PowerUpClicked) {
    case MyPowerUps::SwordPowerUp:
      return {tap};
    case MyPowerUps::LegPowerUp:
      return Where([=](Cell cell) { return cell.row == tap.row; });
    case MyPowerUps::TreePowerUp:
      return Where([=](Cell cell) { return cell.column == tap.column; });
    default:
      break;
  }
  const ColorType kind = Board().StateAt(tap);
  // A special joins with specials of any kind, a plain piece only with its own. Caged cells
  // neither join nor pass the search on, though the tapped cell itself is not tested.
  return Flood({tap}, [=](Cell cell) {
    const ColorType other = Board().StateAt(cell);
    return !Board().IsCaged(cell) && (IsSpecial(kind) ? IsSpecial(other) : other == kind);
  });
}

// Blockers, figures and cages: the things that a tutorial talks about.
bool IsNoteworthy(Cell cell) {
  const ColorType kind = Board().StateAt(cell);
  // A cage makes any cell count, even one with a plain colour in it. Gaps don't count.
  return Board().IsCaged(cell) || !(IsPlainColour(kind) || kinds::kGaps.contains(kind));
}

Rect AreaOf(Cell cell) {
  // The block's size is multiplied by the slot's world scale, so the area still fits when the
  // board is scaled.
  const Transform place = Board().SlotAt(cell).World();
  return Rect::Around(place.position, Vec2(Board().blockWidth, Board().blockHeight) * place.scale);
}

// Brings the hand in from the side on which it hides the fewest of the lit cells.
float HandTurn(Cell tap, const Cells& lit) {
  struct Approach {
    // `near` is the cell beside the finger on the side the hand comes from, and `far` is a
    // diagonal neighbour on that side. Both are steps of row and column from the tap, and rows
    // count downwards.
    float turn;
    Cell near, far;
  };
  // From below, from the right, from the left and from above. The order matters, since a tie goes
  // to the earliest entry.
  constexpr Approach kApproaches[] = {{0, {1, 0}, {1, 1}},
                                      {90, {0, 1}, {-1, 1}},
                                      {270, {0, -1}, {1, -1}},
                                      {180, {-1, 0}, {-1, -1}}};
  const auto hidden = [&](const Approach& from) {
    constexpr int kMayLeaveTheView = 9;
    // Only columns are checked, so the hand never comes in over the left or right edge. The 9
    // beats the worst real score, which is 2 + 1 = 3.
    if (!Board().Contains(tap.Moved(0, from.near.column))) return kMayLeaveTheView;
    // The near cell weighs double. If the cells below and to the lower right are lit, coming from
    // below costs 3; with nothing lit to the right or upper right, that side costs 0 and wins.
    return 2 * Holds(lit, tap + from.near) + Holds(lit, tap + from.far);
  };
  return std::ranges::min(kApproaches, {}, hidden).turn;
}

Spotlight::Focus FocusOn(Cell tap) {
  Spotlight::Focus focus;
  // A tap that is off the board gives an empty focus, and the cell lookups below are never
  // reached.
  if (!Board().Contains(tap)) return focus;
  const Cells played = CellsPlayedBy(tap);
  const Cells lit = Where([&](Cell cell) { return Holds(played, cell) || IsNoteworthy(cell); });
  // Being played is asked first, so a blocker or figure that the tap plays goes to `played` and is
  // not listed twice.
  for (Cell cell : lit) (Holds(played, cell) ? focus.played : focus.shown).push_back(AreaOf(cell));
  focus.handTurn = HandTurn(tap, lit);
  focus.finger = AreaOf(tap).Centre();
  // The lower left corner of the last row's first cell and the upper right corner of the first
  // row's last cell span the whole board.
  focus.keepClear = {AreaOf({Board().rowCount - 1, 0}).low,
                     AreaOf({0, Board().columnCoun - 1}).high};
  return focus;
}

// Arrows along the line that a lone cannon in that cell will fire; nothing for any other piece.
Nodes DirectionHint(Cell cell) {
  // `Contains` has to come before `StateAt`. A cannon beside another special plays more than one
  // cell, so it gets no arrows.
  if (!LoadLevelData::instance || !Board().Contains(cell) ||
      Board().StateAt(cell) != ColorType::SPECIALBOMBCANNON || CellsPlayedBy(cell).size() > 1)
    return {};
  const bool vertical = Board().TileAt(cell).specialBomb == SpecialBomb::VERTICAL;
  // One picture serves all directions: the second arrow is turned by half, and the pair by a
  // quarter for a horizontal cannon.
  Node arrows(vertical ? "Vertical" : "Horizon",
              {Art("ui/arrow", 100).At(0, 130), Art("ui/arrow", 100).At(0, -130).Turn(180)});
  return {arrows.Turn(vertical ? 0 : 90).With<Animator>(Breathe(1.15f, 0.8f))};
}

Node MoveOverlay(const TutorialStep& step) {
  // The tap is copied into the function, which works out the focus from the board as it is when
  // called.
  Node overlay = PointingOverlay(step.Name(), step.text, Narrator::HeadCharacter,
                                 [tap = step.tap] { return FocusOn(tap); });
  // This relies on `PointingOverlay` putting the pointer first among its children. The wrist is
  // then moved to the end, so that the hand is drawn over the arrows.
  Node pointer(*overlay->Children().front());
  pointer.Holding(DirectionHint(step.tap))->Child("Wrist")->SetAsLastSibling();
  return overlay.With<RestrictedClicking>();
}

Node ClaimOverlay(const PowerUpTutorial& tutorial) {
  // The result is used unchecked, so every power-up tutorial must name a power-up that
  // `FindPowerUp` knows.
  const PowerUpKind& kind = *FindPowerUp(tutorial.powerUp);
  const Node gift = Showcase(PictureOf(kind.id), 420)
                        .At(0, -60)
                        .Holding({Label("x" + std::to_string(PowerUpTutorial::kGift), Fancy(130))
                                      .Size(240, 170)
                                      .At(230, -170)});
  const std::string text =
      std::string("A gift for you: the ") + kind.title + "! " + kind.description + ".";
  return TutorialOverlay(
             tutorial.claimName,
             {
                 Shade(),
                 gift.With<Animator>(PopIn()),
                 SpeechBubble(text, Narrator::OwnPortrait).At(0, 470),
                 Label("Tap to claim", Bright(60)).At(0, -500).With<Animator>(Breathe()),
             })
      .With<RestrictedClicking>();
}

Node BombOverlay() {
  // The button is looked up when the spotlight asks for it, so the level's introduction popup with
  // its `GeneratingBooster` must exist by then.
  return PointingOverlay(
      "Power Boosters", "Three of each bomb, just for you! Tap the crystal ball to start with it.",
      Narrator::OwnPortrait, [] {
        const auto& bombs =
            *GamePlayUISetUp::instance->levelIntroductionPopUp->Get<GeneratingBooster>();
        return Spotlight::On(bombs.crystalBombButton->gameObject(), 16);
      });
}

}  // namespace

void RegisterTutorialTemplates() {
  // Each lambda refers to the table's own entry and not to a copy, here and in the next loop, so
  // both tables must live as long as the templates.
  for (const TutorialStep& step : TutorialSteps())
    Templates::Register(step.path, [&step] { return MoveOverlay(step); });
  for (const PowerUpTutorial& tutorial : PowerUpTutorials())
    Templates::Register(tutorial.claimPath, [&tutorial] { return ClaimOverlay(tutorial); });
  Templates::Register(kBombTutorial.path, BombOverlay);
}

}  // namespace vomple

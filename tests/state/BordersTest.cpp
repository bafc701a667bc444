// The squares under the pieces, and the frame drawn around the playable area.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <iterator>
#include <sstream>

#include "board/LoadLevelData.h"
#include "platform/render/DisplayList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "state/ArrangeTiles.h"
#include "state/BackGroundScript.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

// A part of the frame named by where it lies on its square: "top" for an edge, "top-left" for a
// corner, and "top/right" for a joint on the top side at its right end. Its picture, drawn for the
// top side or the top left corner, must be turned to face that way.
std::string PartName(const GameObject& part) {
  constexpr float kSame = 1e-3f;
  const Vec2 at = part.localPosition;
  const Vec2 side(at.x > 0 ? 1 : -1, at.y > 0 ? 1 : -1);
  const std::string vertical = side.y > 0 ? "top" : "bottom";
  const std::string horizontal = side.x > 0 ? "right" : "left";
  const bool upright = std::abs(at.y) > std::abs(at.x);

  std::string name;
  Vec2 drawn(0, 1), facing = upright ? Vec2(0, side.y) : Vec2(side.x, 0);
  if (std::abs(std::abs(at.x) - std::abs(at.y)) < kSame) {
    name = vertical + "-" + horizontal;
    drawn = Vec2(-1, 1);
    facing = side;
  } else if (std::min(std::abs(at.x), std::abs(at.y)) < kSame) {
    name = upright ? vertical : horizontal;
  } else {
    name = upright ? vertical + "/" + horizontal : horizontal + "/" + vertical;
  }
  const Vec2 turned = Rotated(drawn, part.rotation);
  EXPECT_NEAR(turned.x, facing.x, 0.01f) << name;
  EXPECT_NEAR(turned.y, facing.y, 0.01f) << name;
  return name;
}

std::string InOrder(std::vector<std::string> names) {
  std::ranges::sort(names);
  return fmt::format("{}", fmt::join(names, " "));
}

// The shown parts of a square's frame.
std::string FrameOf(const GameObject& square) {
  std::vector<std::string> names;
  for (const GameObject* part : square.Children())
    if (part->ActiveSelf()) names.push_back(PartName(*part));
  return InOrder(names);
}

std::string InOrder(const std::string& words) {
  std::istringstream stream(words);
  return InOrder(std::vector<std::string>(std::istream_iterator<std::string>(stream), {}));
}

struct Square {
  Cell cell;
  std::string frame;
};

struct FrameCase {
  const char* what;
  Drawing board;
  // The squares checked; the others are not.
  std::vector<Square> squares;
};

TEST(Borders, TheFrameRunsAlongEveryEdgeOfThePlayableArea) {
  const char* lone = "top bottom left right top-left top-right bottom-left bottom-right";
  const FrameCase cases[] = {
      {"a board of one cell", {"R"}, {{{0, 0}, lone}}},
      {"an empty cell is part of the board",
       {"R _"},
       {{{0, 0}, "top bottom left top-left bottom-left top/right bottom/right"},
        {{0, 1}, "top bottom right top-right bottom-right top/left bottom/left"}}},
      {"a hole is no part of it", {"R ."}, {{{0, 0}, lone}, {{0, 1}, ""}}},
      {"a hole in the middle",
       {"R B Y G R", "B Y G R B", "Y G . B Y", "G R B Y G", "R B Y G R"},
       {{{1, 1}, ""},
        {{1, 2}, "bottom"},
        {{1, 3}, ""},
        {{2, 1}, "right"},
        {{2, 2}, "top-left top-right bottom-left bottom-right"},
        {{2, 3}, "left"},
        {{3, 1}, ""},
        {{3, 2}, "top"},
        {{3, 3}, ""}}},
      {"a hole on the top edge, beside a cell",
       {". R", "R R"},
       {{{0, 0}, "bottom-right"},
        {{0, 1}, "top left right top-left top-right right/bottom"},
        {{1, 0}, "top bottom left top-left bottom-left bottom/right"},
        {{1, 1}, "bottom right bottom-right right/top bottom/left"}}},
  };
  LevelFolder levels;
  GameRun game(levels.Serve());
  for (const FrameCase& each : cases) {
    SCOPED_TRACE(each.what);
    levels.Write(30, LevelFile(each.board, {}).dump());
    game.Do("level 30");
    const ArrangeTiles& board = Board();
    const std::vector<GameObject*>& squares = board.backGroundContainer->Children();
    ASSERT_EQ(squares.size(), board.Cells().size());
    const std::size_t columns = squares.size() / each.board.size();
    for (const auto& [cell, frame] : each.squares) {
      SCOPED_TRACE(fmt::format("at {} {}", cell.row, cell.column));
      const GameObject& square = *squares.at(cell.row * columns + cell.column);
      EXPECT_EQ(FrameOf(square), InOrder(frame));

      const Vec2 offset = square.Position() - board.SlotAt(cell).Position();
      EXPECT_LT(Length(offset), 1e-3f) << "The square is not under its cell.";
      const SpriteRenderer& picture = *square.Get<SpriteRenderer>();
      EXPECT_EQ(picture.sprite, board.bgCentre);
      const bool hole = board.StateAt(cell) == ColorType::EMPTYBLOCK;
      EXPECT_EQ(picture.color == kClear, hole);
      EXPECT_EQ(square.localScale, Vec2(hole ? BackGroundScript::kHoleScale : 1));
    }
  }
}

// Whether the drawable is part of a piece on the board.
bool OfAPiece(const Drawable& drawable) {
  for (const GameObject* object = &drawable.gameObject(); object; object = object->Parent())
    if (object->name.starts_with("Tile_")) return true;
  return false;
}

TEST(Borders, PiecesAreDrawnOnlyOverTheCells) {
  // The red group empties the first two columns, so that new pieces fall in from above the board
  // and past the hole in the corner.
  auto game = Play({". R Y", "R R B", "G B Y"}, {{"BLUE", 20}});
  const ArrangeTiles& board = Board();
  const Camera& camera = Camera::Main();
  const Vec2 hole = camera.ToCanvas(board.SlotAt({0, 0}).Position());
  const Vec2 top = camera.ToCanvas(board.SlotAt({0, 1}).Position());
  const Vec2 aboveTheBoard = top + (top - camera.ToCanvas(board.SlotAt({1, 1}).Position()));
  const float halfACell = Length(top - hole) / 2;

  game.Touch(1, 1);
  bool passed = false;
  for (int step = 0; step < 30; ++step) {
    for (const Shown& shown : DisplayList()) {
      if (!OfAPiece(*shown.drawable) || shown.clip.Empty()) continue;
      EXPECT_FALSE(shown.clip.Contains(hole)) << "over the hole, at step " << step;
      EXPECT_FALSE(shown.clip.Contains(aboveTheBoard)) << "above the board, at step " << step;
      for (const Vec2 place : {hole, aboveTheBoard})
        passed |= Length(shown.posed.position - place) < halfACell;
    }
    game.Wait(1.0f / 60);
  }
  EXPECT_TRUE(passed) << "No piece fell past the places looked at.";
}

}  // namespace
}  // namespace vomple

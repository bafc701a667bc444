// The board's containers, and the squares and frame under the pieces.
#include "board/ResetGenerationPoints.h"
#include "platform/render/Mask.h"
#include "scenes/board/BoardParts.h"
#include "state/ArrangeTiles.h"
#include "state/BackGroundScript.h"

namespace vomple {
namespace {

constexpr float kFrameWidth = 0.16f;
constexpr float kEdge = kCellSize / 2;
constexpr float kOutside = kEdge + kFrameWidth / 2, kInside = kEdge - kFrameWidth / 2;

// A picture as it lies on the cell's top side or top left corner, turned about the cell's centre.
Node FramePart(const char* picture, Vec2 place, float turn, int order) {
  const Vec2 turned = Rotated(place, turn);
  return Node("Frame").At(turned.x, turned.y).Turn(turn).With<SpriteRenderer>(picture, order);
}

Node Edge(float turn) { return FramePart("board/edge", {0, kOutside}, turn, kFrameOrder); }

// `end` is -1 or 1, for the left or right end of the top side.
Node Joint(float turn, float end) {
  return FramePart("board/joint", {kEdge * end, kOutside}, turn, kCornerOrder);
}

Node Corner(float turn, bool inHole) {
  if (!inHole) return FramePart("board/corner", {-kOutside, kOutside}, turn, kCornerOrder);
  // A hole's square is drawn small, which its corners must make up for.
  constexpr float kScale = 1 / BackGroundScript::kHoleScale;
  return FramePart("board/inner-corner", Vec2(-kInside, kInside) * kScale, turn, kCornerOrder)
      .Scale(kScale);
}

Node MakeFramePiece(FramePiece piece, bool inHole) {
  constexpr float kUp = 0, kToLeft = 90, kDown = 180, kToRight = 270;
  using enum FramePiece;
  // clang-format off
  switch (piece) {
    case topLine:          return Edge(kUp);
    case LeftLine:         return Edge(kToLeft);
    case BottomLine:       return Edge(kDown);
    case RightLine:        return Edge(kToRight);
    case LeftTCornerLine:  return Corner(kUp, inHole);
    case LeftBCornerLine:  return Corner(kToLeft, inHole);
    case RightBCornerLine: return Corner(kDown, inHole);
    case RightTCornerLine: return Corner(kToRight, inHole);
    case TopLeft:          return Joint(kUp, -1);
    case TopRight:         return Joint(kUp, 1);
    case LeftBottom:       return Joint(kToLeft, -1);
    case LeftTop:          return Joint(kToLeft, 1);
    case BottomRight:      return Joint(kDown, -1);
    case BottomLeft:       return Joint(kDown, 1);
    case RightTop:         return Joint(kToRight, -1);
    case RightBottom:      return Joint(kToRight, 1);
  }
  // clang-format on
  throw std::invalid_argument("no such piece of the frame");
}

Node CellBackground() {
  return Node("Background")
      .With<SpriteRenderer>(Sprite(), kCellOrder)
      .With<BackGroundScript>(MakeFramePiece);
}

}  // namespace

Node BoardRoot(ArrangeTiles& board) {
  board.backGroundTile = CellBackground;
  board.bgCentre = "board/cell";

  const Node root("Board", {
                               Node("Backgrounds").Into(board.backGroundContainer),
                               Node("Grid").With<Mask>(kStackOrder).Into(board.gridContainer),
                               Node("Overlays").Into(board.glassTileContainer),
                               Node("Apples").Into(board.appleTileContainer),
                               Node("SpawnPoint").Into(board.tilesSpawnPoint),
                           });
  root.Add<ResetGenerationPoints>().generationPoints = {
      board.backGroundContainer, board.gridContainer, board.glassTileContainer};
  return root.Into(board.parentContainer);
}

}  // namespace vomple

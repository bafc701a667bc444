// One cell's background square, and the pieces of the frame that it carries.
#pragma once

#include <array>

#include "platform/scene/Node.h"
#include "state/Globals.h"

namespace vomple {

enum class FramePiece {
  // Straight edges.
  topLine,
  BottomLine,
  LeftLine,
  RightLine,
  // Corners.
  LeftTCornerLine,
  RightTCornerLine,
  LeftBCornerLine,
  RightBCornerLine,
  // Joints: the side that carries the edge, then the end at which a neighbour continues it.
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  LeftTop,
  LeftBottom,
  RightTop,
  RightBottom,
};

class BackGroundScript : public Component {
 public:
  static constexpr int kOutside = 0, kCell = 1, kHole = 2;
  static constexpr float kHoleScale = 0.9240769f;

  // Few cells carry any of the frame, so a piece is made only when it is shown.
  using PieceMaker = Node (*)(FramePiece piece, bool inHole);
  explicit BackGroundScript(PieceMaker maker) : maker_(maker) {}

  // Shows the pieces that `myState` calls for.
  Globals::TypeOfBorder ChooseBorder();

  // The 3x3 cells around this one in reading order. Only the middle one can be `kHole`.
  std::array<int, 9> myState{};

 private:
  PieceMaker maker_;
};

}  // namespace vomple

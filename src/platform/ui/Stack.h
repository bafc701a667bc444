// Lays its object's shown children out in a row, a column or a grid, by their sizes, and makes the
// object's box hug them. A child's own position is an offset from its place.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Stack : public Component {
 public:
  static constexpr int kOneRow = 0, kOneColumn = 1;

  // `perRow` children stand side by side before the next row begins. Rows are centred.
  Stack(int perRow, float gap) : perRow_(perRow), gap_(gap) {}

 private:
  void OnAttach() override { OnChildrenChanged(); }
  void OnChildrenChanged() override;

  int perRow_;
  float gap_;
};

// Makes its object's box hug its first child, with a margin around it.
class Padding : public Component {
 public:
  Padding(float sides, float top, float bottom) : sides_(sides), top_(top), bottom_(bottom) {}

 private:
  void OnAttach() override { OnChildrenChanged(); }
  void OnChildrenChanged() override;

  float sides_, top_, bottom_;
};

}  // namespace vomple

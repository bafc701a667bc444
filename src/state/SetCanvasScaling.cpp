/*
 * Sizes the board by the camera's aspect, places it by its middle cell and adapts the zoom to
 * large boards.
 */
#include "state/SetCanvasScaling.h"

#include "board/LoadLevelData.h"
#include "platform/device/Device.h"
#include "platform/scene/Camera.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

// The view is made for boards of up to this many cells a side.
constexpr float kUsualSide = 9;

}  // namespace

float SetCanvasScaling::BoardScale() {
  // With an aspect of 0.5 the scale is (0.5 + 0.5) * 0.5 = 0.5.
  const float factor = Device::Model().starts_with("iPad") ? 0.47f : 0.5f;
  return (Camera::Main().Aspect() + 0.5f) * factor;
}

void SetCanvasScaling::ScaleTiles(Vec2 dimension, GameObject& genObject, int multiplyer) {
  genObject.localScale = Vec2(BoardScale() * multiplyer);

  const int columns = static_cast<int>(dimension.x), rows = static_cast<int>(dimension.y);
  const Cell middle{rows / 2, columns / 2};
  // With 8 columns the middle cell is column 4, just right of the centre line, so the board moves
  // by half a tile.
  const float offset = columns % 2 == 0 ? Board().TileAt(middle).imageComponent->Bounds().x / 2 : 0;
  const Vec2 place = Board().SlotAt(middle).Position();
  genObject.SetPosition({offset - place.x, -(rows * 0.1f + place.y)});

  // Boards up to 9 a side keep the zoom; 12 rows multiply it by 9 / 12 = 0.75.
  Camera::Main().zoom *= kUsualSide / std::max({kUsualSide, dimension.x, dimension.y});
}

void adjustme::Update() { gameObject().SetPosition(Camera::Main().position); }

}  // namespace vomple

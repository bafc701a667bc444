/*
 * A callback names the areas in scene units. Each step turns them into the overlay's own units,
 * stores them, and moves the pointer, the hand and the bubble to suit. Drawing works only from
 * those stored areas: it darkens what is not lit, then lays a pulsing gold outline over that. The
 * three references must be set before the overlay is enabled, since enabling it already runs a
 * step.
 */
#include "scenes/board/Spotlight.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "scenes/Theme.h"

namespace vomple {
namespace {

constexpr float kOutline = 8;
constexpr float kBubbleGap = 30;
// What hangs below the fingertip.
constexpr float kHandLength = 130;

bool AnyContains(const std::vector<Rect>& areas, Vec2 point) {
  return std::ranges::any_of(areas, [=](const Rect& area) { return area.Contains(point); });
}

// The places along one axis where a lit area or the view begins or ends.
std::vector<float> Cuts(const std::vector<Rect>& areas, int axis, float viewSize) {
  std::vector<float> cuts = {-viewSize / 2, viewSize / 2};
  for (const Rect& area : areas) cuts.insert(cuts.end(), {area.low[axis], area.high[axis]});
  std::ranges::sort(cuts);
  // Drops a cut less than 1 above the last one kept, so that areas that nearly touch leave no
  // hairline between them. The cuts must be sorted for this: 30, 30.4 and 50 become 30 and 50.
  const auto repeats = std::ranges::unique(cuts, [](float a, float b) { return b - a < 1; });
  cuts.erase(repeats.begin(), repeats.end());
  return cuts;
}

}  // namespace

Spotlight::Focus Spotlight::On(const GameObject& target, float margin) {
  const Transform place = target.World();
  const Rect box = Rect::Around(place.position, (target.Size() + 2 * margin) * place.scale);
  // The finger goes two thirds of the way from the centre to the lower edge. For a box from -42 to
  // 42 that is (0 - 84) / 3 = -28, so the hand hides less of the target.
  return {.played = {box},
          .shown = {},
          .finger = {place.position.x, (place.position.y + box.low.y * 2) / 3},
          .keepClear = box};
}

// Converting two corners is enough only while the overlay is neither turned nor mirrored.
Rect Spotlight::ToLocal(const Rect& area) const {
  const Transform place = gameObject().World();
  return {place.Undo(area.low), place.Undo(area.high)};
}

void Spotlight::Animate() {
  const Focus focus = find_();
  played_.clear();
  for (const Rect& area : focus.played) played_.push_back(ToLocal(area));
  lit_ = played_;
  for (const Rect& area : focus.shown) lit_.push_back(ToLocal(area));
  // With areas that are only shown there is nothing to tap, so the hand goes. The finger stays in
  // scene units, unlike the areas.
  pointer->SetActive(!played_.empty());
  pointer->SetPosition(focus.finger);
  hand->rotation = focus.handTurn;
  PlaceBubble(ToLocal(focus.keepClear));
}

void Spotlight::PlaceBubble(const Rect& keepClear) {
  const float height = bubble->Size().y;
  // In a view 2000 high, with a bubble of 280 and an area ending at 600, the top would be at 910,
  // below 1000, so the bubble goes above, centred on 770. Below the area, the hand's length is
  // left free as well.
  const bool fitsAbove = keepClear.high.y + kBubbleGap + height < gameObject().Size().y / 2;
  bubble->localPosition.y = fitsAbove ? keepClear.high.y + kBubbleGap + height / 2
                                      : keepClear.low.y - kHandLength - kBubbleGap - height / 2;
}

void Spotlight::Draw(Painter& painter) const {
  Dim(painter);
  Outline(painter);
}

// Every edge of a lit area is a cut, so a patch is either wholly lit or wholly dark and its centre
// decides. Patches do not overlap, so nothing is darkened twice.
void Spotlight::Dim(Painter& painter) const {
  const Vec2 view = gameObject().Size();
  const std::vector<float> xs = Cuts(lit_, 0, view.x), ys = Cuts(lit_, 1, view.y);
  for (std::size_t y = 1; y < ys.size(); ++y)
    for (std::size_t x = 1; x < xs.size(); ++x) {
      const Rect patch{{xs[x - 1], ys[y - 1]}, {xs[x], ys[y]}};
      if (!AnyContains(lit_, patch.Centre())) painter.Fill(patch, kDim);
    }
}

// Only the sides that no other played area lies against, so that a group gets one outline.
void Spotlight::Outline(Painter& painter) const {
  const float glow = 0.5f + 0.5f * static_cast<float>(std::sin(Time::Now() * 5));
  // The outline pulses all the time and needs constant redrawing; without one, no redraw is asked
  // for.
  if (!played_.empty()) Time::ChangesIn(0);
  Color colour = kGold;
  colour.b = static_cast<std::uint8_t>(colour.b + 130 * glow);
  for (const Rect& area : played_)
    for (Vec2 side : {kTop, kBottom, kLeft, kRight}) {
      const Vec2 size = area.Size(), middle = area.Centre() + side * size / 2.0f;
      // Looks 8 units beyond the side. For cells from 0 to 100 and 100 to 200, the first one's
      // right side is tested at 108, inside the second, and is left out.
      if (AnyContains(played_, middle + side * kOutline)) continue;
      const Vec2 along = side.x == 0 ? Vec2(size.x, 0) : Vec2(0, size.y);
      // The strip is 8 thick and also 8 longer than the side, so that strips meeting at a corner
      // close it.
      painter.Fill(Rect::Around(middle, along + kOutline), colour);
    }
}

}  // namespace vomple

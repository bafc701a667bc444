/*
 * Draws a jagged line to `endObject` as a wide glow under a narrower white core, its shape worked
 * out afresh in each draw from the seed and the number of the current flicker.
 */
#include "platform/render/LightningBolt.h"

#include <array>
#include <cmath>

#include "platform/device/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace vomple {

LightningBolt::LightningBolt(int order) : seed_(Random::Looks().Bits()) { sortingOrder = order; }

void LightningBolt::Draw(Painter& painter) const {
  if (!endObject) return;
  constexpr int kSegments = 9, kFlickersPerSecond = 15;
  constexpr Color kGlow = Color::Hex(0x7fd0ff);
  const Vec2 end = gameObject().World().Undo(endObject->Position());
  const Vec2 sideways = Rotated(end, 90);
  // It keeps one shape until its next flicker, and asks for no step before that.
  const double flicker = std::floor(Time::Now() * kFlickersPerSecond);
  Time::ChangesIn(static_cast<Seconds>((flicker + 1) / kFlickersPerSecond - Time::Now()));
  RandomSource dice(seed_ + static_cast<std::uint64_t>(flicker));

  std::array<Vec2, kSegments + 1> points;
  for (int i = 0; i <= kSegments; ++i) {
    const float along = static_cast<float>(i) / kSegments;
    // `i % kSegments` is 0 at both 0 and 9, so the two ends stay put, while the points between
    // stray by up to 5% of the bolt's length to either side.
    const float stray = i % kSegments == 0 ? 0 : dice.Between(-0.05f, 0.05f);
    points[i] = end * along + sideways * stray;
  }
  painter.Line(points, width * 2.2f, kGlow);
  painter.Line(points, width * 0.8f, kWhite);
}

}  // namespace vomple

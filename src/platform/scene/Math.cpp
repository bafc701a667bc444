/*
 * Does the plane geometry and colour arithmetic behind placements. Transform::Apply takes a point
 * out of an object's space, Undo reverses its steps in the opposite order, and operator* chains a
 * child's placement onto its parent's, using Apply for the position.
 */
#include "platform/scene/Math.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vomple {

float Length(Vec2 vector) { return std::hypot(vector.x, vector.y); }

Vec2 Rotated(Vec2 vector, float degrees) {
  if (degrees == 0) return vector;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians), cosine = std::cos(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Rect Rect::Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

bool Rect::Contains(Vec2 point) const {
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

// Boxes that do not overlap give high below low on some axis, which Empty reports: x 0 to 2 within
// 5 to 9 becomes 5 to 2.
Rect Rect::Within(const Rect& other) const {
  return {{std::max(low.x, other.low.x), std::max(low.y, other.low.y)},
          {std::min(high.x, other.high.x), std::min(high.y, other.high.y)}};
}

Vec2 Transform::Apply(Vec2 point) const { return position + Rotated(point * scale, rotation); }

Vec2 Transform::Undo(Vec2 point) const {
  // Nothing lies inside an object that has shrunk to a point, but the answer stays finite.
  constexpr float kTiny = 1e-9f;
  const Vec2 divisor{scale.x == 0 ? kTiny : scale.x, scale.y == 0 ? kTiny : scale.y};
  return Rotated(point - position, -rotation) / divisor;
}

Transform Transform::operator*(const Transform& local) const {
  // One negative scale axis flips the sense of turning, so a child's 30 degrees count as -30; two
  // negative axes cancel out.
  const bool mirrored = scale.x * scale.y < 0;
  return {Apply(local.position), scale * local.scale,
          rotation + (mirrored ? -local.rotation : local.rotation)};
}

std::optional<Color> Color::Named(std::string_view name) {
  constexpr std::pair<std::string_view, Color> kColors[] = {
      {"red", Hex(0xff3030)},    {"blue", Hex(0x3080ff)},   {"purple", Hex(0xb040f0)},
      {"yellow", Hex(0xffe020)}, {"orange", Hex(0xff9010)}, {"green", Hex(0x40d020)},
  };
  // Comparing sizes first keeps a prefix such as "re" from matching "red".
  for (const auto& [known, color] : kColors)
    if (name.size() == known.size() && strncasecmp(name.data(), known.data(), name.size()) == 0)
      return color;
  return std::nullopt;
}

Color Color::Faded(float opacity) const {
  // Clamping keeps the product within a byte; alpha 255 at 0.5 rounds from 127.5 to 128.
  return {r, g, b, static_cast<std::uint8_t>(std::lround(a * std::clamp(opacity, 0.0f, 1.0f)))};
}

}  // namespace vomple

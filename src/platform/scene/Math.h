// Points, boxes, placements and colours. X runs right, y runs up, and angles are in degrees,
// counter-clockwise.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace vomple {

using Vec2 = glm::vec2;
using Seconds = float;

float Length(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

struct Rect {
  Vec2 low{0}, high{0};

  static Rect Around(Vec2 centre, Vec2 size);
  Vec2 Centre() const { return (low + high) * 0.5f; }
  Vec2 Size() const { return high - low; }
  bool Empty() const { return high.x <= low.x || high.y <= low.y; }
  bool Contains(Vec2 point) const;
  Rect Within(const Rect& other) const;
};

// Scales, then turns, then moves.
struct Transform {
  Vec2 position{0};
  Vec2 scale{1};
  float rotation = 0;

  Vec2 Apply(Vec2 point) const;
  Vec2 Undo(Vec2 point) const;
  // The placement of something that stands at `local` inside this one.
  Transform operator*(const Transform& local) const;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
  }
  // "red", "blue", "purple", "yellow", "orange" or "green", in any case.
  static std::optional<Color> Named(std::string_view name);
  Color Faded(float opacity) const;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace vomple

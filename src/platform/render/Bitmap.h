// Pixels in memory, as 0xAARRGGBB with straight alpha, and the few things done to them before they
// become a texture.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace vomple {

using Pixels = glm::ivec2;

class Bitmap {
 public:
  struct Area {
    Pixels corner{0}, size{0};
  };

  explicit Bitmap(Pixels size = Pixels(0));
  // Frees the surface. Null gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface);
  // PNG or JPEG. Nothing when the bytes do not decode or a side is longer than `longestSide`.
  static std::optional<Bitmap> Decode(const std::string& bytes, int longestSide);
  // The size that a PNG or JPEG file's header declares.
  static std::optional<Pixels> DeclaredSize(const std::string& bytes);
  std::string ToPng() const;

  Pixels Size() const { return size_; }
  std::uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * size_.x; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + std::size_t(y) * size_.x; }
  bool Opaque() const;
  // The smallest area that holds everything visible.
  Area Visible() const;
  // The largest rectangle whose pixels are all fully opaque, which hides whatever lies beneath.
  Area OpaqueArea() const;

  Bitmap Resized(Pixels size) const&;
  // The same, reusing this bitmap's pixels for the first step rather than copying them.
  Bitmap Resized(Pixels size) &&;
  // Stretches the middle and keeps a border of `border` pixels as it is.
  Bitmap Sliced(Pixels size, int border) const;
  // A quarter turn counter-clockwise.
  Bitmap Turned() const;
  void Grey();
  // Lays `top` over this bitmap, clipped to it.
  void Overlay(const Bitmap& top, Pixels corner);

 private:
  Bitmap Stretched(Pixels size) const;

  Pixels size_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace vomple

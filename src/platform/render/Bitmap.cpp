/*
 * Turns picture bytes into pixels and back, and measures, reshapes and recolours those pixels. SDL
 * does the decoding, encoding and smooth scaling, through surfaces that borrow a bitmap's own
 * memory, while the rest works on the rows directly. Reshaping gives a new bitmap; greying and
 * overlaying change this one in place. Colours are kept with straight alpha, which scaling leaves
 * only while it runs.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace vomple {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface over the bitmap's own pixels.
Surface View(const Bitmap& bitmap) {
  const Pixels size = bitmap.Size();
  // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface. The cast
  // lets a const bitmap serve as a source; nothing may write through such a view.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.Row(0)), size.x,
                                             size.y, 32, size.x * 4, SDL_PIXELFORMAT_ARGB8888),
          SDL_FreeSurface};
}

constexpr unsigned Alpha(std::uint32_t pixel) { return pixel >> 24; }

// Applies `change` to the red, green and blue of a pixel.
template <class Change>
std::uint32_t Recoloured(std::uint32_t pixel, unsigned alpha, Change change) {
  // `change` must give at most 255, or its bits would spill into the next channel.
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) result |= change((pixel >> shift) & 255, shift) << shift;
  return result;
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
  const unsigned alpha = Alpha(pixel);
  if (alpha == 255) return pixel;
  return Recoloured(pixel, alpha, [&](unsigned value, int) { return (value * alpha + 127) / 255; });
}

std::uint32_t Straight(std::uint32_t pixel) {
  const unsigned alpha = Alpha(pixel);
  if (alpha == 255 || alpha == 0) return pixel;
  // Undoes the premultiplying up to rounding: 200 at alpha 128 became 100, and returns as 100 *
  // 255 / 128 = 199. Alpha 0 was sent back above, as it cannot divide.
  return Recoloured(pixel, alpha,
                    [&](unsigned value, int) { return std::min(255u, value * 255 / alpha); });
}

int BigEndian(const std::string& bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  // Four bytes with the top bit set come out negative, which `Decode` refuses as a side below 1.
  return static_cast<int>(value);
}

std::optional<Pixels> JpegSize(const std::string& bytes) {
  // Starts after the two opening bytes and hops from segment to segment. The length at `at + 2`
  // counts itself but not the marker, so a segment at 2 with length 16 leads to 20. The bound
  // keeps the reads, up to `at + 8`, inside the bytes.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const int marker = BigEndian(bytes, at, 2);
    const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
    if (startsFrame) return Pixels(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
  }
  return std::nullopt;
}

}  // namespace

Bitmap::Bitmap(Pixels size) : size_(size), pixels_(std::size_t(size.x) * size.y) {}

Bitmap Bitmap::Take(SDL_Surface* surface) {
  const Surface owned(surface, SDL_FreeSurface);
  if (!surface) return Bitmap();
  Bitmap bitmap({surface->w, surface->h});
  // Without this the blit would blend onto the clear pixels instead of copying colour and alpha as
  // they are.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface, nullptr, View(bitmap).get(), nullptr);
  return bitmap;
}

std::optional<Pixels> Bitmap::DeclaredSize(const std::string& bytes) {
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG"))
    return Pixels(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  return bytes.starts_with("\xff\xd8") ? JpegSize(bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(const std::string& bytes, int longestSide) {
  const auto size = DeclaredSize(bytes);
  // The declared size is judged before decoding, so an oversized picture never gets its pixels
  // allocated.
  if (!size || std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > longestSide)
    return std::nullopt;
  Bitmap bitmap = Take(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true));
  // A failed load gives a 0 by 0 bitmap, which differs from any size let through above.
  if (bitmap.Size() != *size) return std::nullopt;
  return bitmap;
}

std::string Bitmap::ToPng() const {
  // Room for pixels that do not compress at all.
  std::string bytes(pixels_.size() * 5 + 4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  const bool saved = IMG_SavePNG_RW(View(*this).get(), out, false) == 0;
  // The stream stays open after saving because its position is the length of the PNG. A failed
  // save gives an empty string.
  bytes.resize(saved ? SDL_RWtell(out) : 0);
  SDL_RWclose(out);
  return bytes;
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return Alpha(pixel) == 255; });
}

Bitmap::Area Bitmap::Visible() const {
  // `high` is one past the last visible column and row, so it stays 0 when every row is clear.
  Pixels low = size_, high(0);
  for (int y = 0; y < size_.y; ++y) {
    int left = 0, right = size_.x;
    while (left < right && Alpha(Row(y)[left]) == 0) ++left;
    while (left < right && Alpha(Row(y)[right - 1]) == 0) --right;
    if (left == right) continue;
    low = {std::min(low.x, left), std::min(low.y, y)};
    high = {std::max(high.x, right), y + 1};
  }
  return high.y == 0 ? Area{} : Area{low, high - low};
}

// Row by row, the opaque pixels above each one stand as bars, and the widest stretch of bars at
// least as tall as each bar is a rectangle of its height.
Bitmap::Area Bitmap::OpaqueArea() const {
  // The extra column stays at height 0 and so closes all open bars at the end of a row. `rising`
  // holds columns whose bars grow strictly taller. For heights 2, 1, 2 the second bar closes the
  // first with area 2; at the end the third closes with 2, then the second, which spans all three
  // columns, with 3.
  std::vector<int> heights(std::size_t(size_.x) + 1, 0), rising;
  Area best{};
  long bestArea = 0;
  for (int y = 0; y < size_.y; ++y) {
    const std::uint32_t* row = Row(y);
    for (int x = 0; x < size_.x; ++x) heights[x] = Alpha(row[x]) == 255 ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= size_.x; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (long{height} * (x - left) > bestArea) {
          bestArea = long{height} * (x - left);
          best = {{left, y + 1 - height}, {x - left, height}};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

Bitmap Bitmap::Stretched(Pixels size) const {
  Bitmap result(size);
  SDL_SoftStretchLinear(View(*this).get(), nullptr, View(result).get(), nullptr);
  return result;
}

Bitmap Bitmap::Resized(Pixels size) const& {
  if (size == size_) return *this;
  return Bitmap(*this).Resized(size);
}

Bitmap Bitmap::Resized(Pixels size) && {
  if (size == size_) return std::move(*this);
  // Premultiplied, so that clear pixels do not darken the edges.
  Bitmap result = std::move(*this);
  // A side of 100 on its way to 30 goes through 50; one that grows gets there in a single step.
  for (std::uint32_t& pixel : result.pixels_) pixel = Premultiplied(pixel);
  // Bilinear filtering skips pixels beyond a factor of two, so it goes there by halves.
  while (result.size_ != size)
    result = result.Stretched(
        {std::max(size.x, (result.size_.x + 1) / 2), std::max(size.y, (result.size_.y + 1) / 2)});
  for (std::uint32_t& pixel : result.pixels_) pixel = Straight(pixel);
  return result;
}

Bitmap Bitmap::Sliced(Pixels size, int border) const {
  const auto source = [&](int at, int length, int sourceLength) {
    // Keeps each border within half the result and leaves at least one source pixel for the
    // middle. With a border of 10, a source of 30 and a result of 50, 5 reads 5, 45 reads 25, and
    // 30 reads 10 + 20 * 10 / 30 = 16.
    const int edge = std::min({border, length / 2, (sourceLength - 1) / 2});
    if (at < edge) return at;
    if (at >= length - edge) return sourceLength - (length - at);
    return edge + (at - edge) * (sourceLength - 2 * edge) / (length - 2 * edge);
  };
  std::vector<int> columns(size.x);
  for (int x = 0; x < size.x; ++x) columns[x] = source(x, size.x, size_.x);

  Bitmap result(size);
  for (int y = 0; y < size.y; ++y) {
    const std::uint32_t* row = Row(source(y, size.y, size_.y));
    std::ranges::transform(columns, result.Row(y), [row](int x) { return row[x]; });
  }
  return result;
}

Bitmap Bitmap::Turned() const {
  Bitmap result({size_.y, size_.x});
  for (int y = 0; y < size_.y; ++y)
    for (int x = 0; x < size_.x; ++x) result.Row(size_.x - 1 - x)[y] = Row(y)[x];
  return result;
}

void Bitmap::Grey() {
  for (std::uint32_t& pixel : pixels_) {
    const unsigned light = ((pixel >> 16 & 255) * 3 + (pixel >> 8 & 255) * 6 + (pixel & 255)) / 10;
    // Leaves an eighth of the colour: pure red has a light of 76 and becomes 98, 66, 66.
    pixel = Recoloured(pixel, Alpha(pixel),
                       [&](unsigned value, int) { return (light * 7 + value) / 8; });
  }
}

void Bitmap::Overlay(const Bitmap& top, Pixels corner) {
  for (int y = std::max(0, -corner.y); y < std::min(top.size_.y, size_.y - corner.y); ++y) {
    for (int x = std::max(0, -corner.x); x < std::min(top.size_.x, size_.x - corner.x); ++x) {
      const std::uint32_t over = top.Row(y)[x];
      if (Alpha(over) == 0) continue;
      std::uint32_t& under = Row(y + corner.y)[x + corner.x];
      // How much of the lower pixel shows through the upper: alpha 128 over an opaque pixel leaves
      // 127, and the two add up to 255. `alpha` cannot be 0, since clear upper pixels were
      // skipped.
      const unsigned showing = Alpha(under) * (255 - Alpha(over)) / 255;
      const unsigned alpha = Alpha(over) + showing;
      under = Recoloured(over, alpha, [&](unsigned value, int shift) {
        return (value * Alpha(over) + (under >> shift & 255) * showing) / alpha;
      });
    }
  }
}

}  // namespace vomple

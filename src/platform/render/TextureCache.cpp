/*
 * Keeps several sizes of each subject's texture and picks the nearest on request, rendering a new
 * one when that will not do. Ages are counted in frames, so EndFrame has to run once after each
 * frame's calls to Get: it evicts, publishes whether anything stood in, and advances the count.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace vomple {
namespace {

constexpr long kFramesToSettle = 3, kFramesKept = 1800;

long AreaOf(const TextureCache::Texture& texture) {
  return long{texture.visible.size.x} * texture.visible.size.y;
}

}  // namespace

const TextureCache::Texture& TextureCache::Get(const Subject& subject, Pixels size, bool exact,
                                               const std::function<Bitmap()>& render) {
  Entry& entry = entries_[subject];
  auto nearest = std::ranges::min_element(entry.textures, {}, [&](const Texture& texture) {
    return std::abs(texture.size.x - size.x) + std::abs(texture.size.y - size.y);
  });
  const bool none = nearest == entry.textures.end();
  // A texture 100 wide stands in for widths up to 200; at 201 a new one is made at once.
  const bool blurred = !none && nearest->size.x * 2 < size.x;
  if (none || (nearest->size != size && (exact || blurred || HasSettled(entry, size))))
    nearest = entry.textures.insert(entry.textures.end(), Upload(render()));
  nearest->lastUsed = frame_;
  standingIn_ |= nearest->size != size;
  return *nearest;
}

bool TextureCache::HasSettled(Entry& entry, Pixels size) const {
  // A size not asked for in this frame or the last starts over. One first wished for in frame 10,
  // and in each frame since, settles in frame 13.
  std::erase_if(entry.wishes, [&](const Wish& wish) { return wish.last < frame_ - 1; });
  auto wish = std::ranges::find(entry.wishes, size, &Wish::size);
  if (wish == entry.wishes.end()) wish = entry.wishes.insert(wish, {size, frame_, frame_});
  wish->last = frame_;
  return frame_ - wish->since >= kFramesToSettle;
}

TextureCache::Texture TextureCache::Upload(const Bitmap& bitmap) {
  Texture texture{nullptr, bitmap.Size(), bitmap.Visible(), bitmap.Opaque(), frame_, ++uploads_};
  const auto [corner, size] = texture.visible;
  if (size.x == 0) return texture;
  texture.cover = texture.opaque ? Bitmap::Area{Pixels(0), size} : bitmap.OpaqueArea();
  // The texture starts at the visible corner, so an opaque area at x 12 with that corner at 10
  // moves to 2.
  if (!texture.opaque) texture.cover.corner -= corner;
  SDL_Texture* pixels = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  if (pixels) {
    // The pitch is the whole bitmap's row, as the visible part is read in place.
    SDL_UpdateTexture(pixels, nullptr, bitmap.Row(corner.y) + corner.x, bitmap.Size().x * 4);
    texture.pixels.reset(pixels, SDL_DestroyTexture);
  }
  // Counted even if SDL made no texture, because forgetting it subtracts the same area.
  held_ += AreaOf(texture);
  return texture;
}

void TextureCache::EndFrame(long budget) {
  if (frame_ % 60 == 0) ForgetUnusedSince(frame_ - kFramesKept);
  // Tries ages 900, 225, 56, 14 and 3 until the budget is met, so textures used in this frame or
  // the three before it stay.
  for (long age = kFramesKept / 2; held_ > budget && age > 0; age /= 4)
    ForgetUnusedSince(frame_ - age);
  stoodIn_ = std::exchange(standingIn_, false);
  ++frame_;
}

void TextureCache::ForgetUnusedSince(long frame) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    std::erase_if(entry->second.textures, [&](const Texture& texture) {
      if (texture.lastUsed < frame) held_ -= AreaOf(texture);
      return texture.lastUsed < frame;
    });
    entry = entry->second.textures.empty() ? entries_.erase(entry) : std::next(entry);
  }
}

}  // namespace vomple

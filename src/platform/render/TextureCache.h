// Textures made at the very size at which they are drawn, which is what makes them sharp and, in
// software, quick. While something grows or shrinks, the nearest size that exists stands in.
#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "platform/render/Bitmap.h"

namespace vomple {

class TextureCache {
 public:
  // What a texture shows, whatever its size.
  struct Subject {
    int sprite = 0;
    std::array<int, 6> looks{};
    std::string text;
    auto operator<=>(const Subject&) const = default;
  };
  struct Texture {
    // Holds only the visible area, and is null when there is none.
    std::shared_ptr<SDL_Texture> pixels;
    Pixels size;
    Bitmap::Area visible;
    bool opaque;
    long lastUsed;
    // Tells apart two textures that were made one after the other at the same address.
    std::uint64_t upload;
    // The largest part of the texture's pixels that is wholly opaque.
    Bitmap::Area cover{};
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // With `exact`, nothing stands in. The result is good until the next call.
  const Texture& Get(const Subject& subject, Pixels size, bool exact,
                     const std::function<Bitmap()>& render);
  // Forgets the longest unused textures until at most `budget` pixels are held.
  void EndFrame(long budget);
  // Whether a texture of the frame just ended stood in for another size, which a later frame makes
  // once that size has settled.
  bool StoodIn() const { return stoodIn_; }

 private:
  struct Wish {
    Pixels size;
    long since, last;
  };
  struct Entry {
    std::vector<Texture> textures;
    std::vector<Wish> wishes;
  };

  bool HasSettled(Entry& entry, Pixels size) const;
  Texture Upload(const Bitmap& bitmap);
  void ForgetUnusedSince(long frame);

  SDL_Renderer* renderer_;
  std::map<Subject, Entry> entries_;
  long frame_ = 0, held_ = 0;
  bool standingIn_ = false, stoodIn_ = false;
  std::uint64_t uploads_ = 0;
};

}  // namespace vomple

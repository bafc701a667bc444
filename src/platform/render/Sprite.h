// A picture: cheap to copy, and decoded only when it is drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Math.h"

namespace vomple {

class Bitmap;

class Sprite {
 public:
  // Pixels of a drawing to one scene unit, for `SpriteRenderer`.
  static constexpr float kPixelsPerUnit = 100;

  Sprite() = default;
  // The picture made from assets/art/NAME.svg. Naming one that does not exist is a fault.
  Sprite(const std::string& name);
  Sprite(const char* name) : Sprite(std::string(name)) {}

  // A picture from the bytes of a PNG or JPEG file; nothing when they do not decode or the picture
  // is unreasonably large.
  static std::optional<Sprite> Decode(const std::string& bytes);
  // The picture as the bytes of a PNG file.
  std::string ToPng() const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  // Such as "avatars/fox"; empty for a decoded picture.
  const std::string& Name() const;
  // In pixels of the drawing, which are canvas units.
  Vec2 Size() const;
  // Different for every picture of this process.
  int Id() const;
  // The picture at that many pixels.
  Bitmap Render(Vec2 size) const;

 private:
  struct Data;
  std::shared_ptr<const Data> data_;
};

}  // namespace vomple

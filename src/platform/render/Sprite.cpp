/*
 * Loads named drawings from packaged files and wraps pictures decoded from bytes. Making a named
 * sprite reads just the file's header for its size, and sprites of one name share a record; Render
 * then decodes the file anew at each call. Pictures from bytes keep their decoded bitmap, since
 * they have no file to return to.
 */
#include "platform/render/Sprite.h"

#include <fstream>
#include <unordered_map>

#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/render/Bitmap.h"

namespace vomple {
namespace {

constexpr int kLongestDrawing = 4096, kLongestOutsidePicture = 2048;

// Starts at 1, which leaves 0 for an empty sprite.
int NextId() {
  static int last = 0;
  return ++last;
}

Files::Path FileOf(const std::string& name, bool half) {
  return Files::Packaged("art/" + name + (half ? "@half.png" : ".png"));
}

std::optional<Pixels> SizeOfDrawing(const std::string& name) {
  // In a PNG, 24 bytes reach the end of the height: 8 of signature, 8 of chunk length and type,
  // then 4 each for width and height.
  std::string header(24, '\0');
  std::ifstream(FileOf(name, false), std::ios::binary).read(header.data(), std::ssize(header));
  return Bitmap::DeclaredSize(header);
}

}  // namespace

struct Sprite::Data {
  std::string name;
  Vec2 size;
  std::optional<Bitmap> decoded;
  int id = NextId();
};

Sprite::Sprite(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<const Data>> drawings;
  if (const auto known = drawings.find(name); known != drawings.end())
    data_ = known->second;
  else if (const auto size = SizeOfDrawing(name))
    data_ = drawings[name] = std::make_shared<Data>(Data{name, Vec2(*size)});
  else
    Log::Fault("no picture named " + name);
}

std::optional<Sprite> Sprite::Decode(const std::string& bytes) {
  auto bitmap = Bitmap::Decode(bytes, kLongestOutsidePicture);
  if (!bitmap) return std::nullopt;
  Sprite sprite;
  // Braced initializers run left to right, so the size is read before the bitmap is moved away.
  sprite.data_ = std::make_shared<Data>(Data{"", Vec2(bitmap->Size()), std::move(bitmap)});
  return sprite;
}

Bitmap Sprite::Render(Vec2 size) const {
  const Pixels pixels(size);
  if (!data_) return Bitmap(pixels);
  if (data_->decoded) return data_->decoded->Resized(pixels);

  // Both sides must fit the half-size file, give or take a pixel: a drawing 100 wide uses it up to
  // 51.
  const bool half = size.x <= data_->size.x / 2 + 1 && size.y <= data_->size.y / 2 + 1;
  auto bitmap = Bitmap::Decode(Files::Read(FileOf(Name(), half)).value_or(""), kLongestDrawing);
  if (!bitmap) return Bitmap(pixels);
  return std::move(*bitmap).Resized(pixels);
}

std::string Sprite::ToPng() const { return Render(Size()).ToPng(); }

const std::string& Sprite::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Vec2 Sprite::Size() const { return data_ ? data_->size : Vec2(0); }

int Sprite::Id() const { return data_ ? data_->id : 0; }

}  // namespace vomple

// Draws the running scene into memory, with no window or display.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/scene/Math.h"

namespace vomple {

class OffscreenView {
 public:
  explicit OffscreenView(Vec2 size);
  ~OffscreenView();

  // Draws a frame and writes it as a PNG. Throws when the file cannot be written.
  void Save(const std::filesystem::path& file);
  // Draws what changed since the last frame, as the window does, and gives those areas in pixels.
  std::vector<Bitmap::Area> Draw();
  // The pixels drawn so far, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Colours() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vomple

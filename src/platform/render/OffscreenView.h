// Draws the running scene into memory, with no window or display.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/Math.h"

namespace vomple {

class OffscreenView {
 public:
  explicit OffscreenView(Vec2 size);
  ~OffscreenView();

  // Draws a frame and writes it as a PNG. Throws when the file cannot be written.
  void Save(const std::filesystem::path& file);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vomple

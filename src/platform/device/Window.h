// The desktop window: the real device. It feeds the engine its input, and paces and draws frames.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/device/Device.h"
#include "platform/scene/Math.h"

namespace vomple {

class Engine;
class Sprite;

class Window : public Device {
 public:
  // Starts at `size`, or smaller where the display asks for it. Throws when there is no display.
  Window(const std::string& title, const Sprite& icon, Vec2 size);
  ~Window() override;

  // Plays until the window is closed, or for at most that many seconds. While it is minimised the
  // engine is paused.
  void Run(Engine& engine, double seconds = INFINITY);
  // Draws and shows what changed since the last frame, and gives its area in pixels: 0 when
  // nothing did.
  int DrawFrame();
  // For tests: the frames drawn since the window opened, and how many of them showed anything.
  struct Frames {
    int drawn = 0, shown = 0;
  };
  Frames FramesSoFar() const;

  // For tests: asks for a new size in pixels, and handles the window's events until it has it.
  void SetSize(Engine& engine, Vec2 size);
  // For tests: the pixels that the window shows, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Colours() const;

  DateTime Now() const override;
  void SetClipboard(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vomple

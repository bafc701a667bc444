// The desktop window: the real device. It feeds the engine its input, and paces and draws frames.
#pragma once

#include <memory>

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

  // Plays until the window is closed. While it is minimised the engine is paused.
  void Run(Engine& engine);
  void DrawFrame();

  DateTime Now() const override;
  void SetClipboard(const std::string& text) override;
  bool OpenUrl(const std::string& url) override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vomple

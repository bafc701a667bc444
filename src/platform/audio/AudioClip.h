// A sound, made from assets/sound/NAME. Naming one that does not exist is a fault.
#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace vomple {

class AudioClip {
 public:
  AudioClip() = default;
  // Such as "effects/CLICK".
  explicit AudioClip(std::string name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  Seconds Length() const { return length_; }
  std::string File() const;

 private:
  std::string name_;
  Seconds length_ = 0;
};

}  // namespace vomple

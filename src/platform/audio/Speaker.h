// Where sounds go: the sound card, or the driver's list.
#pragma once

#include "platform/audio/AudioClip.h"

namespace vomple {

class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void PlayOnce(const AudioClip& clip, float volume) = 0;
  // Replaces the running loop.
  virtual void PlayLoop(const AudioClip& clip, float volume) = 0;
  virtual void StopLoop() = 0;
};

}  // namespace vomple

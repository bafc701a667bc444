// Plays a clip from a scene object. A looping source stops with its object, and one loop sounds at
// a time; a one-shot clip always plays to its end.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace vomple {

class AudioSource : public Component {
 public:
  // From the start. Without a clip nothing happens.
  void Play();
  void Stop();

  AudioClip clip;
  float volume = 1;
  bool loop = false;

 private:
  void OnDisable() override { Stop(); }
};

}  // namespace vomple

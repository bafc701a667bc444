// The sound card. On a machine without one it stays silent.
#pragma once

#include <memory>

#include "platform/audio/Speaker.h"

namespace vomple {

class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker();
  ~SdlSpeaker() override;

  void PlayOnce(const AudioClip& clip, float volume) override;
  void PlayLoop(const AudioClip& clip, float volume) override;
  void StopLoop() override;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace vomple

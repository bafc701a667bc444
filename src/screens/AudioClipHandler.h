// Makes its object a one-shot sound, which goes away shortly after its clip has ended.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace vomple {

class AudioClipHandler : public Component {
 public:
  void SetClipToPlay(const AudioClip& clipToPlay) {
    gameObject().Get<AudioSource>()->clip = clipToPlay;
    gameObject().DestroyAfter(clipToPlay.Length() + 0.5f);
  }
};

}  // namespace vomple

// Plays the home screen's music. The first one made lives as long as the application, and later
// ones remove themselves.
#pragma once

#include "platform/audio/AudioSource.h"
#include "screens/GameplaySounds.h"

namespace vomple {

class BackgroundSoundHandler : public Component {
 public:
  static inline Ref<BackgroundSoundHandler> Instance;

  // Selects a track, and plays it if music is on. `None` stops the music.
  void SetMusic(BackgoundMusicTypes type);
  // Applies the music switch: the selected track starts again, or stops.
  void SetAudio();

  Ref<AudioSource> audioSource;

 private:
  void Awake() override;
};

}  // namespace vomple

// Plays the sound effects and the board's ambience. The first one made lives as long as the
// application, and later ones remove themselves.
#pragma once

#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Template.h"
#include "screens/GameplaySounds.h"

namespace vomple {

class GameplaySoundHandler : public Component {
 public:
  static inline Ref<GameplaySoundHandler> instance;

  // Follows the sound switch. Effects overlap freely.
  void PlayClip(GameplaySounds playingClip);
  // Follows the music switch, and loops until the scene is left.
  void PlayClipForBackGround(GameplaySounds playingClip);
  // Applies the sound switch to the handler's own source.
  void SetAudio();

  // Carries an `AudioSource`.
  Template soundPrefab;

 private:
  void Awake() override;
  const AudioClip& ClipOf(GameplaySounds id);

  std::map<GameplaySounds, AudioClip> audioClipsDirectory;
};

}  // namespace vomple

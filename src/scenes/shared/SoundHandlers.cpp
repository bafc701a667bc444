/*
 * Pairs two players under one node: effects, whose handler gets a function that makes a new
 * `Sound` node at each call, and music, whose handler gets a single looping source.
 */
#include "scenes/shared/SoundHandlers.h"

#include "screens/BackgroundSoundHandler.h"
#include "screens/GameplaySoundHandler.h"

namespace vomple {

Node SoundHandlers() {
  Node effects = Node("GameplaySoundHandler").With<AudioSource>();
  effects.Add<GameplaySoundHandler>().soundPrefab = [] {
    return Node("Sound").With<AudioSource>();
  };

  Node music("BackgroundSoundHandler");
  auto& source = music.Add<AudioSource>();
  source.loop = true;
  music.Add<BackgroundSoundHandler>().audioSource = source;

  return Node("SoundHandlers", {effects, music});
}

}  // namespace vomple

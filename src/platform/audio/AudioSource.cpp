/*
 * Sends a source's clip to the engine's speaker, and remembers which source started the running
 * loop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/Engine.h"

namespace vomple {
namespace {

// The source whose loop is sounding.
Ref<AudioSource> looping;

}  // namespace

void AudioSource::Play() {
  if (!clip) return;
  Speaker& speaker = Engine::Get().speaker;
  if (!loop) return speaker.PlayOnce(clip, volume);
  looping = this;
  speaker.PlayLoop(clip, volume);
}

void AudioSource::Stop() {
  // A source whose loop has been replaced must not silence the newer one when it is disabled.
  if (looping != this) return;
  looping = nullptr;
  Engine::Get().speaker.StopLoop();
}

}  // namespace vomple

/*
 * Plays short effects on SDL_mixer's channels and one streamed loop as its music. The mixer exists
 * only if the sound device opened, and without it the playing methods return at once. Effects are
 * loaded when first played and kept by name until the speaker goes.
 */
#include "platform/audio/SdlSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "platform/device/Log.h"
#include "platform/device/SdlOwned.h"

namespace vomple {
namespace {

constexpr int kChannels = 32;
// Copies of a clip that start together add up, and a blast starts dozens. Together they may be this
// many, and this loud.
constexpr Uint32 kTogetherMilliseconds = 40;
constexpr int kMostTogether = 6;
constexpr float kLoudestTogether = 2;

// A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The game is paused while its window is minimised, and its music with it.
int FollowWindow(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  const int change = event->window.event;
  if (change == SDL_WINDOWEVENT_MINIMIZED) Mix_PauseMusic();
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) Mix_ResumeMusic();
  return 0;
}

}  // namespace

struct SdlSpeaker::Mixer {
  struct Effect {
    SdlOwned<Mix_Chunk> samples{nullptr, Mix_FreeChunk};
    Uint32 began = 0;
    int together = 0;
  };

  std::map<std::string, Effect> effects;
  // Loops are long, so they are streamed.
  SdlOwned<Mix_Music> loop{nullptr, Mix_FreeMusic};
};

SdlSpeaker::SdlSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  mixer_ = std::make_unique<Mixer>();
  SDL_AddEventWatch(FollowWindow, nullptr);
}

SdlSpeaker::~SdlSpeaker() {
  if (mixer_) {
    SDL_DelEventWatch(FollowWindow, nullptr);
    // The samples and the loop must be freed while the device is still open, so this comes before
    // Mix_CloseAudio.
    mixer_.reset();
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::PlayOnce(const AudioClip& clip, float volume) {
  if (!mixer_) return;
  Mixer::Effect& effect = mixer_->effects[clip.Name()];
  if (!effect.samples) effect.samples.reset(Mix_LoadWAV(clip.File().c_str()));
  // The window runs from the first copy, not the latest. The unsigned difference stays right when
  // the tick counter wraps round.
  if (const Uint32 now = SDL_GetTicks(); now - effect.began > kTogetherMilliseconds) {
    effect.began = now;
    effect.together = 0;
  }
  ++effect.together;
  // At volume 0.5 four copies reach exactly 2 and sound, and the fifth is dropped. At 0.25 the
  // count decides, after six.
  if (effect.together > kMostTogether || effect.together * volume > kLoudestTogether) return;

  // This gives -1 when all channels are busy; the effect is then skipped rather than cutting off
  // another.
  const int channel = Mix_GroupAvailable(-1);
  if (!effect.samples || channel < 0) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, effect.samples.get(), 0);
}

void SdlSpeaker::PlayLoop(const AudioClip& clip, float volume) {
  if (!mixer_) return;
  // This frees the old loop, which also stops it, so a file that fails to load leaves silence.
  mixer_->loop.reset(Mix_LoadMUS(clip.File().c_str()));
  Mix_VolumeMusic(MixerVolume(volume));
  if (mixer_->loop) Mix_PlayMusic(mixer_->loop.get(), -1);
}

void SdlSpeaker::StopLoop() {
  if (mixer_) mixer_->loop.reset();
}

}  // namespace vomple

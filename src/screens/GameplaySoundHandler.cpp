/*
 * Plays sounds by id through objects made from one prefab. An id picks a resource name from a
 * table, and the clip made from it is kept in a map for later use. Effects and ambience differ in
 * the switch they obey, their volume and looping, and only effects get an AudioClipHandler. The
 * handler also has a source of its own, which SetAudio starts or stops.
 */
#include "screens/GameplaySoundHandler.h"

#include <array>

#include "platform/audio/AudioSource.h"
#include "screens/AudioClipHandler.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// By id.
constexpr std::array audioClips = {"",
                                   "effects/CLICK",
                                   "effects/LOSE",
                                   "effects/DESTROY",
                                   "effects/BOOSTERAPPLY",
                                   "effects/STAR",
                                   "effects/GAMESTART",
                                   "effects/COMPLETE",
                                   "effects/COMBINATIONFORMING",
                                   "effects/BLAST",
                                   "effects/GOALCOMPLETE",
                                   "effects/EXPLOSIONBLAST",
                                   "effects/SPECIALCLEAR",
                                   "effects/MULTISHOT",
                                   "effects/MEGATORNADO",
                                   "effects/TONADOBLAST",
                                   "effects/CANONBLAST",
                                   "effects/CRYSTALBALL",
                                   "effects/SWORD",
                                   "effects/GIANTKICK",
                                   "effects/BEANSTALK",
                                   "effects/GLASSSPLIPPERS",
                                   "ambience/SNOWWHITE",
                                   "ambience/CINDRELLA",
                                   "ambience/BEAUTYANDBEAST",
                                   "ambience/SLEEPINGBEAUTY",
                                   "ambience/ALLADIN",
                                   "ambience/WONDERLAND",
                                   "ambience/JACKBEANSTALK",
                                   "ambience/RUMPLESTITLSKIN",
                                   "ambience/PETERPAN",
                                   "ambience/WIZARDOFOZ",
                                   "ambience/RAPUNZEL",
                                   "ambience/ROBINHOOD",
                                   "ambience/MERMAID",
                                   "ambience/REDRIDING",
                                   "effects/WIN"};
// The table is indexed by enum value, so its length must match: 37 entries for ids 0 to 36, with
// the empty one holding place 0. A missing or extra entry stops the build, but two swapped ones
// would not.
static_assert(audioClips.size() == static_cast<int>(GameplaySounds::WIN) + 1);

// A blast plays this once for every cell that it empties.
constexpr float kDestroyVolume = 0.03f;
constexpr float kAmbienceVolume = 0.112f;

}  // namespace

void GameplaySoundHandler::Awake() {
  // A later copy removes its whole object and leaves `instance` pointing at the first.
  if (instance) return gameObject().Destroy();
  instance = this;
  gameObject().KeepAcrossScenes();
}

const AudioClip& GameplaySoundHandler::ClipOf(GameplaySounds id) {
  // Makes the clip only when the id is new, and otherwise returns the stored one. References into
  // a `std::map` stay valid when more clips are added.
  return audioClipsDirectory.try_emplace(id, audioClips[static_cast<int>(id)]).first->second;
}

void GameplaySoundHandler::PlayClip(GameplaySounds playingClip) {
  // The switch is read once per call, so an effect that is already playing is not touched by a
  // later change.
  if (!Globals::isSoundOn) return;
  GameObject& sound = Instantiate(soundPrefab);
  sound.Add<AudioClipHandler>().SetClipToPlay(ClipOf(playingClip));
  AudioSource& source = *sound.Get<AudioSource>();
  source.volume = playingClip == GameplaySounds::DESTROY ? kDestroyVolume : 1;
  source.Play();
}

void GameplaySoundHandler::PlayClipForBackGround(GameplaySounds playingClip) {
  if (!Globals::isMusicOn) return;
  AudioSource& source = *Instantiate(soundPrefab).Get<AudioSource>();
  source.clip = ClipOf(playingClip);
  source.loop = true;
  source.volume = kAmbienceVolume;
  source.Play();
}

void GameplaySoundHandler::SetAudio() {
  AudioSource& source = *gameObject().Get<AudioSource>();
  // Effects are not affected, since their sources sit on separate objects.
  Globals::isSoundOn ? source.Play() : source.Stop();
}

}  // namespace vomple

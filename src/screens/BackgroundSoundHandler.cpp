/*
 * Turns a track id into a clip under "music/" and keeps it selected on a single audio source,
 * which the music switch then starts or stops.
 */
#include "screens/BackgroundSoundHandler.h"

#include <array>

#include "platform/scene/GameObject.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// By id.
constexpr std::array backgroundMusicSet = {"",
                                           "WIN",
                                           "LOADINGSCREEN",
                                           "SNOWWHITEBG",
                                           "CINDRELLABG",
                                           "BEAUTYANDBEASTBG",
                                           "SLEEPINGBEAUTYBG",
                                           "ALLADINBG",
                                           "WONDERLANDBG",
                                           "JACKBEANSTALKBG",
                                           "RUMPLESTITLSKINBG",
                                           "PETERPANG",
                                           "WIZARDOFOZBG",
                                           "RAPUNZELBG",
                                           "ROBINHOOD",
                                           "MERMAID",
                                           "REDRIDING"};
// Ties the table's length to the last enumerator: with 17 names, `REDRIDING` must be 16. Only the
// count is checked, not the order, so each name has to stand at the index of its own enumerator.
static_assert(backgroundMusicSet.size() == static_cast<int>(BackgoundMusicTypes::REDRIDING) + 1);

}  // namespace

void BackgroundSoundHandler::Awake() {
  if (Instance) return gameObject().Destroy();
  Instance = this;
  gameObject().KeepAcrossScenes();
}

void BackgroundSoundHandler::SetMusic(BackgoundMusicTypes type) {
  if (type == BackgoundMusicTypes::None) return audioSource->Stop();
  audioSource->clip = AudioClip(std::string("music/") + backgroundMusicSet[static_cast<int>(type)]);
  // With music off the clip is still selected, so `SetAudio` can start this track once the switch
  // is turned on.
  if (Globals::isMusicOn) audioSource->Play();
}

void BackgroundSoundHandler::SetAudio() {
  Globals::isMusicOn ? audioSource->Play() : audioSource->Stop();
}

}  // namespace vomple

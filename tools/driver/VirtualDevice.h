// A device for scripted games: its clock moves only when told to, and what would leave the game
// (sounds, links, the clipboard) is noted instead.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Speaker.h"
#include "platform/device/Device.h"

namespace vomple {

class VirtualDevice : public Device, public Speaker {
 public:
  void Pass(double seconds) {
    now_ += std::chrono::round<DateTime::duration>(std::chrono::duration<double>(seconds));
  }

  DateTime Now() const override { return now_; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }

  void PlayOnce(const AudioClip& clip, float) override {
    sounds.push_back(clip.Name().substr(clip.Name().rfind('/') + 1));
  }
  void PlayLoop(const AudioClip& clip, float volume) override {
    PlayOnce(clip, volume);
    loop = clip.Name();
  }
  void StopLoop() override { loop.clear(); }

  std::string clipboard;
  std::vector<std::string> openedUrls;
  // The clips started, such as "CLICK", and the loop now playing, such as "music/MERMAID".
  std::vector<std::string> sounds;
  std::string loop;

 private:
  DateTime now_ = std::chrono::system_clock::now();
};

}  // namespace vomple

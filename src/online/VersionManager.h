// Compares the game's version with the one that the realtime database requires, and offers the
// store's page when they differ. The flash sale waits until that question is settled.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/services/Outcome.h"

namespace vomple {

class Snapshot;
class SplashScreenScript;
class Text;

class VersionManager : public Component {
 public:
  void GetVersion();
  void OnUpdateVersion();
  void CloseVersionPopup();

  std::string version;  // the required one
  // Every label that shows the version.
  std::vector<Ref<Text>> versionText;
  Ref<GameObject> versionPopup;
  Ref<SplashScreenScript> splashScreenScript;

 private:
  void OnVersionRead(const Result<Snapshot>& node);
  void ShowVersion(const std::string& shown);
};

}  // namespace vomple

/*
 * Shows the game's version and asks the database which one is required. The answer comes back in
 * OnVersionRead: equal versions lead straight to the flash sale check, while different ones raise
 * the popup. Both ways out of the popup end in CloseVersionPopup, which then runs the sale check.
 */
#include "online/VersionManager.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/device/Url.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "screens/FlashSaleManager.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void VersionManager::GetVersion() {
  ShowVersion(Device::AppVersion());
  Services::Get().database.Read("VersionControl", Bind(this, &VersionManager::OnVersionRead));
}

void VersionManager::OnVersionRead(const Result<Snapshot>& node) {
  // Without the key, or before Globals::DataFetched is set, it stops here and the labels keep the
  // game's own version.
  if (!node.value.Has("androidVersion") || !Globals::DataFetched) return;
  version = node.value.Child("androidVersion").Text();
  Log::Debug("Current Application Version : {}", Device::AppVersion());
  Log::Debug("VersionControl - {}", version);
  // This compares text, not order, so a game newer than the stored version gets the popup too.
  if (version == Device::AppVersion())
    return splashScreenScript->saleManager->CheckEligibleForFlashSale();
  ShowVersion(version);
  versionPopup->SetActive(true);
}

void VersionManager::ShowVersion(const std::string& shown) {
  for (const Ref<Text>& label : versionText) label->text = "Version - " + shown;
}

void VersionManager::OnUpdateVersion() {
  if (const std::string page = Settings::Text("store.url"); !page.empty())
    Device::Get().OpenUrl(page + (page.find('?') == std::string::npos ? "?id=" : "&id=") +
                          Url::Escape(Device::PackageId()));
  CloseVersionPopup();
}

void VersionManager::CloseVersionPopup() {
  versionPopup->SetActive(false);
  splashScreenScript->saleManager->CheckEligibleForFlashSale();
}

}  // namespace vomple

#include "online/AppsFlyerSetUp.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"

namespace vomple {

void AppsFlyerSetUp::Awake() {
  Instance = this;
  gameObject().KeepAcrossScenes();
}

void AppsFlyerSetUp::AFInit() {
  DevKey = Settings::Text("attribution.dev_key");
  AppID = Device::PackageId();
  Services::Get().attribution.Start(
      {.devKey = DevKey, .appId = AppID, .debug = IsDebug, .requestAnswered = [](int statusCode) {
         Log::Debug("Attribution status code {}", statusCode);
       }});
}

void AppsFlyerSetUp::CustomEventCall(const std::string& eventName,
                                     const Attribution::Parameters& parameters) {
  Attribution& attribution = Services::Get().attribution;
  if (!attribution.IsStopped()) attribution.SendEvent(eventName, parameters);
}

}  // namespace vomple

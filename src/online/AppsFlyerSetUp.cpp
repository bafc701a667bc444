/*
 * Starts the attribution service and sends it the game's events. `AFInit` passes the key, the app
 * id and the logging callbacks; the `CustomEventCall` overloads pair up names and values and share
 * `Send`.
 */
#include "online/AppsFlyerSetUp.h"

#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace vomple {
namespace {

using Word = AppsFlyerSetUp::Word;

Attribution::ConversionReceiver ConversionLog() {
  const auto logAs = [](const char* what) {
    // `what` is captured as a bare pointer, so `logAs` must be given string literals, which
    // outlive the callbacks.
    return [what](const std::string& received) { Log::Debug("{}: {}", what, received); };
  };
  return {.conversionReceived = logAs("Conversion data"),
          .conversionFailed = logAs("Conversion data failed"),
          .appOpenReceived = logAs("App-open attribution"),
          .appOpenFailed = logAs("App-open attribution failed")};
}

void Send(Word eventName, std::initializer_list<std::pair<Word, Word>> parameters) {
  Attribution& attribution = Services::Get().attribution;
  // Events raised while the service is stopped are dropped, not kept for later.
  if (attribution.IsStopped()) return;
  attribution.SendEvent(std::string(eventName), {parameters.begin(), parameters.end()});
}

}  // namespace

void AppsFlyerSetUp::Awake() {
  Instance = this;
  // Keeps `Instance` valid after a change of scene.
  gameObject().KeepAcrossScenes();
}

void AppsFlyerSetUp::AFInit() {
  DevKey = Settings::Text("attribution.dev_key");
  AppID = Device::PackageId();
  Attribution::Options options{.devKey = DevKey, .appId = AppID, .debug = IsDebug};
  // Without `GetConversionData` no conversion receiver is set.
  if (GetConversionData) options.conversion = ConversionLog();
  options.requestAnswered = [](int status) { Log::Debug("Attribution status code {}", status); };
  Services::Get().attribution.Start(std::move(options));
}

void AppsFlyerSetUp::CustomEventCall(Word eventName, Word param1, Word value1) {
  Send(eventName, {{param1, value1}});
}

// All the names come before all the values: "level", "moves", "12", "5" sends level 12 and moves
// 5. Everything has the same type, so the compiler does not notice a wrong order.
void AppsFlyerSetUp::CustomEventCall(Word eventName, Word param1, Word param2, Word value1,
                                     Word value2) {
  Send(eventName, {{param1, value1}, {param2, value2}});
}

void AppsFlyerSetUp::CustomEventCall(Word eventName, Word param1, Word param2, Word param3,
                                     Word value1, Word value2, Word value3) {
  Send(eventName, {{param1, value1}, {param2, value2}, {param3, value3}});
}

}  // namespace vomple

// Starts the attribution service and sends it events. The first scene makes it for the whole run.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Attribution.h"

namespace vomple {

class AppsFlyerSetUp : public Component {
 public:
  static inline Ref<AppsFlyerSetUp> Instance;

  void AFInit();
  // Sends nothing while the service is stopped.
  static void CustomEventCall(const std::string& eventName,
                              const Attribution::Parameters& parameters);

  std::string DevKey;
  std::string AppID;
  bool IsDebug = false;

 private:
  void Awake() override;
  void Start() override { AFInit(); }
};

}  // namespace vomple

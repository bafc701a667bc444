// Starts the attribution service and sends it events. The first scene makes it for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace vomple {

class AppsFlyerSetUp : public Component {
 public:
  static inline Ref<AppsFlyerSetUp> Instance;

  void AFInit();

  // The parameters' names come first, then their values. Nothing is sent while the service is
  // stopped.
  using Word = std::string_view;
  static void CustomEventCall(Word eventName, Word param1, Word value1);
  static void CustomEventCall(Word eventName, Word param1, Word param2, Word value1, Word value2);
  static void CustomEventCall(Word eventName, Word param1, Word param2, Word param3, Word value1,
                              Word value2, Word value3);

  std::string DevKey;
  std::string AppID;
  bool GetConversionData = false;
  bool IsDebug = false;

 private:
  void Awake() override;
  void Start() override { AFInit(); }
};

}  // namespace vomple

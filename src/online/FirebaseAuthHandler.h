// Brings the cloud services up on every load of the home scene, and keeps the device's push token
// in the player's social document.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Outcome.h"

namespace vomple {

class FirebaseAuthHandler : public Component {
 public:
  static inline Ref<FirebaseAuthHandler> instance;

  // Checks the services, then restores the player or shows the login screen.
  void StartUp();
  // Works in every scene.
  static void UpdateFCMToken();

 private:
  void Awake() override { instance = this; }
  void Start() override { StartUp(); }
  void OnDependenciesChecked(const Outcome& check);
};

}  // namespace vomple

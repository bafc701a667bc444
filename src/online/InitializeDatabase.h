// Moves the device's settings row into and out of memory. The row is the only memory, between runs,
// of who is signed in.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class InitializeDatabase : public Component {
 public:
  static inline Ref<InitializeDatabase> instance;

  // Reads the row, then restores its player or shows the login screen.
  void GetLocalValues();
  // Writes the row. Works in every scene.
  static void UpdateLocalData();

 private:
  void Awake() override;
};

}  // namespace vomple

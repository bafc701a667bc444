// A message on its own hidden object. A newer message replaces the older one and its timer.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"

namespace vomple {

class Notice : public Component {
 public:
  // Stays until it is closed or replaced.
  void Show(std::string message);
  void ShowFor(std::string message, Seconds length);
  void Close() { gameObject().SetActive(false); }

 private:
  Routine CloseAfter(Seconds length);
};

}  // namespace vomple

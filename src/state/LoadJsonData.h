// Reads the file of the level that the player has reached and starts the build. A missing or broken
// file sends the player home, with nothing built and nothing lost.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vomple {

class LoadJsonData : public Component {
 public:
  // Throws a `BrokenLevel` before anything is built.
  void SetJson(const std::string& json);

  bool Refused() const { return refused_; }

 private:
  void Start() override;

  bool refused_ = false;
};

}  // namespace vomple

// Stands the chapter's character beside the board, as its object's first child.
#pragma once

#include "platform/scene/Template.h"

namespace vomple {

class CharacterSpineManager : public Component {
 public:
  void SpawnCharacterSpine(int currentLevel);

  // By chapter. Each carries a `CharacterSpineAnimation`.
  std::vector<Template> charactersSpines;

 private:
  void Start() override;
};

}  // namespace vomple

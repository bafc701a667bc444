// A goal item in the goal panel, or the copy of a counted piece that flies to it.
#pragma once

#include <string>

#include "platform/render/Drawable.h"
#include "platform/scene/GameObject.h"
#include "state/ColorType.h"

namespace vomple {

class Text;

class LavelGoals : public Component {
 public:
  // Names the item after its goal and shows it.
  void Initialize(const std::string& goalName);
  void GoalNameValue(ColorType iconKind);
  void SetGoalValue(int remaining);
  // Flies this copy to the item of that goal, where it vanishes.
  void SetSpriteForAnim(ColorType key);

  ColorType colorType = ColorType::EMPTY;  // the goal key
  Ref<Text> GoalValue;
  Ref<SpriteHolder> GoalImage;
  // Takes the count's place once the goal is met.
  Ref<GameObject> doneMark;

 private:
  void Land(Ref<LavelGoals> item);
};

}  // namespace vomple

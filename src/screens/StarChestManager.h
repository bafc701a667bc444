// The chest that fills with the stars won in levels. Stars beyond a full chest go toward the next.
#pragma once

#include "screens/ChestManager.h"

namespace vomple {

class Slider;
class Text;

class StarChestManager : public ChestManager {
 public:
  static inline Ref<StarChestManager> instance;

  void SetStarChest();

  int maxStars = 25;
  int extraStars = 0;
  Ref<Text> starValue;
  Ref<Slider> starFill;

 private:
  void Awake() override { instance = this; }
  void OnClaimed() override { SetStarValue(extraStars); }
  void SetStarValue(int stars);
};

}  // namespace vomple

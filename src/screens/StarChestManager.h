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
  void StarChestClick() { PresentChest(*StarChestPopup); }

  int maxStars = 25;
  int extraStars = 0;
  Ref<GameObject> StarChestPopup;
  Ref<Text> starValue;
  Ref<Slider> starFill;

 private:
  void Awake() override { instance = this; }
  void OnClaimable() override;
  void OnClaimed() override { ShowChestFor(extraStars); }
  void ShowChestFor(int stars);
  void SetStarValue(int stars);
  void ShowStars(int stars);
};

}  // namespace vomple

// Dresses the home and the board scene for the player's chapter, and holds what the tutorials show
// in the board scene.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/Image.h"

namespace vomple {

struct Chapter;

class GameBackgroundManager : public Component {
 public:
  static inline Ref<GameBackgroundManager> gameBackgroundManager;
  // The levels that open with a loading picture.
  static constexpr std::array kLoadingLevels = {1,  2,   3,   4,   8,   12,  21,  41, 61,
                                                81, 101, 121, 141, 161, 201, 241, 281};

  // Runs by itself when the scene starts.
  void SetBackgroundAndElements(int level);
  // For the home scene once its player is known, who may have arrived only after the start or be
  // another player than then. A chapter that the scene shows already is not applied again, so
  // that its music does not start over.
  void ShowChapterOf(int level);
  // Each shows or hides a power-up's tutorial highlight, together with `BoosterOverlay`.
  void TutorialSwordBooster(bool state) { ShowHighlight(SwordBooster, state); }
  void TutorialKickBooster(bool state) { ShowHighlight(KickBooster, state); }
  void TutorialBeanstalkBooster(bool state) { ShowHighlight(BeanstalkBooster, state); }
  void TutorialSlippersBooster(bool state) { ShowHighlight(SlippersBooster, state); }

  // By chapter.
  std::vector<Sprite> backgroundSet;
  std::vector<Ref<GameObject>> characterImages;
  Ref<Image> gameBackground;

  // Makes the loading picture of a level.
  std::function<Node(int level)> loadingScreenNew;
  Ref<GameObject> loadingScreen, loadingScreenParentObj;

  Ref<GameObject> headCharacter, headCharacterParent;
  Ref<GameObject> GoalTut, MovesTut;
  Ref<GameObject> SwordBooster, KickBooster, BeanstalkBooster, SlippersBooster;
  Ref<GameObject> BoosterOverlay;

 private:
  const Chapter* shownChapter_ = nullptr;
  void Awake() override { gameBackgroundManager = this; }
  void Start() override;
  void LoadingScreenSettings();
  Routine DisableLoadingScreen();
  void ShowHighlight(Ref<GameObject> highlight, bool state);
};

}  // namespace vomple

/*
 * Adds the managers and panels to a board scene whose stage already exists. The managers come
 * first, since the panel builders bind buttons to their methods and store the finished nodes in
 * their fields. Panels then go into the HUD, the panel layer and the canvas, where a later sibling
 * lies above an earlier one. A manager's field holds its panel only after the builder that fills
 * it has run.
 */
#include "scenes/board/AroundTheBoard.h"

#include "scenes/board/BoardPanels.h"
#include "scenes/shared/ChapterArt.h"
#include "scenes/shared/LivesAndSaving.h"
#include "scenes/shared/ShopPanel.h"
#include "scenes/shared/SoundHandlers.h"
#include "screens/Chapters.h"
#include "screens/CharacterSpineAnimation.h"
#include "screens/CharacterSpineManager.h"
#include "screens/DotweenEffects.h"
#include "screens/GameBackgroundManager.h"
#include "screens/GameManager.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/OutOfLivesManager.h"
#include "screens/PausePanelScript.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

Node CharacterCorner(LoadLevelData& level) {
  Node corner =
      Node("CharacterCorner").Anchor(kTopLeft, kCharacterWidth / 2, -kTopHudHeight / 2 - 10);
  auto& manager = corner.Add<CharacterSpineManager>();
  // One factory for each chapter, in the order of `kChapters`; no character is made until its
  // factory is called. The lambda refers to the table's entry instead of copying it, so the entry
  // must outlive the manager.
  for (const Chapter& chapter : kChapters)
    manager.charactersSpines.push_back([&chapter] {
      Node character = ChapterCharacter(chapter, 400);
      return character.Into(character.Add<CharacterSpineAnimation>().anim);
    });
  return corner.Into(level.characterSpineAnimParent);
}

Node LoadingPictureHolder(GameBackgroundManager& backdrop) {
  backdrop.loadingScreenNew = LoadingPicture;
  return Layer("LoadingScreen").Hidden().Into(backdrop.loadingScreenParentObj);
}

}  // namespace

void BuildAroundTheBoard(const BoardStage& stage) {
  Node node("Managers");
  stage.root.Holding({SoundHandlers(), node});
  const RecordKeepers keepers = AddRecordKeepers(node);
  // Three managers are made here, but the background's must already be on `stage.background`.
  const BoardManagers managers{.level = stage.level,
                               .game = node.Add<GameManager>(),
                               .effects = node.Add<DotweenEffects>(),
                               .ui = node.Add<GamePlayUISetUp>(),
                               .stage = stage.background.Get<GameBackgroundManager>(),
                               .root = stage.root,
                               .panels = stage.panel};
  managers.ui.MovesCounter = stage.movesCounter;

  // Built ahead of the HUD, whose pause button is bound to this panel's script.
  Node pause = PausePanel();
  stage.hud.Holding({
      CharacterCorner(stage.level),
      PowerUpBar(managers,
                 Bind(pause.Get<PausePanelScript>(), &PausePanelScript::ClickOnPauseButton)),
      SkipButton(managers),
  });

  // From the bottom up. The intro and the tutorials reorder themselves within their layer.
  stage.panel.Holding({TutorialSpace(managers), LevelIntroPanel(managers)});
  // Needed early by the out-of-lives panel, yet added late so that notices lie above the panels
  // listed before it.
  Node notices = Layer("Notices");
  Node outOfLives = OutOfLivesPanel(keepers.lives, notices).Into(managers.game.OutOfLivesPanel);
  stage.canvas.Holding({
      LossPanels(managers),
      outOfLives,
      WinOverlay(managers),
      LevelCompletePanel(managers, Node(*stage.progressBar)),
      pause,
      ShopPanel(keepers.coins, Bind(managers.game, &GameManager::ShopPanelCross))
          .Into(managers.effects.shopScreen)
          .Into(managers.game.ShopPanel),
      LoadingPictureHolder(managers.stage),
      NoNetworkPanel(),
      notices,
      InfoPopup(managers),
  });
  // `LossPanels` fills this field while the list above is built, so the link can't be made sooner.
  outOfLives.Get<OutOfLivesManager>().LevelFailedPanel = managers.game.LevelFailedPanel;
}

}  // namespace vomple

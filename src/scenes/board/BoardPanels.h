// The panels and bars that stand around the board.
#pragma once

#include "scenes/Theme.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class DotweenEffects;
class GameBackgroundManager;
class GameManager;
class GamePlayUISetUp;
class LoadLevelData;

// What the panels are wired to.
struct BoardManagers {
  LoadLevelData& level;
  GameManager& game;
  DotweenEffects& effects;
  GamePlayUISetUp& ui;
  GameBackgroundManager& stage;
  // Holds the canvases.
  Node root;
  // The layer of the panels, into which the buy popups are made.
  Node panels;
};

Node LevelIntroPanel(const BoardManagers& managers);
Node PausePanel();
// The offer of more moves, the alert about too few coins, and the level-failed panel.
Node LossPanels(const BoardManagers& managers);
Node SkipButton(const BoardManagers& managers);
Node WinOverlay(const BoardManagers& managers);
Node LevelCompletePanel(const BoardManagers& managers, Node scoreBar);
Node InfoPopup(const BoardManagers& managers);
Node LoadingPicture(int level);

// The bar with the power-ups and the pause button, and the hint of the armed power-up.
Node PowerUpBar(const BoardManagers& managers, Action pause);
// Puts a node where that power-up's button stands in the view.
Node AtPowerUp(Node node, MyPowerUps powerUp);
Sprite PictureOf(MyPowerUps powerUp);
// The look of its button, in a glowing frame.
Node LitPowerUp(MyPowerUps powerUp);

// The tutorial overlays that belong to the scene, and the space for all the others.
Node TutorialSpace(const BoardManagers& managers);

}  // namespace vomple

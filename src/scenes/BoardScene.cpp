/*
 * Builds the board scene around one rules node. The rules are linked first, then a `BoardStage`
 * carries the shared layers to the functions that fill them, and at the end the finished parts go
 * under the root. `BoardEffectScale` gives effects the scale of the board.
 */
#include "board/AnimationScript.h"
#include "board/Destructions.h"
#include "board/IceGenerator.h"
#include "board/LevelScoreManager.h"
#include "board/RemoveMatchedTile.h"
#include "board/ResetGameMatrix.h"
#include "board/ScoreCalculatorScript.h"
#include "platform/scene/Camera.h"
#include "scenes/board/AroundTheBoard.h"
#include "scenes/board/BoardParts.h"
#include "scenes/shared/ChapterArt.h"
#include "state/ArrangeTiles.h"
#include "state/Borders.h"
#include "state/CreateTiles.h"
#include "state/LoadJsonData.h"
#include "state/SetCanvasScaling.h"
#include "state/SpriteLoader.h"

namespace vomple {
namespace {

// Nine of these and the frame fit the narrowest view.
constexpr float kCellOnCanvas = 112;

// Puts the rule components on one node and links them through the fields of `LoadLevelData`. The
// last two are added without a link.
LoadLevelData& AddRules(Node node) {
  auto& level = node.Add<LoadLevelData>();
  level.createTiles = node.Add<CreateTiles>();
  level.arrangeTiles = node.Add<ArrangeTiles>();
  // Reaches through `arrangeTiles`, so that field must be set before this line.
  level.arrangeTiles->spreiteLoader = node.Add<SpriteLoader>();
  level.removeMatchedTiles = node.Add<RemoveMatchedTile>();
  level.resetGameMatrix = node.Add<ResetGameMatrix>();
  level.destruction = node.Add<Destructions>();
  level.scoreCalculator = node.Add<ScoreCalculatorScript>();
  level.scoreManager = node.Add<LevelScoreManager>();
  level.iceGenerator = node.Add<IceGenerator>();
  level.borders = node.Add<Borders>();
  level.canvasScaling = node.Add<SetCanvasScaling>();
  level.particleEffect = PieceBurst;
  node.Add<AnimationScript>();
  node.Add<LoadJsonData>();
  return level;
}

}  // namespace

float BoardEffectScale() {
  // With no level instance there is no container to ask, so the scale falls back to the one
  // computed for the canvas.
  if (!LoadLevelData::instance) return SetCanvasScaling::BoardScale();
  return Board().parentContainer->localScale.x;
}

void BuildBoardScene(Node root) {
  // Cancels the board's scale: the zoom times the scaled cell size is 112, so nine cells take 1008
  // canvas units.
  Camera::Main().zoom = kCellOnCanvas / (kCellSize * SetCanvasScaling::BoardScale());

  const Node rules("LevelController");
  LoadLevelData& level = AddRules(rules);
  ArrangeTiles& board = *level.arrangeTiles;
  DressPieces(board);

  const Node panel = Layer("Panel");
  // The stage refers to `level` and takes the HUD layer while it is still empty.
  BoardStage stage{.root = root,
                   .background = ChapterBackground(),
                   .hud = Layer("GameplayUI").Into(board.GameplayUI),
                   .canvas = CanvasLayer("Canvas", kPanelOrder, {panel}),
                   .panel = panel,
                   .level = level};
  // `TopHud` itself takes the stage, so the layer has to exist before its content does.
  stage.hud.Holding({TopHud(stage)});
  BuildAroundTheBoard(stage);
  root.Holding({
      rules,
      stage.background,
      BoardRoot(board),
      Node("SlippersMarker").With<adjustme>().Into(level.SandalPowerUp),
      CanvasLayer("Hud", kHudOrder, {stage.hud}),
      stage.canvas,
  });
}

}  // namespace vomple

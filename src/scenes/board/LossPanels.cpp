// What follows when the moves run out.
#include "board/LoadLevelData.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "screens/GameManager.h"
#include "screens/OutOfMovesManager.h"

namespace vomple {
namespace {

// `Purse` hangs on the modal and not in the column, so it stands below the sheet and takes no room
// in it.
Node NotEnoughCoinsAlert(GameManager& game) {
  Node content = Column({
      Showcase("items/coins-3", 240),
      Label("You need a few more coins.\nVisit the shop?").Size(700, 130),
      IconTextButton("VisitShop", "icons/shop", "Shop", Bind(game, &GameManager::AlertPanelOkBtn)),
  });
  Node alert = Popup("AlertPanel", "Not enough coins", content,
                     Bind(game, &GameManager::AlertPanelCross), "CloseAlert");
  return Sliding(alert.Holding({Purse()})).Into(game.alertPanel);
}

Node OutOfMovesOffer(GameManager& game, Node alert) {
  // A bare `Modal` instead of a `Popup`, because the manager has to be on the node before the
  // content can bind a button to it.
  Node panel = Modal("OutOfMovesPanel").Into(game.OutOfMovesPanel);
  auto& offer = panel.Add<OutOfMovesManager>();
  offer.AlertPanel = *alert;
  offer.OutOfMovesPanel = *panel;
  // The buy button's label is left empty and handed to the manager as `coinsText`. The sheet gets
  // no close action, so "Give up" is the one button here that declines.
  Node content = Column(
      {
          Showcase("items/moves", 240),
          Label("So close!\nPlay on with 5 more moves?").Size(720, 120),
          IconTextButton("BuyMoves", "items/coin", "", Bind(offer, &OutOfMovesManager::BuyMoves))
              .Into(offer.coinsText),
          TextButton("Decline", "Give up", Bind(game, &GameManager::OutOfMovesCross), Hue::Red),
          Label("Giving up costs a life.", Ink(36)).Size(660, 50),
      },
      22);
  return Sliding(panel.Holding({Sheet("Out of moves!", content), Purse()}));
}

// The title is fixed; the large gold line is the text handed to the game as `LevelFailedNum`.
// Closing the panel leads to the home scene, not back to the board.
Node LevelFailedPanel(GameManager& game) {
  Node content = Column({
      Label("", Fancy(84)).Size(700, 110).Into(game.LevelFailedNum),
      Art("items/heart-broken", 250).With<Animator>(Breathe()),
      Label("Every good tale has a setback.").Size(720, 70),
      IconTextButton("TryAgain", "icons/retry", "Try again",
                     Bind(game, &GameManager::LevelFailedTryAgain))
          .Size(520, 136),
  });
  return Sliding(Popup("LevelFailedPanel", "Level failed", content,
                       Bind(game, &GameManager::OpenHomeScene), "CloseFailed"))
      .Into(game.LevelFailedPanel);
}

}  // namespace

Node LossPanels(const BoardManagers& managers) {
  // Made first because the offer keeps a reference to it, but listed after the offer so that it
  // lies above. The offer and the level-failed panel are each stored twice, in `GameManager` and
  // in `LoadLevelData`, and both must name the same node.
  Node alert = NotEnoughCoinsAlert(managers.game);
  return Layer("LossPanels",
               {
                   OutOfMovesOffer(managers.game, alert).Into(managers.level.outOFMoves),
                   alert,
                   LevelFailedPanel(managers.game).Into(managers.level.levelFailed),
               });
}

}  // namespace vomple

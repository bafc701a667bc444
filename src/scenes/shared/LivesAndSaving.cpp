/*
 * Creates the components that keep coins and lives, and builds the panels for running out of lives
 * and losing the network. `AddRecordKeepers` comes first, because `OutOfLivesPanel` needs its
 * `LivesManager`. The panels' texts are stored in the managers' fields, through which they are
 * updated later.
 */
#include "scenes/shared/LivesAndSaving.h"

#include "online/NoNetConnection.h"
#include "online/UpdateSingleData.h"
#include "scenes/Theme.h"
#include "scenes/shared/Emblem.h"
#include "screens/CoinUpdate.h"
#include "screens/InfiniteLiveSystem.h"
#include "screens/LivesManager.h"
#include "screens/OutOfLivesManager.h"

namespace vomple {

RecordKeepers AddRecordKeepers(Node managers) {
  const RecordKeepers keepers{managers.Add<UpdateSingleData>(), managers.Add<CoinUpdate>(),
                              managers.Add<LivesManager>(), managers.Add<InfiniteLiveSystem>()};
  // Wired up only once the components exist, because `UpdateSingleData` and `InfiniteLiveSystem`
  // refer to each other.
  keepers.updateData.coinUpdate = keepers.coins;
  keepers.updateData.infiniteLiveSystem = keepers.infiniteLives;
  keepers.lives.updateData = keepers.updateData;
  keepers.infiniteLives.updateData = keepers.updateData;
  return keepers;
}

Node OutOfLivesPanel(LivesManager& lives, Node notices) {
  const Node panel = Modal("OutOfLives").Hidden();
  auto& manager = panel.Add<OutOfLivesManager>();

  const Node count = Label("", Bright(130)).Size(180, 160).At(0, 10).Into(manager.LifeText);
  // Both managers share the one label on the heart, so the number is the same whichever of them
  // writes it.
  lives.PopupLivesText = manager.LifeText;
  const Node content = Column({
      Emblem(Art("items/heart", 300).Holding({count})),
      Framed(Skin::Inset, Row({Label("Next life in").Size(320, 70),
                               Counter("items/clock", "", 260).Into(lives.PopupTimerText)},
                              44)),
      Label("Refill all your lives and play on!", Ink(40)),
      IconTextButton("RefillLives", "items/coin", std::to_string(manager.coinsToDeduct),
                     Bind(manager, &OutOfLivesManager::RefillLives)),
  });
  const Node sheet =
      Sheet("", content, Bind(manager, &OutOfLivesManager::CloseOutofLives), "CloseOutOfLives");
  // The manager sets the heading, so the sheet must have a child called "Title".
  Node(*sheet->Child("Title")).Into(manager.HeadText);

  // Goes on `notices` and not on the panel, so it can still be seen after the panel has closed.
  const Node refilled = Toast("LivesRefilled").Anchor(kTop, 0, -300).Into(manager.LivesRefilled);
  refilled.Get<Text>().text = "Lives refilled!";
  notices.Holding({refilled});
  return panel.Holding({sheet.With<Animator>(PopIn())});
}

Node NoNetworkPanel() {
  // Parked above the view instead of hidden, because hiding would disable the `NoNetConnection` on
  // it.
  const Node panel = Modal("NoNetwork").At(0, 6000);
  auto& watch = panel.Add<NoNetConnection>();
  const Node content = Column({
      GlyphEmblem("icons/no-network", "ui/round-purple"),
      Label("Check your internet connection.", Ink(42)),
      Label("Your progress will be saved as soon as it is back.", Ink(34)).Size(640, 110),
  });
  return panel.Into(watch.noNetPopup)
      .Holding({Sheet("No Connection", content, Bind(watch, &NoNetConnection::NoNetCloseBtn),
                      "CloseNoNetwork")});
}

}  // namespace vomple

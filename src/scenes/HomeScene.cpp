/*
 * Builds the scene that holds both the login screen and the home screen. Empty slots are made
 * first, several functions then fill them and link their managers, and the root takes the
 * assembled layers last. A small component on the panels' layer keeps the offers out of sight
 * while a panel there is open.
 */
#include "scenes/HomeScene.h"

#include <algorithm>

#include "online/AppleSignInHandler.h"
#include "online/DatabaseManager.h"
#include "online/DeleteAccountManager.h"
#include "online/FacebookScript.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirebaseDataController.h"
#include "online/GuestLoginManager.h"
#include "online/InitializeDatabase.h"
#include "online/LoginDataManager.h"
#include "online/UpdateSingleData.h"
#include "scenes/home/EconomyPanels.h"
#include "scenes/home/HomePanels.h"
#include "scenes/home/SocialPanels.h"
#include "scenes/shared/ChapterArt.h"
#include "scenes/shared/LivesAndSaving.h"
#include "screens/DotweenEffects.h"
#include "screens/InfiniteLiveSystem.h"
#include "screens/LivesManager.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

// Offers lie over the whole home screen, the flying stars and the swollen play button included.
constexpr int kOffersOrder = kHudOrder + 5;

// In canvas units. A panel slid away waits this far off or more, still active.
constexpr float kSlidAway = 1000;

// An offer is as tall as the home screen allows, so a panel opened over it would show the offer's
// ribbon and close button around its own edges: offers stay out of sight while a panel is open.
class OffersBehindPanels : public Component {
 public:
  explicit OffersBehindPanels(GameObject& offers) : offers_(offers) {}

 private:
  // Looks at the direct children of the object it sits on, so a dialog in another layer does not
  // hide the offers.
  void Update() override {
    const bool panelOpen =
        std::ranges::any_of(gameObject().Children(), [](const GameObject* panel) {
          // Being active is not enough, since a panel that slid away stays active: one at (600,
          // 800) is exactly 1000 away and counts as closed.
          return panel->ActiveSelf() && Length(panel->localPosition) < kSlidAway;
        });
    // Equal states are the wrong ones here, as offers show just when no panel is open. The
    // comparison also spares a `SetActive` call on steps where nothing changed.
    if (offers_ && offers_->ActiveSelf() == panelOpen) offers_->SetActive(!panelOpen);
  }

  Ref<GameObject> offers_;
};

// Makes the places that the other functions fill, so that each can refer to a place whose content
// does not exist yet. The splash script is added here too, because those functions link their
// parts to it.
HomeSlots EmptySlots(Node managers, CoinUpdate& coins) {
  return {.splash = managers.Add<SplashScreenScript>(),
          .coins = coins,
          .managers = managers,
          .homeScreen = Layer("HomeScreen").Hidden(),
          .avatar = Node("Avatar").Size(132, 132),
          .settingsButton = Node("SettingsSlot").Size(112, 112),
          .leftColumn = Column({}, 24),
          .rightColumn = Column({}, 24),
          .shopTab = Node("ShopSlot"),
          .storiesTab = Node("StoriesSlot"),
          .friendsTab = Node("FriendsSlot"),
          .inviteTab = Node("InviteSlot"),
          .offers = CanvasLayer("Offers", kOffersOrder),
          .panels = Layer("Panels"),
          .shop = Layer("ShopLayer"),
          .updatePrompt = Layer("UpdatePrompt"),
          .accountDialogs = Layer("AccountDialogs"),
          .notices = Layer("Notices")};
}

void AddAccountManagers(const HomeSlots& home) {
  home.managers.Add<InitializeDatabase>();
  home.managers.Add<FirebaseAuthHandler>();
  home.managers.Add<GuestLoginManager>();
  home.managers.Add<FacebookScript>();
  home.managers.Add<AppleSignInHandler>();
  home.managers.Add<DeleteAccountManager>();
  // Of these managers, this is the one that the splash script needs to reach, so it alone is
  // linked.
  home.splash.dataManager = home.managers.Add<LoginDataManager>();
}

// Gives the splash script the record keepers, then builds the panel for running out of lives.
void AddLives(const HomeSlots& home, const RecordKeepers& keepers) {
  home.splash.updateData = keepers.updateData;
  home.splash.lives = keepers.lives;
  home.splash.infiniteLiveSystem = keepers.infiniteLives;
  const Node panel = OutOfLivesPanel(keepers.lives, home.notices);
  // One panel goes into two fields, so the splash script and the lives manager show and hide the
  // same object.
  home.panels.Holding({panel.Into(home.splash.OutofLives).Into(keepers.lives.OutOfLivesPopup)});
  OnLogOut(home, Hide(panel));
}

}  // namespace

// The order follows the arguments: the slots need the coins from the record keepers, and the
// functions after that need the slots.
void BuildHomeScene(Node root) {
  const Node managers("Managers");
  const RecordKeepers keepers = AddRecordKeepers(managers);
  const HomeSlots home = EmptySlots(managers, keepers.coins);
  managers.Add<DotweenEffects>();
  AddAccountManagers(home);

  BuildHomeScreen(home, keepers);
  AddLives(home, keepers);
  AddSocial(home);
  AddEconomy(home);
  // The watcher reads the children anew in each update, so panels may join the layer before or
  // after it.
  home.panels.Holding({ComingSoonPanel(home)}).With<OffersBehindPanels>(*home.offers);
  home.accountDialogs.Holding(
      {ProgressChoicePanel(home), DeleteAccountPanels(home), StartUpFailurePanel(home)});
  home.notices.Holding({SignInNotices(home)});

  // The slots were filled through `home`, and taking a layer in here brings its content along.
  root.Holding({
      Node("DatabaseManager").With<DatabaseManager>(),
      Node("FirebaseDataController").With<FirebaseDataController>(),
      managers,
      HomeBackground(800, -70),
      CanvasLayer("Screens", kHudOrder, {home.homeScreen, LoginScreen(home)}),
      CanvasLayer("Dialogs", kPanelOrder,
                  {home.panels, home.shop, home.updatePrompt, home.accountDialogs,
                   LoadingOverlay(home), NoNetworkPanel(), home.notices}),
  });
}

}  // namespace vomple

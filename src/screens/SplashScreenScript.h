// The controller of the home scene. It fills the home screen once the player's record is loaded,
// answers its buttons, shows the loading overlay and notices, and does the local half of a logout.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace vomple {

class Button;
class ChapterBanner;
class FlashSaleManager;
class InfiniteLiveSystem;
class LivesManager;
class LoginDataManager;
class SettingsScript;
class SpinWheelTimeManager;
class StarChestManager;
class Text;
class TreasureChestManager;
class UpdateSingleData;
class VersionManager;

class SplashScreenScript : public Component {
 public:
  static inline Ref<SplashScreenScript> instance;
  // Beyond this the play button shows the coming-soon panel.
  static constexpr int kLastLevel = 280;

  void OnLoginSuccess();
  // Signs out, forgets the player and shows the login screen, with `info` unless that is empty.
  void OnLogOut(const std::string& info);
  // Forgets, on this device, who is signed in.
  void DeleteDB();

  void ShowLogin();
  void OpenLoadingScreen();
  void CloseLoadingScreen();
  // Shows any short notice for two seconds.
  void OpenSessionExpired(const std::string& info);
  void CloseSessionExpired();
  // Takes the overlay down and asks the player, for three seconds, to try again.
  void OpenTryAgain();
  // Says why the start-up stopped, and offers to run it again. Where that may never help,
  // `offerLogin` also offers the way to the login screen.
  void OpenStartUpFailure(const std::string& why, bool offerLogin = false);

  void OnGamePlay();
  void PostDataOnLogOut();
  void OpenStoryPanel();
  void LevelSelection();
  void AddLife();
  void RetryStartUp();
  void GiveUpStartUp();

  Ref<GameObject> LoginScreen, HomeScreen, LoadingScreen, SessionExpired, ComingSoon, OutofLives;
  Ref<GameObject> StoryPanel, Setting, CoinShop;
  Ref<GameObject> tryAgainPopup, startUpFailure, giveUpBtn;
  Ref<GameObject> levelPlayButton, heartIcon;
  Ref<Button> homeButton, AddLivesBtn, adsBtn, logOutBtn, deleteBtn, AppleSignInBtn, FbBtn,
      InviteBtn;
  Ref<Text> currentLevelNumber, userName, userId, startUpFailureText;
  Ref<ChapterBanner> chapterBanner;
  std::vector<Ref<GameObject>> HomeScreenStars;

  Ref<SpinWheelTimeManager> spinWheel;
  Ref<TreasureChestManager> treasureChest;
  Ref<StarChestManager> starChest;
  Ref<LivesManager> lives;
  Ref<InfiniteLiveSystem> infiniteLiveSystem;
  Ref<SettingsScript> settings;
  Ref<UpdateSingleData> updateData;
  Ref<LoginDataManager> dataManager;
  Ref<VersionManager> versionManager;
  Ref<FlashSaleManager> saleManager;

 private:
  void Awake() override;
  void ShowAccountButtons();
  void CloseTryAgain(int shown);
  void SetUI();
  void SetData();
  void ShowEarnedStars();
  void ShowLevelRise();

  // Counts the showings of the try-again notice, so that only the latest one's time ends it.
  int tryAgainShown_ = 0;
};

}  // namespace vomple

// Starting up, signing in, and finding everything there after a restart.
#include <SQLiteCpp/Database.h>

#include <fstream>

#include "online/AppleSignInHandler.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/Services.h"
#include "screens/Chapters.h"
#include "screens/HomeLoaderManager.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"
#include "state/SceneNames.h"
#include "support/HomeRun.h"
#include "support/LoopbackServer.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::string RowOf(const Installation& device) {
  // Reads the game's settings database directly. The result has the form id/GUEST, and with nobody
  // signed in the id is empty, which gives "/GUEST". A table without a row makes execAndGet throw.
  SQLite::Database file(device.options.profile / "ZelvoryVomple.db");
  return file.execAndGet("SELECT UserId || '/' || Usertype FROM LocalUserData").getString();
}

// What the game logs while it lives.
struct CapturedLog {
  CapturedLog() {
    // The sink holds a pointer to this object, so the object must stay where it is and outlive
    // every line logged. The destructor takes the sink out again.
    Log::sink = [this](std::string_view line) { text += line; };
  }
  ~CapturedLog() {
    Log::sink = {};
    // A game started with the verbose option would otherwise leave the detailed log on for the
    // tests that follow.
    Log::verbose = false;
  }
  std::string text;
};

// Passes every call on to the game's own service, and keeps the secrets of the credentials that
// it is given.
class CredentialKeeper : public Auth {
 public:
  std::optional<AuthUser> CurrentUser() const override { return real->CurrentUser(); }
  std::string LostSignIn() const override { return real->LostSignIn(); }
  void SignInAnonymously(OnResult<AuthUser> done) override {
    real->SignInAnonymously(std::move(done));
  }
  void SignIn(Credential credential, OnResult<AuthUser> done) override {
    // The secrets are copied before the credential is moved on, since a moved-from credential may
    // no longer hold them.
    Keep(credential);
    real->SignIn(std::move(credential), std::move(done));
  }
  void SignOut() override { real->SignOut(); }
  void SignInOverGuest(Credential credential, OnResult<AuthUser> done) override {
    Keep(credential);
    real->SignInOverGuest(std::move(credential), std::move(done));
  }
  void KeepAccount() override { real->KeepAccount(); }
  void ReturnToGuest() override { real->ReturnToGuest(); }
  void Reauthenticate(Credential credential, OnResult<AuthUser> done) override {
    Keep(credential);
    real->Reauthenticate(std::move(credential), std::move(done));
  }
  void DeleteUser(OnDone done) override { real->DeleteUser(std::move(done)); }
  std::string LeftBehind() const override { return real->LeftBehind(); }
  void ForgetLeftBehind(OnDone done) override { real->ForgetLeftBehind(std::move(done)); }
  void IdToken(OnResult<std::string> done) override { real->IdToken(std::move(done)); }

  // Not owned, and to be set before the first call, because every method but Keep goes through it.
  Auth* real = nullptr;
  std::vector<std::string> secrets;

 private:
  void Keep(const Credential& credential) {
    secrets.push_back(credential.token);
    // An empty nonce is left out, because an empty text is found in any log and the search for
    // secrets would then fail for no reason.
    if (!credential.rawNonce.empty()) secrets.push_back(credential.rawNonce);
  }
};

bool ShowsLoginSoon(GameRun& game) {
  return game.driver.WaitUntil([&] { return game.CanPress("Guest"); }, 5);
}

// Leaves a guest with 340 coins on the device.
std::string InstallGuest(const Installation& device) {
  // This game ends when the function returns, so the caller can start another on the same device
  // and find the guest there.
  GameRun game(device.options);
  const std::string id = SignInAsGuest(game);
  game.Do("set inGameCoins 340");
  return id;
}

TEST(SignIn, AGuestGetsAStartingRecordAndIsRestoredAfterARestart) {
  const Installation device;
  std::string id;
  {
    GameRun game(device.options);
    game.Wait(2.4f);
    // The login buttons are not offered yet 2.4 seconds after the start; the sign-in below has to
    // wait for them.
    EXPECT_FALSE(game.CanPress("Guest"));
    id = SignInAsGuest(game);
    EXPECT_TRUE(CloudAt(game, "UsersList/" + id).contains("fcmToken")) << "from the first visit";
    Json stored = CloudAt(game, "User/" + id);
    // Beside the record, the node notes which of the device's changes it has taken.
    stored.erase("SavedChanges");
    EXPECT_EQ(stored.size(), 26u);
    const Json expected = {{"UserId", id},        {"UserName", "Set Name"},       {"Lives", 5},
                           {"LevelsUnlocked", 1}, {"userType", "GUEST"},          {"Avatar", "0"},
                           {"inGameCoins", 0},    {"treasureChestLevelValue", 10}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(stored[key], value) << key;
    // These values are written into the cloud from outside while the game still holds level 1.
    // Ending the game must not save over them, as the next start expects to find level 23.
    game.Do("put User/" + id + "/LevelsUnlocked 23");
    game.Do("put User/" + id + "/InfiniteLivesTime 7199.5");
    game.Do("put User/" + id + "/userType \"MARTIAN\"");
  }
  EXPECT_EQ(RowOf(device), id + "/GUEST");

  GameRun game(device.options);
  ReachHome(game);
  EXPECT_TRUE(game.Shows("Level 23"));
  EXPECT_TRUE(game.Shows("Cinderella"));
  EXPECT_EQ(RecordOf(game)["InfiniteLivesTime"], 7199.5);
  // A user type that the game does not know is loaded as GUEST instead of stopping the load.
  EXPECT_EQ(RecordOf(game)["userType"], "GUEST");
}

TEST(SignIn, AnAccountStartsWithItsBonusAndFollowsThePlayerToAnotherDevice) {
  for (const auto& [button, type, event] :
       {std::tuple{"Facebook", "FACEBOOK", "facebook_signup_completed"},
        std::tuple{"Apple", "APPLE", "apple_signup_completed"}}) {
    SCOPED_TRACE(button);
    Installation device;
    std::string id;
    {
      GameRun game(device.options);
      id = SignInAs(game, button, "Ada Byron");
      const Json record = CloudAt(game, "User/" + id);
      EXPECT_EQ(record["UserName"], "Ada Byron");
      EXPECT_EQ(record["userType"], type);
      // A new account starts with 100 coins, where a guest starts with 0.
      EXPECT_EQ(record["inGameCoins"], 100);
      EXPECT_EQ(record["AccessToken"], "");
      EXPECT_TRUE(CloudAt(game, "UsersList/" + id).contains("fcmToken")) << "from the first visit";
      EXPECT_THAT(game.Do("events")["analytics"],
                  Contains(Json{{"name", event}, {"parameters", {{"user_id", id}}}}));
      // Level 9 marks this record, so that the restart and the other device can show that they
      // loaded it and did not begin a new one at level 1.
      game.Do("set LevelsUnlocked 9");
    }
    {
      GameRun restarted(device.options);
      ReachHome(restarted);
      EXPECT_TRUE(restarted.Shows("Level 9"));
      restarted.Wait(1);  // a cloud on a server may take a few steps to store the token
      EXPECT_TRUE(CloudAt(restarted, "UsersList/" + id).contains("fcmToken"));
    }
    // Only the profile folder changes while the cloud stays the same, which makes this a second
    // device of the same player. Nothing is known locally there, so the id has to come from the
    // sign-in.
    device.options.profile = device.folder / "other";
    GameRun other(device.options);
    EXPECT_EQ(SignInAs(other, button, "Ada Byron"), id);
    EXPECT_TRUE(other.Shows("Level 9"));
  }
}

TEST(SignIn, ARefusedOrCancelledDialogLeavesTheLoginScreenUsable) {
  // One game goes through all four combinations, so each dialog also has to open after the one
  // before it failed.
  GameRun game;
  for (const char* provider : {"Facebook", "Apple"})
    for (const char* answer : {"StandInFail", "StandInCancel"}) {
      game.Press(provider);
      game.Press(answer);
      EXPECT_TRUE(game.ShowsSoon("Try Again!")) << provider << " " << answer;
      // A refusal is closed by hand, and the notice of a cancel ends by itself.
      if (answer == std::string("StandInFail"))
        game.Press("CloseTryAgain");
      else
        game.Wait(3);
      EXPECT_FALSE(game.Shows("Try Again!")) << provider << " " << answer;
      EXPECT_TRUE(game.CanPress("Guest"));
    }
}

TEST(SignIn, TheDialogSaysWhereTheNameGoes) {
  const std::string local = "A local stand-in: nothing leaves this computer.";
  const std::string shared = "A stand-in: name and password go to this game's cloud.";
  // An address for the cloud means that the name and password leave the computer. Just one of the
  // two texts may show, so each pass checks for the presence of one and the absence of the other.
  const bool onServer = !ServerCloud::address.empty();
  GameRun game;
  for (const char* provider : {"Facebook", "Apple"}) {
    game.Press(provider);
    EXPECT_TRUE(game.ShowsSoon(onServer ? shared : local)) << provider;
    EXPECT_FALSE(game.Shows(onServer ? local : shared)) << provider;
    game.Press("StandInCancel");
    // Gives the notice of the cancel time to end before the next provider's button is pressed.
    game.Wait(3);
  }
}

TEST(SignIn, ARecordThatCouldNotBeWrittenOpensNoHomeAndLeavesNothingBehind) {
  const Installation device;
  GameRun game(device.options);
  game.Press("Facebook");
  // Set when the dialog is already open, so that the failure meets the first write that the answer
  // brings about.
  game.Do("fail write 1");
  AnswerSignInDialog(game, "Ada");
  EXPECT_TRUE(game.ShowsSoon("Try Again!"));
  EXPECT_FALSE(game.CanPress("Play"));
  // No id may remain in the local row, or the next start would try to restore an account whose
  // record was never written.
  EXPECT_EQ(RowOf(device), "/GUEST");

  SignInAsGuest(game);
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 0) << "the account's bonus is not for a guest";
  EXPECT_FALSE(game.Shows("Try Again!"));
}

TEST(SignIn, ARetryAfterAFailedReadIsNoGuestSwitch) {
  Installation device;
  std::string id;
  {
    GameRun game(device.options);
    id = SignInAs(game, "Facebook", "Ada");
    game.Do("set LevelsUnlocked 9");
  }
  device.options.profile = device.folder / "other";
  GameRun game(device.options);
  game.Press("Facebook");
  // The player has a record at level 9, but this device fails to read it the first time. The
  // failure must not be taken for a missing record, which would be replaced by a starting one.
  game.Do("fail read 1");
  AnswerSignInDialog(game, "Ada");
  EXPECT_TRUE(game.ShowsSoon("Try Again!"));

  EXPECT_EQ(SignInAs(game, "Facebook", "Ada"), id);
  EXPECT_TRUE(game.CanPress("Play"));
  // Level 9 is still in the cloud, so neither attempt wrote a starting record over it.
  EXPECT_EQ(CloudAt(game, "User/" + id)["LevelsUnlocked"], 9);
}

TEST(SignIn, AppleIsNotOfferedWhereItIsUnsupported) {
  GameRun game({.settings = {"apple.supported=false"}});
  // Waits for the login screen first; without that, a missing Apple button might only mean that
  // the screen is not up yet.
  ASSERT_TRUE(ShowsLoginSoon(game));
  EXPECT_FALSE(game.CanPress("Apple"));
}

TEST(SignIn, TheNonceIsFreshAndKeepsToItsAlphabet) {
  const std::string nonce = AppleSignInHandler::MakeRawNonce();
  // The set has 64 characters: 10 digits, 25 capitals as W is left out, 26 small letters and 3
  // signs. The whole text must match, so the length is exactly 32.
  EXPECT_THAT(nonce, testing::MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
  EXPECT_NE(nonce, AppleSignInHandler::MakeRawNonce());
}

TEST(SignIn, NoSecretReachesTheVerboseLog) {
  // Declared before the game and so destroyed after it, which lets the log also catch what the
  // game writes while it ends.
  CapturedLog log;
  std::vector<std::string> secrets = {"TheDeveloperKey0123456"};
  {
    GameRun game({.settings = {"attribution.dev_key=" + secrets[0]}, .verbose = true});
    SignInAs(game, "Facebook", "Ada");
    ReloadHome(game);
    // The token and the push token are collected while the game lives, as they belong to its
    // services and state. The search comes only after it has ended and the log is complete.
    secrets.push_back(Services::Get().facebook.AccessToken());
    secrets.push_back(Globals::userDetails.fcmToken);
  }
  // Shows that the verbose lines were really captured. With an empty log the search below would
  // find no secret and prove nothing.
  EXPECT_THAT(log.text, HasSubstr("User signed in successfully: Ada"));
  for (const std::string& secret : secrets)
    EXPECT_EQ(log.text.find(secret), std::string::npos) << secret;
}

TEST(SignIn, NoSecretOfAnAppleSignInAPurchaseReportOrAPushReachesTheVerboseLog) {
  CapturedLog log;
  LoopbackServer backEnd;
  CredentialKeeper keeper;
  std::vector<std::string> secrets = {"TheBackEndToken0123456"};
  {
    GameRun game({.settings = {"backend.url=" + backEnd.Url(), "backend.token=" + secrets[0]},
                  .verbose = true});
    ASSERT_TRUE(ShowsLoginSoon(game));
    // Puts the keeper in the place of the game's own service and remembers that one in a single
    // step. It happens once the login screen is up and before the sign-in, so that the credential
    // passes through the keeper.
    keeper.real = std::exchange(Globals::FirebaseAuthInstance, &keeper);
    const std::string id = SignInAs(game, "Apple", "Ada");
    // With fewer than two secrets the search at the end would miss one of them without notice.
    ASSERT_EQ(keeper.secrets.size(), 2u) << "the identity token and the raw nonce";

    Globals::distributorID = "dealer";
    game.Press("Shop");
    for (int turn = 0; turn < 20 && !game.CanPress("BuyCoins500"); ++turn) game.Do("scroll 2");
    game.Press("BuyCoins500");
    game.Press("ConfirmPurchase");
    game.Press("StandInConfirm");
    game.Wait(1);

    // A friend to ask for a life.
    game.Do(R"(put User/ann {"UserName": "ann", "Lives": 2, "LevelsUnlocked": 3})");
    game.Do(R"(put UsersList/ann {"MyName": "ann"})");
    // The friendship is entered on both sides, and the home screen is loaded again below so that
    // it reads the new friend.
    game.Do("put UsersList/ann/FriendsList/" + id + R"( {"IsFriend": true})");
    game.Do("put UsersList/" + id + R"(/FriendsList/ann {"IsFriend": true})");
    game.Do("set Lives 1");
    ReloadHome(game);
    game.Press("Friends");
    game.Press("AskLife");
    game.Wait(1);
  }
  const std::vector<LoopbackServer::Request> requests = backEnd.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/inAppPurchaseDetailsSoap");
  // The token does travel in the body of the report, so its absence from the log is not due to its
  // never having been used.
  EXPECT_THAT(requests[0].body, HasSubstr(secrets[0]));
  EXPECT_EQ(requests[1].path, "/sendNotification");
  ASSERT_THAT(requests[1].authorization, testing::StartsWith("Bearer "));
  // The token of the push is known only from the request that the server received. It is cut out
  // from behind "Bearer " and joins the secrets to be searched for.
  secrets.push_back(requests[1].authorization.substr(std::string("Bearer ").size()));
  secrets.insert(secrets.end(), keeper.secrets.begin(), keeper.secrets.end());

  // These three lines prove that the sign-in, the purchase report and the push each reached the
  // log, so that the search covers all of them.
  EXPECT_THAT(log.text, HasSubstr("User signed in successfully: Ada"));
  EXPECT_THAT(log.text, HasSubstr("Sending IAP details"));
  EXPECT_THAT(log.text, HasSubstr(R"("title":"request_life")"));
  for (const std::string& secret : secrets)
    EXPECT_EQ(log.text.find(secret), std::string::npos) << secret;
}

TEST(StartUp, AFailedReadOffersToTryAgain) {
  const Installation device;
  InstallGuest(device);
  GameRun game(device.options);
  game.Do("fail read 1");
  game.Press("RetryStartUp");
  ReachHome(game);
  // The coins are those of the stored record, so the failed read was not taken for a missing
  // record and replaced by a new one with 0.
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 340);
}

TEST(StartUp, AnUnusableCloudIsSaidSoUntilItIsMended) {
  const Installation device;
  // A plain file at the path of the cloud's folder makes the cloud unusable from the start.
  // Removing it later, with the game still running, must be enough for a retry to succeed.
  std::ofstream(device.options.cloud) << "a file where the folder should be";
  GameRun game(device.options);
  game.Wait(4);
  EXPECT_FALSE(game.CanPress("Guest"));
  std::filesystem::remove(device.options.cloud);
  // Try is used here because the notice may or may not be up, and the test does not depend on it.
  game.Try("press CloseNoNetwork");
  game.Press("RetryStartUp");
  EXPECT_TRUE(ShowsLoginSoon(game));
}

TEST(StartUp, TheReturningConnectionDoesNotSaveARecordThatWasNeverLoaded) {
  const Installation device;
  const std::string node = "User/" + InstallGuest(device);
  GameRun game(device.options);
  const Json before = CloudAt(game, node);
  game.Do("net off");
  // The start goes on without a connection, so the record in memory still has its starting values.
  // Saving it on the return of the connection would replace the 340 coins with 0.
  game.Wait(4);
  game.Do("net on");
  game.Do("away 4000");
  game.Wait(1);
  // The whole node is compared, so a single field written too early would be noticed.
  EXPECT_EQ(CloudAt(game, node), before);
  game.Press("RetryStartUp");
  ReachHome(game);
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 340);
}

TEST(StartUp, WithoutARecordThePlayerMustLogInAgain) {
  // The first pass removes the whole node, the second only its UserId. A record without an id is
  // treated like no record at all, and the device forgets the guest.
  for (const char* missing : {"", "/UserId"}) {
    const Installation device;
    const std::string id = InstallGuest(device);
    GameRun game(device.options);
    game.Do("put User/" + id + missing + " null");
    EXPECT_TRUE(ShowsLoginSoon(game));
    EXPECT_EQ(RowOf(device), "/GUEST");
  }
}

TEST(StartUp, AValueThatDoesNotParseStopsTheLoadAndChangesNothing) {
  const Installation device;
  const std::string node = "User/" + InstallGuest(device);
  GameRun game(device.options);
  // A text stands where the load expects a number.
  game.Do("put " + node + "/StarsEarned \"many\"");
  const Json before = CloudAt(game, node);
  EXPECT_TRUE(game.ShowsSoon("Something went wrong!"));
  game.Wait(1);
  // The stored 340 coins could be read, yet memory still has 0: a record is taken over as a whole
  // or not at all. The node stays as it was too, so nothing half loaded is saved back.
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 0);
  EXPECT_EQ(CloudAt(game, node), before);
  game.Press("BackToLogin");
  EXPECT_TRUE(ShowsLoginSoon(game));
}

TEST(StartUp, AStoredLevelOrLivesCountOutOfRangeLoadsWithinIt) {
  struct Case {
    const char* key;
    const char* stored;
    int level;
    int lives;
  };
  // A level below 1 or missing loads as 1. Lives are held between 0 and 5, so 9 becomes 5 and -3
  // becomes 0. The other value of each case is that of a new guest.
  for (const Case& odd : {Case{"LevelsUnlocked", "0", 1, 5}, Case{"LevelsUnlocked", "-4", 1, 5},
                          Case{"LevelsUnlocked", "null", 1, 5}, Case{"Lives", "9", 1, 5},
                          Case{"Lives", "-3", 1, 0}}) {
    SCOPED_TRACE(std::string(odd.key) + " " + odd.stored);
    const Installation device;
    const std::string node = "User/" + InstallGuest(device);
    {
      GameRun game(device.options);
      // The odd value is written during a run of its own, so that the run being checked meets it
      // when it loads the record.
      game.Do("put " + node + "/" + odd.key + " " + odd.stored);
    }
    GameRun game(device.options);
    ReachHome(game);
    EXPECT_EQ(RecordOf(game)["LevelsUnlocked"], odd.level);
    EXPECT_EQ(RecordOf(game)["Lives"], odd.lives);
    EXPECT_TRUE(game.Shows("Level 1"));
    EXPECT_TRUE(game.Shows(std::to_string(odd.lives)));
    // Without a life Play does not open a level, so the last check is left out for that case.
    if (odd.lives == 0) continue;
    game.Press("Play");
    game.Wait(1);
    EXPECT_EQ(Scenes::Active(), kBoardScene);
  }
}

TEST(StartUp, ARefusedFacebookSessionExpires) {
  const Installation device;
  GameRun game(device.options);
  SignInAs(game, "Facebook", "Ada");
  // The login is ended at the provider only. The game finds out when the home scene loads again,
  // and must then clear its local row as well.
  Services::Get().facebook.LogOut();
  Scenes::Load(kHomeScene);
  EXPECT_TRUE(game.ShowsSoon("Session Expired!!"));
  EXPECT_EQ(RowOf(device), "/GUEST");
  game.Wait(2.1f);
  EXPECT_FALSE(game.Shows("Session Expired!!"));

  SignInAsGuest(game);
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 0) << "nothing of the account's goes to the guest";
}

TEST(StartUp, TheWinOfAnExpiredSessionIsCelebratedOnlyForItsOwner) {
  for (const auto& [next, celebrated] : {std::pair{"Ada", true}, std::pair{"Bob", false}}) {
    GameRun game;
    SignInAs(game, "Facebook", "Ada");
    Services::Get().facebook.LogOut();
    // Marks a win that has not been celebrated yet. It has to survive the expiry and the login
    // screen when Ada returns, but must not pass to Bob.
    Globals::levelIncreased = true;
    Scenes::Load(kHomeScene);
    game.Press("Facebook");
    AnswerSignInDialog(game, next);
    const auto swollen = [] {
      // The celebration shows as the play button growing beyond one and a half times its size. The
      // wait gives up after 3 seconds, which is the expected outcome for Bob.
      return SplashScreenScript::instance->levelPlayButton->localScale.x > 1.5f;
    };
    EXPECT_EQ(game.driver.WaitUntil(swollen, 3), celebrated) << next;
  }
}

TEST(StartUp, TheLoadingPictureIsThatOfThePlayersChapter) {
  GameRun game;
  SignInAsGuest(game);
  // The levels lie on both sides of chapter borders: 20 and 21, 160 and 161, 200 and 201. The
  // last, 320, is beyond the 280 levels that can be played and still needs a picture.
  for (const int level : {20, 21, 160, 161, 200, 201, 320}) {
    game.Do("set LevelsUnlocked " + std::to_string(level));
    ReloadHome(game);
    // Fetched anew on each pass, as loading the home again may replace the objects of the scene.
    const auto loader = SplashScreenScript::instance->LoadingScreen->Get<HomeLoaderManager>();
    EXPECT_EQ(loader->selectedSprite, IndexOf(*ChapterOf(level))) << level;
  }
}

TEST(StartUp, AFacebookRecordWithoutANameAdoptsTheProfiles) {
  GameRun game;
  const std::string node = "User/" + SignInAs(game, "Facebook", "Ada");
  // "Set Name" is what a new record starts with and counts as having no name. The name from the
  // profile must also be saved, so the check reads the cloud and not the game.
  game.Do("set UserName \"Set Name\"");
  game.Do("set FbUrl \"\"");
  ReloadHome(game);
  EXPECT_EQ(CloudAt(game, node)["UserName"], "Ada");
  EXPECT_NE(CloudAt(game, node)["FbUrl"], "");
}

TEST(StartUp, ADamagedSettingsDatabaseIsSetAsideAndCopiedAfresh) {
  const Installation device;
  const auto file = device.options.profile / "ZelvoryVomple.db";
  InstallGuest(device);
  const auto restart = [&] {
    GameRun game(device.options);
    EXPECT_TRUE(ShowsLoginSoon(game));
  };
  // The file is still a proper database here but has lost its row, whereas the second damage below
  // replaces it with plain text. Each restart has ended its game before the file is touched again.
  SQLite::Database(file, SQLite::OPEN_READWRITE).exec("DELETE FROM LocalUserData");
  restart();
  std::ofstream(file) << "no database at all, but long enough to be taken for a header";
  restart();
  EXPECT_TRUE(exists(device.options.profile / "ZelvoryVomple.db.damaged"));
  // The second damaged file gets a name of its own, so the one set aside first is kept.
  EXPECT_TRUE(exists(device.options.profile / "ZelvoryVomple.db.damaged-2"));
}

}  // namespace
}  // namespace vomple

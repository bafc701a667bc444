// From guest to account, logging out, and deleting an account.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <csignal>

#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/services/Auth.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "state/Globals.h"
#include "support/ChildProcess.h"
#include "support/HomeRun.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

// Runs the game on the device in a process of its own, through the commands and then `steps` more
// steps, and kills it there.
void KillAfter(const Installation& device, const std::vector<std::string>& commands, int steps) {
  ChildProcess game(ServerCloud::Adapt(std::vector<std::string>{Files::Programs() / "zelvory-drive",
                                                                "--profile", device.options.profile,
                                                                "--cloud", device.options.cloud}));
  std::vector<std::string> script = commands;
  script.insert(script.end(), steps, "wait 0.016");
  for (const std::string& command : script) {
    game.WriteLine(command);
    EXPECT_EQ(Json::parse(game.ReadLine().value_or("{}")).value("ok", false), true) << command;
  }
  game.Signal(SIGKILL);
  game.Finish();
}

// Whether a player on another device can read anything of the player's record or social document
// through the game's own services.
bool OthersCanRead(const Installation& device, const std::string& player) {
  GameRun other({.profile = device.folder / "other", .cloud = device.options.cloud});
  SignInAsGuest(other);
  int answers = 0;
  bool seen = false;
  Globals::FirebaseDatabaseInstance->Read("User/" + player, [&](const Result<Snapshot>& read) {
    seen |= read.Ok() && read.value.Exists();
    ++answers;
  });
  Globals::FirestoreInstance->Read("UsersList/" + player, [&](const Result<Snapshot>& read) {
    seen |= read.Ok() && read.value.Exists();
    ++answers;
  });
  EXPECT_TRUE(other.driver.WaitUntil([&] { return answers == 2; }, 5));
  return seen;
}

// The first line of what the server's database answers to the query, which holds no double
// quote.
std::string AskServerDatabase(const std::string& query) {
  const std::filesystem::path server =
      std::filesystem::path(ServerCloud::operatorKey).parent_path();
  const std::string command = "psql 'host=" + (server / "sockets").string() +
                              " dbname=cloud user=cloud' -tAc \"" + query + "\"";
  FILE* pipe = popen(command.c_str(), "r");
  char line[256] = "";
  if (pipe && !fgets(line, sizeof line, pipe)) line[0] = '\0';
  if (pipe) pclose(pipe);
  return line;
}

// Makes every sign-in an hour old where the cloud judges it: by the game's clock on the embedded
// cloud, and on a server, whose clock no test moves, in the sessions it stores.
void AgeSignIns(GameRun& game) {
  game.Do("away 3600");
  if (!ServerCloud::address.empty())
    AskServerDatabase(
        "UPDATE entries SET value = jsonb_set(value::jsonb, '{began}', '0')::text "
        "WHERE parent = 'sessions'");
}

// Whether the cloud still knows the user as one who can sign in.
bool HasAccount(const Installation& device, const std::string& user) {
  if (!ServerCloud::address.empty()) {
    // Ids are letters and digits alone, as the query needs them.
    if (!std::ranges::all_of(user, [](unsigned char c) { return std::isalnum(c); })) return false;
    return std::atoi(AskServerDatabase("SELECT count(*) FROM entries WHERE parent = 'users' AND "
                                       "id = '" +
                                       user + "'")
                         .c_str()) > 0;
  }
  SQLite::Database cloud((device.options.cloud / "cloud.db").string());
  SQLite::Statement find(cloud, "SELECT count(*) FROM entries WHERE parent = 'users' AND id = ?");
  find.bind(1, user);
  return find.executeStep() && find.getColumn(0).getInt() > 0;
}

class AccountTest : public testing::Test {
 protected:
  // Leaves an account at level 3 in the cloud, made on another device.
  std::string MakeAccount(const std::string& provider) {
    GameRun other({.profile = device.folder / "other", .cloud = device.options.cloud});
    const std::string id = SignInAs(other, provider, "Ada");
    other.Do("set LevelsUnlocked 3");
    return id;
  }

  // A guest at level 8 with 340 coins.
  void StartAsGuest() {
    game.emplace(device.options);
    guest = SignInAsGuest(*game);
    game->Do("set LevelsUnlocked 8");
    game->Do("set inGameCoins 340");
  }

  std::string StartAs(const std::string& provider) {
    game.emplace(device.options);
    return SignInAs(*game, provider, "Ada");
  }

  void PressInSettings(const std::string& button) {
    game->Try("press Settings");
    game->Wait(1);
    game->Press(button);
  }

  void Connect(const std::string& provider) {
    PressInSettings("Connect" + provider);
    AnswerSignInDialog(*game, "Ada");
    game->Wait(1);
  }

  void PressAndSettle(const std::string& button) {
    game->Press(button);
    game->Wait(1);
  }

  void Restart() {
    game.reset();
    game.emplace(device.options);
    ReachHome(*game);
  }

  void DeleteOldAppleLogin(bool restarting) {
    const std::string id = StartAs("Apple");
    if (restarting) Restart();
    AgeSignIns(*game);
    PressInSettings("DeleteAccount");
    PressAndSettle("ConfirmDelete");
    EXPECT_FALSE(game->CanPress("FacebookReAuth"));
    EXPECT_NE(Node(id), nullptr);

    PressAndSettle("AppleReAuth");
    EXPECT_TRUE(game->CanPress("Guest"));
    EXPECT_EQ(Node(id), nullptr);
  }

  Json Node(const std::string& id) { return CloudAt(*game, "User/" + id); }
  Json Document(const std::string& id) { return CloudAt(*game, "UsersList/" + id); }

  Installation device;
  std::optional<GameRun> game;
  std::string guest;
};

struct Choice {
  const char* provider;
  bool accountExists;
  const char* button;
  int level, coins;
};

class ProgressChoice : public AccountTest, public testing::WithParamInterface<Choice> {};

TEST_P(ProgressChoice, StoresWhatIsKeptAndDeletesTheGuest) {
  const Choice choice = GetParam();
  if (choice.accountExists) MakeAccount(choice.provider);
  StartAsGuest();
  Connect(choice.provider);
  EXPECT_TRUE(game->Shows(choice.provider[0] == 'F' ? "FACEBOOK" : "APPLE"));
  EXPECT_TRUE(game->Shows("100"));
  PressAndSettle(choice.button);
  EXPECT_TRUE(game->CanPress("LogOut"));
  EXPECT_TRUE(Document(RecordOf(*game)["UserId"]).contains("fcmToken"));
  EXPECT_EQ(Node(guest), nullptr);
  EXPECT_EQ(Document(guest), nullptr);
  EXPECT_FALSE(HasAccount(device, guest));

  Restart();
  const Json record = RecordOf(*game);
  EXPECT_NE(record["UserId"], guest);
  EXPECT_NE(record["userType"], "GUEST");
  EXPECT_EQ(record["UserName"], "Ada");
  EXPECT_EQ(record["LevelsUnlocked"], choice.level);
  EXPECT_EQ(record["inGameCoins"], choice.coins);
}

INSTANTIATE_TEST_SUITE_P(Account, ProgressChoice,
                         testing::Values(Choice{"Facebook", false, "KeepGuest", 8, 340},
                                         Choice{"Apple", true, "KeepGuest", 8, 340},
                                         Choice{"Apple", false, "KeepAccount", 1, 100},
                                         Choice{"Facebook", true, "KeepAccount", 3, 100}),
                         [](const auto& info) {
                           return std::string(info.param.provider) + info.param.button;
                         });

TEST_F(AccountTest, AChoiceThatCouldNotBeStoredStaysOpenAndLosesNothing) {
  StartAsGuest();
  Connect("Facebook");
  game->Do("fail write 1");
  PressAndSettle("KeepAccount");
  EXPECT_TRUE(game->Shows("Try Again!"));
  EXPECT_EQ(Node(guest)["inGameCoins"], 340);

  PressAndSettle("KeepGuest");
  EXPECT_EQ(Node(RecordOf(*game)["UserId"])["inGameCoins"], 340);
  EXPECT_EQ(Node(guest), nullptr);
}

TEST_F(AccountTest, QuittingAtTheChoiceReturnsToTheGuestWithWorkingSaves) {
  StartAsGuest();
  Connect("Facebook");
  Restart();
  EXPECT_EQ(RecordOf(*game)["UserId"], guest);
  game->Do("set Lives 1");
  game->Do("away 1900");
  game->Wait(1);
  EXPECT_EQ(Node(guest)["Lives"], 2);
}

TEST_F(AccountTest, AnAccountThatCannotBeReadOffersNoChoice) {
  const std::string account = MakeAccount("Facebook");
  StartAsGuest();
  game->Do("fail read 3");
  Connect("Facebook");
  EXPECT_TRUE(game->Shows("Try Again!"));
  EXPECT_FALSE(game->CanPress("KeepGuest"));
  EXPECT_EQ(Node(account)["LevelsUnlocked"], 3);

  game->Do("set Lives 1");
  game->Do("away 1900");
  game->Wait(1);
  EXPECT_EQ(Node(guest)["Lives"], 2);
}

TEST_F(AccountTest, LoggingOutSavesFirstAndThenForgetsThePlayer) {
  const std::string id = StartAs("Facebook");
  Preferences::SetInt("Showtutorial1", 1);
  Globals::userDetails.powerUpSword = 7;
  game->Do("fail write 2");
  PressInSettings("LogOut");
  EXPECT_TRUE(game->ShowsSoon("Try Again!"));
  EXPECT_EQ(RecordOf(*game)["UserId"], id) << "unsaved progress keeps the player signed in";

  PressAndSettle("LogOut");
  EXPECT_TRUE(game->CanPress("Guest"));
  EXPECT_EQ(Node(id)["powerUpSwordCount"], 7);
  EXPECT_EQ(RecordOf(*game)["powerUpSwordCount"], 0);
  EXPECT_EQ(Preferences::GetInt("Showtutorial1"), 0);
  EXPECT_EQ(game->driver.device().loop, "");

  game.emplace(device.options);
  game->Press("Guest");
}

// A guest whose data could not yet be removed when its account logs out is still removed later.
TEST_F(AccountTest, AGuestLeftBehindIsRemovedAfterALogout) {
  StartAsGuest();
  game->Do("put UsersList/" + guest + R"(/ReferredUserList/pal {"Received":true})");
  Connect("Apple");
  // As many as the choice reads, and the removal's read of the guest's referrals after them.
  game->Do("fail read 5");
  PressAndSettle("KeepAccount");
  ASSERT_EQ(Services::Get().auth.LeftBehind(), guest);
  EXPECT_NE(Document(guest), nullptr);

  PressInSettings("LogOut");
  game->Wait(1);
  ASSERT_TRUE(game->CanPress("Guest"));
  game.reset();
  game.emplace(device.options);
  EXPECT_TRUE(game->driver.WaitUntil([&] { return game->CanPress("Guest"); }, 10));
  game->Wait(1);
  EXPECT_EQ(Services::Get().auth.LeftBehind(), "");
  EXPECT_EQ(Document(guest), nullptr);
  EXPECT_EQ(Node(guest), nullptr);
  EXPECT_FALSE(HasAccount(device, guest));
}

// The device has both the guest and the account that took it over to remove when the account is
// deleted before the guest's data could go, and removes both, each in turn, also when someone has
// signed in since.
TEST_F(AccountTest, AGuestLeftBehindIsRemovedAfterItsAccountIsDeleted) {
  for (const bool signedInSince : {false, true}) {
    SCOPED_TRACE(signedInSince);
    StartAsGuest();
    Connect("Apple");
    // As many as the choice reads, and the removal's read of the guest's referrals after them.
    game->Do("fail read 5");
    PressAndSettle("KeepAccount");
    const std::string account = RecordOf(*game)["UserId"];
    ASSERT_EQ(Services::Get().auth.LeftBehind(), guest);
    EXPECT_NE(Document(guest), nullptr);

    PressInSettings("DeleteAccount");
    // The removal's read of the guest's referrals, so that both wait for the next start.
    game->Do("fail read 1");
    PressAndSettle("ConfirmDelete");
    ASSERT_TRUE(game->CanPress("Guest"));
    EXPECT_EQ(Services::Get().auth.LeftBehind(), guest);
    if (signedInSince) SignInAsGuest(*game);
    game.reset();
    game.emplace(device.options);
    EXPECT_TRUE(game->driver.WaitUntil(
        [&] { return game->CanPress(signedInSince ? "Play" : "Guest"); }, 10));
    game->Wait(1);
    EXPECT_EQ(Services::Get().auth.LeftBehind(), "");
    for (const std::string& user : {guest, account}) {
      EXPECT_EQ(Document(user), nullptr) << user;
      EXPECT_EQ(Node(user), nullptr) << user;
      EXPECT_FALSE(HasAccount(device, user)) << user;
    }
  }
}

// The device keeps no password from run to run, so a cloud that asks for one asks for it again.
TEST_F(AccountTest, AnAppleLoginAfterARestartReachesTheSameAccount) {
  const std::string id = StartAs("Apple");
  PressInSettings("LogOut");
  game->Wait(1);
  game.reset();
  game.emplace(device.options);
  EXPECT_EQ(SignInAs(*game, "Apple", "Ada"), id);
  EXPECT_EQ(RecordOf(*game)["UserId"], id);
}

TEST_F(AccountTest, TheDevicesPushTokenPassesToTheNextPlayerOfTheRun) {
  StartAs("Facebook");
  PressInSettings("LogOut");
  game->Wait(1);
  const std::string next = SignInAsGuest(*game);
  // Starting a level saves the record and the local row, which takes the token along.
  game->Do("level 2");
  EXPECT_TRUE(Document(next).contains("fcmToken"));
}

TEST_F(AccountTest, LoggingOutWithoutARecordAsksForALogin) {
  const std::string id = StartAs("Apple");
  game->Do("put User/" + id + " null");
  PressInSettings("LogOut");
  EXPECT_TRUE(game->ShowsSoon("Please login to continue!!"));
  EXPECT_EQ(Node(id), nullptr);
}

TEST_F(AccountTest, AGuestsListsPassToTheAccountWithoutTheAccountItself) {
  const std::string account = MakeAccount("Apple");
  StartAsGuest();
  for (const std::string& id : {account, std::string("pal")})
    game->Do("put UsersList/" + guest + "/FriendsList/" + id + R"( {"IsFriend":true})");
  game->Do("put UsersList/" + guest + R"(/ReferredUserList/pal {"Received":true})");
  Connect("Apple");
  PressAndSettle("KeepAccount");
  EXPECT_EQ(Document(account + "/FriendsList"), (Json{{"pal", {{"IsFriend", true}}}}));
  EXPECT_EQ(Document(account + "/ReferredUserList/pal")["Received"], true);
}

TEST_F(AccountTest, AFreshLoginIsDeletedAtOnceWithAllButItsFriendsList) {
  const std::string id = StartAs("Apple");
  game->Do("put UsersList/" + id + R"(/ReferredUserList/pal {"Received":true})");
  game->Do("put UsersList/" + id + R"(/FriendsList/pal {"IsFriend":true})");
  PressInSettings("DeleteAccount");
  PressAndSettle("CancelDelete");
  EXPECT_NE(Node(id), nullptr);

  game->Press("DeleteAccount");
  PressAndSettle("ConfirmDelete");
  EXPECT_TRUE(game->CanPress("Guest"));
  EXPECT_FALSE(game->Shows("Please login to continue!!"));
  EXPECT_EQ(Node(id), nullptr);
  EXPECT_EQ(Document(id), nullptr);
  EXPECT_EQ(Document(id + "/ReferredUserList/pal"), nullptr);
  EXPECT_NE(Document(id + "/FriendsList/pal"), nullptr);
}

TEST_F(AccountTest, AnOldLoginIsDeletedOnlyAfterItsOwnerSignsInAgain) {
  const std::string id = StartAs("Facebook");
  AgeSignIns(*game);
  PressInSettings("DeleteAccount");
  PressAndSettle("ConfirmDelete");
  EXPECT_FALSE(game->CanPress("AppleReAuth"));

  game->Press("FacebookReAuth");
  AnswerSignInDialog(*game, "Mallory");
  EXPECT_TRUE(game->ShowsSoon("Try Again!"));
  EXPECT_NE(Node(id), nullptr);

  game->Press("FacebookReAuth");
  AnswerSignInDialog(*game, "Ada");
  game->Wait(1);
  EXPECT_TRUE(game->CanPress("Guest"));
  EXPECT_EQ(Node(id), nullptr);
}

TEST_F(AccountTest, AnOldAppleLoginIsRenewedWithTheDevicesCredential) {
  DeleteOldAppleLogin(false);
}

// The device keeps no password from run to run.
TEST_F(AccountTest, AnOldAppleLoginIsRenewedWithTheDevicesCredentialAfterARestart) {
  DeleteOldAppleLogin(true);
}

TEST_F(AccountTest, ThePlayersIdCanBeCopied) {
  StartAsGuest();
  PressInSettings("CopyId");
  EXPECT_EQ(game->driver.device().clipboard, guest);
  EXPECT_TRUE(game->Shows("ID copied!"));
  game->Wait(1.5f);
  EXPECT_FALSE(game->Shows("ID copied!"));
}

const std::vector<std::string> kToSettings = {"wait 4", "press Settings", "wait 1"};

TEST(InterruptedAccount, ADeletionKilledAtAnyStepIsFinishedByTheNextStart) {
  for (int steps = 0; steps < 7; ++steps) {
    SCOPED_TRACE(steps);
    const Installation device;
    std::string id;
    {
      GameRun game(device.options);
      id = SignInAs(game, "Apple", "Ada");
      game.Do("put UsersList/" + id + R"(/ReferredUserList/pal {"Received":true})");
      game.Do("put UsersList/" + id + R"(/FriendsList/pal {"IsFriend":true})");
    }
    std::vector<std::string> commands = kToSettings;
    commands.insert(commands.end(), {"press DeleteAccount", "press ConfirmDelete"});
    KillAfter(device, commands, steps);
    // Before its first answer, the deletion has not begun.
    const bool begun = !HasAccount(device, id);
    if (begun) {
      EXPECT_FALSE(OthersCanRead(device, id));
    }

    GameRun again(device.options);
    again.Wait(4);
    if (!begun) {
      EXPECT_EQ(RecordOf(again)["UserId"], id);
      continue;
    }
    EXPECT_TRUE(again.CanPress("Guest"));
    EXPECT_EQ(CloudAt(again, "User/" + id), nullptr);
    EXPECT_EQ(CloudAt(again, "UsersList/" + id), nullptr);
    EXPECT_EQ(CloudAt(again, "UsersList/" + id + "/ReferredUserList/pal"), nullptr);
    EXPECT_NE(CloudAt(again, "UsersList/" + id + "/FriendsList/pal"), nullptr);
    EXPECT_EQ(Services::Get().auth.LeftBehind(), "");
  }
}

TEST(InterruptedAccount, AProgressChoiceKilledAtAnyStepLeavesOnePlayerAndNoGuest) {
  for (const char* choice : {"KeepAccount", "KeepGuest"}) {
    for (int steps = 0; steps < 5; ++steps) {
      SCOPED_TRACE(fmt::format("{} {}", choice, steps));
      const Installation device;
      std::string guest;
      {
        GameRun game(device.options);
        guest = SignInAsGuest(game);
        game.Do("set LevelsUnlocked 8");
        game.Do("put UsersList/" + guest + R"(/ReferredUserList/pal {"Received":true})");
      }
      std::vector<std::string> commands = kToSettings;
      commands.insert(commands.end(), {"press ConnectApple", "wait 1", "type Ada"});
      // A cloud that others share asks for a password too.
      if (!ServerCloud::address.empty())
        commands.insert(commands.end(), {"press StandInPassword", "type password of Ada"});
      commands.insert(commands.end(),
                      {"press StandInConfirm", "wait 1", std::string("press ") + choice});
      KillAfter(device, commands, steps);
      const bool othersCouldRead = OthersCanRead(device, guest);

      GameRun again(device.options);
      ReachHome(again);
      again.Wait(1);
      const Json record = RecordOf(again);
      if (record["UserId"] == guest) {
        // The kill came before the choice was stored, so the guest plays on as before.
        EXPECT_EQ(CloudAt(again, "User/" + guest)["LevelsUnlocked"], 8);
        continue;
      }
      EXPECT_FALSE(othersCouldRead);
      EXPECT_EQ(record["LevelsUnlocked"], choice == std::string("KeepGuest") ? 8 : 1);
      EXPECT_EQ(CloudAt(again, "User/" + guest), nullptr);
      EXPECT_EQ(CloudAt(again, "UsersList/" + guest), nullptr);
      EXPECT_FALSE(HasAccount(device, guest));
      const std::string referral =
          "UsersList/" + record["UserId"].get<std::string>() + "/ReferredUserList/pal";
      EXPECT_EQ(CloudAt(again, referral)["Received"], true);
    }
  }
}

}  // namespace
}  // namespace vomple

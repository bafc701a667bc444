// Games on two machines, with the cloud and its database on a third: whatever one game does reaches
// the other only over the network, through the back end, over https.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "driver/TemporaryFolder.h"
#include "machines/Machines.h"
#include "platform/device/Files.h"
#include "support/ChildProcess.h"
#include "support/DriverProcess.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using testing::Contains;
using testing::Not;

// How long, in real time, a game waits for what another machine does.
constexpr std::chrono::seconds kPatience{30};

std::vector<std::string> CommandLine(const std::filesystem::path& profile,
                                     std::vector<std::string> more) {
  more.insert(more.begin(),
              {"--profile", profile, "--set", "cloud.authority=" + Machines::authority});
  return more;
}

// A game on a machine of its own, on the cloud of the test.
class Player : public DriverProcess {
 public:
  Player(const std::string& machine, const std::filesystem::path& profile,
         std::vector<std::string> more = {})
      : DriverProcess(CommandLine(profile, std::move(more)), {"ip", "netns", "exec", machine}) {
    Do("wait 4");
  }

  // Lets game time pass until the check holds, for as long as the network may take.
  template <class Check>
  bool Soon(Check check) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!check())
      if (std::chrono::steady_clock::now() > deadline || !Do("wait 0.25")["ok"]) return false;
    return true;
  }

  // Whether the text shows soon. A notice has gone again by the time this returns, so that its
  // timer cannot close the next one.
  bool Sees(const std::string& text) {
    const bool seen = Soon([&] { return std::ranges::count(Texts(), text) > 0; });
    Do("wait 3");
    return seen;
  }

  // Presses each button once it shows, as a player would who waits for the network.
  void Press(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      EXPECT_TRUE(Soon([&] { return CanPress(button); })) << button << " never showed";
      DriverProcess::Press({button});
    }
  }

  bool AtHome() {
    return Soon([&] { return CanPress("Play"); });
  }

  void BecomeGuest(const std::string& name) {
    Press({"Guest"});
    ASSERT_TRUE(AtHome());
    Do("set UserName \"" + name + "\"");
    id = Record()["UserId"];
  }

  void SignIn(const std::string& provider, const std::string& name) {
    Press({provider});
    ASSERT_TRUE(Soon([&] { return CanPress("StandInConfirm"); }));
    TypeSignIn(name);
    Press({"StandInConfirm"});
    ASSERT_TRUE(AtHome());
    id = Record()["UserId"];
  }

  std::string InviteLink() {
    Press({"Invite", "CopyLink"});
    const std::vector<std::string> texts = Texts();
    Press({"CloseInvite"});
    for (const std::string& text : texts)
      if (text.starts_with("zelvory-vomple://")) return text;
    return "";
  }

  void Rename(const std::string& name) {
    Press({"Settings", "EditName"});
    Do("type " + name);
    Press({"SaveName", "CloseSettings"});
  }

  // Goes to the level's intro and back, which loads the home screen and the record again.
  void ComeHomeAgain() {
    Press({"Play", "CloseIntro"});
    EXPECT_TRUE(AtHome());
  }

  Json Stored(const std::string& key) { return Do("cloud User/" + id + "/" + key)["value"]; }

  std::string id;
};

TEST(TwoMachines, FriendsThroughAnInviteLinkAskForAndGiveALife) {
  const TemporaryFolder folder;
  Player ann(Machines::first, folder / "ann");
  ann.BecomeGuest("Ann");
  const std::string link = ann.InviteLink();
  ASSERT_THAT(link, testing::StartsWith("zelvory-vomple://"));

  Player bob(Machines::second, folder / "bob", {"--link", link});
  bob.BecomeGuest("Bob");
  EXPECT_TRUE(ann.Sees("Reward bonus added!")) << "her listener hears of the friend she invited";
  EXPECT_EQ(ann.Record()["inGameCoins"], 20);

  ann.Press({"Friends"});
  EXPECT_TRUE(ann.Sees("Bob"));
  bob.Press({"Friends"});
  EXPECT_TRUE(bob.Sees("Ann"));
  bob.Press({"CloseFriends"});

  // Ann keeps the tab of requests open, where Bob's request arrives through her listener, under
  // the name that he has taken since.
  ann.Press({"GiveLifeTab"});
  bob.Rename("Robert");
  bob.Do("set Lives 2");
  bob.Press({"Friends", "AskLife"});
  EXPECT_TRUE(bob.Sees("Life Request Send!"));
  EXPECT_TRUE(ann.Sees("Friend requested a life!"));
  EXPECT_TRUE(ann.Sees("Robert"));
  EXPECT_THAT(ann.Texts(), Not(Contains("Bob")));

  ann.Press({"GiveLife"});
  EXPECT_TRUE(ann.Sees("Life shared with a friend!"));
  EXPECT_TRUE(bob.Sees("Friend shared a life!"));
  EXPECT_EQ(bob.Record()["Lives"], 3);
  EXPECT_EQ(bob.Stored("Lives"), 3);
}

TEST(TwoMachines, OneAccountOnBothKeepsWhatEachDid) {
  const TemporaryFolder folder;
  Player phone(Machines::first, folder / "phone");
  phone.SignIn("Facebook", "Dana Ash");
  Player tablet(Machines::second, folder / "tablet");
  tablet.SignIn("Facebook", "Dana Ash");
  ASSERT_EQ(tablet.id, phone.id);

  // The phone wins a level, while the tablet holds the record from before.
  phone.Do("level 14");
  ASSERT_EQ(phone.Do("bot")["won"], true);
  phone.Do("wait 60");
  phone.Press({"Replay", "Continue"});
  ASSERT_TRUE(phone.AtHome());
  ASSERT_TRUE(phone.Soon([&] {
    return phone.Stored("LevelsUnlocked") == 15 &&
           phone.Stored("inGameCoins") == phone.Record()["inGameCoins"];
  }));
  const int won = phone.Stored("inGameCoins");
  const Json stars = phone.Stored("StarsEarned");
  ASSERT_GT(won, 100) << "the win paid coins besides the account's bonus";

  // The tablet buys coins, then saves its whole record, which it had before the win.
  tablet.Press({"Shop"});
  for (int turn = 0; turn < 20 && !tablet.CanPress("BuyCoins500"); ++turn) tablet.Do("scroll 2");
  tablet.Press({"BuyCoins500", "ConfirmPurchase", "StandInConfirm"});
  EXPECT_TRUE(tablet.Soon([&] { return tablet.Stored("inGameCoins") == won + 500; }));
  tablet.Press({"CloseShop"});
  ASSERT_EQ(tablet.Record()["LevelsUnlocked"], 1);
  for (const char* command : {"net off", "wait 1", "net on", "wait 2"}) tablet.Do(command);
  // And the phone its own, which lacks the purchase.
  ASSERT_EQ(phone.Record()["inGameCoins"], won);
  for (const char* command : {"net off", "wait 1", "net on", "wait 2"}) phone.Do(command);

  for (Player* device : {&phone, &tablet}) {
    device->ComeHomeAgain();
    EXPECT_THAT(device->Texts(), Contains("Level 15"));
    const Json record = device->Record();
    EXPECT_EQ(record["LevelsUnlocked"], 15);
    EXPECT_EQ(record["inGameCoins"], won + 500);
    EXPECT_EQ(record["StarsEarned"], stars);
  }
  EXPECT_EQ(phone.Stored("LevelsUnlocked"), 15);
  EXPECT_EQ(phone.Stored("inGameCoins"), won + 500);
  EXPECT_EQ(phone.Stored("StarsEarned"), stars);
}

// A game that the test's helpers leave alone, for the refusals that are checked here.
class Refused {
 public:
  Refused(const std::filesystem::path& profile, std::vector<std::string> more)
      : process_(CommandLine(profile, std::move(more))) {}

  Json Do(const std::string& command) {
    process_.WriteLine(command);
    return Json::parse(process_.ReadLine().value_or("{}"));
  }
  std::vector<std::string> Texts() { return Do("screen").value("texts", Json::array()); }

 private:
  static std::vector<std::string> CommandLine(const std::filesystem::path& profile,
                                              std::vector<std::string> more) {
    more.insert(more.begin(),
                {"ip", "netns", "exec", Machines::first, Files::Programs() / "zelvory-drive",
                 "--profile", profile, "--operator", ServerCloud::operatorKey});
    return more;
  }

  ChildProcess process_;
};

// Sign-ins and the operator's key leave a machine only over https, to a server that the game can
// trust.
TEST(TwoMachines, TheCloudIsReachedOnlyOverHttpsFromAServerThatTheGameTrusts) {
  const TemporaryFolder folder;
  Refused clear(folder / "clear", {"--cloud", Machines::plainCloud});
  clear.Do("wait 4");
  EXPECT_THAT(
      clear.Texts(),
      Contains("The cloud's address must begin with https:// unless it is on this machine."));
  EXPECT_THAT(clear.Do("screen")["buttons"], Not(Contains("Guest")));
  EXPECT_EQ(clear.Do("cloud VersionControl")["why"],
            "The cloud's address must begin with https:// unless it is on this machine.");
  EXPECT_EQ(clear.Do("screen")["errors"], 0);

  // Without the test's authority, the server's certificate names nobody that the game trusts.
  Refused untrusting(folder / "untrusting", {"--cloud", ServerCloud::address});
  untrusting.Do("wait 4");
  untrusting.Do("press Guest");
  untrusting.Do("wait 4");
  EXPECT_THAT(untrusting.Texts(), Contains("No Connection"));
  EXPECT_EQ(untrusting.Do("cloud VersionControl")["ok"], false);
  EXPECT_EQ(untrusting.Do("screen")["errors"], 0);
}

}  // namespace
}  // namespace vomple

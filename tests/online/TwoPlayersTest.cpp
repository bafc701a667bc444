// Games in processes of their own, each with its profile, on one cloud.
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/TemporaryFolder.h"
#include "support/DriverProcess.h"
#include "support/LoopbackServer.h"

namespace vomple {
namespace {

using testing::Contains;
using testing::Not;

class Player : public DriverProcess {
 public:
  // A new guest of that name, on the home screen.
  Player(const std::string& name, std::vector<std::string> arguments)
      : DriverProcess(std::move(arguments)) {
    Do("wait 4");
    Press({"Guest"});
    Do("set UserName \"" + name + "\"");
    id = Record()["UserId"];
  }

  std::string InviteLink() {
    Press({"Invite", "CopyLink"});
    const std::vector<std::string> texts = Texts();
    Press({"CloseInvite"});
    Sees();
    for (const std::string& text : texts)
      if (text.starts_with("zelvory-vomple://")) return text;
    return "";
  }

  // What is on screen once the other games' writes have had time to arrive, and what they led to
  // has been answered. Any notice has gone again by the time this returns, so that its timer
  // cannot close the next one.
  std::vector<std::string> Sees() {
    Do("wait 0.5");
    Settle();
    const std::vector<std::string> texts = Texts();
    Do("wait 3");
    return texts;
  }

  std::string id;
};

class TwoPlayers : public testing::Test {
 protected:
  Player Join(const std::string& name, const std::string& link = "") {
    std::vector<std::string> arguments = {"--profile", folder / name,
                                          "--cloud",   folder / "cloud",
                                          "--set",     "backend.url=" + backEnd.Url()};
    if (!link.empty()) arguments.insert(arguments.end(), {"--link", link});
    return Player(name, arguments);
  }

  void ExpectPush(const Player& from, const Player& to, const std::string& title,
                  const std::string& body) {
    ASSERT_EQ(backEnd.Requests().size(), ++pushes);
    const LoopbackServer::Request push = backEnd.Requests().back();
    EXPECT_EQ(push.method + " " + push.path, "POST /sendNotification");
    EXPECT_EQ(push.contentType, "application/json");
    EXPECT_THAT(push.authorization, testing::StartsWith("Bearer " + from.id + "."));
    EXPECT_EQ(push.body, R"({"userId":")" + to.id + R"(","title":")" + title + R"(","body":")" +
                             body + R"("})");
  }

  TemporaryFolder folder;
  LoopbackServer backEnd;
  std::size_t pushes = 0;
};

TEST_F(TwoPlayers, InviteAskGiveAddAndRemove) {
  Player ann = Join("Ann", "zelvory-vomple://invite/?DISTRIBUTORID=D7");
  const std::string link = ann.InviteLink();

  Player bob = Join("Bob", link);
  EXPECT_THAT(ann.Sees(), Contains("Reward bonus added!"));
  EXPECT_EQ(ann.Record()["inGameCoins"], 20);
  EXPECT_EQ(bob.Do("cloud UsersList/" + bob.id)["value"]["distributorId"], "D7");

  bob.Do("set Lives 2");
  bob.Press({"Friends", "AskLife"});
  EXPECT_THAT(bob.Sees(), Contains("Life Request Send!"));
  EXPECT_FALSE(bob.CanPress("AskLife"));
  ExpectPush(bob, ann, "request_life", "Your friend requested a life");

  EXPECT_THAT(ann.Sees(), Contains("Friend requested a life!"));
  ann.Press({"Friends", "GiveLifeTab"});
  ann.Sees();
  ann.Press({"GiveLife"});
  EXPECT_THAT(ann.Sees(), Contains("Life shared with a friend!"));
  ExpectPush(ann, bob, "life_shared", "Your friend shared a life");
  EXPECT_THAT(bob.Sees(), Contains("Friend shared a life!"));
  EXPECT_EQ(bob.Record()["Lives"], 3);

  // Cy knows only Ann, who brings Cy and Bob together.
  Player cy = Join("Cy", link);
  cy.Press({"Friends", "AddFriend"});
  EXPECT_THAT(cy.Sees(), Contains("Friends successfully added!"));
  ExpectPush(cy, bob, "friend_added", "A new friend added you");
  EXPECT_THAT(bob.Sees(), Contains("Cy"));

  cy.Press({"RemoveFriend#2", "ConfirmRemoveFriend"});
  EXPECT_THAT(cy.Sees(), Contains("Friend successfully removed!"));
  EXPECT_THAT(bob.Sees(), Not(Contains("Cy")));
  EXPECT_EQ(backEnd.Requests().size(), pushes);

  ann.Sees();
  EXPECT_EQ(ann.Do("cloud User/" + ann.id + "/inGameCoins")["value"], 40);
}

TEST_F(TwoPlayers, AnInvitedGuestWhoSignsInStaysAFriendAndIsPaidForOnce) {
  Player ann = Join("Ann");
  Player bob = Join("Bob", ann.InviteLink());
  bob.Press({"Settings", "ConnectFacebook"});
  bob.TypeSignIn("Robert");
  bob.Press({"StandInConfirm", "KeepGuest"});

  ann.Press({"Friends"});
  const std::vector<std::string> seen = ann.Sees();
  EXPECT_THAT(seen, Contains("Robert"));
  EXPECT_THAT(seen, Not(Contains("Something went wrong!")));
  EXPECT_EQ(ann.Do("cloud UsersList/" + ann.id + "/FriendsList/" + bob.id)["value"], nullptr)
      << "the guest's id names nobody now";
  EXPECT_EQ(ann.Record()["inGameCoins"], 20);
}

TEST_F(TwoPlayers, AGuestWhoSignsInToAnAccountOfOldKeepsTheirFriends) {
  for (const std::string keep : {"KeepGuest", "KeepAccount"}) {
    {
      // An account that was invited once already, so that the link cannot befriend it again.
      Player dan = Join("Dan" + keep);
      Player earlier = Join("Earlier" + keep, dan.InviteLink());
      earlier.Press({"Settings", "ConnectFacebook"});
      earlier.TypeSignIn("Robert" + keep);
      earlier.Press({"StandInConfirm", "KeepGuest", "CloseSettings"});
    }
    Player ann = Join("Ann" + keep);
    Player bob = Join("Bob" + keep, ann.InviteLink());
    bob.Press({"Settings", "ConnectFacebook"});
    bob.TypeSignIn("Robert" + keep);
    bob.Press({"StandInConfirm", keep, "CloseSettings"});

    ann.Press({"Friends"});
    EXPECT_THAT(ann.Sees(), Contains("Robert" + keep));
    bob.Press({"Friends"});
    EXPECT_THAT(bob.Sees(), Contains("Ann" + keep)) << keep;
  }
}

// The answers to a guest's sign-in come spread over time. A friend who looks at her list between
// any two of them still finds the account there in the end, whichever progress is kept.
TEST_F(TwoPlayers, AFriendWhoLooksWhileAGuestSignsInKeepsTheFriendship) {
  for (const std::string keep : {"KeepGuest", "KeepAccount"}) {
    Player ann = Join("Ann" + keep);
    Player bob = Join("Bob" + keep);
    for (const auto& [one, other] : {std::pair(&ann, &bob), std::pair(&bob, &ann)})
      ann.Do("put UsersList/" + one->id + "/FriendsList/" + other->id + " {\"IsFriend\":true}");
    ann.Press({"Friends"});
    ASSERT_THAT(ann.Sees(), Contains("Bob" + keep));
    ann.Press({"CloseFriends"});
    bob.Press({"Settings", "ConnectFacebook"});
    bob.TypeSignIn("Robert" + keep);
    bob.Press({"StandInConfirm"});
    bob.Do("press " + keep);
    // Ann loads her list after each step in which Bob's game hears from the cloud.
    for (int step = 0; step < 30; ++step) {
      bob.Do("wait 0.017");
      ann.Press({"Friends", "CloseFriends"});
    }
    bob.Press({"CloseSettings"});

    ann.Press({"Friends"});
    EXPECT_THAT(ann.Sees(), Contains("Robert" + keep)) << keep;
    bob.Press({"Friends"});
    EXPECT_THAT(bob.Sees(), Contains("Ann" + keep)) << keep;
  }
}

TEST_F(TwoPlayers, OneAccountOnTwoDevicesKeepsWhatEachStored) {
  Player ann = Join("Ann");
  // A second device that is signed in to the same account.
  std::filesystem::copy(folder / "Ann", folder / "Tablet",
                        std::filesystem::copy_options::recursive);
  DriverProcess tablet({"--profile", folder / "Tablet", "--cloud", folder / "cloud"});
  tablet.Do("wait 4");
  ASSERT_EQ(tablet.Record()["UserId"], ann.id);
  const std::string node = "User/" + ann.id;
  const auto stored = [&](const char* key) { return ann.Do("cloud " + node + "/" + key)["value"]; };

  ann.Do("level 14");
  ASSERT_EQ(ann.Do("bot")["won"], true);
  ann.Do("wait 60");
  const int wonCoins = stored("inGameCoins");
  const Json wonStars = stored("StarsEarned");
  ASSERT_EQ(stored("LevelsUnlocked"), 15);
  ASSERT_GT(wonCoins, 0);

  // The tablet still holds the record as it was before the win: it buys coins, then saves whole.
  tablet.Press({"Shop"});
  for (int turn = 0; turn < 20 && !tablet.CanPress("BuyCoins500"); ++turn) tablet.Do("scroll 2");
  tablet.Press({"BuyCoins500", "ConfirmPurchase", "StandInConfirm"});
  for (const char* command : {"net off", "wait 1", "net on", "wait 2"}) tablet.Do(command);
  EXPECT_EQ(stored("LevelsUnlocked"), 15);
  EXPECT_EQ(stored("StarsEarned"), wonStars);
  EXPECT_EQ(stored("inGameCoins"), wonCoins + 500);
  EXPECT_EQ(tablet.Record()["inGameCoins"], wonCoins + 500);

  // And the first device's next whole save keeps the tablet's purchase.
  for (const char* command : {"net off", "wait 1", "net on", "wait 2"}) ann.Do(command);
  EXPECT_EQ(stored("inGameCoins"), wonCoins + 500);
  EXPECT_EQ(stored("LevelsUnlocked"), 15);
}

TEST_F(TwoPlayers, ALifeGivenDuringALevelArrivesOnce) {
  Player ann = Join("Ann");
  Player bob = Join("Bob", ann.InviteLink());
  bob.Do("set Lives 2");
  bob.Press({"Friends", "AskLife", "CloseFriends"});
  bob.Do("level 1");

  ann.Press({"Friends", "GiveLifeTab", "GiveLife"});
  // The returning connection saves the whole record.
  for (const char* command : {"net off", "wait 1", "net on", "wait 2"}) bob.Do(command);
  EXPECT_EQ(bob.Do("cloud User/" + bob.id + "/Lives")["value"], 3);

  for (const char* command :
       {"bot", "wait 90", "press Replay", "wait 10", "press Continue", "wait 5"})
    bob.Do(command);
  EXPECT_EQ(bob.Record()["Lives"], 3);
  const Json document = bob.Do("cloud UsersList/" + bob.id)["value"];
  EXPECT_EQ(document["LifeShared"], false);
  EXPECT_EQ(bob.Do("cloud User/" + bob.id + "/Lives")["value"], 3);
}

}  // namespace
}  // namespace vomple

// The social features in one game, with the other players written straight into the cloud.
#include "online/GetFriendList.h"
#include "online/SetFriendData.h"
#include "platform/device/Crypto.h"
#include "platform/device/Files.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/SettingsScript.h"
#include "screens/TimeText.h"
#include "state/Globals.h"
#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using testing::ElementsAre;

// A guest on the home screen.
class SocialRun : public GameRun {
 public:
  // Waits out the start, then signs in as a guest only where the sign-in screen shows. A profile
  // that already has a player goes straight home, so tests that start a second run on the same
  // profile meet the same player again.
  explicit SocialRun(Options options = {}) : GameRun(std::move(options)) {
    Wait(4);
    if (CanPress("Guest")) Press("Guest");
    Wait(1);
    Settle();
    // Read once, after Settle. A later sign-in as someone else does not change it, so paths built
    // from it go on naming the first player.
    me = Globals::userDetails.UserId;
  }

  // dump() writes the JSON without line breaks, so it fits in one command. Fields put into a
  // document under UsersList join those already there, and a null removes what is at the path.
  void Put(const std::string& path, const Json& value) { Do("put " + path + " " + value.dump()); }
  // Asks the cloud rather than the game's own record, so a test sees what was really saved. What
  // does not exist comes back as null.
  Json Stored(const std::string& path) { return Do("cloud " + path)["value"]; }

  // The differences replace whole fields of the default record. Two lives leave room for a gift,
  // and the level is one that a test can count on the screen.
  void AddPlayer(const std::string& id, const Json& differences = Json::object()) {
    Json record = {{"UserName", id}, {"Lives", 2}, {"LevelsUnlocked", 12}, {"Avatar", "fox"}};
    record.update(differences);
    Put("User/" + id, record);
    // On a cloud server the cases of a test share one cloud: nothing of an earlier case's player
    // of that name is left.
    Put("UsersList/" + id, nullptr);
    // The document has to exist again after the removal above, because a request to a player
    // without one fails.
    Put("UsersList/" + id, {{"MyName", id}});
  }
  // Writes one side alone: `who` lists `whom`, while `whom` knows nothing of it. The game takes
  // two players for friends only when both sides are there, so use Befriend for a real friendship.
  void Count(const std::string& who, const std::string& whom, bool isFriend = true) {
    Put("UsersList/" + who + "/FriendsList/" + whom, {{"IsFriend", isFriend}});
  }
  void Befriend(const std::string& one, const std::string& other) {
    Count(one, other);
    Count(other, one);
  }
  void AddFriend(const std::string& id, const Json& differences = Json::object()) {
    AddPlayer(id, differences);
    Befriend(me, id);
  }
  // Leaves the request as a friend's game would: the time as text under the friend's id, and the
  // acknowledgement reset to false so that the player's game announces it. Several calls add up,
  // one entry for each id.
  void AskMe(const std::string& id, int secondsAgo = 0) {
    const std::string time = TimeText::Format(Clock::Now() - std::chrono::seconds(secondsAgo));
    Put("UsersList/" + me,
        {{"LifeRequestByFriend", {{id, time}}}, {"LifeRequestAcknowledged", false}});
  }
  // Presses each button once the cloud has caught up, and leaves a second for what follows from
  // it, and the cloud the time it takes.
  void Go(const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      Settle();
      Press(button);
      Wait(1);
      // Lets the cloud finish what the press began, so that a check right after Go sees the stored
      // result.
      Settle();
    }
  }

  std::string me;
};

// The names shown in one of the lists, chosen by a pointer to member, in the order of its rows.
// Inactive rows are skipped, as they are not on the screen. It needs a running game, since it
// reads the singleton.
std::vector<std::string> Listed(FriendRows GetFriendList::*list) {
  std::vector<std::string> names;
  for (const Ref<SetFriendData>& row : ((*GetFriendList::instance).*list).rows)
    if (row->gameObject().ActiveSelf()) names.push_back(row->friendName->text);
  return names;
}

// "aloof" is counted by the player alone and "shy" by ann alone, so neither shows. "cy" is a
// mutual friend of both ann and bob, yet is suggested once, and ann and bob are not suggested to
// the player through each other.
TEST(Friends, OnlyMutualFriendsAreListedAndOnlyTheirMutualFriendsSuggested) {
  SocialRun run;
  run.AddFriend("ann");
  // "Set Name" counts as no name, so the row shows the kind of account instead.
  run.AddFriend("bob", {{"UserName", "Set Name"}, {"userType", "APPLE"}});
  for (const char* id : {"aloof", "cy", "shy"}) run.AddPlayer(id);
  run.Count(run.me, "aloof");
  run.Befriend("ann", "bob");
  run.Befriend("ann", "cy");
  run.Befriend("bob", "cy");
  run.Count("ann", "shy");

  // The second opening must give the same rows again, not add to those of the first.
  for (int opening = 0; opening < 2; ++opening) {
    run.Go({"Friends"});
    EXPECT_THAT(Listed(&GetFriendList::friendList), ElementsAre("ann", "APPLE  User"));
    EXPECT_THAT(Listed(&GetFriendList::suggestedList), ElementsAre("cy"));
    // One for each row: two friends and one suggestion.
    EXPECT_EQ(std::ranges::count(run.driver.Texts(), "Level - 12"), 3);
    run.Go({"CloseFriends"});
  }
}

TEST(Friends, AskingNeedsAMissingLifeAndThenWaitsTwelveHours) {
  SocialRun run;
  run.AddFriend("ann");
  run.AddFriend("bob");
  // The panel is closed and opened again so that its buttons are decided anew. It must be open
  // already when this is called, as the first press is the one that closes it.
  const auto mayAsk = [&] {
    run.Go({"CloseFriends", "Friends"});
    return run.CanPress("AskLife") || run.CanPress("AskLife#2");
  };
  run.Go({"Friends"});
  EXPECT_FALSE(mayAsk());
  run.Do("set Lives 1");
  ASSERT_TRUE(mayAsk());

  run.Go({"AskLife"});
  EXPECT_EQ(run.Stored("UsersList/ann")["LifeRequestAcknowledged"], false);
  // The request went to the friend whose button was pressed, not to both.
  EXPECT_FALSE(run.Stored("UsersList/bob").contains("LifeRequestByFriend"));
  // The times add up: 43100 seconds fall short of twelve hours, which are 43200, and the 100 more
  // reach them.
  for (const auto& [away, expected] : {std::pair{"43100", false}, {"100", true}}) {
    run.Do(std::string("away ") + away);
    run.Wait(1);
    // Lives grow back while the player is away, and full lives would hide the button for a reason
    // other than the wait.
    run.Do("set Lives 1");
    EXPECT_EQ(mayAsk(), expected) << away;
  }
}

TEST(Friends, AskingAFriendWhoHasLeftTheGameCostsNoWait) {
  SocialRun run;
  run.AddFriend("ann");
  run.AddFriend("bob");
  run.Do("set Lives 1");
  run.Go({"Friends"});
  // Removed after the list was opened, so that ann's row still offers its button.
  run.Put("UsersList/ann", nullptr);

  run.Go({"AskLife"});
  EXPECT_TRUE(run.Shows("Something went wrong!"));
  EXPECT_FALSE(run.Stored("UsersList/" + run.me).contains("LifeRequestSendTime"));
  run.Go({"CloseFriends", "Friends"});
  EXPECT_TRUE(run.CanPress("AskLife"));
}

TEST(Friends, OnlyARequestThatTheFriendHoldsIsPushedAndEndsTheAsking) {
  // Each case happens between opening the list and pressing the button: nothing, a lost write, or
  // a friend whose document is gone. Only the first leaves a request with ann.
  const struct {
    const char* meanwhile;
    bool stored;
  } cases[] = {{"wait 0", true}, {"fail write 1", false}, {"put UsersList/ann null", false}};
  for (const auto& [meanwhile, stored] : cases) {
    SCOPED_TRACE(meanwhile);
    // A new server for each case, so that its count starts at zero. It outlives the game in the
    // block below, and the requests are counted once that game has closed.
    LoopbackServer backEnd;
    {
      SocialRun run({.settings = {"backend.url=" + backEnd.Url()}});
      run.AddFriend("ann");
      run.AddFriend("bob");
      run.Do("set Lives 1");
      run.Go({"Friends"});
      run.Do(meanwhile);
      run.Go({"AskLife"});
      EXPECT_EQ(run.Stored("UsersList/ann").contains("LifeRequestByFriend"), stored);
      // A stored request takes the button from both friends, and a failed one leaves both.
      EXPECT_EQ(run.CanPress("AskLife"), !stored);
      EXPECT_EQ(run.CanPress("AskLife#2"), !stored);
    }
    EXPECT_EQ(backEnd.Requests().size(), stored ? 1u : 0u);
  }
}

// A second Ask pressed while the first request is on its way reaches nobody.
TEST(Friends, TwoQuickAsksReachOneFriend) {
  LoopbackServer backEnd;
  {
    SocialRun run({.settings = {"backend.url=" + backEnd.Url()}});
    run.AddFriend("ann");
    run.AddFriend("bob");
    run.Do("set Lives 1");
    run.Go({"Friends"});
    // Pressed through Do, since Go would wait a second and settle between the two, and the first
    // request would be through by then.
    run.Do("press AskLife");
    run.Do("press AskLife#2");
    run.Wait(1);
    // Unequal means that exactly one of them holds a request, whichever it is.
    EXPECT_NE(run.Stored("UsersList/ann").contains("LifeRequestByFriend"),
              run.Stored("UsersList/bob").contains("LifeRequestByFriend"));
    EXPECT_FALSE(run.CanPress("AskLife") || run.CanPress("AskLife#2"));
  }
  EXPECT_EQ(backEnd.Requests().size(), 1u);
}

TEST(Friends, OldAndUnreadableRequestsAreDropped) {
  SocialRun run;
  for (const char* id : {"fresh", "old", "odd"}) run.AddFriend(id);
  // The limit lies between these two ages: 1700 seconds is still fresh, 1900 is too old. The third
  // request has a time that cannot be read at all.
  run.AskMe("fresh", 1700);
  run.AskMe("old", 1900);
  run.Put("UsersList/" + run.me, {{"LifeRequestByFriend", {{"odd", "teatime"}}}});
  EXPECT_TRUE(run.ShowsSoon("Friend requested a life!"));
  EXPECT_TRUE(GetFriendList::instance->NotificationDot->ActiveSelf());

  run.Go({"Friends", "GiveLifeTab"});
  EXPECT_THAT(Listed(&GetFriendList::lifeRequestedList), ElementsAre("fresh"));
  // Opening the tab also removes the dropped requests from the cloud, so of three one is left.
  EXPECT_EQ(run.Stored("UsersList/" + run.me)["LifeRequestByFriend"].size(), 1u);
  EXPECT_FALSE(GetFriendList::instance->NotificationDot->ActiveSelf());
}

TEST(Friends, AListSaysThatItIsLoadingOrWhatItHolds) {
  const std::string none = "Nobody needs a life just now.";
  SocialRun run;
  const auto loading = [] { return GetFriendList::instance->Loader->ActiveSelf(); };
  run.Go({"Friends"});
  // Press instead of Go, which would wait until the loading is over.
  run.Press("GiveLifeTab");
  EXPECT_TRUE(loading());
  EXPECT_FALSE(run.Shows(none));
  run.Wait(3);
  EXPECT_FALSE(loading());
  EXPECT_TRUE(run.Shows(none));

  run.AddFriend("ann");
  run.AskMe("ann", 10);
  run.Go({"CloseFriends", "Friends"});
  run.Press("GiveLifeTab");
  // The loader goes as soon as the row is asked for, and the row follows.
  for (int step = 0; step < 60; ++step) {
    // Checked at every step of one second, as the message must not flash up even briefly between
    // the loader and the row.
    EXPECT_FALSE(run.Shows(none)) << "at step " << step;
    run.Wait(1.0f / 60);
  }
  EXPECT_THAT(Listed(&GetFriendList::lifeRequestedList), ElementsAre("ann"));
  EXPECT_FALSE(run.Shows(none));

  // The friends tab too: while a friend is being checked, the list does not say it has none.
  const std::string noFriends = "No friends yet.\nInvite someone to play along!";
  run.Go({"CloseFriends"});
  run.Press("Friends");
  for (int step = 0; step < 60; ++step) {
    EXPECT_FALSE(run.Shows(noFriends)) << "at step " << step;
    run.Wait(1.0f / 60);
  }
  EXPECT_THAT(Listed(&GetFriendList::friendList), ElementsAre("ann"));
}

TEST(Friends, ARequestIsUsedUpWhateverComesOfTheGift) {
  // What happens between opening the tab and giving, the notice that follows, and the lives ann
  // has in the end. She starts with 2, so 3 marks the one gift that goes through, and the 5 was
  // put there by the case itself.
  const struct {
    const char *meanwhile, *message;
    int lives;
  } cases[] = {
      {"wait 0", "Life shared with a friend!", 3},
      {"put User/ann/Lives 5", "Player's lives are full!", 5},
      {"put User/ann/InfiniteLivesActivated true", "Player's lives are full!", 2},
      {"away 1801", "Request expired!", 2},
      {"fail write 1", "Something went wrong!", 2},
      {R"(put UsersList/ann/FriendsList/ME {"IsFriend":false})", "Something went wrong!", 2},
      {R"(put UsersList/ME/FriendsList/ann {"IsFriend":false})", "User is no longer friend!", 2},
  };
  for (const auto& [meanwhile, message, lives] : cases) {
    SCOPED_TRACE(meanwhile);
    SocialRun run;
    run.AddFriend("ann");
    run.AskMe("ann");
    run.Go({"Friends", "GiveLifeTab"});
    run.Wait(4);
    std::string command = meanwhile;
    // ME stands for the player's id, which is known only once the game runs.
    if (const auto at = command.find("ME"); at != std::string::npos) command.replace(at, 2, run.me);
    run.Do(command);

    run.Press("GiveLife");
    // A second press at once, by Try because the button may be gone already. It must not give
    // twice, which would leave ann with 4 lives.
    run.Try("press GiveLife");
    run.Wait(1);
    EXPECT_TRUE(run.Shows(message));
    EXPECT_EQ(run.Stored("User/ann/Lives"), lives);
    EXPECT_EQ(run.Stored("UsersList/ann").contains("LifeShared"), lives == 3);
    EXPECT_TRUE(run.Stored("UsersList/" + run.me)["LifeRequestByFriend"].empty());
  }
}

TEST(Friends, AFailedWriteIsNeverAnnouncedAsASuccess) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"AddFriend"}, "Failed to add friend!"},
      {{"RemoveFriend", "ConfirmRemoveFriend"}, "Failed to remove friend!"},
      {{"AskLife"}, "Something went wrong!"},
  };
  for (const auto& [buttons, message] : cases) {
    SocialRun run;
    run.AddFriend("ann");
    run.AddPlayer("cy");
    run.Befriend("ann", "cy");
    run.Do("set Lives 1");
    run.Go({"Friends"});
    // Set after the list has loaded, so that the writes lost are those of the buttons.
    run.Do("fail write 9");
    run.Go(buttons);
    EXPECT_TRUE(run.Shows(message)) << message;
    // The list is as before: cy was not added and ann was not removed.
    EXPECT_THAT(Listed(&GetFriendList::friendList), ElementsAre("ann"));
  }
}

// A guest who signed in to an account, or a player who deleted theirs, leaves the old id behind in
// the lists of others.
TEST(Friends, AnEntryForAPlayerWhoIsGoneIsLeftOutQuietly) {
  SocialRun run;
  run.AddFriend("ann");
  run.AddPlayer("cy");
  run.Befriend("ann", "cy");
  // Neither "gone" nor "ghost" has a record. The first stands in the player's own list and the
  // second in ann's, which decides whether the game may clean it up.
  run.Count(run.me, "gone");
  run.Count("ann", "ghost");

  // The first opening meets the dead entry, the second comes after its removal, and both must look
  // the same.
  for (int opening = 0; opening < 2; ++opening) {
    run.Go({"Friends"});
    EXPECT_FALSE(run.Shows("Something went wrong!"));
    EXPECT_THAT(Listed(&GetFriendList::friendList), ElementsAre("ann"));
    EXPECT_THAT(Listed(&GetFriendList::suggestedList), ElementsAre("cy"));
    run.Go({"CloseFriends"});
  }
  EXPECT_EQ(run.Stored("UsersList/" + run.me + "/FriendsList/gone"), nullptr);
  EXPECT_EQ(run.Stored("UsersList/ann/FriendsList/ghost")["IsFriend"], true) << "not the player's";
}

TEST(Friends, APictureThatCannotBeTrustedGivesTheFirstAvatar) {
  SocialRun run;
  const auto local = Files::Packaged("art/avatars/owl.png");
  const std::string data = "data:image/png;base64,";
  // Two of these hold the same good picture, and the one at a file address is refused for its
  // scheme alone. The garbage has the right scheme but is no picture.
  const std::map<std::string, std::string> addresses = {
      {"good", data + Crypto::ToBase64(*Files::Read(local))},
      {"file", "file://" + local.string()},
      {"garbage", data + Crypto::ToBase64("not a picture")},
      {"none", ""}};
  for (const auto& [id, url] : addresses)
    run.AddFriend(id, {{"Avatar", "0"}, {"userType", "FACEBOOK"}, {"FbUrl", url}});

  run.Go({"Friends"});
  // A picture made from the data has no file name, so an empty name shows that it was used. Any
  // other row must show the first avatar.
  for (const auto& [id, url] : addresses)
    EXPECT_EQ(GetFriendList::instance->friendList.Find(id)->image->sprite.Name(),
              id == "good" ? "" : SettingsScript::instance->avatarSprites.front().Name())
        << id;
}

TEST(Friends, ANameIsShownNoLongerThanAPlayerMayChooseOne) {
  SocialRun run;
  const std::string fox = "\U0001F98A";  // two units of UTF-16
  // The limit is 50 units of UTF-16. Here 49 letters leave one unit, too few for the fox, which is
  // dropped whole rather than cut in half. Below, 48 letters and the fox make exactly 50.
  run.AddFriend("long", {{"UserName", std::string(49, 'a') + fox + std::string(100000, 'z')}});
  run.AddFriend("fits", {{"UserName", std::string(48, 'b') + fox}});
  run.Go({"Friends"});
  EXPECT_THAT(Listed(&GetFriendList::friendList),
              testing::UnorderedElementsAre(std::string(49, 'a'), std::string(48, 'b') + fox));
}

TEST(Friends, DataOfAnyShapeDoesNoHarm) {
  // A number, a text, a truth value, a list, and an object whose keys include a slash, which
  // separates the parts of a path, and an empty one.
  for (const char* text : {"5", R"("x")", "true", "[1]", R"({"ann":7,"a/b":{},"":[]})"}) {
    const Json odd = Json::parse(text);
    SocialRun run;
    run.AddFriend("ann", {{"UserName", odd}, {"Avatar", odd}, {"Lives", odd}, {"FbUrl", odd}});
    run.Put("User/bare", odd);
    run.Put("UsersList/bare", {{"x", 1}});
    run.Befriend(run.me, "bare");
    run.Put("UsersList/" + run.me + "/FriendsList/odd", {{"IsFriend", odd}});
    for (const char* key : {"LifeRequestByFriend", "AddedByFriend", "RemovedByFriend",
                            "LifeRequestSendTime", "distributorId"})
      run.Put("UsersList/" + run.me, {{key, odd}, {"LifeRequestAcknowledged", false}});
    run.Put("UsersList/" + run.me, {{"LifeShared", true}, {"Lives", odd}});
    run.Go({"Friends", "GiveLifeTab", "FriendsTab", "CloseFriends"});
    // A gift announced along with odd data must neither stop the game nor change the player's full
    // lives.
    EXPECT_EQ(Globals::userDetails.Lives, 5) << text;
  }
}

// A lost request is the next of its kind that the game asks for, whichever cloud serves it: one
// asked for before still goes through, though the embedded cloud has yet to carry it out, and a
// short link is no database request.
TEST(LostRequests, AreTheNextOfTheirKindToBeAskedFor) {
  SocialRun run;
  const std::string node = "User/" + run.me;
  Services& services = Services::Get();
  std::vector<bool> answered;
  // Holds `answered` by reference, so all four answers must have come before the test ends. The
  // Wait and Settle below see to that.
  const auto note = [&answered](const Outcome& outcome) { answered.push_back(outcome.Ok()); };
  services.database.Update(node, {{"Lives", 4}}, note);
  run.Do("fail write 1");
  services.links.CreateShortLink({}, {}, [&](const Result<std::string>& link) { note(link); });
  services.database.Update(node, {{"Lives", 3}}, note);
  services.database.Update(node, {{"inGameCoins", 7}}, note);
  run.Wait(0.1f);
  run.Settle();
  // In the order of asking: the update from before the command, the link, which does not use up
  // the failure, the lost update, and the one after it. So Lives stays at 4 and the coins arrive.
  EXPECT_THAT(answered, ElementsAre(true, true, false, true));
  EXPECT_EQ(run.Stored(node + "/Lives"), 4);
  EXPECT_EQ(run.Stored(node + "/inGameCoins"), 7);
}

TEST(Referrals, OnlyThoseThatWereMarkedArePaidAndEachOnlyOnce) {
  TemporaryFolder folder;
  // Both folders are shared by all runs of this test, so each restart is the same player on the
  // same cloud.
  const Options options{.profile = folder / "profile", .cloud = folder / "cloud"};
  {
    SocialRun run(options);
    for (const char* id : {"a", "b", "c"})
      run.Put("UsersList/" + run.me + "/ReferredUserList/" + id, {{"Received", false}});
    run.Do("fail write 1");
    run.Wait(2);
    // One of the three marks is lost, so two referrals are paid, at 20 coins each.
    EXPECT_EQ(run.Stored("User/" + run.me + "/inGameCoins"), 40);
  }
  for (int restart = 0; restart < 2; ++restart) {
    SocialRun run(options);
    // The first restart pays the one left over, 40 + 20, and the second finds nothing more to pay.
    EXPECT_EQ(run.Stored("User/" + run.me + "/inGameCoins"), 60);
  }
}

// A link written by hand names its inviter in the address, which anyone could do.
TEST(Referrals, ALinkCountsOnlyOnAFirstRunAndOnlyIfTheInviterMadeIt) {
  const struct {
    const char* byHand;  // the inviter id written into the address, or null for the made link
    bool firstRun, counts;
  } cases[] = {{nullptr, true, true},
               {nullptr, false, false},
               {"ann%2FFriendsList%2Fx", true, false},
               {"", true, false}};
  for (const auto& [byHand, firstRun, counts] : cases) {
    TemporaryFolder folder;
    Options options{.profile = folder / "inviter", .cloud = folder / "cloud"};
    std::string inviter, link;
    {
      SocialRun maker(options);
      maker.Go({"Invite", "CopyLink"});
      // Gives ann a document, so that the link written by hand has a real player to aim at.
      maker.Put("UsersList/ann", {{"MyName", "ann"}});
      inviter = maker.me;
      link = maker.driver.device().clipboard;
    }
    if (byHand) {
      // A text in the case names ann, whose lists are then checked. Its %2F reads as a slash, so
      // the id would become a path into her friends. Without a text, the link carries the real id
      // of the player who made the other one, and still must not count.
      if (*byHand) inviter = "ann";
      link = "zelvory-vomple://invite/?INVITER_UID=" + (*byHand ? std::string(byHand) : inviter);
    }
    options.profile = folder / "profile";
    // Runs the game once on this profile without the link, so that the start with the link is no
    // longer the first.
    if (!firstRun) GameRun(options).Do("wait 1");

    options.link = link;
    SocialRun run(options);
    // A list that was not made reads as null, whose size is 0.
    EXPECT_EQ(run.Stored("UsersList/" + inviter + "/ReferredUserList").size(), counts ? 1u : 0u)
        << link;
    EXPECT_EQ(run.Stored("UsersList/" + inviter + "/FriendsList").size(), counts ? 1u : 0u);
  }
}

TEST(Invites, TheLinkIsBuiltOncePerPlayerAndSharedOncePerPress) {
  SocialRun run;
  VirtualDevice& device = run.driver.device();
  run.Press("Invite");
  // Copy pressed before the link has come says so. A cloud on a server may well answer within the
  // step of the press, which leaves nothing to check.
  const bool coming =
      ServerCloud::address.empty() || run.driver.app().services().IsWaitingForCloud();
  run.Do("press CopyLink");
  if (coming) {
    EXPECT_TRUE(run.Shows("Something went wrong!")) << "the link has not arrived yet";
  }

  run.Wait(1);
  run.Go({"CopyLink"});
  const std::string link = device.clipboard;
  // Opened three times before sharing, so that anything set up again at each opening would show as
  // more than one mail below.
  run.Go({"CloseInvite", "Invite", "CloseInvite", "Invite", "ShareMail"});
  EXPECT_FALSE(run.CanPress("ShareText"));
  EXPECT_THAT(run.driver.Texts(), testing::Contains(testing::HasSubstr("Check out this app.")));
  EXPECT_THAT(device.openedUrls, testing::IsEmpty()) << "The mail opened before it was shown.";
  run.Go({"StandInConfirm"});
  // Exactly one address, with the whole text percent-encoded. The last part of the link is taken
  // from the clipboard, as it differs from run to run: from a link that ends in /abc it is abc.
  EXPECT_THAT(device.openedUrls,
              ElementsAre("mailto:?subject=Check%20out%20this%20app.&body=I%20can%27t%20stop%20"
                          "playing%21%20Get%20it%20here%0A%20zelvory-vomple%3A%2F%2Finvite%2F" +
                          link.substr(link.rfind('/') + 1)));

  // The player's record is deleted elsewhere, and the next save logs them out.
  run.Put("User/" + run.me, nullptr);
  run.Do("away 1");
  run.Go({"Guest", "Invite", "CopyLink"});
  // The new guest is another player, so the link kept for the old one must not be handed out
  // again.
  EXPECT_NE(device.clipboard, link);
}

}  // namespace
}  // namespace vomple

/*
 * Writes through the account, database and document services of a running game, then checks what
 * can be read back, what listeners hear and what the device remembers. The callbacks of the
 * services are turned into plain return values by the run's helpers, so a test reads as a sequence
 * of steps. Where a test needs a restart, it hands the same options to one run after another, and
 * the profile and cloud folders carry the state between them. Such runs sit in scopes of their
 * own, because a run has to end before the next one opens those folders. The store's dialog is
 * tried in a whole game instead, by pressing its buttons.
 */
#include "platform/device/Crypto.h"
#include "platform/services/Store.h"
#include "support/ServiceRun.h"

namespace vomple {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What every cloud does, embedded or on a server. A test that restarts the game keeps its profile.
class CloudServices : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Built from the folder's path, so the folder has to be declared first.
  Options options{.profile = folder / "profile", .cloud = folder / "cloud"};
};

TEST_F(CloudServices, UpdatesKeepOtherChildrenAndMergesGoEntryByEntry) {
  ServiceRun run;
  const std::string id = run.SignInAsGuest(), node = "User/" + id, document = "UsersList/" + id;

  run.Write(node, {{"Lives", 5}, {"Picture", "p"}, {"Time", 7199.5}});
  // Names one child only, so Picture and Time must survive while Lives goes from 5 to 4.
  run.Write(node, {{"Lives", 4}});
  EXPECT_EQ(run.Read(node).value.Raw(), Json::parse(R"({"Lives":4,"Picture":"p","Time":7199.5})"));
  run.Write(node, nullptr);
  EXPECT_FALSE(run.Read(node).value.Exists());

  run.Write(document, Json::parse(R"({"kept":1,"map":{"a":"1","b":"2"},"emptied":{"a":"1"}})"));
  // A null entry removes its key and a new one is added, so map ends with b and c. An empty object
  // instead replaces what was there, and emptied loses its a.
  run.Write(document, Json::parse(R"({"map":{"a":null,"c":"3"},"emptied":{}})"));
  EXPECT_EQ(run.Stored(document),
            Json::parse(R"({"kept":1,"map":{"b":"2","c":"3"},"emptied":{}})"));
  run.Write(document + "/FriendsList/x", {{"IsFriend", true}});
  // Deleting a document leaves the documents beneath it in place.
  run.Write(document, nullptr);
  EXPECT_EQ(run.Stored(document), nullptr);
  EXPECT_NE(run.Stored(document + "/FriendsList/x"), nullptr);
}

TEST_F(CloudServices, TheOperatorsNodesHaveDefaultsUntilSomeoneWritesThem) {
  ServiceRun run;
  EXPECT_EQ(run.Stored("VersionControl/androidVersion"), Device::AppVersion());
  run.Do("put FlashSale/Coins 1");
  EXPECT_EQ(run.Stored("FlashSale/Coins"), 1);
  EXPECT_NE(run.Stored("FlashSale/Price"), nullptr);
  for (const std::string value : {"5", "null"}) {
    // Writing the node itself ends its defaults: even null then reads as null, not as the default.
    run.Do("put FlashSale " + value);
    EXPECT_EQ(run.Stored("FlashSale").dump(), value);
  }
}

TEST_F(CloudServices, AQueryListenerHearsOfEachNewcomerOnceUntilItIsStopped) {
  ServiceRun run;
  const std::string list = "UsersList/" + run.SignInAsGuest() + "/ReferredUserList";
  run.Write(list + "/a", {{"Received", false}});
  run.Write(list + "/paid", {{"Received", true}});

  std::vector<std::string> heard;
  Subscription listener =
      run.documents.ListenWhere(list, "Received", false, [&](const auto& added) {
        for (const Document& document : added) heard.push_back(document.id);
      });
  run.Settle();
  run.Write(list + "/b", {{"Received", false}});
  // This document still matches the query, so changing it must not report it a second time.
  run.Write(list + "/a", {{"Note", 1}});
  listener.Stop();
  run.Write(list + "/c", {{"Received", false}});
  EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST_F(CloudServices, QuittingFinishesAChainOfRequests) {
  std::string node;
  {
    ServiceRun run(options);
    node = "User/" + run.SignInAsGuest();
    // Nothing waits for the answer here. The update starts only in the read's callback, so ending
    // the run has to see both through.
    run.database.Read(node, [node](auto&) {
      Services::Get().database.Update(node, {{"Lives", 1}});
    });
  }
  EXPECT_EQ(ServiceRun(options).Read(node + "/Lives").value.Int(), 1);
}

TEST_F(CloudServices, TheDeviceRemembersTheGuestUntilTheAccountIsKept) {
  const auto tryAccount = [](ServiceRun& run) {
    return run
        .Await<Result<AuthUser>>(
            [&](auto done) { run.auth.SignInOverGuest(run.FacebookUser("Ann"), done); })
        .value.id;
  };
  std::string guest, account;
  {
    ServiceRun run(options);
    guest = run.SignInAsGuest();
    account = tryAccount(run);
  }
  {
    ServiceRun run(options);
    // Until KeepAccount is called, a restart comes back to the guest, although the account has
    // been signed in to.
    EXPECT_EQ(run.auth.CurrentUser()->id, guest);
    EXPECT_EQ(tryAccount(run), account);
    run.auth.KeepAccount();
  }
  EXPECT_EQ(ServiceRun(options).auth.CurrentUser()->id, account);
}

// A guest given up for an account, and then that account deleted: the device has both to remove.

TEST_F(CloudServices, TheDeviceRemembersEveryPlayerItHasYetToRemove) {
  std::string guest, account;
  {
    ServiceRun run(options);
    guest = run.SignInAsGuest();
    account = run.Await<Result<AuthUser>>(
                     [&](auto done) { run.auth.SignInOverGuest(run.FacebookUser("Ann"), done); })
                  .value.id;
    run.auth.KeepAccount();
    EXPECT_TRUE(run.Await([&](auto done) { run.auth.DeleteUser(done); }).Ok());
  }
  ServiceRun run(options);
  // One player is named at a time, the earliest first, and forgetting that one brings up the next.
  // An empty id means that none is left.
  for (const std::string& user : {guest, account}) {
    EXPECT_EQ(run.auth.LeftBehind(), user);
    EXPECT_TRUE(run.Await([&](auto done) { run.auth.ForgetLeftBehind(done); }).Ok());
  }
  EXPECT_EQ(run.auth.LeftBehind(), "");
}

TEST_F(CloudServices, AnIdentityTokenNeedsItsOwnNonce) {
  ServiceRun run;
  const std::string token =
      StandInToken{StandInToken::kApple, "Ann", Crypto::Sha256Hex("right"), "password of Ann"}
          .Encode();
  // The token holds the hash of the nonce, while sign-in takes the nonce in plain. The wrong one
  // goes first, which also shows that a refusal does not use up the token.
  for (const std::string nonce : {"wrong", "right"})
    EXPECT_EQ(run.Await<Result<AuthUser>>(
                     [&](auto done) { run.auth.SignIn(Credential::Apple(token, nonce), done); })
                  .Ok(),
              nonce == "right");
}

TEST(StandIns, APurchaseEndsOnceHoweverItsDialogGoes) {
  using Status = Outcome::Status;
  // Declared before the run, so that it outlives any callback that still comes while the run ends.
  std::vector<Status> ends;
  GameRun run;
  const auto purchase = [&] {
    Services::Get().store.Purchase("qx.500goldcoins.iap",
                                   [&](const Outcome& end) { ends.push_back(end.status); });
  };
  for (const char* button : {"StandInConfirm", "StandInFail", "StandInCancel"}) {
    purchase();
    run.Press(button);
  }
  purchase();
  // Two purchases overlap and no button is pressed: one ends as Failed, and the other as Cancelled
  // once the scene changes.
  purchase();
  run.Wait(4);  // the first scene gives way to the next, under the dialog
  EXPECT_THAT(ends, ElementsAre(Status::Done, Status::Failed, Status::Cancelled, Status::Failed,
                                Status::Cancelled));
}

// A value that could be stored but never read back would shut its owner and their friends out.

TEST_F(CloudServices, AValueNestedTooDeeplyIsRefusedAndTheRestStaysReadable) {
  // Wraps the number 1 in that many arrays: nested(2) is [[1]].
  const auto nested = [](int depth) {
    Json value = 1;
    for (int level = 0; level < depth; ++level) value = Json::array({std::move(value)});
    return value;
  };
  ServiceRun run;
  const std::string id = run.SignInAsGuest();
  // One path lies in the database and the other among the documents, and both must refuse alike.
  for (const std::string& place : {"User/" + id + "/Deep", "UsersList/" + id}) {
    SCOPED_TRACE(place);
    EXPECT_THAT(run.Write(place, {{"a", nested(300)}}).error, HasSubstr("nested"));
    EXPECT_TRUE(run.Read(place).Ok());
    EXPECT_TRUE(run.Write(place, {{"a", nested(150)}}).Ok());
    EXPECT_EQ(run.Read(place).value.Child("a").Raw(), nested(150));
  }
  // A shallow value far down a path is as deep where it is kept.
  std::string far = "User/" + id;
  // Names in the path count as levels too: 31 of them with 190 arrays make 221, which is refused,
  // while the 4 names and 150 arrays stored above make 154.
  for (int level = 0; level < 28; ++level) far += "/d";
  EXPECT_THAT(run.Write(far, {{"a", nested(190)}}).error, HasSubstr("nested"));
  EXPECT_EQ(run.Read("User/" + id + "/Deep/a").value.Raw(), nested(150));
}

}  // namespace
}  // namespace vomple

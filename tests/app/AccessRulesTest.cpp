#include <regex>

#include "platform/services/DeepLinks.h"
#include "support/ServiceRun.h"

namespace vomple {
namespace {

struct Attempt {
  const char* who;  // empty for nobody
  const char* path;
  const char* json;
};

// Olive owns the data. Fred is her friend, and Gus is Fred's; Sam is a stranger; Una counts Olive
// as a friend and Vic is counted by her, neither in return. Each name in a path or a value stands
// for that player's id, and followed by Link for an invite link that the player made; New stands
// for a guest account that has just been made.
class AccessRulesTest : public testing::Test {
 protected:
  AccessRulesTest() {
    for (const char* name : {"Olive", "Fred", "Sam", "Una", "Vic", "Gus"}) {
      ids[name] = run.SignIn(name);
      run.Do(WithIds(std::string("put UsersList/") + name + R"( {"Lives":2})"));
      ids[std::string(name) + "Link"] = MakeLink();
    }
    run.Do(WithIds(R"(put User/Olive {"Lives":2,"inGameCoins":7})"));
    run.Do(WithIds(R"(put UsersList/Olive/ReferredUserList/Fred {"Received":true})"));
    for (const std::string entry :
         {"Olive/FriendsList/Fred", "Fred/FriendsList/Olive", "Una/FriendsList/Olive",
          "Olive/FriendsList/Vic", "Fred/FriendsList/Gus", "Gus/FriendsList/Fred"})
      run.Do(WithIds("put UsersList/" + entry + R"( {"IsFriend":true})"));
  }

  // An invite link of the player signed in, which names Olive as the inviter whoever made it.
  std::string MakeLink() {
    LinkContent content;
    content.metadata = {{"INVITER_UID", ids.at("Olive")}};
    return run
        .Await<Result<std::string>>([&](auto done) {
          Services::Get().links.CreateShortLink(content, LinkProperties(), done);
        })
        .value;
  }

  // A new guest, who stays signed in.
  void Arrive() {
    run.auth.SignOut();
    ids["New"] = run.SignInAsGuest();
    run.Do(WithIds(R"(put UsersList/New {"Lives":5})"));
  }

  std::string WithIds(const std::string& text) const {
    static const std::regex name("\\b(Olive|Fred|Sam|Una|Vic|Gus|New)(Link)?\\b");
    std::smatch found;
    if (!std::regex_search(text, found, name)) return text;
    return found.prefix().str() + ids.at(found.str()) + WithIds(found.suffix());
  }

  // New stays signed in; anyone else signs in again, as an account of old.
  bool Allows(const std::string& who, const std::string& path, const Json& value) {
    if (who != "New") {
      run.auth.SignOut();
      if (!who.empty()) run.SignIn(who);
    }
    return run.Write(WithIds(path), value).Ok();
  }
  bool Allows(const Attempt& attempt) {
    return Allows(attempt.who, attempt.path, Json::parse(WithIds(attempt.json)));
  }

  Json Everything() {
    Json all;
    for (const char* path :
         {"User", "VersionControl", "FlashSale", "UsersList", "UsersList/Olive/FriendsList",
          "UsersList/Olive/ReferredUserList", "UsersList/Fred/FriendsList",
          "UsersList/Sam/FriendsList", "UsersList/Sam/ReferredUserList"})
      all[path] = run.Stored(WithIds(path));
    return all;
  }

  ServiceRun run;
  std::map<std::string, std::string> ids;
};

TEST_F(AccessRulesTest, ForbiddenRequestsAreRefusedAndChangeNothing) {
  const Attempt forbidden[] = {
      {"", "User/Olive", R"({"Lives":3})"},
      {"", "UsersList/Olive", R"({"MyName":"x"})"},
      {"", "User/Olive", "null"},
      // A gift comes from a confirmed friend, is one life, and is nothing else.
      {"Sam", "User/Olive", R"({"Lives":3})"},
      {"Una", "User/Olive", R"({"Lives":3})"},
      {"Vic", "User/Olive", R"({"Lives":3})"},
      {"Fred", "User/Olive", R"({"Lives":4})"},
      {"Fred", "User/Olive", R"({"Lives":1})"},
      {"Fred", "User/Olive", R"({"Lives":"3"})"},
      {"Fred", "User/Olive", R"({"inGameCoins":8})"},
      {"Fred", "User/Olive", R"({"Lives":3,"inGameCoins":0})"},
      {"Una", "UsersList/Olive", R"({"Lives":2,"LifeShared":true})"},
      {"Fred", "UsersList/Olive", R"({"Lives":5,"LifeShared":true})"},
      {"Fred", "UsersList/Olive", R"({"Lives":2})"},
      {"Fred", "UsersList/Olive", R"({"GameCoins":0})"},
      // An entry stands under its writer's id.
      {"Sam", "UsersList/Olive", R"({"AddedByFriend":{"Fred":"now"}})"},
      {"Sam", "UsersList/Olive", R"({"AddedByFriend":{"Sam":"now","Fred":"now"}})"},
      {"Sam", "UsersList/Olive", R"({"AddedByFriend":{"Sam":"now"},"MyName":"x"})"},
      {"Sam", "UsersList/Olive", R"({"LifeRequestByFriend":{}})"},
      {"Sam", "UsersList/Olive", R"({"LifeRequestAcknowledged":false})"},
      {"Sam", "UsersList/Olive",
       R"({"LifeRequestByFriend":{"Sam":"now"},"LifeRequestAcknowledged":true})"},
      {"Sam", "UsersList/Olive/FriendsList/Fred", R"({"IsFriend":false})"},
      {"Sam", "UsersList/Olive/ReferredUserList/Una", R"({"Received":false})"},
      {"Sam", "UsersList/nobody", R"({"AddedByFriend":{"Sam":"now"}})"},
      // A referral is made once, unpaid.
      {"Sam", "UsersList/Olive/ReferredUserList/Sam", R"({"Received":true})"},
      {"Fred", "UsersList/Olive/ReferredUserList/Fred", R"({"Received":false})"},
      {"Fred", "UsersList/Olive/ReferredUserList/Fred", "null"},
      // Nobody removes another's data, writes the operator's, or gets there by a trick of the path.
      {"Fred", "User/Olive", "null"},
      {"Fred", "UsersList/Olive", "null"},
      {"Olive", "User", "null"},
      {"Olive", "VersionControl", R"({"androidVersion":"9"})"},
      {"Olive", "FlashSale", R"({"Coins":9999})"},
      {"Sam", "User/Sam", R"({"../Olive/Lives":0})"},
      {"Sam", "User", R"({"Sam/Lives":1,"Olive/Lives":0})"},
  };
  const Json before = Everything();
  for (const Attempt& attempt : forbidden) {
    EXPECT_FALSE(Allows(attempt)) << attempt.who << " " << attempt.path << " " << attempt.json;
    ASSERT_EQ(Everything(), before);
  }

  run.auth.SignOut();
  for (const char* path : {"User/Olive", "UsersList/Olive", "FlashSale"})
    EXPECT_FALSE(run.Read(WithIds(path)).Ok()) << path;
}

TEST_F(AccessRulesTest, WritesBeyondWhatTheFriendActionsNeedAreRefused) {
  const Attempt hostile[] = {
      // A friend entry in another's list comes from a suggestion or an invite link.
      {"Sam", "UsersList/Olive/FriendsList/Sam", R"({"IsFriend":true})"},
      {"Una", "UsersList/Olive/FriendsList/Una", R"({"IsFriend":true})"},
      {"Sam", "UsersList/Olive/FriendsList/Sam", R"({"IsFriend":false})"},
      // Notices come from those whom the action concerns, one at a time.
      {"Sam", "UsersList/Olive", R"({"AddedByFriend":{"Sam":"now"}})"},
      {"Una", "UsersList/Olive", R"({"AddedByFriend":{"Una":"now"}})"},
      {"Sam", "UsersList/Olive", R"({"RemovedByFriend":{"Sam":"now"}})"},
      {"Fred", "UsersList/Olive", R"({"RemovedByFriend":{"Fred":"now"}})"},
      {"Sam", "UsersList/Olive",
       R"({"LifeRequestByFriend":{"Sam":"now"},"LifeRequestAcknowledged":false})"},
      {"Una", "UsersList/Olive",
       R"({"LifeRequestByFriend":{"Una":"now"},"LifeRequestAcknowledged":false})"},
      {"Fred", "UsersList/Olive",
       R"({"LifeRequestByFriend":{"Fred":"now"},"AddedByFriend":{"Fred":"now"}})"},
      {"Fred", "UsersList/Olive",
       R"({"LifeRequestByFriend":{"Fred":5},"LifeRequestAcknowledged":false})"},
      // A gift, and its news, answer a request that Olive made.
      {"Fred", "User/Olive", R"({"Lives":3})"},
      {"Fred", "UsersList/Olive", R"({"Lives":2,"LifeShared":true})"},
      // Requests stand as their askers wrote them, so that nobody can forge one to answer.
      {"Fred", "UsersList/Fred", R"({"LifeRequestByFriend":{"Olive":"now"}})"},
      {"Fred", "UsersList/Fred", R"({"AddedByFriend":{"Sam":"now"}})"},
      // A referral needs a link, and a new account; a link names its inviter by who made it.
      {"Sam", "UsersList/Sam", R"({"ReferralLink":"OliveLink"})"},
      {"Sam", "UsersList/Olive/ReferredUserList/Sam", R"({"Received":false})"},
      // Stored values are of their kind.
      {"Sam", "User/Sam", R"({"LevelsUnlocked":"360"})"},
      {"Sam", "User/Sam", R"({"UserName":{"first":"Sam"}})"},
      {"Sam", "UsersList/Sam", R"({"GameCoins":"many"})"},
      {"Sam", "UsersList/Sam", R"({"IsReferredUser":false})"},
      // Also when written below a child, or into an entry of a list.
      {"Sam", "User/Sam/Lives", R"({"count":5})"},
      {"Sam", "User/Sam/UserName", R"({"first":"Sam"})"},
      {"Sam", "UsersList/Sam/FriendsList/Olive", R"({"IsFriend":"yes"})"},
      {"Sam", "UsersList/Sam/FriendsList/Olive", R"({"IsFriend":true,"Note":"x"})"},
      {"Sam", "UsersList/Sam/ReferredUserList/Olive", R"({"Received":1})"},
      {"Sam", "UsersList/Sam/FriendsList", R"({"Olive":{"IsFriend":true}})"},
  };
  const Json before = Everything();
  for (const Attempt& attempt : hostile) {
    EXPECT_FALSE(Allows(attempt)) << attempt.who << " " << attempt.path << " " << attempt.json;
    ASSERT_EQ(Everything(), before);
  }

  // And of bounded size, in the player's own data as in another's.
  const std::string huge(2 << 20, 'x'), long_(2000, 'x');
  const std::tuple<const char*, const char*, Json> oversized[] = {
      {"Fred",
       "UsersList/Olive",
       {{"LifeRequestByFriend", {{ids["Fred"], std::string(100, '1')}}},
        {"LifeRequestAcknowledged", false}}},
      {"Sam", "User/Sam", {{"UserName", long_}}},
      {"Sam", "User/Sam", {{"FbUrl", huge}}},
      {"Sam", "User/Sam", {{"GeneratedAvatar", huge}}},
      {"Sam", "User/Sam", {{"Unheard", long_}}},
      {"Sam", "UsersList/Sam", {{"MyName", long_}}},
      {"Sam", "UsersList/Sam", {{"Unheard", long_}}},
  };
  for (const auto& [who, path, value] : oversized) {
    EXPECT_FALSE(Allows(who, path, value)) << who << " " << path << " " << value.dump(0).size();
    ASSERT_EQ(Everything(), before);
  }
  EXPECT_TRUE(Allows("Sam", "User/Sam", {{"GeneratedAvatar", std::string(500'000, 'x')}}));
  // A map in a document is measured as the merge would leave it, not by each merge's share.
  const std::string half(600, 'x');
  EXPECT_TRUE(Allows("Sam", "UsersList/Sam", {{"Unheard", {{"one", half}}}}));
  EXPECT_FALSE(Allows("Sam", "UsersList/Sam", {{"Unheard", {{"two", half}}}}));
  EXPECT_TRUE(Allows("Sam", "UsersList/Sam", {{"Unheard", {{"one", nullptr}, {"two", half}}}}));

  // Nor can a player heap up keys, or entries in their lists, that others read.
  Json keys, entries;
  for (int key = 0; key < 64; ++key) keys["key" + std::to_string(key)] = key;
  for (int entry = 0; entry < 1000; ++entry)
    entries[WithIds("Sam/FriendsList/") + std::to_string(entry)] = {{"IsFriend", false}};
  run.Do(WithIds("put User/Sam ") + keys.dump());
  run.Do(WithIds("put UsersList/Sam ") + keys.dump());
  for (const auto& [entry, fields] : entries.items())
    run.Do("put UsersList/" + entry + " " + fields.dump());
  EXPECT_FALSE(Allows("Sam", "User/Sam", {{"one more", 1}}));
  EXPECT_FALSE(Allows("Sam", "User/Sam/one more", {{"below", 1}}));
  EXPECT_TRUE(Allows("Sam", "User/Sam", {{"key0", 2}}));
  EXPECT_FALSE(Allows("Sam", "UsersList/Sam", {{"one more", 1}}));
  EXPECT_FALSE(Allows("Sam", "UsersList/Sam/FriendsList/Olive", {{"IsFriend", true}}));
  EXPECT_TRUE(Allows("Sam", "UsersList/Sam/FriendsList/0", {{"IsFriend", true}}));
}

TEST_F(AccessRulesTest, TheFriendActionsWriteWhatTheyNeed) {
  const auto expect = [&](bool allowed, const Attempt& attempt) {
    EXPECT_EQ(Allows(attempt), allowed)
        << attempt.who << " " << attempt.path << " " << attempt.json;
  };
  // Gus, a friend of Olive's friend, adds her from his suggestions, and she learns of it.
  expect(true, {"Gus", "UsersList/Gus/FriendsList/Olive", R"({"IsFriend":true})"});
  expect(true, {"Gus", "UsersList/Olive", R"({"AddedByFriend":{"Gus":"now"}})"});
  expect(true, {"Gus", "UsersList/Olive/FriendsList/Gus", R"({"IsFriend":true})"});

  // Olive asks Fred for a life; he gives one, and the request is used up.
  expect(true, {"Olive", "UsersList/Fred",
                R"({"LifeRequestByFriend":{"Olive":"now"},"LifeRequestAcknowledged":false})"});
  expect(true, {"Fred", "User/Olive", R"({"Lives":3})"});
  expect(true, {"Fred", "UsersList/Olive", R"({"Lives":3,"LifeShared":true})"});
  expect(true, {"Fred", "UsersList/Fred", R"({"LifeRequestByFriend":{"Olive":null}})"});
  expect(false, {"Fred", "User/Olive", R"({"Lives":4})"});
  EXPECT_EQ(run.Stored(WithIds("User/Olive/Lives")), 3);

  // Gus removes her again.
  expect(true, {"Gus", "UsersList/Gus/FriendsList/Olive", R"({"IsFriend":false})"});
  expect(true, {"Gus", "UsersList/Olive", R"({"RemovedByFriend":{"Gus":"now"}})"});
  expect(true, {"Gus", "UsersList/Olive/FriendsList/Gus", R"({"IsFriend":false})"});

  // The owner clears notices.
  expect(true, {"Olive", "UsersList/Olive", R"({"AddedByFriend":{},"RemovedByFriend":{}})"});
}

TEST_F(AccessRulesTest, AReferralComesOnceFromANewAccountThroughTheInvitersLink) {
  const auto expect = [&](bool allowed, const Attempt& attempt) {
    EXPECT_EQ(Allows(attempt), allowed)
        << attempt.who << " " << attempt.path << " " << attempt.json;
  };
  // Filed by hand, or through a link that another made in the inviter's name.
  Arrive();
  expect(false, {"New", "UsersList/Olive/ReferredUserList/New", R"({"Received":false})"});
  expect(false, {"New", "UsersList/New", R"({"ReferralLink":"zelvory-vomple://invite/nothing"})"});
  expect(true, {"New", "UsersList/New", R"({"IsReferredUser":true,"ReferralLink":"SamLink"})"});
  expect(false, {"New", "UsersList/Olive/ReferredUserList/New", R"({"Received":false})"});
  expect(false, {"New", "UsersList/Olive/FriendsList/New", R"({"IsFriend":true})"});

  // Through Olive's own link: once, and into her list alone.
  Arrive();
  expect(true, {"New", "UsersList/New", R"({"IsReferredUser":true,"ReferralLink":"OliveLink"})"});
  expect(true, {"New", "UsersList/Olive/ReferredUserList/New", R"({"Received":false})"});
  expect(true, {"New", "UsersList/Olive/FriendsList/New", R"({"IsFriend":true})"});
  expect(false, {"New", "UsersList/New", R"({"ReferralLink":"FredLink"})"});
  expect(false, {"New", "UsersList/New", R"({"ReferralLink":null})"});
  expect(false, {"New", "UsersList/Fred/ReferredUserList/New", R"({"Received":false})"});
  expect(false, {"New", "UsersList/Olive/ReferredUserList/New", R"({"Received":false})"});

  // Nor once more after deleting its own document, which the account may always do.
  expect(true, {"New", "UsersList/New", "null"});
  expect(true, {"New", "UsersList/New", R"({"Lives":5})"});
  expect(false, {"New", "UsersList/New", R"({"IsReferredUser":true,"ReferralLink":"GusLink"})"});
  expect(false, {"New", "UsersList/Gus/ReferredUserList/New", R"({"Received":false})"});
  expect(true, {"New", "UsersList/New", R"({"IsReferredUser":true})"});

  // Olive ends the friendship, and the link cannot bring it back.
  run.Do(WithIds(R"(put UsersList/Olive/FriendsList/New {"IsFriend":false})"));
  expect(false, {"New", "UsersList/Olive/FriendsList/New", R"({"IsFriend":true})"});
}

TEST_F(AccessRulesTest, GiftsStopAtFullLives) {
  run.Do(WithIds(R"(put UsersList/Fred {"LifeRequestByFriend":{"Olive":"now"}})"));
  run.Do(WithIds("put User/Olive/Lives 4"));
  EXPECT_TRUE(Allows({"Fred", "User/Olive", R"({"Lives":5})"}));
  EXPECT_TRUE(Allows({"Fred", "UsersList/Olive", R"({"Lives":5,"LifeShared":true})"}));
  EXPECT_FALSE(Allows({"Fred", "User/Olive", R"({"Lives":6})"}));
}

TEST_F(AccessRulesTest, ARequestIsJudgedByWhoIssuedIt) {
  run.SignIn("Olive");
  run.database.Update(WithIds("User/Olive"), {{"Lives", 1}});
  run.auth.SignOut();
  run.Settle();
  EXPECT_EQ(run.Stored(WithIds("User/Olive/Lives")), 1);
}

TEST_F(AccessRulesTest, AnIdentityLeftBehindCanOnlyBeReadAndRemoved) {
  run.SignIn("Olive");
  ASSERT_TRUE(run.Await([&](auto done) { run.auth.DeleteUser(done); }).Ok());

  EXPECT_TRUE(run.Read(WithIds("UsersList/Olive")).value.Exists());
  EXPECT_FALSE(run.Read(WithIds("UsersList/Fred")).Ok());
  EXPECT_FALSE(Allows({"", "User/Olive", R"({"Lives":5})"}));
  EXPECT_FALSE(Allows({"", "UsersList/Fred", "null"}));
  for (const char* path :
       {"User/Olive", "UsersList/Olive/ReferredUserList/Fred", "UsersList/Olive"})
    EXPECT_TRUE(Allows({"", path, "null"})) << path;
}

}  // namespace
}  // namespace vomple

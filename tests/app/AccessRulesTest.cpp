#include <regex>

#include "support/ServiceRun.h"

namespace vomple {
namespace {

struct Attempt {
  const char* who;  // empty for nobody
  const char* path;
  const char* json;
};

// Olive owns the data. Fred is her friend; Sam is a stranger; Una counts Olive as a friend and Vic
// is counted by her, neither in return. Each name in a path or a value stands for that player's id.
class AccessRulesTest : public testing::Test {
 protected:
  AccessRulesTest() {
    for (const char* name : {"Olive", "Fred", "Sam", "Una", "Vic"}) {
      ids[name] = run.SignIn(name);
      run.Do(WithIds(std::string("put UsersList/") + name + R"( {"Lives":2})"));
    }
    run.Do(WithIds(R"(put User/Olive {"Lives":2,"inGameCoins":7})"));
    run.Do(WithIds(R"(put UsersList/Olive/ReferredUserList/Fred {"Received":true})"));
    for (const std::string entry : {"Olive/FriendsList/Fred", "Fred/FriendsList/Olive",
                                    "Una/FriendsList/Olive", "Olive/FriendsList/Vic"})
      run.Do(WithIds("put UsersList/" + entry + R"( {"IsFriend":true})"));
  }

  std::string WithIds(const std::string& text) const {
    static const std::regex name("\\b(Olive|Fred|Sam|Una|Vic)\\b");
    std::smatch found;
    if (!std::regex_search(text, found, name)) return text;
    return found.prefix().str() + ids.at(found.str()) + WithIds(found.suffix());
  }

  bool Allows(const Attempt& attempt) {
    run.auth.SignOut();
    if (*attempt.who) run.SignIn(attempt.who);
    return run.Write(WithIds(attempt.path), Json::parse(WithIds(attempt.json))).Ok();
  }

  Json Everything() {
    Json all;
    for (const char* path : {"User", "VersionControl", "FlashSale", "UsersList",
                             "UsersList/Olive/FriendsList", "UsersList/Olive/ReferredUserList"})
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

TEST_F(AccessRulesTest, GiftsStopAtFullLives) {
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

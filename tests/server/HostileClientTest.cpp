// A client that speaks the back end's protocol by hand, with curl, can do no more than the rules
// allow, and each refused request changes nothing.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Json.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

struct Reply {
  int status = 0;
  Json body;
};

// Quotes a word for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class HostileClient : public testing::Test {
 protected:
  void SetUp() override {
    if (ServerCloud::address.empty()) GTEST_SKIP() << "runs on a server's cloud only";
    key = Files::Read(ServerCloud::operatorKey).value_or("");
  }

  // Posts the body with curl, and answers with the status and the JSON that came back.
  Reply Post(const std::string& path, const Json& body, const std::string& token = "",
             const std::string& operatorKey = "") {
    return Send(path, body.dump(), token, operatorKey);
  }
  Reply Send(const std::string& path, const std::string& body, const std::string& token = "",
             const std::string& operatorKey = "") {
    std::string command =
        "curl -s -w '\\n%{http_code}' -X POST -H 'Content-Type: application/json' --data-binary @-";
    if (!token.empty()) command += " -H " + Quoted("Authorization: Bearer " + token);
    if (!operatorKey.empty()) command += " -H " + Quoted("X-Operator-Key: " + operatorKey);
    command += " " + Quoted(ServerCloud::address + "/v1/" + path);
    const std::string file = testing::TempDir() + "curl-body";
    if (FILE* out = fopen(file.c_str(), "w")) {
      fwrite(body.data(), 1, body.size(), out);
      fclose(out);
    }
    FILE* pipe = popen((command + " < " + Quoted(file)).c_str(), "r");
    std::string output;
    for (char chunk[4096]; std::size_t read = fread(chunk, 1, sizeof chunk, pipe);)
      output.append(chunk, read);
    pclose(pipe);
    const std::size_t newline = output.rfind('\n');
    Reply reply;
    reply.status = std::atoi(output.substr(newline + 1).c_str());
    reply.body = Json::parse(output.substr(0, newline), nullptr, false);
    return reply;
  }

  // Signs a new player in with a name and password, and gives their id and token.
  std::pair<std::string, std::string> SignUp(const std::string& name, const std::string& password) {
    const Reply reply =
        Post("auth/signin",
             {{"credential", {{"provider", "facebook"}, {"token", Token(name, password)}}}});
    EXPECT_EQ(reply.status, 200) << reply.body;
    return {reply.body["user"]["id"], reply.body["token"]};
  }
  static std::string Token(const std::string& name, const std::string& password);

  Json Stored(const std::string& path, bool document = false) {
    return Post("operator/get", {{"path", path}, {"document", document}}, "", key).body["value"];
  }

  std::string key;
};

}  // namespace
}  // namespace vomple

#include "platform/services/local/StandInToken.h"

namespace vomple {
namespace {

std::string HostileClient::Token(const std::string& name, const std::string& password) {
  return StandInToken{StandInToken::kFacebook, name, "", password}.Encode();
}

TEST_F(HostileClient, CanDoNoMoreThanTheRulesAllow) {
  const auto [ann, annToken] = SignUp("Ann", "ann's secret");
  const auto [bob, bobToken] = SignUp("Bob", "bob's secret");
  ASSERT_EQ(
      Post("db/update", {{"path", "User/" + bob}, {"children", {{"Lives", 3}}}}, bobToken).status,
      200);
  ASSERT_EQ(
      Post("doc/merge", {{"path", "UsersList/" + bob}, {"fields", {{"UserName", "Bob"}}}}, bobToken)
          .status,
      200);
  const Json bobRecord = Stored("User/" + bob);
  const Json bobDocument = Stored("UsersList/" + bob, true);

  struct Case {
    const char* what;
    std::string path;
    Json body;
    std::string token;
    std::string operatorKey;
    int status;
  };
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const std::vector<Case> cases = {
      {"a write without a token",
       "db/update",
       {{"path", "User/" + bob}, {"children", {{"Lives", 5}}}},
       "",
       "",
       403},
      {"a forged token",
       "db/update",
       {{"path", "User/" + bob}, {"children", {{"Lives", 5}}}},
       bob + ".forged",
       "",
       401},
      {"another's coins",
       "db/update",
       {{"path", "User/" + bob}, {"children", {{"inGameCoins", 99999}}}},
       annToken,
       "",
       403},
      {"lives to a stranger",
       "db/update",
       {{"path", "User/" + bob}, {"children", {{"Lives", 4}}}},
       annToken,
       "",
       403},
      {"another's record removed", "db/remove", {{"path", "User/" + bob}}, annToken, "", 403},
      {"another's document changed",
       "doc/merge",
       {{"path", "UsersList/" + bob}, {"fields", {{"UserName", "Mallory"}}}},
       annToken,
       "",
       403},
      {"another's document deleted",
       "doc/delete",
       {{"path", "UsersList/" + bob}},
       annToken,
       "",
       403},
      {"the operator's node",
       "db/update",
       {{"path", "VersionControl"}, {"children", {{"androidVersion", "9"}}}},
       annToken,
       "",
       403},
      {"the operator's way without the key",
       "operator/put",
       {{"path", "User/" + bob + "/Lives"}, {"value", 1}},
       annToken,
       "wrong key",
       403},
      {"a sign-in with the wrong password",
       "auth/signin",
       {{"credential", {{"provider", "facebook"}, {"token", Token("Bob", "guess")}}}},
       "",
       "",
       400},
      {"a sign-in without a password",
       "auth/signin",
       {{"credential", {{"provider", "facebook"}, {"token", Token("Bob", "")}}}},
       "",
       "",
       400},
      {"another's session deleted", "auth/delete", Json::object(), "", "", 401},
  };
  for (const Case& attack : cases) {
    const Reply reply = Post(attack.path, attack.body, attack.token, attack.operatorKey);
    EXPECT_EQ(reply.status, attack.status) << attack.what << ": " << reply.body;
    EXPECT_TRUE(reply.body.contains("error")) << attack.what;
    // The game tells a refusal, which no retry can mend, by its sentence.
    if (attack.status == 403) {
      EXPECT_EQ(reply.body.value("error", ""), "Permission denied.") << attack.what;
    }
  }
  EXPECT_EQ(Send("db/update", deep, annToken).status, 400) << "deep nesting";
  EXPECT_EQ(Send("db/update", "{not json", annToken).status, 400) << "rubbish";

  EXPECT_EQ(Stored("User/" + bob), bobRecord);
  EXPECT_EQ(Stored("UsersList/" + bob, true), bobDocument);
  EXPECT_EQ(Stored("VersionControl")["androidVersion"], "1.0.0");
  // Bob's own token still works, and so does his password.
  EXPECT_EQ(Post("db/read", {{"path", "User/" + bob + "/Lives"}}, bobToken).body["value"], 3);
  EXPECT_EQ(SignUp("Bob", "bob's secret").first, bob);
}

// What the rules go by is the back end's to write: a link's maker, a guest's departure, and the
// forgetting of a player whose data is gone.
TEST_F(HostileClient, CannotForgeWhatTheRulesGoBy) {
  const auto [ann, annToken] = SignUp("Ann", "ann's secret");
  const auto [bob, bobToken] = SignUp("Bob", "bob's secret");

  const Reply made =
      Post("links/create", {{"link", {{"metadata", {{"UserID", bob}}}, {"maker", bob}}}}, annToken);
  ASSERT_EQ(made.status, 200) << made.body;
  const Reply opened = Post("links/open", {{"link", made.body["link"]}});
  EXPECT_EQ(opened.body["value"]["maker"], ann);
  EXPECT_EQ(Post("links/create", {{"link", Json::object()}}).status, 401) << "a link by nobody";

  // Ann is in no trial over a guest, and has left nobody behind.
  EXPECT_EQ(Post("auth/keep", Json::object(), annToken).status, 403);
  EXPECT_EQ(Post("auth/forget", {{"user", bob}}, annToken).status, 200);
  EXPECT_EQ(Post("db/read", {{"path", "User/" + bob}}, bobToken).status, 200);
  EXPECT_EQ(SignUp("Bob", "bob's secret").first, bob);
  // Nor is she a guest to come back from one.
  EXPECT_EQ(Post("auth/return", Json::object(), annToken).body,
            (Json{{"error", "Permission denied."}}));
}

// From the moment a guest's device signs in to an account over it, until it comes back to the
// guest, nobody but the guest and that account reaches the guest's data; once the account is kept,
// the guest cannot come back.
TEST_F(HostileClient, AGuestOnTrialIsOutOfOthersSight) {
  const auto [ann, annToken] = SignUp("Ann", "ann's secret");
  const Reply guest = Post("auth/anonymous", Json::object());
  const std::string guestId = guest.body["user"]["id"], guestToken = guest.body["token"];
  const Json record = {{"path", "User/" + guestId}};
  ASSERT_EQ(
      Post("db/update", {{"path", "User/" + guestId}, {"children", {{"Lives", 3}}}}, guestToken)
          .status,
      200);
  EXPECT_EQ(Post("db/read", record, annToken).status, 200);

  const Reply trial =
      Post("auth/signin",
           {{"credential", {{"provider", "facebook"}, {"token", Token("Gus", "gus's secret")}}},
            {"overGuest", true}},
           guestToken);
  ASSERT_EQ(trial.status, 200) << trial.body;
  const std::string trialToken = trial.body["token"];
  EXPECT_EQ(Post("db/read", record, annToken).body, (Json{{"error", "Permission denied."}}));
  EXPECT_EQ(Post("db/read", record, guestToken).body["value"]["Lives"], 3);
  EXPECT_EQ(Post("db/read", record, trialToken).body["value"]["Lives"], 3);

  ASSERT_EQ(Post("auth/return", Json::object(), guestToken).status, 200);
  EXPECT_EQ(Post("db/read", record, annToken).body["value"]["Lives"], 3);

  // A second trial, which keeps the account.
  const Reply kept =
      Post("auth/signin",
           {{"credential", {{"provider", "facebook"}, {"token", Token("Gus", "gus's secret")}}},
            {"overGuest", true}},
           guestToken);
  ASSERT_EQ(Post("auth/keep", Json::object(), kept.body["token"]).status, 200);
  EXPECT_EQ(Post("auth/return", Json::object(), guestToken).status, 403);
  EXPECT_EQ(Post("db/read", record, annToken).status, 403);
}

// Passwords cannot be guessed at leisure: after a few wrong ones for an account, none is tried for
// it for a while, not even the right one; other accounts go on as before.
TEST_F(HostileClient, AFewWrongPasswordsLockTheAccountForAWhile) {
  const auto [bob, bobToken] = SignUp("Bob", "bob's secret");
  SignUp("Ann", "ann's secret");
  const auto signIn = [&](const std::string& name, const std::string& password) {
    return Post("auth/signin",
                {{"credential", {{"provider", "facebook"}, {"token", Token(name, password)}}}});
  };
  // No password at all is no guess.
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("Bob", "").status, 400);
  for (int guess = 0; guess < 4; ++guess) EXPECT_EQ(signIn("Bob", "guess").status, 400);
  // Until the limit, the right password still works, and starts the count again.
  EXPECT_EQ(signIn("Bob", "bob's secret").status, 200);
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(signIn("Bob", "guess").status, 400);

  const Reply locked = signIn("Bob", "bob's secret");
  EXPECT_EQ(locked.status, 429);
  EXPECT_TRUE(locked.body.contains("error"));
  EXPECT_EQ(
      Post("auth/reauthenticate",
           {{"credential", {{"provider", "facebook"}, {"token", Token("Bob", "bob's secret")}}}},
           bobToken)
          .status,
      429);
  EXPECT_EQ(signIn("Ann", "ann's secret").status, 200);
  // The session he already holds goes on working.
  EXPECT_EQ(Post("db/read", {{"path", "User/" + bob}}, bobToken).status, 200);
}

TEST_F(HostileClient, TheDatabaseHoldsNoPasswordOrTokenInTheClear) {
  const auto [ann, annToken] = SignUp("Ann", "a password to hide");
  const std::filesystem::path server =
      std::filesystem::path(ServerCloud::operatorKey).parent_path();
  const std::string query =
      "psql " + Quoted("host=" + (server / "sockets").string() + " dbname=cloud user=cloud") +
      " -tAc 'SELECT value FROM entries'";
  FILE* pipe = popen(query.c_str(), "r");
  std::string everything;
  for (char chunk[4096]; std::size_t read = fread(chunk, 1, sizeof chunk, pipe);)
    everything.append(chunk, read);
  pclose(pipe);
  EXPECT_THAT(everything, testing::HasSubstr("pbkdf2-sha256$"));
  EXPECT_THAT(everything, testing::Not(testing::HasSubstr("a password to hide")));
  EXPECT_THAT(everything, testing::Not(testing::HasSubstr(annToken.substr(annToken.find('.')))));
}

}  // namespace
}  // namespace vomple

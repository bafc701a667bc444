// What one player can hold of the back end: a few listeners' streams, which together leave workers
// for everyone else, and pushes only of the game's own notices, to friends, in a bounded queue.
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AccessRules.h"
#include "app/CloudDefaults.h"
#include "platform/device/Files.h"
#include "server/Backend.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

// The id goes into the paths of the player's own records, and the token is sent as the bearer of
// each request made in their name.
struct Guest {
  std::string id, token;
};

// Without an answer, both strings come back empty; each call makes a new session, so the limits of
// one guest do not touch the next.
Guest SignInAsGuest(httplib::Client& client) {
  const auto reply = client.Post("/v1/auth/anonymous", "{}", "application/json");
  EXPECT_TRUE(reply && reply->status == 200);
  if (!reply) return {};
  const Json body = Json::parse(reply->body);
  return {body["user"]["id"], body["token"]};
}

// Opens a listener's stream by hand on a connection of its own, and gives the socket and the status
// of the answer (0 when none came within a few seconds).
std::pair<int, int> OpenStream(int port, const Guest& guest) {
  // The caller owns this socket on whichever path it is returned, failed ones included, and has to
  // close it.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    return {socket, 0};
  const std::string request = "GET /v1/listen?path=UsersList/" + guest.id +
                              " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " +
                              guest.token + "\r\n\r\n";
  // Without MSG_NOSIGNAL, a connection that the other side has closed would raise SIGPIPE and end
  // the whole test program instead of giving an error here.
  if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) < 0) return {socket, 0};
  // Gathers the status line. "HTTP/1.1 " is nine characters long, so the code's three digits start
  // at offset 9; from "HTTP/1.1 429 ..." they give 429.
  std::string answer;
  pollfd waiting{socket, POLLIN, 0};
  const auto end = std::chrono::steady_clock::now() + 5s;
  // Stops at the first line end, because an accepted stream stays open and reading to its end
  // would not finish. Polling for 100 ms at a time lets the deadline be checked while nothing
  // arrives.
  while (answer.find("\r\n") == std::string::npos && std::chrono::steady_clock::now() < end &&
         ::poll(&waiting, 1, 100) >= 0) {
    if (!(waiting.revents & POLLIN)) continue;
    char chunk[512];
    const ssize_t read = ::recv(socket, chunk, sizeof chunk, 0);
    // Zero means that the other side has closed, a negative number an error; what has come so far
    // is still looked at below.
    if (read <= 0) break;
    answer.append(chunk, static_cast<std::size_t>(read));
  }
  // "HTTP/1.1 200 OK"
  return {socket, answer.size() > 12 ? std::atoi(answer.substr(9, 3).c_str()) : 0};
}

class Limits : public testing::Test {
 protected:
  void SetUp() override {
    if (ServerCloud::address.empty()) GTEST_SKIP() << "runs on a server's cloud only";
  }
};

TEST_F(Limits, ListenersLeaveWorkersForOtherRequests) {
  // A back end of its own, with few threads, on the database of the server's cloud.
  const std::filesystem::path folder =
      std::filesystem::path(ServerCloud::operatorKey).parent_path();
  BackendOptions options;
  options.database =
      "host=" + (folder / "sockets").string() + " dbname=cloud user=cloud connect_timeout=3";
  options.threads = 40;  // thirty streams at most, sixteen for one session
  const AccessRules rules;
  Backend backend(options, rules, CloudDefaults());
  // Binding comes before the serving thread starts, so the port is known and early connections
  // wait in the system's queue until they are accepted.
  const int port = backend.Bind();
  std::thread serving([&backend] { backend.Serve(); });
  httplib::Client client("127.0.0.1", port);
  // Were no worker free, the read below would come back empty after this time and fail the test
  // instead of hanging it.
  client.set_read_timeout(10s);
  const Guest greedy = SignInAsGuest(client), other = SignInAsGuest(client),
              late = SignInAsGuest(client);

  // The streams have to stay open until the end, since a closed one no longer counts towards the
  // limits being measured.
  std::vector<int> sockets;
  const auto open = [&](const Guest& guest) {
    const auto [socket, status] = OpenStream(port, guest);
    sockets.push_back(socket);
    return status;
  };
  for (int stream = 0; stream < 16; ++stream) EXPECT_EQ(open(greedy), 200) << stream;
  // Only 16 of the 30 streams are taken, so this refusal comes from the limit for one session.
  EXPECT_EQ(open(greedy), 429);
  // 16 + 14 = 30 reaches the limit for all sessions together, while this guest stays below its own
  // 16.
  for (int stream = 0; stream < 14; ++stream) EXPECT_EQ(open(other), 200) << stream;
  // This guest holds no stream yet, so it is the shared limit that refuses it. Ten of the 40
  // threads are left for other requests.
  EXPECT_EQ(open(late), 429);

  // Another player's read still finds a worker.
  httplib::Headers headers = {{"Authorization", "Bearer " + late.token}};
  const auto read = client.Post("/v1/db/read", headers, Json{{"path", "User/" + late.id}}.dump(),
                                "application/json");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->status, 200) << read->body;

  for (const int socket : sockets) ::close(socket);
  // The join waits for Serve to return, so the back end has to be told to stop first.
  backend.Stop();
  serving.join();
}

// The back end of the server's cloud, by hand.
class Pushes : public Limits {
 protected:
  Pushes() {
    // The constructor runs before SetUp can skip the test. With an empty address, rfind gives
    // npos, npos + 1 wraps to 0, and the port becomes 0; nothing connects until a request is made.
    const std::size_t colon = ServerCloud::address.rfind(':');
    client = std::make_unique<httplib::Client>(
        "127.0.0.1", std::atoi(ServerCloud::address.substr(colon + 1).c_str()));
    client->set_read_timeout(10s);
  }

  // Gives 0 when no answer came, which matches none of the expected statuses.
  int Send(const Guest& from, const std::string& to, const std::string& title,
           const std::string& body) {
    const auto reply = client->Post(
        "/v1/functions/sendNotification", {{"Authorization", "Bearer " + from.token}},
        Json{{"userId", to}, {"title", title}, {"body", body}}.dump(), "application/json");
    return reply ? reply->status : 0;
  }

  // Writes with the operator's key, and one way: the other is entered in the first guest's list,
  // and nothing in the other's own.
  void Befriend(const Guest& one, const std::string& other) {
    const auto reply =
        client->Post("/v1/operator/put",
                     {{"X-Operator-Key", Files::Read(ServerCloud::operatorKey).value_or("")}},
                     Json{{"path", "UsersList/" + one.id + "/FriendsList/" + other},
                          {"document", true},
                          {"value", {{"IsFriend", true}}}}
                         .dump(),
                     "application/json");
    ASSERT_TRUE(reply && reply->status == 200);
  }

  // The pushes waiting for the guest, as the first event of the stream tells them.
  Json Waiting(const Guest& guest) {
    std::string text;
    client->Get("/v1/push", {{"Authorization", "Bearer " + guest.token}},
                [&text](const char* data, std::size_t size) {
                  // Returning false once the blank line that ends an event has come makes the
                  // client drop the stream, which would otherwise stay open.
                  text.append(data, size);
                  return text.find("\n\n") == std::string::npos;
                });
    // The JSON lies between the six characters of "data: " and the blank line: "data: {}" gives an
    // empty object. Null means that no event came, which differs from an empty queue.
    if (!text.starts_with("data: ")) return nullptr;
    return Json::parse(text.substr(6, text.find("\n\n") - 6));
  }

  std::unique_ptr<httplib::Client> client;
};

TEST_F(Pushes, OnlyTheGamesNoticesGoAndOnlyToAFriend) {
  const Guest sender = SignInAsGuest(*client), friendly = SignInAsGuest(*client),
              stranger = SignInAsGuest(*client);
  Befriend(sender, friendly.id);
  struct Case {
    std::string to, title, body;
    int status;
  };
  // The first four each break one thing: the receiver is no friend, the text does not belong to
  // the title, the title is unknown, or the friend's id has a path added to it.
  for (const Case& sent : std::vector<Case>{
           {stranger.id, "friend_added", "A new friend added you", 403},
           {friendly.id, "friend_added", "Your account is locked", 403},
           {friendly.id, "account_locked", "A new friend added you", 403},
           {friendly.id + "/x", "friend_added", "A new friend added you", 403},
           {friendly.id, "friend_added", "A new friend added you", 200},
           {friendly.id, "request_life", "Your friend requested a life", 200},
           {friendly.id, "life_shared", "Your friend shared a life", 200},
       })
    EXPECT_EQ(Send(sender, sent.to, sent.title, sent.body), sent.status)
        << sent.to << " " << sent.title << " " << sent.body;

  const Json waiting = Waiting(friendly);
  ASSERT_TRUE(waiting.is_object()) << waiting;
  std::vector<std::string> titles;
  for (const auto& [id, push] : waiting.items()) {
    EXPECT_EQ(push.value("sender", ""), sender.id);
    titles.push_back(push.value("title", ""));
  }
  // Checks the order as well, and that the refused pushes to this friend left nothing in the
  // queue.
  EXPECT_THAT(titles, testing::ElementsAre("friend_added", "request_life", "life_shared"));
  EXPECT_EQ(Waiting(stranger), Json::object());
}

TEST_F(Pushes, AQueueThatIsNeverTakenKeepsOnlyTheNewest) {
  const Guest sender = SignInAsGuest(*client), friendly = SignInAsGuest(*client);
  Befriend(sender, friendly.id);
  // With the one below, 25 pushes are sent and 20 stay, so the five oldest make way. Sending to a
  // full queue still answers 200.
  for (int push = 0; push < 24; ++push)
    ASSERT_EQ(Send(sender, friendly.id, "request_life", "Your friend requested a life"), 200);
  // A title of its own tells this last push from the 24 before it.
  ASSERT_EQ(Send(sender, friendly.id, "life_shared", "Your friend shared a life"), 200);
  const Json waiting = Waiting(friendly);
  ASSERT_EQ(waiting.size(), 20u) << waiting;
  EXPECT_EQ(waiting.back().value("title", ""), "life_shared");
}

}  // namespace
}  // namespace vomple

// The back end's serving under many games at once: connections that arrive together all get in,
// worker threads come and go with the connections, and a listener wakes only for its own document.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/AccessRules.h"
#include "app/CloudDefaults.h"
#include "driver/TemporaryFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Http.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/remote/RemoteAuth.h"
#include "platform/services/remote/RemoteDatabases.h"
#include "server/Backend.h"
#include "server/WorkerPool.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Opens `count` connections to the port at once, and tells how many the system has taken within
// `patience`, whether or not anyone has accepted them yet.
int ConnectionsTaken(int port, int count, std::chrono::milliseconds patience) {
  std::vector<pollfd> sockets;
  for (int index = 0; index < count; ++index) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    sockets.push_back({socket, POLLOUT, 0});
  }
  int taken = 0;
  const auto end = Clock::now() + patience;
  for (std::vector<pollfd> waiting = sockets; !waiting.empty() && Clock::now() < end;) {
    ::poll(waiting.data(), waiting.size(), 50);
    std::erase_if(waiting, [&taken](const pollfd& socket) {
      if (!socket.revents) return false;
      int error = 0;
      socklen_t size = sizeof error;
      getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size);
      taken += error == 0;
      return true;
    });
  }
  for (const pollfd& socket : sockets) ::close(socket.fd);
  return taken;
}

TEST(Serving, PlainHttpIsServedOnLoopbackOnly) {
  // A back end that served would run until the time limit ends it.
  for (const std::string host : {"0.0.0.0", "::", "10.77.1.1"}) {
    const std::string command = "timeout 10 '" + (Files::Programs() / "zelvory-cloud").string() +
                                "' --database 'host=/nonexistent' --port 0 --host " + host +
                                " 2>&1";
    FILE* output = popen(command.c_str(), "r");
    std::string said;
    for (char line[512]; fgets(line, sizeof line, output);) said += line;
    const int status = pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << host << ": " << said;
    EXPECT_THAT(said, testing::HasSubstr("loopback only")) << host;
  }
}

TEST(Serving, ConnectionsThatComeTogetherAllGetIn) {
  // No database is needed to be connected to; the back end's own queue is what is measured,
  // before it accepts anything.
  const AccessRules rules;
  BackendOptions options;
  options.database = "host=/nonexistent dbname=none connect_timeout=1";
  Backend backend(options, rules, CloudDefaults());
  const int port = backend.Bind();
  EXPECT_EQ(ConnectionsTaken(port, 200, 3s), 200);
}

TEST(Serving, WorkersComeWithTheWorkUpToTheLimitAndLeaveWhenIdle) {
  constexpr int kLimit = 6;
  WorkerPool pool(kLimit, 1s);
  EXPECT_EQ(pool.Threads(), 0u);

  std::mutex mutex;
  std::condition_variable changed;
  int running = 0, mostAtOnce = 0, done = 0;
  bool release = false;
  for (int job = 0; job < kLimit + 3; ++job)
    pool.enqueue([&] {
      std::unique_lock lock(mutex);
      mostAtOnce = std::max(mostAtOnce, ++running);
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
      --running;
      ++done;
      changed.notify_all();
    });
  {
    std::unique_lock lock(mutex);
    // Every worker that may be made is at work at once; the rest wait their turn.
    EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return running == kLimit; }));
    EXPECT_EQ(pool.Threads(), std::size_t{kLimit});
    release = true;
    changed.notify_all();
    EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return done == kLimit + 3; }));
  }
  EXPECT_EQ(mostAtOnce, kLimit);

  // Idle, they leave; the next job finds the pool empty but for the worker made for it.
  for (const auto end = Clock::now() + 10s; pool.Threads() > 0 && Clock::now() < end;)
    std::this_thread::sleep_for(20ms);
  ASSERT_EQ(pool.Threads(), 0u);
  std::atomic<bool> ran = false;
  pool.enqueue([&] { ran = true; });
  EXPECT_EQ(pool.Threads(), 1u);
  for (const auto end = Clock::now() + 5s; !ran && Clock::now() < end;)
    std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(ran);
}

// A player of the server's cloud on the service layer alone.
struct Player {
  Player(const std::filesystem::path& profile, Http& http, AnswerQueue& answers)
      : memory(profile),
        cloud(ServerCloud::address, http, answers),
        auth(cloud, memory, answers, profile),
        documents(cloud, auth) {}

  DeviceMemory memory;
  RemoteCloud cloud;
  RemoteAuth auth;
  RemoteDocumentDatabase documents;
  std::string id;
};

TEST(Serving, AListenerHearsItsOwnDocumentAndNotItsNeighbours) {
  if (ServerCloud::address.empty()) GTEST_SKIP() << "runs on a server's cloud only";
  const TemporaryFolder folder;
  for (const char* profile : {"one", "other"}) std::filesystem::create_directory(folder / profile);
  Http http;
  AnswerQueue answers;
  Player one(folder / "one", http, answers), other(folder / "other", http, answers);
  const auto pumpUntil = [&](const std::function<bool()>& done, Clock::duration limit = 10s) {
    for (const auto end = Clock::now() + limit; !done() && Clock::now() < end;) {
      http.Poll(5ms);
      answers.Deliver();
      one.cloud.Step();
      other.cloud.Step();
    }
    return done();
  };
  int written = 0;
  const OnDone counted = [&](const Outcome& outcome) {
    EXPECT_TRUE(outcome.Ok()) << outcome.error;
    ++written;
  };
  for (Player* player : {&one, &other})
    player->auth.SignInAnonymously([player](const Result<AuthUser>& user) {
      ASSERT_TRUE(user.Ok()) << user.error;
      player->id = user.value.id;
    });
  ASSERT_TRUE(pumpUntil([&] { return !one.id.empty() && !other.id.empty(); }));
  for (Player* player : {&one, &other})
    player->documents.Merge("UsersList/" + player->id, {{"MyName", "player"}}, counted);
  ASSERT_TRUE(pumpUntil([&] { return written == 2; }));

  std::vector<int> heard;
  const Subscription listening =
      one.documents.Listen("UsersList/" + one.id, [&heard](const Snapshot& document) {
        heard.push_back(document.Child("Levels").Int().value_or(0));
      });
  ASSERT_TRUE(pumpUntil([&] { return heard.size() == 1; }));
  for (int level = 1; level <= 3; ++level)
    other.documents.Merge("UsersList/" + other.id, {{"Levels", level}}, counted);
  ASSERT_TRUE(pumpUntil([&] { return written == 5; }));
  one.documents.Merge("UsersList/" + one.id, {{"Levels", 7}}, counted);
  ASSERT_TRUE(pumpUntil([&] { return heard.size() >= 2 && heard.back() == 7; }));
  pumpUntil([] { return false; }, 500ms);  // any late event comes meanwhile
  EXPECT_THAT(heard, testing::ElementsAre(0, 7));
}

}  // namespace
}  // namespace vomple

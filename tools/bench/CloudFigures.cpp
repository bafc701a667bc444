// The cloud on a server under load: a database and back ends of its own, and simulated players on
// the service layer alone (no game, no drawing) who sign in, save, ask their friends for lives and
// listen for them. Every phase is bounded in count and time.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Figures.h"
#include "driver/TemporaryFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Http.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/remote/RemoteAuth.h"
#include "platform/services/remote/RemoteDatabases.h"

namespace vomple {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPlayers = 1000;
constexpr int kFewPlayers = 100;
constexpr int kStoredPlayers = 100000;
constexpr auto kPhase = 10s;
constexpr auto kRequestGap = 200ms;  // between one player's asks for a life

std::string Run(const std::string& command) {
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot run " + command);
  std::string last;
  for (char line[512]; fgets(line, sizeof line, output);) last = line;
  if (pclose(output) != 0) throw std::runtime_error("failed: " + command);
  while (last.ends_with('\n')) last.pop_back();
  return last;
}

double Milliseconds(Clock::duration length) {
  return std::chrono::duration<double, std::milli>(length).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

struct Player {
  Player(const std::filesystem::path& profile, const std::string& address, Http& http,
         AnswerQueue& answers)
      : memory(profile), cloud(address, http, answers), auth(cloud, memory, answers, profile) {}

  DeviceMemory memory;
  RemoteCloud cloud;
  RemoteAuth auth;
  std::string id;
  // The databases, through one back end or another.
  std::unique_ptr<RemoteCloud> otherCloud;
  std::unique_ptr<RemoteRealtimeDatabase> database;
  std::unique_ptr<RemoteDocumentDatabase> documents;
  Subscription listening;
};

class Crowd {
 public:
  Crowd(const std::filesystem::path& folder, std::string address)
      : folder_(folder), address_(std::move(address)) {}

  void Add(int count) {
    const std::size_t first = players_.size();
    for (int index = 0; index < count; ++index) {
      const std::filesystem::path profile = folder_ / ("player" + std::to_string(players_.size()));
      std::filesystem::create_directories(profile);
      players_.push_back(std::make_unique<Player>(profile, address_, http_, answers_));
      Player& player = *players_.back();
      player.database = std::make_unique<RemoteRealtimeDatabase>(player.cloud, player.auth);
      player.documents = std::make_unique<RemoteDocumentDatabase>(player.cloud, player.auth);
    }
    int left = count;
    for (std::size_t index = first; index < players_.size(); ++index) {
      Player* player = players_[index].get();
      player->auth.SignInAnonymously([this, player, &left](const Result<AuthUser>& user) {
        if (user.Ok()) player->id = user.value.id;
        if (!user.Ok()) why_ = user.error;
        --left;
      });
    }
    PumpUntil([&] { return left == 0; }, 120s);
    left = count;
    for (std::size_t index = first; index < players_.size(); ++index) {
      Player& player = *players_[index];
      if (player.id.empty()) throw std::runtime_error("a player could not sign in: " + why_);
      player.documents->Merge("UsersList/" + player.id, {{"MyName", player.id}},
                              [&left](const Outcome&) { --left; });
    }
    PumpUntil([&] { return left == 0; }, 60s);
  }

  // Points the databases of every other player at another back end.
  void Split(const std::string& otherAddress) {
    for (std::size_t index = 1; index < players_.size(); index += 2) {
      Player& player = *players_[index];
      player.listening.Stop();
      player.otherCloud = std::make_unique<RemoteCloud>(otherAddress, http_, answers_);
      player.database = std::make_unique<RemoteRealtimeDatabase>(*player.otherCloud, player.auth);
      player.documents = std::make_unique<RemoteDocumentDatabase>(*player.otherCloud, player.auth);
    }
  }

  // Every player saves as often as the cloud lets them for the length of a phase.
  std::vector<double> Saves(std::size_t count, double& perSecond) {
    std::vector<double> latencies;
    int outstanding = 0;
    bool running = true;
    std::function<void(Player&, int)> save = [&](Player& player, int turn) {
      const auto asked = Clock::now();
      ++outstanding;
      player.database->Update("User/" + player.id, {{"Lives", 1 + turn % 5}, {"inGameCoins", turn}},
                              [&, asked, turn, target = &player](const Outcome& outcome) {
                                --outstanding;
                                if (!outcome.Ok())
                                  throw std::runtime_error("a save failed: " + outcome.error);
                                latencies.push_back(Milliseconds(Clock::now() - asked));
                                if (running) save(*target, turn + 1);
                              });
    };
    const auto start = Clock::now();
    for (std::size_t index = 0; index < count; ++index) save(*players_[index], 0);
    PumpUntil([&] { return Clock::now() - start >= kPhase; }, kPhase + 1s);
    running = false;
    const auto end = Clock::now();
    PumpUntil([&] { return outstanding == 0; }, 30s);
    perSecond = latencies.size() / std::chrono::duration<double>(end - start).count();
    return latencies;
  }

  // Pairs of friends: the first of each asks the second for a life, and the second listens.
  std::vector<double> Gifts() {
    Befriend();
    std::map<std::string, Clock::time_point> sentAt;
    std::vector<double> latencies;
    for (std::size_t index = 1; index < players_.size(); index += 2) {
      Player& listener = *players_[index];
      const std::string giver = players_[index - 1]->id;
      listener.listening = listener.documents->Listen(
          "UsersList/" + listener.id, [&, giver](const Snapshot& document) {
            const std::string stamp = document.Child("LifeRequestByFriend").Child(giver).Text();
            const auto sent = sentAt.find(stamp);
            if (sent == sentAt.end()) return;
            latencies.push_back(Milliseconds(Clock::now() - sent->second));
            sentAt.erase(sent);
          });
    }
    PumpFor(2s);  // the streams open
    const auto start = Clock::now();
    int stamp = 0;
    while (Clock::now() - start < kPhase) {
      for (std::size_t index = 0; index + 1 < players_.size(); index += 2) {
        Player& giver = *players_[index];
        const std::string text = giver.id + "-" + std::to_string(++stamp);
        sentAt[text] = Clock::now();
        giver.documents->Merge("UsersList/" + players_[index + 1]->id,
                               {{"LifeRequestByFriend", {{giver.id, text}}}}, {});
      }
      PumpFor(kRequestGap);
    }
    PumpFor(2s);
    lost_ = sentAt.size();
    return latencies;
  }

  std::size_t Lost() const { return lost_; }

 private:
  void Befriend() {
    for (std::size_t index = 0; index + 1 < players_.size(); index += 2) {
      Player& one = *players_[index];
      Player& other = *players_[index + 1];
      for (auto [from, to] : {std::pair{&one, &other}, std::pair{&other, &one}})
        from->documents->Merge("UsersList/" + from->id + "/FriendsList/" + to->id,
                               {{"IsFriend", true}}, {});
    }
    PumpFor(3s);
  }

  void PumpFor(Clock::duration length) {
    const auto end = Clock::now() + length;
    PumpUntil([&] { return Clock::now() >= end; }, length + 1s);
  }

  void PumpUntil(const std::function<bool()>& done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > end) throw std::runtime_error("the cloud did not answer in time");
      http_.Poll(1ms);
      answers_.Deliver();
      for (const auto& player : players_) {
        player->cloud.Step();
        if (player->otherCloud) player->otherCloud->Step();
      }
    }
  }

  std::filesystem::path folder_;
  std::string address_;
  Http http_;
  AnswerQueue answers_;
  std::vector<std::unique_ptr<Player>> players_;
  std::size_t lost_ = 0;
  std::string why_;
};

void PrintLatencies(const char* what, const std::vector<double>& values) {
  std::printf("%s: median %.1f ms, 99th percentile %.1f ms (%zu)\n", what, Percentile(values, 0.5),
              Percentile(values, 0.99), values.size());
}

}  // namespace

void MeasureCloud() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const TemporaryFolder folder;
  std::filesystem::permissions(folder / "", std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const std::string server = (folder / "server").string();
  const std::string script = VOMPLE_SOURCE_FOLDER "/scripts/cloud-server";
  const std::string environment =
      "CLOUD_THREADS=3000 CLOUD_BACKEND='" + (Files::Programs() / "zelvory-cloud").string() + "' ";
  const std::string address = Run(environment + "'" + script + "' start '" + server + "'");
  struct Stopper {
    std::string command;
    ~Stopper() { std::system(command.c_str()); }
  } stopper{"'" + script + "' stop '" + server + "' >/dev/null"};

  Crowd crowd(folder / "players", address);
  double perSecond = 0;

  crowd.Add(kFewPlayers);
  const double fewStored = Percentile(crowd.Saves(kFewPlayers, perSecond), 0.5);
  Run("psql 'host=" + server + "/sockets dbname=cloud user=cloud' -qc \"INSERT INTO entries " +
      "SELECT 0, 'User', 'stored' || n, '{\\\"Lives\\\":5,\\\"LevelsUnlocked\\\":12}' " +
      "FROM generate_series(1, " + std::to_string(kStoredPlayers) + ") AS n\"");
  Run("psql 'host=" + server + "/sockets dbname=cloud user=cloud' -qc 'ANALYZE entries'");
  const double manyStored = Percentile(crowd.Saves(kFewPlayers, perSecond), 0.5);
  std::printf("a save with %d players stored, against one with %d: %.2f times (%.1f ms, %.1f ms)\n",
              kStoredPlayers, kFewPlayers, manyStored / fewStored, manyStored, fewStored);

  crowd.Add(kPlayers - kFewPlayers);
  const std::vector<double> saves = crowd.Saves(kPlayers, perSecond);
  std::printf("saves per second with %d players at once: %.0f\n", kPlayers, perSecond);
  PrintLatencies("a save", saves);
  PrintLatencies("a life request's write to the friend's listener", crowd.Gifts());
  std::printf("requests that no listener heard: %zu\n", crowd.Lost());

  // A second back end on the same database; every other player goes through it.
  const std::string port = (folder / "second.port").string();
  std::system(("setsid '" + (Files::Programs() / "zelvory-cloud").string() +
               "' --threads 3000 --connections 32 --database 'host=" + server +
               "/sockets dbname=cloud user=cloud' --port-file '" + port + "' >/dev/null 2>&1 & " +
               "echo $! > '" + port + ".pid'")
                  .c_str());
  for (int wait = 0; wait < 100 && !std::filesystem::exists(port); ++wait)
    std::this_thread::sleep_for(50ms);
  struct SecondStopper {
    std::string pidFile;
    ~SecondStopper() { std::system(("kill $(cat '" + pidFile + "')").c_str()); }
  } secondStopper{port + ".pid"};
  std::this_thread::sleep_for(200ms);
  crowd.Split("http://127.0.0.1:" + Files::Read(port).value_or("0").substr(0, 5));
  const std::vector<double> split = crowd.Saves(kPlayers, perSecond);
  std::printf("through two back ends: saves per second %.0f\n", perSecond);
  PrintLatencies("through two back ends, a save", split);
  PrintLatencies("through two back ends, a request heard by a listener on the other",
                 crowd.Gifts());
  std::printf("requests that no listener heard: %zu\n", crowd.Lost());
}

}  // namespace vomple

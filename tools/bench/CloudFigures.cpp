// The cloud on a server under load: a database and back ends of its own, and simulated players on
// the service layer alone (no game, no drawing) who sign in, save, ask their friends for lives,
// give them, and listen to their own documents. Every phase is bounded in count and time.
#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <thread>
#include <type_traits>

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
constexpr double kSavesAsked = 2000;  // a second, by all the players together, for a save's times
constexpr auto kGiftGap = 1s;         // between one pair's gifts
constexpr auto kUnheard = 5s;         // a gift not heard by then counts as lost
// The players are spread over this many threads, each with an HTTP client of its own, as they
// would be over machines of their own: one client for all would be the first to run out of time.
constexpr int kClients = 4;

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
  // The player's own document, as the game listens to it.
  Subscription listening;
  // A life given to this player that their listener has not yet heard of, since when.
  std::optional<Clock::time_point> given;
};

// What the gifts of one phase came to.
struct Gifts {
  std::vector<double> latencies;
  std::size_t lost = 0;
  double perSecond = 0;
};

// A giver and the friend they give to: the writes of their gift under way, and when the next is
// due while the phase runs.
struct Pair {
  int writing = 0;
  std::optional<Clock::time_point> due;
};

class Crowd {
 public:
  Crowd(const std::filesystem::path& folder, std::string address)
      : folder_(folder), address_(std::move(address)) {}

  // Players who sign in as guests, all at once, and write their social document.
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
        if (!user.Ok()) failure_ = "a player could not sign in: " + user.error;
        --left;
      });
    }
    PumpUntil([&] { return left == 0; }, 120s);
    left = count;
    for (std::size_t index = first; index < players_.size(); ++index) {
      Player& player = *players_[index];
      player.documents->Merge("UsersList/" + player.id, {{"MyName", player.id}},
                              Counted(left, "a social document"));
    }
    PumpUntil([&] { return left == 0; }, 60s);
  }

  // Every player listens to their own document, as the game does outside the board.
  void Listen() {
    for (const auto& player : players_) {
      Player* listener = player.get();
      listener->listening = listener->documents->Listen(
          "UsersList/" + listener->id,
          [this, listener](const Snapshot& document) { Heard(*listener, document); });
    }
    PumpFor(3s);  // the streams open
  }

  // Pairs of friends: the first of each gives lives to the second.
  void Befriend(const std::string& operatorKey) {
    for (std::size_t index = 0; index + 1 < players_.size(); index += 2)
      for (auto [from, to] : {std::pair{index, index + 1}, std::pair{index + 1, index}}) {
        const Json entry = {
            {"path", "UsersList/" + players_[from]->id + "/FriendsList/" + players_[to]->id},
            {"value", {{"IsFriend", true}}},
            {"document", true}};
        const Result<Json> put = players_[0]->cloud.Operate("put", entry, operatorKey);
        if (!put.Ok()) throw std::runtime_error("a friendship was refused: " + put.error);
      }
  }

  // Points the databases of every other player at another back end, and listens there.
  void Split(const std::string& otherAddress) {
    for (std::size_t index = 1; index < players_.size(); index += 2) {
      Player& player = *players_[index];
      player.listening.Stop();
      player.otherCloud = std::make_unique<RemoteCloud>(otherAddress, http_, answers_);
      player.database = std::make_unique<RemoteRealtimeDatabase>(*player.otherCloud, player.auth);
      player.documents = std::make_unique<RemoteDocumentDatabase>(*player.otherCloud, player.auth);
    }
    Listen();
  }

  // For the length of a phase, each of the first `count` players saves again as soon as the last
  // save is taken, or, given `asked` saves a second for all of them, at that pace.
  std::vector<double> Saves(std::size_t count, double& perSecond, double asked = 0) {
    std::vector<double> latencies;
    const auto start = Clock::now();
    const auto gap = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(asked > 0 ? count / asked : 0));
    std::vector<std::optional<Clock::time_point>> due(count);
    for (std::size_t index = 0; index < count; ++index) due[index] = start + gap * index / count;
    int outstanding = 0;
    int turn = 0;
    const auto save = [&](std::size_t index) {
      Player& player = *players_[index];
      const auto sent = Clock::now();
      ++outstanding;
      player.database->Update("User/" + player.id,
                              {{"Lives", 1 + turn % 5}, {"inGameCoins", ++turn}},
                              [&, sent, index](const Outcome& outcome) {
                                --outstanding;
                                if (!outcome.Ok()) failure_ = "a save failed: " + outcome.error;
                                latencies.push_back(Milliseconds(Clock::now() - sent));
                                due[index] = std::max(sent + gap, Clock::now());
                              });
    };
    while (Clock::now() - start < kPhase) {
      const auto now = Clock::now();
      for (std::size_t index = 0; index < count; ++index)
        if (due[index] && *due[index] <= now) {
          due[index].reset();
          save(index);
        }
      PumpFor(1ms);
    }
    const auto end = Clock::now();
    PumpUntil([&] { return outstanding == 0; }, 30s);
    perSecond = latencies.size() / std::chrono::duration<double>(end - start).count();
    return latencies;
  }

  // For the length of a phase, each pair goes through the game's gift of a life again and again:
  // the second asks the first, who gives it; the gift's news is timed from its write until the
  // second's listener hears it, and the second then clears the news.
  Gifts Give() {
    gifts_ = {};
    pairs_.clear();
    running_ = true;
    const auto start = Clock::now();
    for (std::size_t pair = 0; pair + 1 < players_.size(); pair += 2)
      pairs_[pair].due = start + kGiftGap * pair / players_.size();
    while (Clock::now() - start < kPhase) {
      const auto now = Clock::now();
      for (auto& [pair, state] : pairs_)
        if (state.due && *state.due <= now) {
          state.due.reset();
          Ask(pair);
        }
      for (auto& [pair, state] : pairs_)
        if (Player& asker = *players_[pair + 1]; asker.given && now - *asker.given > kUnheard) {
          asker.given.reset();
          ++gifts_.lost;
          Settle(pair);
        }
      PumpFor(1ms);
    }
    running_ = false;
    gifts_.perSecond =
        gifts_.latencies.size() / std::chrono::duration<double>(Clock::now() - start).count();
    PumpUntil([&] { return Quiet(); }, kUnheard + 5s);
    for (const auto& player : players_) gifts_.lost += player->given.has_value();
    return std::exchange(gifts_, {});
  }

 private:
  // A request for a life, with a loss of one first so that there is room for it.
  void Ask(std::size_t pair) {
    Player& giver = *players_[pair];
    Player& asker = *players_[pair + 1];
    asker.database->Update("User/" + asker.id, {{"Lives", 1}}, Step(pair, "a lost life"));
    asker.documents->Merge("UsersList/" + giver.id,
                           {{"LifeRequestByFriend", {{asker.id, std::to_string(++stamps_)}}},
                            {"LifeRequestAcknowledged", false}},
                           Step(pair, "a request for a life", [this, pair] { Grant(pair); }));
  }

  // The giver's side: the life in the friend's record, its news in the friend's document, and
  // the request used up.
  void Grant(std::size_t pair) {
    Player& giver = *players_[pair];
    Player& asker = *players_[pair + 1];
    giver.database->Update(
        "User/" + asker.id, {{"Lives", 2}},
        Step(pair, "a life given", [this, &giver, &asker, pair] {
          asker.given = Clock::now();
          giver.documents->Merge("UsersList/" + asker.id, {{"Lives", 2}, {"LifeShared", true}},
                                 Step(pair, "a gift's news"));
          giver.documents->Merge("UsersList/" + giver.id,
                                 {{"LifeRequestByFriend", {{asker.id, nullptr}}}},
                                 Step(pair, "a request's removal"));
        }));
  }

  void Heard(Player& listener, const Snapshot& document) {
    if (!listener.given || document.Child("LifeShared").Bool() != true) return;
    gifts_.latencies.push_back(Milliseconds(Clock::now() - *listener.given));
    listener.given.reset();
    const std::size_t pair = PairOf(listener);
    listener.documents->Merge("UsersList/" + listener.id, {{"LifeShared", false}},
                              Step(pair, "a gift's news cleared"));
  }

  // One write of a pair's gift, and what follows it; once none is left and nothing waits to be
  // heard, the next gift is due.
  OnDone Step(std::size_t pair, const char* what, std::function<void()> then = {}) {
    ++pairs_[pair].writing;
    return [this, pair, what, then](const Outcome& outcome) {
      if (!Fails(outcome, what) && then) then();
      --pairs_[pair].writing;
      Settle(pair);
    };
  }

  void Settle(std::size_t pair) {
    Pair& state = pairs_[pair];
    if (running_ && state.writing == 0 && !players_[pair + 1]->given)
      state.due = Clock::now() + kGiftGap;
  }

  std::size_t PairOf(const Player& player) const {
    for (std::size_t index = 0; index < players_.size(); ++index)
      if (players_[index].get() == &player) return index - index % 2;
    throw std::logic_error("no such player");
  }

  bool Quiet() const {
    return std::ranges::all_of(pairs_, [](const auto& pair) { return pair.second.writing == 0; }) &&
           std::ranges::none_of(players_,
                                [](const auto& player) { return player->given.has_value(); });
  }

  // Whether a write that the rules should take failed; that spoils the figures.
  bool Fails(const Outcome& outcome, const char* what) {
    if (!outcome.Ok()) failure_ = std::string(what) + " failed: " + outcome.error;
    return !outcome.Ok();
  }
  OnDone Counted(int& left, const char* what) {
    return [this, &left, what](const Outcome& outcome) {
      Fails(outcome, what);
      --left;
    };
  }

  void PumpFor(Clock::duration length) {
    const auto end = Clock::now() + length;
    PumpUntil([&] { return Clock::now() >= end; }, length + 1s);
  }

  void PumpUntil(const std::function<bool()>& done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
      if (!failure_.empty()) throw std::runtime_error(failure_);
      if (Clock::now() > end) throw std::runtime_error("the cloud did not answer in time");
      http_.Poll(1ms);
      answers_.Deliver();
      for (const auto& player : players_) {
        player->cloud.Step();
        if (player->otherCloud) player->otherCloud->Step();
      }
    }
    if (!failure_.empty()) throw std::runtime_error(failure_);
  }

  std::filesystem::path folder_;
  std::string address_;
  Http http_;
  AnswerQueue answers_;
  std::vector<std::unique_ptr<Player>> players_;
  std::string failure_;
  // The gifts of the phase under way.
  Gifts gifts_;
  std::map<std::size_t, Pair> pairs_;
  bool running_ = false;
  int stamps_ = 0;
};

// The crowds of every client thread, each doing its part of a phase at the same time.
class Crowds {
 public:
  Crowds(const std::filesystem::path& folder, const std::string& address) {
    for (int client = 0; client < kClients; ++client)
      crowds_.push_back(
          std::make_unique<Crowd>(folder / ("client" + std::to_string(client)), address));
  }

  void Add(int count) {
    Together([count](Crowd& crowd) { crowd.Add(count / kClients); });
  }
  void Befriend(const std::string& key) {
    Together([&key](Crowd& crowd) { crowd.Befriend(key); });
  }
  void Listen() {
    Together([](Crowd& crowd) { crowd.Listen(); });
  }
  void Split(const std::string& other) {
    Together([&other](Crowd& crowd) { crowd.Split(other); });
  }

  std::vector<double> Saves(int count, double& perSecond, double asked = 0) {
    std::vector<std::vector<double>> parts(kClients);
    std::vector<double> rates(kClients);
    Together([&](Crowd& crowd, int client) {
      parts[client] = crowd.Saves(count / kClients, rates[client], asked / kClients);
    });
    perSecond = std::accumulate(rates.begin(), rates.end(), 0.0);
    std::vector<double> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  Gifts Give() {
    std::vector<Gifts> parts(kClients);
    Together([&](Crowd& crowd, int client) { parts[client] = crowd.Give(); });
    Gifts all;
    for (const Gifts& part : parts) {
      all.latencies.insert(all.latencies.end(), part.latencies.begin(), part.latencies.end());
      all.lost += part.lost;
      all.perSecond += part.perSecond;
    }
    return all;
  }

 private:
  template <class Work>
  void Together(Work work) {
    std::vector<std::exception_ptr> failures(kClients);
    std::vector<std::thread> threads;
    for (int client = 0; client < kClients; ++client)
      threads.emplace_back([&, client] {
        try {
          if constexpr (std::is_invocable_v<Work, Crowd&, int>)
            work(*crowds_[client], client);
          else
            work(*crowds_[client]);
        } catch (...) {
          failures[client] = std::current_exception();
        }
      });
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
      if (failure) std::rethrow_exception(failure);
  }

  std::vector<std::unique_ptr<Crowd>> crowds_;
};

// The figures of the crowds, through one back end or two.
void ReportCrowds(Crowds& crowds, const std::string& through) {
  double perSecond = 0;
  crowds.Saves(kPlayers, perSecond);
  Report(fmt::format("{}saves a second, {} players at once", through, kPlayers), perSecond, "/s",
         "2,000 or more");
  const std::vector<double> saves = crowds.Saves(kPlayers, perSecond, kSavesAsked);
  Report(fmt::format("{}a save at {:.0f}/s, median", through, perSecond), Percentile(saves, 0.5),
         "ms", "");
  Report(fmt::format("{}a save at {:.0f}/s, 99th percentile", through, perSecond),
         Percentile(saves, 0.99), "ms", "50 or less");
  const Gifts gifts = crowds.Give();
  Report(fmt::format("{}a gift heard at {:.0f}/s, median", through, gifts.perSecond),
         Percentile(gifts.latencies, 0.5), "ms", "");
  Report(through + "a gift heard, 99th percentile", Percentile(gifts.latencies, 0.99), "ms",
         "200 or less");
  Report(through + "gifts never heard", double(gifts.lost), "", "none");
}

}  // namespace

void MeasureCloud() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  // Before the client threads: the library would otherwise set itself up in whichever came first.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const TemporaryFolder folder;
  std::filesystem::permissions(folder / "", std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const std::string server = (folder / "server").string();
  const std::string script = VOMPLE_SOURCE_FOLDER "/scripts/cloud-server";
  const std::string backend = (Files::Programs() / "zelvory-cloud").string();
  const std::string address =
      Run("CLOUD_BACKEND='" + backend + "' '" + script + "' start '" + server + "'");
  struct Stopper {
    std::string command;
    ~Stopper() { std::system(command.c_str()); }
  } stopper{"'" + script + "' stop '" + server + "' >/dev/null"};
  const std::string database = "host=" + server + "/sockets dbname=cloud user=cloud";
  const std::string operatorKey = Files::Read(server + "/operator-key").value_or("");

  Crowds crowds(folder / "players", address);
  double perSecond = 0;

  crowds.Add(kFewPlayers);
  const double fewStored = Percentile(crowds.Saves(kFewPlayers, perSecond), 0.5);
  Run("psql '" + database + "' -qc \"INSERT INTO entries " +
      "SELECT 0, 'User', 'stored' || n, '{\\\"Lives\\\":5,\\\"LevelsUnlocked\\\":12}' " +
      "FROM generate_series(1, " + std::to_string(kStoredPlayers) + ") AS n\"");
  Run("psql '" + database + "' -qc 'ANALYZE entries'");
  const double manyStored = Percentile(crowds.Saves(kFewPlayers, perSecond), 0.5);
  Report(fmt::format("a save's median, {} players stored against {}", kStoredPlayers, kFewPlayers),
         manyStored / fewStored, "times", "1.5 or less");

  crowds.Add(kPlayers - kFewPlayers);
  crowds.Befriend(operatorKey);
  crowds.Listen();
  ReportCrowds(crowds, "");

  // A second back end on the same database; every other player goes through it, so that each
  // gift is written through one and heard through the other.
  const std::string port = (folder / "second.port").string();
  std::system(("setsid '" + backend + "' --database '" + database + "' --port-file '" + port +
               "' >/dev/null 2>&1 & echo $! > '" + port + ".pid'")
                  .c_str());
  struct SecondStopper {
    std::string pidFile;
    ~SecondStopper() { std::system(("kill $(cat '" + pidFile + "')").c_str()); }
  } secondStopper{port + ".pid"};
  for (int wait = 0; wait < 100 && Files::Read(port).value_or("").empty(); ++wait)
    std::this_thread::sleep_for(50ms);
  crowds.Split("http://127.0.0.1:" + Files::Read(port).value_or("0").substr(0, 5));
  ReportCrowds(crowds, "two back ends: ");
}

}  // namespace vomple

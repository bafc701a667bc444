#include "server/Backend.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/services/cloud/CloudAccounts.h"
#include "platform/services/cloud/CloudRequests.h"
#include "platform/services/cloud/ShortLinks.h"
#include "server/ChangeFeed.h"
#include "server/PostgresStore.h"
#include "server/WorkerPool.h"

// Every request but a listener's is a POST of a JSON object to /v1/..., answered with a JSON
// object; a refusal has a status of 400 or more and {"error": SENTENCE}. The caller proves who they
// are with "Authorization: Bearer TOKEN", a token that the back end issued at sign-in and keeps
// only as a hash.

namespace vomple {
namespace {

using namespace std::chrono_literals;
using Access = CloudStore::Access;
using Shelf = CloudStore::Shelf;

constexpr std::size_t kTokenLength = 48;
constexpr double kRecentSignInSeconds = 300;
constexpr std::size_t kLargestBody = 1 << 20;
constexpr auto kKeepAlive = 15s;
// Many games connect at once. The library, built apart from us, listens with a queue of 5, which
// drops their connections until they try again seconds later; Bind() lengthens it to this.
constexpr int kWaitingConnections = 4096;
const std::string kSessions = "sessions";
// Wrong passwords for an account: after this many within the window, none is tried for a while.
const std::string kGuesses = "password guesses";
constexpr int kMostGuesses = 5;
constexpr double kGuessWindowSeconds = 15 * 60, kLockoutSeconds = 15 * 60;
const std::string kPushTopic = "push/";
// A game keeps three listeners open: its document, its referrals and its pushes. One that it has
// closed is counted until the back end next writes to it, a keep-alive later at most, so there is
// room for several that are replaced meanwhile.
constexpr int kStreamsPerHolder = 16;
// The pushes kept for a player who has not taken them; the oldest go first.
constexpr std::size_t kMostPushesWaiting = 20;

// A request that is refused, with the status and sentence to answer.
struct Refused : std::runtime_error {
  Refused(int status, const std::string& why) : std::runtime_error(why), status(status) {}
  int status;
};

// The back end runs no game, so its clock is the system's.
double UnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Json ParseBody(const std::string& text) {
  Json body;
  try {
    body = Files::ParseJson(text);
  } catch (const std::runtime_error& unreadable) {
    // The reason, such as a value nested too deeply to be stored, is the caller's to know.
    throw Refused(400, fmt::format("The request is refused: {}.", unreadable.what()));
  }
  if (!body.is_object()) throw Refused(400, "The request is not a JSON object.");
  return body;
}

std::string TextOf(const Json& body, const char* key) {
  const auto found = body.find(key);
  if (found == body.end() || !found->is_string()) throw Refused(400, "The request is incomplete.");
  return *found;
}

Credential CredentialOf(const Json& body) {
  const auto found = body.find("credential");
  if (found == body.end() || !found->is_object()) throw Refused(400, "The request is incomplete.");
  return {TextOf(*found, "provider") == "apple" ? Credential::Provider::Apple
                                                : Credential::Provider::Facebook,
          TextOf(*found, "token"), found->value("nonce", "")};
}

std::string BearerOf(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with("Bearer ") ? header.substr(7) : "";
}

Json UserJson(const AuthUser& user) {
  return {{"id", user.id}, {"name", user.displayName}, {"anonymous", user.anonymous}};
}

// Who is asking, by the token that they hold.
struct Caller {
  Identity who;
  std::string sessionKey;  // the token's hash; empty without one
  Snapshot session;
};

// The connections to the database, one to each request at a time, in the order the requests came:
// under load, one that came early must not lose its turn to later ones again and again.
class StorePool {
 public:
  StorePool(std::string conninfo, int size) : conninfo_(std::move(conninfo)), size_(size) {}

  template <class Work>
  auto With(Work&& work) {
    std::unique_ptr<PostgresStore> store = Take();
    struct Giver {
      StorePool& pool;
      std::unique_ptr<PostgresStore>& store;
      ~Giver() { pool.Give(std::move(store)); }
    } giver{*this, store};
    return work(*store);
  }

 private:
  std::unique_ptr<PostgresStore> Take() {
    std::unique_lock lock(mutex_);
    std::condition_variable turn;
    line_.push_back(&turn);
    turn.wait(lock, [&] { return line_.front() == &turn && (!idle_.empty() || open_ < size_); });
    line_.pop_front();
    WakeNext();
    if (!idle_.empty()) {
      std::unique_ptr<PostgresStore> store = std::move(idle_.back());
      idle_.pop_back();
      return store;
    }
    ++open_;
    lock.unlock();
    try {
      return std::make_unique<PostgresStore>(conninfo_);
    } catch (...) {
      lock.lock();
      --open_;
      WakeNext();
      throw;
    }
  }

  void Give(std::unique_ptr<PostgresStore> store) {
    std::lock_guard lock(mutex_);
    if (store) idle_.push_back(std::move(store));
    WakeNext();
  }

  // Only the first in line looks, with the lock held.
  void WakeNext() {
    if (!line_.empty()) line_.front()->notify_one();
  }

  std::string conninfo_;
  int size_;
  std::mutex mutex_;
  std::deque<std::condition_variable*> line_;  // those waiting, first come first
  std::vector<std::unique_ptr<PostgresStore>> idle_;
  int open_ = 0;
};

// Each listener's stream holds a worker thread for its whole life, so they are counted: one
// session, or one address without a token, keeps only a few open, and all of them together leave
// workers free for every other request.
class StreamCount {
 public:
  explicit StreamCount(int threads) : most_(std::max(1, threads - std::max(2, threads / 4))) {}

  // A place for one more stream of the holder, given back when the last copy goes; null when there
  // is no room.
  std::shared_ptr<void> Enter(const std::string& holder) {
    std::lock_guard lock(mutex_);
    int& held = held_[holder];
    if (held >= kStreamsPerHolder || total_ >= most_) {
      if (held == 0) held_.erase(holder);
      return nullptr;
    }
    ++held;
    ++total_;
    return std::shared_ptr<void>(this, [this, holder](void*) { Leave(holder); });
  }

 private:
  void Leave(const std::string& holder) {
    std::lock_guard lock(mutex_);
    --total_;
    if (--held_[holder] == 0) held_.erase(holder);
  }

  const int most_;
  std::mutex mutex_;
  std::map<std::string, int> held_;
  int total_ = 0;
};

}  // namespace

struct Backend::State {
  State(BackendOptions given, const AccessPolicy& policy, Json nodeDefaults)
      : options(std::move(given)),
        rules(policy),
        defaults(std::move(nodeDefaults)),
        pool(options.database, options.connections),
        readers(options.database, options.readerConnections),
        feed(options.database),
        streams(options.threads) {
    if (options.certificate.empty())
      server = std::make_unique<httplib::Server>();
    else
      server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(),
                                                    options.privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("The certificate cannot be used.");
    server->new_task_queue = [threads = options.threads] { return new WorkerPool(threads); };
    server->set_socket_options([this](socket_t socket) {
      httplib::default_socket_options(socket);
      if (listening < 0) listening = socket;
    });
    // Small answers go at once, not after the other end's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    // A kept-alive connection holds its thread while it waits for the next request, and the
    // library looks at it every few milliseconds meanwhile: a game that has gone quiet lets go.
    server->set_keep_alive_max_count(100000);
    server->set_keep_alive_timeout(5);
    server->set_payload_max_length(kLargestBody);
    Route();
  }

  // With `lenient`, a token that has expired is as none.
  Caller Identify(CloudStore& store, const std::string& token, bool lenient = false) {
    if (token.empty()) return {};
    const std::string key = Crypto::Sha256Hex(token);
    const Snapshot session(store.Get(Shelf::Accounts, kSessions, key));
    if (!session.Exists()) {
      if (lenient) return {};
      throw Refused(401, "The sign-in has expired.");
    }
    return {{session.Child("user").Text(), session.Child("former").Text(),
             session.Child("made").Bool().value_or(false)},
            key,
            session};
  }

  // `former` is the user whose data the device may still read and remove; `made` tells whether
  // this sign-in made the account.
  std::string OpenSession(CloudStore& store, const std::string& user, const std::string& former,
                          bool made) {
    // It begins with the user id, as the embedded cloud's tokens do.
    const std::string token = user + "." + Crypto::RandomId(kTokenLength);
    store.Put(Shelf::Accounts, kSessions, Crypto::Sha256Hex(token),
              {{"user", user}, {"former", former}, {"made", made}, {"began", UnixTime()}});
    return token;
  }

  // Runs one request's work in one transaction, as the caller, and answers.
  using Work = std::function<Json(Caller&, CloudData&, PostgresStore&)>;
  void Serve(const httplib::Request& request, httplib::Response& response, Access access,
             const Work& work, bool lenient = false, StorePool* from = nullptr) {
    Json answer;
    int status = 200;
    try {
      const std::string token = BearerOf(request);
      answer = (from ? *from : pool).With([&](PostgresStore& store) {
        Json result;
        store.Transact(access, [&] {
          CloudData data(store, defaults);
          Caller caller = Identify(store, token, lenient);
          result = work(caller, data, store);
        });
        return result;
      });
      if (!answer.is_object()) answer = Json::object();
    } catch (const Refused& refusal) {
      status = refusal.status;
      answer = {{"error", refusal.what()}};
    } catch (const StoreUnreachable& trouble) {
      status = 503;
      answer = {{"error", trouble.what()}};
    } catch (const CloudAccounts::WrongPassword& wrong) {
      status = 400;
      answer = {{"error", wrong.what()}};
      NoteWrongPassword(wrong.userId);
    } catch (const std::invalid_argument&) {
      status = 400;
      answer = {{"error", "The path is malformed."}};
    } catch (const std::exception& error) {
      const std::string why = error.what();
      status = why == "Permission denied." ? 403 : 400;
      answer = {{"error", why}};
    }
    response.status = status;
    response.set_content(answer.dump(-1, ' ', false, Json::error_handler_t::replace),
                         "application/json");
  }

  // In a transaction of its own, since the request's was undone. The account's guesses are kept
  // in the database, which all back ends share.
  void NoteWrongPassword(const std::string& userId) {
    try {
      pool.With([&](PostgresStore& store) {
        store.Transact(Access::Write, [&] {
          const double now = UnixTime();
          const Snapshot had(store.Get(Shelf::Accounts, kGuesses, userId));
          double since = had.Child("since").Real().value_or(0);
          int count = static_cast<int>(had.Child("count").Real().value_or(0));
          if (now - since > kGuessWindowSeconds) count = 0;
          if (count == 0) since = now;
          if (++count >= kMostGuesses)
            store.Put(Shelf::Accounts, kGuesses, userId, {{"lockedUntil", now + kLockoutSeconds}});
          else
            store.Put(Shelf::Accounts, kGuesses, userId, {{"count", count}, {"since", since}});
        });
        return 0;
      });
    } catch (const std::exception& error) {
      Log::Warn("A wrong password could not be counted: {}", error.what());
    }
  }

  using Handler = std::function<Json(const Json& body, Caller&, CloudData&, PostgresStore&)>;
  // A `lenient` request goes on as nobody's when its token has expired.
  void Post(const std::string& path, Access access, Handler handler, bool lenient = false) {
    server->Post("/v1/" + path, [this, access, handler, lenient](const httplib::Request& request,
                                                                 httplib::Response& response) {
      Json body;
      try {
        body = ParseBody(request.body);
      } catch (const Refused& refusal) {
        response.status = refusal.status;
        return response.set_content(Json{{"error", refusal.what()}}.dump(), "application/json");
      }
      Serve(
          request, response, access,
          [&](Caller& caller, CloudData& data, PostgresStore& store) {
            return handler(body, caller, data, store);
          },
          lenient);
    });
  }

  void Route();
  void RouteAccounts();
  void RouteDatabases();
  void RouteListeners();
  void RouteOperator();
  void RouteFunctions();
  void Listen(const httplib::Request& request, httplib::Response& response,
              const std::string& topic, std::function<Json(const Identity&, CloudData&)> read);

  BackendOptions options;
  const AccessPolicy& rules;
  Json defaults;
  StorePool pool;
  // The listeners' reads have connections of their own, so that a change reaches them without
  // waiting in line behind the writes.
  StorePool readers;
  ChangeFeed feed;
  StreamCount streams;
  std::unique_ptr<httplib::Server> server;
  socket_t listening = -1;
};

namespace {

const Identity& DemandSignedIn(const Caller& caller) {
  if (caller.who.userId.empty()) throw Refused(401, "Nobody is signed in.");
  return caller.who;
}

// No password is tried for an account that has had too many wrong ones of late.
void DemandUnlocked(CloudStore& store, const Credential& credential) {
  const std::string user = CloudAccounts::UserIdOf(store, CloudAccounts::Verify(credential));
  const Snapshot guesses(store.Get(Shelf::Accounts, kGuesses, user));
  if (!user.empty() && guesses.Child("lockedUntil").Real().value_or(0) > UnixTime())
    throw Refused(429, "Too many wrong passwords: please try again later.");
}

void ForgetGuesses(CloudStore& store, const std::string& user) {
  if (!store.Get(Shelf::Accounts, kGuesses, user).is_null())
    store.Put(Shelf::Accounts, kGuesses, user, nullptr);
}

bool IsGuest(CloudStore& store, const std::string& userId) {
  if (userId.empty()) return false;
  return Snapshot(store.Get(Shelf::Accounts, "users", userId)).Child("provider").Text() ==
         "anonymous";
}

}  // namespace

void Backend::State::Route() {
  // The back end answers for its database too: a game is in reach only while both are.
  server->Get("/v1/health", [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response, Access::Read,
          [](Caller&, CloudData&, PostgresStore&) { return Json::object(); });
  });
  RouteAccounts();
  RouteDatabases();
  RouteListeners();
  RouteOperator();
  RouteFunctions();
}

void Backend::State::RouteAccounts() {
  // A sign-in carries the token that the device held before, if any: the user whose data it was
  // still to remove stays reachable to it.
  Post(
      "auth/anonymous", Access::Write,
      [this](const Json&, Caller& caller, CloudData&, PostgresStore& store) {
        const AuthUser user = CloudAccounts::AddGuest(store);
        return Json{{"user", UserJson(user)},
                    {"token", OpenSession(store, user.id, caller.who.formerUserId, true)}};
      },
      true);
  // Over a guest, the account may also read and remove the guest's data. From then on the guest
  // is out of others' sight, in the same transaction, since the device may keep the account and
  // leave the guest behind at any moment, and a kill may stop whatever it says after that.
  Post(
      "auth/signin", Access::Write,
      [this](const Json& body, Caller& caller, CloudData& data, PostgresStore& store) {
        bool made = false;
        const Credential credential = CredentialOf(body);
        DemandUnlocked(store, credential);
        const AuthUser user = CloudAccounts::FindOrAddUser(store, credential, true, made);
        ForgetGuesses(store, user.id);
        std::string former = caller.who.formerUserId;
        if (body.contains("overGuest") && IsGuest(store, caller.who.userId)) {
          former = caller.who.userId;
          data.SetDeparted(former, true);
        }
        return Json{{"user", UserJson(user)}, {"token", OpenSession(store, user.id, former, made)}};
      },
      true);
  // The end of a trial that keeps the account: the guest goes, and its data stays the device's to
  // remove until it is gone.
  Post("auth/keep", Access::Write,
       [](const Json&, Caller& caller, CloudData& data, PostgresStore& store) {
         DemandSignedIn(caller);
         const std::string& guest = caller.who.formerUserId;
         const Snapshot account(store.Get(Shelf::Accounts, "users", guest));
         if (guest.empty() || (account.Exists() && account.Child("provider").Text() != "anonymous"))
           throw Refused(403, "Permission denied.");
         CloudAccounts::EraseUser(store, guest);
         data.SetDeparted(guest, true);
         return Json::object();
       });
  // A guest whose trial ended in its own progress is in sight again; one already left behind is
  // not, as it is no guest any more.
  Post("auth/return", Access::Write,
       [](const Json&, Caller& caller, CloudData& data, PostgresStore& store) {
         const Identity& who = DemandSignedIn(caller);
         if (!IsGuest(store, who.userId)) throw Refused(403, "Permission denied.");
         data.SetDeparted(who.userId, false);
         return Json::object();
       });
  // Once the device has removed the data of the user it left behind, the cloud forgets them.
  Post("auth/forget", Access::Write,
       [](const Json& body, Caller& caller, CloudData& data, PostgresStore& store) {
         // Only the one named: during a trial the session's former user is the waiting guest.
         const std::string former = caller.who.formerUserId;
         if (former.empty() || TextOf(body, "user") != former) return Json::object();
         const Snapshot account(store.Get(Shelf::Accounts, "users", former));
         if (account.Exists() && account.Child("provider").Text() != "anonymous")
           throw Refused(403, "Permission denied.");
         CloudAccounts::EraseUser(store, former);
         data.SetDeparted(former, false);
         // The session keeps its former user: requests that the device made before this one may
         // still be on their way, and the embedded cloud judges each by the identity it was made
         // with. Nothing of that user is left to reach, and no later sign-in carries them on.
         return Json::object();
       });
  // The device's own Apple credential carries no password after a restart, as the device keeps
  // none; then the session, which the device holds for that very account, is the proof.
  Post("auth/reauthenticate", Access::Write,
       [](const Json& body, Caller& caller, CloudData&, PostgresStore& store) {
         const Identity& who = DemandSignedIn(caller);
         const Credential credential = CredentialOf(body);
         const bool vouched = credential.provider == Credential::Provider::Apple &&
                              CloudAccounts::Verify(credential).password.empty();
         if (!vouched) DemandUnlocked(store, credential);
         CloudAccounts::DemandOwner(store, credential, who.userId, !vouched);
         if (!vouched) ForgetGuesses(store, who.userId);
         Json session = caller.session.Raw();
         session["began"] = UnixTime();
         store.Put(Shelf::Accounts, kSessions, caller.sessionKey, session);
         return Json::object();
       });
  // The token lives on, so that the device may still read and remove the user's data. One that
  // still reaches a user left behind before, whose data is yet to go, goes on reaching that one,
  // and the deleted user's data is reached with a new token.
  Post("auth/delete", Access::Write,
       [this](const Json&, Caller& caller, CloudData& data, PostgresStore& store) {
         const Identity& who = DemandSignedIn(caller);
         if (UnixTime() - caller.session.Child("began").Real().value_or(0) > kRecentSignInSeconds)
           throw Refused(403, "This needs a recent sign-in.");
         CloudAccounts::EraseUser(store, who.userId);
         data.SetDeparted(who.userId, true);
         const std::string& earlier = who.formerUserId;
         const bool reachesEarlier =
             !earlier.empty() && earlier != who.userId && data.IsDeparted(earlier);
         store.Put(Shelf::Accounts, kSessions, caller.sessionKey,
                   {{"user", ""}, {"former", reachesEarlier ? earlier : who.userId}, {"began", 0}});
         if (!reachesEarlier) return Json::object();
         return Json{{"token", OpenSession(store, "", who.userId, false)}};
       });
  // A user left behind whose data is still to be removed stays in the device's reach, as after a
  // deletion: the session acts for nobody, but keeps its way to that data.
  Post("auth/signout", Access::Write,
       [](const Json&, Caller& caller, CloudData& data, PostgresStore& store) {
         if (caller.sessionKey.empty()) return Json::object();
         const std::string& former = caller.who.formerUserId;
         if (!former.empty() && data.IsDeparted(former))
           store.Put(Shelf::Accounts, kSessions, caller.sessionKey,
                     {{"user", ""}, {"former", former}, {"began", 0}});
         else
           store.Put(Shelf::Accounts, kSessions, caller.sessionKey, nullptr);
         return Json::object();
       });
}

void Backend::State::RouteDatabases() {
  Post("db/read", Access::Read,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         const Json value = CloudRequests::ReadNode(rules, caller.who, TextOf(body, "path"), data);
         return Json{{"value", value}, {"tag", CloudRequests::TagOf(value)}};
       });
  Post(
      "db/update", Access::Write,
      [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
        const std::string path = TextOf(body, "path");
        const Json children = body.value("children", Json());
        if (!body.contains("tag")) {
          CloudRequests::UpdateNode(rules, caller.who, path, children, data);
          return Json{{"written", true}};
        }
        return Json{{"written", CloudRequests::UpdateIfTagged(
                                    rules, caller.who, path, TextOf(body, "tag"), children, data)}};
      });
  Post("db/remove", Access::Write,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         CloudRequests::RemoveNode(rules, caller.who, TextOf(body, "path"), data);
         return Json::object();
       });
  Post("doc/read", Access::Read,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         return Json{
             {"value", CloudRequests::ReadDocument(rules, caller.who, TextOf(body, "path"), data)}};
       });
  Post("doc/list", Access::Read,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         return Json{{"value", CloudRequests::ReadCollection(rules, caller.who,
                                                             TextOf(body, "path"), data)}};
       });
  Post("doc/merge", Access::Write,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         CloudRequests::MergeDocument(rules, caller.who, TextOf(body, "path"),
                                      body.value("fields", Json()), data);
         return Json::object();
       });
  Post("doc/delete", Access::Write,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         CloudRequests::DeleteDocument(rules, caller.who, TextOf(body, "path"), data);
         return Json::object();
       });
  // The maker is the caller, whatever the link says: it shows whose invite the link is.
  Post("links/create", Access::Write,
       [](const Json& body, Caller& caller, CloudData& data, PostgresStore&) {
         const std::string& maker = DemandSignedIn(caller).userId;
         const auto found = body.find("link");
         if (found == body.end() || !found->is_object())
           throw Refused(400, "The request is incomplete.");
         Json link = *found;
         link["maker"] = maker;
         const std::string code = Crypto::RandomId(ShortLinks::kCodeLength);
         data.AddShortLink(code, link);
         return Json{{"link", CloudData::kLinkAddress + code}};
       });
  Post("links/open", Access::Read, [](const Json& body, Caller&, CloudData& data, PostgresStore&) {
    return Json{{"value", data.ShortLink(TextOf(body, "link"))}};
  });
}

// A listener is a stream of server-sent events: the value as it is, then again whenever it changes.
void Backend::State::Listen(const httplib::Request& request, httplib::Response& response,
                            const std::string& topic,
                            std::function<Json(const Identity&, CloudData&)> read) {
  struct Stream {
    Stream(std::string bearer, std::shared_ptr<void> counted, ChangeFeed& feed,
           const std::string& topic)
        : token(std::move(bearer)), place(std::move(counted)), watch(feed, topic) {}
    std::string token;
    std::shared_ptr<void> place;  // in the count of streams, as long as the stream lasts
    ChangeFeed::Watch watch;      // held as long as the stream
    std::uint64_t seen = 0;
    std::optional<Json> sent;
  };
  const std::string token = BearerOf(request);
  std::shared_ptr<void> place =
      streams.Enter(token.empty() ? "address " + request.remote_addr : Crypto::Sha256Hex(token));
  if (!place) {
    response.status = 429;
    return response.set_content(Json{{"error", "Too many listeners are open."}}.dump(),
                                "application/json");
  }
  auto stream = std::make_shared<Stream>(token, std::move(place), feed, topic);
  // The first read answers a refusal with its status, before the stream begins.
  const auto readNow = [this, stream, read](httplib::Response& answer) {
    std::optional<Json> value;
    Serve(
        httplib::Request(), answer, Access::Read,
        [&](Caller& caller, CloudData& data, PostgresStore& store) {
          if (!stream->token.empty() && caller.sessionKey.empty())
            caller = Identify(store, stream->token);
          value = read(caller.who, data);
          return Json::object();
        },
        false, &readers);
    return value;
  };
  stream->seen = stream->watch.Version();
  httplib::Response refusal;
  const std::optional<Json> first = readNow(refusal);
  if (!first) {
    response.status = refusal.status;
    return response.set_content(refusal.body, "application/json");
  }
  stream->sent = first;

  response.set_header("Cache-Control", "no-store");
  response.set_chunked_content_provider(
      "text/event-stream", [this, stream, readNow](std::size_t, httplib::DataSink& sink) {
        if (stream->sent) {
          const std::string event =
              "data: " + stream->sent->dump(-1, ' ', false, Json::error_handler_t::replace) +
              "\n\n";
          stream->sent.reset();
          return sink.write(event.data(), event.size());
        }
        const std::uint64_t now = stream->watch.WaitPast(stream->seen, kKeepAlive);
        if (feed.Stopped()) return false;
        if (now == stream->seen) return sink.write(": still here\n\n", 14);
        stream->seen = now;
        httplib::Response scratch;
        const std::optional<Json> value = readNow(scratch);
        if (!value) return scratch.status < 500 ? false : sink.write(": out of reach\n\n", 16);
        const std::string event =
            "data: " + value->dump(-1, ' ', false, Json::error_handler_t::replace) + "\n\n";
        return sink.write(event.data(), event.size());
      });
}

void Backend::State::RouteListeners() {
  server->Get("/v1/listen", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.get_param_value("path");
    if (!request.has_param("field")) {
      // It wakes for writes of this document alone; a malformed path is refused by the first read.
      std::string topic = path;
      try {
        topic = CloudPath(path).Text();
      } catch (const std::invalid_argument&) {
      }
      return Listen(request, response, topic, [this, path](const Identity& who, CloudData& data) {
        return CloudRequests::ReadDocument(rules, who, path, data);
      });
    }
    const std::string field = request.get_param_value("field");
    const std::string text = request.get_param_value("value");
    Json value;
    try {
      value = Files::ParseJson(text);
    } catch (const std::runtime_error&) {
      // A value that is not JSON is taken as null.
    }
    Listen(request, response, path,
           [this, path, field, value](const Identity& who, CloudData& data) {
             return CloudRequests::ReadMatches(rules, who, path, field, value, data);
           });
  });
  // The pushes sent to the caller, each delivered once.
  server->Get("/v1/push", [this](const httplib::Request& request, httplib::Response& response) {
    std::string user;
    httplib::Response refusal;
    Serve(request, refusal, Access::Read, [&](Caller& caller, CloudData&, PostgresStore&) {
      user = DemandSignedIn(caller).userId;
      return Json::object();
    });
    if (user.empty()) {
      response.status = refusal.status;
      return response.set_content(refusal.body, "application/json");
    }
    Listen(request, response, kPushTopic + user, [this, user](const Identity&, CloudData& data) {
      Json messages = data.File().GetAll(Shelf::Housekeeping, kPushTopic + user);
      return messages;
    });
  });
  Post("push/taken", Access::Write,
       [](const Json& body, Caller& caller, CloudData&, PostgresStore& store) {
         const std::string& user = DemandSignedIn(caller).userId;
         for (const Json& id : body.value("ids", Json::array()))
           if (id.is_string())
             store.Put(Shelf::Housekeeping, kPushTopic + user, id.get<std::string>(), nullptr);
         return Json::object();
       });
}

void Backend::State::RouteFunctions() {
  // The sender is the caller, whatever the body says, and sends a friend only the game's notices.
  Post("functions/sendNotification", Access::Write,
       [this](const Json& body, Caller& caller, CloudData& data, PostgresStore& store) {
         const std::string& sender = DemandSignedIn(caller).userId;
         const std::string receiver = TextOf(body, "userId");
         const std::string title = TextOf(body, "title"), text = TextOf(body, "body");
         DemandAccess(rules.MaySendNotice(caller.who, receiver, title, text, data));
         if (store.Get(Shelf::Accounts, "users", receiver).is_null())
           throw Refused(404, "There is no such player.");
         const std::string id = fmt::format("{:020}-{}", static_cast<long long>(UnixTime() * 1e6),
                                            Crypto::RandomId(8));
         const std::string queue = kPushTopic + receiver;
         store.Put(Shelf::Housekeeping, queue, id,
                   {{"sender", sender}, {"title", title}, {"body", text}});
         const Json waiting = store.GetAll(Shelf::Housekeeping, queue);
         std::size_t excess =
             waiting.size() > kMostPushesWaiting ? waiting.size() - kMostPushesWaiting : 0;
         for (auto oldest = waiting.begin(); excess > 0; ++oldest, --excess)
           store.Put(Shelf::Housekeeping, queue, oldest.key(), nullptr);
         store.Announce(kPushTopic + receiver);
         return Json{{"sent", true}};
       });
  // The report's token is a secret, so it is not kept.
  Post("functions/inAppPurchaseDetailsSoap", Access::Write,
       [](const Json& body, Caller& caller, CloudData&, PostgresStore& store) {
         const std::string& sender = DemandSignedIn(caller).userId;
         Json report = body;
         report.erase("Token");
         store.KeepReport(sender, report);
         return Json{{"kept", true}};
       });
}

void Backend::State::RouteOperator() {
  const auto demandOperator = [this](const httplib::Request& request) {
    const std::string key = request.get_header_value("X-Operator-Key");
    const std::string& expected = options.operatorKey;
    if (expected.empty() || key.size() != expected.size() ||
        CRYPTO_memcmp(key.data(), expected.data(), key.size()) != 0)
      throw Refused(403, "Permission denied.");
  };
  const auto asOperator = [this, demandOperator](const char* path, Access access, Handler handler) {
    server->Post(std::string("/v1/operator/") + path, [this, demandOperator, access, handler](
                                                          const httplib::Request& request,
                                                          httplib::Response& response) {
      try {
        demandOperator(request);
        const Json body = ParseBody(request.body);
        Serve(httplib::Request(), response, access,
              [&](Caller& caller, CloudData& data, PostgresStore& store) {
                return handler(body, caller, data, store);
              });
      } catch (const Refused& refusal) {
        response.status = refusal.status;
        response.set_content(Json{{"error", refusal.what()}}.dump(), "application/json");
      }
    });
  };
  asOperator("get", Access::Read, [](const Json& body, Caller&, CloudData& data, PostgresStore&) {
    const CloudPath path(TextOf(body, "path"));
    if (body.value("document", false)) {
      if (path.Size() % 2 == 0) return Json{{"value", data.Document(path)}};
      const Json all = data.Collection(path);
      return Json{{"value", all.empty() ? Json() : all}};
    }
    return Json{{"value", data.Node(path)}};
  });
  asOperator("put", Access::Write, [](const Json& body, Caller&, CloudData& data, PostgresStore&) {
    const CloudPath path(TextOf(body, "path"));
    const Json value = body.value("value", Json());
    if (!body.value("document", false))
      data.SetNode(path, value);
    else if (value.is_null())
      data.DeleteDocument(path);
    else
      data.MergeDocument(path, value);
    return Json::object();
  });
  asOperator("reset", Access::Write, [](const Json&, Caller&, CloudData&, PostgresStore& store) {
    store.EraseEverything();
    return Json::object();
  });
}

Backend::Backend(BackendOptions options, const AccessPolicy& rules, Json defaults)
    : state_(std::make_unique<State>(std::move(options), rules, std::move(defaults))) {}

Backend::~Backend() { Stop(); }

int Backend::Bind() {
  const int port = state_->options.port == 0
                       ? state_->server->bind_to_any_port(state_->options.host)
                       : (state_->server->bind_to_port(state_->options.host, state_->options.port)
                              ? state_->options.port
                              : -1);
  if (port <= 0) throw std::runtime_error("The address cannot be bound.");
  // Listening again on a socket that listens changes only the length of its queue.
  if (state_->listening >= 0 && ::listen(state_->listening, kWaitingConnections) != 0)
    Log::Warn("The back end keeps the library's short queue of waiting connections.");
  return port;
}

void Backend::Serve() { state_->server->listen_after_bind(); }

void Backend::Stop() {
  state_->feed.Stop();
  state_->server->stop();
}

}  // namespace vomple

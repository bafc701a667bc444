// This device's connection to the cloud on a server. Requests go out over the game's HTTP client,
// and are answered in the order asked; reads go out together, but a write waits for everything
// asked before it, and everything after it waits for the write; listeners are streams of events
// that open again after a break. The device is in reach while the back end answers, and its
// database with it. A plain http address is refused unless it is on this machine, since tokens
// would cross the network in clear.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"
#include "platform/device/Json.h"
#include "platform/services/CloudClient.h"
#include "platform/services/cloud/CloudStore.h"
#include "platform/services/local/AnswerQueue.h"

namespace vomple {

class RemoteCloud : public CloudClient {
 public:
  using Access = CloudStore::Access;
  using OnAnswer = std::function<void(const Result<Json>&)>;

  // `authority` is the certificate file that Operate() trusts besides the system's.
  RemoteCloud(std::string address, Http& http, AnswerQueue& answers, std::string authority = "");
  ~RemoteCloud() override;

  void CheckDependencies(OnDone done) override;
  bool IsReachable() const override;
  std::string Trouble() const override { return refusal_; }

  // Posts `body` to /v1/OPERATION as the holder of `token` (none when empty), and answers with
  // the back end's JSON. Only the databases' requests are counted by FailNext(), as on the
  // embedded cloud, and the second half of one that takes two is not `counted`.
  void Call(std::string operation, Json body, std::string token, Access access, OnAnswer done,
            bool counted = true);
  // Delivers each event of the stream at /v1/QUERY, and opens it again after a break, until the
  // handle is dropped. A listener of documents names what it hears the writes of: its document,
  // or for a query the whole collection.
  [[nodiscard]] std::shared_ptr<void> Listen(std::string query, std::string token,
                                             std::function<void(const Json&)> delivered,
                                             std::string hears = "");
  // For the operator's tools, which wait for a write of theirs to reach the game: whether every
  // listener of that document or of its collection, as they are now, has heard from the back end
  // since.
  std::function<bool()> HeardSinceNow(const std::string& document) const;
  // The operator's way in, past the rules and whether or not the device is online. It blocks.
  Result<Json> Operate(const std::string& operation, const Json& body, const std::string& key);

  // Whether something asked is still unanswered: a request, a probe of the back end, or a
  // listener whose stream has not yet given its first value.
  bool IsWaiting() const;
  // Once a step.
  void Step();
  // Back online, it tries the cloud again at once.
  void SetOnline(bool isOnline) {
    online_ = isOnline;
    reachable_ |= isOnline;
  }
  const std::string& Address() const { return address_; }

  // Whether the address may carry tokens: https, or http on loopback, judged by the host that a
  // request connects to, with no user or password before it.
  static bool IsSafeAddress(const std::string& address);
  // A JSON text as the game reads any from the network: nesting beyond reason is refused.
  static Json ParseGuarded(const std::string& text);

 private:
  struct Pending;
  struct Stream;

  void SendWhatMayGo();
  void Send(const std::shared_ptr<Pending>& request);
  void Answer(Pending& request, const HttpResponse& response);
  void DeliverAnswered();
  void Open(Stream& stream);
  void Probe();

  std::string address_;
  Http& http_;
  std::string authority_;
  AnswerQueue& answers_;
  std::string refusal_;
  std::deque<std::shared_ptr<Pending>> pending_;  // in the order asked
  std::vector<std::weak_ptr<Stream>> streams_;
  bool online_ = true;
  bool reachable_ = true;
  bool probing_ = false;
  unsigned steps_ = 0;
};

}  // namespace vomple

/*
 * Carries requests to the back end and keeps streams open for listeners. Call queues a request,
 * SendWhatMayGo sends those whose turn has come, and DeliverAnswered hands out the replies in the
 * order of asking. A request that gets no answer, or a server error, marks the cloud unreachable
 * and fails the whole queue; a successful probe lifts the mark. Probes and the reopening of
 * streams happen in Step, so both depend on its being called regularly.
 */
#include "platform/services/remote/RemoteCloud.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/Url.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

// Both of these count calls of Step, not seconds.
constexpr unsigned kStepsBetweenProbes = 60;
constexpr unsigned kStepsBeforeReopening = 60;
constexpr const char* kUnreachable = "The network is unreachable.";

HttpRequest Request(const std::string& url, std::optional<Json> body, const std::string& token) {
  // Text that is not valid UTF-8 gets replacement characters; by default, dump would throw on it.
  HttpRequest request =
      body ? HttpRequest::PostJson(url, body->dump(-1, ' ', false, Json::error_handler_t::replace))
           : HttpRequest::Get(url);
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  return request;
}

}  // namespace

// Stays in the queue from Call until its answer is delivered. `sent` keeps it from going out
// twice, and `answer` holds a reply that came before those of requests further ahead.
struct RemoteCloud::Pending {
  std::string operation;
  Json body;
  std::string token;
  Access access;
  OnAnswer done;
  bool sent = false;
  std::optional<Result<Json>> answer;
};

struct RemoteCloud::Stream {
  std::string query;
  std::string token;
  std::function<void(const Json&)> delivered;
  std::string hears;           // a document, or a collection
  std::shared_ptr<void> open;  // the transfer, while there is one
  std::string unread;
  unsigned closedAt = 0;
  bool heard = false;  // since it was last opened
  // Not reset on reopening, since HeardSinceNow compares it with an earlier count.
  unsigned events = 0;
};

RemoteCloud::RemoteCloud(std::string address, Http& http, AnswerQueue& answers,
                         std::string authority)
    : address_(std::move(address)),
      http_(http),
      authority_(std::move(authority)),
      answers_(answers) {
  while (address_.ends_with('/')) address_.pop_back();
  // A refused address does not throw. The reason is kept, and while it is there IsReachable is
  // false and Call fails with it.
  if (!IsSafeAddress(address_))
    refusal_ = "The cloud's address must begin with https:// unless it is on this machine.";
}

RemoteCloud::~RemoteCloud() = default;

bool RemoteCloud::IsSafeAddress(const std::string& address) {
  const std::optional<Url::Destination> destination = Url::DestinationOf(address);
  // A user or password would stand where a reader of the address looks for its host.
  if (!destination || destination->login || destination->host.empty()) return false;
  if (destination->scheme == "https") return true;
  return destination->scheme == "http" && Url::IsLoopback(destination->host);
}

Json RemoteCloud::ParseGuarded(const std::string& text) {
  try {
    return Files::ParseJson(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("The cloud sent data that {}.", error.what()));
  }
}

void RemoteCloud::CheckDependencies(OnDone done) {
  answers_.Post([this, done = std::move(done)] {
    if (done) done(refusal_.empty() ? Outcome::Success() : Outcome::Failure(refusal_));
  });
}

bool RemoteCloud::IsReachable() const { return online_ && reachable_ && refusal_.empty(); }

void RemoteCloud::Call(std::string operation, Json body, std::string token, Access access,
                       OnAnswer done, bool counted) {
  const bool isDatabase = operation.starts_with("db/") || operation.starts_with("doc/");
  // IsDoomed is asked only about counted database requests; others, such as sign-ins, do not reach
  // it.
  const bool doomed = counted && isDatabase && IsDoomed(access);
  if (doomed || !IsReachable()) {
    const std::string why = doomed             ? "The request was lost."
                            : refusal_.empty() ? kUnreachable
                                               : refusal_;
    return answers_.Post([done = std::move(done), why] {
      if (done) done(Outcome::Failure(why));
    });
  }
  pending_.push_back(std::make_shared<Pending>(
      Pending{std::move(operation), std::move(body), std::move(token), access, std::move(done)}));
  SendWhatMayGo();
}

void RemoteCloud::SendWhatMayGo() {
  // Reads at the front go out together, but a write goes alone. With read A, read B, write C and
  // read D queued, A and B are sent at once, C when both have been delivered, and D after C. So a
  // read sees the writes asked for before it.
  for (std::size_t index = 0; index < pending_.size(); ++index) {
    const std::shared_ptr<Pending>& request = pending_[index];
    const bool isWrite = request->access == Access::Write;
    if (!request->sent && (!isWrite || index == 0)) Send(request);
    if (isWrite) return;
  }
}

void RemoteCloud::Send(const std::shared_ptr<Pending>& request) {
  request->sent = true;
  http_.Send(Request(address_ + "/v1/" + request->operation, request->body, request->token),
             [this, weak = std::weak_ptr(request)](const HttpResponse& response) {
               // A request that has left the queue, failed along with another, is gone by now and
               // its late reply is dropped. The lock also keeps the request alive while its own
               // answer is delivered.
               if (const std::shared_ptr<Pending> asked = weak.lock()) Answer(*asked, response);
             });
}

void RemoteCloud::Answer(Pending& asked, const HttpResponse& response) {
  // No answer, or one from a back end without its database: the cloud is out of reach, and
  // whatever waits fails with it.
  if (response.status == 0 || response.status >= 500) {
    if (reachable_) Log::Warn("The cloud is out of reach: {}", response.error);
    // Set before the callbacks run, so that a Call made from one of them is refused at once. The
    // queue is emptied first for the same reason: no callback can alter the list being walked.
    reachable_ = false;
    for (const auto& request : std::exchange(pending_, {}))
      if (request->done) Shielded([&] { request->done(Outcome::Failure(kUnreachable)); });
    return;
  }
  try {
    // A reply that cannot be parsed fails this request alone; the cloud still counts as reachable.
    const Json body = ParseGuarded(response.body);
    if (!response.Ok())
      asked.answer =
          Outcome::Failure(body.is_object() ? body.value("error", response.error) : response.error);
    else
      asked.answer = Result<Json>(body);
  } catch (const std::exception& error) {
    asked.answer = Outcome::Failure(error.what());
  }
  // Delivery comes first, because a waiting write may go only once it stands at the front.
  DeliverAnswered();
  SendWhatMayGo();
}

void RemoteCloud::DeliverAnswered() {
  // If the second request is answered before the first, its reply waits here until the first has
  // been delivered.
  while (!pending_.empty() && pending_.front()->answer) {
    const std::shared_ptr<Pending> answered = pending_.front();
    // Removed before its callback runs, which may make another Call and so change the queue.
    pending_.pop_front();
    if (answered->done) Shielded([&] { answered->done(*answered->answer); });
  }
}

// The caller owns the stream through the returned pointer, while the cloud keeps a weak one.
// Letting go of it ends the listening, and Step clears the entry away.
std::shared_ptr<void> RemoteCloud::Listen(std::string query, std::string token,
                                          std::function<void(const Json&)> delivered,
                                          std::string hears) {
  auto stream = std::make_shared<Stream>(
      Stream{std::move(query), std::move(token), std::move(delivered), std::move(hears)});
  streams_.push_back(stream);
  Open(*stream);
  return stream;
}

void RemoteCloud::Open(Stream& stream) {
  stream.unread.clear();
  stream.heard = false;
  // Set even when nothing can be opened, so that Step waits its full interval before the next try.
  stream.closedAt = steps_;
  if (!IsReachable()) return;
  // The callbacks need a weak pointer, as a strong one would keep the stream alive after its
  // listener let go. It is looked up in `streams_`, so Listen must add the stream before opening
  // it.
  const std::weak_ptr<Stream> weak = [&] {
    for (const auto& known : streams_)
      if (known.lock().get() == &stream) return known;
    return std::weak_ptr<Stream>();
  }();
  stream.open = http_.Stream(
      Request(address_ + "/v1/" + stream.query, std::nullopt, stream.token),
      [weak](const std::string& piece) {
        const std::shared_ptr<Stream> open = weak.lock();
        if (!open) return;
        open->unread += piece;
        // A piece may end anywhere, and an event ends at a blank line. "data: 1\n" followed by
        // "\ndata: 2" delivers 1 and leaves "data: 2" unread until its own blank line comes.
        for (std::size_t end; (end = open->unread.find("\n\n")) != std::string::npos;) {
          const std::string event = open->unread.substr(0, end);
          open->unread.erase(0, end + 2);
          if (!event.starts_with("data: ")) continue;
          // Noted before delivery, so that a listener asking IsWaiting or HeardSinceNow finds this
          // event counted.
          open->heard = true;
          ++open->events;
          open->delivered(ParseGuarded(event.substr(6)));
        }
      },
      [this, weak](const HttpResponse& response) {
        const std::shared_ptr<Stream> closed = weak.lock();
        if (!closed) return;
        if (!response.error.empty()) Log::Debug("A listener's stream ended: {}", response.error);
        if (response.status == 0 || response.status >= 500) reachable_ = false;
        // An empty `open` is what tells Step to reopen the stream, once enough steps have passed
        // since `closedAt`.
        closed->open.reset();
        closed->closedAt = steps_;
      });
}

bool RemoteCloud::IsWaiting() const {
  if (!pending_.empty() || probing_) return true;
  return std::ranges::any_of(streams_, [](const std::weak_ptr<Stream>& known) {
    const std::shared_ptr<Stream> stream = known.lock();
    return stream && stream->open && !stream->heard;
  });
}

// For "players/7", streams that hear that document or "players" count. The returned function turns
// true once each of them has had a further event or is gone, and is true at once if there were
// none.
std::function<bool()> RemoteCloud::HeardSinceNow(const std::string& document) const {
  const std::string collection = document.substr(0, document.rfind('/'));
  std::vector<std::pair<std::weak_ptr<Stream>, unsigned>> listening;
  for (const auto& known : streams_)
    if (const std::shared_ptr<Stream> stream = known.lock();
        stream && (stream->hears == document || stream->hears == collection))
      listening.emplace_back(known, stream->events);
  return [listening] {
    return std::ranges::all_of(listening, [](const auto& listener) {
      const std::shared_ptr<Stream> stream = listener.first.lock();
      return !stream || stream->events != listener.second;
    });
  };
}

void RemoteCloud::Step() {
  ++steps_;
  // Probes fall on multiples of the interval: a cloud lost at step 130 is first probed at 180.
  if (!reachable_ && online_ && !probing_ && steps_ % kStepsBetweenProbes == 0) Probe();
  std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
  for (const auto& known : streams_)
    if (const std::shared_ptr<Stream> stream = known.lock();
        stream && !stream->open && steps_ - stream->closedAt >= kStepsBeforeReopening)
      Open(*stream);
}

void RemoteCloud::Probe() {
  probing_ = true;
  http_.Send(HttpRequest::Get(address_ + "/v1/health"), [this](const HttpResponse& response) {
    probing_ = false;
    // A failed probe changes nothing, and Step tries again at the next multiple.
    if (!response.Ok()) return;
    Log::Info("The cloud is in reach again.");
    reachable_ = true;
  });
}

Result<Json> RemoteCloud::Operate(const std::string& operation, const Json& body,
                                  const std::string& key) {
  // The key opens everything, so it crosses the network only where a token may.
  if (!refusal_.empty()) return Outcome::Failure(refusal_);
  HttpRequest request = Request(address_ + "/v1/operator/" + operation, body, "");
  request.headers.emplace_back("X-Operator-Key", key);
  // Its own client, which works whether or not the game is online, waited for here: the operator's
  // tools have nothing else to do meanwhile, and a request ends within its time limit.
  Http http(authority_);
  std::optional<HttpResponse> answered;
  // The callback writes to a local variable, which works only because the loop below does not
  // leave before it is set.
  http.Send(request, [&answered](const HttpResponse& response) { answered = response; });
  while (!answered) http.Poll(100ms);
  const HttpResponse& response = *answered;
  // Checked before parsing, so that the operator reads the network's error and not a complaint
  // about an empty body.
  if (response.status == 0) return Outcome::Failure(response.error);
  try {
    const Json answer = ParseGuarded(response.body);
    if (!response.Ok()) return Outcome::Failure(answer.value("error", response.error));
    return answer;
  } catch (const std::exception& error) {
    return Outcome::Failure(error.what());
  }
}

}  // namespace vomple

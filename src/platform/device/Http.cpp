#include "platform/device/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <list>

#include "platform/device/Crypto.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kBlockingTimeLimit = 2s;
constexpr std::chrono::milliseconds kTimeLimit = 15s;
constexpr std::size_t kSizeLimit = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr long kStreamSilence = 40;  // seconds
constexpr std::chrono::milliseconds kStreamPatience{3};

HttpResponse Failure(std::string why) {
  HttpResponse response;
  response.error = std::move(why);
  return response;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
  return strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

HttpResponse ReadDataAddress(const std::string& url) {
  constexpr std::string_view kMarker = ";base64,";
  const std::size_t marker = url.find(kMarker);
  if (marker == std::string::npos) return Failure("Only Base64 data addresses are read");
  if (url.size() > kSizeLimit) return Failure("The data is too large");
  auto bytes = Crypto::FromBase64(std::string_view(url).substr(marker + kMarker.size()));
  if (!bytes) return Failure("The data address is malformed");
  return {"", 200, {}, std::move(*bytes)};
}

// One request on its way, and the response as far as it has come.
class Transfer {
 public:
  // Without a time limit it is a stream, whose pieces wait in Take().
  Transfer(const HttpRequest& request, std::chrono::milliseconds timeLimit,
           const std::string& authority) {
    CURL* curl = handle_.get();
    if (!authority.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A POST may carry a secret, which goes to the address asked and no further.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    if (timeLimit.count() > 0) {
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    } else {
      streaming_ = true;
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStreamSilence);
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request.body) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers)
      headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
  }

  CURL* Handle() const { return handle_.get(); }
  bool IsStream() const { return streaming_; }
  // What a stream has received since it was last asked.
  std::string Take() { return std::exchange(body_, {}); }

  HttpResponse Finish(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) return Failure("The response is too large");
    if (code != CURLE_OK) return Failure(curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{"", static_cast<int>(status), {}, std::move(body_)};
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));)
      response.headers.emplace_back(header->name, header->value);
    return response;
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    std::string& received = static_cast<Transfer*>(target)->body_;
    if (received.size() + size > kSizeLimit) return 0;
    received.append(data, size);
    return size;
  }

  bool streaming_ = false;

  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  std::string body_;
};

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return "";
}

struct Http::State {
  struct Open {
    std::unique_ptr<Transfer> transfer;
    Http::OnResponse done;
    Http::OnPiece received;        // for a stream
    std::weak_ptr<void> listener;  // for a stream: it ends when this does
  };
  struct Ended {
    HttpResponse response;
    Http::OnResponse done;
  };

  ~State() {
    for (const Open& request : open) curl_multi_remove_handle(multi, request.transfer->Handle());
    if (multi) curl_multi_cleanup(multi);
  }

  // Why the request cannot even start, if it cannot.
  std::optional<HttpResponse> Refusal(const std::string& url) const {
    if (url.empty()) return Failure("No address is set");
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://"))
      return Failure("Not an http or https address");
    if (!online) return Failure("The network is unreachable");
    return std::nullopt;
  }

  void Advance() {
    std::erase_if(open, [this](const Open& request) {
      const bool dropped = request.transfer->IsStream() && request.listener.expired();
      if (dropped) curl_multi_remove_handle(multi, request.transfer->Handle());
      return dropped;
    });
    int count = 0;
    curl_multi_perform(multi, &count);
    for (Open& request : open)
      if (request.transfer->IsStream())
        if (std::string piece = request.transfer->Take(); !piece.empty())
          pieces.push_back({request.listener, request.received, std::move(piece)});
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      const auto request = std::ranges::find(open, message->easy_handle,
                                             [](const Open& o) { return o.transfer->Handle(); });
      if (request->transfer->IsStream()) {
        if (std::string piece = request->transfer->Take(); !piece.empty())
          pieces.push_back({request->listener, request->received, std::move(piece)});
        if (request->listener.expired()) request->done = nullptr;
      }
      ended.push_back({request->transfer->Finish(message->data.result), std::move(request->done)});
      curl_multi_remove_handle(multi, request->transfer->Handle());
      open.erase(request);
    }
  }

  bool IsWaitingForAnswer() const {
    return std::ranges::any_of(open, [](const Open& o) { return !o.transfer->IsStream(); });
  }

  struct Piece {
    std::weak_ptr<void> listener;
    Http::OnPiece received;
    std::string text;
  };

  std::string authority;
  CURLM* multi = nullptr;  // Made on first use: most runs never need it.
  std::list<Open> open;
  std::vector<Piece> pieces;
  std::vector<Ended> ended;
  bool online = true;
};

Http::Http(std::string authority) : state_(std::make_unique<State>()) {
  state_->authority = std::move(authority);
}

Http::~Http() = default;

HttpResponse Http::Fetch(const HttpRequest& request) {
  if (auto refusal = state_->Refusal(request.url)) return *refusal;
  Transfer transfer(request, kBlockingTimeLimit, state_->authority);
  return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

void Http::Send(const HttpRequest& request, OnResponse done) {
  if (auto refusal = state_->Refusal(request.url)) {
    state_->ended.push_back({*refusal, std::move(done)});
    return;
  }
  if (!state_->multi) state_->multi = curl_multi_init();
  state_->open.push_back(
      {std::make_unique<Transfer>(request, kTimeLimit, state_->authority), std::move(done)});
  curl_multi_add_handle(state_->multi, state_->open.back().transfer->Handle());
}

std::shared_ptr<void> Http::Stream(const HttpRequest& request, OnPiece received, OnResponse ended) {
  auto listener = std::make_shared<int>(0);
  if (auto refusal = state_->Refusal(request.url)) {
    state_->ended.push_back({*refusal, std::move(ended)});
    return listener;
  }
  if (!state_->multi) state_->multi = curl_multi_init();
  state_->open.push_back(
      {std::make_unique<Transfer>(request, std::chrono::milliseconds(0), state_->authority),
       std::move(ended), std::move(received), listener});
  curl_multi_add_handle(state_->multi, state_->open.back().transfer->Handle());
  return listener;
}

void Http::Download(const std::string& url, OnResponse done) {
  if (StartsWith(url, "data:"))
    state_->ended.push_back({ReadDataAddress(url), std::move(done)});
  else
    Send(HttpRequest::Get(url), std::move(done));
}

void Http::Poll(std::chrono::milliseconds patience) {
  // Waits until an answer or a piece of a stream has come, or the patience is spent; for streams
  // alone only briefly, since they may stay silent for long.
  const auto budget = state_->IsWaitingForAnswer() ? patience : std::min(patience, kStreamPatience);
  const auto deadline = std::chrono::steady_clock::now() + budget;
  while (!state_->open.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    curl_multi_poll(state_->multi, nullptr, 0, std::max(0, static_cast<int>(left.count())),
                    nullptr);
    state_->Advance();
    if (left.count() <= 0 || !state_->ended.empty() || !state_->pieces.empty()) break;
  }
  for (const State::Piece& piece : std::exchange(state_->pieces, {}))
    if (!piece.listener.expired()) Shielded([&] { piece.received(piece.text); });
  for (const State::Ended& request : std::exchange(state_->ended, {}))
    if (request.done) Shielded([&] { request.done(request.response); });
}

bool Http::IsBusy() const { return state_->IsWaitingForAnswer() || !state_->ended.empty(); }

void Http::SetOnline(bool online) { state_->online = online; }

}  // namespace vomple

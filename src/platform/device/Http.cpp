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

constexpr std::chrono::milliseconds kTimeLimit = 15s;
constexpr std::size_t kSizeLimit = 4 << 20;
constexpr long kMostRedirects = 5;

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
  Transfer(const HttpRequest& request, std::chrono::milliseconds timeLimit) {
    CURL* curl = handle_.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A POST may carry a secret, which goes to the address asked and no further.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    if (request.body) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers)
      headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
  }

  CURL* Handle() const { return handle_.get(); }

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
    auto& received = *static_cast<std::string*>(target);
    if (received.size() + size > kSizeLimit) return 0;
    received.append(data, size);
    return size;
  }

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
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      const auto request = std::ranges::find(open, message->easy_handle,
                                             [](const Open& o) { return o.transfer->Handle(); });
      ended.push_back({request->transfer->Finish(message->data.result), std::move(request->done)});
      curl_multi_remove_handle(multi, request->transfer->Handle());
      open.erase(request);
    }
  }

  CURLM* multi = nullptr;  // Made on first use: most runs never need it.
  std::list<Open> open;
  std::vector<Ended> ended;
  bool online = true;
};

Http::Http() : state_(std::make_unique<State>()) {}

Http::~Http() = default;

void Http::Send(const HttpRequest& request, OnResponse done) {
  if (auto refusal = state_->Refusal(request.url)) {
    state_->ended.push_back({*refusal, std::move(done)});
    return;
  }
  if (!state_->multi) state_->multi = curl_multi_init();
  state_->open.push_back({std::make_unique<Transfer>(request, kTimeLimit), std::move(done)});
  curl_multi_add_handle(state_->multi, state_->open.back().transfer->Handle());
}

void Http::Download(const std::string& url, OnResponse done) {
  if (StartsWith(url, "data:"))
    state_->ended.push_back({ReadDataAddress(url), std::move(done)});
  else
    Send(HttpRequest::Get(url), std::move(done));
}

void Http::Poll(std::chrono::milliseconds patience) {
  if (!state_->open.empty()) {
    curl_multi_poll(state_->multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    state_->Advance();
  }
  for (const State::Ended& request : std::exchange(state_->ended, {}))
    if (request.done) Shielded([&] { request.done(request.response); });
}

bool Http::IsBusy() const { return !state_->open.empty() || !state_->ended.empty(); }

void Http::SetOnline(bool online) { state_->online = online; }

}  // namespace vomple

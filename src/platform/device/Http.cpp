/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven entirely by Poll. Send,
 * Stream and Download put a Transfer into the open list, or, when a request cannot start, a
 * failure straight into the ended list. Poll waits and calls Advance, which lets curl work and
 * moves what has arrived into the lists of pieces and ended requests. Poll then empties those
 * lists into the callbacks. So no callback runs inside the call that made its request, and nothing
 * moves unless Poll is called.
 */
#include "platform/device/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <list>

#include "platform/device/Crypto.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSizeLimit = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr long kStreamSilence = 40;  // seconds
constexpr std::chrono::milliseconds kStreamPatience{3};

struct Limits {
  std::chrono::milliseconds time;
  std::size_t size = kSizeLimit;
  // Pictures come from addresses that players write, so they may come only from the open web.
  bool publicOnly = false;
};

constexpr const char* kNotOnTheWeb = "The address is not on the open web";
// The time of zero is what makes a Transfer a stream. Since Take() empties the text, a stream's
// size limit bounds only what has gathered since the last call, not its whole length.
constexpr Limits kOrdinary{15s}, kPicture{10s, 2 << 20, true}, kStream{0ms};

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
  // Base64 spends 4 characters on 3 bytes, so 2 MiB of picture may take 2796202 characters after
  // the marker. The length is checked first, so larger data is never decoded.
  if (url.size() > kPicture.size * 4 / 3 + marker + kMarker.size())
    return Failure("The data is too large");
  auto bytes = Crypto::FromBase64(std::string_view(url).substr(marker + kMarker.size()));
  if (!bytes) return Failure("The data address is malformed");
  // It takes the form of a successful download, so the caller need not tell the two apart.
  return {"", 200, {}, std::move(*bytes)};
}

// One request on its way, and the response as far as it has come.
class Transfer {
 public:
  // Without a time limit it is a stream, whose pieces wait in Take().
  Transfer(const HttpRequest& request, const Limits& limits, const std::string& authority)
      : body_{limits.size, {}} {
    CURL* curl = handle_.get();
    // With an empty authority, curl keeps its own default certificates.
    if (!authority.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    const char* protocols = limits.publicOnly ? "https" : "http,https";
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    // Checked at each connection, so that neither a redirect nor a name that resolves otherwise
    // later leads inside.
    if (limits.publicOnly) {
      curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &Transfer::OpenPublicSocket);
      // OpenPublicSocket sets this flag, and Finish reads it to name the real cause.
      curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &refusedAddress_);
    }
    // A POST may carry a secret, which goes to the address asked and no further.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    if (limits.time.count() > 0) {
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    } else {
      streaming_ = true;
      // A stream has no total time limit. It ends with a timeout when less than a byte a second
      // has come for kStreamSilence.
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStreamSilence);
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // curl keeps this pointer, so a Transfer must not move while it runs. That is why State::Open
    // holds it by unique_ptr.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request.body) {
      // The size goes first, because curl copies as many bytes as it states. Without it the body
      // would be measured up to its first zero byte.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    // Appending gives back the head of the whole list, so the old head is released before the call
    // and the result is owned again after it.
    for (const auto& [name, value] : request.headers)
      headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
  }

  CURL* Handle() const { return handle_.get(); }
  bool IsStream() const { return streaming_; }
  // What a stream has received since it was last asked.
  std::string Take() { return std::exchange(body_.text, {}); }

  HttpResponse Finish(CURLcode code) {
    // Receive causes this code by refusing data beyond the limit. A refused address reaches curl
    // as a mere failure to connect, so the flag is looked at before curl's general message.
    if (code == CURLE_WRITE_ERROR) return Failure("The response is too large");
    if (refusedAddress_) return Failure(kNotOnTheWeb);
    if (code != CURLE_OK) return Failure(curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{"", static_cast<int>(status), {}, std::move(body_.text)};
    // A status such as 404 sets the error, but the body and headers are still filled in for the
    // caller to read.
    if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
    // The -1 asks for the last response, so after a redirect the headers are those of the final
    // address alone. They are copied, since curl owns the originals.
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));)
      response.headers.emplace_back(header->name, header->value);
    return response;
  }

 private:
  struct Body {
    std::size_t limit;
    std::string text;
  };

  // curl passes 1 as the unit size, so the next argument is the number of bytes. Returning fewer
  // than were given makes curl abort the transfer.
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    Body& received = static_cast<Transfer*>(target)->body_;
    if (received.text.size() + size > received.limit) return 0;
    received.text.append(data, size);
    return size;
  }

  // curl calls this in place of socket(), once a name has been resolved and for each address it
  // tries. The address judged is therefore the very one that would be connected to.
  static curl_socket_t OpenPublicSocket(void* refused, curlsocktype, curl_sockaddr* address) {
    char numeric[INET6_ADDRSTRLEN] = "";
    const sockaddr* peer = &address->addr;
    const void* bytes = nullptr;
    if (peer->sa_family == AF_INET)
      bytes = &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr;
    else if (peer->sa_family == AF_INET6)
      bytes = &reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr;
    // A family other than the two leaves the bytes null and is refused as well.
    if (!bytes || !inet_ntop(peer->sa_family, bytes, numeric, sizeof numeric) ||
        !Http::IsPublicAddress(numeric)) {
      Log::Debug("A picture address leads to {}, which is not on the open web", numeric);
      *static_cast<bool*>(refused) = true;
      return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
  }

  bool streaming_ = false;

  // Members are destroyed in reverse order, so the list, declared before the handle, outlives it.
  // curl does not copy the list and needs it as long as the handle may use it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  Body body_;
  bool refusedAddress_ = false;
};

bool IsPublicIpv4(const unsigned char* a) {
  const auto in = [a](unsigned first, unsigned second, int bits) {
    // The first two bytes are enough for prefixes of up to 16 bits; the one longer network is
    // compared byte by byte below.
    const unsigned address = (unsigned{a[0]} << 24) | (unsigned{a[1]} << 16);
    const unsigned net = (first << 24) | (second << 16);
    // For 172.16 and 12 bits the mask is 0xfff00000. 172.31 differs only below it and lies inside,
    // while 172.32 differs within it and lies outside. A shift by 32 would be undefined, hence the
    // case for 0.
    const unsigned mask = bits == 0 ? 0 : ~0u << (32 - bits);
    return ((address ^ net) & mask) == 0;
  };
  // This network, private, shared, loopback, link-local, private, test, private, benchmarking,
  // multicast and reserved.
  return !(in(0, 0, 8) || in(10, 0, 8) || in(100, 64, 10) || in(127, 0, 8) || in(169, 254, 16) ||
           in(172, 16, 12) || (a[0] == 192 && a[1] == 0 && a[2] == 0) || in(192, 168, 16) ||
           in(198, 18, 15) || a[0] >= 224);
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
  // Names are compared without regard to case, the first match wins, and an absent header gives
  // empty text.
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
    // The list of transfers is destroyed only after this body, so each handle has to leave the
    // multi handle here, before either is cleaned up.
    for (const Open& request : open) curl_multi_remove_handle(multi, request.transfer->Handle());
    if (multi) curl_multi_cleanup(multi);
  }

  // Why the request cannot even start, if it cannot.
  std::optional<HttpResponse> Refusal(const std::string& url) const {
    if (url.empty()) return Failure("No address is set");
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://"))
      return Failure("Not an http or https address");
    // This is asked only when a request starts, so going offline does not stop those under way.
    if (!online) return Failure("The network is unreachable");
    return std::nullopt;
  }

  void Start(const HttpRequest& request, const Limits& limits, Http::OnResponse done) {
    if (auto refusal = Refusal(request.url)) {
      // The refusal waits for the next Poll like any other answer, so the caller is never called
      // back from inside its own call.
      ended.push_back({*refusal, std::move(done)});
      return;
    }
    if (!multi) multi = curl_multi_init();
    open.push_back({std::make_unique<Transfer>(request, limits, authority), std::move(done)});
    curl_multi_add_handle(multi, open.back().transfer->Handle());
  }

  void Advance() {
    // Streams that nobody listens to any more go first, before curl works on them, and their end
    // is not reported.
    std::erase_if(open, [this](const Open& request) {
      const bool dropped = request.transfer->IsStream() && request.listener.expired();
      if (dropped) curl_multi_remove_handle(multi, request.transfer->Handle());
      return dropped;
    });
    int count = 0;
    curl_multi_perform(multi, &count);
    // Each piece takes its own copy of the callback and the listener, because the request may be
    // erased below before Poll delivers the piece.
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
      // The status and headers are read from the handle, so Finish comes before the removal.
      // Removing the handle also makes curl's message invalid, so its result has to be used by
      // then.
      ended.push_back({request->transfer->Finish(message->data.result), std::move(request->done)});
      curl_multi_remove_handle(multi, request->transfer->Handle());
      open.erase(request);
    }
  }

  bool IsWaitingForAnswer() const {
    // Streams do not count, as they may stay open for as long as the game runs.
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

void Http::Send(const HttpRequest& request, OnResponse done) {
  state_->Start(request, kOrdinary, std::move(done));
}

std::shared_ptr<void> Http::Stream(const HttpRequest& request, OnPiece received, OnResponse ended) {
  // The number means nothing; only the pointer's lifetime counts. The state keeps a weak
  // reference, so when the caller drops the returned pointer, the stream ends at the next Poll.
  auto listener = std::make_shared<int>(0);
  if (auto refusal = state_->Refusal(request.url)) {
    state_->ended.push_back({*refusal, std::move(ended)});
    return listener;
  }
  if (!state_->multi) state_->multi = curl_multi_init();
  state_->open.push_back({std::make_unique<Transfer>(request, kStream, state_->authority),
                          std::move(ended), std::move(received), listener});
  curl_multi_add_handle(state_->multi, state_->open.back().transfer->Handle());
  return listener;
}

void Http::Download(const std::string& url, OnResponse done) {
  // Data addresses are decoded on the spot and need no network, so they work offline too. The
  // other addresses must be https from the start, and kPicture holds their redirects to it as
  // well.
  if (StartsWith(url, "data:"))
    state_->ended.push_back({ReadDataAddress(url), std::move(done)});
  else if (!StartsWith(url, "https://"))
    state_->ended.push_back({Failure("Pictures come only from https addresses"), std::move(done)});
  else
    state_->Start(HttpRequest::Get(url), kPicture, std::move(done));
}

bool Http::IsPublicAddress(const std::string& numeric) {
  unsigned char bytes[16] = {};
  // Only numeric addresses parse, so a host name fails both attempts and counts as not public.
  if (inet_pton(AF_INET, numeric.c_str(), bytes) == 1) return IsPublicIpv4(bytes);
  if (inet_pton(AF_INET6, numeric.c_str(), bytes) != 1) return false;
  const auto startsWith = [&bytes](std::initializer_list<unsigned char> prefix) {
    return std::equal(prefix.begin(), prefix.end(), bytes);
  };
  // An IPv4 address written as IPv6, mapped or translated, is judged as IPv4.
  if (startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}) ||
      startsWith({0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0}))
    return IsPublicIpv4(bytes + 12);
  // Fifteen zero bytes cover both :: and ::1, whatever the last byte is.
  const bool unspecifiedOrLoopback = std::all_of(bytes, bytes + 15, [](auto b) { return !b; });
  // Unique local, link-local, site-local and multicast.
  return !unspecifiedOrLoopback && (bytes[0] & 0xfe) != 0xfc && bytes[0] != 0xfe &&
         bytes[0] != 0xff;
}

void Http::Poll(std::chrono::milliseconds patience) {
  // Waits until an answer or a piece of a stream has come, or the patience is spent; for streams
  // alone only briefly, since they may stay silent for long.
  const auto budget = state_->IsWaitingForAnswer() ? patience : std::min(patience, kStreamPatience);
  // The steady clock keeps the wait right when the calendar clock is changed.
  const auto deadline = std::chrono::steady_clock::now() + budget;
  while (!state_->open.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Once the deadline has passed, the wait is clamped to 0. Even without any patience, each call
    // thus lets curl work once.
    curl_multi_poll(state_->multi, nullptr, 0, std::max(0, static_cast<int>(left.count())),
                    nullptr);
    state_->Advance();
    // The time left was measured before the wait, so the round that uses it up is followed by a
    // last one that does not wait.
    if (left.count() <= 0 || !state_->ended.empty() || !state_->pieces.empty()) break;
  }
  // The list is emptied before the callbacks run, because one of them may start a request and so
  // add to the lists; that waits for the next Poll. Pieces go out before endings, so a stream's
  // last text comes ahead of its end. The listener is checked for each piece, since an earlier
  // callback may have dropped it.
  for (const State::Piece& piece : std::exchange(state_->pieces, {}))
    if (!piece.listener.expired()) Shielded([&] { piece.received(piece.text); });
  for (const State::Ended& request : std::exchange(state_->ended, {}))
    if (request.done) Shielded([&] { request.done(request.response); });
}

// Answers that have come but are not yet delivered count as busy; open streams do not.
bool Http::IsBusy() const { return state_->IsWaitingForAnswer() || !state_->ended.empty(); }

void Http::SetOnline(bool online) { state_->online = online; }

}  // namespace vomple

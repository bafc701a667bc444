// The HTTP client. It speaks http and https only, within a time limit and a size limit, and never
// throws: an empty or malformed address fails like any other network error.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vomple {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;  // With a body it is a POST, without one a GET.
  HttpHeaders headers;

  static HttpRequest Get(std::string url) { return {std::move(url), std::nullopt, {}}; }
  static HttpRequest PostJson(std::string url, std::string json) {
    return {std::move(url), std::move(json), {{"Content-Type", "application/json"}}};
  }
};

struct HttpResponse {
  std::string error;  // Set for a network error and for any status but a success.
  int status = 0;
  HttpHeaders headers;
  std::string body;

  bool Ok() const { return error.empty(); }
  // Whatever the case of its name; empty when there is none.
  std::string Header(const std::string& name) const;
};

class Http {
 public:
  using OnResponse = std::function<void(const HttpResponse&)>;

  // `authority` names a file of certificates trusted besides the system's, or is empty.
  explicit Http(std::string authority = "");
  ~Http();

  // Answers in a later step, within 15 s.
  void Send(const HttpRequest& request, OnResponse done);
  // A picture, from a "data:" address (which is how a local account carries its picture) or from an
  // https address on the open web, with a tighter size and time limit than other requests.
  void Download(const std::string& url, OnResponse done);
  // Whether a numeric address lies on the open web: not loopback, private, link-local or the like.
  static bool IsPublicAddress(const std::string& numeric);

  // A GET without a time limit whose body is handed over piece by piece, in a later step, for as
  // long as the returned handle lives. Then `ended` is told why it stopped, unless the handle was
  // dropped first. It stops when the other end has sent nothing for 40 s.
  using OnPiece = std::function<void(const std::string& piece)>;
  [[nodiscard]] std::shared_ptr<void> Stream(const HttpRequest& request, OnPiece received,
                                             OnResponse ended);

  // For the application: moves the open requests on, waiting at most `patience` for the network
  // while any but a stream is open, and answers those that have ended.
  void Poll(std::chrono::milliseconds patience);
  bool IsBusy() const;
  // While it is off, every new request fails.
  void SetOnline(bool online);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vomple

// A real web server on this machine, which notes every request and gives the reply it was told to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"

namespace vomple {

class LoopbackServer {
 public:
  struct Request {
    std::string method, path, contentType, authorization, body;
  };

  LoopbackServer();
  ~LoopbackServer();

  // Such as "http://127.0.0.1:4711".
  std::string Url() const;
  // Any other path is answered with status 200 and "ok".
  void Serve(const std::string& path, int status, std::string body, HttpHeaders headers = {});
  std::vector<Request> Requests() const;
  // While held, each request is noted at once but answered only once the hold ends.
  void Hold(bool holding);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vomple

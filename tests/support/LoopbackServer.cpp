/*
 * Answers HTTP requests on threads of its own with the replies a test has set, and notes what came
 * in. The test's thread and the server's share one state under one mutex: Serve and Hold decide
 * what is answered and when, and Requests copies out what was noted.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace vomple {

struct LoopbackServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                        request.get_header_value("Authorization"), request.body});
    // The wait gives up the mutex, so that Requests can already see a held request and Hold can
    // end the hold. The reply is looked up afterwards, so a Serve made during the hold still
    // counts.
    released.wait(lock, [this] { return !holding; });
    const HttpResponse reply =
        replies.contains(request.path) ? replies[request.path] : HttpResponse{"", 200, {}, "ok"};
    response.status = reply.status;
    response.body = reply.body;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool holding = false;
  std::map<std::string, HttpResponse> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  const auto handle = std::bind_front(&State::Handle, state_.get());
  httplib::Server& server = state_->server;
  server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  // An idle connection would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  // Bound before the thread starts: the system picks a free port here, and Url needs its number.
  state_->port = server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A handler still waiting on the hold would keep the join below from returning.
  Hold(false);
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::Serve(const std::string& path, int status, std::string body,
                           HttpHeaders headers) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = {"", status, std::move(headers), std::move(body)};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

void LoopbackServer::Hold(bool holding) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->holding = holding;
  }
  state_->released.notify_all();
}

}  // namespace vomple

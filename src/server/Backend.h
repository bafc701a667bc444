// The game's back end: it serves the cloud over HTTP, or HTTPS when given a certificate, to games
// on any machine. It holds no state of its own but what its database holds, so several can serve
// one database, and a listener hears a write made through any of them. It issues and checks the
// players' identities, and checks every request against the access rules where the data lives.
#pragma once

#include <memory>
#include <string>

#include "platform/device/Json.h"

namespace vomple {

class AccessPolicy;

struct BackendOptions {
  std::string database;  // a libpq connection string
  std::string host = "127.0.0.1";
  int port = 0;                         // 0 takes a free one
  std::string certificate, privateKey;  // both, or neither for plain HTTP
  std::string operatorKey;              // reads and writes past the rules; empty for none
  // The most worker threads, made as connections come: each open connection holds one, a
  // listener's stream too, and an idle kept-alive one until it times out. Listeners' streams
  // take no more than three quarters of them, and a few for each session.
  int threads = 4096;
  int connections = 16;       // to the database
  int readerConnections = 8;  // more, for the listeners' reads alone
};

class Backend {
 public:
  // `defaults` maps top-level nodes to what they hold until someone first writes them.
  Backend(BackendOptions options, const AccessPolicy& rules, Json defaults);
  ~Backend();

  // Binds the address, and throws when it cannot.
  int Bind();
  // Serves until Stop().
  void Serve();
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vomple

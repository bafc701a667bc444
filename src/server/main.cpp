// zelvory-cloud: the game's back end, in front of a PostgreSQL database.
#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AccessRules.h"
#include "app/CloudDefaults.h"
#include "platform/device/Log.h"
#include "platform/device/Url.h"
#include "server/Backend.h"

// Returns 0 once serving has ended, 1 when an exception ends the setup or the serving, and 2 when
// the certificate, key and host options do not fit together.
int main(int argc, char** argv) {
  using namespace vomple;
  BackendOptions options;
  std::string operatorKeyFile, portFile;
  CLI::App cli("The game's back end: serves the cloud to games on other machines.",
               "zelvory-cloud");
  cli.add_option("--database", options.database, "libpq connection string")->required();
  cli.add_option("--host", options.host, "address to listen on")->capture_default_str();
  cli.add_option("--port", options.port, "port to listen on; 0 takes a free one");
  cli.add_option("--certificate", options.certificate, "PEM certificate: serve https");
  cli.add_option("--key", options.privateKey, "PEM private key of the certificate");
  cli.add_option("--operator-key", operatorKeyFile, "file holding the operator's key");
  cli.add_option("--port-file", portFile, "file to write the bound port to");
  cli.add_option("--threads", options.threads,
                 "most worker threads; each open connection holds one")
      ->capture_default_str();
  cli.add_option("--connections", options.connections, "connections to the database")
      ->capture_default_str();
  // Returns from main by itself when parsing fails or help was asked for.
  CLI11_PARSE(cli, argc, argv);
  if (options.certificate.empty() != options.privateKey.empty()) {
    std::fprintf(stderr, "zelvory-cloud: --certificate and --key go together\n");
    return 2;
  }
  // Sign-in tokens and the operator's key would cross the network in clear.
  if (options.certificate.empty() && !Url::IsLoopback(options.host)) {
    std::fprintf(stderr,
                 "zelvory-cloud: plain http is served on this machine's loopback only: give "
                 "--certificate and --key to serve https on %s\n",
                 options.host.c_str());
    return 2;
  }

  // Signals are taken by one thread, which stops the server.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGTERM);
  sigaddset(&stopping, SIGINT);
  // Blocked before this function makes a thread, because a new thread inherits the mask. A thread
  // without it could take SIGTERM by its default action and end the process with no call to
  // Stop().
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  // Writing to a connection that the other end has closed then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Each open listener holds a socket.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // Raising the soft limit as far as the hard one needs no privilege. If it fails, the server
    // goes on with the limit it had.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  try {
    if (!operatorKeyFile.empty()) {
      std::ifstream file(operatorKeyFile);
      // The key is the first line alone, without its newline.
      std::getline(file, options.operatorKey);
      if (options.operatorKey.empty()) throw std::runtime_error("the operator key file is empty");
    }
    const AccessRules rules;
    Backend backend(options, rules, CloudDefaults());
    const int port = backend.Bind();
    // The temporary stream closes at the end of this statement, so the port is in the file before
    // serving begins. With port 0 the file tells which port was bound.
    if (!portFile.empty()) std::ofstream(portFile) << port << '\n';
    std::thread stopper([&] {
      int signal = 0;
      sigwait(&stopping, &signal);
      backend.Stop();
    });
    // Detached, since sigwait() may never return if serving ends by itself, and a join would then
    // keep the process from exiting.
    stopper.detach();
    std::fprintf(stderr, "zelvory-cloud: serving on %s:%d\n", options.host.c_str(), port);
    backend.Serve();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelvory-cloud: %s\n", error.what());
    return 1;
  }
}

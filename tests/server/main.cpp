// The games' tests once more, on the cloud on a server: one database and back end for the whole
// program, emptied before each test. Where PostgreSQL cannot run, the program says so and skips,
// except on CI, where that fails.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "driver/TemporaryFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Http.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

constexpr int kNoPostgres = 3;
constexpr int kSkipped = 77;  // as CTest is told

// Runs the script, and gives its last line of output and its exit code.
std::pair<std::string, int> CloudServer(const std::string& arguments) {
  const std::string command = "CLOUD_BACKEND='" + (Files::Programs() / "zelvory-cloud").string() +
                              "' '" VOMPLE_CLOUD_SERVER "' " + arguments;
  FILE* output = popen(command.c_str(), "r");
  std::string last;
  for (char line[512]; fgets(line, sizeof line, output);) last = line;
  const int status = pclose(output);
  while (last.ends_with('\n')) last.pop_back();
  return {last, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Each test starts on an empty cloud.
class EmptiesTheCloud : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    HttpRequest request = HttpRequest::PostJson(ServerCloud::address + "/v1/operator/reset", "{}");
    request.headers.emplace_back("X-Operator-Key",
                                 Files::Read(ServerCloud::operatorKey).value_or(""));
    Http http;
    std::optional<HttpResponse> answered;
    http.Send(request, [&answered](const HttpResponse& response) { answered = response; });
    while (!answered) http.Poll(std::chrono::milliseconds(100));
    const HttpResponse& response = *answered;
    if (!response.Ok()) ADD_FAILURE() << "the cloud cannot be emptied: " << response.error;
  }
};

}  // namespace
}  // namespace vomple

int main(int argc, char** argv) {
  using namespace vomple;
  testing::InitGoogleMock(&argc, argv);
  // Only the embedded cloud has a folder of its own, which a test can damage.
  std::string& filter = testing::GTEST_FLAG(filter);
  filter += std::string(filter.find('-') == std::string::npos ? "-" : ":") +
            "StartUp.AnUnusableCloudIsSaidSoUntilItIsMended";
  const TemporaryFolder folder;
  // The database runs as a user of its own, which must be able to enter its folder.
  std::filesystem::permissions(folder / "", std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add);
  const std::string place = "'" + (folder / "server").string() + "'";
  const auto [address, started] = CloudServer("start " + place);
  if (started == kNoPostgres) {
    // CI has PostgreSQL installed, where its absence must not pass for a test that ran.
    if (std::getenv("CI")) {
      std::fprintf(stderr, "PostgreSQL cannot run on this machine, which CI needs.\n");
      return 1;
    }
    std::printf(
        "PostgreSQL cannot run on this machine: the tests on a server's cloud are skipped\n");
    return kSkipped;
  }
  if (started != 0) {
    std::fprintf(stderr, "The cloud server did not start.\n");
    return 1;
  }
  ServerCloud::address = address;
  ServerCloud::operatorKey = folder / "server/operator-key";
  ServerCloud::database =
      "host=" + (folder / "server/sockets").string() + " dbname=cloud user=cloud connect_timeout=3";
  testing::UnitTest::GetInstance()->listeners().Append(new EmptiesTheCloud);
  const int result = RUN_ALL_TESTS();
  CloudServer("stop " + place);
  return result;
}

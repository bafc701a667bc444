#include <SQLiteCpp/Database.h>

#include <fstream>

#include "platform/device/Files.h"
#include "platform/services/Analytics.h"
#include "platform/services/CloudClient.h"
#include "support/ServiceRun.h"

namespace vomple {
namespace {

using testing::HasSubstr;

// The embedded cloud's own file, and the profile's event log, as a player's machine keeps them.
class EmbeddedCloud : public testing::Test {
 protected:
  static Outcome Check(ServiceRun& run) {
    return run.Await([](auto done) { Services::Get().cloud.CheckDependencies(done); });
  }

  TemporaryFolder folder;
  Options options{.profile = folder / "profile", .cloud = folder / "cloud"};
  std::filesystem::path file = options.cloud / "cloud.db";
};

TEST_F(EmbeddedCloud, ADamagedFileIsNamedAsSuchAndLeftAlone) {
  ServiceRun(options).SignInAsGuest();
  std::string scrambled = *Files::Read(file);
  scrambled.replace(4096, 64, 64, '\x5a');

  for (const std::string& content : {std::string(5000, 'x'), scrambled}) {
    std::ofstream(file, std::ios::binary) << content;
    {
      ServiceRun run(options);
      EXPECT_THAT(Check(run).error, HasSubstr("damaged"));
      EXPECT_EQ(run.SignInAsGuest(), "");
    }
    EXPECT_TRUE(Files::Read(file) == content);
  }
}

TEST_F(EmbeddedCloud, AReadOnlyFileIsNamedAsSuchAndWorksOnceItIsWritable) {
  namespace fs = std::filesystem;
  ServiceRun(options).SignInAsGuest();
  fs::permissions(file, fs::perms::owner_read);

  ServiceRun run(options);
  EXPECT_THAT(Check(run).error, HasSubstr("read-only"));
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(Check(run).Ok());
  EXPECT_NE(run.SignInAsGuest(), "");
}

TEST_F(EmbeddedCloud, ALockedFileIsOutOfReachUntilTheLockGoes) {
  ServiceRun run(options);
  const std::string node = "User/" + run.SignInAsGuest();
  const CloudClient& cloud = Services::Get().cloud;
  {
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    EXPECT_FALSE(run.Write(node, {{"Lives", 1}}).Ok());
    EXPECT_FALSE(cloud.IsReachable());
    EXPECT_THAT(cloud.Trouble(), HasSubstr("locked"));
  }
  for (int turn = 0; turn < 10; ++turn) run.Settle();
  EXPECT_TRUE(run.Write(node, {{"Lives", 1}}).Ok());
}

TEST_F(EmbeddedCloud, TheEventLogStaysSmall) {
  ServiceRun run(options);
  for (int count = 0; count < 2000; ++count)
    Services::Get().analytics.LogEvent("event", {{"filler", std::string(500, 'x')}});
  EXPECT_LE(std::filesystem::file_size(options.profile / "events.jsonl") +
                std::filesystem::file_size(options.profile / "events.old.jsonl"),
            512u << 10);
}

}  // namespace
}  // namespace vomple

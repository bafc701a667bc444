// The profile's and the cloud's files: who may read them, and what a damaged or hostile one does.
#include "platform/device/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include "support/HomeRun.h"

namespace vomple {
namespace {

namespace fs = std::filesystem;

// Text that nests so deep that a reader which descends by recursion runs out of stack.
std::string DeeplyNested(const std::string& inner = "1") {
  constexpr int kDepth = 20'000;
  std::string text;
  for (int level = 0; level < kDepth; ++level) text += R"({"a":)";
  return text + inner + std::string(kDepth, '}');
}

class FilesTest : public testing::Test {
 protected:
  // A guest who has played once, and left the game.
  std::string Played() {
    GameRun game(device.options);
    return SignInAsGuest(game);
  }

  fs::path Profile(const std::string& name) const { return device.options.profile / name; }

  Installation device;
};

TEST_F(FilesTest, AreMadeForTheirOwnerOnly) {
  device.options.profile = device.folder / "made/below/profile";
  GameRun game(device.options);
  SignInAsGuest(game);
  for (const fs::path& path :
       {device.folder / "made", device.folder / "made/below", device.options.profile,
        device.options.cloud, device.options.cloud / "cloud.db",
        device.options.cloud / "cloud.db-wal", Profile("device.json"), Profile("events.jsonl"),
        Profile("ZelvoryVomple.db")}) {
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
    EXPECT_EQ(status.st_mode & 077, 0u) << path;
  }
}

TEST_F(FilesTest, ADamagedDeviceFileIsReportedAndKeptNotTakenAsANewDevice) {
  for (const std::string& damage : {std::string(R"({"signedIn": {"id": "ab)"),
                                    R"({"signedIn":)" + DeeplyNested() + "}", std::string("[]")}) {
    SCOPED_TRACE(damage.substr(0, 20));
    Played();
    Files::WriteAtomically(Profile("device.json"), damage);

    GameRun game(device.options);
    EXPECT_TRUE(
        game.ShowsSoon("The sign-in kept on this device was damaged, so please sign in again."));
    EXPECT_TRUE(game.CanPress("Guest"));
    EXPECT_EQ(Files::Read(Profile("device.json.damaged")), damage);
    fs::remove(Profile("device.json.damaged"));
  }
}

TEST_F(FilesTest, ARecordNestedTooDeepIsRefusedWithAClearMessage) {
  const std::string id = Played();
  SQLite::Database cloud((device.options.cloud / "cloud.db").string(), SQLite::OPEN_READWRITE);
  SQLite::Statement poison(cloud, "UPDATE entries SET value = ? WHERE parent = 'User' AND id = ?");
  poison.bind(1, R"({"LevelsUnlocked":)" + DeeplyNested() + "}");
  poison.bind(2, id);
  ASSERT_EQ(poison.exec(), 1);

  GameRun game(device.options);
  EXPECT_TRUE(game.ShowsSoon("Your progress could not be loaded."));
}

TEST_F(FilesTest, AReadOnlySettingsDatabaseIsToldOfAndThePlayerGoesOn) {
  Played();
  fs::permissions(Profile("ZelvoryVomple.db"), fs::perms::owner_read);

  GameRun game(device.options);
  EXPECT_TRUE(game.ShowsSoon(
      "This device will not keep your settings or sign-in, as its settings file is read-only."));
  ReachHome(game);
  EXPECT_TRUE(game.CanPress("Play"));
}

}  // namespace
}  // namespace vomple

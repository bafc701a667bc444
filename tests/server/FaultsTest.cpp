// The back end or its database stopped and started again in mid-play: the game says that the
// network is gone, loses nothing that the player did meanwhile, and goes on when the cloud returns.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "online/UpdateSingleData.h"
#include "platform/device/Files.h"
#include "support/HomeRun.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

// Runs the script on the test program's server: "start", or "stop" with what to stop.
void CloudServer(const std::string& command, const std::string& part = "") {
  const std::string server = std::filesystem::path(ServerCloud::operatorKey).parent_path().string();
  const std::string line = "CLOUD_BACKEND='" + (Files::Programs() / "zelvory-cloud").string() +
                           "' '" VOMPLE_CLOUD_SERVER "' " + command + " '" + server + "' " + part +
                           " >/dev/null";
  ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

TEST(Faults, AStoppedBackEndOrDatabaseLosesNothing) {
  if (ServerCloud::address.empty()) GTEST_SKIP() << "runs on a server's cloud only";
  for (const std::string part : {"backend", "database"}) {
    SCOPED_TRACE(part);
    GameRun game;
    const std::string id = SignInAsGuest(game);
    game.Do("level 3");
    game.Do("bot");
    game.Wait(3);
    const int reached = CloudAt(game, "User/" + id + "/LevelsUnlocked");
    EXPECT_EQ(reached, 4);

    CloudServer("stop", part);
    UpdateSingleData::instance->UpdateSword(4);
    EXPECT_TRUE(game.ShowsSoon("No Connection", 10)) << "the no-network panel";

    CloudServer("start");
    game.Wait(5);
    EXPECT_EQ(CloudAt(game, "User/" + id + "/powerUpSwordCount"), 4) << "the change made offline";
    EXPECT_EQ(CloudAt(game, "User/" + id + "/LevelsUnlocked"), reached);
    game.Do("level 4");
    game.Do("bot");
    game.Wait(3);
    EXPECT_EQ(CloudAt(game, "User/" + id + "/LevelsUnlocked"), 5) << "play goes on";
  }
}

}  // namespace
}  // namespace vomple

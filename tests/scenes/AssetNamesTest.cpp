// Every picture and clip that the game names exists. Naming a missing one is a counted fault, so a
// run that only builds things is enough to find it.
#include <regex>

#include "platform/device/Files.h"
#include "platform/scene/Template.h"
#include "scenes/board/BoardPanels.h"
#include "screens/BackgroundSoundHandler.h"
#include "screens/Chapters.h"
#include "state/SceneNames.h"
#include "support/HomeRun.h"

namespace vomple {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = VOMPLE_SOURCE_FOLDER;

// Matches a quoted "FOLDER/NAME" for any folder of pictures or sounds.
std::regex QuotedName() {
  std::string folders;
  for (const char* kind : {"assets/art", "assets/sound"})
    for (const auto& entry : fs::directory_iterator(kSources / kind))
      if (entry.is_directory())
        folders += (folders.empty() ? "" : "|") + entry.path().filename().string();
  return std::regex("\"((?:" + folders + ")/[\\w/-]*\\w)\"");
}

// This reaches the names that only some rare turn of the game would use.
TEST(AssetNames, ThoseWrittenOutInCodeAndTablesExist) {
  const std::regex quoted = QuotedName();
  int names = 0;
  for (const char* folder : {"src", "assets/data"}) {
    for (const auto& file : fs::recursive_directory_iterator(kSources / folder)) {
      if (!file.is_regular_file()) continue;
      const std::string text = Files::Read(file).value();
      for (std::sregex_iterator match(text.begin(), text.end(), quoted), end; match != end;
           ++match, ++names) {
        const std::string name = match->str(1);
        EXPECT_TRUE(fs::exists(Files::Packaged("art/" + name + ".png")) ||
                    fs::exists(Files::Packaged("sound/" + name + ".ogg")))
            << name << " in " << file.path();
      }
    }
  }
  EXPECT_GT(names, 200);
}

TEST(AssetNames, ThosePutTogetherByScenesTemplatesAndChaptersExist) {
  GameRun game;
  SignInAsGuest(game);
  for (const char* scene : {kAvatarScene, kLevelSelectionScene, kLevelLoadingScene}) {
    Scenes::Load(scene);
    game.driver.Step();
  }
  game.Do("level 30");
  for (const std::string& path : Templates::Paths()) Templates::Load(path)();
  for (const Chapter& chapter : kChapters) {
    LoadingPicture(chapter.firstLevel);
    EXPECT_TRUE(Sprite(chapter.Picture("portraits")));
  }
  for (int tune = 1; tune <= static_cast<int>(BackgoundMusicTypes::REDRIDING); ++tune)
    BackgroundSoundHandler::Instance->SetMusic(static_cast<BackgoundMusicTypes>(tune));
}

}  // namespace
}  // namespace vomple

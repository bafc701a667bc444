// The settings panel: the switches, the name, the player's picture and the links.
#include "platform/device/Crypto.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "screens/Base64Handler.h"
#include "state/Globals.h"
#include "support/HomeRun.h"
#include "support/LoopbackServer.h"

namespace vomple {
namespace {

void OpenSettings(GameRun& game) {
  game.Press("Settings");
  game.Wait(1);
}

// Waits for the write to reach the cloud. The path is built from the current UserId on each call,
// so it follows a change of player.
Json Stored(GameRun& game, const std::string& key) {
  game.Wait(0.5f);
  return CloudAt(game, "User/" + Globals::userDetails.UserId)[key];
}

Sprite ShownPicture() { return Find("Profile")->GetInChildren<Image>()->sprite; }

TEST(SettingsPanel, TheSwitchesOutlastARestart) {
  // The installation outlives both games. The first game ends at the inner closing brace, so the
  // second can learn the switches only from what was saved.
  const Installation device;
  {
    GameRun game(device.options);
    SignInAsGuest(game);
    OpenSettings(game);
    game.Press("Sound");
    game.Press("Music");
  }
  GameRun game(device.options);
  ReachHome(game);
  // Discards the sounds made on the way home. After that, opening the panel must be silent, and
  // switching music on must start the music without a click, since sound is still off.
  game.Do("events");
  OpenSettings(game);
  EXPECT_EQ(game.Do("events")["sounds"], Json::array());
  game.Press("Music");
  EXPECT_EQ(game.Do("events")["sounds"], Json::array({"SNOWWHITEBG"}));
}

TEST(SettingsPanel, ANameIsStoredIntactOrRefusedWithItsReason) {
  const std::string length = "Username must be min-2 and max-50 characters long.";
  const std::string profane = "Username not allowed.";
  // Length counts UTF-16 units: 49 letters and an emoji make 51 and are refused, 49 letters and
  // "é" make 50 and pass, and a lone emoji counts as 2. Profanity is matched as a whole word in
  // either case, so "ass" between emojis is refused but "Cassandra" passes. The last name checks
  // that markup, quotes and format signs survive unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"A", length},
      {std::string(51, 'a'), length},
      {std::string(49, 'a') + "😀", length},
      {"Holy SHIT!", profane},
      {"🌟ass🌟", profane},
      {"Al", ""},
      {std::string(49, 'a') + "é", ""},
      {"😀", ""},
      {"Cassandra of Essex", ""},
      {R"(<b>"O'Hara"</b> {} %s \)", ""},
  };
  GameRun game;
  SignInAsGuest(game);
  OpenSettings(game);
  std::string kept = Globals::defaultName;
  for (const auto& [name, objection] : cases) {
    // After a refusal the name is still being edited and EditName cannot be pressed, so this press
    // is allowed to fail.
    game.Try("press EditName");
    game.Do("type " + name);
    game.Press("SaveName");
    if (objection.empty())
      kept = name;
    else
      EXPECT_TRUE(game.Shows(objection)) << name;
    EXPECT_EQ(game.CanPress("EditName"), objection.empty()) << name;
    EXPECT_EQ(Stored(game, "UserName"), kept);
    EXPECT_TRUE(game.Shows(kept));
    // The notice has to close by itself, or it would lie over the next case.
    game.Wait(3);
    EXPECT_FALSE(game.CanPress("CloseError"));
  }
}

TEST(SettingsPanel, TheDefaultNameIsAHintThatTypingReplaces) {
  GameRun game;
  SignInAsGuest(game);
  OpenSettings(game);
  // The default name is shown while the field's value is empty. Saving that empty value must count
  // as no change, not as a name that is too short.
  EXPECT_EQ(Find("NameField")->Get<InputField>()->Value(), "");
  EXPECT_TRUE(game.Shows(Globals::defaultName));
  game.Press("EditName");
  game.Press("SaveName");
  EXPECT_TRUE(game.CanPress("EditName")) << "Leaving the hint is no change.";

  game.Press("EditName");
  InputField::Focused()->Type("Mira");
  game.Press("SaveName");
  EXPECT_EQ(Stored(game, "UserName"), "Mira");
}

TEST(SettingsPanel, AGuestPicksABuiltInAvatarButCannotCreateOne) {
  GameRun game;
  SignInAsGuest(game);
  OpenSettings(game);
  game.Press("CreateAvatar");
  EXPECT_TRUE(game.Shows("No facebook profile image found."));
  game.Press("ChangeAvatar");
  // Nothing has been picked yet, so the record keeps "0", its value for no built-in avatar. Of the
  // two picks that follow, the later one counts.
  game.Press("SetAvatar");
  EXPECT_EQ(Stored(game, "Avatar"), "0");
  game.Press("Avatar-owl");
  game.Press("Avatar-unicorn");
  game.Press("SetAvatar");
  EXPECT_EQ(Stored(game, "Avatar"), "unicorn");
  ReloadHome(game);
  EXPECT_EQ(ShownPicture().Name(), "avatars/unicorn");
}

TEST(SettingsPanel, ACreatedAvatarIsKeptUntilABuiltInOneReplacesIt) {
  GameRun game;
  SignInAs(game, "Facebook", "Marigold");
  for (const std::string answer : {"StandInFail", "StandInCancel", "StandInConfirm"}) {
    // Checked before each answer, so it also proves that the failure and the cancellation before
    // it stored nothing.
    EXPECT_EQ(Stored(game, "GeneratedAvatar"), nullptr);
    OpenSettings(game);
    game.Press("CreateAvatar");
    game.Press("StandInShuffle");
    game.Press(answer);
    ReachHome(game);
  }
  EXPECT_EQ(Stored(game, "GeneratedAvatar"), Base64Handler::ConvertTexToBase64(ShownPicture()));

  OpenSettings(game);
  game.Press("ChangeAvatar");
  game.Press("Avatar-cat");
  game.Press("SetAvatar");
  EXPECT_TRUE(game.Shows("If you set this avatar, your Facebook profile pic will be lost."));
  // The warning alone changes nothing. Only confirming writes the new avatar and resets the
  // generated one to "0".
  EXPECT_EQ(Stored(game, "Avatar"), "0");
  game.Press("ConfirmAvatar");
  EXPECT_EQ(Stored(game, "Avatar"), "cat");
  EXPECT_EQ(Stored(game, "GeneratedAvatar"), "0");

  game.Press("CloseAvatars");
  game.Press("LogOut");
  game.Wait(2);
  SignInAsGuest(game);
  // The next player on the same device must not inherit the previous one's picture.
  EXPECT_EQ(ShownPicture().Name(), "avatars/default");
}

TEST(SettingsPanel, ADamagedGeneratedAvatarLeavesThePicture) {
  GameRun game;
  SignInAs(game, "Facebook", "Marigold");
  // Each text gets further before failing: the first is not Base64, the second decodes to a bare
  // GIF header, and the third has a PNG signature with no image behind it.
  for (const std::string& text : {std::string("not Base64!"), Crypto::ToBase64("GIF89a"),
                                  Crypto::ToBase64("\x89PNG\r\n\x1a\n cut short")}) {
    game.Do("set GeneratedAvatar " + Json(text).dump());
    ReloadHome(game);
    EXPECT_EQ(ShownPicture().Name(), "avatars/default") << text;
  }
}

TEST(SettingsPanel, AFacebookPictureThatCannotBeHadGivesTheFirstBuiltInAvatar) {
  // Nothing listens there once its server is gone.
  const std::string closed = LoopbackServer().Url();
  // The three addresses fail in different ways: an error status, a success whose body is no
  // picture, and a refused connection.
  LoopbackServer server;
  server.Serve("/gone.png", 404, "Not Found");
  server.Serve("/rubbish.png", 200, "\x89PNG\r\n\x1a\n and then nothing");
  GameRun game;
  SignInAs(game, "Facebook", "Marigold");
  for (const std::string& url :
       {server.Url() + "/gone.png", server.Url() + "/rubbish.png", closed + "/picture.png"}) {
    // Entering home starts the download, before the sign-in has refreshed the address.
    game.Do("set FbUrl " + Json(url).dump());
    ReloadHome(game);
    EXPECT_EQ(ShownPicture().Name(), "avatars/fox") << url;
  }
}

TEST(SettingsPanel, SupportIsOfferedOnlyWithAPageToOpen) {
  GameRun game;
  SignInAsGuest(game);
  OpenSettings(game);
  // Shows that the panel is open, so the missing Support button is not just a closed panel.
  EXPECT_TRUE(game.CanPress("Music"));
  EXPECT_FALSE(game.CanPress("Support"));
  EXPECT_FALSE(game.Shows("Support"));
}

TEST(SettingsPanel, SupportAndUpdateOpenTheirPages) {
  GameRun game(
      {.settings = {"support.url=https://help.example/", "store.url=https://store.example/app"}});
  // A required version other than the game's own brings up the prompt that holds UpdateVersion.
  game.Do(R"(put VersionControl {"androidVersion": "99"})");
  SignInAsGuest(game);
  game.Press("UpdateVersion");
  OpenSettings(game);
  game.Press("Support");
  EXPECT_THAT(game.driver.device().openedUrls,
              testing::ElementsAre("https://store.example/app?id=" + Device::PackageId(),
                                   "https://help.example/"));
}

}  // namespace
}  // namespace vomple

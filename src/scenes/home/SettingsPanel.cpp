// The settings, the avatar screen over them, and the player's picture in the top bar.
#include "online/VersionManager.h"
#include "platform/device/Settings.h"
#include "platform/ui/Cover.h"
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/Emblem.h"
#include "scenes/shared/RewardParts.h"
#include "screens/AvatarSelection.h"
#include "screens/EnableImage.h"
#include "screens/SettingsScript.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Each id becomes a sprite such as "avatars/fox". The order here is the order in the avatar grid,
// where eight pictures in three columns give rows of 3, 3 and 2.
constexpr const char* kAvatars[] = {"fox",  "owl",   "cat",    "frog",
                                    "bear", "bunny", "dragon", "unicorn"};

// Its first `Image` is the picture.
Node Portrait(Sprite picture, float size) {
  // The frame comes second so that it lies over the picture's edge. At a size of 240 the picture
  // is 200 wide.
  return Space(size, size)
      .Holding({Art(std::move(picture), size / 1.2f), Art("ui/avatar-frame", size)});
}

// Used at 280 in the picture row, 240 in the alert and 148 in the top bar. Each one is registered
// in the same `myRawAvatar` field.
Node PlayerPicture(SettingsScript& settings, float size) {
  return Portrait(settings.placeholder, size).Into(settings.myRawAvatar);
}

Node NameRow(SettingsScript& settings) {
  // Shared by the text field and the save button, so that submitting the name and pressing the
  // button both end in `EditComplete`.
  const Action save = Bind(settings, &SettingsScript::EditComplete);
  const Node field = TextField("NameField", 670, Globals::defaultName).Into(settings.username);
  // This goes through the reference that `Into` filled on the line before, so the two can't change
  // places.
  settings.username->onSubmit = save;
  // The pencil and the save button lie on one spot of 108 by 108, and the save button starts
  // hidden. Both are registered so that `SettingsScript` can swap them.
  return Row({field, Space(108, 108).Holding({
                         RoundButton("EditName", "icons/pencil",
                                     Bind(settings, &SettingsScript::EditName), Hue::Blue, 108)
                             .Into(settings.editIcon),
                         RoundButton("SaveName", "icons/save", save, Hue::Green, 108)
                             .Hidden()
                             .Into(settings.saveIcon),
                     })},
             20);
}

Node PictureRow(SettingsScript& settings) {
  const Node buttons =
      Column({IconTextButton("ChangeAvatar", "icons/person", "Choose avatar",
                             Bind(settings, &SettingsScript::OpenChangeAvatar), Hue::Gold),
              IconTextButton("CreateAvatar", "icons/pencil", "Create avatar",
                             Bind(settings, &SettingsScript::CreateAvatar), Hue::Purple)},
             12);
  // Shrinks the two buttons to stand beside the 280 picture: 280 + 30 + 490 = 800 across, and 2 *
  // 128 + 12 = 268 down.
  for (GameObject* button : buttons->Children())
    Node(*button).Size(490, 128).Get<Text>().style.size = 42;
  return Row({PlayerPicture(settings, 280), buttons}, 30);
}

Node Captioned(Node button, std::string caption) {
  return Column({button, Label(std::move(caption), Ink(36)).Size(220, 50)}, 4);
}

// `name` is both the button's name and its visible caption. `field` gives `SettingsScript` its way
// to the switch's state.
Node Switch(const std::string& name, Sprite icon, Action flip, Ref<EnableImage>& field) {
  constexpr float kSize = 144;
  const Node look = Space(kSize, kSize);
  // Added before the pictures, because `Into` stores them in this component's fields.
  EnableImage& state = look.Add<EnableImage>();
  field = state;
  look.Holding({Art("ui/round-green").Into(state.OnImage),
                Art("ui/round-grey").Into(state.OffImage), Art(std::move(icon), 84).At(0, 4),
                Art("icons/cross", 110).Into(state.crossImage)});
  return Captioned(Pressable(name, look, std::move(flip)), name);
}

Node Switches(SettingsScript& settings) {
  Nodes buttons = {
      Switch("Sound", "icons/sound", Bind(settings, &SettingsScript::SetSoundWork), settings.Sound),
      Switch("Music", "icons/music", Bind(settings, &SettingsScript::SetMusicWork),
             settings.Music)};
  // Without a page to open, the button would lead nowhere.
  if (!Settings::Text("support.url").empty())
    buttons.push_back(
        Captioned(RoundButton("Support", "icons/help",
                              Bind(settings, &SettingsScript::OnSupportBtnClick), Hue::Blue, 144),
                  "Support"));
  // A switch is 144 + 4 + 50 = 198 high with its caption, which leaves 29 above and below it in
  // the box.
  return Box(Skin::Inset, kPopupWidth, 256, {Row(buttons)});
}

// A press turns the toggle on, and the toggle's change then calls `OnAvatarClicked`. As the press
// passes a fixed `true`, pressing the chosen avatar again does not turn it off.
Node AvatarItem(const Sprite& picture, ToggleGroup& group) {
  const Node item = Space(240, 240);
  auto& selection = item.Add<AvatarSelection>();
  Toggle& toggle = item.Add<Toggle>();
  selection.AvatarToggle = toggle;
  // Joining comes before the callback is bound, so nothing that `Join` does to the toggle can
  // count as a click.
  toggle.Join(group);
  toggle.onChanged = Bind(selection, &AvatarSelection::OnAvatarClicked);
  const Node tick = Art("ui/round-green", 84).Holding({Art("icons/check", 52).At(0, 2)});
  // The plain picture lies below. The framed one with the tick is the toggle's graphic, and at 252
  // it reaches 6 units past the item on each side.
  item.Holding(
      {Art(picture).Into(selection.AvatarImage), Portrait(picture, 252)
                                                     .Holding({tick.Anchor(kBottomRight, -26, 26)})
                                                     .With<Animator>(PopIn())
                                                     .Into(toggle.graphic)});
  return Pressable("Avatar-" + AvatarIdOf(picture), item, Bind(toggle, &Toggle::SetOn, true));
}

// `avatarSprites` must be filled before this runs, or the grid stays empty.
Node AvatarScreen(SettingsScript& settings) {
  // The group has to be in `AvatarToggleGroup` before the loop, which dereferences that field for
  // each item.
  const Node grid = Grid(3, {}, 16).With<ToggleGroup>().Into(settings.AvatarToggleGroup);
  for (const Sprite& picture : settings.avatarSprites)
    grid.Holding({AvatarItem(picture, *settings.AvatarToggleGroup)});
  const Node content = Column({
      Framed(Skin::Inset, grid, 24),
      TextButton("SetAvatar", "Set avatar", Bind(settings, &SettingsScript::SetAvatarBtnClick)),
  });
  return Popup("AvatarScreen", "Avatars", content,
               Bind(settings, &SettingsScript::CloseChangeAvatar), "CloseAvatars")
      .Hidden()
      .Into(settings.AvatarScreen);
}

Node AvatarAlert(SettingsScript& settings) {
  const Action close = Bind(settings, &SettingsScript::CloseAlertPopup);
  // With no avatar chosen there is nothing to update, and the alert must go all the same.
  const Action confirm = All({Bind(settings, &SettingsScript::UpdateMyAvatar), close});
  const Node content = Column({
      Emblem(PlayerPicture(settings, 240), 320),
      Label("").Size(740, 190).Into(settings.alertText),
      Row({TextButton("KeepPicture", "Keep it", close, Hue::Blue).Size(380, 136),
           TextButton("ConfirmAvatar", "Change", confirm).Size(380, 136)}),
  });
  return Popup("AvatarAlert", "Are you sure?", content).Hidden().Into(settings.AlertPopup);
}

// One toast fills both fields: `ErrorPopup` for the toast itself and `errorText` for its message.
Node ErrorToast(SettingsScript& settings) {
  return NoticeToast("SettingsError")
      .Into(settings.ErrorPopup)
      .Into(settings.errorText)
      .Holding({RoundButton("CloseError", "icons/close",
                            Bind(settings, &SettingsScript::CloseError), Hue::Red, 84)
                    .Anchor(kTopRight, -10, -10)});
}

// The message never varies, so it is set here, whereas the error toast leaves its text to
// `SettingsScript`.
Node UpdatedToast(SettingsScript& settings) {
  const Node toast = NoticeToast("AvatarUpdated").Into(settings.AvatarUpdated);
  toast.Get<Text>().text = "Avatar updated!";
  return toast;
}

}  // namespace

// Must run after `AddUpdatePrompt`, which sets the `versionManager` that is dereferenced below for
// the version label.
void AddSettings(const HomeSlots& home) {
  auto& settings = home.managers.Add<SettingsScript>();
  home.splash.settings = settings;
  // The placeholder and the avatar list come before any panel is built, since `PlayerPicture` and
  // `AvatarScreen` read them while building.
  settings.placeholder = "avatars/default";
  for (const char* id : kAvatars) settings.avatarSprites.emplace_back(std::string("avatars/") + id);

  // Parked 6000 units above the view instead of hidden; opening and closing slide it.
  const Node panel = Modal("SettingsPanel").At(0, 6000).Into(home.splash.Setting);
  const Node content =
      Column({PictureRow(settings), NameRow(settings), Switches(settings), AccountSection(home),
              Label("", Ink(30)).Into(home.splash.versionManager->versionText)});
  // Resets the name field first, so that an unfinished edit does not wait for the next opening.
  const Action close =
      All({Bind(settings, &SettingsScript::ResetEditField, true), SlideAway(home, panel)});
  const Node sheet = Sheet("Settings", content, close, "CloseSettings");
  // Later children lie over earlier ones: the avatar screen over the sheet, then the alert, then
  // the toasts.
  home.panels.Holding(
      {panel.Holding({sheet, AvatarScreen(settings).With<Cover>(*sheet), AvatarAlert(settings),
                      ErrorToast(settings), UpdatedToast(settings)})});
  OnLogOut(home, Bind(settings, &SettingsScript::ForgetPlayer));

  // The gear and the player's picture share this action, which calls `SettingBtnClick` before the
  // panel slides in.
  const Action open = All({Bind(settings, &SettingsScript::SettingBtnClick), SlideIn(home, panel)});
  home.settingsButton.Holding({RoundButton("Settings", "icons/gear", open, Hue::Blue, 112)});
  home.avatar.Holding({Pressable("Profile", PlayerPicture(settings, 148), open)});
}

}  // namespace vomple

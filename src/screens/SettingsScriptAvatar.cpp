// The player's picture, the avatar screen, and the way to the avatar creator.
#include "online/UpdateSingleData.h"
#include "platform/device/Http.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "screens/AvatarSelection.h"
#include "screens/Base64Handler.h"
#include "screens/SettingsScript.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

constexpr Seconds kUpdatedTime = 1.5f;

// Returns a reference, so assigning through it changes the global record.
UserDetails& Player() { return Globals::userDetails; }

bool IsChosen(const std::string& avatar) { return avatar != Globals::defaultAvatar; }

// Their own photo, or an avatar that was made from it.
bool UsesFacebookPicture() {
  // Picking a built-in avatar ends this state, since `Avatar` then differs from the default.
  return Player().userType == UserType::FACEBOOK && !IsChosen(Player().Avatar);
}

}  // namespace

// Chooses the source of the picture. A Facebook player without an avatar of their own gets the
// generated picture if there is one, and otherwise the photo, which arrives later through
// `OnPictureDownloaded`. With no generated picture, the rest get the built-in sprite whose id
// matches.
void SettingsScript::SetMyAvatar() {
  const bool generated = IsChosen(Player().GeneratedAvatar);
  if (UsesFacebookPicture() && generated) {
    // If the stored text does not decode, the pictures on show stay as they are.
    if (const auto picture = Base64Handler::ConvertToSprite(Player().GeneratedAvatar))
      ShowPicture(*picture);
  } else if (UsesFacebookPicture()) {
    // The user id is bound now, so the callback can tell whether the same player is still there.
    Services::Get().http.Download(
        Player().FbUrl, Bind(this, &SettingsScript::OnPictureDownloaded, Player().UserId));
  } else if (!generated) {
    for (const Sprite& picture : avatarSprites)
      if (AvatarIdOf(picture) == Player().Avatar) return ShowPicture(picture);
  }
}

void SettingsScript::OnPictureDownloaded(const std::string& userId, const HttpResponse& response) {
  // The player may have left, or chosen another picture, while this one was on its way.
  if (userId != Player().UserId || !UsesFacebookPicture()) return;
  // A failed request and an undecodable body both leave this empty. The first built-in avatar is
  // then shown in its place, so `avatarSprites` must not be empty.
  downloadedTex = response.Ok() ? Sprite::Decode(response.body).value_or(Sprite()) : Sprite();
  ShowPicture(downloadedTex ? downloadedTex : avatarSprites.front());
}

void SettingsScript::ShowPicture(const Sprite& picture) {
  for (const Ref<Image>& place : myRawAvatar) place->sprite = picture;
}

void SettingsScript::OpenChangeAvatar() {
  CloseError();
  AvatarScreen->SetActive(true);
  // Marks the toggle of the stored avatar and clears the others.
  for (const Ref<Toggle>& toggle : AvatarToggleGroup->Toggles())
    toggle->SetOn(toggle->gameObject().Get<AvatarSelection>()->Id() == Player().Avatar);
}

void SettingsScript::CloseChangeAvatar() { AvatarScreen->SetActive(false); }

void SettingsScript::SetAvatarBtnClick() {
  // A warning is due when the Facebook picture is in use; any other avatar is replaced at once.
  // The warning itself stores nothing.
  if (!UsesFacebookPicture()) return UpdateMyAvatar();
  alertText->text = "If you set this avatar, your Facebook profile pic will be lost.";
  AlertPopup->SetActive(true);
}

void SettingsScript::UpdateMyAvatar() {
  const Ref<Toggle> chosen = AvatarToggleGroup->Active();
  // With the avatar screen closed or no toggle on, nothing is changed.
  if (!AvatarScreen->ActiveSelf() || !chosen) return;
  Player().Avatar = chosen->gameObject().Get<AvatarSelection>()->Id();
  // Reset before `SetMyAvatar` runs, which shows a built-in avatar only while no generated one is
  // set.
  Player().GeneratedAvatar = Globals::defaultAvatar;
  UpdateSingleData::instance->UpdateAvatar();
  UpdateSingleData::instance->UpdateGeneratedAvatar();
  // The photo is no longer in use, and `CreateAvatar` takes this field as its source.
  downloadedTex = {};
  SetMyAvatar();
  CloseAlertPopup();
  AvatarUpdated->SetActive(true);
  Invoke(&SettingsScript::CloseAvatarUpdated, kUpdatedTime);
}

void SettingsScript::CloseAvatarUpdated() { AvatarUpdated->SetActive(false); }

void SettingsScript::CloseAlertPopup() { AlertPopup->SetActive(false); }

void SettingsScript::CreateAvatar() {
  if (!downloadedTex) return ShowError("No facebook profile image found.");
  // The global carries the photo across the scene change; `Render2dAvatar` hands it to the creator
  // when enabled.
  Globals::myProfileImagebase64 = Base64Handler::ConvertTexToBase64(downloadedTex);
  Scenes::Load(kAvatarScene);
}

}  // namespace vomple

/*
 * Takes the player from the avatar creator to a stored picture in a chain of callbacks. Enabling
 * the component opens the creator, a saved avatar's id becomes a model address, and the rendering
 * of that model is decoded, shown and kept as base64 text. A failed save or an undecodable picture
 * ends in `ErrorOccured`, which goes home at once.
 */
#include "screens/Render2dAvatar.h"

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "screens/Base64Handler.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

constexpr Seconds kAdmireTime = 2;

AvatarCreator& Creator() { return Services::Get().avatars; }

void GoHome() { Scenes::Load(kHomeScene); }

}  // namespace

void Render2dAvatar::OnEnable() {
  Creator().Open(Globals::myProfileImagebase64, Bind(this, &Render2dAvatar::OnAvatarSaved));
}

void Render2dAvatar::OnDisable() { Creator().Close(); }

void Render2dAvatar::OnAvatarSaved(const Result<std::string>& avatarId) {
  if (!avatarId.Ok()) return ErrorOccured();
  avatarURL = Creator().ModelUrl(avatarId.value);
  Log::Debug("{}", avatarURL);
  loadingObj->SetActive(true);
  Creator().Render(avatarURL, renderSettings, Bind(this, &Render2dAvatar::OnRendered));
}

void Render2dAvatar::OnRendered(const Result<std::string>& png) {
  const std::optional<Sprite> picture = Sprite::Decode(png.value);
  if (!picture) return ErrorOccured();
  rendered2DImage->sprite = *picture;
  renderedPanel->SetActive(true);
  loadingObj->SetActive(false);
  // Set before the update call, which takes no argument and so has no other way to be handed the
  // picture.
  Globals::userDetails.GeneratedAvatar = Base64Handler::ConvertTexToBase64(*picture);
  UpdateSingleData::instance->UpdateGeneratedAvatar();
  // Leaves the picture up for two seconds before the home scene replaces it.
  Invoke(GoHome, kAdmireTime);
}

void Render2dAvatar::ErrorOccured() {
  Globals::userDetails.GeneratedAvatar = Globals::defaultAvatar;
  Globals::myProfileImagebase64.clear();
  GoHome();
}

}  // namespace vomple

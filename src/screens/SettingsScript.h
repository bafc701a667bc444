// The settings panel: the sound and music switches, the player's name and picture, and support.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace vomple {

class EnableImage;
struct HttpResponse;
class Image;
class InputField;
class Text;
class ToggleGroup;

class SettingsScript : public Component {
 public:
  static inline Ref<SettingsScript> instance;
  // In UTF-16 units: the longest name a player may choose, and the most of one that is shown.
  static constexpr int kLongestName = 50;

  void SettingBtnClick();
  void OnSupportBtnClick();
  // Leaves nothing of the player who logged out for the next one to see.
  void ForgetPlayer();

  void SetMusic_Sound();
  void SetSoundWork();
  void SetMusicWork();

  void SetUsername();
  void EditName();
  void EditComplete();
  void ResetEditField(bool locked);
  void CloseError();

  // The player's picture (SettingsScriptAvatar.cpp).
  void SetMyAvatar();
  void OpenChangeAvatar();
  void CloseChangeAvatar();
  void SetAvatarBtnClick();
  void UpdateMyAvatar();
  void CloseAlertPopup();
  void CloseAvatarUpdated();
  void CreateAvatar();

  Ref<EnableImage> Sound, Music;
  Ref<InputField> username;
  Ref<GameObject> editIcon, saveIcon;
  Ref<GameObject> ErrorPopup, AlertPopup, AvatarScreen, AvatarUpdated;
  Ref<Text> errorText, alertText;
  // Each of its toggles has an `AvatarSelection` beside it.
  Ref<ToggleGroup> AvatarToggleGroup;
  // The built-in avatars. The last part of a picture's name is the avatar's id.
  std::vector<Sprite> avatarSprites;
  // Shown for a player who has no picture.
  Sprite placeholder;
  // Every place that shows the player's picture.
  std::vector<Ref<Image>> myRawAvatar;
  // The Facebook picture, while it is the one in use.
  Sprite downloadedTex;

 private:
  void Awake() override;
  // Stays until it is closed. A newer error replaces the older one and its timer.
  void ShowError(std::string message);
  void ShowErrorBriefly(std::string message);
  Routine CloseErrorLater();
  void OnPictureDownloaded(const std::string& userId, const HttpResponse& response);
  void ShowPicture(const Sprite& picture);
};

}  // namespace vomple

// Opening the settings, the two switches and the player's name.
#include "screens/SettingsScript.h"

#include "online/InitializeDatabase.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"
#include "screens/BackgroundSoundHandler.h"
#include "screens/EnableImage.h"
#include "screens/GameplaySoundHandler.h"
#include "screens/ProfanityFilter.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Both limits are themselves allowed: 2 and 50 units pass, 1 and 51 do not.
constexpr int kShortestName = 2, kLongestName = SettingsScript::kLongestName;
constexpr Seconds kErrorTime = 3;

// Why the name cannot be used, or null.
const char* ObjectionTo(const std::string& name) {
  // A character beyond 0xffff takes two UTF-16 units, so a single emoji of that kind already
  // reaches the minimum.
  if (const int length = Utf8::Utf16Length(name); length < kShortestName || length > kLongestName) {
    Log::Debug("limit reached");
    return "Username must be min-2 and max-50 characters long.";
  }
  if (ProfanityFilter::ContainsProfanity(name)) {
    Log::Debug("no Match");
    return "Username not allowed.";
  }
  return nullptr;
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The first instance to wake keeps the place; a later one does not replace it while it is set.
void SettingsScript::Awake() {
  if (!instance) instance = this;
}

// Puts the panel into its resting state: stored picture and name, no popups, and a locked field. A
// name that was typed but not saved is overwritten here.
void SettingsScript::SettingBtnClick() {
  SetMyAvatar();
  SetUsername();
  CloseError();
  CloseAlertPopup();
  ResetEditField(true);
}

void SettingsScript::OnSupportBtnClick() {
  if (!Device::Get().OpenUrl(Settings::Text("support.url")))
    ShowErrorBriefly("The support page could not be opened.");
}

void SettingsScript::ForgetPlayer() {
  ResetEditField(true);
  CloseError();
  CloseAlertPopup();
  CloseChangeAvatar();
  // Without a downloaded photo, `CreateAvatar` refuses to go on, so the next player cannot start
  // from this one's picture.
  downloadedTex = {};
  ShowPicture(placeholder);
}

void SettingsScript::SetMusic_Sound() {
  Sound->SetImage(Globals::isSoundOn);
  Music->SetImage(Globals::isMusicOn);
  BackgroundSoundHandler::Instance->SetAudio();
}

void SettingsScript::SetSoundWork() {
  // Flipped first, because the icon is set from the new value and `SetAudio` gets no argument.
  Globals::isSoundOn = !Globals::isSoundOn;
  Log::Debug("Sound is = {}", TrueOrFalse(Globals::isSoundOn));
  Sound->SetImage(Globals::isSoundOn);
  GameplaySoundHandler::instance->SetAudio();
  InitializeDatabase::UpdateLocalData();
}

void SettingsScript::SetMusicWork() {
  Globals::isMusicOn = !Globals::isMusicOn;
  Log::Debug("isMusicOn is = {}", TrueOrFalse(Globals::isMusicOn));
  Music->SetImage(Globals::isMusicOn);
  BackgroundSoundHandler::Instance->SetAudio();
  InitializeDatabase::UpdateLocalData();
}

void SettingsScript::SetUsername() {
  // A new player's name is only a hint to choose one, so typing starts from an empty field.
  const std::string& name = Globals::userDetails.UserName;
  username->SetValue(name == Globals::defaultName ? "" : name);
}

// The two icons take turns: a locked field offers editing, an open one saving.
void SettingsScript::ResetEditField(bool locked) {
  username->SetInteractable(!locked);
  editIcon->SetActive(locked);
  saveIcon->SetActive(!locked);
}

void SettingsScript::EditName() {
  ResetEditField(false);
  username->Focus();
  CloseError();
}

void SettingsScript::EditComplete() {
  // A reference into the player's record, so the assignment further down changes the record
  // itself.
  std::string& stored = Globals::userDetails.UserName;
  // `SetUsername` shows the default name as an empty field. Left empty, it stands for the stored
  // name and closes without an objection. If the player already has a chosen name, an empty field
  // counts as a name of length 0 and is refused.
  const bool untouched = username->Value().empty() && stored == Globals::defaultName;
  const std::string name = untouched ? stored : username->Value();
  if (name == stored) return ResetEditField(true);
  // The field stays open after an objection, so the player can correct the name.
  if (const char* objection = ObjectionTo(name)) return ShowErrorBriefly(objection);

  ResetEditField(true);
  CloseError();
  Log::Debug("Name value = {}", stored);
  // The record has to hold the new name before `UpdateName`, which is not given one.
  stored = name;
  UpdateSingleData::instance->UpdateName();
  SplashScreenScript::instance->userName->text = name;
}

void SettingsScript::ShowError(std::string message) {
  // Ends the timer of an earlier brief error, which would otherwise close this one too soon.
  StopRoutines();
  errorText->text = std::move(message);
  ErrorPopup->SetActive(true);
}

void SettingsScript::ShowErrorBriefly(std::string message) {
  ShowError(std::move(message));
  StartRoutine(CloseErrorLater());
}

// `CloseError` does not stop this wait. If the popup is closed by hand, it is simply set inactive
// again when the three seconds are over.
Routine SettingsScript::CloseErrorLater() {
  co_await Wait(kErrorTime);
  CloseError();
}

void SettingsScript::CloseError() { ErrorPopup->SetActive(false); }

}  // namespace vomple

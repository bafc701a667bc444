// What a row shows.
#include "online/SetFriendData.h"

#include "online/GetFriendList.h"
#include "platform/device/Http.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "screens/AvatarSelection.h"
#include "screens/NetworkTimeHandler.h"
#include "screens/SettingsScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

const std::vector<Sprite>& Avatars() { return SettingsScript::instance->avatarSprites; }

}  // namespace

void SetFriendData::SetData(const Snapshot& record, const std::string& firebaseId,
                            const std::string& requestTime) {
  UserFirebaseId = firebaseId;
  lifeRequestTime = requestTime;
  UserGetSocialId = record.Child("GetSocialId").Text();
  username = record.Child("UserName").Text();
  userType = record.Child("userType").Text();
  avatar = record.Child("Avatar").Text();
  fbUrl = record.Child("FbUrl").Text();

  level->text = "Level - " + record.Child("LevelsUnlocked").Text();
  // A player who still has the default name shows as their user type, two spaces and "User".
  // `username` itself keeps the stored name.
  const std::string name = username == Globals::defaultName ? userType + "  User" : username;
  friendName->text = Utf8::Utf16Prefix(name, SettingsScript::kLongestName);
  SetAvatar();
  if (askLifeBtn) SetAskButtons();
}

void SetFriendData::SetAvatar() {
  if (avatar == Globals::defaultAvatar && userType == NameOf(UserType::FACEBOOK)) {
    Services::Get().http.Download(fbUrl, Bind(this, &SetFriendData::ShowDownloadedImage));
    return;
  }
  // With no match the image keeps the picture it had.
  for (const Sprite& picture : Avatars())
    if (AvatarIdOf(picture) == avatar) image->sprite = picture;
}

// A failed download and bytes that don't decode both end as an empty optional, so either way the
// row shows the first built-in avatar.
void SetFriendData::ShowDownloadedImage(const HttpResponse& response) {
  const std::optional<Sprite> picture =
      response.Ok() ? Sprite::Decode(response.body) : std::nullopt;
  image->sprite = picture.value_or(Avatars().front());
}

void SetFriendData::SetAskButtons() {
  const UserDetails& player = Globals::userDetails;
  // Full or unlimited lives settle it for this row's button alone, before the time of the last
  // request is looked at.
  if (player.Lives == Globals::maxlives || player.InfiniteLivesActivated)
    return askLifeBtn->SetInteractable(false);

  const std::optional<DateTime> lastAsked = TimeText::Parse(lifeRequestTime);
  // Without a readable time there is nothing to measure from, so the buttons stay as they are.
  if (!lastAsked) return;
  // The wait is 43200 seconds, or 12 hours: after 43199 the buttons are off, after 43200 they are
  // on. It is one wait for the player, not one for each friend, so the loop gives every row the
  // same answer.
  const bool mayAsk = SecondsBetween(*lastAsked, NetworkTimeHandler::GetNewTime()) >= TimeToAskLife;
  for (const Ref<SetFriendData>& row : GetFriendList::instance->friendList.rows)
    if (row) row->askLifeBtn->SetInteractable(mayAsk);
}

}  // namespace vomple

// One row of the friends popup: another player, and what can be done for them. An action that has
// begun finishes its writes even if the row has gone.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Snapshot.h"

namespace vomple {

class Button;
class Image;
class Text;
struct HttpResponse;

class SetFriendData : public Component {
 public:
  // The seconds between one request for a life and the next, whoever is asked.
  static constexpr double TimeToAskLife = 43200;

  // `record` is that player's node. `requestTime` is when they asked for a life on a request row,
  // and when the signed-in player last did on a friend row.
  void SetData(const Snapshot& record, const std::string& firebaseId,
               const std::string& requestTime);

  void AddFriend();
  void RemoveFriend();
  void RemoveFriendContinue();
  void AskForLife();
  void GiveLife();

  void Hide() { gameObject().SetActive(false); }

  Ref<Text> friendName, level;
  Ref<Image> image;
  // A row has only the buttons of its kind.
  Ref<Button> askLifeBtn, removeBtn, addFriendBtn, giveLifeBtn;

  std::string UserGetSocialId, UserFirebaseId, username, lifeRequestTime, userType, avatar, fbUrl;

 private:
  void SetAvatar();
  void ShowDownloadedImage(const HttpResponse& response);
  void SetAskButtons();

  // Asks the back end to push a message to that player.
  static void CallFirebaseFunction(const std::string& userId, const std::string& templateKey,
                                   const std::string& txt);
  // `done` comes when the answer is over, after any gift is stored.
  static void AnswerRequest(Ref<SetFriendData> row, const std::string& userId,
                            const std::string& asked, std::function<void()> done);
  static void ShareLife(Ref<SetFriendData> row, const std::string& userId, int lives,
                        std::function<void()> done);
};

}  // namespace vomple

// The invite screen: shares the player's link through whichever composers the device has, or
// copies it.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"

namespace vomple {

class Button;
class Text;

class NativeShare : public Component {
 public:
  static void ShowErrorMsg();

  Ref<Button> invite_facebook, invite_whatsapp, invite_twitter, invite_mail, invite_text,
      invite_more, copy_link;
  Ref<Text> linkText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Attach(Ref<Button> button, std::function<void(const std::string& link)> share);

  std::vector<std::pair<Ref<Button>, int>> listeners_;
};

}  // namespace vomple

/*
 * A tap copies the text and shows the popup, 0.6 seconds later its fade starts, and the clip's end
 * resets and hides it.
 */
#include "screens/UserIdCopyAnimation.h"

#include "platform/device/Device.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Text.h"

namespace vomple {

void UserIdCopyAnimation::OnCopyBtnClick(Ref<Text> field) {
  Device::Get().SetClipboard(field->text);
  StopFading();
  IdCopyPopup->SetActive(true);
  Invoke(&UserIdCopyAnimation::IdCopiedClose, 0.6f);
}

void UserIdCopyAnimation::IdCopiedClose() {
  if (IdCopyPopup->ActiveInHierarchy()) IdCopyPopup->Get<Animator>()->SetBool("Fade", true);
}

void UserIdCopyAnimation::StopFading() {
  // Left true, the flag would have the popup fading as soon as it is next shown.
  IdCopyPopup->Get<Animator>()->SetBool("Fade", false);
  IdCopyPopup->SetActive(false);
}

}  // namespace vomple

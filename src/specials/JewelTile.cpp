#include "specials/JewelTile.h"

#include "board/Effects.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Template.h"

namespace vomple {

void JewelTile::JewelAnimation() {
  constexpr Seconds kLength = 0.5f;
  if (!animation_ || animation_->Doomed()) {
    animation_ = Instantiate(Templates::Load(prefabs::kJewel), &gameObject());
    animation_->name = "Animation";
    imageComponent->enabled = false;
    Invoke(&JewelTile::EndAnimation, kLength);
  }
  animation_->Get<Animator>()->SetTrigger("Start");
}

void JewelTile::EndAnimation() {
  imageComponent->enabled = true;
  Destroy(animation_);
}

}  // namespace vomple

#include "specials/JewelTile.h"

#include "board/Effects.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Template.h"

namespace vomple {

Routine JewelTile::Sparkle() {
  constexpr Seconds kLength = 0.5f;
  const Ref<GameObject> animation = Instantiate(Templates::Load(prefabs::kJewel), &gameObject());
  animation->name = "Animation";
  imageComponent->enabled = false;
  animation->Get<Animator>()->SetTrigger("Start");
  co_await Wait(kLength);
  imageComponent->enabled = true;
  Destroy(animation);
}

// A jewel that is swept away in mid-sparkle must come back from the refill as an ordinary piece.
void JewelTile::OnDisable() {
  imageComponent->enabled = true;
  gameObject().DestroyChildren();
}

}  // namespace vomple

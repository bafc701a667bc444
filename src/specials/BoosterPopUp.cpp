/*
 * Fills the hint from the power-up named in `PowerUpClicked`, which must be set before the hint is
 * enabled. Cancelling disarms the bar, returns one use to the record and refreshes the buttons.
 */
#include "specials/BoosterPopUp.h"

#include "board/LoadLevelData.h"
#include "specials/Booster.h"
#include "specials/PowerUpKind.h"
#include "specials/PowerUps.h"
#include "state/Globals.h"

namespace vomple {

void BoosterPopUp::OnEnable() {
  boosterOverlay->SetActive(true);
  const PowerUpKind* kind = FindPowerUp(Hub().PowerUpClicked);
  if (!kind) return;
  BoosterName->text = kind->title;
  BoosterDesc->text = kind->description;
  BoosterImage->sprite = Choose(kind->id, Sword, GiantKick, Beanstalk, GlassSlipper);
  // DeselectBooster() finds the power-up by its object's name, so this name must be one that
  // FindPowerUp() knows.
  BoosterImage->gameObject().name = kind->boosterName;
  HighlighterOf(kind->id)->SetActive(true);
  // The slippers have fired by now.
  cancelButton->SetActive(kind->id != MyPowerUps::SandalPowerUp);
}

void BoosterPopUp::DeselectBooster(Ref<GameObject> powerup) {
  PowerUps& bar = *Hub().powerUpObj;
  bar.SetArmed(MyPowerUps::None);
  bar.BoosterPopupOverlay(false);
  HideHighlighters();
  if (const PowerUpKind* kind = FindPowerUp(powerup->name)) {
    // Raised before InitialisePowerUp(), which shows and posts the count. An unknown name still
    // disarms but returns nothing.
    ++(Globals::userDetails.*kind->count);
    bar.ButtonOf(kind->id).InitialisePowerUp(kind->boosterName);
  }
  bar.ActiveButtons();
}

void BoosterPopUp::HideHighlighters() {
  for (const PowerUpKind& kind : PowerUpKinds()) HighlighterOf(kind.id)->SetActive(false);
}

// The arguments follow the order sword, kick, tree, slippers, as in the choice of the picture.
Ref<GameObject>& BoosterPopUp::HighlighterOf(MyPowerUps powerUp) {
  return Choose(powerUp, SwordHighlighter, KickHighlighter, TreeHighlighter, SlipperHighlighter);
}

}  // namespace vomple

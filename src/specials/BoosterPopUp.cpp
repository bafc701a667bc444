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
  const Look& look = looks.at(kind->id);
  BoosterName->text = kind->title;
  BoosterDesc->text = kind->description;
  BoosterImage->sprite = look.picture;
  look.highlighter->SetActive(true);
  // The slippers have fired by now.
  cancelButton->SetActive(kind->id != MyPowerUps::SandalPowerUp);
}

void BoosterPopUp::DeselectBooster() {
  PowerUps& bar = *Hub().powerUpObj;
  const PowerUpKind* kind = FindPowerUp(Hub().PowerUpClicked);
  bar.SetArmed(MyPowerUps::None);
  bar.BoosterPopupOverlay(false);
  HideHighlighters();
  if (kind) {
    ++(Globals::userDetails.*kind->count);
    bar.ButtonOf(kind->id).InitialisePowerUp(kind->boosterName);
  }
  bar.ActiveButtons();
}

void BoosterPopUp::HideHighlighters() {
  for (const auto& [powerUp, look] : looks) look.highlighter->SetActive(false);
}

}  // namespace vomple

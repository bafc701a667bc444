/*
 * Takes a chest from its ready sign through opening, drawing and claiming. `GeneratedElemNumber`
 * links the steps: opening fills it with indices into `prizes`, the flight reads it to dress each
 * element, and the claim reads it again, so the player is granted just what was shown. The derived
 * chest decides when to offer itself and learns of progress through `OnClaimable` and `OnClaimed`.
 */
#include "screens/ChestManager.h"

#include <algorithm>

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"
#include "screens/SetChestElementData.h"

namespace vomple {
namespace {

constexpr Seconds kFlightTime = 1, kSettleTime = 0.5f, kForgetDelay = 2;

}  // namespace

void ChestManager::SetReady(GameObject& popup, bool ready) {
  // Locked whether or not the chest is ready; the landing of the last prize unlocks it.
  ClaimBtn->SetInteractable(false);
  popup.SetActive(ready);
}

void ChestManager::PresentChest(GameObject& popup) {
  OpenChestPanel->SetActive(true);
  popup.SetActive(false);
}

void ChestManager::OpenChestClick() {
  ClaimChestPanel->SetActive(true);
  OpenChestPanel->SetActive(false);
  DrawPrizes();
  for (int slot = 0; slot < maxElement; ++slot) FlyToSlot(slot);
}

void ChestManager::DrawPrizes() {
  // The loop below looks for distinct indices, so with two prizes and three slots it would never
  // end.
  if (prizes.Size() < maxElement) throw std::logic_error("the chest's table has too few prizes");
  GeneratedElemNumber.clear();
  while (std::ssize(GeneratedElemNumber) < maxElement) {
    const int index = Random::Range(0, prizes.Size());
    // A repeated index is thrown away and drawn again. A table of exactly `maxElement` entries
    // therefore yields all of them, in random order.
    if (std::ranges::count(GeneratedElemNumber, index) == 0) GeneratedElemNumber.push_back(index);
  }
}

void ChestManager::FlyToSlot(int slot) {
  const int index = GeneratedElemNumber[slot];
  GameObject& element = Instantiate(elementPrefab, origin);
  element.Get<SetChestElementData>()->ElementSetup(NameOf(prizes.ElementNames[index]),
                                                   prizes.ElementCounts[index],
                                                   prizes.ElementSprites[index]);
  // Clears what an earlier chest left in the slot before the new prize lands there.
  parents.at(slot)->DestroyChildren();
  Tween::Scale(element, 1, kFlightTime);
  Tween::Move(element, parents[slot]->Position(), kFlightTime)
      .Eased(Ease::InQuad)
      .Then(Bind(this, &ChestManager::Land, Ref(&element), slot));
}

void ChestManager::Land(Ref<GameObject> element, int slot) {
  // The flight aimed at the slot's position from outside it. Once the slot is the parent, local
  // (0, 0) is the slot itself, and the short tween takes up any remaining offset.
  element->SetParent(parents[slot]);
  Tween::MoveLocal(element, {0, 0}, kSettleTime);
  // All flights start together and last equally long, so the highest slot stands for the whole
  // set: with three prizes, slot 2 unlocks the claim.
  if (slot < maxElement - 1) return;
  ClaimBtn->SetInteractable(true);
  OnClaimable();
}

void ChestManager::ClaimChestClick() {
  // Locked before anything is granted, so a second click cannot pay the same draw twice.
  ClaimBtn->SetInteractable(false);
  for (const int index : GeneratedElemNumber) {
    Log::Debug("element == {}", NameOf(prizes.ElementNames[index]));
    GrantPrize(*updateData, prizes.ElementNames[index], prizes.ElementCounts[index]);
  }
  OnClaimed();
  ClaimChestPanel->SetActive(false);
  Invoke(&ChestManager::CloseClaimScreen, kForgetDelay);
}

void ChestManager::CloseClaimScreen() {
  // A chest that filled again may already be open on its next draw, which is not yet claimed.
  if (!ClaimChestPanel->ActiveSelf()) GeneratedElemNumber.clear();
}

void ChestManager::Dismiss() {
  OpenChestPanel->SetActive(false);
  ClaimChestPanel->SetActive(false);
}

}  // namespace vomple

/*
 * Moves and scales interface objects with tweens, and ties some of those movements to game state.
 * Panels slide between local (0, 0) and a point far outside the screen, and stay active
 * throughout. Dismissing the level intro also starts play and its tutorial, and the shop's two
 * methods pause and resume what runs behind it. The pulses share one helper that chains growing,
 * shrinking and an optional follow-up.
 */
#include "screens/DotweenEffects.h"

#include "online/CustomEvents.h"
#include "online/FirestoreManager.h"
#include "online/NoNetConnection.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Tween.h"
#include "screens/GameplaySoundHandler.h"
#include "screens/TutorialSteps.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

constexpr Seconds kSlide = 0.5f;
constexpr Vec2 kOnScreen{0, 0};
constexpr float kPulse = 1.5f;

// Opening and closing must come in pairs, since each undoes the other. On the board this passes
// false to `RestrictedClicking` while the shop is open and true afterwards; elsewhere it stops and
// restarts the listeners, and does nothing for a player without a user id.
void SetShopOpen(bool open) {
  if (Scenes::Active() == kBoardScene) return NoNetConnection::RestrictedClicking(!open);
  if (Globals::userDetails.UserId.empty()) return;
  open ? FirestoreManager::ListenerStop() : FirestoreManager::FirestoreListener();
}

// Scales the object up and then back to 1.
void Swell(Ref<GameObject> object, float scale, Seconds up, Seconds down, Action then = {}) {
  // The second tween starts from the first one's callback, so `then` runs only after the object is
  // back at 1.
  Tween::Scale(object, scale, up).Then([=] { Tween::Scale(object, 1, down).Then(then); });
}

}  // namespace

void DotweenEffects::Awake() {
  if (!instance) instance = this;
}

void DotweenEffects::OpenScreen(Ref<GameObject> panel) {
  Tween::MoveLocal(panel, kOnScreen, kSlide);
}

void DotweenEffects::CloseTopToBottom(Ref<GameObject> panel) {
  Tween::MoveLocal(panel, {0, 6000}, kSlide);
}

void DotweenEffects::CloseLeftToRight(Ref<GameObject> panel) {
  Tween::MoveLocal(panel, {-4000, 0}, kSlide);
}

void DotweenEffects::CloseRightToLeft(Ref<GameObject> panel) {
  Tween::MoveLocal(panel, {4000, 0}, kSlide);
}

void DotweenEffects::SliderUp(Ref<GameObject> panel) { Tween::MoveLocal(panel, kOnScreen, 1); }

// The `try` covers the whole body, so a failure in `Tutorial` is caught here as well.
void DotweenEffects::SlideDown(Ref<GameObject> panel) try {
  Log::Debug("slide down== {}", panel->name);
  // The panel's name selects the action and must match exactly; a renamed panel would stay where
  // it is.
  if (panel->name == "Popup_Level_Intro") {
    Tween::MoveLocal(panel, {0, -8324}, 1);
    // Set before the tutorial is built, so play has begun even if that throws.
    Globals::gameState = GameState::InGame;
    Tutorial();
  } else if (panel->name == "Popup_Level Cleared") {
    Tween::MoveLocal(panel, {0, -21324}, 2);
  }
} catch (const std::exception& failure) {
  // The button has more to do, and a broken tutorial must not keep it from that.
  Log::Fault(std::string("Exception - ") + failure.what());
}

void DotweenEffects::LevelIntro() {
  Globals::gameState = GameState::Menu;
  OpenScreen(levelIntro);
  // Waits for as long as the intro takes to slide in, so the bomb tutorial appears over a panel
  // that has arrived.
  if (BombTutorialIsDue()) Invoke(&DotweenEffects::PowerBooster, kSlide);
  levelIntro->SetAsLastSibling();
}

void DotweenEffects::LevelCleared() { OpenScreen(levelCleared); }

void DotweenEffects::OpenShopScreen() {
  OpenScreen(shopScreen);
  CustomEvents::SendForUser(CustomEvents::SHOP_CLICKED);
  SetShopOpen(true);
}

void DotweenEffects::CloseShopScreen(Ref<GameObject> panel) {
  Tween::MoveLocal(panel, {-3151, 0}, kSlide);
  SetShopOpen(false);
}

void DotweenEffects::ScaleObject(Ref<GameObject> object) { Swell(object, kPulse, 0.5f, 0.25f); }

void DotweenEffects::ScaleUpDownSkip(Ref<GameObject> object) {
  // Tested between pulses only. One that is under way still runs its 0.75 seconds and ends at
  // scale 1.
  if (dontScaleSkip || !object->ActiveInHierarchy()) return;
  Swell(object, kPulse, 0.5f, 0.25f, Bind(this, &DotweenEffects::ScaleUpDownSkip, object));
}

void DotweenEffects::GlowObject(Ref<GameObject> object, float scale, Seconds time) {
  // Half the time goes up and half down: a `time` of 1 gives two tweens of 0.5 seconds.
  Swell(object, scale, time / 2, time / 2, [] { Log::Debug("glow!"); });
}

void DotweenEffects::HighLight(Ref<GameObject> panel) {
  Tween::ShakePosition(panel, {.strength = 5, .vibrato = 20, .randomness = 100, .fadeOut = false},
                       2);
}

void DotweenEffects::LevelCompleteStar(Ref<GameObject> star) {
  Log::Debug("star == {}", star->name);
  constexpr std::array kNames = {"Star1", "Star2", "Star3"};
  constexpr std::array kLengths = {0.5f, 0.6f, 0.7f};
  // The position found in the name list picks both the target and the duration, so the three
  // arrays must agree: "Star2" jumps to `starsPosition[1]` in 0.6 seconds.
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (star->name != kNames[i]) continue;
    Tween::Jump(star, starsPosition[i], 6, 2, kLengths[i])
        .Then(Bind(this, &DotweenEffects::PlayStarSound));
    // Leaving here keeps the message below for names that matched nothing.
    return;
  }
  Log::Debug("wrongly named star!");
}

void DotweenEffects::PlayStarSound() {
  GameplaySoundHandler::instance->PlayClip(GameplaySounds::STAR);
}

}  // namespace vomple

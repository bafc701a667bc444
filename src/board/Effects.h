// The sights and sounds that the rules set off.
#pragma once

#include "platform/scene/GameObject.h"
#include "screens/GameplaySounds.h"
#include "state/Cell.h"

namespace vomple {

namespace prefabs {
// Each value is the name that ShowEffect hands to Templates::Load, so the spelling counts, down to
// the space in "Prefabs/Lightning ball".
inline constexpr const char* kCannonBall = "Prefabs/CannonBomb1";
inline constexpr const char* kTornado = "Prefabs/Tornado";
inline constexpr const char* kWhirl = "Prefabs/Whirl";
inline constexpr const char* kLightningBall = "Prefabs/Lightning ball";
inline constexpr const char* kBolt = "Prefabs/SimpleLightningBoltPrefab";
inline constexpr const char* kQuickBolt = "Prefabs/SimpleLightningBoltPrefabDummy";
inline constexpr const char* kCombination = "Prefabs/PowerUpEffects/CannonTornadoEffect";
inline constexpr const char* kTornadoCannon = "Prefabs/PowerUpEffects/TornadoCannon_SpineAnim";
// Shown on a tile when the bonus play turns a leftover move into a cannon.
inline constexpr const char* kSpecialMade = "Prefabs/SpecialMade";
inline constexpr const char* kGoalFlight = "Prefabs/LevelGoalsForTween";
// Shown when hits::Smash removes an apple; the caller destroys the copy after half a second.
inline constexpr const char* kAppleBreaking = "Prefabs/AppleBreaking";
inline constexpr const char* kPetalBurst = "Prefabs/Petal_Burst";
inline constexpr const char* kJewel = "Prefabs/Jewel";
inline constexpr const char* kHatContainer = "Prefabs/ParentHatContainer";
inline constexpr const char* kBucketContainer = "Prefabs/ParentBucketContainer";
inline constexpr const char* kHat = "Prefabs/Hat";
}  // namespace prefabs

// A copy of the template, standing on the cell but not belonging to it.
GameObject& ShowEffect(const char* prefab, Cell cell);
// Goes through GameplaySoundHandler::instance, so that handler must exist before the first call.
void PlaySound(GameplaySounds sound);

}  // namespace vomple

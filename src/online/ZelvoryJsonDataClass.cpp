/*
 * Translates between UserDetails and its stored JSON through one table, which pairs each key with
 * a pointer to the member behind it. std::visit picks the overload for that member's type: Writer
 * for From, Reader for Load and KindCheck for IsOfKind. A row added to the table therefore takes
 * part in writing, reading and checking at once.
 */
#include "online/ZelvoryJsonDataClass.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "platform/services/Snapshot.h"

namespace vomple {
namespace {

using U = UserDetails;

// A key that keeps its place in the record, and never carries the sign-in token it is named for.
struct AlwaysEmpty {};

// A member of a new type needs its alternative in this variant and an overload in both Reader and
// KindCheck; Writer's generic overload takes any type that Json can be made from.
struct Key {
  const char* name;
  std::variant<std::string U::*, int U::*, double U::*, bool U::*, UserType U::*, AlwaysEmpty>
      field;
};

// Key and member names differ in places: "inGameCoins" is totalCoins. Members can be renamed
// freely, but after a change to a key Load no longer finds the values stored under the old one.
constexpr Key kKeys[] = {
    {"UserId", &U::UserId},
    {"UserName", &U::UserName},
    {"Lives", &U::Lives},
    {"LifeUpdateTime", &U::LifeUpdateTime},
    {"LevelsUnlocked", &U::LevelsUnlocked},
    {"userType", &U::userType},
    {"Avatar", &U::Avatar},
    {"powerUpSwordCount", &U::powerUpSword},
    {"powerUpBeanStalkCount", &U::powerUpBeanStalk},
    {"powerUpGiantKickCount", &U::powerUpGiantKick},
    {"powerUpSlippersCount", &U::powerUpSlippers},
    {"specialBombCannonCount", &U::specialBombCanon},
    {"specialBombTornadoCount", &U::specialBombTornado},
    {"specialBombCrystalCount", &U::specialBombCrystal},
    {"InfiniteLivesTime", &U::InfiniteLivesTime},
    {"InfiniteLivesActiveTime", &U::InfiniteLivesActiveTime},
    {"InfiniteLivesActivated", &U::InfiniteLivesActivated},
    {"inGameCoins", &U::totalCoins},
    {"treasureChestLevelValue", &U::treasureChestLevelValue},
    {"StarsEarned", &U::StarsEarned},
    {"SpinWheelClaimed", &U::SpinWheelClaimed},
    {"SpinWheelClaimTime", &U::SpinWheelClaimTime},
    {"AccessToken", AlwaysEmpty{}},
    {"GetSocialId", &U::GetSocialId},
    {"FbUrl", &U::FbUrl},
    {"FirstTimeFbAccessToken", AlwaysEmpty{}},
};

struct Writer {
  const UserDetails& player;

  Json operator()(auto U::*field) const { return player.*field; }
  // Being no template, this overload wins over the generic one above, so the type is stored by its
  // name, which Reader parses back.
  Json operator()(UserType U::*field) const { return NameOf(player.*field); }
  Json operator()(AlwaysEmpty) const { return ""; }
};

// Answers whether the stored value parsed.
struct Reader {
  const Snapshot& stored;
  UserDetails& player;

  template <class T>
  bool Take(T U::*field, const std::optional<T>& value) const {
    // A value that did not parse leaves the member as it was.
    if (value) player.*field = *value;
    return value.has_value();
  }
  // The braces make a filled optional, so a text key never fails the load.
  bool operator()(std::string U::*field) const { return Take(field, {stored.Text()}); }
  bool operator()(int U::*field) const { return Take(field, stored.Int()); }
  bool operator()(double U::*field) const { return Take(field, stored.Real()); }
  bool operator()(bool U::*field) const { return Take(field, stored.Bool()); }
  bool operator()(UserType U::*field) const { return Take(field, {ParseUserType(stored.Text())}); }
  bool operator()(AlwaysEmpty) const { return true; }
};

// As the game writes them, with no leniency for text that would parse.
struct KindCheck {
  const Json& value;

  bool operator()(std::string U::*) const { return value.is_string(); }
  bool operator()(int U::*) const { return value.is_number_integer(); }
  // Whole numbers count as well: 5 passes here and as an int, but 5.5 passes only here.
  bool operator()(double U::*) const { return value.is_number(); }
  bool operator()(bool U::*) const { return value.is_boolean(); }
  bool operator()(UserType U::*) const { return value.is_string(); }
  bool operator()(AlwaysEmpty) const { return value == ""; }
};

}  // namespace

Json ZelvoryJsonDataClass::From(const UserDetails& player) {
  Json record = Json::object();
  for (const Key& key : kKeys) record[key.name] = std::visit(Writer{player}, key.field);
  return record;
}

// The player is taken by value, so a load that fails halfway discards only this copy and the
// caller's record stays whole.
std::optional<UserDetails> ZelvoryJsonDataClass::Load(const Snapshot& node, UserDetails player) {
  for (const Key& key : kKeys) {
    const Snapshot stored = node.Child(key.name);
    // An absent key keeps the value that the player came with, while one that is present but does
    // not parse gives up the whole record.
    if (stored.Exists() && !std::visit(Reader{stored, player}, key.field)) return std::nullopt;
  }
  // The picture has no row in the table, so it is read apart.
  if (node.Has(kGeneratedAvatar)) player.GeneratedAvatar = node.Child(kGeneratedAvatar).Text();
  return player;
}

bool ZelvoryJsonDataClass::IsOfKind(const std::string& key, const Json& value) {
  if (key == kGeneratedAvatar) return value.is_string();
  for (const Key& known : kKeys)
    if (key == known.name) return std::visit(KindCheck{value}, known.field);
  return true;
}

}  // namespace vomple

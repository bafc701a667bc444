/*
 * Registers two commands with the driver: one answers with the player's record as JSON, the other
 * changes a single key of it. A change goes through the game's own loading code and then the
 * driver's `put` command, and is assigned to the player in memory once both have accepted it.
 * Counters that exist are then redrawn.
 */
#include "driver/RecordCommands.h"

#include "driver/Driver.h"
#include "online/CloudRecord.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/services/Snapshot.h"
#include "screens/CoinUpdate.h"
#include "screens/LivesManager.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr const char* kPicture = ZelvoryJsonDataClass::kGeneratedAvatar;

Json Record() {
  const UserDetails& player = Globals::userDetails;
  Json record = ZelvoryJsonDataClass::From(player);
  // An unset or default picture leaves its key out, which is why `set` lets that key through even
  // when the record lacks it.
  if (!player.GeneratedAvatar.empty() && player.GeneratedAvatar != Globals::defaultAvatar)
    record[kPicture] = player.GeneratedAvatar;
  return record;
}

void Set(Driver& driver, const std::string& arguments) {
  const std::size_t blank = arguments.find(' ');
  if (blank == std::string::npos) throw Refusal("usage: set KEY JSON");
  const std::string key = arguments.substr(0, blank);
  // All that follows the first blank is JSON, so a text needs its quotes and may hold blanks. With
  // exceptions off, malformed input comes back as a discarded value.
  const Json value = Json::parse(arguments.substr(blank + 1), nullptr, false);
  if (value.is_discarded() || !value.is_primitive() || value.is_null())
    throw Refusal("the value is not a JSON number, text or boolean");
  if (key != kPicture && !Record().contains(key)) throw Refusal("the record has no key " + key);

  // A save that is under way would put the old value back.
  driver.WaitUntil([] { return !CloudRecord::Busy(); }, 1);
  if (!CloudRecord::IsLoaded()) throw Refusal("nobody is signed in");
  UserDetails& player = Globals::userDetails;
  const auto changed = ZelvoryJsonDataClass::Load(Snapshot(Json{{key, value}}), player);
  if (!changed) throw Refusal("the value does not suit " + key);

  const Json put =
      driver.Run("put " + CloudRecord::PathOf(player.UserId) + "/" + key + " " + value.dump());
  if (put["ok"] != true) throw Refusal(put["why"].get<std::string>());
  player = *changed;
  // Notes what the player now holds, rather than the JSON that was typed.
  CloudRecord::NoteStored(key, key == kPicture ? Json(player.GeneratedAvatar)
                                               : ZelvoryJsonDataClass::From(player)[key]);
  if (LivesManager::instance) LivesManager::instance->SetText();
  if (CoinUpdate::coinUpdate) CoinUpdate::coinUpdate->UpdateCoins();
}

}  // namespace

void AddRecordCommands(Driver& driver) {
  driver.Add("record", [](const std::string&) { return Json{{"record", Record()}}; });
  driver.Add("set", [&driver](const std::string& arguments) {
    Set(driver, arguments);
    return Json();
  });
}

}  // namespace vomple

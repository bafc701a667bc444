/*
 * Formats the settings row as one line of text, numbers and strings alike unquoted.
 */
#include "online/LocalUserData.h"

#include <fmt/core.h>

namespace vomple {

std::string LocalUserData::ToString() const {
  return fmt::format("[ID : {}, Sound : {}, Music :{}, UserID: {}, UserType: {} ]", Id, SoundStatus,
                     MusicStatus, UserId, Usertype);
}

}  // namespace vomple

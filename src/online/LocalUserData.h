// The one row of the device's settings database.
#pragma once

#include <string>

#include "platform/device/RowMapper.h"

namespace vomple {

struct LocalUserData {
  static constexpr const char* kTable = "LocalUserData";

  static Columns<LocalUserData> Mapping() {
    return {{"Id", &LocalUserData::Id},
            {"UserId", &LocalUserData::UserId},
            {"Usertype", &LocalUserData::Usertype},
            {"SoundStatus", &LocalUserData::SoundStatus},
            {"MusicStatus", &LocalUserData::MusicStatus}};
  }

  std::string ToString() const;

  int Id = 1;
  std::string UserId;  // empty when nobody is signed in
  std::string Usertype;
  int SoundStatus = 1;
  int MusicStatus = 1;
};

}  // namespace vomple

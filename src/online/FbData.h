// The player's Facebook profile, as far as the game uses it.
#pragma once

#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

struct FbData {
  // Asks the Graph API who is logged in. Fails without a session, or when the reply is no profile.
  static void Fetch(OnResult<FbData> done);

  std::string id;
  std::string name;
  std::string pictureUrl;
};

}  // namespace vomple

// The player's Facebook profile, in the shape of the Graph API's reply.
#pragma once

#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

struct FbData {
  struct Data {
    int height = 0;
    int width = 0;
    bool is_silhouette = false;
    std::string url;
  };
  struct Picture {
    Data data;
  };

  // Asks the Graph API who is logged in. Fails without a session, or when the reply is no profile.
  static void Fetch(OnResult<FbData> done);

  std::string id;
  std::string name;
  Picture picture;
};

}  // namespace vomple

// The purchase report, which tells the back end what a distributor's player has bought. Its address
// and token are the settings "backend.url" and "backend.token".
#pragma once

namespace vomple {

struct InAppPurchaseDetails {
  // Sends nothing for a player without a distributor. The answer is only logged.
  static void Post(int reportNumber);
};

}  // namespace vomple

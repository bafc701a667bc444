/*
 * Finds out which link opened the game, and makes new ones, with both answers given from the
 * queue. Resolve() reads the stored record of the opening link and leaves its interpretation to
 * ShortLinks::Open(). A new link is stored under a random code, which also ends its address.
 */
#include "platform/services/local/LocalDeepLinks.h"

#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/services/Snapshot.h"
#include "platform/services/cloud/ShortLinks.h"

namespace vomple {

void LocalDeepLinks::Start(OnResult<OpenedLink> done) {
  answers_.Post([this, done] { done(Resolve()); });
}

Result<OpenedLink> LocalDeepLinks::Resolve() {
  // Without a link the answer is a success with an empty OpenedLink, even when the cloud is out of
  // reach.
  if (openedBy_.empty()) return OpenedLink{};

  Snapshot stored;
  const Outcome outcome = cloud_.Run(CloudStore::Access::Read, [&](CloudData& data) {
    stored = Snapshot(data.ShortLink(openedBy_));
  });
  if (!outcome.Ok()) return outcome;
  return ShortLinks::Open(openedBy_, stored, firstSession_);
}

void LocalDeepLinks::CreateShortLink(LinkContent content, LinkProperties properties,
                                     OnResult<std::string> done) {
  Json link = ShortLinks::Describe(content, properties);
  // The maker is what shows whose invite the link is: its metadata can say anything.
  link["maker"] = auth_.CurrentIdentity().userId;
  // The link is already complete here, so a change of account before its turn does not change its
  // maker.
  answers_.Post([this, done, link] {
    const std::string code = Crypto::RandomId(ShortLinks::kCodeLength);
    const Outcome outcome = cloud_.Run(CloudStore::Access::Write,
                                       [&](CloudData& data) { data.AddShortLink(code, link); });
    done(outcome.Ok() ? Result<std::string>(CloudData::kLinkAddress + code)
                      : Result<std::string>(outcome));
  });
}

}  // namespace vomple

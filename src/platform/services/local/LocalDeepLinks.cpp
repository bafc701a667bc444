#include "platform/services/local/LocalDeepLinks.h"

#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/services/Snapshot.h"
#include "platform/services/cloud/ShortLinks.h"

namespace vomple {
namespace {

constexpr auto kShelf = CloudStore::Shelf::Links;

}  // namespace

void LocalDeepLinks::Start(OnResult<OpenedLink> done) {
  answers_.Post([this, done] { done(Resolve()); });
}

Result<OpenedLink> LocalDeepLinks::Resolve() {
  if (openedBy_.empty()) return OpenedLink{};

  Snapshot stored;
  const Outcome outcome = cloud_.Run(CloudStore::Access::Read, [&](CloudData& data) {
    stored = Snapshot(data.File().Get(kShelf, ShortLinks::kAddress, ShortLinks::CodeOf(openedBy_)));
  });
  if (!outcome.Ok()) return outcome;
  return ShortLinks::Open(openedBy_, stored, firstSession_);
}

void LocalDeepLinks::CreateShortLink(LinkContent content, LinkProperties properties,
                                     OnResult<std::string> done) {
  answers_.Post([this, done, link = ShortLinks::Describe(content, properties)] {
    const std::string code = Crypto::RandomId(ShortLinks::kCodeLength);
    const Outcome outcome = cloud_.Run(CloudStore::Access::Write, [&](CloudData& data) {
      data.File().Put(kShelf, ShortLinks::kAddress, code, link);
    });
    done(outcome.Ok() ? Result<std::string>(ShortLinks::kAddress + code)
                      : Result<std::string>(outcome));
  });
}

}  // namespace vomple

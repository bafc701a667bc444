// Who may read and write what in the cloud, judged where the data lies from who asks, the path,
// what is stored and what would be written, and from nothing that a game says of itself. A
// signed-in player reads any player's data and writes their own, each value of its kind and of
// bounded size. Into another's they write only what the friend actions need: an entry under their
// own id where a suggestion or an invite link makes them friends, the notice of each action to
// those it concerns, a life in answer to a request, and a referral once, from a new account,
// through the inviter's link. The data of a player who has left, while it is being removed, is for
// the device that removes it alone. Whatever is not allowed here is refused.
#pragma once

#include "platform/services/local/AccessPolicy.h"

namespace vomple {

class AccessRules : public AccessPolicy {
 public:
  bool MayReadNode(const Identity& who, const CloudPath& path,
                   const CloudData& stored) const override;
  bool MayWriteNode(const Identity& who, const CloudPath& path, const Json& value,
                    const CloudData& stored) const override;
  bool MayReadDocuments(const Identity& who, const CloudPath& path,
                        const CloudData& stored) const override;
  bool MayMergeDocument(const Identity& who, const CloudPath& path, const Json& fields,
                        const CloudData& stored) const override;
  bool MayDeleteDocument(const Identity& who, const CloudPath& path) const override;
  // Only the notices that the game sends, and only to a friend.
  bool MaySendNotice(const Identity& who, const std::string& receiver, const std::string& title,
                     const std::string& body, const CloudData& stored) const override;
};

}  // namespace vomple

// Who may read and write what in the cloud. A signed-in player reads any player's data and writes
// their own. In another's they may leave only entries under their own id, and give a life only to a
// confirmed friend. The data of a player who has left, while it is being removed, is for the device
// that removes it alone. Whatever is not allowed here is refused.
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
};

}  // namespace vomple

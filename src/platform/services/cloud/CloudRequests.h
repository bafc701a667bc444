// The requests of the two databases as every cloud carries them out: checked against the access
// rules for the identity that issued them, inside one transaction of the store. The embedded cloud
// calls these in the game's process, the back end for a request that came over the network.
#pragma once

#include <string>

#include "platform/device/Json.h"
#include "platform/services/local/AccessPolicy.h"
#include "platform/services/local/CloudData.h"

namespace vomple::CloudRequests {

// The realtime database. A refused request throws and changes nothing.
Json ReadNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
              const CloudData& data);
void UpdateNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
                const Json& children, CloudData& data);
void RemoveNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
                CloudData& data);

// What a node holds, in a few letters that change whenever it does: a transaction over the network
// writes only while the node still has the tag that it was composed from.
std::string TagOf(const Json& node);
// False, writing nothing, when the node no longer has that tag.
bool UpdateIfTagged(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    const std::string& tag, const Json& children, CloudData& data);

// The document database.
Json ReadDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                  const CloudData& data);
// A map of id to fields.
Json ReadCollection(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    const CloudData& data);
// The documents of a collection whose `field` equals `value`, as a map of id to fields.
Json ReadMatches(const AccessPolicy& rules, const Identity& who, const std::string& collection,
                 const std::string& field, const Json& value, const CloudData& data);
void MergeDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                   const Json& fields, CloudData& data);
void DeleteDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    CloudData& data);

}  // namespace vomple::CloudRequests

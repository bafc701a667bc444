// The two databases as they lie in the cloud's store, with no access rules. It lives for the length
// of one transaction.
#pragma once

#include <string>

#include "platform/device/Json.h"
#include "platform/services/CloudPath.h"
#include "platform/services/cloud/CloudStore.h"

namespace vomple {

class CloudData {
 public:
  // `defaults` maps top-level nodes to what they hold until someone first writes them.
  CloudData(CloudStore& file, const Json& defaults) : file_(file), defaults_(defaults) {}

  // Null when nothing is there.
  Json Node(const CloudPath& path) const;
  // Null removes the node, and a map left empty goes with it.
  void SetNode(const CloudPath& path, const Json& value);
  // SetNode() for each entry of a map.
  void SetChildren(const CloudPath& path, const Json& children);

  // These throw a std::invalid_argument for a path of the wrong kind.
  Json Document(const CloudPath& path) const;
  Json Collection(const CloudPath& path) const;
  void MergeDocument(const CloudPath& path, const Json& fields);
  void DeleteDocument(const CloudPath& path);

  // Short links are "zelvory-vomple://invite/CODE". A stored link is null when there is none; the
  // address may carry a query and a fragment.
  static constexpr const char* kLinkAddress = "zelvory-vomple://invite/";
  Json ShortLink(const std::string& address) const;
  void AddShortLink(const std::string& code, const Json& link);

  // Whether some inviter's list of referrals holds the player, or held them once: an entry marks
  // its player by key as it is written, so that the answer costs no search of every player.
  bool WasReferred(const std::string& userId) const;

  // A player whose account is gone while their data is still being removed.
  bool IsDeparted(const std::string& userId) const;
  void SetDeparted(const std::string& userId, bool departed);

  CloudStore& File() { return file_; }

 private:
  bool HoldsDefault(const std::string& top) const;
  void AdoptDefault(const std::string& top);
  Json TopNode(const std::string& top) const;
  void SetTopNode(const std::string& top, const Json& value);
  void SetRow(const std::string& top, const std::string& id, const Json& value);
  void MarkReferral(const CloudPath& path, bool present);

  CloudStore& file_;
  const Json& defaults_;
};

}  // namespace vomple

// The hosted document database. Paths alternate collections and document ids: "UsersList/abc" is
// a document and "UsersList/abc/FriendsList" a collection. A request with a malformed path, or
// one that the access rules refuse, fails and changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/Json.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"
#include "platform/services/Subscription.h"

namespace vomple {

struct Document {
  std::string id;
  Snapshot fields;
};

class DocumentDatabase {
 public:
  virtual ~DocumentDatabase() = default;

  // A missing document is Ok(), with a snapshot that does not exist.
  virtual void Read(std::string document, OnResult<Snapshot> done) = 0;
  // Every document of a collection, in the order of their ids.
  virtual void ReadAll(std::string collection, OnResult<std::vector<Document>> done) = 0;
  // Changes only the named fields, making the document if need be. A map merges entry by entry,
  // null deletes a field or an entry, and an empty map empties the stored one.
  virtual void Merge(std::string document, const Json& fields, OnDone done = {}) = 0;
  // Leaves the document's sub-collections in place.
  virtual void Delete(std::string document, OnDone done = {}) = 0;

  // Delivers the document as it is, and again after every change by anyone.
  [[nodiscard]] virtual Subscription Listen(std::string document,
                                            std::function<void(const Snapshot&)> changed) = 0;
  // Delivers the documents whose `field` equals `value`: first all of them, then each newcomer.
  [[nodiscard]] virtual Subscription ListenWhere(
      std::string collection, std::string field, const Json& value,
      std::function<void(const std::vector<Document>&)> added) = 0;
};

}  // namespace vomple

// The document database of the embedded cloud. Its listeners see every game's writes; while there
// are none, it costs nothing between requests.
#pragma once

#include <memory>
#include <vector>

#include "platform/services/DocumentDatabase.h"
#include "platform/services/local/AccessPolicy.h"
#include "platform/services/local/LocalAuth.h"
#include "platform/services/local/LocalCloud.h"

namespace vomple {

class LocalDocumentDatabase : public DocumentDatabase {
 public:
  LocalDocumentDatabase(LocalCloud& cloud, const LocalAuth& auth, const AccessPolicy& rules,
                        AnswerQueue& answers)
      : cloud_(cloud), auth_(auth), rules_(rules), answers_(answers) {}

  void Read(std::string document, OnResult<Snapshot> done) override;
  void ReadAll(std::string collection, OnResult<std::vector<Document>> done) override;
  void Merge(std::string document, const Json& fields, OnDone done) override;
  void Delete(std::string document, OnDone done) override;
  Subscription Listen(std::string document, std::function<void(const Snapshot&)> changed) override;
  Subscription ListenWhere(std::string collection, std::string field, const Json& value,
                           std::function<void(const std::vector<Document>&)> added) override;

  // Once a step: tells the listeners what has changed.
  void Step();
  // Whether anyone listens, for whom the other games' writes are looked for.
  bool IsListening() const { return !listeners_.empty(); }

 private:
  struct Listener;
  using Reader = std::function<Json(CloudData&)>;

  Reader DocumentReader(std::string document) const;
  Reader CollectionReader(std::string collection) const;
  Subscription Watch(Reader read, std::function<void(const Json& before, const Json& now)> changed);
  void Refresh(Listener& listener);

  LocalCloud& cloud_;
  const LocalAuth& auth_;
  const AccessPolicy& rules_;
  AnswerQueue& answers_;
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace vomple

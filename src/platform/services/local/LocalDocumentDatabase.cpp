/*
 * Turns document calls into work for the embedded cloud and passes the access rules and the
 * caller's identity to CloudRequests. A request is answered once, whereas a listener keeps a
 * reader that Step() runs again after changes, and it is told only of results that differ from the
 * last one. The database holds its listeners by weak pointers, so each lasts only as long as
 * something else, namely its subscription, holds it.
 */
#include "platform/services/local/LocalDocumentDatabase.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/device/Log.h"
#include "platform/services/cloud/CloudRequests.h"

namespace vomple {

// One subscription's state. An empty `delivered` means that no read has succeeded yet, which
// differs from having delivered a null document. `stale` starts true so that the first result
// comes without waiting for a change.
struct LocalDocumentDatabase::Listener {
  Reader read;
  std::function<void(const Json& before, const Json& now)> changed;
  std::optional<Json> delivered;
  bool stale = true;
};

void LocalDocumentDatabase::Read(std::string document, OnResult<Snapshot> done) {
  cloud_.Query<Snapshot>(
      [read = DocumentReader(document)](CloudData& data) { return Snapshot(read(data)); },
      std::move(done));
}

void LocalDocumentDatabase::ReadAll(std::string collection, OnResult<std::vector<Document>> done) {
  const auto list = [read = CollectionReader(collection)](CloudData& data) {
    const Snapshot all(read(data));
    std::vector<Document> documents;
    for (const std::string& id : all.Keys()) documents.push_back({id, all.Child(id)});
    return documents;
  };
  cloud_.Query<std::vector<Document>>(list, std::move(done));
}

void LocalDocumentDatabase::Merge(std::string document, const Json& fields, OnDone done) {
  // The identity is copied when the call is made, so the rules judge the player who asked, even if
  // another logs in before the request runs.
  auto merge = [this, document, fields, who = auth_.CurrentIdentity()](CloudData& data) {
    CloudRequests::MergeDocument(rules_, who, document, fields, data);
  };
  cloud_.Request(LocalCloud::Access::Write, std::move(merge), std::move(done));
}

void LocalDocumentDatabase::Delete(std::string document, OnDone done) {
  const auto remove = [this, document, who = auth_.CurrentIdentity()](CloudData& data) {
    CloudRequests::DeleteDocument(rules_, who, document, data);
  };
  cloud_.Request(LocalCloud::Access::Write, remove, std::move(done));
}

Subscription LocalDocumentDatabase::Listen(std::string document,
                                           std::function<void(const Snapshot&)> changed) {
  return Watch(DocumentReader(document),
               [changed](const Json&, const Json& now) { changed(Snapshot(now)); });
}

Subscription LocalDocumentDatabase::ListenWhere(
    std::string collection, std::string field, const Json& value,
    std::function<void(const std::vector<Document>&)> added) {
  const auto readMatches = [this, collection, field, value,
                            who = auth_.CurrentIdentity()](CloudData& data) {
    return CloudRequests::ReadMatches(rules_, who, collection, field, value, data);
  };
  return Watch(readMatches, [added](const Json& before, const Json& now) {
    // Only ids missing from the previous result are told: with a and b before, and b and c now,
    // just c is new. A change to the fields of b stays silent, while a document that left and
    // matches again counts as new. On the first delivery `before` is null and contains nothing, so
    // all matches are new.
    std::vector<Document> newcomers;
    for (const auto& [id, fields] : now.items())
      if (!before.contains(id)) newcomers.push_back({id, Snapshot(fields)});
    if (!newcomers.empty()) added(newcomers);
  });
}

void LocalDocumentDatabase::Step() {
  std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
  if (listeners_.empty()) return;
  // Asked once for all listeners, because TakeChanges() clears its flag: asked for each, the first
  // listener would use up the change.
  const bool changed = cloud_.TakeChanges();
  for (const auto& registered : listeners_) {
    // The lock keeps the listener alive during its callback, even if that drops the subscription.
    // One dropped by an earlier callback in this loop is skipped.
    const std::shared_ptr<Listener> listener = registered.lock();
    if (!listener) continue;
    // The mark outlasts this step if an earlier read in the loop has put the cloud out of reach.
    listener->stale |= changed;
    if (listener->stale && cloud_.IsReachable()) Refresh(*listener);
  }
}

LocalDocumentDatabase::Reader LocalDocumentDatabase::DocumentReader(std::string document) const {
  // A listener uses its reader for as long as it lives, so it goes on reading as the player who
  // was logged in when it subscribed.
  return [this, document, who = auth_.CurrentIdentity()](CloudData& data) {
    return CloudRequests::ReadDocument(rules_, who, document, data);
  };
}

LocalDocumentDatabase::Reader LocalDocumentDatabase::CollectionReader(
    std::string collection) const {
  return [this, collection, who = auth_.CurrentIdentity()](CloudData& data) {
    return CloudRequests::ReadCollection(rules_, who, collection, data);
  };
}

Subscription LocalDocumentDatabase::Watch(
    Reader read, std::function<void(const Json& before, const Json& now)> changed) {
  auto listener = std::make_shared<Listener>();
  listener->read = std::move(read);
  listener->changed = std::move(changed);
  // It queues like any request, so its first delivery includes every write asked for before it.
  answers_.Post([this, registered = std::weak_ptr(listener)] { listeners_.push_back(registered); });
  return Subscription(listener);
}

void LocalDocumentDatabase::Refresh(Listener& listener) {
  // Cleared before the read, so a listener whose read fails waits for the next change instead of
  // trying, and logging, at every step.
  listener.stale = false;
  Json now;
  const Outcome outcome =
      cloud_.Run(LocalCloud::Access::Read, [&](CloudData& data) { now = listener.read(data); });
  if (!outcome.Ok()) return Log::Warn("A listener cannot read: {}", outcome.error);
  // A write anywhere in the cloud leads here, so an unchanged result is normal and is not told.
  if (listener.delivered.has_value() && *listener.delivered == now) return;

  const Json before = listener.delivered.value_or(Json());
  listener.delivered.emplace(now);
  Shielded([&] { listener.changed(before, now); });
}

}  // namespace vomple

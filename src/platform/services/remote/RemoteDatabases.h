// The two databases of the cloud on a server. Each request is checked by the back end against
// the access rules, for the identity of the token that it carries. A transaction is composed here
// and written there only while the node is as it was read, or composed again.
#pragma once

#include <memory>
#include <vector>

#include "platform/services/DeepLinks.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/PushClient.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/remote/RemoteAuth.h"
#include "platform/services/remote/RemoteCloud.h"

namespace vomple {

class RemoteRealtimeDatabase : public RealtimeDatabase {
 public:
  RemoteRealtimeDatabase(RemoteCloud& cloud, const RemoteAuth& auth) : cloud_(cloud), auth_(auth) {}

  void Read(std::string path, OnResult<Snapshot> done) override;
  void Update(std::string path, const Json& children, OnDone done) override;
  void Transact(std::string path, Compose compose, OnResult<Snapshot> done) override;
  void Remove(std::string path, OnDone done) override;

 private:
  void Attempt(std::string path, Compose compose, OnResult<Snapshot> done, std::string token,
               int attemptsLeft);

  RemoteCloud& cloud_;
  const RemoteAuth& auth_;
};

class RemoteDocumentDatabase : public DocumentDatabase {
 public:
  RemoteDocumentDatabase(RemoteCloud& cloud, const RemoteAuth& auth) : cloud_(cloud), auth_(auth) {}

  void Read(std::string document, OnResult<Snapshot> done) override;
  void ReadAll(std::string collection, OnResult<std::vector<Document>> done) override;
  void Merge(std::string document, const Json& fields, OnDone done) override;
  void Delete(std::string document, OnDone done) override;
  Subscription Listen(std::string document, std::function<void(const Snapshot&)> changed) override;
  Subscription ListenWhere(std::string collection, std::string field, const Json& value,
                           std::function<void(const std::vector<Document>&)> added) override;

 private:
  RemoteCloud& cloud_;
  const RemoteAuth& auth_;
};

// Short links kept by the back end.
class RemoteDeepLinks : public DeepLinks {
 public:
  RemoteDeepLinks(RemoteCloud& cloud, const RemoteAuth& auth, AnswerQueue& answers,
                  std::string openedBy, bool firstSession)
      : cloud_(cloud),
        auth_(auth),
        answers_(answers),
        openedBy_(std::move(openedBy)),
        firstSession_(firstSession) {}

  void Start(OnResult<OpenedLink> done) override;
  void CreateShortLink(LinkContent content, LinkProperties properties,
                       OnResult<std::string> done) override;

 private:
  RemoteCloud& cloud_;
  const RemoteAuth& auth_;
  AnswerQueue& answers_;
  std::string openedBy_;
  bool firstSession_;
};

// The push client: the messages that other players' games sent to the signed-in player through
// the back end arrive on a stream, each once.
class RemotePush : public PushClient {
 public:
  RemotePush(RemoteCloud& cloud, const RemoteAuth& auth, AnswerQueue& answers)
      : cloud_(cloud), auth_(auth), answers_(answers) {}

  void Subscribe(Receiver receiver) override;
  // Once a step: follows whoever is signed in.
  void Step();

 private:
  RemoteCloud& cloud_;
  const RemoteAuth& auth_;
  AnswerQueue& answers_;
  std::string token_;  // one for each run
  std::shared_ptr<Receiver> receiver_;
  std::string listeningAs_;
  std::shared_ptr<void> stream_;
};

}  // namespace vomple

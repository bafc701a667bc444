/*
 * Turns calls on the databases, links and push client into named back-end operations, each a JSON
 * body with a token, handed to the shared RemoteCloud. Small adapters unwrap the JSON answers into
 * the types that callers expect. Database requests take the token that the auth gives for their
 * path, while listeners and push streams take the current one. A transaction is a read followed by
 * a conditional update, repeated when the node has changed in between. Push needs both halves:
 * subscribing stores the receiver, and the next step opens its stream.
 */
#include "platform/services/remote/RemoteDatabases.h"

#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/services/cloud/ShortLinks.h"

namespace vomple {
namespace {

using Access = CloudStore::Access;

// Counts the first try too, so a transaction reads and composes at most 25 times.
constexpr int kTransactionAttempts = 25;
constexpr std::size_t kPushTokenLength = 64;

// An answer of nothing but whether it was done.
RemoteCloud::OnAnswer Plain(OnDone done) {
  return [done](const Result<Json>& answer) {
    if (done) done(answer);
  };
}

// An answer with the snapshot of the value that the back end sent.
RemoteCloud::OnAnswer Value(OnResult<Snapshot> done) {
  // A failure passes on as an outcome without a snapshot. An answer that has no "value" becomes a
  // snapshot of null JSON, which is still a success.
  return [done](const Result<Json>& answer) {
    if (!done) return;
    if (!answer.Ok()) return done(Outcome(answer));
    done(Snapshot(answer.value.value("value", Json())));
  };
}

// Keeps a path from being read as part of the query's structure: "a/b" becomes "a%2Fb", and "&"
// becomes "%26". If curl returns null the result is empty.
std::string Escape(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

// Null, or anything else that is not an object, gives an empty list.
std::vector<Document> DocumentsOf(const Json& map) {
  std::vector<Document> documents;
  if (map.is_object())
    for (const auto& [id, fields] : map.items()) documents.push_back({id, Snapshot(fields)});
  return documents;
}

}  // namespace

void RemoteRealtimeDatabase::Read(std::string path, OnResult<Snapshot> done) {
  cloud_.Call("db/read", {{"path", path}}, auth_.TokenFor(path), Access::Read, Value(done));
}

void RemoteRealtimeDatabase::Update(std::string path, const Json& children, OnDone done) {
  cloud_.Call("db/update", {{"path", path}, {"children", children}}, auth_.TokenFor(path),
              Access::Write, Plain(done));
}

void RemoteRealtimeDatabase::Remove(std::string path, OnDone done) {
  cloud_.Call("db/remove", {{"path", path}}, auth_.TokenFor(path), Access::Write, Plain(done));
}

void RemoteRealtimeDatabase::Transact(std::string path, Compose compose, OnResult<Snapshot> done) {
  Attempt(std::move(path), std::move(compose), std::move(done), auth_.TokenFor(path),
          kTransactionAttempts);
}

// Reads the node and its tag, composes, and writes only while the tag holds.
void RemoteRealtimeDatabase::Attempt(std::string path, Compose compose, OnResult<Snapshot> done,
                                     std::string token, int attemptsLeft) {
  // The token is fixed by the first attempt and reused by later ones. The read goes out as a
  // write, like the update after it, and only the read is counted, so the pair counts once.
  cloud_.Call(
      "db/read", {{"path", path}}, token, Access::Write, [=, this](const Result<Json>& read) {
        if (!read.Ok()) {
          if (done) done(Outcome(read));
          return;
        }
        Json children = compose(Snapshot(read.value.value("value", Json())));
        // Composing null gives the transaction up: nothing is written, and the caller gets an
        // empty snapshot rather than a failure.
        if (children.is_null()) {
          if (done) done(Snapshot());
          return;
        }
        const Json body = {{"path", path}, {"children", children}, {"tag", read.value["tag"]}};
        cloud_.Call(
            "db/update", body, token, Access::Write,
            [=, this](const Result<Json>& written) {
              // A failed request ends the transaction at once; only an answer that says the node
              // was not written leads to another attempt.
              if (!written.Ok()) {
                if (done) done(Outcome(written));
              } else if (written.value.value("written", false)) {
                // This is what was composed, not the node read back.
                if (done) done(Snapshot(children));
              } else if (attemptsLeft > 1) {
                // Starts over from the read, so `compose` may run many times for one transaction,
                // each time on a newer value, and must not rely on running once. The attempt that
                // has 1 left reports failure instead.
                Attempt(path, compose, done, token, attemptsLeft - 1);
              } else if (done) {
                done(Outcome::Failure("The node kept changing."));
              }
            },
            false);
      });
}

void RemoteDocumentDatabase::Read(std::string document, OnResult<Snapshot> done) {
  cloud_.Call("doc/read", {{"path", document}}, auth_.TokenFor(document), Access::Read,
              Value(done));
}

void RemoteDocumentDatabase::ReadAll(std::string collection, OnResult<std::vector<Document>> done) {
  cloud_.Call("doc/list", {{"path", collection}}, auth_.TokenFor(collection), Access::Read,
              [done](const Result<Json>& answer) {
                if (!done) return;
                if (!answer.Ok()) return done(Outcome(answer));
                done(DocumentsOf(answer.value.value("value", Json())));
              });
}

void RemoteDocumentDatabase::Merge(std::string document, const Json& fields, OnDone done) {
  cloud_.Call("doc/merge", {{"path", document}, {"fields", fields}}, auth_.TokenFor(document),
              Access::Write, Plain(done));
}

void RemoteDocumentDatabase::Delete(std::string document, OnDone done) {
  cloud_.Call("doc/delete", {{"path", document}}, auth_.TokenFor(document), Access::Write,
              Plain(done));
}

Subscription RemoteDocumentDatabase::Listen(std::string document,
                                            std::function<void(const Snapshot&)> changed) {
  // The stream keeps the token of this moment; a later change of player does not alter it.
  return Subscription(cloud_.Listen(
      "listen?path=" + Escape(document), auth_.CurrentToken(),
      [changed](const Json& now) { changed(Snapshot(now)); }, document));
}

Subscription RemoteDocumentDatabase::ListenWhere(
    std::string collection, std::string field, const Json& value,
    std::function<void(const std::vector<Document>&)> added) {
  // The value travels as JSON text, so the string "5" keeps its quotes and stays distinct from the
  // number 5.
  const std::string query = "listen?path=" + Escape(collection) + "&field=" + Escape(field) +
                            "&value=" + Escape(value.dump());
  // The ids of the last event, shared by all calls of the handler. Events {a}, {a, b}, {b}, {a, b}
  // report a, then b, then nothing, then a again, since it had left. New fields under a known id
  // are not reported.
  auto delivered = std::make_shared<Json>(Json::object());
  return Subscription(cloud_.Listen(
      query, auth_.CurrentToken(),
      [delivered, added](const Json& now) {
        std::vector<Document> newcomers;
        if (now.is_object())
          for (const auto& [id, fields] : now.items())
            if (!delivered->contains(id)) newcomers.push_back({id, Snapshot(fields)});
        *delivered = now.is_object() ? now : Json::object();
        if (!newcomers.empty()) added(newcomers);
      },
      collection));
}

void RemoteDeepLinks::Start(OnResult<OpenedLink> done) {
  // Without a link the answer still comes through the queue, and the back end is not asked.
  if (openedBy_.empty()) return answers_.Answer(done, OpenedLink{});
  cloud_.Call("links/open", {{"link", openedBy_}}, "", Access::Read,
              [this, done](const Result<Json>& answer) {
                if (!done) return;
                if (!answer.Ok()) return done(Outcome(answer));
                done(ShortLinks::Open(openedBy_, Snapshot(answer.value.value("value", Json())),
                                      firstSession_));
              });
}

void RemoteDeepLinks::CreateShortLink(LinkContent content, LinkProperties properties,
                                      OnResult<std::string> done) {
  cloud_.Call("links/create", {{"link", ShortLinks::Describe(content, properties)}},
              auth_.CurrentToken(), Access::Write, [done](const Result<Json>& answer) {
                if (!done) return;
                if (!answer.Ok()) return done(Outcome(answer));
                done(answer.value.value("link", ""));
              });
}

void RemotePush::Subscribe(Receiver receiver) {
  if (token_.empty()) token_ = Crypto::RandomId(kPushTokenLength);
  // Must come before the receiver is moved from below.
  answers_.Answer(receiver.tokenReceived, token_);
  receiver_ = std::make_shared<Receiver>(std::move(receiver));
  // Makes the next step see a change of token and open a stream for the new receiver, even if the
  // same player is still signed in.
  listeningAs_.clear();
}

void RemotePush::Step() {
  const std::string& token = auth_.CurrentToken();
  if (!receiver_ || token == listeningAs_) return;
  listeningAs_ = token;
  // The old player's stream is dropped before another opens; after signing out none does.
  stream_.reset();
  if (token.empty()) return;
  stream_ = cloud_.Listen("push", token,
                          [this, receiver = std::weak_ptr(receiver_), token](const Json& messages) {
                            Json taken = Json::array();
                            // The stream holds the receiver weakly, so it does not keep a replaced
                            // one alive. Locking it here keeps it through the loop, even if a
                            // message's handler subscribes anew.
                            const std::shared_ptr<Receiver> current = receiver.lock();
                            if (messages.is_object())
                              for (const auto& [id, message] : messages.items()) {
                                taken.push_back(id);
                                if (current && current->messageReceived)
                                  current->messageReceived(message.value("sender", ""));
                              }
                            // Reports all ids of the event in one request, under the token that
                            // its stream was opened with.
                            if (!taken.empty())
                              cloud_.Call("push/taken", {{"ids", taken}}, token, Access::Write, {});
                          });
}

}  // namespace vomple

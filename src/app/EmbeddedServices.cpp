#include "app/EmbeddedServices.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "app/AccessRules.h"
#include "app/CloudDefaults.h"
#include "platform/device/Files.h"
#include "platform/device/Http.h"
#include "platform/device/Settings.h"
#include "platform/services/Services.h"
#include "platform/services/local/EventLog.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAppleSignIn.h"
#include "platform/services/local/LocalAvatarCreator.h"
#include "platform/services/local/LocalDeepLinks.h"
#include "platform/services/local/LocalDocumentDatabase.h"
#include "platform/services/local/LocalFacebook.h"
#include "platform/services/local/LocalPermissions.h"
#include "platform/services/local/LocalPush.h"
#include "platform/services/local/LocalRealtimeDatabase.h"
#include "platform/services/local/LocalShare.h"
#include "platform/services/local/LocalStore.h"
#include "platform/services/remote/RemoteDatabases.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

// How long quitting waits for the network, and how long a chain of requests it follows.
constexpr auto kQuitPatience = 3s;
constexpr int kLongestChain = 1000;
// How often a watched cloud is looked at: other games' writes, a stream's pieces, a retry.
constexpr std::int64_t kStepsBetweenLooks = 6;

}  // namespace

// The embedded cloud, in a file that games on this machine share.
struct EmbeddedServices::FolderCloud {
  FolderCloud(const Options& options, AnswerQueue& answers, DeviceMemory& memory)
      : cloud(options.cloud, CloudDefaults(), answers),
        auth(cloud, memory, answers),
        links(cloud, auth, answers, options.link, memory.IsNewInstall()),
        database(cloud, auth, rules),
        documents(cloud, auth, rules, answers),
        push(answers) {}

  // Members are constructed in this order: `auth` takes the cloud, and the databases take `auth`
  // and `rules`, so those stand above them.
  LocalCloud cloud;
  LocalAuth auth;
  LocalDeepLinks links;
  AccessRules rules;
  LocalRealtimeDatabase database;
  LocalDocumentDatabase documents;
  LocalPush push;
};

// The cloud on a server, for games on any machine.
struct EmbeddedServices::ServerCloud {
  ServerCloud(const Options& options, AnswerQueue& answers, DeviceMemory& memory, Http& http)
      : cloud(options.cloud.string(), http, answers, Settings::Text("cloud.authority")),
        auth(cloud, memory, answers, options.profile),
        database(cloud, auth),
        documents(cloud, auth),
        links(cloud, auth, answers, options.link, memory.IsNewInstall()),
        push(cloud, auth, answers) {}

  // No access rules are built here: the remote databases are given only the cloud and the sign-in.
  RemoteCloud cloud;
  RemoteAuth auth;
  RemoteRealtimeDatabase database;
  RemoteDocumentDatabase documents;
  RemoteDeepLinks links;
  RemotePush push;
};

// Exactly one of `folder` and `server` is set, for good. The accessors below test `folder` and
// otherwise use `server` unchecked.
struct EmbeddedServices::Parts {
  // Reads the settings while constructing, so they must be loaded before.
  Parts(const Options& options, std::unique_ptr<StandInPresenter> dialogs)
      : presenter(std::move(dialogs)),
        memory(options.profile),
        events(options.profile, answers),
        http(Settings::Text("cloud.authority")),
        folder(options.CloudIsServer() ? nullptr
                                       : std::make_unique<FolderCloud>(options, answers, memory)),
        server(options.CloudIsServer()
                   ? std::make_unique<ServerCloud>(options, answers, memory, http)
                   : nullptr) {}

  // The two clouds are different types; casting one branch to the shared base lets the conditional
  // yield a reference to either.
  CloudClient& Cloud() { return folder ? static_cast<CloudClient&>(folder->cloud) : server->cloud; }
  Auth& TheAuth() { return folder ? static_cast<Auth&>(folder->auth) : server->auth; }
  RealtimeDatabase& Database() {
    return folder ? static_cast<RealtimeDatabase&>(folder->database) : server->database;
  }
  DocumentDatabase& Documents() {
    return folder ? static_cast<DocumentDatabase&>(folder->documents) : server->documents;
  }
  PushClient& Push() { return folder ? static_cast<PushClient&>(folder->push) : server->push; }
  DeepLinks& Links() { return folder ? static_cast<DeepLinks&>(folder->links) : server->links; }

  std::unique_ptr<StandInPresenter> presenter;
  AnswerQueue answers;
  DeviceMemory memory;
  EventLog events;
  Http http;
  std::unique_ptr<FolderCloud> folder;
  std::unique_ptr<ServerCloud> server;
  LocalPermissions permissions{memory, answers};
  // Calls `Cloud()` during construction, which is why `folder` and `server` must be declared
  // above.
  StandIns standIns{*presenter, Cloud(), answers, server != nullptr};
  LocalAds ads{standIns};
  LocalStore store{standIns, memory};
  LocalFacebook facebook{standIns, memory};
  LocalAppleSignIn apple{standIns, memory};
  LocalShare share{standIns};
  LocalAvatarCreator avatars{standIns};
  std::chrono::milliseconds httpPatience{0};

  // Declared last, since it gathers references to nearly everything above. The one event log fills
  // two places in the table.
  Services services{Cloud(), TheAuth(),   Database(), Documents(), Push(), events,
                    events,  ads,         store,      facebook,    apple,  Links(),
                    share,   permissions, avatars,    http};
};

EmbeddedServices::EmbeddedServices(const Options& options,
                                   std::unique_ptr<StandInPresenter> presenter)
    : parts_(std::make_unique<Parts>(options, std::move(presenter))) {
  // A key file that cannot be read leaves the key empty, the same as none given. Trailing
  // newlines, which editors add, are then cut off.
  if (parts_->server && !options.operatorKey.empty())
    operatorKey_ = Files::Read(options.operatorKey).value_or("");
  while (operatorKey_.ends_with('\n')) operatorKey_.pop_back();
  // Publishes a pointer into `parts_`, so it must be withdrawn before `parts_` goes.
  Services::Install(&parts_->services);
}

// The body runs before the members are destroyed, so the table is withdrawn while it still exists.
EmbeddedServices::~EmbeddedServices() { Services::Install(nullptr); }

// The network and the cloud go before the delivery, so that an answer they queue now reaches the
// game in this same step and not the next.
void EmbeddedServices::Step() {
  parts_->http.Poll(parts_->httpPatience);
  if (parts_->folder) parts_->folder->cloud.Step();
  if (parts_->server) {
    parts_->server->cloud.Step();
    parts_->server->push.Step();
  }
  parts_->answers.Deliver();
  // Comes after the callbacks, and so after whatever they asked for in this step.
  if (parts_->folder) parts_->folder->documents.Step();
}

// The most urgent case is tested first: with a request open on a server's cloud the result is 1,
// not 6. A folder with no listener and no trouble gives the largest number, meaning that nothing
// falls due by itself.
std::int64_t EmbeddedServices::StepsUntilDue() const {
  if (!parts_->answers.IsEmpty() || parts_->http.IsBusy()) return 1;
  const FolderCloud* folder = parts_->folder.get();
  if (parts_->server ||
      (folder && (folder->documents.IsListening() || !folder->cloud.Trouble().empty())))
    return kStepsBetweenLooks;
  return std::numeric_limits<std::int64_t>::max();
}

void EmbeddedServices::Drain() {
  // A steady clock, so that a change of the system time can neither stretch nor cut the wait.
  const auto deadline = std::chrono::steady_clock::now() + kQuitPatience;
  do {
    parts_->http.Poll(10ms);
    // A delivered answer may ask for something that queues another, hence the loop; the limit
    // keeps callbacks that always ask again from holding up the quitting.
    for (int link = 0; link < kLongestChain && !parts_->answers.IsEmpty(); ++link)
      parts_->answers.Deliver();
  } while (parts_->http.IsBusy() && std::chrono::steady_clock::now() < deadline);
}

void EmbeddedServices::SetOnline(bool online) {
  if (parts_->folder) parts_->folder->cloud.SetOnline(online);
  if (parts_->server) parts_->server->cloud.SetOnline(online);
  parts_->http.SetOnline(online);
}

// The embedded cloud gives false at once. `Http` is shared, so any open request counts here.
bool EmbeddedServices::IsWaitingForCloud() const {
  return parts_->server && (parts_->server->cloud.IsWaiting() || parts_->http.IsBusy());
}

void EmbeddedServices::SetHttpPatience(std::chrono::milliseconds patience) {
  // Takes effect at the next step; until set it is zero.
  parts_->httpPatience = patience;
}

CloudClient& EmbeddedServices::Cloud() { return parts_->Cloud(); }

// The pointer stays owned here and is valid only as long as this object.
LocalCloud* EmbeddedServices::Folder() { return parts_->folder ? &parts_->folder->cloud : nullptr; }

RemoteCloud* EmbeddedServices::Server() {
  return parts_->server ? &parts_->server->cloud : nullptr;
}

EventLog& EmbeddedServices::Events() { return parts_->events; }

}  // namespace vomple

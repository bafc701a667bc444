#include "app/EmbeddedServices.h"

#include <nlohmann/json.hpp>

#include "app/AccessRules.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Http.h"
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
#include "state/Globals.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

// How long quitting waits for the network, and how long a chain of requests it follows.
constexpr auto kQuitPatience = 3s;
constexpr int kLongestChain = 1000;

// What the operator's two nodes hold until someone writes them.
Json OperatorDefaults() {
  return {{"VersionControl", {{"androidVersion", Device::AppVersion()}}},
          {Globals::FlashSale, Files::Table("flash-sale")}};
}

}  // namespace

struct EmbeddedServices::Parts {
  Parts(const Options& options, std::unique_ptr<StandInPresenter> dialogs)
      : presenter(std::move(dialogs)),
        memory(options.profile),
        events(options.profile, answers),
        cloud(options.cloud, OperatorDefaults(), answers),
        links(cloud, auth, answers, options.link, memory.IsNewInstall()) {}

  std::unique_ptr<StandInPresenter> presenter;
  AnswerQueue answers;
  DeviceMemory memory;
  EventLog events;
  LocalCloud cloud;
  LocalAuth auth{cloud, memory, answers};
  LocalDeepLinks links;
  AccessRules rules;
  LocalRealtimeDatabase database{cloud, auth, rules};
  LocalDocumentDatabase documents{cloud, auth, rules, answers};
  LocalPush push{answers};
  LocalPermissions permissions{memory, answers};
  StandIns standIns{*presenter, cloud, answers};
  LocalAds ads{standIns};
  LocalStore store{standIns, memory};
  LocalFacebook facebook{standIns, memory};
  LocalAppleSignIn apple{standIns, memory};
  LocalShare share{standIns};
  LocalAvatarCreator avatars{standIns};
  Http http;
  std::chrono::milliseconds httpPatience{0};

  Services services{cloud, auth,     database, documents, push,  events,      events,  ads,
                    store, facebook, apple,    links,     share, permissions, avatars, http};
};

EmbeddedServices::EmbeddedServices(const Options& options,
                                   std::unique_ptr<StandInPresenter> presenter)
    : parts_(std::make_unique<Parts>(options, std::move(presenter))) {
  Services::Install(&parts_->services);
}

EmbeddedServices::~EmbeddedServices() { Services::Install(nullptr); }

void EmbeddedServices::Step() {
  parts_->http.Poll(parts_->httpPatience);
  parts_->cloud.Step();
  parts_->answers.Deliver();
  parts_->documents.Step();
}

void EmbeddedServices::Drain() {
  const auto deadline = std::chrono::steady_clock::now() + kQuitPatience;
  do {
    parts_->http.Poll(10ms);
    for (int link = 0; link < kLongestChain && !parts_->answers.IsEmpty(); ++link)
      parts_->answers.Deliver();
  } while (parts_->http.IsBusy() && std::chrono::steady_clock::now() < deadline);
}

void EmbeddedServices::SetOnline(bool online) {
  parts_->cloud.SetOnline(online);
  parts_->http.SetOnline(online);
}

void EmbeddedServices::SetHttpPatience(std::chrono::milliseconds patience) {
  parts_->httpPatience = patience;
}

LocalCloud& EmbeddedServices::Cloud() { return parts_->cloud; }

EventLog& EmbeddedServices::Events() { return parts_->events; }

}  // namespace vomple

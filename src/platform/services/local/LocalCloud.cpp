/*
 * Runs work as transactions on a cloud file that is opened when first needed. Queued requests go
 * through Run(), which checks the online flag, to Administer(), which does the work and turns
 * exceptions into failures. A CloudTrouble closes the file and leaves its text in trouble_, until
 * Step() or CheckDependencies() manages to open the file again.
 */
#include "platform/services/local/LocalCloud.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/Log.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

constexpr auto kOpeningPatience = 2s;
constexpr unsigned kStepsBetweenRetries = 60;
// Asking the file about other games' writes takes a lock, so it is not done every step.
constexpr unsigned kStepsBetweenLooks = 6;

}  // namespace

LocalCloud::LocalCloud(std::filesystem::path folder, const Json& defaults, AnswerQueue& answers)
    : path_(folder / "cloud.db"), defaults_(std::make_unique<Json>(defaults)), answers_(answers) {}

LocalCloud::~LocalCloud() = default;

void LocalCloud::CheckDependencies(OnDone done) {
  answers_.Post([this, done = std::move(done)] {
    if (!file_) Open(kOpeningPatience);
    if (done) done(file_ ? Outcome::Success() : Outcome::Failure(trouble_));
  });
}

Outcome LocalCloud::Run(Access access, const Work& work) {
  return online_ ? Administer(access, work) : Outcome::Failure("The network is unreachable.");
}

Outcome LocalCloud::Administer(Access access, const Work& work) {
  // Once trouble is noted, a request fails at once with its text and leaves further attempts to
  // Step().
  if (!file_ && trouble_.empty()) Open(kOpeningPatience);
  if (!file_) return Outcome::Failure(trouble_);
  try {
    CloudData data(*file_, *defaults_);
    file_->Transact(access, [&] { work(data); });
    // Reached only if Transact() did not throw, so a failed write announces no change.
    changed_ |= access == Access::Write;
    return Outcome::Success();
  } catch (const CloudTrouble& cause) {
    NoteTrouble(cause);
    return Outcome::Failure(trouble_);
  } catch (const std::exception& error) {
    // Such an exception fails this request alone: the file stays open and the cloud in reach.
    return Outcome::Failure(error.what());
  }
}

void LocalCloud::Request(Access access, Work work, OnDone done) {
  // Whether the request is doomed is settled when it is made, but the connection is checked only
  // when its turn comes.
  answers_.Post([this, access, doomed = IsDoomed(access), work = std::move(work),
                 done = std::move(done)] {
    const Outcome outcome = doomed ? Outcome::Failure("The request was lost.") : Run(access, work);
    if (done) done(outcome);
  });
}

bool LocalCloud::TakeChanges() {
  if (!IsReachable()) return false;
  if (steps_ % kStepsBetweenLooks == 0)
    Run(Access::Read, [this](CloudData&) {
      const int version = file_->OutsideVersion();
      // The version is stored as it is compared, so the same outside write is not reported twice.
      changed_ |= std::exchange(outsideVersion_, version) != version;
    });
  return std::exchange(changed_, false);
}

void LocalCloud::Step() {
  // Tries at steps 60, 120 and so on, with no patience, since this runs inside a game step.
  if (++steps_ % kStepsBetweenRetries == 0 && !trouble_.empty()) Open(0ms);
}

void LocalCloud::Open(std::chrono::milliseconds patience) {
  try {
    file_ = std::make_unique<CloudFile>(path_, patience);
    trouble_.clear();
    // Other games may have written while the file was closed, so listeners have to read again.
    changed_ = true;
  } catch (const CloudTrouble& cause) {
    NoteTrouble(cause);
  }
}

void LocalCloud::NoteTrouble(const CloudTrouble& cause) {
  // A retry that fails for the same reason as before is not logged again.
  if (trouble_ != cause.what()) Log::Warn("{} ({})", cause.what(), path_.string());
  trouble_ = cause.what();
  file_.reset();
}

}  // namespace vomple

// This device's connection to the embedded cloud. It turns whatever goes wrong into a failed
// request. While the file cannot be used the device is out of reach, and it keeps trying the file.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/CloudClient.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/CloudData.h"
#include "platform/services/local/CloudFile.h"

namespace vomple {

class LocalCloud : public CloudClient {
 public:
  using Access = CloudFile::Access;
  // It throws to fail, which undoes what it wrote.
  using Work = std::function<void(CloudData&)>;

  // `defaults` maps top-level nodes to what they hold until someone first writes them.
  LocalCloud(std::filesystem::path folder, const Json& defaults, AnswerQueue& answers);
  ~LocalCloud() override;

  void CheckDependencies(OnDone done) override;
  bool IsReachable() const override { return online_ && trouble_.empty(); }
  std::string Trouble() const override { return trouble_; }

  // Does `work` now, as one transaction, if the cloud is in reach.
  Outcome Run(Access access, const Work& work);
  // The same whether or not the device is online: the operator's way in.
  Outcome Administer(Access access, const Work& work);
  // Queues a request of one of the two databases.
  void Request(Access access, Work work, OnDone done);

  // A request that answers with a value.
  template <class T>
  void Query(std::function<T(CloudData&)> work, OnResult<T> done, Access access = Access::Read) {
    auto found = std::make_shared<T>();
    Request(
        access, [found, work](CloudData& data) { *found = work(data); },
        [found, done](const Outcome& outcome) {
          if (done) done(outcome.Ok() ? Result<T>(std::move(*found)) : Result<T>(outcome));
        });
  }

  // Whether anything may have been written, by any game, since the last call.
  bool TakeChanges();
  // Once a step.
  void Step();

  void SetOnline(bool isOnline) { online_ = isOnline; }

 private:
  void Open(std::chrono::milliseconds patience);
  void NoteTrouble(const CloudTrouble& cause);

  std::filesystem::path path_;
  std::unique_ptr<const Json> defaults_;
  AnswerQueue& answers_;
  std::unique_ptr<CloudFile> file_;  // Opened on first use.
  std::string trouble_;
  bool online_ = true;
  bool changed_ = false;
  int outsideVersion_ = 0;
  unsigned steps_ = 0;
};

}  // namespace vomple

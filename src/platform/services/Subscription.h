// A listener's registration. Nothing more is delivered once it is stopped, replaced or destroyed.
#pragma once

#include <memory>
#include <utility>

namespace vomple {

class Subscription {
 public:
  Subscription() = default;
  // The service keeps only a weak reference to `listener`.
  explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Stop() { listener_.reset(); }

 private:
  std::shared_ptr<void> listener_;
};

}  // namespace vomple

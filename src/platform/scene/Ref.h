// Handles to scene objects and components. A handle reads as null once its target is gone, and
// reaching through a null handle throws, so nothing that outlives a call can dangle.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace vomple {

// The base of everything that a handle can point to.
class Object {
 public:
  // A cell that outlives its object, and whose count moves on when the object goes.
  using Life = std::uint64_t;

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  template <class>
  friend class Ref;
  Life* life_;
};

[[noreturn]] void ThrowNullHandle();

// `T` may be only declared wherever the handle is not made or followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    life_ = static_cast<const Object*>(target)->life_;
    born_ = *life_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return life_ && *life_ == born_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const {
    if (!get()) ThrowNullHandle();
    return *target_;
  }
  T* operator->() const { return &**this; }

 private:
  T* target_ = nullptr;
  const Object::Life* life_ = nullptr;
  Object::Life born_ = 0;
};

using Action = std::function<void()>;

// A callback that calls `method` on `target`, or does nothing once the target is gone. `method` is
// a member function, or a lambda that takes the target first. It receives `bound`, then whatever
// the callback is called with.
//
//   Bind(shop, &Shop::Buy, product)
//   Bind(this, [](Shop& self, const Receipt& receipt) { self.Grant(receipt); })
template <class T, class Method, class... Bound>
auto Bind(Ref<T> target, Method method, Bound... bound) {
  return [=](auto&&... args) {
    if (T* alive = target.get())
      std::invoke(method, *alive, bound..., std::forward<decltype(args)>(args)...);
  };
}
template <class T, class... Rest>
auto Bind(T* target, Rest... rest) {
  return Bind(Ref<T>(target), std::move(rest)...);
}
template <std::derived_from<Object> T, class... Rest>
auto Bind(T& target, Rest... rest) {
  return Bind(Ref<T>(target), std::move(rest)...);
}

}  // namespace vomple

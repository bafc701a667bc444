// The base of a component of which one should exist for the whole run. It finds or makes that one
// on demand, destroys a second copy, and survives scene loads.
#pragma once

#include <mutex>
#include <string>

#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "platform/scene/GameObject.h"

namespace vomple::QK {

// `T` derives from this and has a `kTypeName`, which names its object and its log lines.
template <class T>
class Singleton : public Component {
 public:
  // Null once the application is quitting.
  static Ref<T> Instance() {
    if (applicationIsQuitting) {
      Log::Debug(
          "{} [Singleton] is already destroyed. Returning null. Please check HasInstance first "
          "before accessing instance in destructor.",
          T::kTypeName);
      return nullptr;
    }
    const std::scoped_lock lock(_lock);
    if (!_instance) _instance = FindObjectOfType<T>();
    if (!_instance) {
      GameObject& object = GameObject::Create(std::string(T::kTypeName) + " [Singleton]");
      _instance = object.Add<T>();
      object.KeepAcrossScenes();
    }
    return _instance;
  }

  static bool HasInstance() {
    if (!applicationIsQuitting) return _instance != nullptr;
    Log::Debug("{} [Singleton] is already destroyed. Returning false in hasinstance.",
               T::kTypeName);
    return false;
  }

  bool IsMe() const { return _instance.get() == this; }

 protected:
  virtual void AppIsQuiting() {}
  virtual void Save() {}
  virtual void RefreshPause() {}

  void Awake() override {
    if (_instance && !IsMe()) {
      // A scene that holds one brings a double with every load, so this is no cause for alarm.
      Log::Debug("{} [Singleton] Destroying double instance: {}", T::kTypeName, gameObject().name);
      gameObject().Destroy();
      return;
    }
    _instance = static_cast<T*>(this);
    gameObject().KeepAcrossScenes();
  }

  void OnApplicationPause(bool paused) override { paused ? Save() : RefreshPause(); }

  void OnApplicationQuit() override {
    if (applicationIsQuitting) return;
    AppIsQuiting();
    applicationIsQuitting = true;
    Save();
  }

 private:
  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool& applicationIsQuitting = PerRun(false);
};

}  // namespace vomple::QK

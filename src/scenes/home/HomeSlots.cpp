#include "scenes/home/HomeSlots.h"

namespace vomple {
namespace {

struct CloseWithHomeScreen : Component {
  explicit CloseWithHomeScreen(Action action) : close(std::move(action)) {}
  // Leaving the scene hides the home screen too, but only through its parent.
  void OnDisable() override {
    if (!gameObject().ActiveSelf()) close();
  }

  Action close;
};

}  // namespace

void OnLogOut(const HomeSlots& home, Action close) {
  home.homeScreen.Add<CloseWithHomeScreen>(std::move(close));
}

}  // namespace vomple

// Panels stacked on the home screen and on one another: the topmost one shows whole and on top.
#include <glm/common.hpp>

#include "platform/render/DisplayList.h"
#include "platform/ui/Backdrop.h"
#include "support/HomeRun.h"

namespace vomple {
namespace {

// Whether `object` is `ancestor` or lies under it.
bool Within(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->Parent())
    if (object == &ancestor) return true;
  return false;
}

Rect AreaOf(const Shown& shown) {
  const Vec2 size = shown.drawable->gameObject().Size() * glm::abs(shown.posed.scale);
  return Rect::Around(shown.posed.position, size).Within(shown.clip);
}

// Whether a backdrop, which fills the whole view, hides what was drawn before it.
class FillRecorder : public Painter {
 public:
  void Draw(const Sprite&, const Stamp&) override {}
  void Write(const std::string&, const TextStyle&, Vec2) override {}
  void Fill(const Rect&, Color color) override { opaque = opaque || color.a == 255; }
  void Line(std::span<const Vec2>, float, Color) override {}

  bool opaque = false;
};

struct Stack {
  // The names of what is drawn over the panel's sheet without being part of the panel, and of
  // what shows, uncovered, of the button called `beneath` in the panel under it. Both are empty
  // when
  // the panel is whole and on top.
  std::vector<std::string> DrawnOver, PeepingOut;
};

Stack Look(const GameObject& panel, const std::string& beneath) {
  const std::vector<Shown> list = DisplayList();
  Stack stack;
  const auto first = std::ranges::find_if(
      list, [&](const Shown& shown) { return Within(&shown.drawable->gameObject(), panel); });
  if (first == list.end()) return {{"the panel is not drawn"}, {}};
  Rect area{};
  for (auto shown = first; shown != list.end(); ++shown)
    if (shown->drawable->gameObject().name == "Sheet" &&
        Within(&shown->drawable->gameObject(), panel))
      area = AreaOf(*shown);
  for (auto shown = first; shown != list.end(); ++shown)
    if (!Within(&shown->drawable->gameObject(), panel) && !AreaOf(*shown).Within(area).Empty())
      stack.DrawnOver.push_back(shown->drawable->gameObject().name);

  const Ref<GameObject> under = beneath.empty() ? nullptr : Find(beneath);
  if (!under) return stack;
  for (auto shown = list.begin(); shown != list.end(); ++shown) {
    if (!Within(&shown->drawable->gameObject(), *under)) continue;
    FillRecorder covers;
    for (auto above = shown + 1; above != list.end(); ++above)
      if (dynamic_cast<const Backdrop*>(above->drawable)) above->drawable->Draw(covers);
    if (!covers.opaque) stack.PeepingOut.push_back(beneath);
  }
  return stack;
}

TEST(Layers, TheTopmostPanelIsWholeAndOnTop) {
  const struct {
    const char* what;
    std::vector<std::string> presses;
    const char* panel;
    std::string beneath;
  } cases[] = {
      {"the invite after the first win, over the stars and the swollen play button",
       {"Skip", "Continue"},
       "InviteScreen",
       ""},
      {"the avatars over the settings",
       {"Settings", "ChangeAvatar"},
       "AvatarScreen",
       "CloseSettings"},
      {"the friends over the invite", {"Invite", "Friends"}, "FriendPopup", "CloseInvite"},
      {"the store over the purchase it was asked for",
       {"Shop", "BuyCoins150", "ConfirmPurchase"},
       "StandInDialog",
       "CancelPurchase"},
  };
  for (const auto& [what, presses, panel, beneath] : cases) {
    SCOPED_TRACE(what);
    GameRun game;
    SignInAsGuest(game);
    if (presses.front() == "Skip") {
      game.Do("level 1");
      game.Do("bot");
    }
    for (const std::string& button : presses) {
      game.Press(button);
      game.Wait(1);
    }
    game.Wait(0.2f);
    const Ref<GameObject> top = Find(panel);
    ASSERT_TRUE(top);
    const Stack stack = Look(*top, beneath);
    EXPECT_THAT(stack.DrawnOver, testing::IsEmpty());
    EXPECT_THAT(stack.PeepingOut, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace vomple

// The daily wheel and its prize.
#include "platform/scene/Collider.h"
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/RewardParts.h"
#include "screens/Needle.h"
#include "screens/SpinWheelManager.h"
#include "screens/SpinWheelTimeManager.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

// As the wheel's picture is drawn: the first segment is centred on 12 o'clock.
constexpr int kSegments = 8;
// Eight segments of 45 degrees each. The radius is in canvas units.
constexpr float kSegmentAngle = 360.0f / kSegments, kRadius = 380;

// The prize's sprite, count and name are read at one index, so the table needs eight entries in
// each list, in the same order.
Node Segment(const PrizeTable& prizes, int index) {
  // The wedge is a triangle, whose outer edge is nearest the centre in its middle. A spoke of 380
  // / 0.9 = 422 puts that point at 422 * cos(22.5) = 390, so the wedge still covers the wheel's
  // rim at 380.
  const Vec2 spoke(0, kRadius / 0.9f);
  const std::vector<Vec2> wedge = {
      {0, 0}, Rotated(spoke, -kSegmentAngle / 2), Rotated(spoke, kSegmentAngle / 2)};
  const std::string amount = "x" + std::to_string(prizes.ElementCounts.at(index));
  // Built pointing straight up, then turned as a whole, collider included. Index 2 is called
  // "Segment3" and turned by -90 degrees.
  return Node("Segment" + std::to_string(index + 1),
              {Art(prizes.ElementSprites[index], 124).At(0, 274),
               Label(amount, Bright(52)).Size(124, 70).At(0, 182)})
      .Turn(-kSegmentAngle * static_cast<float>(index))
      .With<Collider>(wedge)
      .With<SpinType>(prizes.ElementNames[index]);
}

// The segments are children of the disc and turn with it. The rim, hub and needle are its siblings
// and stay still.
Node Wheel(SpinWheelManager& wheel) {
  const Node disc = Art("ui/wheel").Named("Disc").Into(wheel.SpinWheel);
  for (int index = 0; index < kSegments; ++index) disc.Holding({Segment(wheel.prizes, index)});
  // The tip sits 340 from the centre, well inside the wedges, so that it meets the segment at the
  // top.
  const Node tip = Node("NeedleTip").At(0, kRadius - 40).With<Trigger>().With<Needle>();
  return Node("Wheel", {disc, Art("ui/wheel-rim"), Art("ui/wheel-hub"),
                        Art("ui/needle").At(0, kRadius + 24), tip.Into(wheel.needle)});
}

Node SpinScreen(SpinWheelManager& wheel) {
  // Puts Spin and Stop on the same spot. The manager holds both and decides which one is seen.
  const auto control = [](Node button) { return button.Size(500, 160).At(0, -660); };
  return Layer("SpinScreen",
               {Rays(1400), Wheel(wheel).Scale(1.15f), Twinkles(900),
                Ribbon("Daily Reward").At(0, 690),
                control(TextButton("Spin", "Spin", Bind(wheel, &SpinWheelManager::Spin)))
                    .Into(wheel.spinBtn),
                control(TextButton("StopWheel", "Stop", Bind(wheel, &SpinWheelManager::StopSpining),
                                   Hue::Red))
                    .Into(wheel.stopBtn),
                RoundButton("CloseWheel", "icons/close", Bind(wheel, &SpinWheelManager::Close),
                            Hue::Red, 116)
                    .At(450, 710)
                    .Into(wheel.closeBtn)})
      .Hidden()
      .Into(wheel.SpinScreen);
}

// The picture, count and name of the prize are placeholders that the manager fills through its
// references once the wheel has stopped.
Node WinScreen(SpinWheelManager& wheel) {
  const Node screen = Layer(
      "WinScreen",
      {Rays(1060).At(0, 90).With<Animator>(Breathe(1.08f, 2.4f)), Ribbon("You won!").At(0, 600),
       Art("items/gift", 420).At(0, 110).Into(wheel.elemImage).With<Animator>(Breathe()),
       Label("", Fancy(130)).Size(400, 170).At(170, -70).Into(wheel.elemCount),
       Twinkles(640).At(0, 90), Confetti(),
       Box(Skin::Plate, 700, 130, {Label("", Bright(60)).Stretch(22).Into(wheel.elemName)})
           .At(0, -280),
       TextButton("ClaimPrize", "Claim", Bind(wheel, &SpinWheelManager::ClaimPrize))
           .At(0, -480)
           .Into(wheel.claimBtn)});
  screen.Add<Animator>().WhileFlag("Active", PopIn());
  return screen.Hidden().Into(wheel.WinScreen);
}

}  // namespace

void AddDailyWheel(const HomeSlots& home) {
  // Parked above the view instead of hidden, so that hiding does not disable the
  // `SpinWheelManager` it carries.
  const Node panel = Curtain("DailyWheelPanel").At(0, 6000);
  auto& wheel = panel.Add<SpinWheelManager>();
  // The prizes must be loaded before `SpinScreen` is built, because each segment reads its entry
  // then.
  wheel.prizes = PrizeTable::Load("wheel");
  home.panels.Holding({panel.Holding({SpinScreen(wheel), WinScreen(wheel)})});
  OnLogOut(home, Bind(wheel, &SpinWheelManager::Close));

  auto& timer = home.managers.Add<SpinWheelTimeManager>();
  home.splash.spinWheel = timer;
  // Both scripts share the splash script's `updateData`, which must be set before this runs.
  wheel.updateData = timer.updateData = home.splash.updateData;
  const Action open = All({Bind(wheel, &SpinWheelManager::OnActive), SlideIn(home, panel)});
  // The picture's blank caption is the button's `Text`, so `TimerText` finds it there and the
  // timer can write under the wheel.
  home.leftColumn.Holding(
      {Space(200, 300).Holding({Pressable("DailyWheel", SidePicture("items/wheel", ""), open)
                                    .Into(timer.SpinButton)
                                    .Into(timer.TimerText)})});
}

}  // namespace vomple

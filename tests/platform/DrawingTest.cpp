#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/device/Window.h"
#include "platform/render/LightningBolt.h"
#include "platform/render/Mask.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/Puppet.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Input.h"
#include "support/ChildProcess.h"
#include "support/Stage.h"

namespace vomple {
namespace {

constexpr Vec2 kView{270, 480};

// A square of plain colour.
struct Patch : Drawable {
  explicit Patch(Color shade, int order = 0) : color(shade) { sortingOrder = order; }
  void Draw(Painter& painter) const override { painter.Fill(Rect::Around({0, 0}, {1, 1}), color); }
  Color color;
};

struct DrawingTest : Stage {
  DrawingTest() {
    Root().Holding({
        Node("ground").With<Patch>(Color::Hex(0x204060)).Scale(40),
        Node("fox").With<SpriteRenderer>(Sprite("avatars/fox")).Turn(30).Scale(1.3f),
        Node("corner").With<Patch>(Color::Hex(0xc02020)).At(-4.8f, 9).Scale(0.6f),
    });
    fox = Find("fox");
    corner = Find("corner");
    view.Draw();
  }

  Patch& Corner() { return *corner->Get<Patch>(); }

  // What a frame drawn from nothing shows.
  std::vector<std::uint32_t> Fresh(Vec2 size = kView) {
    OffscreenView fresh(size);
    fresh.Draw();
    return fresh.Colours();
  }
  static int AreaOf(const std::vector<Bitmap::Area>& areas) {
    int area = 0;
    for (const auto& [corner, size] : areas) area += size.x * size.y;
    return area;
  }

  Ref<GameObject> fox, corner;
  OffscreenView view{kView};
};

TEST_F(DrawingTest, AStillScreenDrawsNothingAndAChangeInACornerRedrawsOnlyThatCorner) {
  EXPECT_THAT(view.Draw(), testing::IsEmpty());
  Steps(3);
  EXPECT_THAT(view.Draw(), testing::IsEmpty());

  Corner().color = Color::Hex(0x20c020);
  const auto damage = view.Draw();
  ASSERT_FALSE(damage.empty());
  // The corner square is 15 pixels wide, near the top left, and damage is counted in squares of 16.
  for (const auto& [corner, size] : damage) {
    EXPECT_LT(corner.x + size.x, 16 * 3) << corner.x << "," << corner.y;
    EXPECT_LT(corner.y + size.y, 16 * 3) << corner.x << "," << corner.y;
  }
  EXPECT_EQ(view.Colours(), Fresh());
  EXPECT_THAT(view.Draw(), testing::IsEmpty());
}

TEST_F(DrawingTest, WhatMovesTurnsOrChangesPlaceInTheOrderLeavesNoStalePixels) {
  const std::vector<std::function<void()>> changes = {
      [&] {
        corner->localPosition = {3, -2};
      },
      [&] { fox->rotation = 31; },
      // The square now lies over the turned picture, whose part around it must meet the rest.
      [&] {
        corner->localPosition = {0.4f, 0};
      },
      [&] { Corner().sortingOrder = -1; },
      [&] { fox->SetActive(false); },
      [&] { fox->SetActive(true); },
  };
  for (std::size_t change = 0; change < changes.size(); ++change) {
    changes[change]();
    const auto damage = view.Draw();
    EXPECT_GT(AreaOf(damage), 0) << "change " << change;
    EXPECT_LT(AreaOf(damage), kView.x * kView.y / 2) << "change " << change;
    EXPECT_EQ(view.Colours(), Fresh()) << "change " << change;
  }
}

TEST_F(DrawingTest, WhatAnOpaqueCoverHidesGivesNoDamage) {
  // Each square lies under a cover drawn after it: opaque over all of it, opaque over its left
  // half, translucent, and an upright picture opaque in its middle. Pixels are 25 to a unit.
  Root().Holding({
      Node("hidden").With<Patch>(Color::Hex(0x40a040), 1).At(-2.5f, 4),
      Node("hides").With<Patch>(Color::Hex(0x303030), 2).At(-2.5f, 4).Scale(3),
      Node("half").With<Patch>(Color::Hex(0x40a040), 1).At(4, 4),
      Node("half hides").With<Patch>(Color::Hex(0x303030), 2).At(2.5f, 4).Scale(3),
      Node("seen").With<Patch>(Color::Hex(0x40a040), 1).At(-2.5f, -4),
      Node("shows").With<Patch>(Color::Hex(0x303030).Faded(0.5f), 2).At(-2.5f, -4).Scale(3),
      Node("pictured").With<Patch>(Color::Hex(0x40a040), 1).At(2.5f, -4).Scale(0.3f),
      Node("picture").With<SpriteRenderer>(Sprite("avatars/bear")).At(2.5f, -4),
  });
  Find("picture")->Get<SpriteRenderer>()->sortingOrder = 2;
  view.Draw();
  const Pixels seenCentre(135 - 62, 240 + 100);
  const struct {
    const char* square;
    std::function<void(const std::vector<Bitmap::Area>&)> check;
  } cases[] = {
      {"hidden", [](const auto& damage) { EXPECT_THAT(damage, testing::IsEmpty()); }},
      // The cover's right edge is at pixel 235, and damage is counted in squares of 16.
      {"half",
       [](const auto& damage) {
         EXPECT_FALSE(damage.empty());
         for (const auto& [corner, size] : damage) EXPECT_GE(corner.x, 16 * 14);
       }},
      {"seen",
       [&](const auto& damage) {
         EXPECT_TRUE(std::ranges::any_of(damage, [&](const Bitmap::Area& area) {
           const Pixels from = seenCentre - area.corner;
           return from.x >= 0 && from.y >= 0 && from.x < area.size.x && from.y < area.size.y;
         }));
       }},
      {"pictured", [](const auto& damage) { EXPECT_THAT(damage, testing::IsEmpty()); }},
  };
  for (const auto& [square, check] : cases) {
    SCOPED_TRACE(square);
    Find(square)->Get<Patch>()->color = Color::Hex(0xe0c040);
    check(view.Draw());
    EXPECT_EQ(view.Colours(), Fresh());
  }
}

TEST_F(DrawingTest, WhatSwaysOrPulsesUnderAnOpaquePanelAsksForNoStepUntilItShowsAgain) {
  // A figure in 15 poses a second and a pulsing square in 10, and a panel over both.
  Root().Holding({
      Node("figure").Size(2, 3),
      Node("pulse").With<Patch>(Color::Hex(0x40a040), 1).At(0, -3),
      Node("panel").With<Patch>(Color::Hex(0x303030), 2).Scale(8),
  });
  Find("figure")->Add<Puppet>("character", "characters/cinderella").Play("idle");
  Find("pulse")->Add<Animator>(
      Clip{.length = 1.8f, .loop = true, .posesPerSecond = 10, .scale = {Vec2(1), Vec2(1.3f)}});
  const Ref<GameObject> panel = Find("panel");
  const auto due = [&] {
    Steps(1);
    view.Draw();
    return engine.StepsUntilDue();
  };
  // Until the painter has seen them hidden, they ask as ever.
  EXPECT_LE(due(), 6);
  for (int step = 0; step < 30; ++step) ASSERT_EQ(due(), Engine::kNever) << "step " << step;
  // Under the panel they play on all the same.
  EXPECT_NE(Find("pulse")->pose.transform.scale, Vec2(1));

  panel->SetActive(false);
  due();
  EXPECT_LE(due(), 6);
  EXPECT_EQ(view.Colours(), Fresh());
}

TEST_F(DrawingTest, WhatAMaskKeepsInsideItsAreasLeavesNoStalePixelsAsItMovesInAndOut) {
  // Two areas with a gap between them, as a board's cells around a hole; the square falls from
  // above the first one, through both and out below, turning on its way as a falling piece may.
  Root().Holding({Node("cells").With<Mask>(10).Holding(
      {Node("piece").With<Patch>(Color::Hex(0xe0c040)).At(0, 9).Scale(2.5f)})});
  Find("cells")->Get<Mask>()->areas = {Rect::Around({0, 3}, {6, 4}), Rect::Around({0, -3}, {6, 4})};
  const Ref<GameObject> piece = Find("piece");
  for (float y = 9; y > -9; y -= 0.7f) {
    piece->localPosition.y = y;
    piece->rotation = y * 3;
    view.Draw();
    ASSERT_EQ(view.Colours(), Fresh()) << "at " << y;
  }
}

TEST_F(DrawingTest, ABoltKeepsItsShapeUntilItsNextFlickerAndAsksForNoStepBefore) {
  Root().Holding({Node("bolt").With<LightningBolt>(), Node("end").At(3, 5)});
  Find("bolt")->Get<LightningBolt>()->endObject = Find("end");
  Steps(2);
  view.Draw();
  int asked = 0, flickers = 0;
  for (int step = 0; step < Time::kStepsPerSecond; ++asked) {
    const std::int64_t due = engine.StepsUntilDue();
    ASSERT_GE(due, 1);
    ASSERT_LE(due, 4);
    for (int still = 1; still < due; ++still) {
      Steps(1);
      EXPECT_THAT(view.Draw(), testing::IsEmpty()) << "at step " << step + still;
    }
    Steps(1);
    flickers += !view.Draw().empty();
    step += static_cast<int>(due);
  }
  EXPECT_NEAR(flickers, 15, 1);
  EXPECT_NEAR(asked, 15, 1);
}

// Set for the part of the next test that runs in a process of its own, on a display of its own.
constexpr const char* kOnDisplay = "VOMPLE_TEST_DISPLAY";

TEST_F(DrawingTest, AResizedWindowIsDrawnWholeAtItsNewSizeAndThenOnlyWhereItChanges) {
  if (!std::getenv(kOnDisplay)) GTEST_SKIP() << "run by the test after it";
  Window window("Zelvory Vomple", Sprite("ui/icon"), kView);
  window.Run(engine, 0.2);
  EXPECT_EQ(window.Colours(), Fresh());

  for (const Vec2 size : {Vec2(405, 720), Vec2(300, 700), Vec2(360, 480)}) {
    window.SetSize(engine, size);
    EXPECT_EQ(window.DrawFrame(), size.x * size.y) << size.x << "x" << size.y;
    // Pictures of the old size may stand in for a few frames, and the window draws them anew.
    window.Run(engine, 0.2);
    EXPECT_EQ(window.Colours(), Fresh(size)) << size.x << "x" << size.y;
    EXPECT_EQ(window.DrawFrame(), 0);

    const Color was = Corner().color;
    Corner().color = {was.g, was.r, was.b};
    const int area = window.DrawFrame();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 16 * 16 * 16);
    EXPECT_EQ(window.Colours(), Fresh(size)) << size.x << "x" << size.y;
  }
}

// Notes the steps in which the game saw a press of the secondary button.
struct PressWatch : Component {
  void Update() override {
    if (Input::SecondaryPressed()) seenAt.push_back(Engine::Get().scheduler.Step());
  }
  std::vector<std::int64_t> seenAt;
};

TEST_F(DrawingTest, AStillWindowSleepsUntilWhatIsDueAndRunsTheStepsThatFellDueBeforeInput) {
  if (!std::getenv(kOnDisplay)) GTEST_SKIP() << "run by the test after it";
  using Stopwatch = std::chrono::steady_clock;
  Window window("Zelvory Vomple", Sprite("ui/icon"), kView);
  PressWatch& watch = GameObject::Create("watch").Add<PressWatch>();
  // The window's first events come in its first frames, which draw it whole.
  window.Run(engine, 0.2);
  const auto steps = [&] { return engine.scheduler.Step(); };

  // A second of a still screen with a call due half way: the game's clock keeps pace, and the
  // window wakes for the call but not in every step, and shows nothing new.
  int calls = 0;
  watch.Invoke([&] { ++calls; }, 0.5f);
  const std::int64_t first = steps();
  const Window::Frames before = window.FramesSoFar();
  window.Run(engine, 1);
  EXPECT_NEAR(steps() - first, Time::kStepsPerSecond, 2);
  EXPECT_EQ(calls, 1);
  EXPECT_LE(window.FramesSoFar().drawn - before.drawn, 8);
  EXPECT_EQ(window.FramesSoFar().shown, before.shown);

  // A press while it sleeps towards a call still far off: the game sees it after the steps that
  // fell due before it came, and long before the call.
  watch.Invoke([&] { ++calls; }, 0.9f);
  const std::int64_t from = steps();
  const auto began = Stopwatch::now();
  Stopwatch::time_point pushed;
  std::thread presser([&pushed] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.state = SDL_PRESSED;
    pushed = Stopwatch::now();
    SDL_PushEvent(&press);
  });
  window.Run(engine, 1.2);
  presser.join();
  const std::int64_t fellDue =
      1 + (pushed - began) * Time::kStepsPerSecond / std::chrono::seconds(1);
  ASSERT_EQ(watch.seenAt.size(), 1u);
  EXPECT_GE(watch.seenAt[0] - from, fellDue - 2) << "due before it: " << fellDue;
  EXPECT_LT(watch.seenAt[0] - from, Time::StepsIn(0.9f));
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(steps() - from, Time::StepsIn(1.2f), 2);
}

TEST(Drawing, TheRealWindowUnderXvfb) {
  ChildProcess server(
      {"Xvfb", "-displayfd", "1", "-screen", "0", "600x1200x24", "-nolisten", "tcp"});
  const std::string display = server.ReadLine().value_or("");
  ASSERT_FALSE(display.empty());
  // What the display's drivers keep until the end is not the game's to free.
  ChildProcess test({"env", "DISPLAY=:" + display, std::string(kOnDisplay) + "=1",
                     "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
                     "ASAN_OPTIONS=detect_leaks=0",
                     std::filesystem::read_symlink("/proc/self/exe").string(),
                     "--gtest_filter=DrawingTest.AResizedWindow*:DrawingTest.AStillWindow*"});
  std::string output;
  while (const auto line = test.ReadLine()) output += *line + "\n";
  EXPECT_EQ(test.Finish(), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 2 tests")) << output;
}

TEST_F(DrawingTest, PicturesPosedSmallerTogetherLookAsEachAloneAndLeaveNoStalePixels) {
  // Pieces of a kind shrink together as they pop, at a size that their texture is not made at.
  fox->SetActive(false);
  Root().Holding({Node("left").With<SpriteRenderer>(Sprite("avatars/fox")).At(-2.5f, 3),
                  Node("right").Holding({
                      Node("fox").With<SpriteRenderer>(Sprite("avatars/fox")).At(2.5f, 3),
                      Node("fox").With<SpriteRenderer>(Sprite("avatars/fox")).At(2.5f, 0),
                      Node("fox").With<SpriteRenderer>(Sprite("avatars/fox")).At(2.5f, -3),
                  })});
  const Ref<GameObject> left = Find("left"), right = Find("right");
  // Until the picture is made at their resting size, the fox's larger one stands in.
  for (int frame = 0; frame < 4; ++frame) view.Draw();
  // How far apart two frames are on the left half of the view, where only `left` is drawn.
  const auto distance = [&](const std::vector<std::uint32_t>& a,
                            const std::vector<std::uint32_t>& b) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (int(i % int(kView.x)) >= kView.x / 2) continue;
      for (const int shift : {0, 8, 16})
        sum += std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff));
      ++count;
    }
    return sum / count;
  };
  for (float scale = 0.95f; scale > 0.55f; scale -= 0.07f) {
    left->pose.transform.scale = Vec2(scale);
    for (GameObject* piece : right->Children()) piece->pose.transform.scale = Vec2(scale);
    for (int frame = 0; frame < 2; ++frame) {
      ASSERT_GT(AreaOf(view.Draw()), 0) << "at " << scale;
      const std::vector<std::uint32_t> drawn = view.Colours();
      ASSERT_EQ(drawn, Fresh()) << "at " << scale;
      right->SetActive(false);
      const std::vector<std::uint32_t> alone = Fresh();
      right->SetActive(true);
      const std::vector<std::uint32_t> ground(alone.size(), alone.back());
      EXPECT_LT(distance(drawn, alone), distance(drawn, ground) / 3) << "at " << scale;
      left->localPosition.x += frame == 0 ? 0.05f : -0.05f;
    }
  }
}

}  // namespace
}  // namespace vomple

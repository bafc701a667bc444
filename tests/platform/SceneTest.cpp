#include "online/Singleton.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "support/Stage.h"

namespace vomple {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> notes;

std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

Action Note(std::string text) {
  return [text] { notes.push_back(text); };
}

struct Probe : Component {
  void Say(const char* what) { notes.push_back(gameObject().name + " " + what); }
  void Awake() override { Say("awake"); }
  void OnEnable() override { Say("shown"); }
  void OnDisable() override { Say("hidden"); }
  void Start() override { Say("start"); }
  void Update() override { Say("update"); }
};

Routine After(
    Seconds wait, Action action, Action thenAStepLater = [] {}) {
  co_await Wait(wait);
  action();
  co_await Wait(0);
  thenAStepLater();
}

struct SceneTest : Stage {
  SceneTest() { notes.clear(); }
  Component& NewOwner() { return GameObject::Create("owner").Add<Component>(); }
};

TEST_F(SceneTest, HooksRunInOrderOnceTheSceneIsWhole) {
  Scenes::Register("One", [](Node root) {
    root.Holding(
        {Node("a").With<Probe>(), Node("b").With<Probe>(), Node("c").With<Probe>().Hidden()});
    EXPECT_THAT(notes, IsEmpty());
  });
  Scenes::Load("One");
  Steps(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a awake", "b awake", "a shown", "b shown"));
  Steps(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("a start", "b start", "a update", "b update"));
  EXPECT_FALSE(Find("c"));

  const Ref<GameObject> a = Find("a");
  a->Destroy();
  a->Destroy();
  Find("b")->SetActive(false);
  EXPECT_TRUE(a);
  Steps(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("b hidden", "a hidden"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, CopiesWakeAtOnceAndInPlace) {
  GameObject& parent = GameObject::Create("parent");
  parent.localPosition = {10, 0};
  parent.localScale = Vec2(2);
  GameObject& made = InstantiateAt([] { return Node("Bolt").With<Probe>(); }, {14, 6}, &parent);
  EXPECT_THAT(TakeNotes(), ElementsAre("Bolt(Clone) awake", "Bolt(Clone) shown"));
  EXPECT_EQ(made.localPosition, Vec2(2, 3));

  made.SetParent(nullptr);
  EXPECT_EQ(made.localPosition, Vec2(14, 6));
}

TEST_F(SceneTest, WaitsTakeWholeStepsAndEndInTheOrderTheyBegan) {
  Component& owner = NewOwner();
  owner.StartRoutine(After(0.1f, Note("first")));
  owner.Invoke(Note("second"), 0.1f);
  Steps(5);
  owner.StartRoutine(After(0, Note("third")));
  EXPECT_THAT(notes, IsEmpty());
  Time::Freeze(true);
  Steps(10);
  EXPECT_THAT(notes, IsEmpty());
  Time::Freeze(false);
  Steps(1);
  EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
}

TEST_F(SceneTest, WhatEndsRoutinesCallsAndTweens) {
  Scenes::Register("Next", [](Node) {});
  const struct {
    const char* what;
    void (*act)(Component&);
    std::vector<std::string> survivors;
  } cases[] = {
      {"nothing", [](Component&) {}, {"routine", "call", "tween"}},
      {"stopping", [](Component& owner) { owner.StopRoutines(); }, {"call", "tween"}},
      {"hiding and showing",
       [](Component& owner) {
         owner.gameObject().SetActive(false);
         owner.StartRoutine(After(0, Note("started while hidden")));
         owner.gameObject().SetActive(true);
       },
       {"call", "tween"}},
      {"destroying", [](Component& owner) { owner.gameObject().Destroy(); }, {}},
      {"a scene change", [](Component&) { Scenes::Load("Next"); }, {}},
  };
  for (const auto& [what, act, survivors] : cases) {
    Component& owner = NewOwner();
    // The routine itself does the deed, which is the hardest moment for it.
    owner.StartRoutine(After(0.1f, Bind(owner, act), Note("routine")));
    owner.Invoke(Note("call"), 0.2f);
    Tween::Scale(owner.gameObject(), 2, 0.3f).Then(Note("tween"));
    Steps(30);
    EXPECT_EQ(TakeNotes(), survivors) << what;
  }
  // The same deeds done from a delayed call and from the end of a tween.
  for (const char* doer : {"call", "tween"})
    for (const auto& [what, act, survivors] : cases) {
      Component& owner = NewOwner();
      if (doer == std::string_view("call"))
        owner.Invoke(Bind(owner, act), 0.1f);
      else
        Tween::Fade(owner.gameObject(), 0.5f, 0.1f).Then(Bind(owner, act));
      owner.StartRoutine(After(0.2f, Note("routine")));
      owner.Invoke(Note("call"), 0.2f);
      Tween::Scale(owner.gameObject(), 2, 0.3f).Then(Note("tween"));
      Steps(30);
      EXPECT_EQ(TakeNotes(), survivors) << what << " from a " << doer;
    }
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
  const Action fail = [] { throw std::runtime_error("expected by the test"); };
  Component& owner = NewOwner();
  owner.StartRoutine(After(0, fail, Note("after the throw")));
  owner.Invoke(fail, 0);
  Tween::Scale(owner.gameObject(), 2, 0).Then(fail);
  owner.Invoke(Note("goes on"), 0);
  Steps(3);
  EXPECT_THAT(notes, ElementsAre("goes on"));
  expectedFaults = 3;
}

TEST_F(SceneTest, TweensEaseOutAndTheLaterOneHasTheLastWord) {
  GameObject& object = GameObject::Create("mover");
  Tween::MoveLocal(object, {100, 0}, 1);
  object.localPosition = {20, 0};
  Steps(30);
  EXPECT_FLOAT_EQ(object.localPosition.x, 80);
  Tween::MoveLocal(object, {0, 7}, 1);
  Steps(60);
  EXPECT_EQ(object.localPosition, Vec2(0, 7));
}

TEST_F(SceneTest, AHeldLoadWaitsAndKeptObjectsSurviveIt) {
  Scenes::Register("Next", [](Node) {});
  GameObject::Create("kept").KeepAcrossScenes();
  GameObject::Create("dropped");
  const auto load = Scenes::LoadAsync("Next");
  load->allowActivation = false;
  Steps(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(Find("dropped"));
  load->allowActivation = true;
  Steps(1);
  EXPECT_EQ(Scenes::Active(), "Next");
  EXPECT_TRUE(Find("kept"));
  EXPECT_FALSE(Find("dropped"));
}

TEST_F(SceneTest, AFlaggedClipHoldsItsLastKeyUntilCleared) {
  GameObject& object = GameObject::Create("notice");
  Animator& animator = object.Add<Animator>().WhileFlag(
      "Fade", {.length = 0.5f, .opacity = {1, 0}, .onEnd = Note("faded")});
  animator.SetBool("Fade", true);
  Steps(60);
  EXPECT_THAT(notes, ElementsAre("faded"));
  EXPECT_EQ(object.pose.opacity, 0);
  animator.SetBool("Fade", false);
  EXPECT_EQ(object.pose.opacity, 1);
}

// Shows a countdown in whole seconds.
struct Countdown : Component {
  void Update() override {
    left -= Time::Delta();
    Time::CountsDown(left);
  }
  double left = 2.51;
};

TEST_F(SceneTest, AStillSceneAsksForNoStepBeforeWhatIsDueAndEveryStepInBetweenStillRuns) {
  Steps(2);
  EXPECT_EQ(engine.StepsUntilDue(), Engine::kNever);

  // A delayed call two seconds off, then the step after the one that ran it, which may show it.
  NewOwner().Invoke(Note("called"), 2);
  Steps(2);
  EXPECT_EQ(engine.StepsUntilDue(), 118);
  Steps(117);
  EXPECT_EQ(engine.StepsUntilDue(), 1);
  EXPECT_THAT(notes, IsEmpty());
  Steps(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("called"));
  EXPECT_EQ(engine.StepsUntilDue(), 1);
  Steps(1);
  EXPECT_EQ(engine.StepsUntilDue(), Engine::kNever);

  // A countdown, updated in every step, changes its text when its fraction runs out.
  GameObject& clock = GameObject::Create("clock");
  const Countdown& countdown = clock.Add<Countdown>();
  Steps(2);
  EXPECT_EQ(engine.StepsUntilDue(), 29);
  Steps(28);
  EXPECT_GT(countdown.left, 2);
  EXPECT_EQ(engine.StepsUntilDue(), 1);
  Steps(1);
  EXPECT_LT(countdown.left, 2);
  EXPECT_EQ(engine.StepsUntilDue(), 60);

  // Frozen, it stands still, and so does a call to come.
  NewOwner().Invoke(Note("later"), 1);
  Time::Freeze(true);
  Steps(2);
  EXPECT_EQ(engine.StepsUntilDue(), Engine::kNever);
  Time::Freeze(false);
  clock.Destroy();

  // While something moves, every step is due.
  GameObject& mover = GameObject::Create("mover");
  Tween::MoveLocal(mover, {100, 0}, 0.5f);
  for (int step = 0; step < 30; ++step, Steps(1)) EXPECT_EQ(engine.StepsUntilDue(), 1);
  Steps(5);
  EXPECT_EQ(mover.localPosition, Vec2(100, 0));
  EXPECT_EQ(engine.StepsUntilDue(), 60 - 35);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SceneTest, AClipInAFewPosesASecondChangesItsPoseJustWhenItSaysItWill) {
  GameObject& object = GameObject::Create("button");
  object.Add<Animator>(Clip{.length = 1.8f,
                            .loop = true,
                            .posesPerSecond = 10,
                            .scale = {Vec2(1), Vec2(1.03f), Vec2(1)}});
  Steps(2);
  int poses = 0;
  for (int second = 0; second < 3 * Time::kStepsPerSecond;) {
    const std::int64_t due = engine.StepsUntilDue();
    ASSERT_GE(due, 1);
    ASSERT_LE(due, 6);
    const Vec2 scale = object.pose.transform.scale;
    Steps(static_cast<int>(due) - 1);
    EXPECT_EQ(object.pose.transform.scale, scale);
    Steps(1);
    second += static_cast<int>(due);
    poses += object.pose.transform.scale != scale;
  }
  EXPECT_NEAR(poses, 30, 2);

  // Far out of the view, where a panel slid away waits, it plays on but asks for no step.
  object.localPosition = {0, 60};
  Steps(1);
  EXPECT_EQ(engine.StepsUntilDue(), Engine::kNever);
  object.localPosition = {0, 5};
  Steps(1);
  EXPECT_LE(engine.StepsUntilDue(), 6);
}

struct Keeper : QK::Singleton<Keeper> {
  static constexpr const char* kTypeName = "Keeper";
  void AppIsQuiting() override { notes.push_back("quit"); }
  void Save() override { notes.push_back("save"); }
  void RefreshPause() override { notes.push_back("refresh"); }
};

TEST_F(SceneTest, ASingletonIsMadeOnDemandStaysSingleAndEndsWithTheRun) {
  EXPECT_EQ(Keeper::Instance()->gameObject().name, "Keeper [Singleton]");
  const Ref<Keeper> second = GameObject::Create("second").Add<Keeper>();
  Steps(1);
  EXPECT_FALSE(second);

  engine.Pause(true);
  engine.Pause(false);
  engine.Quit();
  engine.Quit();
  EXPECT_THAT(notes, ElementsAre("save", "refresh", "quit", "save"));
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_FALSE(Keeper::HasInstance());
}

}  // namespace
}  // namespace vomple

#include "screens/StoryPanelManager.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/ScrollView.h"
#include "screens/Chapters.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr float kScrollStep = 0.01f;
// Two chapters are planned after the last one. Until they have pages, they lie at the strip's end.
constexpr int kLastPlannedLevel = 440;

}  // namespace

void StoryPanelManager::OnEnable() {
  currentLevel = Globals::userDetails.LevelsUnlocked;
  Log::Debug("level= {}", currentLevel);
  scrollbar = storyScroller->Get<ScrollView>();
  scrollbar->SetValue(0);
  SetTarget();
  runScroller = values > 0;
}

void StoryPanelManager::SetTarget() {
  values = 0;
  if (currentLevel < 1 || currentLevel > kLastPlannedLevel) return Log::Debug("wrong level value");
  const Chapter* chapter = ChapterOf(currentLevel);
  values = chapter ? static_cast<float>(IndexOf(*chapter)) / totalStory : 1;
  Log::Debug("scrollvalue  {}", scrollbar->Value());
  Log::Debug("values {}", values);
}

void StoryPanelManager::Update() {
  if (!runScroller) return;
  Time::KeepStepping();
  const float reached = scrollbar->Value();
  // The last step is cut short, so that the page comes to rest in the middle.
  if (reached < values) scrollbar->SetValue(std::min(reached + kScrollStep, values));
  runScroller = reached + kScrollStep < values;
}

}  // namespace vomple

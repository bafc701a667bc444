#include "screens/StoryPanelManager.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"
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
  const int currentLevel = Globals::userDetails.LevelsUnlocked;
  Log::Debug("level= {}", currentLevel);
  scrollbar->SetValue(0);
  runScroller = false;
  if (currentLevel < 1 || currentLevel > kLastPlannedLevel) return Log::Debug("wrong level value");
  const Chapter* chapter = ChapterOf(currentLevel);
  ScrollToPage(IndexOf(chapter ? *chapter : kChapters.back()));
}

void StoryPanelManager::TurnPage(int pages) {
  const float from = runScroller ? values : scrollbar->Value();
  ScrollToPage(static_cast<int>(std::lround(from * totalStory)) + pages);
}

void StoryPanelManager::ScrollToPage(int index) {
  values = std::clamp(static_cast<float>(index) / totalStory, 0.0f, 1.0f);
  Log::Debug("scrollvalue  {} values {}", scrollbar->Value(), values);
  runScroller = true;
}

void StoryPanelManager::Update() {
  if (!runScroller) return;
  const float remaining = values - scrollbar->Value();
  scrollbar->SetValue(scrollbar->Value() + std::clamp(remaining, -kScrollStep, kScrollStep));
  runScroller = std::abs(remaining) > kScrollStep;
}

}  // namespace vomple

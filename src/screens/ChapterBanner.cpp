#include "screens/ChapterBanner.h"

#include <fmt/core.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/Chapters.h"

namespace vomple {

void ChapterBanner::Show(int level) {
  const Chapter* chapter = ChapterOf(level);
  gameObject().SetActive(chapter != nullptr);
  if (!chapter) return;
  const int won = level - chapter->firstLevel;
  const int levels = chapter->lastLevel - chapter->firstLevel + 1;
  title->text = chapter->title;
  progressText->text = fmt::format("{} / {}", won, levels);
  progress->SetValue(static_cast<float>(won) / levels);
}

}  // namespace vomple

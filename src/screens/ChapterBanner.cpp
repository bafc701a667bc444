/*
 * Shows the title of the chapter that holds the level, and hides the whole banner when there is
 * none.
 */
#include "screens/ChapterBanner.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/Chapters.h"

namespace vomple {

void ChapterBanner::Show(int level) {
  const Chapter* chapter = ChapterOf(level);
  gameObject().SetActive(chapter != nullptr);
  if (chapter) title->text = chapter->title;
}

}  // namespace vomple

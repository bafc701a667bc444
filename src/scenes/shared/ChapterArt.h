// The chapters' backgrounds and characters.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

struct Chapter;

// The chapter's animated character, that many canvas units tall, looping "idle", "smile" or
// "angry".
Node ChapterCharacter(const Chapter& chapter, float height, const std::string& mood = "idle");
// A canvas behind everything else that carries the `GameBackgroundManager`.
Node ChapterBackground();
// The same for the home scene, with the chapter's character centred `y` above the view's middle.
Node HomeBackground(float characterHeight = 760, float y = -40);

}  // namespace vomple

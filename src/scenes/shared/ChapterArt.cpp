/*
 * Builds the canvas behind a scene and the animated characters on it. Backgrounds and characters
 * are both added in the order of `kChapters`, so one index picks the matching pair.
 */
#include "scenes/shared/ChapterArt.h"

#include "platform/render/Puppet.h"
#include "scenes/Theme.h"
#include "screens/Chapters.h"
#include "screens/GameBackgroundManager.h"

namespace vomple {

Node ChapterCharacter(const Chapter& chapter, float height, const std::string& mood) {
  // A character is three quarters as wide as it is high: 570 for 760.
  Node character = Node("Character").Size(height * 3 / 4, height);
  character.Add<Puppet>("character", chapter.Picture("characters")).Play(mood);
  return character;
}

Node ChapterBackground() {
  Node canvas = CanvasLayer("Background", kBackgroundOrder);
  auto& manager = canvas.Add<GameBackgroundManager>();
  for (const Chapter& chapter : kChapters)
    manager.backgroundSet.emplace_back(chapter.Picture("backgrounds"));
  return canvas.Holding({Scenery("backgrounds/title").Into(manager.gameBackground)});
}

Node HomeBackground(float characterHeight, float y) {
  Node canvas = ChapterBackground();
  auto& characters = canvas.Get<GameBackgroundManager>().characterImages;
  // The characters stand on one spot, hidden, until the manager shows one.
  for (const Chapter& chapter : kChapters)
    canvas.Holding({ChapterCharacter(chapter, characterHeight).At(0, y).Hidden().Into(characters)});
  return canvas;
}

}  // namespace vomple

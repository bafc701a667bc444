/*
 * Builds the level chooser and the level loading scene, both from the chapter table. In each, the
 * controlling component sits on the canvas and is added first, so that buttons can be bound to it
 * and nodes stored in its fields.
 */
#include "scenes/LevelSelectionScenes.h"

#include "platform/scene/Scenes.h"
#include "scenes/Theme.h"
#include "screens/Chapters.h"
#include "screens/LevelSelection.h"
#include "screens/LevelSelector.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

Node LevelButtons(const Chapter& chapter, LevelSelection& chooser) {
  Nodes buttons;
  // Both ends count: a chapter of levels 1 to 12 gives twelve buttons, in rows of five, five and
  // two.
  for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) {
    const std::string number = std::to_string(level);
    // The level is bound by value into each button's action, so every button keeps its own number.
    buttons.push_back(Pressable("Level" + number,
                                Box(Skin::Card, 144, 112, {Label(number).Size(120, 80)}),
                                Bind(chooser, &LevelSelection::SelectLevel, level)));
  }
  return Grid(5, buttons, 14);
}

}  // namespace

void BuildLevelSelectionScene(Node root) {
  Node canvas = CanvasLayer("Canvas", kPanelOrder);
  auto& chooser = canvas.Add<LevelSelection>();
  Nodes chapters;
  // Each chapter adds two entries to the column, its title and then its grid, and the scroller
  // takes them all as one content node.
  for (const Chapter& chapter : kChapters)
    chapters.insert(chapters.end(),
                    {Label(chapter.title, Ink(50)), LevelButtons(chapter, chooser)});

  // The panel, the back button and the loading modal are stored in the chooser; the play button
  // bypasses it and loads the next scene directly.
  root.Holding({canvas.Holding({
      Scenery("backgrounds/title"),
      Sheet("Choose a level", Scroller(kPopupWidth, 1250, Column(chapters, 18)))
          .At(0, -70)
          .Into(chooser.panel),
      RoundButton("Back", "icons/back", Bind(chooser, &LevelSelection::Back))
          .Anchor(kTopLeft, 100, -100)
          .Into(chooser.back),
      RoundButton(
          "PlayLevelReached", "icons/play", [] { Scenes::Load(kLevelLoadingScene); }, Hue::Green)
          .Anchor(kTopRight, -100, -100),
      Modal("Loading", {Art("ui/spinner").With<Animator>(Spin(1))}).Hidden().Into(chooser.loading),
  })});
}

void BuildLevelLoadingScene(Node root) {
  Node canvas = CanvasLayer("Canvas", kBackgroundOrder);
  auto& selector = canvas.Add<LevelSelector>();
  // Adds one maker for each chapter, in table order. A maker refers to its entry in `kChapters`
  // and creates the scenery only when called.
  for (const Chapter& chapter : kChapters)
    selector.levelBackGroundPrefab.push_back(
        [&chapter] { return Scenery(chapter.Picture("backgrounds")); });
  root.Holding({canvas.Into(selector.Panel)});
}

}  // namespace vomple

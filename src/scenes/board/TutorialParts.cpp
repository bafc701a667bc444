/*
 * Builds the tutorial overlays from a dark cover, a speech bubble and a tapping hand. Pointing
 * overlays also get a Spotlight, which is handed the pointer, the hand and the bubble so that it
 * can move them.
 */
#include "scenes/board/TutorialParts.h"

#include "screens/Chapters.h"
#include "screens/TutorialOff.h"
#include "state/Globals.h"

namespace vomple {

Node Portrait() {
  // A level outside all chapters gets the first chapter's portrait.
  const Chapter* chapter = ChapterOf(Globals::userDetails.LevelsUnlocked);
  return Art((chapter ? *chapter : kChapters.front()).Picture("portraits"), 270);
}

Node SpeechBubble(const std::string& text, Narrator narrator) {
  Node head = narrator == Narrator::HeadCharacter ? Node("TempCharacter") : Portrait();
  return Node("Bubble",
              {
                  Box(Skin::Bubble, 860, 250).At(80, -10),
                  Label(text, Ink(44)).Size(660, 190).At(140, -10),
                  head.At(-380, 0),
              })
      .Size(1040, 280)
      .With<Animator>(PopIn());
}

Node TappingHand() {
  // The first and last keys are equal, so the loop has no jump; the two zeros between them hold
  // the finger down for a moment.
  const Clip tap{.length = 0.9f, .loop = true, .offset = {{22, -30}, {0, 0}, {0, 0}, {22, -30}}};
  return Node("Hand", {Art("ui/hand").At(34, -100)}).With<Animator>(tap);
}

Node TutorialOverlay(std::string name, const Nodes& children, Action first) {
  Node overlay = Overlay(std::move(name), std::move(first), children);
  overlay.Get<Button>().AddListener(Bind(overlay.Add<TutorialOff>(), &TutorialOff::OnTap));
  return overlay;
}

Node PointingOverlay(std::string name, const std::string& text, Narrator narrator,
                     std::function<Spotlight::Focus()> find) {
  // Three nested nodes keep the movements apart: the pointer is moved, the wrist turned, and the
  // hand inside animated.
  Node hand("Wrist", {TappingHand()});
  Node pointer("Pointer", {hand});
  Node bubble = SpeechBubble(text, narrator);
  Node overlay = TutorialOverlay(std::move(name), {pointer, bubble});
  auto& light = overlay.Add<Spotlight>(std::move(find));
  pointer.Into(light.pointer);
  hand.Into(light.hand);
  bubble.Into(light.bubble);
  return overlay;
}

}  // namespace vomple

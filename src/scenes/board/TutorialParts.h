// What every tutorial overlay is made of.
#pragma once

#include "scenes/Theme.h"
#include "scenes/board/Spotlight.h"

namespace vomple {

// Who says the words: the scene's head character, which is moved into the bubble, or a portrait of
// the bubble's own.
enum class Narrator { HeadCharacter, OwnPortrait };

// The smiling head of the current chapter's character.
Node Portrait();
Node SpeechBubble(const std::string& text, Narrator narrator);
// Its fingertip taps on the node's position.
Node TappingHand();
// Fills the view and carries the `TutorialOff`. A press anywhere runs `first`, then the step.
Node TutorialOverlay(std::string name, const Nodes& children, Action first = {});
// An overlay with a `Spotlight`. Its first child is the pointer, which holds the hand.
Node PointingOverlay(std::string name, const std::string& text, Narrator narrator,
                     std::function<Spotlight::Focus()> find);

}  // namespace vomple

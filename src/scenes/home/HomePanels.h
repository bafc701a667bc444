// The home scene's own screens and panels.
#pragma once

#include "scenes/home/HomeSlots.h"

namespace vomple {

struct RecordKeepers;

// The logo and a line of text over the title picture, for the first scene.
Node TitleScreen();

// Fills `home.homeScreen` with the bars, the columns and the play button.
void BuildHomeScreen(const HomeSlots& home, const RecordKeepers& keepers);
Node LoginScreen(const HomeSlots& home);
Node LoadingOverlay(const HomeSlots& home);
Node ComingSoonPanel(const HomeSlots& home);
Node StartUpFailurePanel(const HomeSlots& home);
Node ProgressChoicePanel(const HomeSlots& home);
// The confirmation, and the fresh sign-in that an old login needs.
Node DeleteAccountPanels(const HomeSlots& home);
Node SignInNotices(const HomeSlots& home);

}  // namespace vomple

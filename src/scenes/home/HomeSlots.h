// The places of the home scene that its builders fill, and the parts that its buttons are made of.
#pragma once

#include <string>

#include "scenes/Theme.h"

namespace vomple {

class CoinUpdate;
class SplashScreenScript;

struct HomeSlots {
  SplashScreenScript& splash;
  CoinUpdate& coins;
  // Always active: the place for components that have no looks.
  Node managers;

  // The home screen, which is hidden until a player is signed in. It fills the view.
  Node homeScreen;
  Node avatar;          // 132 by 132, in the top bar
  Node settingsButton;  // 112 by 112, in the top bar
  // Columns of `SidePicture`s.
  Node leftColumn, rightColumn;
  // Each takes one `TabButton`.
  Node shopTab, storiesTab, friendsTab, inviteTab;

  // On the home screen, behind the play button.
  Node offers;

  // Layers over the home and login screens, from the bottom up. Each fills the view.
  Node panels;
  Node shop;
  Node updatePrompt;
  Node accountDialogs;
  Node notices;  // above the loading overlay
};

// A player can be logged out from under an open panel, which must not stay over the login screen.
void OnLogOut(const HomeSlots& home, Action close);

// A `Sheet` for what opens by itself. It belongs on `offers`, and leaves the play button and both
// bars free, so that it never stands between a player and the next level.
Node HomeOffer(std::string title, Node content, Action close, std::string closeName);

// A picture over a plate, 200 by 230. Its `Text` is the caption.
Node SidePicture(Sprite picture, std::string caption);
// A picture and its caption on a tab of the bottom bar, 208 by 200.
Node TabButton(std::string name, Sprite picture, std::string caption, Action action);

// The player's id with its copy button, and the buttons that connect, log out and delete the
// account: a column of `kPopupWidth`, for the settings panel.
Node AccountSection(const HomeSlots& home);

}  // namespace vomple

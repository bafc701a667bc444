// Parts that several panels of the board scene share.
#pragma once

#include "scenes/Theme.h"

namespace vomple {

// Parks a panel off screen, and keeps presses off it while it slides away, so that a double click
// buys or loses nothing twice.
Node Sliding(Node panel);
// Darkens its parent, and takes no presses.
Node Shade();
// The player's coins on a plate below a popup, always up to date.
Node Purse();
// The green corner mark of a power-up or bomb that has run out.
Node PlusSign();
// The socket of a power-up or bomb that comes at a later level. Its button, "Locked" followed by
// `name`, only rattles it.
Node LockedSlot(const std::string& name, float size, int firstLevel);
// A picture in front of slowly turning rays.
Node Showcase(Sprite picture, float size);

struct Pack {
  // Its row of data/boosters.json.
  explicit Pack(const std::string& name);

  int coins, count;
};

// Sells a pack of a power-up or a bomb. Its buttons are "Buy" and "CloseBuy", followed by `name`.
Node BuyPopup(const std::string& name, std::string title, Sprite picture, std::string description,
              Pack pack, Action buy, Action close);

}  // namespace vomple

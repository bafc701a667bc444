// The home scene's rewards, offers, stories and settings. Each adds its managers, its panels and
// its button.
#pragma once

#include "scenes/home/HomeSlots.h"

namespace vomple {

// All of the following, and the shop.
void AddEconomy(const HomeSlots& home);

void AddChests(const HomeSlots& home);
void AddDailyWheel(const HomeSlots& home);
void AddFreeCoins(const HomeSlots& home);
void AddStories(const HomeSlots& home);
void AddFlashSale(const HomeSlots& home);
void AddUpdatePrompt(const HomeSlots& home);
// After the update prompt, whose version label it also shows.
void AddSettings(const HomeSlots& home);

// For a panel that rests off screen.
Action SlideIn(const HomeSlots& home, Node panel);
Action SlideAway(const HomeSlots& home, Node panel);

}  // namespace vomple

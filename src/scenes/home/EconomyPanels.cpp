/*
 * Adds the shop with its tab, runs the builders of the other rewards and offers, and makes the
 * actions that slide a panel in or away. The shop and both slide actions work through the one
 * DotweenEffects among the home managers, which has to be added before any of them is called.
 */
#include "scenes/home/EconomyPanels.h"

#include "scenes/shared/ShopPanel.h"
#include "screens/DotweenEffects.h"
#include "screens/InAppPurchaseScript.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

void AddShop(const HomeSlots& home) {
  DotweenEffects& effects = home.managers.Get<DotweenEffects>();
  // Looks up `shopScreen` when pressed, not now: the slot is filled only once the shop, which
  // needs this action, has been built.
  const Action close =
      Bind(effects, [](DotweenEffects& self) { self.CloseShopScreen(self.shopScreen); });
  const Node shop =
      ShopPanel(home.coins, close).Into(home.splash.CoinShop).Into(effects.shopScreen);
  home.shop.Holding({shop});
  home.shopTab.Holding(
      {TabButton("Shop", "items/shop", "Shop", Bind(effects, &DotweenEffects::OpenShopScreen))});
  OnLogOut(home, Bind(shop.Get<InAppPurchaseScript>(), &InAppPurchaseScript::CloseAlertScreen));
}

}  // namespace

Action SlideIn(const HomeSlots& home, Node panel) {
  return Bind(home.managers.Get<DotweenEffects>(), &DotweenEffects::OpenScreen, Ref(&*panel));
}

Action SlideAway(const HomeSlots& home, Node panel) {
  return Bind(home.managers.Get<DotweenEffects>(), &DotweenEffects::CloseTopToBottom, Ref(&*panel));
}

void AddEconomy(const HomeSlots& home) {
  AddShop(home);
  AddChests(home);
  AddDailyWheel(home);
  AddFreeCoins(home);
  AddStories(home);
  AddUpdatePrompt(home);
  AddSettings(home);
  AddFlashSale(home);
}

}  // namespace vomple

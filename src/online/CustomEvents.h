// The names of the events and parameters that the game reports, and the way to report one.
//
//   CustomEvents::SendForUser(CustomEvents::LEVEL_CLICKED, {{CustomEvents::GAME_LEVEL, level}});
#pragma once

#include "platform/services/Analytics.h"

namespace vomple {

struct CustomEvents {
  using Name = const char*;

  // Sends an event with one or two parameters to the attribution service, which gets every value
  // as text, and then to the analytics service.
  static void Send(Name event, const Analytics::Parameters& parameters);
  // The same, with the signed-in player's id as the first parameter.
  static void SendForUser(Name event, Analytics::Parameters more = {});

  // Events.
  static constexpr Name GUEST_LOGIN_CLICKED = "guest_login_clicked";
  static constexpr Name SIGN_IN_WITH_FACEBOOK_CLICKED = "sign_in_with_facebook_clicked";
  static constexpr Name SIGN_IN_WITH_APPLE_CLICKED = "sign_in_with_apple_clicked";
  static constexpr Name FACEBOOK_SIGNUP_COMPLETED = "facebook_signup_completed";
  static constexpr Name APPLE_SIGNUP_COMPLETED = "apple_signup_completed";
  static constexpr Name VIEW_HOME = "view_home";
  static constexpr Name SPIN_CLICKED = "spin_clicked";
  static constexpr Name CLAIM_DAILY_REWARD = "claim_daily_reward";
  static constexpr Name WATCH_AD = "click_watch_ad";
  static constexpr Name AD_BONUS_GRANTED = "ad_bonus_granted";
  static constexpr Name SHOP_CLICKED = "shop_clicked";
  static constexpr Name BUNDLE_CLICKED = "bundle_clicked";
  static constexpr Name PURCHASE_COMPLETED = "purchase_completed";
  static constexpr Name PURCHASE_FAILED = "purchase_failed";
  static constexpr Name LEVEL_CLICKED = "level_clicked";
  static constexpr Name PLAY_CLICKED = "play_clicked";
  static constexpr Name CANCEL_CLICKED = "cancel_clicked";
  static constexpr Name INGAME_SELECTBOOSTER_CLICKED = "ingame_selectbooster_clicked";
  static constexpr Name PLAY_ON_COINS_CLICKED = "play_on_coins_clicked";
  static constexpr Name CANCEL_ON_100_COINS_CLICKED = "cancel_on_100_coins_clicked";
  static constexpr Name TRY_AGAIN_CLICKED = "try_again_clicked";
  static constexpr Name CONTINUE_CLICKED = "continue_clicked";

  // Parameters.
  static constexpr Name USER_ID = "user_id";
  static constexpr Name SIGN_IN_METHOD = "sign_in_method";
  static constexpr Name BUNDLE_ID = "bundle_id";
  static constexpr Name PURCHASE_PRICE = "purchase_price";
  static constexpr Name GAME_LEVEL = "game_level";
  static constexpr Name BOOSTERS = "boosters";
  static constexpr Name PLAY_ON_COINS_VALUE = "play_on_coins_value";
  static constexpr Name LEVEL_COMPLETED = "level_completed";
};

}  // namespace vomple

// Facebook login and the Graph API. The device keeps its session from run to run until LogOut().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/Outcome.h"

namespace vomple {

class FacebookLogin {
 public:
  virtual ~FacebookLogin() = default;

  virtual bool IsInitialised() const = 0;
  // From then on `gameShown` is told when the service's screens cover the game, and when they go.
  virtual void Initialise(OnDone done, std::function<void(bool shown)> gameShown) = 0;
  virtual void ActivateApp() = 0;

  // Ok() exactly when the player logged in.
  virtual void LogIn(std::vector<std::string> permissions, OnDone done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  // Empty without a session; readable before Initialise(). Never log or store it.
  virtual std::string AccessToken() const = 0;

  // A GET such as "/me?fields=id,name,picture.type(large)", answered with the reply's JSON text.
  // Fails without a session.
  virtual void Graph(std::string query, OnResult<std::string> done) = 0;
};

}  // namespace vomple

// How the embedded services put a dialog on screen in place of a real service's own screens.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vomple {

struct StandInDialog {
  std::string title;
  std::string message;
  std::string confirmLabel;
  std::string shuffleLabel;  // offers `Shuffle` when set
  std::string picture;       // the bytes of a PNG, or empty
  bool asksForName = false;
  bool asksForPassword = false;  // with the name, on a cloud that others share
};

struct StandInReply {
  enum class Choice { Confirm, Shuffle, Fail, Cancel };

  Choice choice = Choice::Cancel;
  std::string name;      // never blank when a name was asked for and confirmed
  std::string password;  // the same; a secret, never logged or stored
};

class StandInPresenter {
 public:
  using OnReply = std::function<void(const StandInReply&)>;

  virtual ~StandInPresenter() = default;

  // Replies exactly once. A dialog that is dismissed, replaced or lost with its scene is cancelled.
  virtual void Show(const StandInDialog& dialog, OnReply reply) = 0;
  virtual void Dismiss() = 0;
};

}  // namespace vomple

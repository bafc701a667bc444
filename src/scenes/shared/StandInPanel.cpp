#include "scenes/shared/StandInPanel.h"

#include "platform/ui/Backdrop.h"
#include "scenes/Theme.h"

namespace vomple {
namespace {

using Choice = StandInReply::Choice;

constexpr int kStandInOrder = kSystemOrder + 100;
// A stand-in takes the place of a service's own screen, which covers the game: no panel beneath
// it peeps out around its sheet.
constexpr Color kCovering = Color::Hex(0x120c2c);

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Gives a dialog's one reply, and takes the dialog down.
class Replier : public Component {
 public:
  explicit Replier(StandInPresenter::OnReply onReply) : reply(std::move(onReply)) {}

  void Choose(Choice choice) {
    const std::string typed = name ? Trimmed(name->Value()) : "";
    const std::string secret = password ? password->Value() : "";
    if (choice == Choice::Confirm && name && typed.empty()) {
      hint->text = "Please type a name first.";
      return name->Focus();
    }
    if (choice == Choice::Confirm && password && secret.empty()) {
      hint->text = "Please type a password first.";
      return password->Focus();
    }
    if (reply) std::exchange(reply, {})({choice, typed, secret});
    gameObject().Destroy();
  }

  // Enter in the name moves on to the password.
  void NameSubmitted() {
    if (password) return password->Focus();
    Choose(Choice::Confirm);
  }

  StandInPresenter::OnReply reply;
  Ref<InputField> name;
  Ref<InputField> password;
  Ref<Text> hint;

 private:
  void OnDisable() override {
    if (reply) std::exchange(reply, {})({Choice::Cancel});
  }
};

Node Content(const StandInDialog& dialog, Replier& replier) {
  const auto choose = [&](Choice choice) { return Bind(replier, &Replier::Choose, choice); };
  // Only a cloud that others share asks for a password, and the sign-in goes to it.
  Nodes parts = {Label(dialog.asksForPassword
                           ? "A stand-in: name and password go to this game's cloud."
                           : "A local stand-in: nothing leaves this computer.",
                       Ink(30))};
  if (const auto picture = Sprite::Decode(dialog.picture))
    parts.push_back(Space(400, 400).Holding({Art(*picture, 340), Art("ui/avatar-frame", 408)}));
  parts.push_back(Label(dialog.message)
                      .Size(kPopupWidth, dialog.picture.empty() ? 190 : 70)
                      .Into(replier.hint));
  if (dialog.asksForName) {
    parts.push_back(TextField("StandInName", 700).Into(replier.name));
    replier.name->onSubmit = Bind(replier, &Replier::NameSubmitted);
  }
  if (dialog.asksForPassword) {
    parts.push_back(Row({Label("Password", Ink(34)).Size(260, 104),
                         TextField("StandInPassword", 440).Into(replier.password)}));
    replier.password->masked = true;
    replier.password->onSubmit = choose(Choice::Confirm);
  }
  if (!dialog.shuffleLabel.empty())
    parts.push_back(
        TextButton("StandInShuffle", dialog.shuffleLabel, choose(Choice::Shuffle), Hue::Blue));
  parts.push_back(TextButton("StandInConfirm", dialog.confirmLabel, choose(Choice::Confirm)));
  parts.push_back(Row({
      TextButton("StandInFail", "Let it fail", choose(Choice::Fail), Hue::Purple).Size(370, 120),
      TextButton("StandInCancel", "Cancel", choose(Choice::Cancel), Hue::Red).Size(370, 120),
  }));
  return Column(parts);
}

}  // namespace

void StandInPanel::Show(const StandInDialog& dialog, OnReply reply) {
  Dismiss();
  shown_ = Instantiate([&] {
    const Node canvas = CanvasLayer("StandIn", kStandInOrder);
    Replier& replier = canvas.Add<Replier>(std::move(reply));
    // It does not pop in: the game's time may stand still under it.
    return canvas.Holding({Layer("StandInDialog", {Sheet(dialog.title, Content(dialog, replier))})
                               .With<Backdrop>(kCovering)});
  });
  if (const Ref<InputField> name = shown_->Get<Replier>()->name) name->Focus();
}

void StandInPanel::Dismiss() {
  if (shown_) shown_->Get<Replier>()->Choose(Choice::Cancel);
}

}  // namespace vomple

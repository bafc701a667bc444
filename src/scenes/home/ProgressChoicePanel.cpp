// A guest's choice between their own progress and the account's.
#include "online/LoginDataManager.h"
#include "scenes/home/HomePanels.h"

namespace vomple {
namespace {

// The number starts blank: `Into` hands its `Text` to the caller's reference, through which
// `LoginDataManager` can fill it later.
Node Figure(Sprite picture, std::string name, Ref<Text>& value) {
  return Box(Skin::Inset, 330, 100,
             {Art(std::move(picture), 76).Anchor(kLeft, 54, 0),
              Label(std::move(name), Ink(30, Align::Left)).Size(110, 50).At(-8, 0),
              Label("", Ink(44, Align::Right)).Size(104, 64).At(94, 0).Into(value)});
}

// `keep` comes with its action already bound, so the card needs to know nothing of which progress
// it stands for.
Node ProgressCard(std::string title, Ref<Text>& level, Ref<Text>& lives, Ref<Text>& coins,
                  Node keep) {
  return Framed(Skin::Card,
                Column({Label(std::move(title), Ink(46)).Size(330, 80),
                        Figure("items/star", "Level", level), Figure("items/heart", "Lives", lives),
                        Figure("items/coin", "Coins", coins), keep.Size(330, 130)},
                       16));
}

}  // namespace

// `LoginDataManager` must already be on `managers`, since it is fetched here and not added.
// Building the two cards fills its six text fields.
Node ProgressChoicePanel(const HomeSlots& home) {
  auto& choice = home.managers.Get<LoginDataManager>();
  const Node content = Column({
      Label("Which progress do you want to keep?", Ink(40)),
      Row({ProgressCard("Guest", choice.guestLevel, choice.guestLives, choice.guestCoins,
                        TextButton("KeepGuest", "Keep",
                                   Bind(choice, &LoginDataManager::GuestDataSeclected))),
           ProgressCard(
               "Account", choice.loginLevel, choice.loginLives, choice.loginCoins,
               TextButton("KeepAccount", "Keep", Bind(choice, &LoginDataManager::LoginDataSelected),
                          Hue::Blue))}),
      Label("The other one will be lost.", Ink(34)),
  });
  // The sheet gets no close action, so the two Keep buttons are the way out that this panel
  // offers.
  const Node sheet = Sheet("", content).With<Animator>(PopIn());
  // The manager writes the heading itself. The sheet must have a child called "Title", because the
  // result is dereferenced at once.
  Node(*sheet->Child("Title")).Into(choice.headText);
  const Node panel = Modal("ProgressChoice", {sheet}).Hidden().Into(choice.DataManagerPopup);
  OnLogOut(home, Hide(panel));
  return panel;
}

}  // namespace vomple

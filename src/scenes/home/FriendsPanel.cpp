/*
 * Builds the friends popup: two tabbed pages with three lists of players, a spinner, and an alert
 * for removing a friend. Each list gets a row template and hands its container to GetFriendList,
 * which also receives the tab, close and alert actions. A row carries its own SetFriendData, whose
 * buttons act on that row's player. The nodes built here start empty, and the two components reach
 * them through the slots filled along the way.
 */
#include "online/GetFriendList.h"
#include "online/SetFriendData.h"
#include "scenes/home/SocialPanels.h"

namespace vomple {
namespace {

// The heights are tied together. The friends page stacks 610 + 12 + 56 + 12 + 280 = 970, which is
// the page height less the tab, 1086 − 116. Change one and the others have to follow.
constexpr float kRowWidth = 760, kRowHeight = 164, kListMargin = 20;
constexpr float kPageHeight = 1086, kTabHeight = 116;

// A player's picture, name and level, with the buttons that `actions` makes at the right.
Template PlayerRow(std::string name, Nodes (*actions)(SetFriendData&)) {
  // Runs once for each row made, so it captures the name and the function by copy. The component
  // is added before the buttons because they bind to it.
  return [=] {
    const Node card = Box(Skin::Card, kRowWidth, kRowHeight).Named(name);
    SetFriendData& row = card.Add<SetFriendData>();
    const Node buttons = Row(actions(row), 6);
    // The text takes what the buttons leave. With one button 230 wide, `room` is 760 − 196 − 230 =
    // 334: the text runs from 164 to 498 and the button starts at 508, a gap of 10. Wider buttons
    // shorten the text.
    const float room = kRowWidth - 196 - buttons->Size().x;
    const auto line = [&](TextStyle style, float y) {
      return Label("", style).Size(room, 54).Anchor(kLeft, 164 + room / 2, y);
    };
    return card.Holding({
        Art("avatars/default", 110).Anchor(kLeft, 86, 4).Into(row.image),
        Art("ui/avatar-frame", 132).Anchor(kLeft, 86, 4),
        line(NameStyle(Ink(40, Align::Left)), 30).Into(row.friendName),
        line(Ink(30, Align::Left), -26).Into(row.level),
        buttons.Anchor(kRight, -22 - buttons->Size().x / 2, 2),
    });
  };
}

Nodes FriendActions(SetFriendData& row) {
  return {IconTextButton("AskLife", "items/heart", "Ask", Bind(row, &SetFriendData::AskForLife))
              .Size(226, 108)
              .Into(row.askLifeBtn),
          RoundButton("RemoveFriend", "icons/trash", Bind(row, &SetFriendData::RemoveFriend),
                      Hue::Red, 92)
              .Into(row.removeBtn)};
}

Nodes SuggestionActions(SetFriendData& row) {
  return {IconTextButton("AddFriend", "icons/plus", "Add", Bind(row, &SetFriendData::AddFriend),
                         Hue::Blue)
              .Size(230, 108)
              .Into(row.addFriendBtn)};
}

Nodes RequestActions(SetFriendData& row) {
  return {IconTextButton("GiveLife", "items/heart", "Give", Bind(row, &SetFriendData::GiveLife))
              .Size(240, 108)
              .Into(row.giveLifeBtn)};
}

// The message for an empty list lies in two nested slots, `settled` around `emptyState`, and is
// seen only while both are shown. Rows belong in `rows.parent`, inside a scroller that leaves 20
// above and below.
Node List(FriendRows& rows, Template prefab, float height, Sprite picture, std::string whenEmpty) {
  rows.prefab = std::move(prefab);
  return Box(
      Skin::Inset, kPopupWidth, height,
      {Layer("Settled", {Column({Art(picture, 130), Label(whenEmpty, Ink(34)).Size(660, 100)}, 10)
                             .Into(rows.emptyState)})
           .Into(rows.settled),
       Scroller(kRowWidth, height - 2 * kListMargin, Column({}, 8).Into(rows.parent))});
}

// One description makes both the pressable tab and its lit copy. Both use Look, so the lit one
// lies exactly over the closed one.
struct Tab {
  std::string name, label;
  Action open;
  float x;

  Node Look(Skin skin, TextStyle style) const {
    return Box(skin, 390, kTabHeight, {Label(label, style).Size(340, 70)})
        .At(x, (kPageHeight - kTabHeight) / 2);
  }
  Node Closed() const { return Pressable(name, Look(Skin::Tab, Bright(42)), open); }
  // The tab's lit look comes and goes with its page.
  Node Page(Node content) const {
    // Moves the content down by half a tab, 58, so that content 970 high starts right under the
    // tab and ends at the foot of the page.
    return Layer(name + "Page", {Look(Skin::TabOn, Ink(44)), content.At(0, -kTabHeight / 2)});
  }
};

// The friends page starts shown and the other hidden, which matches the lit tab. The closed tabs
// stay in place under both pages.
Node Pages(GetFriendList& friends) {
  const Tab friendsTab{"FriendsTab", "Friends", Bind(friends, &GetFriendList::FriendTabOpen), -200};
  const Tab giveTab{"GiveLifeTab", "Give a life", Bind(friends, &GetFriendList::GiveLifeTabOpen),
                    200};
  const Node friendsAndSuggestions =
      Column({List(friends.friendList, PlayerRow("Friend", FriendActions), 610, "items/friends",
                   "No friends yet.\nInvite someone to play along!"),
              Label("Friends of friends", Ink(38)).Size(kPopupWidth, 56),
              List(friends.suggestedList, PlayerRow("Suggestion", SuggestionActions), 280,
                   "items/invite", "Nobody to suggest just now.")},
             12);
  const Node requests =
      List(friends.lifeRequestedList, PlayerRow("Request", RequestActions),
           kPageHeight - kTabHeight, "items/heart", "Nobody needs a life just now.");
  return Space(kPopupWidth, kPageHeight)
      .Holding({
          friendsTab.Closed(),
          giveTab.Closed(),
          friendsTab.Page(friendsAndSuggestions).Into(friends.FriendTab),
          giveTab.Page(requests).Hidden().Into(friends.GiveLifeTab),
          Art("ui/spinner", 110).At(0, 250).With<Animator>(Spin(1)).Hidden().Into(friends.Loader),
      });
}

// The question is left empty and written through `infoText`. FriendsPanel hides the alert and puts
// it in its slot.
Node RemovalAlert(GetFriendList& friends) {
  return Popup(
      "RemoveFriendAlert", "Remove friend",
      Column({
          Label("").Size(kPopupWidth, 150).Into(friends.infoText),
          Row({TextButton("KeepFriend", "Cancel", Bind(friends, &GetFriendList::Cancel), Hue::Blue)
                   .Size(370, 136),
               TextButton("ConfirmRemoveFriend", "Continue",
                          Bind(friends, &GetFriendList::ContinueClicked), Hue::Red)
                   .Size(370, 136)}),
      }));
}

}  // namespace

// The alert is a child of the popup, so closing the popup also takes an open alert off the screen.
Node FriendsPanel(GetFriendList& friends) {
  return Popup("FriendPopup", "Friends", Pages(friends), Bind(friends, &GetFriendList::ClosePopup),
               "CloseFriends")
      .Holding({RemovalAlert(friends).Hidden().Into(friends.AlertPopup)})
      .Hidden()
      .Into(friends.FriendPopup);
}

}  // namespace vomple

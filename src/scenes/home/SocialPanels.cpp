/*
 * Puts the three social managers on `managers` and connects them to their panels and tabs. The
 * invite screen goes on `offers`, while the friends popup goes on `panels`. Logging out hides the
 * invite and makes the friends list forget the player.
 */
#include "scenes/home/SocialPanels.h"

#include "online/BranchIoManager.h"
#include "online/FirestoreManager.h"
#include "online/GetFriendList.h"
#include "screens/SplashScreenScript.h"

namespace vomple {

void AddSocial(const HomeSlots& home) {
  FirestoreManager& social = home.managers.Add<FirestoreManager>();
  BranchIoManager& links = home.managers.Add<BranchIoManager>();
  GetFriendList& friends = home.managers.Add<GetFriendList>();

  const Node invite = InvitePanel();
  home.panels.Holding({FriendsPanel(friends)});
  home.offers.Holding({invite});
  home.notices.Holding(
      {Toast("SocialNotice").Anchor(kBottom, 0, 130).Into(social.infoPopup).Into(social.infoText)});

  OnLogOut(home, All({Hide(invite), Bind(friends, &GetFriendList::ForgetPlayer)}));

  home.friendsTab.Holding({
      TabButton("Friends", "items/friends", "Friends", Bind(friends, &GetFriendList::GetFriends))
          .Holding({Badge("!").At(62, 68).Hidden().Into(friends.NotificationDot)}),
  });
  // Asks for a link, shows the screen, then moves it to the end of its siblings, over other
  // offers.
  home.inviteTab.Holding({
      TabButton("Invite", "items/invite", "Invite",
                All({Bind(links, &BranchIoManager::CreateInviteLink), Show(invite),
                     Bind(*invite, &GameObject::SetAsLastSibling)}))
          .Into(home.splash.InviteBtn),
  });
}

}  // namespace vomple

// The friends popup and the invite screen, with their tabs on the home screen.
#pragma once

#include "scenes/home/HomeSlots.h"

namespace vomple {

class GetFriendList;

// Adds the social managers, their panels and their buttons to the home scene.
void AddSocial(const HomeSlots& home);

// The popup, with the confirmation of a removal over it.
Node FriendsPanel(GetFriendList& friends);
Node InvitePanel();

}  // namespace vomple

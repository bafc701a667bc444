/*
 * Passes false to `NoNetConnection::RestrictedClicking` once the component starts, and logs the
 * name of its object.
 */
#include "screens/RestrictedClicking.h"

#include "online/NoNetConnection.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"

namespace vomple {

void RestrictedClicking::RestrictClicking() { NoNetConnection::RestrictedClicking(false); }

void RestrictedClicking::Start() {
  RestrictClicking();
  Log::Debug("name of tut = {}", gameObject().name);
}

}  // namespace vomple

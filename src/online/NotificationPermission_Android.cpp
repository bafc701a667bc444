/*
 * Checks the permission and requests it only if it is missing; the answer goes to the log and
 * nowhere else.
 */
#include "online/NotificationPermission_Android.h"

#include "platform/device/Log.h"
#include "platform/services/Permissions.h"
#include "platform/services/Services.h"

namespace vomple {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

void LogAnswer(Permissions::Answer answer) {
  // Indexed by the enum's value, so the order here has to match Permissions::Answer: a value of 1
  // logs PermissionCallbacks_PermissionDenied.
  constexpr const char* kAnswers[] = {"PermissionCallbacks_PermissionGranted",
                                      "PermissionCallbacks_PermissionDenied",
                                      "PermissionDeniedAndDontAskAgain"};
  Log::Debug("{} {}", kPermission, kAnswers[static_cast<int>(answer)]);
}

}  // namespace

void NotificationPermission_Android::AskRequst() {
  Permissions& permissions = Services::Get().permissions;
  if (permissions.IsGranted(kPermission))
    Log::Debug("permission granted!!");
  else
    permissions.Request(kPermission, LogAnswer);
}

}  // namespace vomple

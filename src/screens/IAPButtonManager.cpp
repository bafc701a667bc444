/*
 * Reads the player's cloud record on a press and acts on the answer: a failed read asks for
 * another try, a found record passes the product on, and a missing one asks for a login.
 */
#include "screens/IAPButtonManager.h"

#include "online/CloudRecord.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/InAppPurchaseScript.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void IAPButtonManager::OnIAPClick() {
  splashScreen = SplashScreenScript::instance;
  if (splashScreen) splashScreen->OpenLoadingScreen();
  Services::Get().database.Read(CloudRecord::PathOf(Globals::userDetails.UserId),
                                Bind(this, &IAPButtonManager::OnRecordRead));
}

void IAPButtonManager::OnRecordRead(const Result<Snapshot>& record) {
  if (splashScreen) splashScreen->CloseLoadingScreen();

  // Failure is tested first, so that a lost connection is not taken for a missing record.
  if (!record.Ok())
    purchaseScript->ShowTryAgain();
  else if (record.value.Exists())
    purchaseScript->SetProductId(bundleType);
  else if (splashScreen)
    splashScreen->OnLogOut(CloudRecord::kPleaseLogin);
  else
    purchaseScript->SetInfo(CloudRecord::kPleaseLogin);
}

}  // namespace vomple

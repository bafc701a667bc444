#include "screens/IAPButtonManager.h"

#include "online/CloudRecord.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/InAppPurchaseScript.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void IAPButtonManager::OnIAPClick() {
  if (SplashScreenScript* home = SplashScreenScript::instance) home->OpenLoadingScreen();
  Services::Get().database.Read(CloudRecord::PathOf(Globals::userDetails.UserId),
                                Bind(this, &IAPButtonManager::OnRecordRead));
}

void IAPButtonManager::OnRecordRead(const Result<Snapshot>& record) {
  SplashScreenScript* home = SplashScreenScript::instance;
  if (home) home->CloseLoadingScreen();

  if (!record.Ok())
    purchaseScript->ShowTryAgain();
  else if (record.value.Exists())
    purchaseScript->SetProductId(bundleType);
  else if (home)
    home->OnLogOut(CloudRecord::kPleaseLogin);
  else
    purchaseScript->SetInfo(CloudRecord::kPleaseLogin);
}

}  // namespace vomple

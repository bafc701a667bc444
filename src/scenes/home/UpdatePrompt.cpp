// Offers the store's page when another version of the game is required.
#include "online/VersionManager.h"
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/Emblem.h"
#include "screens/SplashScreenScript.h"

namespace vomple {

// Must run before `AddSettings`, which reads `splash.versionManager` and registers its own label
// in the same `versionText` field.
void AddUpdatePrompt(const HomeSlots& home) {
  auto& versions = home.managers.Add<VersionManager>();
  // The two scripts refer to each other, so each is set once both exist.
  home.splash.versionManager = versions;
  versions.splashScreenScript = home.splash;

  const Node content = Column({
      Emblem(Art("items/gift", 280)),
      Label("A new version of the game is waiting for you!").Size(680, 130),
      Box(Skin::Inset, 560, 96, {Label("", Ink(38)).Stretch(20).Into(versions.versionText)}),
      TextButton("UpdateVersion", "Update", Bind(versions, &VersionManager::OnUpdateVersion)),
  });
  const Node popup = Popup("UpdatePopup", "Time to Update", content,
                           Bind(versions, &VersionManager::CloseVersionPopup), "CloseVersion");
  // The popup starts hidden, and `VersionManager` holds it, so that the prompt appears only when
  // that script shows it.
  home.updatePrompt.Holding({popup.Hidden().Into(versions.versionPopup)});
  OnLogOut(home, Hide(popup));
}

}  // namespace vomple

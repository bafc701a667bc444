/*
 * Builds the pause popup, a sheet whose buttons all act through the one PausePanelScript on the
 * panel. Leaving by the sheet's own close button also runs SettingDefaultFunc first, while
 * Continue goes straight to resuming.
 */
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "screens/PausePanelScript.h"
#include "screens/SettingDefault.h"

namespace vomple {

Node PausePanel() {
  Node panel = Modal("PausePanel").Hidden();
  auto& pause = panel.Add<PausePanelScript>();
  const Action resume = Bind(pause, &PausePanelScript::ClickOnContinueButton);
  const Action close =
      All({Bind(panel.Add<SettingDefault>(), &SettingDefault::SettingDefaultFunc), resume});

  // Made with an empty action and bound afterwards, because OnQuit is handed the very button that
  // was pressed, and that has to exist first.
  Node quit = IconTextButton("Quit", "icons/home", "Quit", {}, Hue::Red).Size(540, 136);
  quit.Get<Button>().AddListener(Bind(pause, &PausePanelScript::OnQuit, Ref(quit.Get<Button>())));

  return Sliding(panel.Holding(
      {Sheet("Paused",
             Column({
                 IconTextButton("Resume", "icons/play", "Continue", resume).Size(540, 136),
                 IconTextButton("Restart", "icons/retry", "Restart",
                                Bind(pause, &PausePanelScript::ClickOnRestartGame), Hue::Blue)
                     .Size(540, 136),
                 quit,
                 Label("Quitting costs a life.", Ink(36)).Size(660, 50),
             }),
             close, "ClosePause")}));
}

}  // namespace vomple

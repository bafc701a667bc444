#include "app/Application.h"

#include <malloc.h>

#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/device/Settings.h"
#include "scenes/GameScenes.h"
#include "scenes/shared/StandInPanel.h"
#include "state/SceneNames.h"

namespace vomple {

void Application::OpenProfile(const Options& options) {
  Files::UseProfile(options.profile);
  Settings::Load(options.profile / "settings.toml", options.settings);
  // A cloud on a server serves the back-end functions too, unless they are set elsewhere.
  if (options.CloudIsServer() && Settings::Text("backend.url").empty()) {
    std::vector<std::string> settings = options.settings;
    settings.push_back("backend.url=" + options.cloud.string() + "/v1/functions");
    Settings::Load(options.profile / "settings.toml", settings);
  }
}

Application::Application(const Options& options, Device& device, Speaker& speaker)
    : engine_(device, speaker) {
  // Pictures are decoded and resized in buffers of megabytes that live for a moment. At a fixed
  // threshold each is mapped on its own and handed back when freed; glibc would otherwise raise the
  // threshold past them after the first, and keep their pages in the heap, held by what lies above.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  Log::verbose = options.verbose;
  Random::Seed(options.seed);
  OpenProfile(options);
  if (!options.levels.empty()) Files::Redirect("JsonLevelData", options.levels);
  engine_.Resize(options.size);

  services_ = std::make_unique<EmbeddedServices>(options, std::make_unique<StandInPanel>());
  engine_.onServiceAnswers = [&services = *services_] { services.Step(); };
  engine_.servicesDue = [&services = *services_] { return services.StepsUntilDue(); };

  RegisterScenes();
  Scenes::Load(kFirstScene);
  engine_.scenes.Apply();
}

Application::~Application() {
  engine_.Quit();
  services_->Drain();
}

}  // namespace vomple

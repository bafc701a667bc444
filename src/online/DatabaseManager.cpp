/*
 * Opens the settings database once, in the first object to wake, and destroys later duplicates.
 */
#include "online/DatabaseManager.h"

#include "platform/scene/GameObject.h"

namespace vomple {

void DatabaseManager::Awake() {
  if (instance) return gameObject().Destroy();
  dataServiceHandler = std::make_unique<DataService>("ZelvoryVomple.db");
  instance = this;
  gameObject().KeepAcrossScenes();
}

}  // namespace vomple

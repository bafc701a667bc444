// The dialog that the embedded services show in place of a real service's own screens. It is built
// in whatever scene is up, above everything else.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/local/StandInPresenter.h"

namespace vomple {

class GameObject;

class StandInPanel : public StandInPresenter {
 public:
  void Show(const StandInDialog& dialog, OnReply reply) override;
  void Dismiss() override;

 private:
  Ref<GameObject> shown_;
};

}  // namespace vomple

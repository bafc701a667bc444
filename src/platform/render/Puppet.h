// A jointed figure that loops one of its rig's named clips, scaled to the height of its object's
// box. Rigs are in assets/data/rigs; a joint shows the picture SKIN/PICTURE.
#pragma once

#include <map>

#include "platform/render/Drawable.h"

namespace vomple {

class Puppet : public Drawable {
 public:
  Puppet(const std::string& rig, std::string skin, int order = 0);

  // Replaces the running clip. Throws when the rig has none of that name.
  void Play(const std::string& clip);
  void Draw(Painter& painter) const override;

 private:
  struct Rig;
  static const Rig& LoadRig(const std::string& name);

  const Rig* rig_;
  std::map<std::string, Sprite> pictures_;
  std::string clip_;
  double began_ = 0;
};

}  // namespace vomple

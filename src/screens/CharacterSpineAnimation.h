// The three moods of a chapter's character. A mood lasts until the next one.
#pragma once

#include "platform/render/Puppet.h"

namespace vomple {

class CharacterSpineAnimation : public Component {
 public:
  void IdleMood() { anim->Play("idle"); }
  void SmileMood() { anim->Play("smile"); }
  void AngryMood() { anim->Play("angry"); }

  Ref<Puppet> anim;

 private:
  void Awake() override { IdleMood(); }
};

}  // namespace vomple

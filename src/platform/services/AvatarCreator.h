// The avatar-creation service: screens of its own in which the player makes an avatar, and a
// picture of a saved one.
#pragma once

#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

struct AvatarRenderSettings {
  int size = 200;  // The side of the square picture, in pixels.
};

class AvatarCreator {
 public:
  virtual ~AvatarCreator() = default;

  // Shows the creator, starting from a photo (Base64 text of a PNG). It closes itself and answers
  // with the saved avatar's id, or as failed or cancelled.
  virtual void Open(std::string photoBase64, OnResult<std::string> saved) = 0;
  // Takes the creator down and drops every answer that is still to come.
  virtual void Close() = 0;

  virtual std::string ModelUrl(const std::string& avatarId) const = 0;
  // Answers with the bytes of a PNG.
  virtual void Render(std::string modelUrl, AvatarRenderSettings settings,
                      OnResult<std::string> done) = 0;
};

}  // namespace vomple

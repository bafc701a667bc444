// The stand-in for the avatar creator: the player leafs through drawn faces and saves one.
#pragma once

#include "platform/services/AvatarCreator.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalAvatarCreator : public AvatarCreator {
 public:
  explicit LocalAvatarCreator(StandIns& standIns) : standIns_(standIns) {}

  void Open(std::string photoBase64, OnResult<std::string> saved) override;
  void Close() override;
  std::string ModelUrl(const std::string& avatarId) const override;
  void Render(std::string modelUrl, AvatarRenderSettings settings,
              OnResult<std::string> done) override;

 private:
  void Offer(const std::string& avatarId, OnResult<std::string> saved);

  StandIns& standIns_;
  int visit_ = 0;  // moves on at every Close(), which outdates the answers still to come
};

}  // namespace vomple

#include "platform/services/local/LocalAvatarCreator.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/Crypto.h"
#include "platform/device/Settings.h"
#include "platform/services/local/Portrait.h"

namespace vomple {
namespace {

constexpr int kPreviewSize = 200, kSmallestRender = 16, kLargestRender = 512;

// An avatar's id is the seed of its face.
std::string IdAfter(const std::string& source) { return Crypto::Sha256Hex(source).substr(0, 24); }

}  // namespace

void LocalAvatarCreator::Open(std::string photoBase64, OnResult<std::string> saved) {
  Offer(IdAfter(photoBase64), std::move(saved));
}

void LocalAvatarCreator::Offer(const std::string& avatarId, OnResult<std::string> saved) {
  standIns_.Ask({.title = "Avatar",
                 .message = "Find a look that you like.",
                 .confirmLabel = "Save",
                 .shuffleLabel = "Another look",
                 .picture = DrawPortrait(avatarId, kPreviewSize)},
                [=, this, visit = visit_](const Outcome& outcome, const StandInReply& reply) {
                  // This check comes before the outcome is looked at, so a dialog dismissed by
                  // Close() reports nothing, not even a failure.
                  if (visit != visit_) return;
                  if (!outcome.Ok()) return saved(outcome);
                  if (reply.choice == StandInReply::Choice::Confirm) return saved(avatarId);
                  Offer(IdAfter(avatarId), saved);
                });
}

void LocalAvatarCreator::Close() {
  ++visit_;
  standIns_.Dismiss();
}

std::string LocalAvatarCreator::ModelUrl(const std::string& avatarId) const {
  return Settings::Text("avatar.models_url") + avatarId + ".glb";
}

void LocalAvatarCreator::Render(std::string modelUrl, AvatarRenderSettings settings,
                                OnResult<std::string> done) {
  standIns_.Answers().Post([=, this, visit = visit_] {
    if (visit != visit_) return;
    if (const Outcome connection = standIns_.Connection(); !connection.Ok())
      return done(connection);
    // The file name without its extension is the id again, as ModelUrl() put it there: an address
    // ending in "/ab12.glb" gives the seed "ab12". A size of 1000 is drawn at 512 and a size of 0
    // at 16.
    done(DrawPortrait(std::filesystem::path(modelUrl).stem().string(),
                      std::clamp(settings.size, kSmallestRender, kLargestRender)));
  });
}

}  // namespace vomple

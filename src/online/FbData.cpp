/*
 * Asks the Graph API for the logged-in player's id, name and large picture, and turns the JSON
 * reply into a profile or a failure.
 */
#include "online/FbData.h"

#include <nlohmann/json.hpp>

#include "platform/services/FacebookLogin.h"
#include "platform/services/Services.h"
#include "platform/services/Snapshot.h"

namespace vomple {
namespace {

FbData::Data ReadPictureData(const Snapshot& data) {
  return {.height = data.Child("height").Int().value_or(0),
          .width = data.Child("width").Int().value_or(0),
          .is_silhouette = data.Child("is_silhouette").Bool().value_or(false),
          .url = data.Child("url").Text()};
}

Result<FbData> ReadProfile(const Result<std::string>& reply) {
  if (!reply.Ok()) return Outcome(reply);
  // With exceptions turned off, text that is not JSON gives a discarded value instead of throwing.
  // It holds no id, so the check below reports it as a failure.
  const Snapshot profile(Json::parse(reply.value, nullptr, false));
  if (!profile.Has("id")) return Outcome::Failure("The reply holds no profile.");
  return FbData{.id = profile.Child("id").Text(),
                .name = profile.Child("name").Text(),
                .picture = {ReadPictureData(profile.Child("picture").Child("data"))}};
}

}  // namespace

void FbData::Fetch(OnResult<FbData> done) {
  Services::Get().facebook.Graph(
      "/me?fields=id,name,picture.type(large)",
      [done](const Result<std::string>& reply) { done(ReadProfile(reply)); });
}

}  // namespace vomple

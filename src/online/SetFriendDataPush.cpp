// The push request that follows an action. Nothing waits for it, and a failure is only logged.
#include <exception>

#include "online/PostRequest.h"
#include "online/SendNotificationBase.h"
#include "online/SetFriendData.h"
#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/services/Auth.h"
#include "platform/services/Services.h"

namespace vomple {
namespace {

void Post(const std::string& json, const std::string& idToken) {
  HttpRequest request =
      HttpRequest::PostJson(PostRequest::BackEndAddress("sendNotification"), json);
  request.headers.emplace_back("Authorization", "Bearer " + idToken);
  Services::Get().http.Send(request, [](const HttpResponse& response) {
    if (!response.Ok()) Log::Debug("Failed: {}", response.error);
    Log::Debug("{}", response.body);
  });
}

}  // namespace

void SetFriendData::CallFirebaseFunction(const std::string& userId, const std::string& templateKey,
                                         const std::string& txt) {
  const std::string json = SendNotificationBase{userId, templateKey, txt}.ToJsonText();
  Log::Debug("{}", json);
  Services::Get().auth.IdToken([json](const Result<std::string>& token) {
    if (!token.Ok()) return Log::Debug("Failed: {}", token.error);
    // Nothing waits for the push, so whatever goes wrong with it ends here.
    try {
      Post(json, token.value);
    } catch (const std::exception& error) {
      Log::Debug("failed exception: {}", error.what());
    }
  });
}

}  // namespace vomple

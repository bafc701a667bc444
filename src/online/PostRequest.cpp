/*
 * Builds back end addresses and posts JSON, turning a failed response and an exception from Send
 * alike into an empty answer.
 */
#include "online/PostRequest.h"

#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/services/Services.h"

namespace vomple {

std::string PostRequest::BackEndAddress(const std::string& function) {
  const std::string functions = Settings::Text("backend.url");
  if (functions.empty()) return "";
  // Adds a slash only if the setting lacks one: "base" and "base/" both give "base/name" for
  // "name".
  return functions + (functions.ends_with('/') ? "" : "/") + function;
}

void PostRequest::Post(const std::string& url, const std::string& jsonData, OnAnswer done) {
  const auto answer = [done](const HttpResponse& response) {
    if (!response.Ok()) Log::Debug("Failed: {}", response.error);
    // Callers may leave done out, so it is tested before the call.
    if (done) done(response.Ok() ? std::optional(response.body) : std::nullopt);
  };
  try {
    Services::Get().http.Send(HttpRequest::PostJson(url, jsonData), answer);
  } catch (const std::exception& failure) {
    Log::Debug("Post failed: {}", failure.what());
    if (done) done(std::nullopt);
  }
}

}  // namespace vomple

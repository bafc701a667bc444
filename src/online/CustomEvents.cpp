#include "online/CustomEvents.h"

#include "online/AppsFlyerSetUp.h"
#include "platform/services/Services.h"
#include "state/Globals.h"

namespace vomple {

void CustomEvents::Send(Name event, const Analytics::Parameters& parameters) {
  Attribution::Parameters texts;
  for (const auto& [name, value] : parameters) {
    const int* number = std::get_if<int>(&value);
    texts.emplace_back(name, number ? std::to_string(*number) : std::get<std::string>(value));
  }
  AppsFlyerSetUp::CustomEventCall(event, texts);
  Services::Get().analytics.LogEvent(event, parameters);
}

void CustomEvents::SendForUser(Name event, Analytics::Parameters more) {
  more.emplace(more.begin(), USER_ID, Globals::userDetails.UserId);
  Send(event, more);
}

}  // namespace vomple

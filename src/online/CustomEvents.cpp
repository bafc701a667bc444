/*
 * Reports each event first to the attribution service and then to analytics; SendForUser puts the
 * player's id in front and goes through Send.
 */
#include "online/CustomEvents.h"

#include "online/AppsFlyerSetUp.h"
#include "platform/services/Services.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Integers become text, so a level of 12 goes out as "12". The temporary strings live until the
// call returns.
void SendAttribution(CustomEvents::Name event, const Analytics::Parameters& parameters) {
  const auto name = [&](int i) { return parameters.at(i).first; };
  const auto text = [&](int i) {
    const auto& value = parameters.at(i).second;
    const int* number = std::get_if<int>(&value);
    return number ? std::to_string(*number) : std::get<std::string>(value);
  };
  if (parameters.size() == 1)
    AppsFlyerSetUp::CustomEventCall(event, name(0), text(0));
  else
    AppsFlyerSetUp::CustomEventCall(event, name(0), name(1), text(0), text(1));
}

}  // namespace

void CustomEvents::Send(Name event, const Analytics::Parameters& parameters) {
  SendAttribution(event, parameters);
  Services::Get().analytics.LogEvent(event, parameters);
}

// The id takes one of the two places that Send allows, so `more` holds at most one entry.
void CustomEvents::SendForUser(Name event, Analytics::Parameters more) {
  more.emplace(more.begin(), USER_ID, Globals::userDetails.UserId);
  Send(event, more);
}

}  // namespace vomple

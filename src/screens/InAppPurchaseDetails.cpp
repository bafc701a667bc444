/*
 * Builds a JSON report of one purchase and posts it to the back end. The same report serves the
 * request and the log, but only the request carries the token. The answer is logged and has no
 * other effect here.
 */
#include "screens/InAppPurchaseDetails.h"

#include <nlohmann/json.hpp>

#include "online/PostRequest.h"
#include "platform/device/Json.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The back end expects these, but the game knows nothing to put in them.
constexpr const char* kEmptyFields[] = {
    "TaxPayerNumber", "FirstName", "LastName",  "CompanyName", "PrimaryEmail", "SecondaryEmail",
    "IsCustomer",     "OldID",     "HomePhone", "WorkPhone",   "FaxPhone",     "CellPhone"};

Json Report(int reportNumber) {
  Json report = {{"Token", Settings::Text("backend.token")},
                 {"Context", "VANTROLYX"},
                 {"DealerID", Globals::distributorID}};
  for (const char* field : kEmptyFields) report[field] = "";
  report["product_id"] = reportNumber;
  report["payment_mode"] = "PLAYSTORE";
  report["recurring"] = false;
  return report;
}

std::string Compact(const Json& report) {
  // An indent of -1 keeps the report on one line, and `replace` stops invalid UTF-8 from throwing.
  return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void InAppPurchaseDetails::Post(int reportNumber) {
  // The distributor fills the report's `DealerID`, so without one nothing is sent.
  if (Globals::distributorID.empty())
    return Log::Debug("IAP post func ::: No distributor ID found");

  Json report = Report(reportNumber);
  const std::string body = Compact(report);
  // `body` was already made with the token in it, so this erase changes only what is logged.
  report.erase("Token");
  Log::Debug("Sending IAP details ::::: {}", Compact(report));
  const std::string address = PostRequest::BackEndAddress("inAppPurchaseDetailsSoap");
  PostRequest::Post(address, body, [](const std::optional<std::string>& answer) {
    Log::Debug("IAP details Post result ::: {}", answer.value_or(""));
  });
}

}  // namespace vomple

/*
 * Joins the running build's version and the flash-sale table into one object, built anew each
 * call.
 */
#include "app/CloudDefaults.h"

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "state/Globals.h"

namespace vomple {

Json CloudDefaults() {
  return {{"VersionControl", {{"androidVersion", Device::AppVersion()}}},
          {Globals::FlashSale, Files::Table("flash-sale")}};
}

}  // namespace vomple

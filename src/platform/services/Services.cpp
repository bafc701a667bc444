#include "platform/services/Services.h"

#include <stdexcept>

namespace vomple {
namespace {

Services* installed = nullptr;

}  // namespace

Services& Services::Get() {
  if (!installed) throw std::logic_error("No services are installed");
  return *installed;
}

void Services::Install(Services* services) { installed = services; }

}  // namespace vomple

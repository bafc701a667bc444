#include "driver/CloudCommands.h"

#include <sstream>

#include "driver/Driver.h"
#include "platform/services/local/EventLog.h"
#include "platform/services/local/LocalCloud.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Access = LocalCloud::Access;

// While an HTTP request is open, a step lasts about as long as it would in the window.
constexpr std::chrono::milliseconds kHttpPatience{16};

bool IsDocumentPath(const CloudPath& path) { return path[0] == Globals::FirestoreUsersListKey; }

void Administer(LocalCloud& cloud, Access access, const LocalCloud::Work& work) {
  const Outcome outcome = cloud.Administer(access, work);
  if (!outcome.Ok()) throw Refusal(outcome.error);
}

Json StoredAt(const CloudData& data, const CloudPath& path) {
  if (!IsDocumentPath(path)) return data.Node(path);
  if (path.Size() % 2 == 0) return data.Document(path);
  const Json collection = data.Collection(path);
  return collection.empty() ? Json() : collection;
}

Json Look(LocalCloud& cloud, const std::string& path) {
  Json value;
  Administer(cloud, Access::Read,
             [&](CloudData& data) { value = StoredAt(data, CloudPath(path)); });
  return {{"value", value}};
}

Json Put(LocalCloud& cloud, const std::string& arguments) {
  const std::size_t space = arguments.find(' ');
  const Json value = Json::parse(arguments.substr(space + 1), nullptr, false);
  if (space == std::string::npos || value.is_discarded()) throw Refusal("expected PATH JSON");

  const CloudPath path(arguments.substr(0, space));
  Administer(cloud, Access::Write, [&](CloudData& data) {
    if (!IsDocumentPath(path))
      data.SetNode(path, value);
    else if (value.is_null())
      data.DeleteDocument(path);
    else
      data.MergeDocument(path, value);
  });
  return {};
}

Json Fail(LocalCloud& cloud, const std::string& arguments) {
  std::istringstream words(arguments);
  std::string kind;
  int count = 0;
  if (!(words >> kind >> count) || count < 0 || (kind != "read" && kind != "write"))
    throw Refusal("expected read N or write N");
  cloud.FailNext(kind == "read" ? Access::Read : Access::Write, count);
  return {};
}

Json NoEvents() { return {{"analytics", Json::array()}, {"attribution", Json::array()}}; }

void AddEventsCommand(Driver& driver) {
  const auto sent = std::make_shared<Json>(NoEvents());
  driver.app().services().Events().observer = [sent](const char* service, const Json& event) {
    (*sent)[service].push_back(event);
  };
  driver.Add("events", [sent, &driver](const std::string&) {
    Json events = std::exchange(*sent, NoEvents());
    events["sounds"] = std::exchange(driver.device().sounds, {});
    return events;
  });
}

}  // namespace

void AddCloudCommands(Driver& driver) {
  EmbeddedServices& services = driver.app().services();
  LocalCloud& cloud = services.Cloud();
  services.SetHttpPatience(kHttpPatience);

  driver.Add("cloud", [&cloud](const std::string& path) { return Look(cloud, path); });
  driver.Add("put", [&cloud](const std::string& arguments) { return Put(cloud, arguments); });
  driver.Add("fail", [&cloud](const std::string& arguments) { return Fail(cloud, arguments); });
  driver.Add("net", [&services](const std::string& state) {
    if (state != "on" && state != "off") throw Refusal("expected on or off");
    services.SetOnline(state == "on");
    return Json();
  });
  AddEventsCommand(driver);
}

}  // namespace vomple

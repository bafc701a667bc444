#include "driver/CloudCommands.h"

#include <sstream>

#include "driver/Driver.h"
#include "platform/services/local/EventLog.h"
#include "platform/services/local/LocalCloud.h"
#include "platform/services/remote/RemoteCloud.h"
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

// On a server, the operator's requests carry the same paths and values.
Json Operate(EmbeddedServices& services, const std::string& operation, const Json& body) {
  if (services.OperatorKey().empty()) throw Refusal("this needs --operator FILE on a server");
  const Result<Json> answer = services.Server()->Operate(operation, body, services.OperatorKey());
  if (!answer.Ok()) throw Refusal(answer.error);
  return answer.value;
}

Json Look(EmbeddedServices& services, const std::string& path) {
  if (services.Server())
    return {{"value", Operate(services, "get",
                              {{"path", path}, {"document", IsDocumentPath(CloudPath(path))}})
                          .value("value", Json())}};
  Json value;
  Administer(*services.Folder(), Access::Read,
             [&](CloudData& data) { value = StoredAt(data, CloudPath(path)); });
  return {{"value", value}};
}

Json Put(EmbeddedServices& services, const std::string& arguments) {
  const std::size_t space = arguments.find(' ');
  const Json value = Json::parse(arguments.substr(space + 1), nullptr, false);
  if (space == std::string::npos || value.is_discarded()) throw Refusal("expected PATH JSON");

  const CloudPath path(arguments.substr(0, space));
  if (services.Server()) {
    Operate(services, "put",
            {{"path", path.Text()}, {"value", value}, {"document", IsDocumentPath(path)}});
    return {};
  }
  Administer(*services.Folder(), Access::Write, [&](CloudData& data) {
    if (!IsDocumentPath(path))
      data.SetNode(path, value);
    else if (value.is_null())
      data.DeleteDocument(path);
    else
      data.MergeDocument(path, value);
  });
  return {};
}

Json Fail(EmbeddedServices& services, const std::string& arguments) {
  std::istringstream words(arguments);
  std::string kind;
  int count = 0;
  if (!(words >> kind >> count) || count < 0 || (kind != "read" && kind != "write"))
    throw Refusal("expected read N or write N");
  const Access access = kind == "read" ? Access::Read : Access::Write;
  if (services.Server())
    services.Server()->FailNext(access, count);
  else
    services.Folder()->FailNext(access, count);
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
  services.SetHttpPatience(kHttpPatience);

  driver.Add("cloud", [&services](const std::string& path) { return Look(services, path); });
  driver.Add("put", [&services](const std::string& arguments) { return Put(services, arguments); });
  driver.Add("fail",
             [&services](const std::string& arguments) { return Fail(services, arguments); });
  driver.Add("net", [&services](const std::string& state) {
    if (state != "on" && state != "off") throw Refusal("expected on or off");
    services.SetOnline(state == "on");
    return Json();
  });
  AddEventsCommand(driver);
}

}  // namespace vomple

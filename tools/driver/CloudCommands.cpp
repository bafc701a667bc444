/*
 * Gives scripts a hand on the cloud behind the game: they can read and write its data, make
 * requests fail, cut the network and collect the events sent. Reading and writing take one of two
 * routes, an operator's request when the services have a server, or direct work on the local cloud
 * otherwise. On a server, put leaves behind a check that the game's listeners heard the write, and
 * settle waits for those checks as well as for open requests.
 */
#include "driver/CloudCommands.h"

#include <algorithm>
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
// How much game time `settle` gives the cloud at most.
constexpr Seconds kSettlingPatience = 10;

// The first part of a path decides which of the two stores it belongs to: documents under the
// users key, and plain nodes for the rest.
bool IsDocumentPath(const CloudPath& path) { return path[0] == Globals::FirestoreUsersListKey; }

void Administer(LocalCloud& cloud, Access access, const LocalCloud::Work& work) {
  const Outcome outcome = cloud.Administer(access, work);
  if (!outcome.Ok()) throw Refusal(outcome.error);
}

// Among document paths, an even number of parts names a document and an odd number a collection:
// two parts read one document, three the collection beneath it. An empty collection reads as null.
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

// The data is nested under "value" on both routes, because Run merges a command's fields into its
// answer, where a stored field called "ok" would otherwise replace the answer's own.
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

// What `settle` still waits for besides the answers: the game's listeners hearing the writes that
// `put` made on a server.
using Echoes = std::vector<std::function<bool()>>;

Json Put(EmbeddedServices& services, const std::string& arguments, Echoes& echoes) {
  const std::size_t space = arguments.find(' ');
  // Only the first space divides, so the JSON may hold spaces. Without one, npos + 1 wraps to 0
  // and the whole text is parsed, which the next check then refuses. Bad JSON comes back discarded
  // instead of throwing.
  const Json value = Json::parse(arguments.substr(space + 1), nullptr, false);
  if (space == std::string::npos || value.is_discarded()) throw Refusal("expected PATH JSON");

  const CloudPath path(arguments.substr(0, space));
  if (services.Server()) {
    // Taken before the write, so that an echo arriving while the request is still open counts too.
    Echoes::value_type heard = services.Server()->HeardSinceNow(path.Text());
    Operate(services, "put",
            {{"path", path.Text()}, {"value", value}, {"document", IsDocumentPath(path)}});
    if (IsDocumentPath(path)) echoes.push_back(std::move(heard));
    return {};
  }
  // For a document, null means deletion and other values are merged; a node is simply set, even to
  // null.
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
  services.Cloud().FailNext(access, count);
  return {};
}

// Both lists are present from the start, so a script finds them even when nothing was sent.
Json NoEvents() { return {{"analytics", Json::array()}, {"attribution", Json::array()}}; }

void AddEventsCommand(Driver& driver) {
  // Shared by the observer and the command, which both live on after this function returns.
  const auto sent = std::make_shared<Json>(NoEvents());
  driver.app().services().Events().observer = [sent](const char* service, const Json& event) {
    (*sent)[service].push_back(event);
  };
  driver.Add("events", [sent, &driver](const std::string&) {
    // Handing over the list also empties it, so each call tells only what was sent since the last
    // one. The sounds are treated alike.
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
  const auto echoes = std::make_shared<Echoes>();
  driver.Add("put", [&services, echoes](const std::string& arguments) {
    return Put(services, arguments, *echoes);
  });
  driver.Add("fail",
             [&services](const std::string& arguments) { return Fail(services, arguments); });
  // Steps until the cloud has answered all that was asked, and whatever those answers asked in
  // turn: at once on the embedded cloud, and in real time on a server.
  driver.Add("settle", [&services, &driver, echoes](const std::string& limit) {
    const Seconds patience =
        limit.empty() ? kSettlingPatience : static_cast<Seconds>(ParseSeconds(limit));
    // Running out of patience is no refusal: the command still succeeds, with "settled" false.
    const bool settled = driver.WaitUntil(
        [&] {
          return !services.IsWaitingForCloud() &&
                 std::ranges::all_of(*echoes, [](const auto& heard) { return heard(); });
        },
        patience);
    // Cleared after a timeout as well, so an echo that never came does not hold up the next
    // settle.
    echoes->clear();
    return Json{{"settled", settled}};
  });
  driver.Add("net", [&services](const std::string& state) {
    if (state != "on" && state != "off") throw Refusal("expected on or off");
    services.SetOnline(state == "on");
    return Json();
  });
  AddEventsCommand(driver);
}

}  // namespace vomple

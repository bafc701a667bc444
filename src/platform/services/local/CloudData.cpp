#include "platform/services/local/CloudData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

// Each child of a top-level node is one row, so "User/abc" is read and written without touching
// any other player. A top-level node that is not a map lies in a row of its own.

namespace vomple {
namespace {

using Shelf = CloudStore::Shelf;

const std::string kWholeNode;
const std::string kWrittenNodes = "written nodes";
const std::string kDeparted = "departed";
// Each referred player's inviters, under "referred/PLAYER", one row for each inviter's entry.
const std::string kReferred = "referred/";

Json Descend(Json node, const CloudPath& path, std::size_t depth) {
  for (; depth < path.Size(); ++depth)
    node = node.contains(path[depth]) ? Json(std::move(node[path[depth]])) : Json();
  return node;
}

void SetBelow(Json& node, const CloudPath& path, std::size_t depth, const Json& value) {
  if (depth == path.Size()) {
    node = value;
    return;
  }
  if (!node.is_object() && value.is_null()) return;
  if (!node.is_object()) node = Json::object();
  SetBelow(node[path[depth]], path, depth + 1, value);
  if (node[path[depth]].empty()) node.erase(path[depth]);
}

void MergeMap(Json& stored, const Json& fields) {
  if (!stored.is_object()) stored = Json::object();
  for (const auto& [key, value] : fields.items()) {
    if (value.is_null())
      stored.erase(key);
    else if (value.is_object() && !value.empty())
      MergeMap(stored[key], value);
    else
      stored[key] = value;
  }
}

void ExpectMap(const Json& value) {
  if (!value.is_object()) throw std::invalid_argument("A map is expected.");
}

std::string CodeOf(const std::string& link) {
  const std::string path = link.substr(0, link.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

void ExpectDocument(const CloudPath& path) {
  if (path.Size() % 2 != 0) throw std::invalid_argument("Not the path of a document.");
}

}  // namespace

Json CloudData::Node(const CloudPath& path) const {
  if (HoldsDefault(path[0])) return Descend(defaults_[path[0]], path, 1);
  if (path.Size() == 1) return TopNode(path[0]);
  return Descend(file_.Get(Shelf::Nodes, path[0], path[1]), path, 2);
}

void CloudData::SetNode(const CloudPath& path, const Json& value) {
  AdoptDefault(path[0]);
  if (path.Size() == 1) return SetTopNode(path[0], value);
  Json row = file_.Get(Shelf::Nodes, path[0], path[1]);
  SetBelow(row, path, 2, value);
  SetRow(path[0], path[1], row);
}

void CloudData::SetChildren(const CloudPath& path, const Json& children) {
  ExpectMap(children);
  AdoptDefault(path[0]);
  const auto pathOf = [&](const std::string& key) { return CloudPath(path.Text() + "/" + key); };
  if (path.Size() == 1) {
    for (const auto& [key, value] : children.items()) SetNode(pathOf(key), value);
    return;
  }
  Json row = file_.Get(Shelf::Nodes, path[0], path[1]);
  for (const auto& [key, value] : children.items()) SetBelow(row, pathOf(key), 2, value);
  SetRow(path[0], path[1], row);
}

bool CloudData::HoldsDefault(const std::string& top) const {
  return defaults_.contains(top) && file_.Get(Shelf::Housekeeping, kWrittenNodes, top).is_null();
}

void CloudData::AdoptDefault(const std::string& top) {
  if (!HoldsDefault(top)) return;
  file_.Put(Shelf::Housekeeping, kWrittenNodes, top, true);
  SetTopNode(top, defaults_[top]);
}

Json CloudData::TopNode(const std::string& top) const {
  Json rows = file_.GetAll(Shelf::Nodes, top);
  if (rows.contains(kWholeNode)) return rows[kWholeNode];
  return rows.empty() ? Json() : rows;
}

void CloudData::SetTopNode(const std::string& top, const Json& value) {
  file_.EraseAll(Shelf::Nodes, top);
  if (!value.is_object()) return file_.Put(Shelf::Nodes, top, kWholeNode, value);
  for (const auto& [key, child] : value.items()) SetRow(top, key, child);
}

void CloudData::SetRow(const std::string& top, const std::string& id, const Json& value) {
  file_.Put(Shelf::Nodes, top, kWholeNode, nullptr);
  file_.Put(Shelf::Nodes, top, id, value.empty() ? Json() : value);
}

Json CloudData::Document(const CloudPath& path) const {
  ExpectDocument(path);
  return file_.Get(Shelf::Documents, path.Parent(), path.Last());
}

Json CloudData::Collection(const CloudPath& path) const {
  if (path.Size() % 2 == 0) throw std::invalid_argument("Not the path of a collection.");
  return file_.GetAll(Shelf::Documents, path.Text());
}

void CloudData::MergeDocument(const CloudPath& path, const Json& fields) {
  ExpectMap(fields);
  Json document = Document(path);
  MergeMap(document, fields);
  file_.Put(Shelf::Documents, path.Parent(), path.Last(), document);
  MarkReferral(path, true);
}

void CloudData::DeleteDocument(const CloudPath& path) {
  ExpectDocument(path);
  file_.Put(Shelf::Documents, path.Parent(), path.Last(), nullptr);
  MarkReferral(path, false);
}

// "UsersList/INVITER/ReferredUserList/PLAYER" is marked under the player as long as it stands.
void CloudData::MarkReferral(const CloudPath& path, bool present) {
  if (path.Size() != 4 || path[0] != "UsersList" || path[2] != "ReferredUserList") return;
  file_.Put(Shelf::Accounts, kReferred + path[3], path[1], present ? Json(true) : Json());
}

bool CloudData::WasReferred(const std::string& userId) const {
  return !file_.GetAll(Shelf::Accounts, kReferred + userId).empty();
}

Json CloudData::ShortLink(const std::string& address) const {
  if (!address.starts_with(kLinkAddress)) return nullptr;
  return file_.Get(Shelf::Links, kLinkAddress, CodeOf(address));
}

void CloudData::AddShortLink(const std::string& code, const Json& link) {
  file_.Put(Shelf::Links, kLinkAddress, code, link);
}

bool CloudData::IsDeparted(const std::string& userId) const {
  return !file_.Get(Shelf::Accounts, kDeparted, userId).is_null();
}

void CloudData::SetDeparted(const std::string& userId, bool departed) {
  file_.Put(Shelf::Accounts, kDeparted, userId, departed ? Json(true) : Json());
}

}  // namespace vomple

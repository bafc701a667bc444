#include "platform/services/cloud/CloudRequests.h"

#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"

namespace vomple::CloudRequests {

Json ReadNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
              const CloudData& data) {
  const CloudPath node(path);
  DemandAccess(rules.MayReadNode(who, node, data));
  return data.Node(node);
}

void UpdateNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
                const Json& children, CloudData& data) {
  DemandAccess(children.is_object() && !children.empty());
  for (const auto& [key, value] : children.items())
    DemandAccess(rules.MayWriteNode(who, CloudPath(path + "/" + key), value, data));
  data.SetChildren(CloudPath(path), children);
}

void RemoveNode(const AccessPolicy& rules, const Identity& who, const std::string& path,
                CloudData& data) {
  const CloudPath node(path);
  DemandAccess(rules.MayWriteNode(who, node, nullptr, data));
  data.SetNode(node, nullptr);
}

std::string TagOf(const Json& node) {
  return Crypto::Sha256Hex(node.dump(-1, ' ', false, Json::error_handler_t::replace)).substr(0, 24);
}

bool UpdateIfTagged(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    const std::string& tag, const Json& children, CloudData& data) {
  if (TagOf(ReadNode(rules, who, path, data)) != tag) return false;
  UpdateNode(rules, who, path, children, data);
  return true;
}

Json ReadDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                  const CloudData& data) {
  const CloudPath document(path);
  DemandAccess(rules.MayReadDocuments(who, document, data));
  return data.Document(document);
}

Json ReadCollection(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    const CloudData& data) {
  const CloudPath collection(path);
  DemandAccess(rules.MayReadDocuments(who, collection, data));
  return data.Collection(collection);
}

Json ReadMatches(const AccessPolicy& rules, const Identity& who, const std::string& collection,
                 const std::string& field, const Json& value, const CloudData& data) {
  const Json all = ReadCollection(rules, who, collection, data);
  Json matches = Json::object();
  for (const auto& [id, fields] : all.items())
    if (fields.contains(field) && fields[field] == value) matches[id] = fields;
  return matches;
}

void MergeDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                   const Json& fields, CloudData& data) {
  const CloudPath document(path);
  DemandAccess(rules.MayMergeDocument(who, document, fields, data));
  data.MergeDocument(document, fields);
}

void DeleteDocument(const AccessPolicy& rules, const Identity& who, const std::string& path,
                    CloudData& data) {
  const CloudPath document(path);
  DemandAccess(rules.MayDeleteDocument(who, document));
  data.DeleteDocument(document);
}

}  // namespace vomple::CloudRequests

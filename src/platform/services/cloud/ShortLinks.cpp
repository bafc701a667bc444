#include "platform/services/cloud/ShortLinks.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/Url.h"

namespace vomple::ShortLinks {
namespace {

// Escapes can spell bytes that are no text at all.
std::string DecodeText(const std::string& escaped) {
  return Json::parse(
      Json(Url::Unescape(escaped)).dump(-1, ' ', false, Json::error_handler_t::replace));
}

LinkMetadata QueryOf(const std::string& link) {
  std::istringstream rest(link.substr(0, link.find('#')));
  LinkMetadata query;
  std::string part;
  std::getline(rest, part, '?');
  while (std::getline(rest, part, '&'))
    if (const std::size_t equals = part.find('='); equals != std::string::npos)
      query[DecodeText(part.substr(0, equals))] = DecodeText(part.substr(equals + 1));
  return query;
}

LinkMetadata TextsOf(const Snapshot& map) {
  LinkMetadata texts;
  for (const std::string& key : map.Keys()) texts[key] = map.Child(key).Text();
  return texts;
}

}  // namespace

Json Describe(const LinkContent& content, const LinkProperties& properties) {
  return {{"contentIndexMode", content.contentIndexMode},
          {"localIndexMode", content.localIndexMode},
          {"canonicalIdentifier", content.canonicalIdentifier},
          {"title", content.title},
          {"description", content.description},
          {"imageUrl", content.imageUrl},
          {"metadata", content.metadata},
          {"feature", properties.feature},
          {"channel", properties.channel},
          {"controlParameters", properties.controlParameters}};
}

OpenedLink Open(const std::string& link, const Snapshot& stored, bool firstSession) {
  OpenedLink opened{TextsOf(stored.Child("metadata")),
                    {stored.Child("feature").Text(), stored.Child("channel").Text(),
                     TextsOf(stored.Child("controlParameters"))},
                    link.substr(0, link.find_first_of("?#"))};
  opened.metadata.merge(QueryOf(link));
  if (!opened.metadata.empty())
    opened.metadata[DeepLinks::kFirstSessionKey] = firstSession ? "true" : "false";
  return opened;
}

}  // namespace vomple::ShortLinks

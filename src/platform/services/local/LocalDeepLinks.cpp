#include "platform/services/local/LocalDeepLinks.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/Crypto.h"
#include "platform/device/Url.h"
#include "platform/services/Snapshot.h"

namespace vomple {
namespace {

constexpr std::size_t kCodeLength = 10;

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

Json ToJson(const LinkContent& content, const LinkProperties& properties) {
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

}  // namespace

void LocalDeepLinks::Start(OnResult<OpenedLink> done) {
  answers_.Post([this, done] { done(Resolve()); });
}

Result<OpenedLink> LocalDeepLinks::Resolve() {
  if (openedBy_.empty()) return OpenedLink{};

  Snapshot stored;
  const Outcome outcome = cloud_.Run(CloudFile::Access::Read, [&](CloudData& data) {
    stored = Snapshot(data.ShortLink(openedBy_));
  });
  if (!outcome.Ok()) return outcome;

  OpenedLink link{TextsOf(stored.Child("metadata")),
                  {stored.Child("feature").Text(), stored.Child("channel").Text(),
                   TextsOf(stored.Child("controlParameters"))},
                  openedBy_.substr(0, openedBy_.find_first_of("?#"))};
  link.metadata.merge(QueryOf(openedBy_));
  if (!link.metadata.empty()) link.metadata[kFirstSessionKey] = firstSession_ ? "true" : "false";
  return link;
}

void LocalDeepLinks::CreateShortLink(LinkContent content, LinkProperties properties,
                                     OnResult<std::string> done) {
  Json link = ToJson(content, properties);
  // The maker is what shows whose invite the link is: its metadata can say anything.
  link["maker"] = auth_.CurrentIdentity().userId;
  answers_.Post([this, done, link] {
    const std::string code = Crypto::RandomId(kCodeLength);
    const Outcome outcome = cloud_.Run(CloudFile::Access::Write,
                                       [&](CloudData& data) { data.AddShortLink(code, link); });
    done(outcome.Ok() ? Result<std::string>(CloudData::kLinkAddress + code)
                      : Result<std::string>(outcome));
  });
}

}  // namespace vomple

// The deep-link service: what the link that opened the game carried, and new short links.
#pragma once

#include <map>
#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

using LinkMetadata = std::map<std::string, std::string>;

struct LinkContent {
  int contentIndexMode = 0;
  int localIndexMode = 0;
  std::string canonicalIdentifier;
  std::string title;
  std::string description;
  std::string imageUrl;
  LinkMetadata metadata;
};

struct LinkProperties {
  std::string feature;
  std::string channel;
  std::map<std::string, std::string> controlParameters;
};

// A link's metadata comes from whoever made the link: trust none of it.
struct OpenedLink {
  LinkMetadata metadata;  // Empty when no link opened the game.
  LinkProperties properties;
  std::string address;  // The link, without its query; empty when none opened the game.
};

class DeepLinks {
 public:
  // The service adds this to the metadata: "true" on the first run after an install.
  static constexpr const char* kFirstSessionKey = "+is_first_session";

  virtual ~DeepLinks() = default;

  virtual void Start(OnResult<OpenedLink> done) = 0;
  virtual void CreateShortLink(LinkContent content, LinkProperties properties,
                               OnResult<std::string> done) = 0;
};

}  // namespace vomple

// Short links kept in the embedded cloud. A link is "zelvory-vomple://invite/CODE"; metadata may
// also be written into any link by hand, as in "...?DISTRIBUTORID=D7".
#pragma once

#include "platform/services/DeepLinks.h"
#include "platform/services/local/LocalAuth.h"
#include "platform/services/local/LocalCloud.h"

namespace vomple {

class LocalDeepLinks : public DeepLinks {
 public:
  // `openedBy` is empty when no link opened the game.
  LocalDeepLinks(LocalCloud& cloud, const LocalAuth& auth, AnswerQueue& answers,
                 std::string openedBy, bool firstSession)
      : cloud_(cloud),
        auth_(auth),
        answers_(answers),
        openedBy_(std::move(openedBy)),
        firstSession_(firstSession) {}

  void Start(OnResult<OpenedLink> done) override;
  void CreateShortLink(LinkContent content, LinkProperties properties,
                       OnResult<std::string> done) override;

 private:
  Result<OpenedLink> Resolve();

  LocalCloud& cloud_;
  const LocalAuth& auth_;
  AnswerQueue& answers_;
  std::string openedBy_;
  bool firstSession_;
};

}  // namespace vomple

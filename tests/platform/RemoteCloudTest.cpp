#include "platform/services/remote/RemoteCloud.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

namespace vomple {
namespace {

TEST(RemoteCloud, TokensGoOutOnlyOverHttpsOrToThisMachine) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://cloud.example.org:8443", true},
      {"https://10.77.1.1:8443", true},
      {"http://127.0.0.1:5000", true},
      {"http://127.8.9.10:5000/", true},
      {"http://localhost:5000", true},
      {"http://[::1]:5000", true},
      {"http://10.77.1.1:5000", false},
      {"http://cloud.example.org", false},
      // Names lead wherever they are resolved to, whatever they look like.
      {"http://127.0.0.1.example.org:5000", false},
      {"http://127.example.org", false},
      {"https://", false},
      {"ftp://127.0.0.1", false},
      {"no address", false},
      // A user and password stand before the host that the request goes to.
      {"http://127.0.0.1:1@10.77.1.1:5000", false},
      {"http://127.0.0.1@10.77.1.1:5000", false},
      {"https://player:secret@cloud.example.org:8443", false},
      {"http://10.77.1.1:5000/v1@127.0.0.1", false},
      {"http://10.77.1.1:5000?@127.0.0.1", false},
      {"http://127.0.0.1:5000/v1?to=@10.77.1.1", true},
      {"http://[::1]", true},
      {"http://[0:0:0:0:0:0:0:1]:5000", true},
      {"http://[::2]:5000", false},
      {"HTTP://127.0.0.1:5000", true},
      {"HTTP://10.77.1.1:5000", false},
      {"HTTPS://cloud.example.org:8443", true},
  };
  for (const auto& [address, safe] : cases)
    EXPECT_EQ(RemoteCloud::IsSafeAddress(address), safe) << address;
}

TEST(RemoteCloud, TheOperatorsKeyGoesNowhereThatATokenMayNot) {
  LoopbackServer server;
  // It leads to this machine, but is not written as an address of its own, so it is refused: a
  // request sent all the same would show at the server.
  std::string address = server.Url();
  address.replace(address.find("127.0.0.1"), 9, "[::ffff:127.0.0.1]");
  ASSERT_FALSE(RemoteCloud::IsSafeAddress(address));
  Http http;
  AnswerQueue answers;
  RemoteCloud cloud(address, http, answers);

  const Result<Json> answer = cloud.Operate("get", {{"path", "VersionControl"}}, "the key");
  EXPECT_FALSE(answer.Ok());
  EXPECT_EQ(answer.error, cloud.Trouble());
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace vomple

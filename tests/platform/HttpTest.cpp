#include "platform/device/Http.h"

#include <gtest/gtest.h>

#include "platform/device/Crypto.h"
#include "support/LoopbackServer.h"

namespace vomple {
namespace {

HttpResponse Await(Http& http, const std::function<void(Http::OnResponse)>& start) {
  std::optional<HttpResponse> answer;
  start([&](const HttpResponse& response) { answer = response; });
  EXPECT_FALSE(answer) << "answered inside the call";
  while (http.IsBusy()) http.Poll(std::chrono::milliseconds(10));
  return answer.value();
}

HttpResponse Download(Http& http, const std::string& url) {
  return Await(http, [&](auto done) { http.Download(url, done); });
}

TEST(Http, PostsTheBodyAsItIsAndReadsHeadersInAnyCase) {
  LoopbackServer server;
  server.Serve("/clock", 200, "tick", {{"Date", "Sun, 20 Dec 2026 05:07:53 GMT"}});
  Http http;

  const auto get = HttpRequest::Get(server.Url() + "/clock");
  EXPECT_EQ(Await(http, [&](auto done) { http.Send(get, done); }).Header("date"),
            "Sun, 20 Dec 2026 05:07:53 GMT");
  for (const std::string json : {R"({"name":"Zoë"})", ""}) {
    const auto post = HttpRequest::PostJson(server.Url() + "/report", json);
    EXPECT_EQ(Await(http, [&](auto done) { http.Send(post, done); }).body, "ok");
    const LoopbackServer::Request received = server.Requests().back();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.contentType, "application/json");
    EXPECT_EQ(received.body, json);
  }
}

TEST(Http, FailsOnErrorsOversizedRepliesAndAnythingThatIsNotTheWeb) {
  LoopbackServer server;
  server.Serve("/broken", 500, "sorry");
  server.Serve("/huge", 200, std::string(5 << 20, 'x'));
  server.Serve("/detour", 302, "", {{"Location", "file:///etc/passwd"}});
  Http http;

  for (const std::string& url : std::vector<std::string>{
           "", "file:///etc/passwd", "/etc/passwd", "ftp://127.0.0.1/", "http://127.0.0.1:1/",
           "data:image/png;base64,@@@@", "data:,plain", server.Url() + "/broken",
           server.Url() + "/huge", server.Url() + "/detour"})
    EXPECT_FALSE(Download(http, url).Ok()) << url;
}

TEST(Http, ReadsDataAddressesEvenOffline) {
  LoopbackServer server;
  Http http;
  http.SetOnline(false);

  for (const std::string& bytes : {std::string("a\0\xff", 3), std::string("ab"), std::string("a")})
    EXPECT_EQ(Download(http, "data:image/png;base64," + Crypto::ToBase64(bytes)).body, bytes);
  EXPECT_FALSE(Download(http, server.Url()).Ok());
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace vomple

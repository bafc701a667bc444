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
           server.Url() + "/broken", server.Url() + "/huge", server.Url() + "/detour"})
    EXPECT_FALSE(Await(http, [&](auto done) { http.Send(HttpRequest::Get(url), done); }).Ok())
        << url;
  for (const std::string url : {"data:image/png;base64,@@@@", "data:,plain"})
    EXPECT_FALSE(Download(http, url).Ok()) << url;
}

// A picture's address is whatever a player wrote: it must not reach into the machine or its
// network.
TEST(Http, PicturesComeOnlyFromHttpsOnTheOpenWeb) {
  LoopbackServer server;
  server.Serve("/picture.png", 200, "picture");
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  Http http;
  EXPECT_EQ(Download(http, server.Url() + "/picture.png").error,
            "Pictures come only from https addresses");
  for (const std::string& url : std::vector<std::string>{
           "https://127.0.0.1" + port + "/picture.png", "https://localhost" + port + "/picture.png",
           "https://[::1]" + port + "/picture.png",
           "https://[::ffff:127.0.0.1]" + port + "/picture.png", "https://0.0.0.0" + port,
           "https://10.0.0.1/", "https://192.168.0.1/", "https://169.254.169.254/latest"})
    EXPECT_EQ(Download(http, url).error, "The address is not on the open web") << url;
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(Download(http, "data:image/png;base64," + std::string(3 << 20, 'A')).Ok());

  for (const char* open : {"93.184.216.34", "8.8.8.8", "172.32.0.1", "2606:4700::1111",
                           "::ffff:8.8.8.8", "2001:db8::1"})
    EXPECT_TRUE(Http::IsPublicAddress(open)) << open;
  for (const char* inside : {"127.0.0.1",
                             "127.8.9.10",
                             "10.1.2.3",
                             "172.16.0.1",
                             "172.31.255.255",
                             "192.168.1.1",
                             "169.254.169.254",
                             "100.64.0.1",
                             "0.0.0.0",
                             "224.0.0.1",
                             "255.255.255.255",
                             "::1",
                             "::",
                             "fe80::1",
                             "fd00::1",
                             "ff02::1",
                             "::ffff:127.0.0.1",
                             "::ffff:10.0.0.1",
                             "64:ff9b::7f00:1",
                             "localhost",
                             ""})
    EXPECT_FALSE(Http::IsPublicAddress(inside)) << inside;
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

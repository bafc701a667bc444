// The hosted services as the game sees them: `Services::Get().auth.SignOut()`. The application
// picks the implementations. Include the header of each service that you call.
#pragma once

namespace vomple {

class Ads;
class Analytics;
class AppleSignIn;
class Attribution;
class Auth;
class AvatarCreator;
class CloudClient;
class DeepLinks;
class DocumentDatabase;
class FacebookLogin;
class Http;  // platform/device/Http.h
class Permissions;
class PushClient;
class RealtimeDatabase;
class Share;
class Store;

struct Services {
  CloudClient& cloud;
  Auth& auth;
  RealtimeDatabase& database;
  DocumentDatabase& documents;
  PushClient& push;
  Analytics& analytics;
  Attribution& attribution;
  Ads& ads;
  Store& store;
  FacebookLogin& facebook;
  AppleSignIn& apple;
  DeepLinks& links;
  Share& share;
  Permissions& permissions;
  AvatarCreator& avatars;
  Http& http;

  // Throws when none are installed.
  static Services& Get();
  // Null takes them away again.
  static void Install(Services* services);
};

}  // namespace vomple

// The shop and its report, the flash sale, and the update prompt that comes before the sale.
#include <csignal>

#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "screens/InAppPurchaseScript.h"
#include "state/SceneNames.h"
#include "support/ChildProcess.h"
#include "support/LoopbackServer.h"
#include "support/Wallet.h"

namespace vomple {
namespace {

using testing::HasSubstr;
using testing::Not;

// The exact report expected further down spells this value out again, so the two must change
// together.
constexpr const char* kToken = "AbcdefghijKlmnopqrstU";

// Each test starts as a signed-in guest. The loopback server plays the backend that receives
// purchase reports, and the log is captured so that tests can search it.
class Shop : public testing::Test {
 protected:
  Shop() {
    path = "User/" + SignInAsGuest(game);
    Log::verbose = true;
    Log::sink = [this](std::string_view line) { log += line; };
  }
  // The sink holds a pointer to this fixture and writes to its log, which is destroyed before the
  // game. It has to be cleared first, or a line logged during shutdown would reach a dead string.
  ~Shop() override {
    Log::verbose = false;
    Log::sink = {};
  }

  void OpenShop(const std::string& button = "Shop") {
    game.Press(button);
    game.Wait(1);
  }
  // Scrolls until the product's button is in view. After 20 turns it gives up, and the press below
  // then fails the test.
  void Choose(const std::string& product) {
    for (int turn = 0; turn < 20 && !game.CanPress("Buy" + product); ++turn) game.Do("scroll 2");
    game.Press("Buy" + product);
  }
  // Answers the store once after a double press. If both presses had reached the store, a second
  // dialog would still offer the answer button.
  void Pay(const std::string& button, const std::string& answer = "StandInConfirm") {
    game.Press(button);
    game.Try("press " + button);
    EXPECT_TRUE(game.Shows("Processing..."));
    game.Press(answer);
    game.Wait(0.5f);
    EXPECT_FALSE(game.CanPress(answer)) << "The store was asked twice.";
  }
  void Buy(const std::string& product) {
    Choose(product);
    Pay("ConfirmPurchase");
  }
  // Removes the sale, starts level 11 and reaches the shop through the offer to add a sword.
  void OpenShopInALevel() {
    game.Do("put FlashSale null");
    game.Do("level 11");
    game.Press("AddSword");
    game.Wait(1);
    OpenShop("BuySword");
  }
  void ReturnHomeAtLevel(int level) {
    game.Do("set LevelsUnlocked " + std::to_string(level));
    ReloadHome(game);
  }
  void PutOffer(const Json& changes = Json::object()) {
    // The booster counts run from 1 to 7 without repeating, so a count granted under the wrong key
    // shows up.
    Json offer = Json::parse(R"({"Coins": "500", "InfiniteLives": 2, "Discount": 80, "Beanstalk": 1,
      "GlassSlippers": 2, "Kick": 3, "Sword": 4, "Cannon": 5, "Crystal": 6, "Tornado": 7,
      "Price": "3.49", "PurchaseDate": "today"})");
    // A merge patch replaces the given keys, removes a key whose value is null, and replaces the
    // whole offer if the patch is not an object. So {"Tornado": null} gives an offer without
    // Tornado, and a plain text becomes the entire offer.
    offer.merge_patch(changes);
    game.Do("put FlashSale " + offer.dump());
  }

  // Declared before the game, whose settings need its address; members are built in this order and
  // destroyed in reverse, so the server also outlives the game.
  LoopbackServer server;
  GameRun game{
      {.settings = {"backend.url=" + server.Url(), std::string("backend.token=") + kToken}}};
  std::string path, log;
};

TEST_F(Shop, EveryProductIsGrantedAndReportedUnderItsNumber) {
  const std::pair<const char*, int> products[] = {
      {"Coins150", 18216},       {"Coins500", 18219},       {"Coins1000", 18213},
      {"Coins2000", 18220},      {"Coins4000", 18218},      {"Coins8000", 18222},
      {"FairyBundle", 18214},    {"BaronessBundle", 18221}, {"DuchessBundle", 18224},
      {"PrincessBundle", 18212}, {"QueenBundle", 18217}};
  // Reports are sent only for a distributor's player, so the numbers below could not be checked
  // without this.
  Globals::distributorID = "dealer";
  OpenShop();
  int coins = 0;
  for (const auto& [product, number] : products) {
    Buy(product);
    EXPECT_TRUE(game.Shows("Data updated!")) << product;
    // Stores the new total and hands back the previous one. After Coins150 the total is 150;
    // Coins500 makes it 650, and 650 - 150 matches the 500 in its name. Bundles carry no amount in
    // their names, so for them any gain will do.
    const int before = std::exchange(coins, StoredWallet(game)["inGameCoins"]);
    EXPECT_GT(coins, before) << product;
    if (const std::string name = product; name.starts_with("Coins")) {
      EXPECT_EQ(coins - before, std::stoi(name.substr(5)));
    }
    EXPECT_TRUE(game.Shows(std::to_string(coins)));
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(Json::parse(server.Requests().back().body)["product_id"], number) << product;
  }
  // Coins and the seven boosters: between them, the bundles must cover each kind.
  EXPECT_EQ(StoredWallet(game).size(), 8u);
  EXPECT_EQ(CloudAt(game, path)["InfiniteLivesActivated"], true);
}

TEST_F(Shop, TheReportIsExactAndOnlyForADistributorsPlayer) {
  OpenShop();
  Buy("Coins500");
  EXPECT_TRUE(server.Requests().empty());

  Globals::distributorID = "dealer";
  Buy("Coins500");
  ASSERT_EQ(server.Requests().size(), 1u);
  const LoopbackServer::Request report = server.Requests().front();
  EXPECT_EQ(report.method + " " + report.path, "POST /inAppPurchaseDetailsSoap");
  EXPECT_EQ(report.contentType, "application/json");
  // Compared as text, so the order of the fields and the empty ones matter as well.
  EXPECT_EQ(report.body,
            R"({"Token":"AbcdefghijKlmnopqrstU","Context":"VANTROLYX","DealerID":"dealer",)"
            R"("TaxPayerNumber":"","FirstName":"","LastName":"","CompanyName":"",)"
            R"("PrimaryEmail":"","SecondaryEmail":"","IsCustomer":"","OldID":"","HomePhone":"",)"
            R"("WorkPhone":"","FaxPhone":"","CellPhone":"","product_id":18219,)"
            R"("payment_mode":"PLAYSTORE","recurring":false})");
  EXPECT_THAT(log, HasSubstr("Sending IAP details"));
  EXPECT_THAT(log, Not(HasSubstr(kToken)));
  // Index 1 is the second purchase; the first was logged too, though it was not reported to the
  // server.
  EXPECT_EQ(EventsNamed(game.Do("events")["analytics"], "purchase_completed").at(1),
            (Json{{"user_id", Globals::userDetails.UserId},
                  {"bundle_id", "qx.500goldcoins.iap"},
                  {"purchase_price", "USD 5.99"}}));
}

TEST_F(Shop, AFailedOrCancelledPurchaseGrantsNothing) {
  Globals::distributorID = "dealer";
  OpenShop();
  // Chosen once: the confirmation stays open after a failure, so the purchase can be tried again
  // from there.
  Choose("Coins150");
  for (const char* answer : {"StandInFail", "StandInCancel"}) {
    Pay("ConfirmPurchase", answer);
    EXPECT_TRUE(game.Shows("Try Again!"));
  }
  game.Press("ConfirmPurchase");
  // Long enough for the timer of the cancelled attempt's notice to run out while the third attempt
  // is still being processed.
  game.Wait(2);
  EXPECT_TRUE(game.Shows("Processing...")) << "The last notice's timer closed it.";
  game.Press("StandInFail");
  game.Wait(2.5f);
  EXPECT_FALSE(game.Shows("Try Again!"));
  EXPECT_EQ(StoredWallet(game), Wallet{});
  EXPECT_TRUE(server.Requests().empty());
  // The cancellation counts as a failed purchase, along with the two failures.
  EXPECT_EQ(EventsNamed(game.Do("events")["attribution"], "purchase_failed").size(), 3u);
}

TEST_F(Shop, APurchaseThatGrantsNothingSaysSo) {
  Globals::distributorID = "dealer";
  OpenShop();
  // Calls the handler directly, as the shop has no button for an unknown product. The player sees
  // an error and the log names the product, yet the report is still sent, with 0 as its number.
  FindObjectOfType<InAppPurchaseScript>()->OnPurchaseCompleted({"qx.unheard_of", "1.00", "USD"});
  EXPECT_TRUE(game.Shows("Something went wrong!"));
  EXPECT_THAT(log, HasSubstr("qx.unheard_of"));
  EXPECT_EQ(StoredWallet(game), Wallet{});
  EXPECT_EQ(Json::parse(server.Requests().at(0).body)["product_id"], 0);
}

TEST_F(Shop, NothingIsSoldUnlessTheRecordIsFound) {
  OpenShop();
  // A read that fails and a record that is gone are told apart: the first asks the player to try
  // again, the second leads back to the login. Neither gets as far as the confirmation.
  game.Do("fail read 1");
  Choose("Coins150");
  EXPECT_TRUE(game.ShowsSoon("Try Again!"));
  EXPECT_FALSE(game.CanPress("ConfirmPurchase"));

  game.Do("put " + path + " null");
  Choose("Coins150");
  EXPECT_TRUE(game.ShowsSoon("Please login to continue!!"));
  game.Wait(1);
  EXPECT_TRUE(game.CanPress("Guest"));
}

TEST_F(Shop, SellsInsideALevelAndSendsALostPlayerHome) {
  OpenShopInALevel();
  Buy("FairyBundle");
  EXPECT_EQ(StoredWallet(game)["powerUpSwordCount"], 1);
  EXPECT_EQ(Scenes::Active(), kBoardScene);

  // In a level the same loss must also leave the board, since the login is at home.
  game.Do("put " + path + " null");
  game.Press("BuyFairyBundle");
  EXPECT_TRUE(game.ShowsSoon("Please login to continue!!"));
  game.Wait(1);
  EXPECT_EQ(Scenes::Active(), kHomeScene);
}

TEST_F(Shop, TheFlashSaleComesOnceAboveLevelTenAndGrantsWhatItShowed) {
  PutOffer();
  ReturnHomeAtLevel(10);
  EXPECT_FALSE(game.CanPress("BuyFlashSale"));
  ReturnHomeAtLevel(11);
  for (const char* text : {"500", "x2hr", "x7", "$3.49", "Get 80% more"})
    EXPECT_TRUE(game.Shows(text)) << text;

  // Changes the offer in the cloud after home has shown it. The purchase must still grant the 500
  // coins the player saw, not 1.
  PutOffer({{"Coins", 1}});
  Pay("BuyFlashSale", "StandInFail");
  EXPECT_TRUE(game.Shows("Try Again!"));
  Pay("BuyFlashSale");
  EXPECT_TRUE(game.Shows("Data Updated!"));
  EXPECT_EQ(StoredWallet(game), (Wallet{{"inGameCoins", 500},
                                        {"powerUpBeanStalkCount", 1},
                                        {"powerUpSlippersCount", 2},
                                        {"powerUpGiantKickCount", 3},
                                        {"powerUpSwordCount", 4},
                                        {"specialBombCannonCount", 5},
                                        {"specialBombCrystalCount", 6},
                                        {"specialBombTornadoCount", 7}}));
  // Two hours of infinite lives in seconds: 2 * 3600.
  EXPECT_EQ(CloudAt(game, path)["InfiniteLivesTime"], 7200);
  ReloadHome(game);
  EXPECT_FALSE(game.CanPress("BuyFlashSale"));
}

TEST_F(Shop, TheFlashSaleShieldsOnlyWhatItCoversAndLiesUnderOtherPanels) {
  // The sale covers FreeCoins but leaves Play usable. Another panel goes over it, and the sale is
  // back once that panel closes.
  ReturnHomeAtLevel(11);
  EXPECT_FALSE(game.CanPress("FreeCoins"));
  game.Press("Stories");
  EXPECT_FALSE(game.CanPress("BuyFlashSale"));
  game.Press("CloseStories");
  EXPECT_TRUE(game.CanPress("BuyFlashSale"));
  EXPECT_TRUE(game.CanPress("Play"));
}

TEST_F(Shop, AMalformedSaleShowsNoOffer) {
  for (const char* damage : {R"({"Coins": "lots"})", R"({"Sword": 1.5})", R"({"Kick": -1})",
                             R"({"Tornado": null})", R"({"Price": {"usd": 3}})", R"("a text")"}) {
    PutOffer(Json::parse(damage));
    // Set beforehand, so the test passes only if a damaged sale actively clears the flag.
    Globals::flashSaleOpen = true;
    ReturnHomeAtLevel(11);
    EXPECT_FALSE(game.Shows("Flash Sale!")) << damage;
    EXPECT_FALSE(Globals::flashSaleOpen) << damage;
  }
}

TEST_F(Shop, AnyOtherRequiredVersionPromptsBeforeTheSale) {
  game.Do(R"(put VersionControl {"other": 1})");
  ReturnHomeAtLevel(11);
  EXPECT_FALSE(game.CanPress("CloseVersion") || game.Shows("Flash Sale!"))
      << "Without a required version there is no prompt or sale.";

  // One trailing space is the whole difference, so the versions are compared for equality, not for
  // which is newer.
  const std::string required = Device::AppVersion() + " ";
  game.Do("put VersionControl " + Json{{"androidVersion", required}}.dump());
  ReloadHome(game);
  EXPECT_TRUE(game.Shows("Version - " + required));
  EXPECT_FALSE(game.Shows("Flash Sale!"));
  game.Press("CloseVersion");
  EXPECT_TRUE(game.ShowsSoon("Flash Sale!"));
}

// A game in a process of its own, killed at a chosen moment.
class KilledGame {
 public:
  // Runs the driver program on the same profile and cloud as the given options, so a GameRun
  // started later finds what the killed process left behind.
  explicit KilledGame(const Options& options)
      : process_({Files::Programs() / "zelvory-drive", "--profile", options.profile, "--cloud",
                  options.cloud}) {}

  // One command line out, one line of JSON back, in lockstep. If the process has ended, the answer
  // is an empty object, and a check such as ["ok"] being true then fails.
  Json Do(const std::string& command) {
    process_.WriteLine(command);
    return Json::parse(process_.ReadLine().value_or("{}"));
  }
  bool CanPress(const std::string& button) {
    const std::vector<std::string> buttons = Do("screen")["buttons"];
    return std::ranges::count(buttons, button) > 0;
  }
  void Kill() {
    // SIGKILL cannot be caught, so nothing can be saved on the way out.
    process_.Signal(SIGKILL);
    process_.Finish();
  }

 private:
  ChildProcess process_;
};

TEST(Purchase, IsGrantedOnceWhicheverFrameAKillEndsTheGameIn) {
  // Each buys 500 coins: a pack of the shop, and the flash sale that home offers above level 10.
  const std::pair<bool, std::vector<const char*>> purchases[] = {
      {false,
       {"press Shop", "wait 1", "scroll", "press BuyCoins500", "wait 1", "press ConfirmPurchase",
        "wait 1"}},
      {true, {"press CloseInvite", "wait 1", "press BuyFlashSale", "wait 1"}},
  };
  for (const auto& [onSale, steps] : purchases)
    for (int frames = 0; frames < 8; ++frames) {
      SCOPED_TRACE(testing::Message() << (onSale ? "the sale" : "the shop") << ", killed " << frames
                                      << " frames after the payment");
      const Installation device;
      std::string id;
      {
        // Creates the account and, for the sale, the offer. This game has to end before the other
        // process opens the same profile.
        GameRun game(device.options);
        id = SignInAsGuest(game);
        if (onSale) {
          game.Do("set LevelsUnlocked 11");
          game.Do(R"(put FlashSale {"Coins": 500, "InfiniteLives": 0, "Discount": 80,)"
                  R"( "Beanstalk": 0, "GlassSlippers": 0, "Kick": 0, "Sword": 1, "Cannon": 0,)"
                  R"( "Crystal": 0, "Tornado": 0, "Price": "3.49", "PurchaseDate": "today"})");
        }
      }
      KilledGame killed(device.options);
      killed.Do("wait 4");
      // "scroll" is no command but a mark for scrolling until the pack is in view. The answers to
      // the steps are not checked; a step that went wrong shows when StandInConfirm cannot be
      // pressed.
      for (const std::string step : steps)
        if (step != "scroll")
          killed.Do(step);
        else
          for (int turn = 0; turn < 20 && !killed.CanPress("BuyCoins500"); ++turn)
            killed.Do("scroll 2");
      ASSERT_EQ(killed.Do("press StandInConfirm")["ok"], true);
      // About a sixtieth of a second each time, so the kill falls 0 to 7 frames after the payment.
      for (int frame = 0; frame < frames; ++frame) killed.Do("wait 0.0166");
      killed.Kill();

      // The first start may have to finish the purchase and the second must not repeat it: 0 would
      // mean lost coins and 1000 a double grant. Nothing may stay unfinished in the store either.
      for (int start = 0; start < 2; ++start) {
        GameRun game(device.options);
        ReachHome(game);
        game.Wait(2);
        EXPECT_EQ(RecordOf(game)["inGameCoins"], 500) << "start " << start;
        EXPECT_EQ(CloudAt(game, "User/" + id + "/inGameCoins"), 500) << "start " << start;
        EXPECT_TRUE(Services::Get().store.Unfinished().empty());
      }
    }
}

}  // namespace
}  // namespace vomple

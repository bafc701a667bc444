// The back end's feed of written documents: it keeps only the topics that listeners follow, and a
// write whose own announcement never came is announced all the same.
#include <gmock/gmock.h>
#include <libpq-fe.h>

#include <memory>

#include "server/ChangeFeed.h"
#include "server/PostgresStore.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;
using Access = CloudStore::Access;
using Shelf = CloudStore::Shelf;

// Waits until the feed has reached the database, which it tells by a change of every topic from
// the version it starts with.
void AwaitConnected(ChangeFeed::Watch& watch) {
  ASSERT_NE(watch.WaitPast(0, 10s), 0u) << "the feed did not reach the database";
}

TEST(Feed, KeepsOnlyTheTopicsThatAreWatched) {
  if (ServerCloud::database.empty()) GTEST_SKIP() << "runs on a server's cloud only";
  ChangeFeed feed(ServerCloud::database);
  PostgresStore store(ServerCloud::database);
  auto kept = std::make_unique<ChangeFeed::Watch>(feed, "Gifts/kept");
  AwaitConnected(*kept);
  const std::uint64_t before = kept->Version();
  // Documents that each had a listener while they were written, and then none.
  for (int index = 0; index < 200; ++index) {
    const std::string id = "passing" + std::to_string(index);
    ChangeFeed::Watch passing(feed, "Gifts/" + id);
    store.Transact(Access::Write, [&] {
      store.Put(Shelf::Documents, "Gifts", id, {{"n", index}});
    });
  }
  // Documents that nobody listens to.
  store.Transact(Access::Write, [&] {
    for (int index = 0; index < 300; ++index)
      store.Put(Shelf::Documents, "Unheard", "document" + std::to_string(index), {{"n", index}});
  });
  EXPECT_EQ(feed.TopicsKept(), 1u);
  // The feed hears the writes in order: once the last is heard, so are all before it.
  store.Transact(Access::Write, [&] { store.Put(Shelf::Documents, "Gifts", "kept", {{"n", 1}}); });
  EXPECT_NE(kept->WaitPast(before, 10s), before);
  EXPECT_EQ(feed.TopicsKept(), 1u);
  {
    // Two listeners of one document: the first to go leaves it watched.
    ChangeFeed::Watch again(feed, "Gifts/kept");
    EXPECT_EQ(feed.TopicsKept(), 1u);
  }
  EXPECT_EQ(feed.TopicsKept(), 1u);
  kept.reset();
  EXPECT_EQ(feed.TopicsKept(), 0u);
}

// As a back end leaves it when it stops between a write's commit and its announcement.
TEST(Feed, AWriteWhoseAnnouncementNeverCameIsAnnouncedLater) {
  if (ServerCloud::database.empty()) GTEST_SKIP() << "runs on a server's cloud only";
  ChangeFeed feed(ServerCloud::database);
  ChangeFeed::Watch gift(feed, "Gifts/lost");
  { PostgresStore made(ServerCloud::database); }  // the tables
  AwaitConnected(gift);
  const std::uint64_t before = gift.Version();
  const std::unique_ptr<PGconn, decltype(&PQfinish)> database(
      PQconnectdb(ServerCloud::database.c_str()), &PQfinish);
  ASSERT_EQ(PQstatus(database.get()), CONNECTION_OK);
  PQclear(PQexec(database.get(),
                 "INSERT INTO unannounced (made, topics) "
                 "VALUES (now() - interval '1 minute', E'Gifts\\nGifts/lost')"));
  EXPECT_NE(gift.WaitPast(before, 10s), before) << "the write was never announced";
  const std::unique_ptr<PGresult, decltype(&PQclear)> left(
      PQexec(database.get(), "SELECT count(*) FROM unannounced"), &PQclear);
  EXPECT_STREQ(PQgetvalue(left.get(), 0, 0), "0");
}

}  // namespace
}  // namespace vomple

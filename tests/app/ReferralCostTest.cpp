/*
 * Bounds the number of store reads that the access rules need to judge a referral, however many
 * players there are. An in-memory store counts reads beneath CloudData, and the rules are asked
 * about merges without performing them. The test therefore stores each accepted step itself before
 * judging the next: first the newcomer's link, then the entry under the player who made it.
 */
#include <map>
#include <stdexcept>
#include <tuple>

#include "app/AccessRules.h"
#include "platform/services/local/CloudData.h"

namespace vomple {
namespace {

// A store in memory that counts what is read, and refuses to list the players' documents: a rule
// that needed all of them would not be bounded by the one player it judges.
class CountingStore : public CloudStore {
 public:
  void Transact(Access, const std::function<void()>& work) override { work(); }
  // A row that is not there still counts as a read and comes back as null.
  Json Get(Shelf shelf, const std::string& parent, const std::string& id) override {
    ++reads;
    const auto found = rows_.find({shelf, parent, id});
    return found == rows_.end() ? Json() : found->second;
  }
  // A listing counts as one read however many rows it returns, so the limit on reads alone would
  // not notice a scan of all players; the throw does.
  Json GetAll(Shelf shelf, const std::string& parent) override {
    ++reads;
    if (shelf == Shelf::Documents && parent == "UsersList")
      throw std::logic_error("Every player's document was read.");
    Json all = Json::object();
    for (const auto& [key, value] : rows_)
      if (std::get<0>(key) == shelf && std::get<1>(key) == parent) all[std::get<2>(key)] = value;
    return all;
  }
  void Put(Shelf shelf, const std::string& parent, const std::string& id,
           const Json& value) override {
    // Putting null removes the row, which matches Get answering null for a missing one.
    if (value.is_null())
      rows_.erase({shelf, parent, id});
    else
      rows_[{shelf, parent, id}] = value;
  }
  void EraseAll(Shelf, const std::string&) override {}

  int reads = 0;

 private:
  std::map<std::tuple<Shelf, std::string, std::string>, Json> rows_;
};

TEST(ReferralCost, TheReferralChecksReadOnlyWhatConcernsTheNewcomer) {
  CountingStore store;
  const Json defaults = Json::object();
  CloudData data(store, defaults);
  // With 2000 players, a rule that looked them up one by one would go far over the limit of 10.
  for (int n = 0; n < 2000; ++n)
    data.MergeDocument(CloudPath("UsersList/p" + std::to_string(n)), {{"Lives", 5}});
  data.AddShortLink("code", {{"maker", "p7"}});
  data.MergeDocument(CloudPath("UsersList/new"), {{"Lives", 5}});
  // This entry under p3 is what marks "old" as already referred, so its own link is refused below.
  data.MergeDocument(CloudPath("UsersList/p3/ReferredUserList/old"), {{"Received", true}});
  data.MergeDocument(CloudPath("UsersList/old"), {{"Lives", 5}});

  const AccessRules rules;
  std::string address(CloudData::kLinkAddress);
  address.append("code");
  const Json link = {{"ReferralLink", address}};
  const Json entry = {{"Received", false}};
  const auto judge = [&](const std::string& who, const std::string& path, const Json& fields) {
    // Reset for each question, so the setup and earlier merges are not counted.
    store.reads = 0;
    const bool allowed = rules.MayMergeDocument({who, "", true}, CloudPath(path), fields, data);
    EXPECT_LE(store.reads, 10) << who << " " << path;
    return allowed;
  };
  EXPECT_TRUE(judge("new", "UsersList/new", link));
  EXPECT_FALSE(judge("old", "UsersList/old", link));

  // The entry under p7 is judged against the stored link, whose code was made by p7. Once that
  // entry exists, the same request is refused.
  data.MergeDocument(CloudPath("UsersList/new"), link);
  EXPECT_TRUE(judge("new", "UsersList/p7/ReferredUserList/new", entry));
  data.MergeDocument(CloudPath("UsersList/p7/ReferredUserList/new"), entry);
  EXPECT_FALSE(judge("new", "UsersList/p7/ReferredUserList/new", entry));

  // The mark follows the entry: once it is deleted, the newcomer is no longer known as referred.
  data.DeleteDocument(CloudPath("UsersList/p7/ReferredUserList/new"));
  EXPECT_TRUE(judge("new", "UsersList/p7/ReferredUserList/new", entry));
}

}  // namespace
}  // namespace vomple

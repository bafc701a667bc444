// The SQLite file behind the embedded cloud, which several games may have open at once. It keeps
// JSON values on shelves, each value under a parent and an id, so reaching one costs the same
// however many there are. A file that is damaged, or is not a cloud, is never written to.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/device/Json.h"
#include "platform/services/cloud/CloudStore.h"

namespace vomple {

// The file as a whole cannot be used. The message is a sentence for the player.
class CloudTrouble : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CloudFile : public CloudStore {
 public:
  // Makes the file if there is none, waiting at most `patience` for another program's lock.
  // This and Transact() throw CloudTrouble.
  CloudFile(const std::filesystem::path& file, std::chrono::milliseconds patience);
  ~CloudFile() override;

  void Transact(Access access, const std::function<void()>& work) override;
  Json Get(Shelf shelf, const std::string& parent, const std::string& id) override;
  Json GetAll(Shelf shelf, const std::string& parent) override;
  void Put(Shelf shelf, const std::string& parent, const std::string& id,
           const Json& value) override;
  void EraseAll(Shelf shelf, const std::string& parent) override;
  // A number that differs whenever another game has written since it was last asked.
  int OutsideVersion();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace vomple

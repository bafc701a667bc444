// Where a cloud keeps its data: JSON values on shelves, each under a parent and an id, so that
// reaching one costs the same however many there are. The embedded cloud keeps them in a SQLite
// file and the server in PostgreSQL; the access rules, transactions and formats above them are one
// and the same code for both.
#pragma once

#include <functional>
#include <string>

#include "platform/device/Json.h"

namespace vomple {

class CloudStore {
 public:
  enum class Shelf { Nodes, Documents, Accounts, Links, Housekeeping };
  enum class Access { Read, Write };

  virtual ~CloudStore() = default;

  // Runs `work` as one transaction, which is undone if it throws. What follows is called from it.
  // A store may run `work` again when another writer came in between, so it must not act outside.
  virtual void Transact(Access access, const std::function<void()>& work) = 0;

  // Null when there is none.
  virtual Json Get(Shelf shelf, const std::string& parent, const std::string& id) = 0;
  // A map of id to value, in the order of the ids.
  virtual Json GetAll(Shelf shelf, const std::string& parent) = 0;
  // Null erases.
  virtual void Put(Shelf shelf, const std::string& parent, const std::string& id,
                   const Json& value) = 0;
  virtual void EraseAll(Shelf shelf, const std::string& parent) = 0;
};

}  // namespace vomple

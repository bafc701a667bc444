// The commands that look at and change the player's record: `record` and `set`.
#pragma once

namespace vomple {

class Driver;

void AddRecordCommands(Driver& driver);

}  // namespace vomple

// The commands that play a level: `level`, `tap`, `board` and `bot`.
#pragma once

namespace vomple {

class Driver;

void AddBoardCommands(Driver& driver);

}  // namespace vomple

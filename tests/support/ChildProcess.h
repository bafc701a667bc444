// Another program, with its standard input and output in the test's hands. One that is still
// running when this object goes is asked to end.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vomple {

class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> arguments);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void WriteLine(const std::string& line);
  // Nothing once the output has ended.
  std::optional<std::string> ReadLine();
  void Signal(int signal) const;
  // Ends the input, and waits for the program. The status is 0 when it ended well.
  int Finish();

 private:
  pid_t id_ = 0;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

}  // namespace vomple

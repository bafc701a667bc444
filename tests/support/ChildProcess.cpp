/*
 * Starts a program with posix_spawnp and exchanges lines with it over two pipes, held as buffered
 * streams. Finish closes the input before it waits, so a program that reads to the end of its
 * input can leave.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vomple {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // These pointers lead into the by-value arguments, which outlive the spawn call; the list must
  // end in a null pointer.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int input[2], output[2];
  // Close-on-exec keeps the pipe ends out of other children, where a stray copy would hold off the
  // end of input. The dup2 copies lack the flag and survive.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t wiring;
  posix_spawn_file_actions_init(&wiring);
  posix_spawn_file_actions_adddup2(&wiring, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&wiring, output[1], STDOUT_FILENO);
  const int error = posix_spawnp(&id_, argv[0], &wiring, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&wiring);
  // While the parent held the child's output end, ReadLine could never see the end of the output.
  close(input[0]);
  close(output[1]);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  input_ = fdopen(input[1], "w");
  output_ = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
  if (input_) {
    Signal(SIGTERM);
    Finish();
  }
  fclose(output_);
}

void ChildProcess::WriteLine(const std::string& line) {
  fprintf(input_, "%s\n", line.c_str());
  fflush(input_);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  // A last line without a newline is dropped.
  for (int next; (next = fgetc(output_)) != '\n'; line += static_cast<char>(next))
    if (next == EOF) return std::nullopt;
  return line;
}

void ChildProcess::Signal(int signal) const { kill(id_, signal); }

int ChildProcess::Finish() {
  // The null input tells the destructor that the program has already been waited for, so Finish
  // may run only once.
  fclose(std::exchange(input_, nullptr));
  int status = -1;
  waitpid(id_, &status, 0);
  return status;
}

}  // namespace vomple

#include "support/DriverProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/Files.h"

namespace vomple {

DriverProcess::DriverProcess(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Files::Programs() / "zelvory-drive");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t wiring;
  posix_spawn_file_actions_init(&wiring);
  posix_spawn_file_actions_adddup2(&wiring, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&wiring, output[1], STDOUT_FILENO);
  const int error = posix_spawn(&id_, argv[0], &wiring, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&wiring);
  close(input[0]);
  close(output[1]);
  if (error != 0) throw std::runtime_error("cannot start the driver");
  commands_ = fdopen(input[1], "w");
  answers_ = fdopen(output[0], "r");
}

DriverProcess::~DriverProcess() {
  fclose(commands_);
  int status = -1;
  waitpid(id_, &status, 0);
  fclose(answers_);
  EXPECT_EQ(status, 0) << "the driver did not end well";
}

Json DriverProcess::Do(const std::string& command) {
  fprintf(commands_, "%s\n", command.c_str());
  fflush(commands_);
  std::string line;
  for (int next; (next = fgetc(answers_)) != EOF && next != '\n';) line += static_cast<char>(next);

  const Json answer = Json::parse(line);
  EXPECT_EQ(answer["ok"], true) << command << ": " << line;
  EXPECT_EQ(answer["errors"], 0) << "the game loop caught errors";
  return answer;
}

void DriverProcess::Press(const std::vector<std::string>& buttons) {
  for (const std::string& button : buttons) {
    Do("press " + button);
    Do("wait 1");
  }
}

bool DriverProcess::CanPress(const std::string& button) {
  const std::vector<std::string> buttons = Do("screen")["buttons"];
  return std::ranges::count(buttons, button) > 0;
}

}  // namespace vomple

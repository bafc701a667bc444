/*
 * Reads commands from standard input, one a line, and answers each with one line of JSON, flushed
 * at once so that a program on a pipe can wait for it.
 */
#include <iostream>

#include "driver/Driver.h"

int main(int argc, char** argv) {
  using namespace vomple;
  int exitCode = 0;
  const auto options = Options::Parse(Options::Program::Driver, argc, argv, exitCode);
  if (!options) return exitCode;

  try {
    Driver driver(*options);
    // Bytes that are not UTF-8 are replaced, as a strict dump would throw and end the session.
    for (std::string line; std::getline(std::cin, line);)
      std::cout << driver.Run(line).dump(-1, ' ', false, Json::error_handler_t::replace)
                << std::endl;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zelvory-drive: " << error.what() << '\n';
    return 1;
  }
}

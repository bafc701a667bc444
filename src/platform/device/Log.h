// The log, and the net under the game's callbacks: an exception that reaches `Shielded` is logged
// and counted, and the game goes on.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vomple {

class Log {
 public:
  enum class Level { Debug, Info, Warn, Error };

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (verbose) Write(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  // Logs a programming error and counts it. Tests fail on any count above zero.
  static void Fault(std::string_view what);
  // `Fault` for the exception being handled.
  static void FaultFromException();
  static int Faults();

  // Whether debug lines are written.
  static inline bool verbose = false;
  // When set, takes the lines in place of standard error.
  static inline std::function<void(std::string_view)> sink;

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

template <class Callable>
void Shielded(Callable&& callable) {
  try {
    std::forward<Callable>(callable)();
  } catch (...) {
    Log::FaultFromException();
  }
}

}  // namespace vomple

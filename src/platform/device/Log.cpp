/*
 * Sends each line to `sink` when one is set and otherwise to standard error, and counts faults for
 * the current run. The counter lives in storage from `PerRun`, so `ResetPerRunState` sets it back
 * to 0 through the same reference.
 */
#include "platform/device/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/device/PerRun.h"

namespace vomple {
namespace {

int& faults = PerRun(0);

spdlog::logger MakeLogger() {
  spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger.set_pattern("%T.%e %l: %v");
  logger.set_level(spdlog::level::debug);
  return logger;
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  if (sink) return sink(line);
  static spdlog::logger logger = MakeLogger();
  // Indexed by the numeric value of `Level`, so both must keep the same order.
  constexpr std::array kLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                  spdlog::level::err};
  logger.log(kLevels[static_cast<int>(level)], line);
}

void Log::Fault(std::string_view what) {
  ++faults;
  // Passed as an argument, so braces in the message are not read as a format.
  Error("{}", what);
}

void Log::FaultFromException() {
  try {
    // Rethrows the exception being handled to learn its type; outside a catch block this would end
    // the process.
    throw;
  } catch (const std::exception& error) {
    Fault(error.what());
  } catch (...) {
    Fault("unknown exception");
  }
}

int Log::Faults() { return faults; }

}  // namespace vomple

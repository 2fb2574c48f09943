#include "engine/core/Logging.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <system_error>
#include <vector>

namespace Engine {

namespace {
constexpr const char* kTerminalPattern = "[%H:%M:%S.%e] [%^%l%$] %v";
// A log file outlives the day it was written on.
constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

spdlog::sink_ptr StandardErrorSink() {
  auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  sink->set_pattern(kTerminalPattern);
  return sink;
}

void UseSinks(std::vector<spdlog::sink_ptr> sinks) {
  const auto level = spdlog::get_level();
  auto logger = std::make_shared<spdlog::logger>("", sinks.begin(), sinks.end());
  logger->set_level(level);
  // Every line reaches the file at once, so a crash keeps the lines that led to it.
  logger->flush_on(spdlog::level::trace);
  spdlog::set_default_logger(std::move(logger));
}

// Before main: a line logged by anything that starts early must not land on standard output.
const bool kStandardErrorFromTheStart = (LogToStandardError(), true);
}  // namespace

bool RotateLogFile(const std::filesystem::path& file, std::string* error) {
  std::error_code failure;
  if (!std::filesystem::exists(file, failure)) return true;
  std::filesystem::path previous = file;
  previous += ".1";
  std::filesystem::rename(file, previous, failure);
  if (!failure) return true;
  if (error)
    *error = "cannot rename " + file.string() + " to " + previous.string() + ": " + failure.message();
  return false;
}

bool StartLogFile(const std::filesystem::path& file) {
  std::string error;
  if (!RotateLogFile(file, &error)) {
    LogToStandardError();
    spdlog::warn("Logging: the log file stays off ({})", error);
    return false;
  }
  try {
    auto fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    fileSink->set_pattern(kFilePattern);
    UseSinks({StandardErrorSink(), std::move(fileSink)});
    return true;
  } catch (const spdlog::spdlog_ex& failure) {
    LogToStandardError();
    spdlog::warn("Logging: the log file stays off ({})", failure.what());
    return false;
  }
}

void LogToStandardError() {
  UseSinks({StandardErrorSink()});
}

}  // namespace Engine

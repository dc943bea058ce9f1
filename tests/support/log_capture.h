// Collects the engine log's lines for the life of the object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class LogCapture {
  public:
    LogCapture() {
        previous_ =
            Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    Log::Sink previous_;
};

}  // namespace engine

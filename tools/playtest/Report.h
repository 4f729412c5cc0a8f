#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace playtest {

// The JSON object that a command prints last. It hears the log, to count the "errors".
class Report final : public engine::LogSink {
public:
    explicit Report(bool isVerbose) : isVerbose(isVerbose) {}

    void Add(std::string_view key, double number);
    void Add(std::string_view key, std::string_view text);
    void Add(std::string_view key, const std::vector<std::string>& texts);

    // From now on an error that begins so is only news.
    void Expect(std::string_view beginning) { expected.emplace_back(beginning); }
    int ErrorCount() const { return errorCount; }
    void Print() const;

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    std::string members;
    std::vector<std::string> expected;
    int errorCount = 0;
    bool isVerbose;
};

} // namespace playtest

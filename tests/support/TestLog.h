#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

// Takes over the log for a test. An error that was not expected fails the test, and so does one that never comes.
class TestLog final : public engine::LogSink {
public:
    ~TestLog() override;

    // From now on errors containing this text are allowed, and there must be at least one.
    void ExpectError(std::string text);
    // How many messages so far, of any level, contain this text.
    int Count(std::string_view text) const;

    void Write(engine::LogLevel level, std::string_view message) override;

private:
    struct Expectation {
        std::string text;
        bool isMet = false;
    };

    std::vector<Expectation> expectations;
    std::vector<std::string> messages;
};

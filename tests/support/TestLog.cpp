/*
 * Records the messages of a test and turns unexpected errors into failures at once, while expected
 * errors that never came are reported on destruction.
 */
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>

TestLog::~TestLog() {
    for (const Expectation& expectation : expectations)
        if (!expectation.isMet)
            ADD_FAILURE() << "No error was logged that contains: " << expectation.text;
}

void TestLog::ExpectError(std::string text) {
    expectations.push_back({std::move(text)});
}

int TestLog::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        messages, [text](const std::string& message) { return message.find(text) != std::string::npos; }));
}

void TestLog::Write(engine::LogLevel level, std::string_view message) {
    // Stored before the level is checked, so that Count sees messages of all levels.
    messages.emplace_back(message);
    if (level != engine::LogLevel::Error)
        return;
    bool isExpected = false;
    // The loop does not stop at a match: one error can meet several expectations.
    for (Expectation& expectation : expectations)
        if (message.find(expectation.text) != std::string_view::npos)
            isExpected = expectation.isMet = true;
    if (!isExpected)
        ADD_FAILURE() << "An error was logged: " << message;
}

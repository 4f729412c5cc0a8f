#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace app {

// The lines that tell the player how the game ended, such as "quit without saving". They are kept until the profile is
// closed, whose own warnings would otherwise come after them: the verdict is the last thing the game prints.
class Verdict {
public:
    void Add(std::string line);
    // Writes the lines so far to the standard error stream, once each; from any thread.
    void Say();

private:
    std::mutex lock;
    std::vector<std::string> lines;
};

} // namespace app

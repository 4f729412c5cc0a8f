#pragma once

#include <memory>
#include <string>

namespace engine {

// Reads what a URL names. A file ("file://", with or without "jar:" before it) is done at once; a web address on a
// later frame. Copies share the one request.
class UrlLoader {
public:
    explicit UrlLoader(std::string url);

    bool IsDone() const;
    // Empty when all went well.
    const std::string& Error() const;
    const std::string& Bytes() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace engine

/*
 * Queues notices until they are taken, and notes the links opened on a headless machine.
 */
#include "engine/host/Platform.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {

void Platform::AddNotice(std::string text) {
    // Logging comes first, because the move below gives the text away.
    LogWarning(text);
    notices.push_back(std::move(text));
}

std::vector<std::string> Platform::TakeNotices() {
    return std::exchange(notices, {});
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

} // namespace engine

/*
 * Passes sharing requests and account links to the Java half, and turns its replies into the
 * events of NxSharingManager. Each form of ShareAll has its own ShareCallbacks, which puts the
 * callbacks in front of the content and makes the call.
 */
#include "platform/social/NxSharingManager.h"

#include "engine/base/Text.h"
#include "engine/base/WorldLocal.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Java = NxAndroidJavaSingletone<NxSharingManager>;

constexpr auto METHOD_INIT = "NxSharingManagerInit";
constexpr auto METHOD_SHARE = "NxSharingManagerShare";
constexpr auto METHOD_INSTAGRAM = "NxSharingOpenInstagramLink";

void ShareServiceComplete(const std::string& /*activity*/) {
    NxSharingManager::OnShareComplete.Raise(0);
}

void ShareServiceDismiss(const std::string& /*activity*/) {
    NxSharingManager::OnShareDismiss.Raise(0);
}

// The callbacks of one form of sharing, made on its first share and handed over again on every later one.
class ShareCallbacks {
public:
    void Share(const JavaArguments& content) {
        if (callbacks->empty())
            *callbacks = {ProxyCallback(&ShareServiceComplete, 0), ProxyCallback(NxSharingManager::OnSeriveOpened),
                          ProxyCallback(&ShareServiceDismiss, 0)};
        // The content goes into a copy, so the kept list holds nothing but the three callbacks.
        // Java receives them by position: complete, opened, dismiss, then the content.
        JavaArguments args = *callbacks;
        args.insert(args.end(), content.begin(), content.end());
        Java::CallStatic(METHOD_SHARE, args);
    }

private:
    WorldLocal<JavaArguments> callbacks;
};

ShareCallbacks textShares;
ShareCallbacks pictureShares;

// Writes each 16-bit unit with its high byte first and adds no byte order mark. 'A' becomes 00 41.
JavaBytes ToBigEndianUtf16(std::string_view text) {
    JavaBytes bytes;
    const auto add = [&bytes](char32_t unit) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(unit >> 8), static_cast<std::uint8_t>(unit)});
    };
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            add(character);
        } else {
            // Characters from 0x10000 up need a surrogate pair. For 0x1F600 the rest is 0xF600,
            // whose upper bits give 0xD83D, and the low ten bits 0x200 give 0xDE00. Taking off
            // 0x10000 does not change those low bits, so the second line can skip it.
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return bytes;
}

} // namespace

void NxSharingManager::Initialize() {
    Java::CallStatic(METHOD_INIT);
}

void NxSharingManager::OpenInstagramLink(const std::string& link) {
    Java::CallStatic(METHOD_INSTAGRAM, {link});
}

bool NxSharingManager::AvaliableService(std::string_view scheme) {
    return scheme.find("instagram") != std::string_view::npos;
}

bool NxSharingManager::OpenService(const std::string& scheme) {
    if (AvaliableService(scheme))
        OpenInstagramLink(scheme);
    return false;
}

void NxSharingManager::ShareAll(const std::string& text, const std::string& link) {
    // Here the text travels as UTF-16 bytes, while the picture form below sends it as a string.
    textShares.Share({ToBigEndianUtf16(text), link});
}

void NxSharingManager::ShareAll(const std::string& text, const std::string& link, const JavaBytes& image) {
    pictureShares.Share({text, link, image});
}

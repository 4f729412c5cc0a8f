/*
 * Localises popup texts and keeps button callbacks, for each world, under fresh GUID names.
 */
#include "platform/device/NxSystemPopupManager.h"

#include "core/text/LocalisationManager.h"
#include "engine/base/Guid.h"

using namespace engine;

namespace {

WorldLocal<std::map<std::string, Action<>>> sendersCallback;

} // namespace

std::string NxSystemPopupManager::CheckText(Text value) {
    return value.empty() ? "" : LocalisationManager::LocalizedStringOrSource(value);
}

std::string NxSystemPopupManager::CheckCallback(Action<> callback) {
    return callback ? sendersCallback->emplace(Guid::New().ToString(), std::move(callback)).first->first : "";
}

void NxSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // The entry leaves the map before it runs, so a callback can add others freely. An unknown or
    // already used name does nothing.
    if (const auto entry = sendersCallback->extract(callbackName))
        entry.mapped()();
}

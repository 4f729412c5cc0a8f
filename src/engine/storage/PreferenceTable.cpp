/*
 * Changes are made in memory and reach the storage only through Save. A failed save leaves them
 * marked as unsaved and sets a retry time, which RetryIfDue watches; a successful one clears both.
 */
#include "engine/storage/PreferenceTable.h"

#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr double RETRY_INTERVAL = 5; // seconds
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    // The type counts too: replacing int 1 with float 1 is a change, since variants of different
    // kinds are unequal.
    const auto found = values.find(key);
    if (found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    hasChanges = true;
}

void PreferenceTable::Delete(std::string_view key) {
    hasChanges |= values.erase(std::string(key)) > 0;
}

void PreferenceTable::DeleteAll() {
    hasChanges |= !values.empty();
    values.clear();
}

void PreferenceTable::Save() {
    if (!hasChanges)
        return;
    try {
        storage.Save(values);
    } catch (const std::exception& error) {
        // Only an unset retryTime raises the notice, so this test has to come before it is set
        // below.
        if (!retryTime)
            World::Current().GetDevices().platform->AddNotice(std::string("Your progress could not be saved (") +
                                                              error.what() + "). The game will keep trying.");
        retryTime = Time::RealElapsed() + RETRY_INTERVAL;
        failure = storage.Explain(error);
        return;
    }
    if (retryTime)
        LogInfo("Saving works again.");
    retryTime.reset();
    failure.reset();
    hasChanges = false;
}

void PreferenceTable::RetryIfDue() {
    if (retryTime && Time::RealElapsed() >= *retryTime)
        Save();
}

} // namespace engine

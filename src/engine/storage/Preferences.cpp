/*
 * Forwards the static preference calls to a pair of tables, which load their values as they are
 * built. The game's reads, writes and saves reach only the game table, while retries and failure
 * reports cover both. ServiceData() hands out the second table, which has to be saved through its
 * own Save, as Preferences::Save leaves it out.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/WorldLocal.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceTable.h"

namespace engine {

namespace {

struct Tables {
    PreferenceTable game{*World::Current().GetDevices().preferences};
    PreferenceTable services{*World::Current().GetDevices().serviceData};
};

WorldLocal<Tables> tables;

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return tables->game.Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return tables->game.Get(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    // The copy makes the template argument std::string, a kind that the variant holds; a
    // string_view is not one.
    return tables->game.Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    tables->game.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    tables->game.Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    tables->game.Set(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) {
    return tables->game.Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    tables->game.Delete(key);
}

void Preferences::DeleteAll() {
    tables->game.DeleteAll();
}

void Preferences::Save() {
    tables->game.Save();
}

void Preferences::RetryFailedSaves() {
    tables->game.RetryIfDue();
    tables->services.RetryIfDue();
}

const FailedSave* Preferences::WhyUnsaved() {
    // A failure of the game table hides one of the services. The pointer leads into the table, so
    // a later successful save invalidates it.
    return tables->game.Failure() ? tables->game.Failure() : tables->services.Failure();
}

std::string Preferences::SaveFailure() {
    const FailedSave* failure = WhyUnsaved();
    return failure ? failure->reason : "";
}

PreferenceTable& ServiceData() {
    return tables->services;
}

} // namespace engine

/*
 * Keeps a map of values in memory and exchanges it whole, as one JSON text, with the Java half.
 * Initialize signs in if needed, registers the two callbacks and asks for a load, whose answer
 * replaces the map. Setters and deletions work on the map, and Save sends it; getters read the map
 * and never wait for the service. Loading, saving and deleting in the cloud are skipped silently
 * until IsAuthenticated holds.
 */
#include "platform/games/NxSavedGamesGPGS.h"

#include "core/CustomDebug.h"
#include "core/json/JsonConvert.h"
#include "core/text/NumberText.h"
#include "engine/base/WorldLocal.h"
#include "engine/math/Scalar.h"
#include "platform/bridge/NxAndroidJavaCallback.h"
#include "platform/games/NxSocialGPGS.h"

#include <cmath>

using namespace engine;
using NxAndroidJavaCallback::ProxyCallback;

namespace {

using Progress = std::map<std::string, JsonValue>;

WorldLocal<Progress> gameProgress;
WorldLocal<bool> isInitialize;
WorldLocal<bool> isLoaded;

JavaClass Java() {
    return {"NxSocialGPGS", "NxSavedGamesGPGS"};
}

// The static empty value lets a missing key return a reference too. A reference to a stored value
// lasts until its key is erased or the map is replaced.
const JsonValue& Find(const std::string& key) {
    static const JsonValue none;
    const auto found = gameProgress->find(key);
    return found == gameProgress->end() ? none : found->second;
}

// A bool counts as 1 or 0, and anything else goes by its text, so the string "12.5" reads as 12.5.
// Text that is no number gives nothing, and the getters then use their default.
std::optional<double> FindNumber(const std::string& key) {
    const JsonValue& value = Find(key);
    return value.GetKind() == JsonValue::Kind::Bool ? std::optional(value.AsBool() ? 1.0 : 0.0)
                                                    : NumberText::Parse<double>(value.Text());
}

void JSONGameProgressLoaded(const std::string& json) {
    CustomDebug::Log("JSONGameProgressLoaded " + json);
    // Unreadable text gives no progress, and the map is then emptied rather than left as it was.
    const std::optional<Progress> loaded = JsonConvert::TryDeserializeObject<Progress>(json);
    *isLoaded = false;
    *gameProgress = loaded.value_or(Progress());
    // Handlers run with the new map in place but while IsLoaded still answers false, so they have
    // to go by the argument.
    NxSavedGamesGPGS::OnProgressLoad.Raise(loaded.has_value());
    *isLoaded = loaded.has_value();
}

void GameProgressSaved(bool isSuccess) {
    CustomDebug::Log(isSuccess ? "GameProgressSaved True" : "GameProgressSaved False");
    // The reload's answer replaces the map, so changes that failed to save are dropped when it
    // arrives. The request goes out before the handlers of OnProgressSaved hear of the failure.
    if (!isSuccess) {
        *isLoaded = false;
        NxSavedGamesGPGS::LoadGameProgress();
    }
    NxSavedGamesGPGS::OnProgressSaved.Raise(isSuccess);
}

} // namespace

// May take two passes. A signed-out player is sent to sign in, and success calls this again from
// the top; after a failure nothing is marked, so a later call can try afresh.
void NxSavedGamesGPGS::Initialize() {
    if (*isInitialize)
        return;
    Java().CallStatic("NxSavedGamesGPGSInit");
    if (!NxLocalUserGPGS::Instance().Authenticated()) {
        CustomDebug::Log("Try Authenticate for Initialize NxSavedGamesGPGS");
        NxLocalUserGPGS::Instance().Authenticate([](bool isSuccess) {
            if (isSuccess)
                Initialize();
        });
        return;
    }
    // The order matters from here: IsAuthenticated tests the flag, so LoadGameProgress would
    // return at once without it, and the callbacks have to be registered before an answer can
    // come.
    CustomDebug::Log("NxSavedGamesGPGS Initialized");
    *isInitialize = true;
    Java().CallStatic("NxSavedGamesGPGSSetCallbacks",
                      {ProxyCallback(&GameProgressSaved), ProxyCallback(&JSONGameProgressLoaded)});
    LoadGameProgress();
}

// Asks more than a signed-in player: Initialize must have finished and both permissions must be
// granted.
bool NxSavedGamesGPGS::IsAuthenticated() {
    const NxSocialGPGS& social = NxSocialGPGS::Instance();
    return *isInitialize && social.HasPermission(NxGooglePermission::DriveAppFolder) &&
           social.HasPermission(NxGooglePermission::GamesLite);
}

bool NxSavedGamesGPGS::IsLoaded() {
    return *isLoaded;
}

void NxSavedGamesGPGS::LoadGameProgress() {
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Load GameProgress");
    Java().CallStatic("NxSavedGamesGPGSLoadGameProgress");
}

// Sends the whole map, not just what changed. When the call is skipped, the values stay in memory.
void NxSavedGamesGPGS::Save() {
    if (!IsAuthenticated())
        return;
    const std::string json = JsonConvert::SerializeObject(*gameProgress);
    CustomDebug::Log("Save GameProgress " + json);
    Java().CallStatic("NxSavedGamesGPGSSaveGameProgress", {json});
}

// Leaves the map in memory alone, unlike DeleteAll, which empties the map and saves it.
void NxSavedGamesGPGS::DeleteGameProgress() {
    if (!IsAuthenticated())
        return;
    CustomDebug::Log("Delete GameProgress");
    Java().CallStatic("NxSavedGamesGPGSDeleteGameProgress");
}

void NxSavedGamesGPGS::SetValue(const std::string& key, JsonValue value, bool saveServerImmediately) {
    gameProgress->insert_or_assign(key, std::move(value));
    if (saveServerImmediately)
        Save();
}

void NxSavedGamesGPGS::SetBool(const std::string& key, bool value, bool saveServerImmediately) {
    SetValue(key, value, saveServerImmediately);
}

void NxSavedGamesGPGS::SetInt(const std::string& key, int value, bool saveServerImmediately) {
    SetValue(key, value, saveServerImmediately);
}

void NxSavedGamesGPGS::SetFloat(const std::string& key, float value, bool saveServerImmediately) {
    SetValue(key, value, saveServerImmediately);
}

void NxSavedGamesGPGS::SetDouble(const std::string& key, double value, bool saveServerImmediately) {
    SetValue(key, value, saveServerImmediately);
}

void NxSavedGamesGPGS::SetString(const std::string& key, const std::string& value, bool saveServerImmediately) {
    SetValue(key, value, saveServerImmediately);
}

// Stored in its JSON form, which GetDateTime reads back.
void NxSavedGamesGPGS::SetDateTime(const std::string& key, DateTime value, bool saveServerImmediately) {
    SetValue(key, Pelajson::Json::ToJsonValue(TypeOf<DateTime>(), &value), saveServerImmediately);
}

// Any number but 0 is true, so 0.5 counts as true.
bool NxSavedGamesGPGS::GetBool(const std::string& key, bool defaultValue) {
    return FindNumber(key).value_or(defaultValue ? 1 : 0) != 0;
}

// Rounds before converting, so 2.7 gives 3. Under the default rounding mode halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int NxSavedGamesGPGS::GetInt(const std::string& key, int defaultValue) {
    return TruncateToInt(std::nearbyint(GetDouble(key, defaultValue)));
}

float NxSavedGamesGPGS::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double NxSavedGamesGPGS::GetDouble(const std::string& key, double defaultValue) {
    return FindNumber(key).value_or(defaultValue);
}

std::string NxSavedGamesGPGS::GetString(const std::string& key, const std::string& defaultValue) {
    const JsonValue& value = Find(key);
    // A stored empty string is a real value and comes back as it is; the default is for a missing
    // key or another kind without text.
    return value.GetKind() == JsonValue::Kind::String || !value.Text().empty() ? value.Text() : defaultValue;
}

DateTime NxSavedGamesGPGS::GetDateTime(const std::string& key, DateTime defaultValue) {
    // The value is written out as JSON and read again as a date, so whatever does not parse as one
    // yields the default.
    return JsonConvert::TryDeserializeObject<DateTime>(JsonConvert::SerializeObject(Find(key))).value_or(defaultValue);
}

bool NxSavedGamesGPGS::HasKey(const std::string& key) {
    return gameProgress->contains(key);
}

void NxSavedGamesGPGS::DeleteKey(const std::string& key) {
    if (gameProgress->erase(key) > 0)
        Save();
}

void NxSavedGamesGPGS::DeleteAll() {
    // The exchange empties the map and hands back the old contents, which tell whether there is
    // anything to save.
    if (!std::exchange(*gameProgress, {}).empty())
        Save();
}

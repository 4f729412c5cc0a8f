#pragma once

#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "standins/services/Request.h"

// The online services, for one player. They want the token or password that the game's settings hold, and keep their
// records in the profile.
namespace standins {

engine::HttpResponse AnswerUserData(const Request& request);
// Checks the token for the tournament too, and passes its requests on.
engine::HttpResponse AnswerLeaderboard(const Request& request);
engine::HttpResponse AnswerTournament(const Request& request);
engine::HttpResponse AnswerTime(const Request& request);

// As the services write it.
std::string ServerTime();

template <class T>
std::optional<T> LoadRecord(std::string_view key) {
    return JsonConvert::TryDeserializeObject<T>(engine::ServiceData().Get<std::string>(key));
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    engine::ServiceData().Set(key, JsonConvert::SerializeObject(record));
    engine::ServiceData().Save();
}

} // namespace standins

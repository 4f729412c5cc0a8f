#pragma once

#include "core/preferences/CustomPlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

// When a write reaches the disk.
enum class Saved { Later, AtOnce };

// A value of the saved game under one key, with no copy in memory. It reads like a getter:
//     stats.PreviousMapLevel()    stats.PreviousMapLevel.Set(3)    stats.PreviousMapLevel.Add(1)
// T is a bool, int, float, string, DateTime or enumeration.
template <class T>
class Stored {
public:
    // The key must outlive this.
    explicit Stored(std::string_view key, T defaultValue = {}, Saved saved = Saved::Later)
        : key(key), defaultValue(defaultValue), saved(saved) {}
    // A number that the game keeps between lowest and highest. A save edited by hand, or written by a later version,
    // may hold any number: it is read as the nearest that the game can reach, and no more is ever stored.
    Stored(std::string_view key, T defaultValue, Saved saved, T lowest,
           T highest) requires std::is_same_v<T, int> || std::is_same_v<T, float>
        : key(key), defaultValue(defaultValue), saved(saved), reach{{lowest, highest}} {}

    T operator()() const { return Or(defaultValue); }
    // For a default that is not known in advance.
    T Or(T fallback) const {
        if constexpr (std::is_same_v<T, bool>)
            return CustomPlayerPrefs::GetBool(key, fallback);
        else if constexpr (std::is_same_v<T, float>)
            return Within(FiniteOr(CustomPlayerPrefs::GetFloat(key, fallback), fallback));
        else if constexpr (std::is_same_v<T, engine::DateTime>)
            return CustomPlayerPrefs::GetDateTime(key, fallback);
        else if constexpr (std::is_same_v<T, std::string>)
            return CustomPlayerPrefs::GetString(key, fallback);
        else if constexpr (std::is_same_v<T, int>)
            return Within(CustomPlayerPrefs::GetInt(key, fallback));
        else
            return static_cast<T>(CustomPlayerPrefs::GetInt(key, static_cast<int>(fallback)));
    }
    bool HasValue() const { return CustomPlayerPrefs::HasKey(key); }
    std::string_view Key() const { return key; }
    // The nearest value that may be stored.
    T Within(T value) const {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>)
            if (reach)
                return std::clamp(value, reach->first, reach->second);
        return value;
    }

    void Set(T value) const {
        value = Within(value);
        const bool isAtOnce = saved == Saved::AtOnce;
        if constexpr (std::is_same_v<T, bool>)
            CustomPlayerPrefs::SetBool(key, value, isAtOnce);
        else if constexpr (std::is_same_v<T, float>)
            CustomPlayerPrefs::SetFloat(key, value, isAtOnce);
        else if constexpr (std::is_same_v<T, engine::DateTime>)
            CustomPlayerPrefs::SetDateTime(key, value, isAtOnce);
        else if constexpr (std::is_same_v<T, std::string>)
            CustomPlayerPrefs::SetString(key, std::move(value), isAtOnce);
        else
            CustomPlayerPrefs::SetInt(key, static_cast<int>(value), isAtOnce);
    }
    void Add(T amount) const { Set((*this)() + amount); }

private:
    static float FiniteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

    std::string_view key;
    T defaultValue;
    Saved saved;
    std::optional<std::pair<T, T>> reach;
};

// A stored local time that, until it is first written, lies a number of days before now.
class StoredRecentDate {
public:
    explicit StoredRecentDate(std::string_view key, int daysAgo = 0, Saved saved = Saved::Later)
        : stored(key, {}, saved), daysAgo(daysAgo) {}

    engine::DateTime operator()() const {
        return stored.Or(engine::DateTime::Now() - engine::TimeSpan::FromDays(daysAgo));
    }
    bool HasValue() const { return stored.HasValue(); }
    void Set(engine::DateTime value) const { stored.Set(value); }

private:
    Stored<engine::DateTime> stored;
    int daysAgo;
};

// A stored moment that has passed, such as the last claim of a daily allowance. One that lies after `latest`, the
// latest that any clock to be believed shows, was written by a clock, or with an answer of the time service, that had a
// fault: it is pulled back to now, and stored so, so that it holds nothing back until that date comes round.
template <class StoredDate>
engine::DateTime PulledBack(const StoredDate& stored, engine::DateTime now, engine::DateTime latest) {
    const engine::DateTime moment = stored();
    if (moment <= latest)
        return moment;
    stored.Set(now);
    return now;
}

// A list stored as JSON; empty when there is none that can be read.
template <class T>
class StoredList {
public:
    explicit StoredList(std::string_view key, Saved saved = Saved::Later) : key(key), saved(saved) {}

    std::vector<T> operator()() const {
        return CustomPlayerPrefs::GetObjectValue<std::vector<T>>(key).value_or(std::vector<T>());
    }
    bool Contains(const T& wanted) const {
        for (const T& item : (*this)())
            if (item == wanted)
                return true;
        return false;
    }

    void Set(const std::vector<T>& items) const {
        CustomPlayerPrefs::SetObjectValue(key, items, saved == Saved::AtOnce);
    }
    void Append(const T& item) const {
        std::vector<T> items = (*this)();
        items.push_back(item);
        Set(items);
    }

private:
    std::string_view key;
    Saved saved;
};

// A record stored as JSON; none when there is none that can be read.
template <class T>
class StoredRecord {
public:
    explicit StoredRecord(std::string_view key) : key(key) {}

    std::optional<T> operator()() const { return CustomPlayerPrefs::GetObjectValue<T>(key); }
    void Set(const std::optional<T>& value) const { CustomPlayerPrefs::SetObjectValue(key, value); }

private:
    std::string_view key;
};

#pragma once

#include "core/preferences/CustomPlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

// When a write reaches the disk.
enum class Saved { Later, AtOnce };

// The numbers that a stored number may hold. A save edited by hand, or written by a later version, may hold any: it is
// read as the nearest within these bounds, and no more is ever stored.
template <class T>
struct Range {
    T lowest;
    T highest;

    // NaN has no nearest, and reads as the fallback.
    constexpr T Nearest(T value, [[maybe_unused]] T fallback) const {
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(value))
                value = fallback;
        return std::clamp(value, lowest, highest);
    }
    // The sum, or the nearest bound that it passes: it never wraps.
    constexpr T Sum(T value, T amount) const {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::clamp<long long>(static_cast<long long>(value) + amount, lowest, highest));
        else
            return Nearest(value + amount, lowest);
    }
};

// Of what a player does, a count (matches, kicks, launches, days, taps, videos), a distance in feet or an amount of
// coins: no player comes near the top, and adding to it what any match brings never wraps.
inline constexpr Range<int> ANY_COUNT{0, 999'999'999};
// The same, for coins summed over a game, minutes played and distances in world units.
inline constexpr Range<float> ANY_AMOUNT{0, 1e9f};

template <class T>
concept StoredNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;

// A value of the saved game under one key, with no copy in memory. It reads like a getter:
//     stats.PreviousMapLevel()    stats.PreviousMapLevel.Set(3)    stats.PreviousMapLevel.Add(1)
// T is a bool, int, float, string, DateTime or enumeration. An int or a float is kept within a range of its own.
template <class T>
class Stored {
public:
    // The key must outlive this.
    explicit Stored(std::string_view key, T defaultValue = {}, Saved saved = Saved::Later) requires(!StoredNumber<T>)
        : key(key), defaultValue(defaultValue), saved(saved) {}
    Stored(std::string_view key, Range<T> range, T defaultValue = {},
           Saved saved = Saved::Later) requires StoredNumber<T>
        : key(key), defaultValue(defaultValue), saved(saved), range(range) {}

    T operator()() const { return Or(defaultValue); }
    // For a default that is not known in advance.
    T Or(T fallback) const {
        if constexpr (std::is_same_v<T, bool>)
            return CustomPlayerPrefs::GetBool(key, fallback);
        else if constexpr (std::is_same_v<T, float>)
            return range.Nearest(CustomPlayerPrefs::GetFloat(key, fallback), fallback);
        else if constexpr (std::is_same_v<T, engine::DateTime>)
            return CustomPlayerPrefs::GetDateTime(key, fallback);
        else if constexpr (std::is_same_v<T, std::string>)
            return CustomPlayerPrefs::GetString(key, fallback);
        else if constexpr (std::is_same_v<T, int>)
            return range.Nearest(CustomPlayerPrefs::GetInt(key, fallback), fallback);
        else
            return static_cast<T>(CustomPlayerPrefs::GetInt(key, static_cast<int>(fallback)));
    }
    bool HasValue() const { return CustomPlayerPrefs::HasKey(key); }
    std::string_view Key() const { return key; }
    // The nearest value that may be stored.
    T Within(T value) const requires StoredNumber<T> { return range.Nearest(value, defaultValue); }

    void Set(T value) const {
        const bool isAtOnce = saved == Saved::AtOnce;
        if constexpr (std::is_same_v<T, bool>)
            CustomPlayerPrefs::SetBool(key, value, isAtOnce);
        else if constexpr (std::is_same_v<T, float>)
            CustomPlayerPrefs::SetFloat(key, Within(value), isAtOnce);
        else if constexpr (std::is_same_v<T, engine::DateTime>)
            CustomPlayerPrefs::SetDateTime(key, value, isAtOnce);
        else if constexpr (std::is_same_v<T, std::string>)
            CustomPlayerPrefs::SetString(key, std::move(value), isAtOnce);
        else if constexpr (std::is_same_v<T, int>)
            CustomPlayerPrefs::SetInt(key, Within(value), isAtOnce);
        else
            CustomPlayerPrefs::SetInt(key, static_cast<int>(value), isAtOnce);
    }
    void Add(T amount) const requires StoredNumber<T> { Set(range.Sum((*this)(), amount)); }

private:
    struct NoRange {};

    std::string_view key;
    T defaultValue;
    Saved saved;
    [[no_unique_address]] std::conditional_t<StoredNumber<T>, Range<T>, NoRange> range;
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

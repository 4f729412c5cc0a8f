#pragma once

#include "engine/base/Action.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Callbacks that wait, by key, for one answer.
template <class T>
class CallbackCache {
public:
    void AddCallback(const std::string& key, engine::Action<T> callback) {
        std::vector<engine::Action<T>>& waiting = callbacks[key];
        if (std::ranges::find(waiting, callback) == waiting.end())
            waiting.push_back(std::move(callback));
    }

    // Answers and forgets everyone who waits for the key; false when nobody does.
    bool Call(const std::string& key, T argument) {
        const auto waiting = callbacks.extract(key);
        if (waiting.empty())
            return false;
        for (const engine::Action<T>& callback : waiting.mapped())
            callback(argument);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<engine::Action<T>>> callbacks;
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <vector>

namespace ObjectExtension {

// True for an empty handle and for one whose object is gone; a plain value is never null.
template <class T>
bool IsNull([[maybe_unused]] const T& value) {
    if constexpr (std::is_base_of_v<engine::Handle, T>)
        return !value;
    else
        return false;
}

} // namespace ObjectExtension

namespace ArrayExtention {

// These three give a default value for an empty list.
template <class T>
T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

template <class T>
T LastObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
T RandomObject(const std::vector<T>& list, engine::RandomSource& random = engine::GameRandom()) {
    return list.empty() ? T{} : list[random.RangeInt(0, static_cast<int>(list.size()))];
}

// The first record whose member equals the value; null when there is none.
template <class List, class Member, class Value>
auto FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

template <class T>
bool ArrayContains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
    return !ObjectExtension::IsNull(value) && std::ranges::find(list, value) != list.end();
}

// Places where the first list has no object are not compared.
template <class T>
bool ArrayEqual(const std::vector<T>& first, const std::vector<T>& second) {
    return std::ranges::equal(first, second,
                              [](const T& a, const T& b) { return ObjectExtension::IsNull(a) || a == b; });
}

// What only the first has, then what only the second has.
template <class T>
std::vector<T> Diff(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> result;
    const auto addMissing = [&](const std::vector<T>& from, const std::vector<T>& other) {
        for (const T& item : from)
            if (std::ranges::find(other, item) == other.end())
                result.push_back(item);
    };
    addMissing(first, second);
    addMissing(second, first);
    return result;
}

// A list of the wrong length is replaced by one of default values.
template <class T>
std::vector<T>& EnsureLength(std::vector<T>& list, std::size_t desiredLength, bool ensureAtLeast) {
    if (ensureAtLeast ? list.size() < desiredLength : list.size() != desiredLength)
        list.assign(desiredLength, T{});
    return list;
}

} // namespace ArrayExtention

// A queue over a list. Peek and Dequeue throw when it is empty.
namespace ListQueueExtension {

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

template <class T>
const T& Peek(const std::vector<T>& list) {
    return list.at(0);
}

template <class T>
T Dequeue(std::vector<T>& list) {
    T first = std::move(list.at(0));
    list.erase(list.begin());
    return first;
}

} // namespace ListQueueExtension

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an int-sized enum class whose names content, JSON and logs can use:
//     ENGINE_ENUM(Weather, Calm = 0, Wind = 1 << 4, Gale = Wind + 1, Storm);
// A value is made of numbers and earlier names, joined by +, | or <<. The language cannot list an enumeration's
// names, so this is the one place where only a macro will do.
#define ENGINE_ENUM(Name, ...)                                                                                         \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                                                                  \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) {                                              \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

// The names and values of one enumeration, in declared order.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    // The declaration's text must outlive this.
    explicit EnumNames(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries; }
    std::optional<int> ValueOf(std::string_view name) const;
    // The first name with this value, or else the number.
    std::string NameOf(int value) const;

private:
    int Evaluate(std::string_view expression) const;

    std::vector<Entry> entries;
};

template <class E>
const EnumNames& NamesOf() {
    static const EnumNames names(EnumDeclaration(E{}));
    return names;
}

template <class E>
std::string EnumName(E value) {
    return NamesOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumByName(std::string_view name) {
    const std::optional<int> value = NamesOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declared order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumNames::Entry& entry : NamesOf<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

// For enumerations of bits: whether the two share one.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

} // namespace engine

#include "engine/data/Enum.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    for (const std::string_view item : Split(declaration, ',')) {
        const std::size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        if (name.empty())
            continue;
        const int value = equals == std::string_view::npos ? next : Evaluate(item.substr(equals + 1));
        entries.push_back({name, value});
        next = static_cast<int>(static_cast<unsigned>(value) + 1);
    }
}

int EnumNames::Evaluate(std::string_view expression) const {
    // Loosest operator first, as in C++.
    for (const std::string_view symbol : {"|", "<<", "+"}) {
        const std::size_t at = expression.rfind(symbol);
        if (at == std::string_view::npos)
            continue;
        const int left = Evaluate(expression.substr(0, at));
        const int right = Evaluate(expression.substr(at + symbol.size()));
        return symbol == "|" ? left | right : symbol == "<<" ? left << right : left + right;
    }

    const std::string_view term = Trim(expression);
    if (const std::optional<int> named = ValueOf(term))
        return *named;
    const bool isHex = term.starts_with("0x");
    const char* end = term.data() + term.size();
    std::int64_t number = 0;
    if (std::from_chars(term.data() + (isHex ? 2 : 0), end, number, isHex ? 16 : 10).ptr != end)
        throw std::logic_error("Cannot read the enumeration value " + std::string(term));
    return static_cast<int>(number);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? std::optional(found->value) : std::nullopt;
}

std::string EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found != entries.end() ? std::string(found->name) : std::to_string(value);
}

} // namespace engine

/*
 * Lays out pairs as a count and two parallel lists at the end of an argument list: two pairs after
 * an event name give the name, 2, both keys and both values.
 */
#include "platform/analytics/EventParameters.h"

JavaArguments WithParameters(JavaArguments args, const std::optional<EventParameters>& parameters) {
    if (!parameters) {
        // Only absent parameters give nulls; a present but empty list gives 0 and two empty lists.
        args.insert(args.end(), {0, JavaValue(), JavaValue()});
        return args;
    }
    JavaStrings keys;
    JavaStrings values;
    for (const auto& [key, value] : *parameters) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    args.insert(args.end(), {static_cast<int>(keys.size()), keys, values});
    return args;
}

#include "support/game/Bridge.h"

#include "engine/host/ImmediateGui.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// A visitor for the values of a JavaValue. The exact overloads win over the generic one at the
// end, which leaves the rest to fmt. Bytes become two hex digits each, run together, so 10 and 255
// give "0aff"; a missing string in a list is spelled null, as in "[a|null]".
struct Speller {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const JavaCallback&) const { return "callback"; }
    std::string operator()(const JavaBytes& bytes) const { return fmt::format("{:02x}", fmt::join(bytes, "")); }
    std::string operator()(const JavaStrings& strings) const {
        std::vector<std::string> items;
        for (const std::optional<std::string>& item : strings)
            items.push_back(item.value_or("null"));
        return fmt::format("[{}]", fmt::join(items, "|"));
    }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

} // namespace

std::vector<std::string> TakeJavaCalls(std::string_view part) {
    std::vector<std::string> calls;
    for (const standins::JavaCall& call : standins::Java().Calls(part)) {
        std::vector<std::string> args;
        for (const JavaValue& value : call.args)
            args.push_back(std::visit(Speller(), value));
        calls.push_back(fmt::format("{}({})", call.method, fmt::join(args, ", ")));
    }
    // The texts are complete by now. Nothing here limits the forgetting to the calls that matched
    // the part.
    standins::Java().ForgetCalls();
    return calls;
}

void AddManagers(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        Instantiate(Resources::Load<SceneObject>("templates/managers/" + std::string(name)));
}

void TapControl(TestWorld& world, std::string_view text) {
    // A failed assertion leaves this function but not the test that called it, which goes on
    // without the tap.
    ASSERT_TRUE(world.RunUntil([&] { return ImmediateGui::FindControl(text).has_value(); }, 3)) << "no " << text;
    world.Tap(*ImmediateGui::FindControl(text));
    world.Tick(2);
}

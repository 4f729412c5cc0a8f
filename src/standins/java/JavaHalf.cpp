/*
 * Keeps the table of methods that the game may call and dispatches each call by name, class and
 * argument kinds. Accept, Perform and Reply all come down to Compute, which adds an entry.
 * CallStatic records a call before it runs the handler, both as the latest of its method, where
 * Report later finds callbacks, and in a bounded list for Calls. Callbacks are posted to the
 * world, so they do not run inside the call that they answer.
 */
#include "standins/java/JavaHalf.h"

#include "engine/scene/World.h"
#include "platform/bridge/NxAndroidJavaCallback.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

using namespace engine;

namespace standins {
namespace {

constexpr std::size_t MAX_RECENT_CALLS = 2048;
// In the order of JavaValue's alternatives.
constexpr std::string_view KIND_LETTERS = "-ZIJFDSTBC";
constexpr std::string_view NULLABLE_LETTERS = "STBC";

// A null has index 0, whose letter no signature uses, so it is checked against the nullable
// letters instead. Kinds must match exactly: an int has index 2 and fits I, but not J.
bool Fits(char letter, const JavaValue& value) {
    return std::holds_alternative<std::monostate>(value) ? NULLABLE_LETTERS.find(letter) != std::string_view::npos
                                                         : KIND_LETTERS[value.index()] == letter;
}

} // namespace

// Anything but a callback at this index is passed over, while an index past the end throws. The
// posted task owns its callback and values, as the call may no longer exist when it runs.
void JavaCall::Answer(std::size_t index, JavaArguments values) const {
    if (const JavaCallback* callback = std::get_if<JavaCallback>(&args.at(index)))
        World::Current().Post([callback = *callback, values = std::move(values)] { callback->OnCallback(values); });
}

// Without a package the name is used twice: NxActivity becomes com.nxkit.NxActivity.NxActivity.
// The result must equal the class name that the game passes to CallStatic.
JavaHalf::Class::Class(JavaHalf& half, std::string_view name, std::string_view package)
    : half(half), fullName(fmt::format("com.nxkit.{}.{}", package.empty() ? name : package, name)) {}

void JavaHalf::Class::Accept(const std::string& method, std::string signature, JavaValue result) {
    Compute(method, std::move(signature), [result = std::move(result)](const JavaCall&) { return result; });
}

void JavaHalf::Class::Perform(const std::string& method, std::string signature,
                              std::function<void(const JavaCall&)> action) {
    Compute(method, std::move(signature), [action = std::move(action)](const JavaCall& call) {
        action(call);
        return JavaValue();
    });
}

void JavaHalf::Class::Compute(const std::string& method, std::string signature, Handler handler) {
    // Entries are added, not replaced, which is what allows overloads. If name, class and
    // signature are all the same, the first one added is found.
    half.methods.emplace(method, Method{fullName, std::move(signature), std::move(handler)});
}

void JavaHalf::Class::Reply(const std::string& method, std::string signature, JavaArguments values) {
    // The signature must end in C: for SC, the answer goes through argument 1.
    Perform(method, std::move(signature),
            [values = std::move(values)](const JavaCall& call) { call.Answer(call.args.size() - 1, values); });
}

JavaValue JavaHalf::CallStatic(std::string_view className, std::string_view methodName, const JavaArguments& args) {
    const auto [first, last] = methods.equal_range(methodName);
    const auto found = std::find_if(first, last, [&](const auto& entry) {
        return entry.second.className == className && std::ranges::equal(entry.second.signature, args, Fits);
    });
    // An unknown name leaves an empty range and ends here too. Such a call is not recorded.
    if (found == last)
        throw std::invalid_argument(fmt::format("{} has no method {} for these arguments", className, methodName));

    const JavaCall call{found->first, args};
    // Keyed by name alone, so overloads share one entry. The entry survives when the call drops
    // out of the recent list, so callbacks registered long ago are still found.
    lastCalls[call.method] = call;
    if (recentCalls.size() == MAX_RECENT_CALLS)
        recentCalls.pop_front();
    recentCalls.push_back(call);
    return found->second.handler(call);
}

// The pointer leads into the map: calls of other methods leave it valid, but the next call of this
// one overwrites what it points to.
const JavaCall* JavaHalf::LastCall(std::string_view method) const {
    const auto found = lastCalls.find(method);
    return found == lastCalls.end() ? nullptr : &found->second;
}

void JavaHalf::Report(std::string_view method, std::size_t index, JavaArguments values) const {
    if (const JavaCall* call = LastCall(method))
        call->Answer(index, std::move(values));
}

// Gives copies. After ForgetCalls this list is empty, though LastCall still finds the callbacks.
std::vector<JavaCall> JavaHalf::Calls(std::string_view part) const {
    std::vector<JavaCall> calls;
    std::ranges::copy_if(recentCalls, std::back_inserter(calls),
                         [part](const JavaCall& call) { return call.method.find(part) != std::string::npos; });
    return calls;
}

// Replaces the handler of every overload with this name, in whatever class, and the former
// handlers are lost. Signatures stay, so arguments are still checked.
void JavaHalf::Script(std::string_view method, const Handler& handler) {
    const auto [first, last] = methods.equal_range(method);
    if (first == last)
        throw std::invalid_argument(fmt::format("The Java half has no method {}", method));
    std::for_each(first, last, [&](auto& entry) { entry.second.handler = handler; });
}

} // namespace standins

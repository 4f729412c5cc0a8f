#pragma once

#include "platform/bridge/JavaClass.h"

#include <deque>
#include <functional>
#include <map>

namespace standins {

// One call from the game.
struct JavaCall {
    template <class T>
    const T& Get(std::size_t index) const {
        return std::get<T>(args.at(index));
    }
    const std::string& Text(std::size_t index) const { return Get<std::string>(index); }
    // Calls the callback among the arguments, on a later frame. Nothing happens for a null.
    void Answer(std::size_t index, JavaArguments values = {}) const;

    std::string method;
    JavaArguments args;
};

// The bridge's Java half: every method that the game may call, by class and name, and what was called lately.
class JavaHalf final : public IJavaHalf {
public:
    using Handler = std::function<JavaValue(const JavaCall&)>;

    // Adds methods to one class. A signature has a letter for each parameter: Z bool, I int, J long, F float, D double,
    // S string, T strings, B bytes, C callback. The last four may be null.
    class Class {
    public:
        Class(JavaHalf& half, std::string_view name, std::string_view package = {});

        // A method that always gives the same result, by default none.
        void Accept(const std::string& method, std::string signature = {}, JavaValue result = {});
        void Perform(const std::string& method, std::string signature, std::function<void(const JavaCall&)> action);
        void Compute(const std::string& method, std::string signature, Handler handler);
        // A method that answers through the callback that is its last parameter.
        void Reply(const std::string& method, std::string signature, JavaArguments values);

    private:
        JavaHalf& half;
        std::string fullName;
    };

    JavaValue CallStatic(std::string_view className, std::string_view methodName, const JavaArguments& args) override;

    // The latest call of a method, which is how callbacks and settings are remembered. Null when there was none.
    const JavaCall* LastCall(std::string_view method) const;
    // Answers through a callback given in that call, if it has been made.
    void Report(std::string_view method, std::size_t index, JavaArguments values = {}) const;

    // For tests. The calls are the latest few thousand whose method's name holds the text, oldest first.
    std::vector<JavaCall> Calls(std::string_view part = {}) const;
    void ForgetCalls() { recentCalls.clear(); }
    void Script(std::string_view method, const Handler& handler);

private:
    struct Method {
        std::string className;
        std::string signature;
        Handler handler;
    };

    std::multimap<std::string, Method, std::less<>> methods;
    std::map<std::string, JavaCall, std::less<>> lastCalls;
    std::deque<JavaCall> recentCalls;
};

} // namespace standins

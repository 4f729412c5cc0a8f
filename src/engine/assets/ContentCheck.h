#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
struct Field;

// Loads content and gathers what is wrong with it: load errors, Required and Names fields, and each object's Validate.
class ContentCheck {
public:
    // Names of a kind are looked for among the resources of the folder so called, unless the kind is given a test.
    void SetNameTest(std::string kind, std::function<bool(std::string_view)> exists);

    void CheckResource(std::string_view path);
    void CheckAllResources();
    // "file:line: message", each once.
    const std::vector<std::string>& Errors() const { return errors; }

    // For Validate: these blame the object being checked.
    void Fail(std::string_view message);
    void Require(bool condition, std::string_view message);
    // An empty name is no name, and passes.
    void RequireName(std::string_view kind, std::string_view name);

private:
    void CheckTree(SceneObject& object);
    void CheckObject(Object& object);
    void CheckField(const Field& field, void* value);
    void Report(std::string error);

    std::map<std::string, std::function<bool(std::string_view)>, std::less<>> nameTests;
    std::vector<std::string> errors;
    const Object* current = nullptr;
};

} // namespace engine

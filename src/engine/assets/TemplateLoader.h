#pragma once

#include "engine/assets/ValueReader.h"
#include "engine/scene/SceneObject.h"

#include <deque>

namespace engine {

// Makes one template from its description: first the whole tree, then the components' fields, which may refer to any
// part of it.
class TemplateLoader final : private ValueReader {
public:
    // The description must last until the components have been read.
    SceneObject& BuildTree(std::string name, const DataNode& description);
    void ReadComponents();

private:
    // The object that a file was applied to, and how many files were being applied then.
    struct Scope {
        SceneObject* root;
        int depth;
    };
    struct PendingFields {
        Component* component;
        const DataNode* node;
        SceneObject* scopeRoot;
    };

    void Apply(SceneObject& object, const DataNode& node, Scope scope);
    bool ApplyProperty(SceneObject& object, const DataNode& property);
    void ApplyComponent(SceneObject& object, const DataNode& node, Scope scope);
    static SceneObject& ChildFor(SceneObject& object, const DataNode& node);

    Handle FindInTree(const DataNode& node, const ReferenceType& type) override;
    std::vector<Handle> FindAllInTree(const DataNode& node, const ReferenceType& type) override;
    Ref<Transform> FindByPath(const DataNode& node, std::string_view path) const;

    std::deque<DataNode> bases;
    std::map<std::pair<std::uint64_t, std::string>, Component*> componentsByKey; // by object and "Class#label"
    std::vector<PendingFields> pending;
    const PendingFields* reading = nullptr;
};

} // namespace engine

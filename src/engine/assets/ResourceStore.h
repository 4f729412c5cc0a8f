#pragma once

#include "engine/assets/Resources.h"
#include "engine/data/DataNode.h"

namespace engine {

class ValueReader;

// What stands behind Resources: the index of the baked folder, the descriptions read from it, and all that is loaded.
class ResourceStore {
public:
    using FileLoader = Ref<Resource> (*)(const std::string& file);

    ResourceStore();
    static ResourceStore& Current();
    static void AddFileKind(std::string extension, FileLoader load);

    bool Exists(std::string_view path) const { return entries.contains(path); }
    std::vector<std::string> List(std::string_view prefix) const;
    void Define(std::string path, DataNode description);
    // True for a file that exists only to be extended.
    bool IsAbstract(std::string_view path);

    // The resource, or the component on a template's root, that the type accepts; null when there is none.
    Object* Load(std::string_view path, const ReferenceType& type);
    Resource& LoadInPlace(const DataNode& node, const std::string& defaultClass, ValueReader& reader);

    // The description that a node extends, with its parameters filled in. Depth counts the files extended so far.
    DataNode BaseOf(const DataNode& node, int depth);

    Resource& Create(const RecordType& type);
    void Release(const Resource& resource);

private:
    struct Entry {
        std::string extension;
        std::optional<DataNode> description;
        Ref<Object> loaded;
    };

    // Throws a DamagedInstall when a file that the bake made is gone.
    void RequireListedFiles() const;
    // A baked file that cannot be read or decoded throws a DamagedInstall: it was complete once it was baked.
    const DataNode& DescriptionOf(const std::string& path, Entry& entry) const;
    void LoadEntry(const std::string& path, Entry& entry);
    // The class that a description names, itself or through what it extends; null for a template.
    const RecordType* ClassOf(const DataNode& node, int depth);
    Resource& CreateFor(const DataNode& node, const RecordType& type);
    void ReadResource(Resource& resource, const DataNode& node, ValueReader& reader, int depth);

    std::string folder;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<Resource>> resources;
};

} // namespace engine

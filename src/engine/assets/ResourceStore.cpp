/*
 * Indexes the content folder by path and loads each entry when it is first asked for. An entry is
 * either a file for a registered loader or a description, which becomes a resource when it or
 * something it extends names a class, and a scene tree otherwise. DescriptionOf reads and caches
 * the raw description, BaseOf follows "extends" one step with parameters filled in, and ClassOf
 * and ReadResource climb that chain. The resources made from descriptions belong to the store's
 * own list, while entries only refer to them. File kinds must be registered before a store is
 * built.
 */
#include "engine/assets/ResourceStore.h"

#include "engine/assets/IdentifierMap.h"
#include "engine/assets/Parameters.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WorldLocal.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <filesystem>

namespace engine {

namespace {

constexpr std::string_view DESCRIPTION_EXTENSION = ".data";
// The store deals with these keys itself, so ReadRecord is given them apart from the fields of the
// class.
constexpr std::string_view RESERVED_KEYS[] = {"class", "extends", "with", "params", "abstract"};

WorldLocal<ResourceStore> store;

std::map<std::string, ResourceStore::FileLoader>& FileKinds() {
    // Shared by all stores, and built at the first call, so a kind can be added before any store
    // exists.
    static std::map<std::string, ResourceStore::FileLoader> kinds;
    return kinds;
}

} // namespace

ResourceStore::ResourceStore() : folder(World::Current().Settings().contentFolder + "/Resources/") {
    std::error_code missingFolder;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        const std::string name = file.path().string();
        std::string extension = file.path().extension();
        // The key is the path below the folder without its extension:
        // "Resources/levels/Debut.data" is listed as "levels/Debut".
        if (extension == DESCRIPTION_EXTENSION || FileKinds().contains(extension))
            entries[name.substr(folder.size(), name.size() - folder.size() - extension.size())].extension = extension;
    }
    // Has to follow the scan, as it compares the map with the entries found.
    RequireListedFiles();
}

// The identifier map lists every file that the bake made. Without this, one that is gone would be found only once
// something refers to it, and then as a wrong reference in the file that refers to it.
void ResourceStore::RequireListedFiles() const {
    const std::string streaming = Resources::StreamingFolder() + '/';
    const std::optional<std::string> listing = ReadFile(streaming + std::string(IdentifierMap::FILE_NAME));
    // Content without a map is taken as it is.
    if (!listing)
        return;
    std::vector<std::string> missing;
    for (const IdentifierMap::Line& line : IdentifierMap::Read(*listing)) {
        const std::optional<std::string> resource = IdentifierMap::ResourceIn(line.path);
        // A path under the resource folder without a dot yields an empty name. It then counts only
        // if it also lies in the loose file folder.
        if (resource && !resource->empty()) {
            if (!entries.contains(*resource))
                missing.push_back(folder + *resource);
        } else if (const std::optional<std::string_view> looseFile = IdentifierMap::LooseFileIn(line.path)) {
            const std::string file = streaming + std::string(*looseFile);
            if (!std::filesystem::exists(file))
                missing.push_back(file);
        }
    }
    if (missing.size() == 1)
        throw DamagedInstall(missing.front(), "is missing");
    // The first in the map's order is named: with three gone, the text ends "and 2 more".
    if (!missing.empty())
        throw DamagedInstall(missing.front(), fmt::format("is missing, and {} more", missing.size() - 1));
}

ResourceStore& ResourceStore::Current() {
    return *store;
}

void ResourceStore::AddFileKind(std::string extension, FileLoader load) {
    FileKinds()[std::move(extension)] = load;
}

std::vector<std::string> ResourceStore::List(std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so paths with a common prefix stand together, and the walk can stop at
    // the first that differs. An empty prefix lists everything.
    for (auto next = entries.lower_bound(prefix); next != entries.end() && next->first.starts_with(prefix); ++next)
        paths.push_back(next->first);
    return paths;
}

void ResourceStore::Define(std::string path, DataNode description) {
    // Replaces the whole entry, including anything loaded from it, so the next Load builds from
    // the new description.
    entries[std::move(path)] = {std::string(DESCRIPTION_EXTENSION), std::move(description), {}};
}

bool ResourceStore::IsAbstract(std::string_view path) {
    const auto found = entries.find(path);
    if (found == entries.end() || found->second.extension != DESCRIPTION_EXTENSION || found->second.loaded)
        return false;
    // The flag is read from the resource's own description, before parameters and without its
    // bases, so it is not inherited.
    const DataNode* flag = DescriptionOf(found->first, found->second).Find("abstract");
    return flag && flag->AsBool();
}

// Gives null for an unknown path and for a resource of another type, but throws when loading
// fails. For a scene tree, a type that the root does not fit is looked for among the root's own
// components, and the first that fits is returned.
Object* ResourceStore::Load(std::string_view path, const ReferenceType& type) {
    const auto found = entries.find(path);
    if (found == entries.end())
        return nullptr;
    Entry& entry = found->second;
    try {
        if (!entry.loaded)
            LoadEntry(found->first, entry);
    } catch (...) {
        entry.loaded = {}; // so that the next attempt fails again, instead of getting half a resource
        throw;
    }

    if (type.Accepts(*entry.loaded))
        return entry.loaded.Get();
    if (const Ref<SceneObject> root = entry.loaded.As<SceneObject>())
        for (const auto& component : root->Components())
            if (type.Accepts(*component))
                return component.get();
    return nullptr;
}

// An entry counts as loaded before its fields are read, so that resources may refer to one another in a ring.
void ResourceStore::LoadEntry(const std::string& path, Entry& entry) {
    if (entry.extension != DESCRIPTION_EXTENSION) {
        const std::string file = folder + path + entry.extension;
        Ref<Resource> resource;
        try {
            // The lookup finds a loader because the constructor lists only registered extensions
            // and none is ever taken out.
            resource = FileKinds().at(entry.extension)(file);
        } catch (const ContentError&) {
            throw DamagedInstall(file, "is damaged");
        }
        resource->path = path;
        entry.loaded = resource;
        return;
    }

    // A description that is already there may come from Define, with no file to read it from
    // again, or may serve others that extend it. Only one read just for this load is dropped.
    const bool wasRead = entry.description.has_value();
    // Parameters are filled in on a copy. The entry keeps its "$name" texts, so that each resource
    // extending it can supply other arguments.
    const DataNode description = FillParameters(DescriptionOf(path, entry), nullptr);
    if (!wasRead)
        entry.description.reset(); // most are never extended, and need not be kept

    if (const RecordType* type = ClassOf(description, 0)) {
        Resource& resource = CreateFor(description, *type);
        resource.path = path;
        entry.loaded = &resource;
        ValueReader reader;
        ReadResource(resource, description, reader, 0);
        // Comes last, once the bases' fields and its own are in place.
        resource.OnLoaded();
    } else {
        TemplateLoader loader;
        // The tree is named after the last part of its path, "Debut" for "levels/Debut". Without a
        // slash, rfind gives npos, which plus one is 0, so the whole path is used. The components
        // are read only after the entry holds the root.
        entry.loaded = &loader.BuildTree(path.substr(path.rfind('/') + 1), description);
        loader.ReadComponents();
    }
}

Resource& ResourceStore::LoadInPlace(const DataNode& node, const std::string& defaultClass, ValueReader& reader) {
    // A class that the node or its bases name goes before the default. The path stays empty, which
    // is how ContentCheck tells a resource written in place.
    const RecordType* type = ClassOf(node, 0);
    if (!type && !(type = FindClass(defaultClass)))
        node.FailExpecting("a reference to a " + defaultClass + ", or a map with a 'class'");
    Resource& resource = CreateFor(node, *type);
    ReadResource(resource, node, reader, 0);
    resource.OnLoaded();
    return resource;
}

// The reference points into the entry and ends with its description, which LoadEntry may reset and
// Define replace. Callers that need it longer copy it.
const DataNode& ResourceStore::DescriptionOf(const std::string& path, Entry& entry) const {
    if (!entry.description) {
        const std::string file = folder + path + entry.extension;
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes)
            throw DamagedInstall(file, "cannot be read");
        try {
            entry.description = DataNode::Decode(*bytes);
        } catch (const ContentError&) {
            throw DamagedInstall(file, "is damaged");
        }
    }
    return *entry.description;
}

DataNode ResourceStore::BaseOf(const DataNode& node, int depth) {
    constexpr int DEEPEST = 24;
    const DataNode& extends = node.Get("extends");
    const auto found = entries.find(extends.Text());
    if (found == entries.end() || found->second.extension != DESCRIPTION_EXTENSION)
        extends.FailExpecting("the path of a resource to extend");
    // Each step up the chain adds one to the depth. A file that extends itself therefore ends here
    // with an error at depth 25 instead of exhausting the stack.
    if (depth > DEEPEST)
        extends.Fail("nested too deeply: something that leads here extends or contains itself");
    return FillParameters(DescriptionOf(found->first, found->second), node.Find("with"));
}

const RecordType* ResourceStore::ClassOf(const DataNode& node, int depth) {
    const DataNode* name = node.Find("class");
    if (!name)
        return node.Find("extends") ? ClassOf(BaseOf(node, depth), depth + 1) : nullptr;
    const RecordType* type = FindClass(name->Text());
    if (!type)
        name->FailExpecting("a registered class");
    return type;
}

void ResourceStore::ReadResource(Resource& resource, const DataNode& node, ValueReader& reader, int depth) {
    // The furthest base is read first, so nearer values overwrite it: with speed 3 and size 1 in
    // the base and speed 5 here, the result is speed 5 and size 1.
    if (node.Find("extends"))
        ReadResource(resource, BaseOf(node, depth), reader, depth + 1);
    reader.ReadRecord(node, resource.GetType(), resource.FieldsAddress(), RESERVED_KEYS);
}

Resource& ResourceStore::CreateFor(const DataNode& node, const RecordType& type) {
    try {
        Resource& resource = Create(type);
        resource.SetOrigin(node.Where());
        return resource;
    } catch (const std::logic_error& error) {
        node.Fail(error.what());
    }
}

Resource& ResourceStore::Create(const RecordType& type) {
    std::unique_ptr<Object> object = type.CreateObject();
    // Until the cast has shown a resource, the local pointer owns the object and destroys it on
    // the throw. After that the list owns it, and the reference outlasts the list's growth because
    // the list holds pointers.
    if (!dynamic_cast<Resource*>(object.get()))
        throw std::logic_error(type.Name() + " is not a resource");
    return *resources.emplace_back(static_cast<Resource*>(object.release()));
}

void ResourceStore::Release(const Resource& resource) {
    // Anything with a path or a file as its origin stays for as long as the store.
    if (!resource.path.empty() || resource.Origin().file)
        return;
    // Freed only once it is out of the list: its destructor may release others.
    std::unique_ptr<Resource> released;
    for (auto& owned : resources)
        if (owned.get() == &resource)
            released = std::move(owned);
    std::erase(resources, nullptr);
}

} // namespace engine

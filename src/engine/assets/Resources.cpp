/*
 * Passes the static resource calls on to the ResourceStore, which finds, loads and owns the
 * resources. LoadAsync and StreamingFolder go through the current World instead: the first posts
 * an ordinary load to it, the second reads its settings.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourceStore.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

std::string_view Resource::Name() const {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
    // "rigs/zebra" gives "zebra". The view points into path and lasts no longer than it.
    return std::string_view(path).substr(path.rfind('/') + 1);
}

Object* Resources::LoadAs(std::string_view path, const ReferenceType& type) {
    return ResourceStore::Current().Load(path, type);
}

void Resources::LoadAsync(std::string path, Action<Ref<Object>> onLoaded) {
    World::Current().Post([path = std::move(path), onLoaded = std::move(onLoaded)] {
        Ref<Object> loaded;
        // When the load throws, loaded stays null and onLoaded is still called.
        RunGuarded([&] { loaded = Load<Object>(path); });
        onLoaded(loaded);
    });
}

bool Resources::Exists(std::string_view path) {
    return ResourceStore::Current().Exists(path);
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    return ResourceStore::Current().List(prefix);
}

Resource& Resources::Create(const RecordType& type) {
    return ResourceStore::Current().Create(type);
}

void Resources::Release(Ref<Resource> resource) {
    if (resource)
        ResourceStore::Current().Release(*resource);
}

void Resources::Define(std::string path, DataNode description) {
    ResourceStore::Current().Define(std::move(path), std::move(description));
}

void Resources::AddFileKind(std::string extension, Ref<Resource> (*load)(const std::string& file)) {
    ResourceStore::AddFileKind(std::move(extension), load);
}

std::string Resources::StreamingFolder() {
    return World::Current().Settings().contentFolder + "/StreamingAssets";
}

void TextResource::Describe(Fields<TextResource>& fields) {
    fields.Add("text", &TextResource::text);
}

} // namespace engine

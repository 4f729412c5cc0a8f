#pragma once

#include "engine/data/Fields.h"

namespace engine {

// Data shared by whoever refers to it: settings, level definitions, atlases, rigs, textures, clips.
// The world owns it.
class Resource : public Object {
public:
    // Empty for one made at run time or written in place.
    const std::string& Path() const { return path; }
    // The last component of the path.
    std::string_view Name() const;

protected:
    // After its fields have been read. What it refers to is loaded too, unless that refers back to it.
    virtual void OnLoaded() {}

private:
    friend class ResourceStore;

    std::string path;
};

// The resource store. A path is a content file's, without "content/" and the extension: "rigs/zebra".
class Resources {
public:
    // Loads on first use. None when there is no such resource, or it is no T; bad content throws a ContentError.
    // For a template T is SceneObject, or the class of a component on its root.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<Object>(LoadAs(path, TypeOf<Ref<T>>())).As<T>();
    }
    // The same, answered on a later frame; bad content is logged and answers none.
    static void LoadAsync(std::string path, Action<Ref<Object>> onLoaded);

    static bool Exists(std::string_view path);
    // Every resource whose path starts so, in alphabetical order.
    static std::vector<std::string> List(std::string_view prefix = {});

    // A resource with its defaults, owned by the world until it is released.
    template <class T>
    static Ref<T> Create() {
        return static_cast<T*>(&Create(TypeOf<T>()));
    }
    static Resource& Create(const RecordType& type);
    // Frees a resource made by Create. Loaded ones stay: templates may refer to them.
    static void Release(Ref<Resource> resource);

    // Makes a description loadable under a path, as if it had been baked: for tools and tests.
    static void Define(std::string path, DataNode description);
    // Files with this extension (".png") are resources too; the function is given the file's full name.
    static void AddFileKind(std::string extension, Ref<Resource> (*load)(const std::string& file));

    // The folder of loose files, which holds the identifier map "guids".
    static std::string StreamingFolder();
    // The 32 hexadecimal digits under which that map lists a resource path, or "streaming/" and a loose file's name.
    static std::string Identifier(std::string_view path);

private:
    static Object* LoadAs(std::string_view path, const ReferenceType& type);
};

// A text file of the content, such as a string table.
class TextResource : public Resource {
public:
    static void Describe(Fields<TextResource>& fields);

    std::string text;
};

} // namespace engine

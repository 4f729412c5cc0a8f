/*
 * Turns parsed sources into resource outputs: plain data, libraries, rigs and text. The Bake
 * functions each take the first source of their job, and those for YAML go through ReadMap, which
 * insists on a map at the top. Description and NumberList build nodes for descriptions made in
 * code.
 */
#include "DataBake.h"

#include "yaml/YamlData.h"

#include <filesystem>

using namespace engine;

namespace bake {
namespace {

namespace fs = std::filesystem;

DataNode ReadMap(const Source& source) {
    DataNode root = ParseYaml(source.bytes, source.File());
    if (!root.IsMap())
        root.FailExpecting("a map");
    return root;
}

Outputs SplitLibrary(const DataNode& library, const fs::path& folder) {
    if (!library.IsMap())
        library.FailExpecting("a map from names to resources");
    Outputs outputs;
    for (const DataNode& entry : library.Children()) {
        const std::string& name = entry.Key();
        // A slash inside a name is fine and leads to a subfolder, but ".." is refused anywhere,
        // even in "a..b", so that no entry can climb out of the folder.
        if (name.empty() || name.starts_with('/') || name.ends_with('/') || name.find("..") != std::string::npos)
            entry.KeyNode().FailExpecting("a name that a file in this folder could have");
        if (!entry.IsMap())
            entry.FailExpecting("a map");
        DataNode resource;
        resource.Assign(entry);
        // The library's own name is dropped: the entry "owl" in the job "data/birds" becomes
        // "data/owl".
        outputs.push_back(Output::Resource((folder / name).string(), resource));
    }
    return outputs;
}

} // namespace

Outputs BakeData(const Job& job) {
    const DataNode root = ReadMap(job.sources.front());
    // A map with other keys beside "library" is baked whole, as an ordinary resource.
    if (const DataNode* library = root.Find("library"); library && root.Size() == 1)
        return SplitLibrary(*library, fs::path(job.name).parent_path());
    return {Output::Resource(job.name, root)};
}

Outputs BakeRig(const Job& job) {
    DataNode rig = ReadMap(job.sources.front());
    rig.Set("class", DataNode::Scalar("Rig", rig.Where()));
    // A rig that names no art gets its own file name, so "rigs/bear" lists "bear". One that
    // extends another is left without, as a default here would hide that it named none.
    if (!rig.Find("art") && !rig.Find("extends"))
        rig.Set("art", DataNode(DataNode::Kind::List, rig.Where()))
            .Append(DataNode::Scalar(fs::path(job.name).filename(), rig.Where()));
    return {Output::Resource(job.name, rig)};
}

Outputs BakeText(const Job& job) {
    const Source& source = job.sources.front();
    DataNode text = Description("TextResource", source);
    text.Set("text", DataNode::Scalar(source.bytes, source.Line()));
    return {Output::Resource(job.name, text)};
}

DataNode Description(std::string className, const Source& source) {
    DataNode description(DataNode::Kind::Map, source.Line());
    description.Set("class", DataNode::Scalar(std::move(className), source.Line()));
    return description;
}

DataNode NumberList(std::initializer_list<double> numbers) {
    DataNode list(DataNode::Kind::List);
    for (const double number : numbers)
        list.Append(DataNode::Number(number));
    return list;
}

} // namespace bake

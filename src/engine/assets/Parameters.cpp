/*
 * Fills in the parameters of one description. Defaults under "params" are overlaid with the
 * arguments, arguments not declared there move into "with" for the extended file, and then the
 * "$name" texts are replaced throughout the tree.
 */
#include "engine/assets/Parameters.h"

namespace engine {

namespace {

// The character after the dollar sign must not sort before 'A', so "$5" and a lone "$" remain
// plain text.
bool IsParameter(const DataNode& node) {
    return node.IsScalar() && node.Text().size() > 1 && node.Text()[0] == '$' && node.Text()[1] >= 'A';
}

void Substitute(DataNode& node, const DataNode& values) {
    if (IsParameter(node)) {
        const DataNode* value = values.Find(std::string_view(node.Text()).substr(1));
        if (!value)
            node.FailExpecting("a parameter declared under 'params'");
        // The value put in is not searched again, so a parameter whose value is itself "$other" is
        // not followed further.
        return node.Assign(*value);
    }
    for (DataNode& child : node.Children()) {
        if (child.Key().starts_with('$')) {
            DataNode key = child.KeyNode();
            Substitute(key, values);
            child.SetKey(key.Text());
        }
        Substitute(child, values);
    }
}

void PassOn(DataNode& description, const DataNode& argument) {
    if (!description.Find("extends"))
        argument.KeyNode().FailExpecting("a parameter that the extended file declares");
    const DataNode* existing = description.Find("with");
    DataNode with = existing ? *existing : DataNode();
    // An argument from outside replaces one of the same name that the description wrote under
    // "with".
    with.Set(argument.Key(), argument);
    description.Set("with", std::move(with));
}

} // namespace

DataNode FillParameters(DataNode description, const DataNode* arguments) {
    const DataNode* defaults = description.Find("params");
    DataNode values = defaults ? *defaults : DataNode();
    if (arguments && !arguments->IsMap())
        arguments->FailExpecting("a map of parameters");

    // With params {speed: 3} and arguments {speed: 5, tint: red}, "$speed" becomes 5 and tint goes
    // on to the extended file.
    for (std::size_t i = 0; arguments && i < arguments->Size(); ++i) {
        const DataNode& argument = (*arguments)[i];
        if (values.Find(argument.Key()))
            values.Set(argument.Key(), argument);
        else
            PassOn(description, argument);
    }
    if (!description.Find("class") || values.IsMap()) // a plain resource may hold any text
        Substitute(description, values);
    return description;
}

} // namespace engine

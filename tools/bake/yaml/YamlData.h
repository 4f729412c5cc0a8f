#pragma once

#include "engine/data/DataNode.h"

namespace bake {

// Reads one YAML document; its nodes say that they are in the given file. Throws a ContentError on bad syntax or a
// key that is written twice.
engine::DataNode ParseYaml(std::string_view text, std::string_view file = "fixture.yaml");

} // namespace bake

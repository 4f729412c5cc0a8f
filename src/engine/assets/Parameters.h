#pragma once

#include "engine/data/DataNode.h"

namespace engine {

// Replaces each "$name" in a description by its argument, or else by its default under "params". Arguments that it
// does not declare are passed on to the description it extends.
DataNode FillParameters(DataNode description, const DataNode* arguments);

} // namespace engine

#pragma once

#include "Job.h"

namespace bake {

// One resource, or one for each entry of a library.
Outputs BakeData(const Job& job);
Outputs BakeRig(const Job& job);
Outputs BakeText(const Job& job);

// The start of a resource's description.
engine::DataNode Description(std::string className, const Source& source);
engine::DataNode NumberList(std::initializer_list<double> numbers);

} // namespace bake

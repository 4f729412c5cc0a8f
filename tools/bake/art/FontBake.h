#pragma once

#include "Job.h"

namespace bake {

// A font recipe, as a BitmapFont and its page.
Outputs BakeFont(const Job& job);

} // namespace bake

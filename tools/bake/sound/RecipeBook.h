#pragma once

#include "sound/Recipe.h"

#include <filesystem>

namespace bake {

// The sounds of every YAML file in the folder, by name. Names that begin with a capital are ingredients of other
// recipes: they are checked but not returned. Throws RecipeError at the first fault.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

} // namespace bake

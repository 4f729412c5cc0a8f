#pragma once

#include "engine/assets/Resources.h"

namespace engine {

// settings/SortingLayers: the names that a SortingLayer can have. Without it there is only "Default".
class SortingLayers : public Resource {
public:
    static void Describe(Fields<SortingLayers>& fields);

    // From back to front.
    static const std::vector<std::string>& Names();

    void Validate(ContentCheck& check) const override;

private:
    std::vector<std::string> layers;
};

} // namespace engine

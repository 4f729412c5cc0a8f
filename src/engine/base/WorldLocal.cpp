#include "engine/base/WorldLocal.h"

#include <vector>

namespace engine {

namespace {

std::uint32_t epoch = 0;

std::vector<WorldState*>& Enlisted() {
    static std::vector<WorldState*> states;
    return states;
}

} // namespace

std::uint32_t WorldState::Epoch() {
    return epoch;
}

void WorldState::Reset() {
    while (!Enlisted().empty()) {
        WorldState* state = Enlisted().back();
        Enlisted().pop_back();
        state->Forget();
    }
    ++epoch;
}

void WorldState::Enlist() {
    Enlisted().push_back(this);
}

} // namespace engine

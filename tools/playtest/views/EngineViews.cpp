#include "playtest/Stage.h"
#include "playtest/views/Views.h"

using namespace engine;

namespace playtest {

std::vector<View> EngineViews() {
    return {{"Launch", [](Stage& stage) { stage.Launch(); }}};
}

} // namespace playtest

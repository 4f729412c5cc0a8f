#include "engine/EngineClasses.h"

#include "engine/assets/Resources.h"

namespace engine {

void RegisterEngineClasses() {
    RegisterClasses<TextResource>();
}

} // namespace engine

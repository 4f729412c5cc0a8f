#pragma once

namespace engine {

// Makes the engine's own components, resources and kinds of file known to content. Every World calls it.
void RegisterEngineClasses();

} // namespace engine

#pragma once

namespace desktop {

// In a sanitized build, keeps every library loaded so far from being unloaded, so that the leak checker sees their
// globals to the end. Does nothing in any other build.
void KeepLibrariesLoaded();

} // namespace desktop

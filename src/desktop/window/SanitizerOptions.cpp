#include "desktop/window/SanitizerOptions.h"

#include <cstddef>
#include <dlfcn.h>
#include <link.h>

// What the sanitizers of a sanitized build are told about the libraries under the window. The options take effect only
// in such a build; this file is linked in with the window, which calls KeepLibrariesLoaded.

// SDL closes its connection to the session bus, but the bus library keeps its own set-up until the program calls
// dbus_shutdown, which is only safe when nothing else in the process may still use the bus. We leave it, and the
// leak checker of a sanitized build is told to expect it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// Nor does it list the suppressions that it used as the process ends: that table would come after the line that tells
// how the game ended, which must be the last it prints. A leak found is still reported.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for the hook by this name
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// When a library loaded late first touches its thread-local variables, the C library gives it a block from malloc.
// GCC 12's sanitizer runtime notes each such block for the leak checker, taking its start and size from the 16 bytes
// in front of it, where C libraries before 2.25 kept them. Whenever the block now starts 16 bytes into a page, those
// bytes are the allocator's own header, and the leak check at exit reads from the small number it took for the start,
// and crashes. The graphics driver's code generator is such a library. Unnoted, the block is still searched: the leak
// checker counts all that the dynamic linker allocates as reachable.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace desktop {

// The graphics driver keeps what it allocates in its own globals, and is unloaded when SDL quits without freeing it.
// Once a library is unloaded, the leak checker of a sanitized build can no longer see its globals and reports all that
// they pointed to as leaked. Kept loaded until the process ends, the driver is checked like any other library.
void KeepLibrariesLoaded() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name[0] != '\0')
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace desktop

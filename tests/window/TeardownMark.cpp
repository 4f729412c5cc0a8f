// Preloaded into the game by the window's tests: a line on standard error as the libraries are taken down, which exit
// does after main and the game do not, once the display is lost.
#include <unistd.h>

namespace {

__attribute__((destructor)) void SayTheTeardown() {
    constexpr char LINE[] = "the libraries were taken down\n";
    static_cast<void>(write(STDERR_FILENO, LINE, sizeof LINE - 1));
}

} // namespace

#include "desktop/window/ProcessEnd.h"

#include "desktop/window/DisplayLoss.h"
#include "desktop/window/LowPriorityThreads.h"

#include <cstdio>
#include <unistd.h>

namespace desktop {

void ProcessEnd::Now(int status) {
    LowPriorityThreads::LiftForTheEnd(); // each thread must run to go, and the window goes with the last
    for (std::FILE* stream : {stdout, stderr}) {
        if (ftrylockfile(stream) != 0)
            continue;
        std::fflush(stream);
        funlockfile(stream);
    }
    _exit(status);
}

int ProcessEnd::AsMainReturns(int status) {
    if (DisplayLoss::IsLost())
        Now(status);
    LowPriorityThreads::LiftForTheEnd(); // the libraries' teardown in exit waits for them
    return status;
}

} // namespace desktop

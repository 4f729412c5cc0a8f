#include "desktop/window/ProcessEnd.h"

#include "desktop/window/DisplayLoss.h"

#include <cstdio>
#include <unistd.h>

namespace desktop {

void ProcessEnd::Now(int status) {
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
    return status;
}

} // namespace desktop

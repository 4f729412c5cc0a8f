#pragma once

namespace desktop {

// The process's threads that run below the priority of the rest, as the graphics driver's shader cache writers do, at
// the lowest nice there is. Such a thread gets little of a busy processor, and it must run to go, or to finish what the
// libraries' teardown waits for: a process that has ended otherwise stays for seconds on its account, and with it the
// display's connection and the window.
class LowPriorityThreads {
public:
    // Puts each of them back at the normal policy and the nice of the thread that calls this, as the game ends, where
    // the system lets a process raise its own threads; elsewhere they stay as they are. Only system calls, so that a
    // thread stuck anywhere cannot hold it up.
    static void LiftForTheEnd();
};

} // namespace desktop

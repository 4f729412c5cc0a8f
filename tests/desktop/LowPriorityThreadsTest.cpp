#include "desktop/window/LowPriorityThreads.h"

#include <gtest/gtest.h>

#include <future>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace desktop;

namespace {

int NiceOf(pid_t thread) {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

// Whether a thread of this process may raise itself back from the lowest nice here: only a privileged one may.
bool MayRaiseItsThreads() {
    bool mayRaise = false;
    std::thread([&mayRaise, nice = NiceOf(0)] {
        mayRaise = setpriority(PRIO_PROCESS, 0, 19) == 0 && setpriority(PRIO_PROCESS, 0, nice) == 0;
    }).join();
    return mayRaise;
}

} // namespace

// As the shader cache writers do it, and as a library may.
TEST(LowPriorityThreads, AreLiftedToTheNormalPolicyAndTheNiceOfTheCaller) {
    if (!MayRaiseItsThreads())
        GTEST_SKIP() << "the system does not let this process raise its threads";
    const struct {
        int policy;
        int nice;
    } cases[] = {{SCHED_BATCH, 19}, {SCHED_IDLE, 0}, {SCHED_OTHER, 10}};
    for (const auto& c : cases) {
        std::promise<pid_t> lowered;
        std::promise<void> lifted;
        std::thread low([&] {
            const sched_param none{.sched_priority = 0};
            sched_setscheduler(0, c.policy, &none);
            setpriority(PRIO_PROCESS, 0, c.nice);
            lowered.set_value(gettid());
            lifted.get_future().wait();
        });
        const pid_t thread = lowered.get_future().get();
        ASSERT_EQ(sched_getscheduler(thread), c.policy);
        LowPriorityThreads::LiftForTheEnd();
        EXPECT_EQ(sched_getscheduler(thread), SCHED_OTHER) << c.policy << " " << c.nice;
        EXPECT_EQ(NiceOf(thread), NiceOf(0)) << c.policy << " " << c.nice;
        lifted.set_value();
        low.join();
    }
}

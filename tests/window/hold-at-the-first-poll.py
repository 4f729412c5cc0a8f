# Run by gdb, attached to a game that is about to start (its launcher stopped before it): holds the game's own thread
# at its loop's first look at the window's events, before any frame is shown, and stops the game there with SIGTERM,
# on that thread, so that the stop starts the grace and is taken up at once. Then it holds the game at its quit, all
# its threads stopped, until the grace is over: the grace's SIGALRM waits to be taken. It lets the game take it, out of
# the grace's handler, then lets all go on.
import os
import signal
import time

import gdb

gdb.execute("set breakpoint pending on")
gdb.execute("handle SIGTERM nostop noprint pass")
# The launcher's own stop is over once gdb holds it.
gdb.execute("handle SIGSTOP nostop noprint nopass")
gdb.execute("handle SIGCONT nostop noprint pass")
game = gdb.selected_inferior().pid
os.kill(game, signal.SIGCONT)
poll = gdb.Breakpoint("desktop::Window::PollEvents")
gdb.execute("continue")
poll.delete()
print("held at the first poll", flush=True)
at_the_quit = gdb.Breakpoint("app::Game::Quit")
gdb.execute("signal SIGTERM")
if gdb.selected_inferior().pid == 0:
    raise gdb.GdbError("the game ended before its quit")
at_the_quit.delete()
print("held at the quit", flush=True)


def is_the_grace_over():
    with open(f"/proc/{game}/status") as status:
        pending = next(int(line.split()[1], 16) for line in status if line.startswith("ShdPnd:"))
    return pending >> (signal.SIGALRM - 1) & 1


for _ in range(600):
    if is_the_grace_over():
        break
    time.sleep(0.1)
else:
    raise gdb.GdbError("the stop's grace did not run out within a minute")
grace = gdb.Breakpoint("desktop::(anonymous namespace)::OnStopGraceOver")
gdb.execute("continue")
if gdb.selected_inferior().pid == 0:
    raise gdb.GdbError("the game ended before it took the grace's signal")
grace.delete()
# Out of the grace's handler, or to the end of the process that it ends.
try:
    gdb.execute("finish")
except gdb.error:
    pass
print("the grace is over", flush=True)

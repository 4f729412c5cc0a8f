# Run by gdb, attached to a game whose display server is stopped (all its threads stopped), with the game's own thread
# waiting on that display for a reply. Lets only the game's watch for a frozen display run until it is about to look
# into the display's queue, ends the display server, and lets only the game's thread run until it has read that the
# connection broke and come back from the wait, before it has told Xlib. Then the watch runs alone again, until it has
# met the loss in its look and come back from it: Xlib has kept the display's lock for it. Then all go on. GAME_THREAD
# and SERVER are process ids.
import os
import signal

import gdb


def frames_of(thread):
    thread.switch()
    frame = gdb.newest_frame()
    while frame is not None:
        yield frame
        frame = frame.older()


def is_the_watch(thread):
    return any("FrozenDisplayWatch::Watch" in str(frame.name()) for frame in frames_of(thread))


def run_alone(thread, command):
    thread.switch()
    gdb.execute("set scheduler-locking on")
    gdb.execute(command)
    if gdb.selected_thread().ptid != thread.ptid:
        raise gdb.GdbError(f"another thread stopped than the one that ran ({command})")


inferior = gdb.selected_inferior()
game = next(thread for thread in inferior.threads() if thread.ptid[1] == int(os.environ["GAME_THREAD"]))
watch = next(thread for thread in inferior.threads() if is_the_watch(thread))
wait = next((frame for frame in frames_of(game) if str(frame.name()).startswith("xcb_wait_for_reply")), None)
if wait is None:
    raise gdb.GdbError("the game's thread does not wait on its display for a reply")

# The watch looks into the queue once the game's thread has waited on the display for a second.
look = gdb.Breakpoint("desktop::Window::IsCloseWaiting")
run_alone(watch, "continue")
look.delete()

os.kill(int(os.environ["SERVER"]), signal.SIGKILL)
game.switch()
wait.select()
run_alone(game, "finish")

met = gdb.Breakpoint("_XIOError")
run_alone(watch, "continue")
gdb.execute("finish")
met.delete()
gdb.execute("set scheduler-locking off")
print("the watch met the loss")

# Run by gdb, attached to a game in play (all its threads stopped): holds the game's own thread at the display, inside
# a call that is about to wait on it, ends the display server, and lets only the thread that watches for a frozen
# display run, until it has met the loss and come back from it. Then all go on. GAME_THREAD and SERVER are process ids.
import os
import signal

import gdb


def is_the_watch(thread):
    thread.switch()
    frame = gdb.newest_frame()
    while frame is not None:
        if "FrozenDisplayWatch::Watch" in str(frame.name()):
            return True
        frame = frame.older()
    return False


inferior = gdb.selected_inferior()
held = gdb.Breakpoint("SDL_GL_SwapWindow")
gdb.execute("continue")
if gdb.selected_thread().ptid[1] != int(os.environ["GAME_THREAD"]):
    raise gdb.GdbError("the presentation came on another thread than the game's own")
held.delete()
watch = next(thread for thread in inferior.threads() if is_the_watch(thread))
os.kill(int(os.environ["SERVER"]), signal.SIGKILL)
met = gdb.Breakpoint("_XIOError")
watch.switch()
gdb.execute("set scheduler-locking on")
# The watch looks into the display's queue once the game's thread has been at the display for a second.
gdb.execute("continue")
if gdb.selected_thread().ptid != watch.ptid:
    raise gdb.GdbError("the loss was met on another thread than the watch")
gdb.execute("finish")
met.delete()
gdb.execute("set scheduler-locking off")
print("the watch met the loss")

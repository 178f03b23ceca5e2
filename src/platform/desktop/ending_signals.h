#pragma once
// The signals that end a program (Ctrl+C, kill, a closed terminal) end the game cleanly, by the
// same way out as closing its window, whatever the game is doing at the time.

namespace platform {

// After SDL has started: a hang-up quits as SIGINT and SIGTERM do, through SDL's quit event,
// so the save is flushed and closed instead of the process being cut off.
void quitOnHangup();

// Shows an information box and returns when the player dismisses it, or as soon as SIGINT,
// SIGTERM or SIGHUP arrives. SDL's box runs a loop of its own (on X11 in a process of its own)
// that never reads the quit SDL makes of a signal, so left to itself it would keep the game
// waiting, deaf to both, until someone clicked it.
void showMessageBoxUntilSignal(const char* title, const char* message);

}  // namespace platform

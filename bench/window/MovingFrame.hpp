#pragma once

namespace vesk::bench {

// Starts the app in a window with a stored language, waits for its root screen, then tweens a card-sized picture
// across the table for two seconds and prints "moving frame cpu <ms>" (the process's CPU per frame drawn) and
// "moving frames <n>". Gives the exit code.
int runMovingFrame(int argc, char** argv);

}  // namespace vesk::bench

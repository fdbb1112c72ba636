#pragma once

namespace vesk::bench {

// Starts the app in a window with a stored language, goes to the game table as a user does (Start game, Single
// player, a nick, OK, by mouse and text events), then turns the table's first three seconds (the deal, the turn
// arrow, the computer players' bids) and prints "moving frame cpu <ms>" (the process's CPU per frame drawn) and
// "moving frames <n>", or "moving frame: <what failed>". Gives the exit code.
int runMovingFrame(int argc, char** argv);

}  // namespace vesk::bench

#pragma once

// Makes sure the command line's answers can reach the player: a windowed
// Windows program starts without standard streams, even when started from a
// console.
void ConnectStandardStreams();

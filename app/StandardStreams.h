#pragma once

// Makes sure the command line's answers, written in UTF-8, reach the player
// as written: a windowed Windows program starts without standard streams,
// even when started from a console.
void ConnectStandardStreams();

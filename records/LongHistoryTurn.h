#pragma once

// A long history is read on a thread of its own. While the program starts
// up, that thread waits for its turn, so that the window is built and drawn
// without it; without HoldLongHistories(), nothing waits.
void HoldLongHistories();

// The turn has come: the window is up, or the history is needed now.
void OpenLongHistories();

// For the reading thread: returns once the turn has come, and a second on at
// the latest, should nothing ever give it.
void AwaitLongHistoryTurn();

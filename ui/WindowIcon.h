#pragma once

#include <QIcon>

// The game's icon, as installed for the desktop, at every size it is drawn at.
QIcon PelorixIcon();

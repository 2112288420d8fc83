#include "SessionEnd.h"

#include "CloseOnSignals.h"
#include "UnitMain.h"

// The window closes the normal way and its end saves.
std::unique_ptr<QObject> CloseWhenSessionEnds(TFormMain &window)
{
    return std::make_unique<CloseOnSignals>(window);
}

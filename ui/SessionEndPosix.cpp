#include "SessionEnd.h"

#include "CloseOnSignals.h"

std::unique_ptr<QObject> CloseWhenSessionEnds(QWidget &window)
{
    return std::make_unique<CloseOnSignals>(window);
}

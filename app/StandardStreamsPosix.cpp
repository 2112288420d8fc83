#include "StandardStreams.h"

// A POSIX program always starts with the streams it was given.
void ConnectStandardStreams() {}

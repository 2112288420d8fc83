#pragma once

#include <string>

// Marks a Polish text for lupdate, which reads this as QT_TRANSLATE_NOOP;
// records/ stays free of Qt and leaves the wording to the window layer.
#define PELORIX_TRANSLATE_NOOP(context, text) text

// Gives a marked text in the player's language.
using Wording = std::string (*)(const char *context, const char *polish);

// The Polish text as it stands.
inline std::string InPolish(const char *, const char *polish)
{
    return polish;
}

#pragma once

#include <QString>
#include <string>

// Our own strings are UTF-8; every crossing into or out of Qt goes through here.
inline QString ToQString(const std::string &text)
{
    return QString::fromStdString(text);
}

inline std::string ToStdString(const QString &text)
{
    return text.toStdString();
}

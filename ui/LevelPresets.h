#pragma once

#include <QtGlobal>

#include <array>

// The entries of the "Układ planszy" list and what choosing one puts into
// the width and colour boxes; every preset board is square. The entries are
// worded in context "LevelPresets".
struct LevelPreset {
    const char *Item;
    const char *Width;
    const char *Colors;
};

inline constexpr std::array<LevelPreset, 9> LevelPresets{{
    {QT_TRANSLATE_NOOP("LevelPresets", "5x5x3 Bobo"), "5", "3"},
    {QT_TRANSLATE_NOOP("LevelPresets", "9x9x3 Nuda"), "9", "3"},
    {QT_TRANSLATE_NOOP("LevelPresets", "25x25x3 Relax"), "25", "3"},
    {QT_TRANSLATE_NOOP("LevelPresets", "11x11x4 Łatwy"), "11", "4"},
    {QT_TRANSLATE_NOOP("LevelPresets", "15x15x4 Miły"), "15", "4"},
    {QT_TRANSLATE_NOOP("LevelPresets", "11x11x5 Kom"), "11", "5"},
    {QT_TRANSLATE_NOOP("LevelPresets", "17x17x5 Ekspert"), "17", "5"},
    {QT_TRANSLATE_NOOP("LevelPresets", "23x23x5 Maniak"), "23", "5"},
    {QT_TRANSLATE_NOOP("LevelPresets", "30x30x6 Ja pier...!"), "30", "6"},
}};

inline constexpr int DefaultLevel = 4;

#pragma once
// Colours stored as Windows colour values (0x00BBGGRR).

#include <QColor>

inline QColor CorWindows(quint32 bgr)
{
    return QColor(
        static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

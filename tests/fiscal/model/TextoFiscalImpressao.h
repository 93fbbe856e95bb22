#pragma once
// Lets GoogleTest print texts in failure messages.

#include <QString>

#include <ostream>

static inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

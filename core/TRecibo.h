#pragma once
// A receipt text as a list of lines, printed as it stands.

#include <QString>
#include <QStringList>

class TRecibo {
public:
    TRecibo() = default;

    // Appends one empty line; the index of the new line.
    int AddLinha();
    // Appends the whole text as one line, line breaks included.
    void AddText(const QString& texto);
    // The number of lines.
    int TotLinha() const { return static_cast<int>(Linhas.size()); }

    QStringList Linhas;
};

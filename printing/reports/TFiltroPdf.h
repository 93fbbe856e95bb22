#pragma once
// The PDF export of a prepared report form: into the file it names, or into a stream, whose bytes
// then hold that PDF alone (whatever they held before). With its progress window on, an export
// that takes long shows how many of its pages are drawn; a short one ends before the window
// would appear, and a program without windows never shows it.

#include <QByteArray>
#include <QString>

class TRelatorioBandas;

class TFiltroPdf {
public:
    bool MostraProgresso = true;
    QString Arquivo;

    // Writes the file; raises std::runtime_error when it cannot be written.
    void Exporta(const TRelatorioBandas& relatorio) const;
    void Exporta(const TRelatorioBandas& relatorio, QByteArray& stream) const;
};

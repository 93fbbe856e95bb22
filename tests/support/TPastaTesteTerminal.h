#pragma once
// A terminal home folder of its own for one test: a fresh temporary folder that the program takes
// as the folder beside it, removed when the test ends.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TPastaTesteTerminal {
public:
    TPastaTesteTerminal();
    ~TPastaTesteTerminal();
    TPastaTesteTerminal(const TPastaTesteTerminal&) = delete;
    TPastaTesteTerminal& operator=(const TPastaTesteTerminal&) = delete;

    // The folder, ending with "/".
    QString Caminho() const;
    // Writes a file under the folder (sub-folders are created).
    void EscreveArquivo(const QString& nome, const QByteArray& conteudo) const;
    QByteArray LeArquivo(const QString& nome) const;

private:
    QTemporaryDir pasta_;
};

#pragma once
// The lines of one TEF request or answer, kept in key order whatever the order of writing (a
// request thus always ends with its "999-999" line), read from and written to an 8-bit
// (Windows-1252) file with CR LF line ends.

#include "payments/tef/TVEZuTEFLinha.h"

#include <QString>
#include <QStringList>

class TVEZuTEFArquivo {
public:
    void Clear() { linhas_.clear(); }
    int Count() const { return static_cast<int>(linhas_.size()); }
    const QStringList& Linhas() const { return linhas_; }
    // The scratch line set to the line at that position.
    TVEZuTEFLinha& Linha(int indice);

    // Empties the list and loads every line of the file; a missing file raises EVEZuTEFArquivo
    // "Arquivo: <name> não encontrado".
    void LeArquivo(const QString& arquivo);
    // Writes every line, replacing the file (a file is left as it is when there are no lines);
    // `flush` forces the data to the disk, `privado` makes the file readable by its owner only.
    // A file that cannot be written raises EVEZuTEFArquivo.
    void GravarArquivo(const QString& arquivo, bool flush = false, bool privado = false) const;

    // Removes the line of that key and, when the value is not empty, adds key + " = " + value.
    void GravaInformacao(const QString& chave, const QString& valor);
    void GravaInformacao(const QString& chave, const TVEZuInformacao& informacao);
    void GravaInformacao(int identificacao, int sequencia, const QString& valor);
    void GravaInformacao(int identificacao, int sequencia, const TVEZuInformacao& informacao);
    // The position of the line of that key; -1 when absent.
    int AchaLinha(int identificacao, int sequencia) const;
    // The scratch line set to the line of that key or, when absent, to an empty value of that key.
    TVEZuTEFLinha& LeLinha(int identificacao, int sequencia);
    const TVEZuInformacao& LeInformacao(int identificacao, int sequencia);
    // Adds one line as it stands, in key order.
    void AdicionaLinha(const QString& linha);
    // The lines joined by CR LF.
    QString Texto() const { return linhas_.join(QStringLiteral("\r\n")); }

private:
    int AchaChave(const QString& chave) const;

    QStringList linhas_;
    TVEZuTEFLinha linha_;
};

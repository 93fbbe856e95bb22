#pragma once
// An ini file with the semantics of the Windows profile routines: sections and keys are found
// ignoring letter case, the first occurrence wins, values are trimmed and lose one pair of
// enclosing quotes, lines starting with ";" are comments, and writing keeps every other line
// and the order of the file. Files are Windows-1252 unless UTF-8 is asked for.

#include <QString>
#include <QStringList>
#include <QVector>

class TIniFile {
public:
    enum class Codificacao { Windows1252, Utf8 };

    // Reads the file when it exists; nothing is created until UpdateFile.
    explicit TIniFile(const QString& arquivo, Codificacao codificacao = Codificacao::Windows1252);
    // An ini held in memory only, read from a text.
    static TIniFile DeTexto(const QString& texto);

    const QString& Arquivo() const { return arquivo_; }
    bool ArquivoExiste() const { return existia_; }

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const;
    int ReadInteger(const QString& secao, const QString& chave, int padrao) const;
    bool SectionExists(const QString& secao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& secao) const; // the keys of the section, in order

    void WriteString(const QString& secao, const QString& chave, const QString& valor);
    void WriteInteger(const QString& secao, const QString& chave, int valor);
    void DeleteKey(const QString& secao, const QString& chave);
    void EraseSection(const QString& secao);

    // Writes the ini to its file (atomically), creating the file when missing.
    bool UpdateFile();
    // The ini as text, lines ended by CR LF.
    QString Texto() const;

private:
    struct Linha {
        enum Tipo { Secao, Chave, Outra } tipo = Outra;
        QString bruta; // the line as read, without its line end
        QString nome; // section name or key
        QString valor; // value of a key, trimmed and unquoted
    };

    TIniFile() = default;
    void Interpreta(const QString& texto);
    int InicioSecao(const QString& secao) const; // index of the section line, -1 when missing
    int FimSecao(int inicio) const; // index after the last line of the section
    int AchaChave(int inicio, const QString& chave) const;

    QString arquivo_;
    Codificacao codificacao_ = Codificacao::Windows1252;
    bool existia_ = false;
    QVector<Linha> linhas_;
};

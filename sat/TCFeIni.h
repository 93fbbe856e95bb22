#pragma once
// The CF-e described in key = value form, for other software that hands the till a sale: sections
// Identificacao, Emitente, Destinatario, Entrega, ProdutoNNN with their tax sections, Total,
// pagNNN or PagtoNNN, DadosAdicionais and ObsFiscoNNN. Where two names are given for a value
// ("Codigo" and "cProd") the second wins; a missing key keeps the model's value or its default.
// The model is not cleared first: values overlay it and the lists are appended to.

#include <QDate>
#include <QDateTime>
#include <QString>

class TCFe;
class TIniFile;

class TCFeIni {
public:
    explicit TCFeIni(TCFe* AOwner); // the document is not owned

    // The ini text itself (it holds "[", "]" and "="; "\xHH" stands for a character), or the name
    // of an ini file. A name that is empty, of several lines or of 255 characters or more raises
    // EVEZuException "String INI informada não é válida."; a missing file "Arquivo: <nome> não
    // encontrado.". A value that does not read (a malformed date) clears the model and gives false.
    bool Carregar(const QString& IniArquivoOuString);

private:
    void Ler(const TIniFile& ini);
    void LerItens(const TIniFile& ini);
    void LerTotaisEPagamentos(const TIniFile& ini);

    TCFe* const CFe;
};

// "\x" and two hexadecimal digits become that character (an invalid pair a blank).
QString DecodificaEscapesIni(const QString& texto);

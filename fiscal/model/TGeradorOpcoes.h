#pragma once
// The options of one tag writer, with the values a new writer starts with.

#include <QChar>
#include <QString>

class TGeradorOpcoes {
public:
    bool SomenteValidar = false; // check and alert only; nothing is written
    bool RetirarEspacos = true; // collapse runs of blanks in text values
    bool RetirarAcentos = true; // remove accents from text values
    bool IdentarXML = false; // each element on its own line, indented
    int TamanhoIdentacao = 3; // blanks per indentation level
    bool SuprimirDecimais = false; // integral decimal values written without decimals
    bool TagVaziaNoFormatoResumido = true; // an empty mandatory element as <TAG/>
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = QChar('.'); // decimal separator of decimal values
    QString QuebraLinha; // replacement for line breaks inside text values

    int ProfundidadeIdentacao = 0; // the current depth, changed by the writer's groups
};

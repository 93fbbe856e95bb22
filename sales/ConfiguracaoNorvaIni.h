#pragma once
// The terminal's settings of Norva.ini outside [DATABASE], read into the global records and the
// terminal configuration, and the readers of ini values by kind.

#include <QDateTime>
#include <QString>

class TConfigNFE;
class TIniFile;

// Sim/Nao: true when the value, upper-cased and (with `apara`) trimmed, is "SIM".
bool LeSimNao(
    const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao, bool apara = true);
// A whole number; raises EConvertError when the value is not one.
int LeInteiro(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao);
// A number with a decimal comma; raises EConvertError when the value is not one.
double LeDecimal(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao);
// A date dd/mm/yyyy; raises EConvertError when the value is not one.
QDateTime LeData(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao);

// Every section of Norva.ini that the terminal reads, in order: [NFC] (with the move of
// MensagemFixa from [CAIXA], written back to the file), [SENHA], [CAIXA], [REST], [LMREADER],
// [FISCAL], [PGTO], [BALANCA], [GAVETA], [CARTAO], [TEF], [RECEBIMENTOS], [TROCOSOLIDARIO],
// ModeloVoucher, [PROMOCAO] and [BIOMETRIA]. Returns [NFC] VersaoSchema. A value that no smaller
// guard catches (letters in a whole-number key) raises.
QString LeNorvaIni(TIniFile& ini, TConfigNFE& config);

#pragma once
// The answer of the taxpayer registry query (retConsCad): the query's status and one registration
// per infCad, with its address. Elements are found by local name in any namespace.

#include <QDateTime>
#include <QString>

#include <vector>

struct TInfCadCollectionItem {
    QString IE;
    QString CNPJ;
    QString CPF;
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    int CNAE = 0;
    QDateTime dIniAtiv;
    QDateTime dUltSit;
    QDateTime dBaixa;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
};

class TRetConsCad {
public:
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ; // 14 digits when present
    QString CPF; // 11 digits when present
    QDateTime dhCons;
    int cUF = 0;
    std::vector<TInfCadCollectionItem> InfCad;
    QString XmlRetorno;

    // False for an empty or unreadable text (what was read before stays); true otherwise, also
    // without infCons.
    bool LerXML();
};

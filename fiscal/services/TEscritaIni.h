#pragma once
// Typed writing of the document INI in the fixed forms of RotinasIni.h.

#include "fiscal/model/TCurrency.h"
#include "fiscal/services/RotinasIni.h"
#include "platform/os/TIniFile.h"

class TEscritaIni {
public:
    explicit TEscritaIni(TIniFile& ini)
        : ini_(ini)
    {
    }
    void Texto(const QString& secao, const char* chave, const QString& valor)
    {
        ini_.WriteString(secao, QLatin1String(chave), Protegido(valor));
    }
    // The reader trims a value and takes off one pair of enclosing quotes: a value that would lose
    // either goes between double quotes of its own.
    static QString Protegido(const QString& valor)
    {
        const bool aspas
            = valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') && valor.back() == valor.front();
        const bool brancos = !valor.isEmpty() && (valor.front().isSpace() || valor.back().isSpace());
        return aspas || brancos ? u'"' + valor + u'"' : valor;
    }
    void Int(const QString& secao, const char* chave, int valor) { Texto(secao, chave, QString::number(valor)); }
    void Numero(const QString& secao, const char* chave, double valor)
    {
        Texto(secao, chave, NumeroParaTextoIni(valor));
    }
    void Valor(const QString& secao, const char* chave, TCurrency valor) { Numero(secao, chave, valor.ParaDouble()); }
    void Data(const QString& secao, const char* chave, const QDateTime& d) { Texto(secao, chave, DataParaTextoIni(d)); }
    void DataHora(const QString& secao, const char* chave, const QDateTime& d)
    {
        Texto(secao, chave, DataHoraParaTextoIni(d));
    }

private:
    TIniFile& ini_;
};

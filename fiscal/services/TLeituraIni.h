#pragma once
// Typed reading of the document INI with the key precedence of the format: a field is read from the
// first of its keys that is present (a text key even with an empty value, an integer key only when
// it holds an integer), otherwise it takes its default.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/services/RotinasIni.h"
#include "platform/os/TIniFile.h"

#include <QDateTime>
#include <QString>

#include <initializer_list>

class TLeituraIni {
public:
    explicit TLeituraIni(const TIniFile& ini)
        : ini_(ini)
    {
    }

    // A section counts as present when it holds at least one key.
    bool Presente(const QString& secao) const { return !ini_.ReadSection(secao).isEmpty(); }
    // `primeira` when present, otherwise `segunda` (never merged).
    QString Secao(const QString& primeira, const QString& segunda) const
    {
        return Presente(primeira) ? primeira : segunda;
    }

    // One of the keys is present (even with an empty value).
    bool Tem(const QString& secao, std::initializer_list<const char*> chaves) const
    {
        for (const char* chave : chaves)
            if (ini_.ValueExists(secao, QLatin1String(chave)))
                return true;
        return false;
    }
    // The first of the keys that holds a non-empty value.
    QString Preenchido(const QString& secao, std::initializer_list<const char*> chaves) const
    {
        for (const char* chave : chaves) {
            const QString valor = ini_.ReadString(secao, QLatin1String(chave), QString());
            if (!valor.isEmpty())
                return valor;
        }
        return {};
    }

    QString Texto(const QString& secao, std::initializer_list<const char*> chaves, const QString& padrao = {}) const
    {
        for (const char* chave : chaves)
            if (ini_.ValueExists(secao, QLatin1String(chave)))
                return ini_.ReadString(secao, QLatin1String(chave), QString());
        return padrao;
    }
    QString Texto(const QString& secao, const char* chave, const QString& padrao = {}) const
    {
        return Texto(secao, { chave }, padrao);
    }

    int Int(const QString& secao, std::initializer_list<const char*> chaves, int padrao = 0) const
    {
        for (const char* chave : chaves) {
            bool ok = false;
            const int valor = Inteiro(ini_.ReadString(secao, QLatin1String(chave), QString()), ok);
            if (ok)
                return valor;
        }
        return padrao;
    }
    int Int(const QString& secao, const char* chave, int padrao = 0) const { return Int(secao, { chave }, padrao); }

    // A value that must be an integer: anything else raises EConvertError.
    static int IntEstrito(const QString& texto)
    {
        bool ok = false;
        const int valor = texto.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
        return valor;
    }

    double Numero(const QString& secao, std::initializer_list<const char*> chaves, double padrao = 0) const
    {
        return TextoParaNumeroDef(Texto(secao, chaves), padrao);
    }
    double Numero(const QString& secao, const char* chave, double padrao = 0) const
    {
        return Numero(secao, { chave }, padrao);
    }
    TCurrency Valor(const QString& secao, std::initializer_list<const char*> chaves) const
    {
        return TCurrency(Numero(secao, chaves));
    }
    TCurrency Valor(const QString& secao, const char* chave) const { return Valor(secao, { chave }); }

    QDateTime Data(const QString& secao, std::initializer_list<const char*> chaves) const
    {
        return TextoIniParaDataHora(Texto(secao, chaves, QStringLiteral("0")));
    }
    QDateTime Data(const QString& secao, const char* chave) const { return Data(secao, { chave }); }

    // A coded field through the StrTo conversion of its enumeration.
    template <class E>
    E Codigo(E (*conversao)(bool&, const QString&), const QString& secao, std::initializer_list<const char*> chaves,
        const QString& padrao = {}) const
    {
        bool ok = false;
        return conversao(ok, Texto(secao, chaves, padrao));
    }
    template <class E>
    E Codigo(E (*conversao)(bool&, const QString&), const QString& secao, const char* chave,
        const QString& padrao = {}) const
    {
        return Codigo(conversao, secao, { chave }, padrao);
    }

    static int Inteiro(const QString& texto, bool& ok)
    {
        const QString t = texto.trimmed();
        return t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toInt(&ok, 16) : t.toInt(&ok);
    }

private:
    const TIniFile& ini_;
};

#pragma once
// Tables of the sales database as the structure upgrade makes them: the catalogue's steps of one
// table (created, then its later columns), for the tests that need only a few of them.

#include "core/CatalogoEstrutura.h"
#include "core/RotinasEstrutura.h"
#include "platform/db/TConexaoBanco.h"

#include <QString>

#include <stdexcept>
#include <string>

inline void CriaTabelaCatalogo(TConexaoBanco* conexao, const char* tabela)
{
    for (const TPassoEstrutura& passo : PassosEstruturaVenda()) {
        if (QString::fromLatin1(passo.Tabela).compare(QLatin1String(tabela), Qt::CaseInsensitive) != 0)
            continue;
        if (passo.Coluna) {
            if (!CriaCampo(QString::fromLatin1(passo.Tabela), QString::fromLatin1(passo.Coluna),
                    QString::fromLatin1(passo.Definicao), conexao))
                throw std::runtime_error(std::string("column not created: ") + passo.Tabela + "." + passo.Coluna);
        } else
            GaranteTabela(QString::fromLatin1(passo.Tabela), QString::fromLatin1(passo.Definicao), conexao);
    }
}

// The document table of the XML database of the half-year.
inline void CriaDocumentosXml(TConexaoBanco* xml)
{
    for (const TPassoEstrutura& passo : TabelasBancoXml()) {
        if (QString::fromLatin1(passo.Tabela) == QLatin1String("nfe_documento") && !passo.Coluna)
            GaranteTabela(QString::fromLatin1(passo.Tabela), QString::fromLatin1(passo.Definicao), xml);
    }
}

// The three tables of an XML database (created first unless empty: the connection's current one).
inline void CriaTabelasBancoXml(TConexaoBanco* xml, const QString& base)
{
    if (!base.isEmpty())
        xml->CriaBanco(base);
    for (const TPassoEstrutura& passo : TabelasBancoXml()) {
        if (passo.Coluna)
            continue;
        const QString nome = base.isEmpty() ? QString::fromLatin1(passo.Tabela)
                                            : base + QStringLiteral(".dbo.") + QString::fromLatin1(passo.Tabela);
        xml->Execute(QStringLiteral("CREATE TABLE ") + nome + QLatin1Char(' ') + QString::fromLatin1(passo.Definicao));
    }
}

#include "fiscal/services/TIntegradorDFe.h"

void TIntegradorDFe::Clear()
{
    NumeroSessao = 0;
    NomeMetodo.clear();
    NomeComponente.clear();
    Parametros.clear();
}

void TIntegradorDFe::DefineParametro(const QString& Nome, const QString& Valor)
{
    const QString linha = Nome + QLatin1Char('=') + Valor;
    for (QString& existente : Parametros) {
        if (existente.section(QLatin1Char('='), 0, 0).compare(Nome, Qt::CaseInsensitive) == 0) {
            existente = linha;
            return;
        }
    }
    Parametros.append(linha);
}

QString TIntegradorDFe::Parametro(const QString& Nome) const
{
    for (const QString& linha : Parametros) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual >= 0 && linha.left(igual).compare(Nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return QString();
}

void TIntegradorDFe::SetNomeMetodo(const QString& Nome, bool Homologacao)
{
    NomeMetodo = Homologacao ? QStringLiteral("H") + Nome : Nome;
}

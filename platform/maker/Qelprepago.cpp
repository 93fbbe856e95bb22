#include "platform/maker/Qelprepago.h"

#include "platform/os/ConfigInstalacao.h"

#include <QHash>
#include <QRandomGenerator>

namespace {

QHash<QString, QString> chavesDadas;
QString textoIniciado;
bool iniciado = false;

} // namespace

QString GetKey(const QString& texto)
{
    QString chave;
    for (int i = 0; i < 4; ++i)
        chave += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0').toUpper();
    chavesDadas.insert(texto, chave);
    return chave;
}

bool IniciaSistemaPrepago(const QString& texto, const QString& resposta)
{
    const QString chave = chavesDadas.take(texto);
    const QString esperada = chave.isEmpty() ? QString() : TransformaChavePrepago(chave);
    iniciado = !esperada.isEmpty() && resposta == esperada;
    textoIniciado = iniciado ? texto : QString();
    return iniciado;
}

bool SistemaPrepagoIniciado()
{
    return iniciado;
}

QString TextoSistemaPrepago()
{
    return textoIniciado;
}

void EncerraSistemaPrepago()
{
    chavesDadas.clear();
    textoIniciado.clear();
    iniciado = false;
}

QString TransformaChavePrepago(const QString& chave)
{
    const QString origem = ValorInstalacao(QStringLiteral("PREPAGO"), QStringLiteral("TabelaOrigem"));
    const QString destino = ValorInstalacao(QStringLiteral("PREPAGO"), QStringLiteral("TabelaDestino"));
    if (origem.isEmpty() || origem.size() != destino.size())
        return QString();
    QString resposta;
    resposta.reserve(chave.size());
    for (const QChar c : chave) {
        const qsizetype posicao = origem.indexOf(c);
        if (posicao < 0)
            return QString();
        resposta += destino.at(posicao);
    }
    return resposta;
}

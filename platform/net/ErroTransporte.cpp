#include "platform/net/ErroTransporte.h"

int CodigoErroTransporte(TErroTransporte erro)
{
    switch (erro) {
    case TErroTransporte::Nenhum:
        return 0;
    case TErroTransporte::EnderecoInvalido:
        return 12005;
    case TErroTransporte::NomeNaoResolvido:
        return 12007;
    case TErroTransporte::ConexaoRecusada:
        return 12029;
    case TErroTransporte::TempoEsgotado:
        return 12002;
    case TErroTransporte::Seguranca:
        return 12175;
    case TErroTransporte::ConexaoInterrompida:
        return 12030;
    case TErroTransporte::CredenciaisRecusadas:
        return 12042;
    case TErroTransporte::EnderecoNaoSeguro:
        return 12005;
    case TErroTransporte::Outro:
        return 12004;
    }
    return 12004;
}

QString DescricaoErroTransporte(TErroTransporte erro)
{
    switch (erro) {
    case TErroTransporte::Nenhum:
        return QString();
    case TErroTransporte::EnderecoInvalido:
        return QStringLiteral("Endereço inválido");
    case TErroTransporte::NomeNaoResolvido:
        return QStringLiteral("O nome do servidor não pôde ser resolvido");
    case TErroTransporte::ConexaoRecusada:
        return QStringLiteral("Não foi possível conectar ao servidor");
    case TErroTransporte::TempoEsgotado:
        return QStringLiteral("O servidor não respondeu no tempo limite");
    case TErroTransporte::Seguranca:
        return QStringLiteral("Falha na conexão segura com o servidor");
    case TErroTransporte::ConexaoInterrompida:
        return QStringLiteral("A conexão com o servidor foi interrompida");
    case TErroTransporte::CredenciaisRecusadas:
        return QStringLiteral("Credenciais só são enviadas por https ou a um servidor da rede da loja");
    case TErroTransporte::EnderecoNaoSeguro:
        return QStringLiteral("O endereço do servidor não é https; nada foi enviado");
    case TErroTransporte::Outro:
        return QStringLiteral("Falha na comunicação com o servidor");
    }
    return QString();
}

QString TextoErroTransporte(TErroTransporte erro, const QString& detalhe)
{
    QString texto = QLatin1Char('(') + QString::number(CodigoErroTransporte(erro)) + QStringLiteral(") ")
        + DescricaoErroTransporte(erro);
    if (!detalhe.isEmpty())
        texto += QStringLiteral(": ") + detalhe;
    return texto;
}

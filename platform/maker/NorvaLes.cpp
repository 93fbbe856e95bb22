#include "platform/maker/NorvaLes.h"

#include "platform/maker/NorvaFls.h"

namespace {

TLeitorLes* leitorEmUso = nullptr;

} // namespace

void DefineLeitorLes(TLeitorLes* leitor)
{
    leitorEmUso = leitor;
}

QString LerDadosCartao()
{
    if (!leitorEmUso) {
        GravaLog(QStringLiteral("Leitor de cartão por aproximação não instalado"));
        return QString();
    }
    return leitorEmUso->LerDadosCartao();
}

bool EscreveDadosCartao(const QString& dados)
{
    if (!leitorEmUso) {
        GravaLog(QStringLiteral("Leitor de cartão por aproximação não instalado"));
        return false;
    }
    return leitorEmUso->EscreveDadosCartao(dados);
}

void FinalizaLeitura()
{
    if (leitorEmUso)
        leitorEmUso->FinalizaLeitura();
}

/*
 * Counts consecutive failures for each kind of access and holds the dialog back when they repeat.
 * The three accessors return function statics, so a count outlives the dialog that caused it.
 */
#include "core/AutorizacaoTentativas.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QWidget>

#include <algorithm>

void TTentativasAcesso::RegistraFalha(const QString& motivo, QWidget* janela)
{
    ++falhas_;
    GravaLog(nome_ + QStringLiteral(" recusado: ") + motivo + QStringLiteral(" (falha ") + QString::number(falhas_)
        + QStringLiteral(" seguida)"));
    const int pausa = PausaMs();
    if (pausa <= 0)
        return;
    GravaLog(nome_ + QStringLiteral(": pausa de ") + QString::number(pausa / 1000) + QStringLiteral(" s"));
    // Waiting goes on processing events, so an enabled window would still accept attempts during
    // the pause.
    if (janela)
        janela->setEnabled(false);
    EsperaProcessando(pausa);
    if (janela)
        janela->setEnabled(true);
}

int TTentativasAcesso::PausaMs() const
{
    // Two failures give 0, three 5000, four 10000; the limit is reached at eight.
    return falhas_ < 3 ? 0 : std::min(30000, (falhas_ - 2) * 5000);
}

TTentativasAcesso& TentativasLogon()
{
    static TTentativasAcesso tentativas(QStringLiteral("Logon"));
    return tentativas;
}

TTentativasAcesso& TentativasSupervisor()
{
    static TTentativasAcesso tentativas(QStringLiteral("Autorização"));
    return tentativas;
}

TTentativasAcesso& TentativasCliente()
{
    static TTentativasAcesso tentativas(QStringLiteral("Autorização do cliente"));
    return tentativas;
}

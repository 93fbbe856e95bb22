// The claims of the send queue: a pass takes a sale's rows before sending them and gives them back
// after, so that another sender (a process beside it, or a pass started inside this one while it
// waits for the authority) leaves them alone.

#include "nfce/TDMFiscal.h"

#include "core/ErroIgnorado.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <atomic>

namespace {

std::atomic<int> passagens { 0 };

} // namespace

TDMFiscal::TPassagemEnvio::TPassagemEnvio(TDMFiscal& fiscal)
    : fiscal_(fiscal)
    , anterior_(fiscal.donoEnvio_)
{
    fiscal.donoEnvio_ = QSysInfo::machineHostName().left(32) + QLatin1Char(':')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':') + QString::number(++passagens);
}

TDMFiscal::TPassagemEnvio::~TPassagemEnvio()
{
    fiscal_.donoEnvio_ = anterior_;
}

TDMFiscal::TReservaVenda::TReservaVenda(TDMFiscal& fiscal, int cupom)
    : fiscal_(fiscal)
    , cupom_(cupom)
    , reservada_(fiscal.ReservaEnvio(cupom))
{
}

TDMFiscal::TReservaVenda::~TReservaVenda()
{
    if (reservada_)
        fiscal_.LiberaEnvio(cupom_);
}

bool TDMFiscal::ReservaEnvio(int Cupom)
{
    if (!ConexaoXml || donoEnvio_.isEmpty())
        return true;
    const QDateTime agora = Agora();
    try {
        // The sale as a whole: a row another sender holds (within the bound) leaves every row of the
        // sale to it, also a row added after that sender claimed the others.
        const int tomadas = ConexaoXml->Execute(
            QStringLiteral("update nfe_documento set envio_dono = :psDono, envio_inicio = :pdIni where cod_vnd_nota = "
                           ":piCup and not exists (select 1 from nfe_documento outra where outra.cod_vnd_nota = "
                           ":piCup and outra.envio_dono is not null and outra.envio_dono <> :psDono and "
                           "outra.envio_inicio >= :pdLim)"),
            { QStringLiteral("psDono"), QStringLiteral("pdIni"), QStringLiteral("piCup"), QStringLiteral("pdLim") },
            { donoEnvio_, agora, Cupom, agora.addSecs(-PrazoReservaEnvio) });
        if (tomadas > 0)
            return true;
        GravaLog(QStringLiteral("Cupom ") + QString::number(Cupom) + QStringLiteral(" em envio por outro processo"));
        return false;
    } catch (const std::exception& erro) {
        GravaErroIgnorado(QStringLiteral("Reserva do envio do cupom ") + QString::number(Cupom)
            + QStringLiteral(" não feita, segue sem ela: ") + QString::fromUtf8(erro.what()));
        return true;
    }
}

void TDMFiscal::LiberaEnvio(int Cupom)
{
    if (!ConexaoXml || donoEnvio_.isEmpty())
        return;
    try {
        ConexaoXml->Execute(QStringLiteral("update nfe_documento set envio_dono = null, envio_inicio = null where "
                                           "cod_vnd_nota = :piCup and envio_dono = :psDono"),
            { QStringLiteral("piCup"), QStringLiteral("psDono") }, { Cupom, donoEnvio_ });
    } catch (const std::exception& erro) {
        // The claim runs out by itself after PrazoReservaEnvio; until then the sale waits.
        GravaErroIgnorado(QStringLiteral("Reserva do envio do cupom ") + QString::number(Cupom)
            + QStringLiteral(" não devolvida: ") + QString::fromUtf8(erro.what()));
    }
}

// The receipt-printer component's exchanges with the printer: status, information and the
// command-and-answer exchange that the dialects use.

#include "printing/TVEZuPosPrinter.h"

#include "core/ErroIgnorado.h"
#include "platform/os/Relogio.h"
#include "printing/ComandosLegiveis.h"
#include "printing/EPosPrinterException.h"
#include "printing/TVEZuPosPrinterClass.h"

namespace {

// Puts the component's activation back as it was, however the exchange ends.
class TRestauraAtivo {
public:
    explicit TRestauraAtivo(TVEZuPosPrinter& impressora)
        : impressora_(impressora)
        , ativo_(impressora.Ativo())
    {
    }
    ~TRestauraAtivo()
    {
        try {
            impressora_.SetAtivo(ativo_);
            if (impressora_.ControlePorta)
                impressora_.Device.Desativar();
        } catch (...) {
            GravaErroIgnorado(QStringLiteral("TVEZuPosPrinter: estado ativo não restaurado"));
        }
    }
    TRestauraAtivo(const TRestauraAtivo&) = delete;
    TRestauraAtivo& operator=(const TRestauraAtivo&) = delete;

private:
    TVEZuPosPrinter& impressora_;
    bool ativo_;
};

} // namespace

QByteArray TVEZuPosPrinter::TxRx(const QByteArray& comando, int BytesToRead, int ATimeOut, bool WaitForTerminator)
{
    Device.Limpar();
    GravarLog("TX -> " + comando, true);
    int tempo = ATimeOut;
    if (tempo == 0) {
        tempo = Device.TimeOutMilissegundos;
        if (Device.IsTCPPort() && tempo <= 1500)
            tempo = 1500;
    }
    const int tempoAnterior = Device.TimeOutMilissegundos;
    const int intervaloAnterior = Device.SendBytesInterval;
    QByteArray resposta;
    try {
        Device.TimeOutMilissegundos = tempo;
        if (!comando.isEmpty()) {
            Device.SendBytesInterval = 0;
            Device.EnviaString(comando);
            Espera(10);
        }
        if (WaitForTerminator)
            resposta = Device.LeString(tempo, 0, QByteArray(1, static_cast<char>(BytesToRead)));
        else
            resposta = Device.LeString(tempo, BytesToRead, QByteArray());
    } catch (...) {
        Device.TimeOutMilissegundos = tempoAnterior;
        Device.SendBytesInterval = intervaloAnterior;
        throw;
    }
    Device.TimeOutMilissegundos = tempoAnterior;
    Device.SendBytesInterval = intervaloAnterior;
    GravarLog("RX <- " + resposta, true);
    return resposta;
}

TVEZuPosStatus TVEZuPosPrinter::LerStatusImpressora(int tentativas)
{
    if (tentativas < 2)
        tentativas = 1;
    GravarLog("LerStatusImpressora( " + QByteArray::number(tentativas) + " )");
    TVEZuPosStatus status;
    if (!PodeLerDaPorta()) {
        status = { stApenasEscrita };
    } else {
        TRestauraAtivo restaura(*this);
        Ativar();
        if (!Device.Ativo())
            Device.Ativar();
        for (int tentativa = 0; tentativa < tentativas; ++tentativa) {
            status = TVEZuPosStatus();
            posPrinter_->LerStatus(status);
            if (!status.Contem(stErroLeitura))
                break;
        }
        if (ConfigGaveta.SinalInvertido)
            status.Define(stGavetaAberta, !status.Contem(stGavetaAberta));
    }
    if (!status.Vazio())
        GravarLog("   " + NomesStatus(status, QStringLiteral(", ")).toLatin1());
    return status;
}

QString TVEZuPosPrinter::LerInfoImpressora()
{
    GravarLog("LerInfoImpressora");
    TRestauraAtivo restaura(*this);
    if (!PodeLerDaPorta())
        throw EPosPrinterException(QStringLiteral("Leitura de Informações não disponível na porta: ")
            + NomeTipoDispositivo(Device.DeviceType()));
    Ativar();
    if (!Device.Ativo())
        Device.Ativar();
    const QString info = posPrinter_->LerInfo();
    if (!info.isEmpty())
        GravarLog("   " + info.toLatin1(), true);
    return info;
}

void TVEZuPosPrinter::LerRecursosImpressora()
{
    if (!PodeLerDaPorta()) {
        for (int& valor : tem_)
            valor = -1;
        return;
    }
    const QStringList linhas = LerInfoImpressora().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto valor = [&linhas](const QString& nome) {
        for (const QString& linha : linhas) {
            if (linha.startsWith(nome + QLatin1Char('=')))
                return linha.mid(nome.size() + 1).trimmed().toInt();
        }
        return 0;
    };
    tem_[0] = valor(QStringLiteral("Guilhotina"));
    tem_[1] = valor(QStringLiteral("Cheque"));
    tem_[2] = valor(QStringLiteral("Autenticacao"));
    tem_[3] = valor(QStringLiteral(" MICR"));
}

int TVEZuPosPrinter::Recurso(int indice)
{
    if (tem_[indice] == -2)
        LerRecursosImpressora();
    return tem_[indice];
}

int TVEZuPosPrinter::TemGuilhotina()
{
    return Recurso(0);
}
int TVEZuPosPrinter::TemCheque()
{
    return Recurso(1);
}
int TVEZuPosPrinter::TemAutenticacao()
{
    return Recurso(2);
}
int TVEZuPosPrinter::TemMICR()
{
    return Recurso(3);
}

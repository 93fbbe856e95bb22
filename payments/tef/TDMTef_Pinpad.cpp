// The data module's TEF component and the pinpad capture of a consumer document: start, stop, the
// read, the read after a key press, and this program's answers to the component's events.

#include "core/FerramentasSistema.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "payments/tef/CapturaPinpadAdiada.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"
#include "platform/maker/NorvaFls.h"

#include <exception>

void TDMTef::CriaComponenteTef()
{
    if (VEZuTEFD1)
        return;
    auto* tef = new TVEZuTEFD(this);
    VEZuTEFD1 = tef;
    tef->SetAutoFinalizarCupom(false);
    tef->SetEsperaSTS(7);
    tef->ConfirmarAntesDosComprovantes = true;
    TVEZuTEFDCliSiTef& cliSiTef = tef->TEFCliSiTef();
    cliSiTef.ArqLOG = QStringLiteral("CliSiTef.log");
    cliSiTef.EnderecoIP = "localhost";
    cliSiTef.CodigoLoja = "00000000";
    cliSiTef.NumeroTerminal = "SE000001";

    // The component's messages go to the capture window's label; no question is ever answered yes.
    tef->OnAguardaResp = [](const QString&, int segundos, bool& interromper) {
        MensagemInterativa.Tempo = segundos;
        interromper = MensagemInterativa.Interromper;
    };
    tef->OnExibeMsg = [](TVEZuTEFDOperacaoMensagem, const QString& mensagem, int& resultado) {
        resultado = 1;
        MensagemInterativa.Mensagem = mensagem;
    };
    cliSiTef.OnExibeMenu = [](const QString&, const QStringList&, int& item, bool& voltar) {
        item = 0;
        voltar = false;
    };
    cliSiTef.OnObtemCampo = [](const QString&, int, int, int, TVEZuTEFDCliSiTefOperacaoCampo, QString& resposta,
                                bool& digitado, bool& voltar) {
        resposta.clear();
        digitado = false;
        voltar = false;
    };
    // There is no fiscal printer: every command is done without printing.
    tef->OnComandaECF = [](TVEZuTEFDOperacaoECF, TVEZuTEFDResp*, int& retorno) { retorno = 1; };
    tef->OnComandaECFSubtotaliza = [](double, int& retorno) { retorno = 1; };
    tef->OnComandaECFPagamento = [](const QString&, double, int& retorno) { retorno = 1; };
    tef->OnComandaECFAbreVinculado = [](const QString&, const QString&, double, int& retorno) { retorno = 1; };
    tef->OnComandaECFImprimeVia = [](TVEZuTEFDTipoRelatorio, int, const QStringList&, int& retorno) { retorno = 1; };
    tef->OnInfoECF = [](TVEZuTEFDInfoECF, QString& retorno) { retorno = QStringLiteral("1"); };
}

bool TDMTef::IniciaTefInterativo()
{
    try {
        CriaCliSiTefIni();
        CriaComponenteTef();
        VEZuTEFD1->SetGPAtual(gpCliSiTef);
        VEZuTEFD1->Inicializar(gpCliSiTef);
        TVEZuTEFDCliSiTef& cliSiTef = VEZuTEFD1->TEFCliSiTef();
        cliSiTef.PinPadIdentificador = SoftwareHouse.IdentificadorSE.toLatin1();
        cliSiTef.PinPadChaveAcesso = SoftwareHouse.ChaveSE.toLatin1();
        return true;
    } catch (const std::exception& erro) {
        const QString motivo = QString::fromUtf8(erro.what());
        GravaLog(QStringLiteral("IniciaTefInterativo: pinpad não iniciado: ") + motivo);
        if (ParametrosSistema.AtivaCpfPinpad)
            MensagemEsc(QStringLiteral("Pinpad não iniciado!\r") + motivo);
        return false;
    }
}

void TDMTef::DesiniciaTefInterativo()
{
    SessaoVenda.InCapturaPinpad = false;
    if (!VEZuTEFD1)
        return;
    try {
        VEZuTEFD1->DesInicializar(gpCliSiTef);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("DesiniciaTefInterativo: ") + QString::fromUtf8(erro.what()));
    }
}

QString TDMTef::CapturaCpfPinpad(const QString& Tipo)
{
    // A client that did not start (already told) reads nothing.
    if (!IniciaTefInterativo())
        return QString();
    QString resposta;
    VEZuTEFD1->CDP(Tipo, resposta);
    return resposta;
}

void TDMTef::CapturaDadoPinPad(const QString& Tipo, std::function<void(const QString&)> reacao)
{
    LimpaMensagemInterativa();
    ExecutaAposTeclaNaThreadPrincipal([this, Tipo, reacao = std::move(reacao)] {
        MensagemInterativa.Resposta.clear();
        MensagemInterativa.Resposta = CapturaCpfPinpad(Tipo);
        if (reacao)
            reacao(MensagemInterativa.Resposta);
    });
}

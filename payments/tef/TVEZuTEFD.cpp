#include "payments/tef/TVEZuTEFD.h"

#include "payments/tef/DialogosTef.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFDClassTXT.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace {

struct TInterfaceCriada {
    TVEZuTEFDTipo Tipo;
    const char* Nome;
};

// Every kind in the order the component makes them.
constexpr TInterfaceCriada Interfaces[] = { { gpPayGo, "PayGo" }, { gpPayGoWeb, "PayGoWeb" }, { gpTefDial, "TefDial" },
    { gpTefAuttar, "Auttar" }, { gpTefDisc, "TefDisc" }, { gpHiperTef, "HiperTef" }, { gpCliSiTef, "CliSiTef" },
    { gpVeSPague, "VeSPague" }, { gpTefGpu, "TefGPU" }, { gpBanese, "Banese" }, { gpGoodCard, "GoodCard" },
    { gpFoxWin, "FoxWin" }, { gpCliDTEF, "CliDTEF" }, { gpPetrocard, "PetroCard" }, { gpCrediShop, "CrediShop" },
    { gpTicketCar, "TicketCar" }, { gpConvCard, "ConvCard" }, { gpCappta, "Cappta" },
    { gpCliSiTefModular, "CliSiTefModular" }, { gpTefDirecao, "Direcao" },
    { gpTefDialScopeGetcard, "DialScopeGetcard" }, { gpTefElgin, "Elgin" } };

void ExigeSemPendentes(const TVEZuTEFDRespostasPendentes& pendentes, const char* nome)
{
    if (pendentes.Count() > 0)
        throw EVEZuTEFDErro(
            QStringLiteral("Existem Respostas Pendentes. Não é possível alterar \"%1\"").arg(QLatin1String(nome)));
}

} // namespace

TVEZuTEFD::TVEZuTEFD(QObject* parent)
    : QObject(parent)
{
    for (const TInterfaceCriada& criada : Interfaces) {
        std::unique_ptr<TVEZuTEFDClass> interface;
        if (criada.Tipo == gpCliSiTef) {
            auto cliSiTef = std::make_unique<TVEZuTEFDCliSiTef>(this);
            cliSiTef_ = cliSiTef.get();
            interface = std::move(cliSiTef);
        } else
            interface = std::make_unique<TVEZuTEFDClassTXT>(this, criada.Tipo, QLatin1String(criada.Nome));
        interfaces_.push_back(std::move(interface));
    }
    SetGPAtual(gpPayGo);
}

TVEZuTEFD::~TVEZuTEFD()
{
    if (tecladoBloqueado_)
        BloqueiaEntradaTef(false);
}

void TVEZuTEFD::SetMultiplosCartoes(bool valor)
{
    if (valor != multiplosCartoes_)
        ExigeSemPendentes(pendentes_, "MultiplosCartoes");
    multiplosCartoes_ = valor;
}

void TVEZuTEFD::SetNumeroMaximoCartoes(int valor)
{
    numeroMaximoCartoes_ = valor < 1 ? 0 : valor;
}

void TVEZuTEFD::SetAutoAtivarGP(bool valor)
{
    autoAtivarGP_ = valor;
    for (auto& interface : interfaces_)
        interface->AutoAtivarGP = valor;
}

void TVEZuTEFD::SetAutoEfetuarPagamento(bool valor)
{
    if (valor != autoEfetuarPagamento_)
        ExigeSemPendentes(pendentes_, "AutoEfetuarPagamento");
    autoEfetuarPagamento_ = valor;
}

void TVEZuTEFD::SetAutoFinalizarCupom(bool valor)
{
    if (valor != autoFinalizarCupom_)
        ExigeSemPendentes(pendentes_, "AutoFinalizarCupom");
    autoFinalizarCupom_ = valor;
}

void TVEZuTEFD::SetNumVias(int valor)
{
    for (auto& interface : interfaces_) {
        if (interface->NumVias() == numVias_)
            interface->SetNumVias(valor);
    }
    numVias_ = valor;
}

void TVEZuTEFD::SetEsperaSTS(int valor)
{
    for (auto& interface : interfaces_) {
        if (interface->Tipo() != gpCliSiTef && interface->EsperaSTS == esperaSTS_)
            interface->EsperaSTS = valor;
    }
    esperaSTS_ = valor;
}

void TVEZuTEFD::SetEsperaSleep(int valor)
{
    if (valor < 10)
        throw EVEZuTEFDErro(QStringLiteral("Valor mínimo de EsperaSleep deve ser: 10"));
    if (valor > 500)
        throw EVEZuTEFDErro(QStringLiteral("Valor máximo de EsperaSleep deve ser: 500"));
    esperaSleep_ = valor;
}

QString TVEZuTEFD::PathBackup() const
{
    return pathBackup_.isEmpty() ? PastaTerminal() + QStringLiteral("TEF") : pathBackup_;
}

void TVEZuTEFD::SetPathBackup(const QString& valor)
{
    QString caminho = valor.trimmed();
    while (caminho.endsWith(QLatin1Char('\\')) || (caminho.size() > 1 && caminho.endsWith(QLatin1Char('/'))))
        caminho.chop(1);
    if (caminho == pathBackup_)
        return;
    if (atual_ && atual_->Inicializado())
        throw EVEZuTEFDErro(QStringLiteral("PathBackup não pode ser modificado com o VEZuTEFD Inicializado"));
    pathBackup_ = caminho;
}

QString TVEZuTEFD::PastaBackup() const
{
    QString pasta = CaminhoTerminal(PathBackup());
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    return pasta;
}

void TVEZuTEFD::SetArqLOG(const QString& valor)
{
    for (auto& interface : interfaces_) {
        if (interface->ArqLOG == arqLOG_)
            interface->ArqLOG = valor;
    }
    arqLOG_ = valor;
}

void TVEZuTEFD::SetGPAtual(TVEZuTEFDTipo tipo)
{
    if (tipo == gpAtual_ && atual_)
        return;
    if (tipo != gpNenhum) {
        if (TVEZuTEFDClass* interface = Interface(tipo))
            atual_ = interface;
    }
    gpAtual_ = tipo;
}

TVEZuTEFDClass* TVEZuTEFD::Interface(TVEZuTEFDTipo tipo) const
{
    for (const auto& interface : interfaces_) {
        if (interface->Tipo() == tipo)
            return interface.get();
    }
    return nullptr;
}

TVEZuTEFDReq& TVEZuTEFD::Req() const
{
    return atual_->Req();
}

TVEZuTEFDResp& TVEZuTEFD::Resp() const
{
    return atual_->Resp();
}

bool TVEZuTEFD::AguardandoResposta() const
{
    return atual_->AguardandoResposta;
}

QString TVEZuTEFD::ArqTemp() const
{
    return atual_->Tipo() == gpCliSiTef ? QString() : atual_->ArqTmp();
}

QString TVEZuTEFD::ArqReq() const
{
    return atual_->Tipo() == gpCliSiTef ? QString() : atual_->ArqReq();
}

QString TVEZuTEFD::ArqSTS() const
{
    return atual_->Tipo() == gpCliSiTef ? QString() : atual_->ArqSTS();
}

QString TVEZuTEFD::ArqResp() const
{
    return atual_->Tipo() == gpCliSiTef ? QString() : atual_->ArqResp();
}

QString TVEZuTEFD::GPExeName() const
{
    return atual_->Tipo() == gpCliSiTef ? QString() : atual_->GPExeName();
}

void TVEZuTEFD::SetEstadoReq(TVEZuTEFDReqEstado estado)
{
    if (estado == estadoReq_)
        return;
    estadoReq_ = estado;
    if (OnMudaEstadoReq)
        OnMudaEstadoReq(estado);
}

void TVEZuTEFD::SetEstadoResp(TVEZuTEFDRespEstado estado)
{
    if (estado == estadoResp_)
        return;
    estadoResp_ = estado;
    if (OnMudaEstadoResp)
        OnMudaEstadoResp(estado);
}

void TVEZuTEFD::ParaCadaHabilitada(const std::function<void(TVEZuTEFDClass&)>& passo)
{
    for (auto& interface : interfaces_) {
        if (interface->Habilitado)
            passo(*interface);
    }
}

void TVEZuTEFD::Inicializar(TVEZuTEFDTipo gp)
{
    if (!OnExibeMsg)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnExibeMsg\" não programado"));
    if (!OnComandaECF)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnComandaECF\" não programado"));
    if (gp == gpCliSiTef && !OnAguardaResp)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnAguardaResp\" não programado"));
    if (!OnComandaECFAbreVinculado)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnComandaECFAbreVinculado\" não programado"));
    if (!OnComandaECFImprimeVia)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnComandaECFImprimeVia\" não programado"));
    if (!OnInfoECF)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnInfoECF\" não programado"));
    const QString pasta = PastaBackup();
    if (!QFileInfo(pasta).isDir())
        QDir().mkpath(pasta);
    if (!QFileInfo(pasta).isDir())
        throw EVEZuTEFDErro(QStringLiteral("Diretório de Backup não existente:\r\n") + PathBackup());
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (gp != gpNenhum) {
        SetGPAtual(gp);
        try {
            atual_->Inicializar();
        } catch (...) {
            atual_->DesInicializar();
            throw;
        }
        atual_->Habilitado = true;
        return;
    }
    QString erros;
    ParaCadaHabilitada([&erros](TVEZuTEFDClass& interface) {
        try {
            interface.Inicializar();
        } catch (const EVEZuTEFErro& erro) {
            interface.DesInicializar();
            erros += erro.Mensagem() + QStringLiteral("\r\n");
        }
    });
    if (!erros.isEmpty())
        throw EVEZuTEFDErro(erros);
}

void TVEZuTEFD::DesInicializar(TVEZuTEFDTipo gp)
{
    if (gp != gpNenhum) {
        SetGPAtual(gp);
        atual_->DesInicializar();
        return;
    }
    ParaCadaHabilitada([](TVEZuTEFDClass& interface) { interface.DesInicializar(); });
}

bool TVEZuTEFD::Inicializado(TVEZuTEFDTipo gp)
{
    if (gp != gpNenhum)
        SetGPAtual(gp);
    return atual_->Inicializado();
}

void TVEZuTEFD::AtivarGP(TVEZuTEFDTipo gp)
{
    if (gp != gpNenhum) {
        SetGPAtual(gp);
        atual_->AtivarGP();
        return;
    }
    ParaCadaHabilitada([](TVEZuTEFDClass& interface) { interface.AtivarGP(); });
}

void TVEZuTEFD::ATV(TVEZuTEFDTipo gp)
{
    if (gp != gpNenhum)
        SetGPAtual(gp);
    atual_->ATV();
}

bool TVEZuTEFD::ADM(TVEZuTEFDTipo gp)
{
    if (gp != gpNenhum)
        SetGPAtual(gp);
    return atual_->ADM();
}

bool TVEZuTEFD::CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, int moeda)
{
    return atual_->CRT(valor, indiceFPG_ECF, documentoVinculado, moeda);
}

bool TVEZuTEFD::CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, const QString& cmc7,
    QChar tipoPessoa, const QString& documentoPessoa, const QDateTime& dataCheque, const QString& banco,
    const QString& agencia, const QString& agenciaDC, const QString& conta, const QString& contaDC,
    const QString& cheque, const QString& chequeDC, const QString& compensacao)
{
    return atual_->CHQ(valor, indiceFPG_ECF, documentoVinculado, cmc7, tipoPessoa, documentoPessoa, dataCheque, banco,
        agencia, agenciaDC, conta, contaDC, cheque, chequeDC, compensacao);
}

bool TVEZuTEFD::CNC(const QString& rede, const QString& nsu, const QDateTime& dataHoraTransacao, double valor,
    const QString& codigoAutorizacaoTransacao)
{
    return atual_->CNC(rede, nsu, dataHoraTransacao, valor, codigoAutorizacaoTransacao);
}

void TVEZuTEFD::CNF(
    const QString& rede, const QString& nsu, const QString& finalizacao, const QString& documentoVinculado)
{
    atual_->CNF(rede, nsu, finalizacao, documentoVinculado);
}

void TVEZuTEFD::NCN(const QString& rede, const QString& nsu, const QString& finalizacao, double valor,
    const QString& documentoVinculado)
{
    atual_->NCN(rede, nsu, finalizacao, valor, documentoVinculado);
}

bool TVEZuTEFD::PRE(double valor, const QString& documentoVinculado, int moeda)
{
    return atual_->PRE(valor, documentoVinculado, moeda);
}

bool TVEZuTEFD::CDP(const QString& entidadeCliente, QString& resposta)
{
    resposta.clear();
    return atual_->CDP(entidadeCliente, resposta);
}

void TVEZuTEFD::ExibirMensagemPinPad(const QString& mensagem)
{
    atual_->ExibirMensagemPinPad(mensagem);
}

void TVEZuTEFD::GravaLog(const QString& linha)
{
    atual_->GravaLog(linha);
}

void TVEZuTEFD::SelecionaInterfaceDe(const TVEZuTEFDResp& resposta)
{
    SetGPAtual(resposta.TipoGP);
}

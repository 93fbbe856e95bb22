// The ordered start-up of the till, one splash line per step: the computer's date, the database
// structure, the configuration, the connections, the store and its fiscal settings, the cloud
// settings and checks, the partners and the outside programs.

#include "core/AutorizacaoDigital.h"
#include "core/ErroIgnorado.h"
#include "core/FerramentasSistema.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/ServicosNuvem.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TfmIni.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "nfce/StatusTerminalNfc.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "payments/TDMPagamentos.h"
#include "payments/tef/TDMTef.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaApi.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFVendas.h"
#include "sales/TServicosCliente.h"
#include "sales/TServicosInteracao.h"
#include "sat/TServicosSat.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

// Takes the till from program start to the point where the logon can open, with false meaning that
// the program must end. InicializaCaixa drives the sequence and calls CarregaDadosLoja,
// CarregaTabelasIniciais and VerificaVersoes at fixed points, since later steps read what earlier
// ones left in SessaoVenda, ParametrosSistema and DadosEmitente. Steps the till can do without
// catch their own errors, log them and go on; the others show a message and stop. This first
// helper gives the text for those messages: the database layer's own message when the exception
// comes from there, the standard one otherwise.
QString MensagemErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

// Used only for the splash label. Codes outside 1 to 3, including the 0 of a store with no regime
// filled in, read as undefined.
QString NomeRegime(int regime)
{
    switch (regime) {
    case 1:
        return QStringLiteral("Simples Nacional");
    case 2:
        return QStringLiteral("SN excesso sublimite");
    case 3:
        return QStringLiteral("Regime Normal");
    default:
        return QStringLiteral("Indefinido");
    }
}

// Whether a debugger follows this process (the pinpad is then left alone).
bool SobDepurador()
{
    // On Linux this file tells the process id of the tracer, 0 when there is none. If it cannot be
    // opened, the process counts as not debugged.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The label is ten characters long, so mid(10) leaves only the value: "TracerPid:\t0" gives
    // "0" and false, "TracerPid:\t4312" gives "4312" and true.
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("TracerPid:"))
            return linha.mid(10).trimmed() != "0";
    return false;
}

} // namespace

// FormCreate ends the application when this returns false. SessaoVenda.iAbort is set to 1 only
// when the configuration, the main database or the sales tables fail; a wrong clock, a missing
// CNPJ, a stop in the version check or an error caught by the large try block returns false
// without it.
bool TFVendas::InicializaCaixa()
{
    // A coarse test that needs no connection, done before anything is read or written. The fixed
    // day itself passes; the comparison with the server's clock comes later, in VerificaVersoes.
    if (Hoje() < QDate(2021, 7, 7)) {
        MensagemEsc(QStringLiteral("A data do computador está incorreta! (")
            + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Agora())
            + QStringLiteral(")\rAcerte o relógio nas configurações do computador e acesse novamente."));
        return false;
    }
    SessaoVenda.QtdeErroEnvio = 0;

    LinhaInicio(QStringLiteral("Verificando estrutura do banco..."));
    // A failed structure check is only logged. If the database cannot be reached at all, the
    // connection step below is the one that stops the start-up.
    try {
        DMDados->VerificaEstrutura();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }

    try {
        if (!CarregaConfig()) {
            SessaoVenda.iAbort = 1;
            return false;
        }
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        SessaoVenda.iAbort = 1;
        return false;
    }
    // The screen is set up from ParametrosSistema and SessaoVenda, so this comes after
    // CarregaConfig. An error here costs only part of the screen's appearance and does not stop
    // the till.
    try {
        ConfiguraAmbiente();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("ConfiguraAmbiente: ambiente não configurado"));
    }

    LinhaInicio(QStringLiteral("Conectando banco de dados principal..."));
    if (!DMConnect->ConectaBanco(DMConnect->DBVenda)) {
        MensagemEsc(QStringLiteral("Não foi possível conectar ao banco de dados principal!"));
        SessaoVenda.iAbort = 1;
        return false;
    }
    // Unlike the main database, the document database may be missing: the operator is warned and
    // the start-up goes on.
    if (!DMConnect->ConectaBanco(DMConnect->dbXml))
        MensagemEsc(QStringLiteral("Não foi possível conectar ao banco de dados de documentos!"));
    // Both connections are handed over here, so this has to follow the two attempts to connect.
    if (DMFiscal)
        DMFiscal->IniciaConexao(DMConnect->dbXml, DMConnect->DBVenda);

    LinhaInicio(QStringLiteral("Verificando status da versão..."));
    // An exception that no inner try catches lands in the handler at the end of this block, which
    // shows it and stops the start-up.
    try {
        LinhaInicio(QStringLiteral("Carregando ICMS ..."));
        DMNfce->CarregaIcms();
        // The product list is read when a search first shows it, not at start: a large catalogue would
        // hold the till before the logon for nothing.
        LinhaInicio(QStringLiteral("Carregando Produtos ..."));
        DMVendas->PreparaConsultasProduto();
        DMDados->GravaStatusAtualizacaoProduto();

        // The store has to be loaded before the lines below, which use SessaoVenda.Empresa and its
        // address without testing the pointers.
        if (!CarregaDadosLoja())
            return false;
        DMNfce->CarregaConfigFiscal();
        if (SessaoVenda.Empresa->CNPJ.trimmed().isEmpty()) {
            MensagemEsc(QStringLiteral("Cadastre o CNPJ para utilizar o Sistema!"));
            return false;
        }
        try {
            LinhaInicio(QStringLiteral("Carregando Itens ..."));
            DMVendas->PreparaConsultasVenda();
            // The parameter is assigned before Open, because the query runs with the values it has
            // at that moment. The notes table follows the same order.
            DMDados->AtribuiParametros(DMDados->tbItem, { QStringLiteral("piNot") }, { 1 });
            DMDados->tbItem->Open();
            LinhaInicio(QStringLiteral("Carregando Notas ..."));
            DMDados->AtribuiParametros(DMDados->tbNota, { QStringLiteral("piNot") }, { 1 });
            DMDados->tbNota->Open();
        } catch (const std::exception& erro) {
            GravaLog(MensagemErro(erro));
            MensagemEsc(QStringLiteral("Erro ao carregar tabelas de vendas!"));
            SessaoVenda.iAbort = 1;
            return false;
        }

        // The issuer's data is taken after CarregaDadosLoja has settled the tax regime, so a
        // regime obtained from DMNfce reaches CRT as well.
        TEmpresa& loja = *SessaoVenda.Empresa;
        DadosEmitente.CNPJ = loja.CNPJ;
        DadosEmitente.RAZAO = loja.Razao;
        DadosEmitente.UF = loja.Endereco->UF;
        DadosEmitente.CRT = loja.RegimeTrib;
        // Both conditions are needed: a store in SP with SatDefault off gets false, and so does
        // one in MG with it on. The flag decides whether the SAT status is shown and closed, and
        // whether the pending NFC-e sender is started at the end.
        SessaoVenda.UF_CFe = (loja.Endereco->UF == QLatin1String("CE") || loja.Endereco->UF == QLatin1String("SP"))
            && ParametrosSistema.NF_Config->SatDefault;
        textoMac_ = SoAlfanumericos(MacAddress());
        ParametrosSistema.NomeComputer = NomeComputador();

        if (ParametrosSistema.Biometria) {
            LinhaInicio(QStringLiteral("Iniciando Biometria ..."));
            // A reader that does not start turns the parameter off for this run, so FormDestroy
            // does not try to finalise it.
            if (!LeitorDigital().Inicializa()) {
                ParametrosSistema.Biometria = false;
                GravaLog(QStringLiteral("Biometria não iniciada"));
            }
        }
        if (SessaoVenda.UF_CFe)
            ServicosSat().MostraStatusSat();

        // The additional settings are requested here, before VerificaVersoes compares the local
        // version with the minimum in ConfiguracaoAdicional.
        CarregaTabelasIniciais();
        if (!VerificaVersoes())
            return false;

        LinhaInicio(QStringLiteral("Carregando estatísticas..."));
        GravaLog(QStringLiteral("Estatistica..."));
        // The statistics go to the maker's data service, when the installation names one.
        if (!ValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("UrlDados")).trimmed().isEmpty()) {
            // A statistics failure is logged and never holds the till.
            try {
                DMDados->GravaEstatistica();
            } catch (const std::exception&) {
                GravaErroIgnorado(QStringLiteral("GravaEstatistica: estatística não enviada"));
            }
        }

        LinhaInicio(QStringLiteral("Verificando promoções ..."));
        // The promotions and the Dotz settings have a try block each, so the failure of one does
        // not skip the other.
        try {
            DescontosVenda().CarregaScanntech();
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("CarregaScanntech: promoções não carregadas"));
        }
        try {
            DMPagamentos->CarregaDotz();
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("CarregaDotz: configuração Dotz não carregada"));
        }
        // The till number is the fiscal series: a terminal configured with series 3 is till 3.
        ParametrosSistema.Caixa = ParametrosSistema.NF_Config->Serie_NF;
        // In the Brazilian fiscal documents, environment 2 is the test environment (homologação);
        // the label warns that the documents are not real sales.
        lbHomologa->setVisible(ParametrosSistema.NF_Config->Tipo_Ambiente == 2);
        if (ParametrosSistema.TefCartao) {
            LinhaInicio(QStringLiteral("Carregando TefInterativo..."));
            if (!SobDepurador())
                DMTef->IniciaTefInterativo();
        }
        if (ParametrosSistema.AtalhoAtivo) {
            LinhaInicio(QStringLiteral("Carregando Atalhos ..."));
            DMDados->CarregaAtalhos();
        }
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao carregar tabelas!\r") + MensagemErro(erro));
        return false;
    }

    DMDados->ManutencaoTabelas();
    DMNfce->AtualizaCstBeneficio();
    LinhaInicio(QStringLiteral("Concluído!"));
    if (SessaoVenda.UF_CFe) {
        // From five days on the operator is warned, while four pass in silence. The warning does
        // not block the start-up.
        if (SessaoVenda.DiasSat >= 5)
            MensagemEsc(QStringLiteral("Seu S@T está sem comunicação a muitos dias e poderá ser bloqueado!"));
        ServicosSat().FechaStatusSat();
    }
    if (ParametrosSistema.MostraSaldo)
        lbSaldoCli->setVisible(true);
    sbStatus->DefineTexto(2, StsMem());
    LinhaInicio(QString());
    // The timer starts only here, after the last step that can still refuse the start-up.
    tmSystem->start();

    IdentificaStatusTerminal(StatusTerminal, textoMac_, ParametrosSistema.NF_Config->CodCli, SessaoVenda.Empresa->CNPJ,
        SessaoVenda.Empresa->Endereco->UF);
    GravaLog(QStringLiteral("Term:") + textoMac_);
    if (ParametrosSistema.ZapInteracao) {
        ServicosInteracao().CriaInteracao();
        GravaLog(QStringLiteral("ZapInteracao"));
    }
    // The sender of pending NFC-e documents is started only for stores that do not issue through
    // SAT.
    if (!SessaoVenda.UF_CFe)
        VerificaNFCContingencia();
    return true;
}

// Only the first row of the table is used. With no row, the store object keeps the values it had.
// The result is true in every case; errors leave as exceptions and are handled by InicializaCaixa.
bool TFVendas::CarregaDadosLoja()
{
    LinhaInicio(QStringLiteral("Carregando dados da Loja ..."));
    TEmpresa& loja = GaranteEmpresaVenda();
    TConsultaBanco* qrEmp = DMDados->qrEmp;
    qrEmp->SetSQL(QStringLiteral("select * from loja"));
    DMDados->qrSysVX->SetSQL(QStringLiteral("select * from SYS_VX"));
    qrEmp->Open();
    DMDados->qrSysVX->Open();
    auto campo = [qrEmp](const char* nome) { return qrEmp->FieldByName(QString::fromLatin1(nome)); };
    qrEmp->First();
    if (!qrEmp->IsEmpty()) {
        loja.Fantasia = campo("NOME_REDUZIDO").AsString();
        loja.Razao = campo("RAZAO_SOCIAL").AsString();
        loja.Telefone = SoNumeros(campo("TELEFONE").AsString());
        loja.HomePage = campo("HOME_PAGE").AsString();
        loja.Endereco->Logradouro = campo("ENDERECO").AsString();
        loja.Endereco->Numero = campo("NUMERO").AsInteger();
        loja.Endereco->CEP = campo("CEP").AsString();
        loja.Endereco->Bairro = campo("BAIRRO").AsString();
        loja.Endereco->Municipio = campo("CIDADE").AsString();
        loja.Endereco->UF = campo("UF").AsString();
        loja.CNPJ = SoNumeros(campo("CNPJ").AsString());
        loja.IE = SoNumeros(campo("IE").AsString());
        loja.Email = campo("EMAIL").AsString();
        loja.Endereco->CodMunicipio = SoNumeros(campo("COD_CIDADE").AsString());
        loja.Endereco->CodUF = SoNumeros(campo("COD_UF").AsString());
        loja.RegimeTrib = campo("REGIME_TRIB").AsInteger();
        ParametrosSistema.ApenasCfopRevenda = campo("CHK_APENAS_CFOP_REV").AsString() == QLatin1String("T");
    }
    // The regime is logged as the table gave it, before the fallback below, so a 0 in the log
    // means that the value was then asked from DMNfce.
    GravaLog(QStringLiteral("EMP"));
    GravaLog(loja.Fantasia);
    GravaLog(QString::number(loja.RegimeTrib));
    qrEmp->Close();
    DMDados->qrSysVX->Close();

    QLabel* regime = fmIni ? fmIni->LabelRegime : nullptr;
    // Zero stands for a regime not filled in and is replaced by the one DMNfce gives. The suffix
    // on the label shows the source: 0 in the table and 1 from DMNfce reads "Simples Nacional
    // (Nuvem)".
    if (loja.RegimeTrib == 0) {
        loja.RegimeTrib = DMNfce->RegimeTributario();
        if (regime)
            regime->setText(NomeRegime(loja.RegimeTrib) + QStringLiteral(" (Nuvem)"));
    } else if (regime) {
        regime->setText(NomeRegime(loja.RegimeTrib) + QStringLiteral(" (Vorel)"));
    }
    return true;
}

// Each load has its own error handling, so one that fails is logged and the next ones still run.
void TFVendas::CarregaTabelasIniciais()
{
    LinhaInicio(QStringLiteral("Verificando cfg adicionais ..."));
    try {
        DMNfce->CarregaConfiguracoesAdicionais();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CarregaConfiguracoesAdicionais: configurações adicionais não carregadas"));
    }
    LinhaInicio(QStringLiteral("Verificando Pense Config ..."));
    try {
        DMPagamentos->CarregaPenseConfig();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CarregaPenseConfig: configuração Pix não carregada"));
    }
    // Avulso implies Ativo, so the rest of the program needs to test only Ativo, as
    // PagaPixFechamento does.
    if (ConfigPense.Avulso)
        ConfigPense.Ativo = true;
    // Pix takes the place of the cheque. ConfiguraAmbiente has already copied sNmCh to the label
    // by now, so the name and the label are both changed here.
    if (ConfigPense.Ativo) {
        SessaoVenda.sNmCh = QStringLiteral("PIX");
        Chq->setText(QStringLiteral("PIX"));
    }
    LinhaInicio(QStringLiteral("Carregando tabelas NFE..."));
    try {
        DMNfce->VerificaTabelasNFE();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("VerificaTabelasNFE: tabelas NFE não verificadas"));
    }
    LinhaInicio(QStringLiteral("Carregando NCM ..."));
    CarregaArquivoNCM();
}

// Steps 24 to 28: the minimum versions of the store and of the cloud, the server's clock and the
// published versions. A forced or accepted update either ends the program (the updater runs) or
// lets the start-up go on; it never leaves the till half-started. False when the start-up stops.
bool TFVendas::VerificaVersoes()
{
    // The update runs; when it ended the program the start-up stops, otherwise it goes on.
    auto atualiza = [this](auto acao) {
        acao();
        // The action returns here even when it ended the program, because the quit is only queued;
        // this test is what keeps the start-up from going on.
        return !Terminado();
    };
    // The update runs only when the local version is below the minimum; an equal version passes
    // without calling it.
    if (VersaoSistema.VersaoLocal < ConfiguracaoAdicional.VersaoMinima
        && !atualiza([this] { ForcaAtualizacaoVersao(); }))
        return false;

    LinhaInicio(QStringLiteral("Verificando hora servidor..."));
    // Read once, so the message shows the same instant that was compared with the server.
    const QDateTime agora = Agora();
    const QDateTime servidor = DataHoraServidor();
    // The limit is 12 hours, or 43,200,000 milliseconds, ahead or behind; a difference of exactly
    // 12 hours still passes. If either time is invalid, Qt reports a difference of 0 and the check
    // passes.
    if (std::abs(agora.msecsTo(servidor)) > 12LL * 3600 * 1000) {
        MensagemEsc(QStringLiteral("A data/hora do computador está incorreta! (")
            + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora)
            + QStringLiteral(")\rAcerte o relógio nas configurações do computador e acesse novamente."));
        return false;
    }

    LinhaInicio(QStringLiteral("Verificando contingência ..."));
    // When the check fails, ContingenciaUF keeps its previous value and the start-up goes on.
    try {
        ParametrosSistema.ContingenciaUF = DMNfce->VerificaContingenciaUF(SessaoVenda.Empresa->Endereco->UF);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("VerificaContingenciaUF: contingência da UF não verificada"));
    }
    // A second minimum, held in the session and separate from the one in ConfiguracaoAdicional
    // tested above.
    if (VersaoSistema.VersaoLocal < SessaoVenda.VersaoMinima && !atualiza([this] { ForcaAtualizacaoVersao(); }))
        return false;

    LinhaInicio(QStringLiteral("Verificando versão ..."));
    int tipo = 0;
    if (DMDados->VerificaVersao(tipo)) {
        btVersao->setVisible(true);
        // Type 1 leaves the operator no choice. Type 2 asks first, and only the answer 6 starts
        // the update; a refusal skips the rest of the condition and the start-up goes on. Other
        // types just show the button.
        if (tipo == 1) {
            MensagemEsc(QStringLiteral("Atualização Essencial Disponível!\rFaça a atualização agora!"));
            if (!atualiza([this] { btVersaoClick(); }))
                return false;
        } else if (tipo == 2
            && MensagemSat(QStringLiteral("Atualização Importante Disponível!\rAtualizar agora?"), 0, 1, 0, 0, 0) == 6
            && !atualiza([this] { btVersaoClick(); })) {
            return false;
        }
    }
    return true;
}

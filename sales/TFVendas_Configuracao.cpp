// The terminal configuration: Norva.ini, NorvaTef.ini and the till's row of CONFIGURACAO, with the
// defaults set before any file is read and the steps that follow the reading.

#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/FerramentasSistema.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TfmIni.h"
#include "core/VersaoArquivo.h"
#include "fiscal/model/EConvertError.h"
#include "nfce/TDMNfce.h"
#include "payments/TDMPagamentos.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/MotorBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaApi.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ArquivosPrivados.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/TIniFile.h"
#include "printing/TDMImpressao.h"
#include "sales/ConfiguracaoNorvaIni.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>

#include <cmath>

namespace {

// Database and conversion errors carry their text as a QString, which is taken as it is; for other
// exceptions what() is read as UTF-8. A pointer dynamic_cast gives null on a mismatch, so the
// tests can follow one another.
QString Mensagem(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    if (const auto* conversao = dynamic_cast<const EConvertError*>(&erro))
        return conversao->Mensagem();
    return QString::fromUtf8(erro.what());
}

// Runs before Norva.ini and the table are read, so what they set wins and what they leave alone
// keeps the value given here. Called later, it would undo the configuration.
void DefineValoresPadrao()
{
    TParametrosSistema& p = ParametrosSistema;
    p.Arredonda = true;
    p.iArredonda = 2;
    p.TimerGaveta = 0;
    p.LineFeed = 10;
    p.GravaLog = true;
    p.LocalImage = PastaPrograma() + QStringLiteral("Imagens/");
    p.ImportarCesta = true;
    TSessaoVenda& s = SessaoVenda;
    s.iVales = 0;
    s.iMesa = 0;
    s.lCart = false;
    s.lHaveDic = QFile::exists(PastaPrograma() + QStringLiteral("Language.dll"));
    s.sDn = QStringLiteral("01");
    s.sCh = QStringLiteral("02");
    s.sTk = QStringLiteral("03");
    s.sCt = QStringLiteral("04");
    s.sPz = QStringLiteral("05");
    s.sVl = QStringLiteral("03");
}

// Flags are stored as text: exactly "T" is true, and other content, a lower-case "t" included, is
// false.
bool Verdadeiro(TConsultaBanco& consulta, const char* coluna)
{
    return consulta.FieldByName(QString::fromLatin1(coluna)).AsString() == QLatin1String("T");
}

} // namespace

// Loads the configuration in layers: defaults, Norva.ini, NorvaTef.ini, the store's table row and
// the final adjustments. It returns false in two cases, Norva.ini missing or failing to be read;
// the printer, TEF and table steps report their own errors and let the start go on.
bool TFVendas::CarregaConfig()
{
    DefineValoresPadrao();
    LinhaInicio(QStringLiteral("Lendo arquivo de configuração ..."));
    const QString arquivo = PastaPrograma() + QStringLiteral("Norva.ini");
    if (!QFile::exists(arquivo)) {
        MensagemEsc(QStringLiteral("Arquivo de configuração não encontrado!\rO programa será encerrado!"));
        return false;
    }
    QString versaoSchema;
    try {
        TIniFile ini(arquivo);
        // Must come before the steps below: they use the printer settings, the TEF switches, the
        // store number and the fixed message.
        versaoSchema = LeNorvaIni(ini, *ParametrosSistema.NF_Config);
    } catch (const std::exception& erro) {
        GravaLog(Mensagem(erro));
        MensagemEsc(QStringLiteral("Problemas com o arquivo de Configuração!\rO programa será encerrado."));
        return false;
    }

    ConfiguraImpressoraDanfe();
    CarregaConfigTef();

    LinhaInicio(QStringLiteral("Lendo tabela de configuração ..."));
    // Only a database server has a service of its own to start.
    if (DMConnect && MotorBanco() == TMotorBanco::MsSql)
        VerificaInstanciaBanco(DMDados->AchaInstanciaBanco(DMConnect->DBVenda));
    DMNfce->VerificaServicoStatus();
    CarregaTabelaConfiguracao();
    // Needs the table's values: it replaces a zero quantity limit, corrects Cxa24 and closes the
    // query that CarregaTabelaConfiguracao leaves open.
    FinalizaConfig();

    // The XML schemas are unpacked once per version of the package.
    if (versaoSchema != QLatin1String("7")) {
        try {
            ExtraiSchemas();
            // Written after the unpacking and inside the same try, so that a failed unpacking
            // leaves the old version in the file and is tried again at the next start.
            GravaIni(arquivo, QStringLiteral("NFC"), QStringLiteral("VersaoSchema"), QStringLiteral("7"));
        } catch (const std::exception& erro) {
            GravaLog(Mensagem(erro));
        }
    } else {
        // The program's own schemas, every start: a folder emptied by hand gets them back.
        try {
            InstalaSchemas();
        } catch (const std::exception& erro) {
            GravaLog(Mensagem(erro));
        }
    }
    // The DANFE PDFs of the sales: readable by the terminal's user only.
    if (!CriaPastaPrivada(PastaPrograma() + QStringLiteral("DANFE_PDF")))
        GravaLog(QStringLiteral("Não foi possível criar a pasta DANFE_PDF"));
    // Placed after the table is read, because COD_BAL may itself be 0; the same default set
    // earlier would be overwritten.
    if (ParametrosSistema.CodBalanca == 0)
        ParametrosSistema.CodBalanca = 4;
    SessaoVenda.TipoPesquisa
        = ParametrosSistema.IniciaPesquisaReferencia ? QStringLiteral("REFERENCIA") : QStringLiteral("INICIO");
    // The form may not exist; the session then keeps the version text it had.
    if (fmIni)
        SessaoVenda.sVersao = fmIni->Version->text();
    // Every negative result becomes -2, so -1 is stored as -2, while 0 and above are kept.
    const int versao = GetVersaoArqInt(VersaoArquivo());
    SessaoVenda.CodVersaoAPP = versao < 0 ? -2 : versao;
    DMPagamentos->CarregaConfigVoucherAuto();
    return true;
}

// Checks that the configured DANFE printer is known to the system. It selects nothing, and a
// missing printer leads to a message, not to the end of the start.
void TFVendas::ConfiguraImpressoraDanfe()
{
    LinhaInicio(QStringLiteral("Configurando Printer ..."));
    // A DANFE drawn on a printer of the system needs that printer; one printed as ESC/POS text
    // goes to the receipt printer's port instead.
    const TConfigNFE& config = *ParametrosSistema.NF_Config;
    if (config.Impressao_Esc_Pos)
        return;
    try {
        // The name must match one of the system's in full, upper and lower case included. The
        // exception thrown here is caught just below, so a missing printer and a failing query end
        // in the same message.
        if (!QPrinterInfo::availablePrinterNames().contains(config.Impressora_Danfe))
            throw std::runtime_error(
                QStringLiteral("Impressora não encontrada: %1").arg(config.Impressora_Danfe).toStdString());
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao configurar impressora!\r") + Mensagem(erro));
    }
}

// Fills SessaoVenda.ATef with the active TEF sections. With card and cheque TEF both off, or
// without the file, it returns before touching the list.
void TFVendas::CarregaConfigTef()
{
    LinhaInicio(QStringLiteral("Configurando TEF ..."));
    TParametrosSistema& p = ParametrosSistema;
    const QString arquivo = PastaPrograma() + QStringLiteral("NorvaTef.ini");
    if (!(p.TefCartao || p.TefCheque) || !QFile::exists(arquivo))
        return;
    // Emptied before the sections are appended, so that loading the configuration again does not
    // list each one twice.
    SessaoVenda.ATef.clear();
    try {
        const TIniFile ini(arquivo);
        p.TipoTef = 0;
        // A try of its own, so that a TipoTef that is not a number costs just that value: it
        // becomes 0 and the sections are still read, where the outer catch would switch TEF off.
        try {
            p.TipoTef = LeInteiro(ini, QStringLiteral("GERAL"), QStringLiteral("TipoTef"), QStringLiteral("0"));
        } catch (const EConvertError&) {
            GravaErroIgnorado(QStringLiteral("NorvaTef.ini TipoTef: não é um número, vale 0"));
            p.TipoTef = 0;
        }
        // Looks at TEF1 to TEF10 and skips the inactive ones, so a position in ATef is not the
        // section number: if TEF2 and TEF5 are active, they take positions 0 and 1.
        for (int i = 1; i <= 10; ++i) {
            const QString secao = QStringLiteral("TEF") + QString::number(i);
            if (!LeSimNao(ini, secao, QStringLiteral("Ativo"), QStringLiteral("Nao")))
                continue;
            ConfigTEF tef;
            // A key missing from an active section takes the default given in the call, so Ativo
            // alone is enough to create an entry.
            tef.Caption = ini.ReadString(secao, QStringLiteral("Nome"), QStringLiteral("Sitef")).trimmed();
            tef.Path = ini.ReadString(secao, QStringLiteral("Pasta"), QStringLiteral("C:\\Client")).trimmed();
            tef.Gerenciador
                = ini.ReadString(secao, QStringLiteral("Gerenciador"), QStringLiteral("ClientSitef.exe")).trimmed();
            tef.SuprimeBco = LeSimNao(ini, secao, QStringLiteral("SuprimeBco"), QStringLiteral("Nao"));
            tef.SeparadorDecimal = ini.ReadString(secao, QStringLiteral("SeparadorDecimal"), QString()).trimmed();
            tef.CupomTef2v = LeSimNao(ini, secao, QStringLiteral("CupomTef2V"), QStringLiteral("Nao"));
            tef.InfoRede = ini.ReadString(secao, QStringLiteral("InfoRede"), QStringLiteral("010-000")).trimmed();
            SessaoVenda.ATef.append(tef);
        }
    } catch (const std::exception& erro) {
        GravaLog(Mensagem(erro));
        MensagemEsc(QStringLiteral("Problemas com o arquivo de configuração do TEF!"));
        // Both forms of TEF are switched off after a failed reading, so that the till does not go
        // on with half a configuration.
        p.TefCartao = false;
        p.TefCheque = false;
    }
}

// Reads the row of CONFIGURACAO for the store set in Norva.ini. Without a row the parameters keep
// their values. An error is reported and loading goes on, with the fields read before it already
// replaced and the later ones unchanged.
void TFVendas::CarregaTabelaConfiguracao()
{
    TParametrosSistema& p = ParametrosSistema;
    // The message from Norva.ini takes precedence: Mensagem_Cxa is used below when this one is
    // empty.
    const QString mensagemIni = p.MensagemFixa;
    TConsultaBanco* qrConfig = DMDados->qrConfig;
    try {
        qrConfig->SetSQL(QStringLiteral("SELECT * FROM CONFIGURACAO WHERE COD_LOJA = :piLoja"));
        DMDados->AtribuiParametros(qrConfig, { QStringLiteral("piLoja") }, { p.Loja });
        qrConfig->Open();
        if (qrConfig->IsEmpty())
            return;
        auto campo = [qrConfig](const char* nome) { return qrConfig->FieldByName(QString::fromLatin1(nome)); };
        p.CodBalanca = campo("COD_BAL").AsInteger();
        p.LimiteQtde = campo("Limite_Qtde").AsInteger();
        p.ValorSangria = campo("Sangria").AsFloat();
        p.PercVale = campo("Perc_Vale").AsFloat();
        p.GravaFicha = Verdadeiro(*qrConfig, "Ficha");
        p.IdentificaVend = Verdadeiro(*qrConfig, "Vendedor");
        p.MostraSaldo = Verdadeiro(*qrConfig, "Mostra_Saldo");
        p.RecebeCheque = Verdadeiro(*qrConfig, "Cheque");
        p.RecebeTicket = Verdadeiro(*qrConfig, "Tickets");
        p.RecebeCartao = Verdadeiro(*qrConfig, "Cartao");
        p.RecebePrazo = Verdadeiro(*qrConfig, "Recebe_Prazo");
        p.RecebeVale = Verdadeiro(*qrConfig, "Vale");
        p.ExcluiCupom = Verdadeiro(*qrConfig, "Exclusao");
        p.ExcluiItem = Verdadeiro(*qrConfig, "Exc_Item");
        p.DescontoTot = Verdadeiro(*qrConfig, "Desconto_Tot");
        p.DescontoItem = Verdadeiro(*qrConfig, "Desconto_Item");
        p.DescontoPzo = Verdadeiro(*qrConfig, "Desconto_Pzo");
        p.AcrescimoTot = Verdadeiro(*qrConfig, "Acrescimo_Tot");
        p.AcrescimoItem = Verdadeiro(*qrConfig, "Acrescimo_Item");
        p.Calculadora = Verdadeiro(*qrConfig, "Calculadora");
        p.SemF10 = Verdadeiro(*qrConfig, "Sem_F10");
        p.ValeValor = Verdadeiro(*qrConfig, "Vale_Valor");
        if (mensagemIni.isEmpty())
            p.MensagemFixa = campo("Mensagem_Cxa").AsString().trimmed();
        p.Cxa24 = campo("Cxa_24").AsDateTime();
        p.PercPIS = campo("perc_pis").AsFloat();
        p.PercCOFINS = campo("perc_cofins").AsFloat();
        // The column says "do not split", the reverse of the parameter, so "T" turns ImportarCesta
        // off. Other values leave it as it was instead of turning it on.
        if (Verdadeiro(*qrConfig, "CHK_NAO_DESMEMBRAR_KIT"))
            p.ImportarCesta = false;
    } catch (const std::exception& erro) {
        MensagemEnter(QStringLiteral("Problemas com o arquivo de configuração!\r") + Mensagem(erro));
    }
}

// Runs after both files and the table, corrects values that need it and passes the settings on to
// the screen and the DANFE.
void TFVendas::FinalizaConfig()
{
    TParametrosSistema& p = ParametrosSistema;
    // A time of day: a value of more than one day keeps only its fraction.
    if (p.Cxa24.isValid()) {
        // For example, 2.75 days becomes 0.75, which is 18:00. The whole days are dropped with
        // floor, and a value of exactly 1 is left alone.
        const double dias = DateTimeParaDias(p.Cxa24);
        if (dias > 1)
            p.Cxa24 = DiasParaDateTime(dias - std::floor(dias));
    }
    // A limit of zero stands for one that was not filled in and becomes 1000.
    if (p.LimiteQtde == 0)
        p.LimiteQtde = 1000;
    if (p.VerificaValidadeBalanca)
        EdBarras->setMaxLength(20);
    if (p.NaoMostraInfoCmd) {
        lbTotComanda->hide();
        GridCart->hide();
    }
    SessaoCresce.Ativo = p.AtivaCresceVendas;
    // Closes the query opened by CarregaTabelaConfiguracao, also when it found no row; its fields
    // must not be read after this point.
    DMDados->qrConfig->Close();

    DMNfce->AtualizaConfiguracaoDanfe();
    TConsultaBanco qrChkNeg(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrChkNeg"));
    qrChkNeg.SetSQL(QStringLiteral("SELECT COD_DEPART FROM DEPARTAMENTO WHERE CHK_NAO_VENDER_NEGATIVO = 'T'"));
    qrChkNeg.Open();
    // Keeps whether at least one department forbids selling with negative stock. Which departments
    // they are is not stored here.
    SessaoVenda.IsChkNeg = !qrChkNeg.IsEmpty();
    qrChkNeg.Close();
    LinhaInicio(QStringLiteral("Verificando sequencial de cupons ..."));
    // Built from the network card's address, so it changes when the address that MacAddress
    // returns changes.
    p.SerialID = QStringLiteral("PLS") + MacAddress();
    p.ComputerID = GetUser();
}

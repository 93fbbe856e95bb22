/*
 * Loads the settings of an ini file into the program's global records and into the TConfigNFE it
 * is given. LeNorvaIni runs one reader per group of sections, and those readers turn text into
 * values through LeSimNao, LeInteiro, LeDecimal and LeData, each with a default for a missing key.
 * The last three throw EConvertError on text they cannot convert. Some readers catch that, log it
 * and go on; elsewhere it passes through LeNorvaIni to the caller, and the sections not yet
 * reached stay unread. Loading can also write to the file, when the fixed message changes section.
 */
#include "sales/ConfiguracaoNorvaIni.h"

#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "fiscal/model/EConvertError.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/TIniFile.h"

#include <QChar>

namespace {

const QString NFC = QStringLiteral("NFC");
const QString CAIXA = QStringLiteral("CAIXA");

QString Texto(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao)
{
    return ini.ReadString(secao, chave, padrao);
}

// Fills the caller's config and a few global parameters from [NFC]. It takes the ini object
// without const because moving the fixed message writes to the file.
void LeSecaoNFC(TIniFile& ini, TConfigNFE& config)
{
    auto sn = [&ini](const char* chave, const char* padrao) {
        return LeSimNao(ini, NFC, QString::fromLatin1(chave), QString::fromLatin1(padrao));
    };
    // The default is the key's own name, so a file without the key yields a printer called
    // "ImpressoraDanfe", not an empty name.
    config.Impressora_Danfe = Texto(ini, NFC, QStringLiteral("ImpressoraDanfe"), QStringLiteral("ImpressoraDanfe"));
    config.FusoHorario = Texto(ini, NFC, QStringLiteral("FusoHorario"), QStringLiteral("Sistema")).trimmed();
    config.Impressao_Esc_Pos = sn("ImpressaoDireta", "Nao");
    config.Cortar_Cupom = sn("CortaCupom", "Sim");
    config.ImprimirItemUmaLinha = sn("ImprimirItemUmaLinha", "Sim");
    config.LogoLateral = sn("LogoLateral", "Nao");
    config.QrCodeLateral = sn("QrCodeLateral", "Sim");
    config.ImprimirDescontoAcrescimo = sn("ImprimirDescontoAcrescimo", "Sim");
    config.ImprimirBarras = sn("ImprimirBarras", "Nao");
    config.ComprovanteDuasVias = sn("ComprovanteDuasVias", "Nao");
    config.IgnoraPrimeiraViaTef = sn("IgnoraPrimeiraViaTef", "Sim");
    config.NaoImprimirViaTefEstabelecimento = sn("NaoImprimirViaTefEstabelecimento", "Nao");
    config.ImprimirLogo = sn("ImprimirLogo", "Sim");
    // This switch goes to the global parameters, not to the config passed in, although it sits
    // among the same keys.
    ParametrosSistema.TransmiteDireto = sn("TransmiteDireto", "Nao");

    // One guard over the layout values: the first that is not a number ends the group and the
    // values after it keep what they had. The margin is a decimal, as the settings form writes it.
    try {
        config.LinhasFinalCupom = LeInteiro(ini, NFC, QStringLiteral("LinhasFinalCupom"), QStringLiteral("1"));
        config.LinhasEntreItens = LeInteiro(ini, NFC, QStringLiteral("LinhasEntreItens"), QStringLiteral("8"));
        config.ResolucaoDanfe = LeInteiro(ini, NFC, QStringLiteral("ResolucaoDanfe"), QStringLiteral("295"));
        config.TamanhoQrCode = LeInteiro(ini, NFC, QStringLiteral("TamanhoQrCode"), QStringLiteral("3"));
        // The order of these reads decides what survives a bad value. With MargemDanfe=abc the
        // four values above are already taken from the file, while the margin,
        // MetodoContingenciaSat and WSCep keep what they had. A value added in the middle puts
        // those after it at risk of being skipped.
        config.MargemDanfe = LeDecimal(ini, NFC, QStringLiteral("MargemDanfe"), QStringLiteral("0"));
        config.MetodoContingenciaSat
            = LeInteiro(ini, NFC, QStringLiteral("MetodoContingenciaSat"), QStringLiteral("3"));
        config.WSCep = LeInteiro(ini, NFC, QStringLiteral("WSCep"), QStringLiteral("10"));
    } catch (const EConvertError&) {
        GravaErroIgnorado(QStringLiteral("Norva.ini [NFC]: valor inválido, resto da leitura ignorado"));
    }
    // From here on the integers are outside the guard: text that is not a number leaves this
    // method as an exception, and neither the switches below nor the sections after [NFC] are
    // read.
    ParametrosSistema.ModeloDocumentoDelivery
        = LeInteiro(ini, NFC, QStringLiteral("ModeloDocumentoDelivery"), QStringLiteral("0"));
    ParametrosSistema.TamanhoMaximoArquivoZip
        = LeInteiro(ini, NFC, QStringLiteral("TamanhoMaximoArquivoZip"), QStringLiteral("20000000"));

    config.VerificaServicoSat = sn("VerificaServicoSat", "Sim");
    config.UtilizarCapicom = sn("UtilizarCapicom", "Nao");
    config.RTec = sn("RTec", "Sim");
    config.TagSubs = sn("TagSubs", "Nao");
    config.SatDefault = sn("SatDefault", "Nao");

    // The fixed message moves from [CAIXA] to [NFC] once.
    QString mensagem = Texto(ini, NFC, QStringLiteral("MensagemFixa"), QString());
    // A message in [NFC] wins, and [CAIXA] is looked at only when that one is empty. If both
    // sections hold a message, the one in [CAIXA] is neither used nor deleted.
    if (mensagem.isEmpty()) {
        mensagem = Texto(ini, CAIXA, QStringLiteral("MensagemFixa"), QString());
        if (!mensagem.isEmpty()) {
            // The copy is written before the old key is deleted, and UpdateFile comes after both
            // changes. Later loads find the text in [NFC] and skip this block, so nothing is
            // written again.
            ini.WriteString(NFC, QStringLiteral("MensagemFixa"), mensagem);
            ini.DeleteKey(CAIXA, QStringLiteral("MensagemFixa"));
            ini.UpdateFile();
        }
    }
    ParametrosSistema.MensagemFixa = mensagem;
}

void LeSecaoSenha(const TIniFile& ini)
{
    const QString secao = QStringLiteral("SENHA");
    ImpressaoSenha.ImprimirSenha = LeSimNao(ini, secao, QStringLiteral("ImprimirSenha"), QStringLiteral("Nao"));
    ImpressaoSenha.ImprimirResumo = LeSimNao(ini, secao, QStringLiteral("ImprimirResumo"), QStringLiteral("Nao"));
    ImpressaoSenha.Impressora_Senha = Texto(ini, secao, QStringLiteral("ImpressoraSenha"), QString());
    ImpressaoSenha.GerarSenha = LeSimNao(ini, secao, QStringLiteral("GerarSenha"), QStringLiteral("Sim"));
}

// Reads mainly [CAIXA], but also single keys of [REST], [FISCAL] and [PGTO] and the reader
// settings in [LMREADER]. Nothing is caught here, so an invalid Loja or Decimais stops the whole
// load.
void LeSecaoCaixa(const TIniFile& ini)
{
    TParametrosSistema& p = ParametrosSistema;
    auto sn = [&ini](const char* chave, const char* padrao) {
        return LeSimNao(ini, CAIXA, QString::fromLatin1(chave), QString::fromLatin1(padrao));
    };
    // The default text "01" converts to 1: the number is read in base ten and a leading zero has
    // no effect.
    p.Loja = LeInteiro(ini, CAIXA, QStringLiteral("Loja"), QStringLiteral("01"));
    p.Decimais = LeInteiro(ini, CAIXA, QStringLiteral("Decimais"), QStringLiteral("2"));
    const QString arredonda = Texto(ini, CAIXA, QStringLiteral("Arredonda"), QStringLiteral("2"));
    // The comparison is exact: only "0" and "Nao" turn rounding off. Other text, such as "1", "2",
    // "Sim" or a lower-case "nao", gives true and 2. The two fields are set together, so
    // iArredonda is 0 exactly when Arredonda is false.
    if (arredonda == QLatin1String("0") || arredonda == QLatin1String("Nao")) {
        p.Arredonda = false;
        p.iArredonda = 0;
    } else {
        p.Arredonda = true;
        p.iArredonda = 2;
    }
    p.Recupera = sn("Recupera", "Sim");
    p.SairNaoPadrao = sn("SairNaoPadrao", "Sim");
    p.OcultaLogon = sn("OcultaLogon", "Sim");
    p.LogonBarras = sn("LogonBarras", "Nao");
    p.SenhaReimprime = sn("SenhaReimprime", "Nao");
    p.IniciaPesquisaReferencia = sn("IniciaPesquisaReferencia", "Sim");
    p.SemConsulta = sn("SemConsulta", "Nao");
    p.SemConsultaHabilitaBarras = sn("SemConsultaHabilitaBarras", "Nao");
    p.NaoCalcularPrecoTotal = sn("NaoCalcularPrecoTotal", "Nao");
    p.NaoMostrarPrecoTotal = sn("NaoMostrarPrecoTotal", "Nao");
    p.QtdeSemPonto = sn("QtdeSemPonto", "Nao");
    p.NaoCalcularDesconto = sn("NaoCalcularDesconto", "Nao");
    p.DescontoItemAItem = sn("DescontoItemAItem", "Sim");
    p.AcrescimoPrecoDiferenciado = sn("AcrescimoPrecoDiferenciado", "Sim");
    p.DescontoPromo = sn("DescontoPromo", "Sim");
    p.ContactLess = sn("ContactLess", "Nao");
    p.CartaoPrePago = sn("CartaoPrePago", "Nao");
    // Two switches of this section belong to ConfigPense, and their keys do not match the field
    // names.
    ConfigPense.Avulso = sn("PixAvulso", "Nao");
    ConfigPense.ImprimeQrCode = sn("PrintQrZerudAvi", "Sim");
    p.VerificaSaldoSangria = sn("VerificaSaldoSangria", "Nao");
    p.NaoAutenticaVale = sn("NaoAutenticaVale", "Nao");
    p.HabilitaTaxaEntrega = sn("HabilitaTaxaEntrega", "Sim");
    p.ZapInteracao = sn("ZapInteracao", "Nao");
    p.LinkInteracao = Texto(ini, CAIXA, QStringLiteral("LinkInteracao"), QString()).trimmed();
    p.IPServerRest = Texto(ini, CAIXA, QStringLiteral("IPServerRest"), QString());
    p.PortaServerRest = Texto(ini, CAIXA, QStringLiteral("PortaServerRest"), QString());
    // The key has a single n where the field has two. Like IdTicket, IdCartao, IdCheque and
    // IdCliente in this method, it is the name looked up in the file; respelling it to match the
    // field would make existing files fall back to the default.
    p.ConnServerADO = sn("ConServerADO", "Nao");
    p.IdentificaTicket = sn("IdTicket", "Sim");
    p.IdentificaAuto = sn("IdentificaAuto", "Nao");
    p.BloqueiaIdentificaFim = sn("BloqueiaIdentificaFim", "Nao");
    p.VendPadraoIdentifica = sn("VendPadraoIdentifica", "Nao");
    p.ClientePadraoIdentifica = sn("ClientePadraoIdentifica", "Nao");
    p.NaoIdentificaVendedor = sn("NaoIdentificaVendedor", "Nao");
    p.ValidaDoc = sn("ValidaDoc", "Sim");
    p.AtivaCpfPinpad = sn("AtivaCpfPinpad", "Sim");
    p.AtivaDotz = sn("AtivaDotz", "Nao");
    p.AtivaScanntech = sn("AtivaScanntech", "Nao");
    p.AtivaFideliMax = sn("AtivaFideliMax", "Nao");
    p.AtivaMinaCash = sn("AtivaMinaCash", "Nao");
    p.AtivaCresceVendas = sn("AtivaCresceVendas", "Nao");
    p.ImprimeFichaProduto = sn("ImprimeFichaProduto", "Nao");
    p.ImprimeComprovanteVendedor = sn("ImprimeComprovanteVendedor", "Nao");
    p.ImprimeComprovantePOS = sn("ImprimeComprovantePOS", "Nao");
    p.ImprimeComprovanteComanda = sn("ImprimeComprovanteComanda", "Nao");
    p.ControleImpressaoPedido = sn("ControleImpressaoPedido", "Nao");
    p.DadosEntregaAutomatico = sn("DadosEntregaAutomatico", "Nao");
    p.MonitorCxa = sn("MonitorCxa", "Nao");
    p.BaixaDocPendentes = sn("BaixaDocPendentes", "Nao");
    p.UsaCupomCCF = sn("UsaCupomCCF", "Nao");
    p.DescontoVendItem = sn("DescontoVendItem", "Nao");
    p.TecladoVirtual = sn("TecladoVirtual", "Nao");
    p.MostraMenu = sn("MostraMenu", "Nao");
    p.RestauraCrt = sn("RestauraCrt", "Nao");
    p.IdentificaCartao = sn("IdCartao", "Nao");
    p.IdentificaCheque = sn("IdCheque", "Nao");
    p.IdentificaCliente = sn("IdCliente", "Nao");
    p.UrlService = Texto(ini, CAIXA, QStringLiteral("UrlService"), QString()).trimmed();

    p.DebitoCliRestAtivo
        = LeSimNao(ini, QStringLiteral("REST"), QStringLiteral("DebitoCliRestAtivo"), QStringLiteral("Nao"), false);
    const QString leitor = QStringLiteral("LMREADER");
    LeitorLM.Ativo = LeSimNao(ini, leitor, QStringLiteral("Ativo"), QStringLiteral("Nao"));
    LeitorLM.LerCpf = LeSimNao(ini, leitor, QStringLiteral("LerCpf"), QStringLiteral("Nao"));
    LeitorLM.LerSdo = LeSimNao(ini, leitor, QStringLiteral("LerSdo"), QStringLiteral("Nao"));
    LeitorLM.Porta = Texto(ini, leitor, QStringLiteral("Porta"), QStringLiteral("COM")).trimmed();
    p.CupAdic = sn("CupAdic", "Sim");
    // A second chance in [FISCAL], asked only when [CAIXA] says no. With the key in neither
    // section the first default, Sim, already decides. With Nao in [CAIXA] and Sim in [FISCAL] the
    // result is true, so a refusal has to hold in [CAIXA] and not be overruled by [FISCAL].
    if (!p.CupAdic)
        p.CupAdic = LeSimNao(ini, QStringLiteral("FISCAL"), QStringLiteral("CupAdic"), QStringLiteral("Nao"));
    p.RelGer2V = LeSimNao(ini, QStringLiteral("PGTO"), QStringLiteral("RelGer2V"), QStringLiteral("Nao"));
}

// Reads the scale's settings from [BALANCA] and the drawer's from [GAVETA]. Each section has its
// own helper, which fixes the section name and passes false for apara.
void LeSecaoBalancaGaveta(const TIniFile& ini)
{
    TParametrosSistema& p = ParametrosSistema;
    const QString balanca = QStringLiteral("BALANCA");
    auto snBalanca = [&](const char* chave, const char* padrao) {
        return LeSimNao(ini, balanca, QString::fromLatin1(chave), QString::fromLatin1(padrao), false);
    };
    p.Balanca = snBalanca("Ativo", "Nao");
    // The one scale switch that is on when its key is missing.
    p.EnviaENQ = snBalanca("ENQ", "Sim");
    p.EnviaPco = snBalanca("EnviaPco", "Nao");
    p.VerificaValidadeBalanca = snBalanca("VerificaValidadeBalanca", "Nao");
    p.BalancaProtocoloW = snBalanca("ProtocoloW", "Nao");
    p.NaoAlterarQtdeBalanca = snBalanca("NaoAlterarQtdeBalanca", "Nao");

    const QString gaveta = QStringLiteral("GAVETA");
    // There is no default parameter here: a missing drawer switch always counts as Nao.
    auto snGaveta = [&](const char* chave) {
        return LeSimNao(ini, gaveta, QString::fromLatin1(chave), QStringLiteral("Nao"), false);
    };
    p.Gaveta = snGaveta("Ativo");
    p.GavetaDinheiro = snGaveta("SomenteDinheiro");
    // Model, port and command are stored in capitals, whatever the file's spelling. The default
    // "Bematech" is kept as "BEMATECH", so code comparing these fields has to use capitals too.
    p.ModeloGaveta = Texto(ini, gaveta, QStringLiteral("Modelo"), QStringLiteral("Bematech")).toUpper();
    p.PortaGaveta = Texto(ini, gaveta, QStringLiteral("Porta"), QStringLiteral("Compartilhada")).toUpper();
    p.ComandoGaveta
        = Texto(ini, gaveta, QStringLiteral("ComandoGaveta"), QStringLiteral("0204001B163100")).toUpper().trimmed();
    p.BotaoAbreGaveta = snGaveta("BotaoAbreGaveta");
    p.VerificarStatusGaveta = snGaveta("VerificarStatusGaveta");
    p.StatusGavetaInvertido = snGaveta("StatusGavetaInvertido");
}

// Reads [CARTAO] into the global parameters. The service rate comes last and has its own guard, so
// a bad rate costs no other setting.
void LeSecaoCartao(const TIniFile& ini)
{
    TParametrosSistema& p = ParametrosSistema;
    const QString secao = QStringLiteral("CARTAO");
    auto sn = [&](const char* chave, const char* padrao) {
        return LeSimNao(ini, secao, QString::fromLatin1(chave), QString::fromLatin1(padrao), false);
    };
    p.PreAtendimento = sn("ImpPre", "SIM");
    p.Cartao = sn("Ativo", "Nao");
    p.CartDefault = sn("CartDefault", "Nao");
    p.AgrupaItem = sn("AgrupaItem", "Sim");
    p.ChecaAberto = sn("ChecaAberto", "Nao");
    p.PrecoCartConfig = sn("PrecoCart", "Nao");
    p.BlockItem = sn("BlockItem", "Nao");
    p.PreVenda = sn("PreVenda", "Nao");
    p.DivideConta = sn("DivideConta", "Nao");
    p.DesbloqueiaAcServico = sn("DesbloqueiaAcServico", "Nao");
    // Kept as a single-byte text: characters outside Windows-1252 are lost.
    p.CaptionServico = QString::fromLatin1(
        Texto(ini, secao, QStringLiteral("CaptionServico"), QStringLiteral("Total servico")).toLatin1());
    p.NaoMostraInfoCmd = sn("NaoMostraInfoCmd", "Nao");
    // Not guarded, unlike the rate below: an invalid size throws out of the method before the
    // remaining keys are read.
    p.TamanhoReferenciaComanda
        = LeInteiro(ini, secao, QStringLiteral("TamanhoReferenciaComanda"), QStringLiteral("10"));
    p.ImportarItemCancelado = sn("ImportarItemCancelado", "Nao");
    p.NaoMostrarBotaoServico = sn("NaoMostrarBotaoServico", "Nao");
    p.ValidaComanda = sn("ValidaComanda", "Nao");
    p.MensagemAdicionalConferencia = Texto(ini, secao, QStringLiteral("MensagemAdicionalConferencia"), QString());
    // The key lacks the CMD that ends the field's name.
    p.NaoImportarAcrescimoCMD = sn("NaoImportarAcrescimo", "Nao");
    // An invalid rate is logged and replaced by 10, the same value a missing key gives, so the
    // previous rate never remains. A rate of 0 is a valid number and is kept as 0.
    try {
        p.TaxaServico = LeDecimal(ini, secao, QStringLiteral("TaxaServico"), QStringLiteral("10"));
    } catch (const EConvertError&) {
        GravaErroIgnorado(QStringLiteral("Norva.ini TaxaServico: não é um número, vale 10"));
        p.TaxaServico = 10.0;
    }
}

// Reads [TEF], the payment codes and labels of [RECEBIMENTOS], [TROCOSOLIDARIO], and the voucher
// model, which is stored in [CAIXA].
void LeSecaoTefRecebimentos(const TIniFile& ini)
{
    TParametrosSistema& p = ParametrosSistema;
    const QString tef = QStringLiteral("TEF");
    p.TefCartao = LeSimNao(ini, tef, QStringLiteral("TefCartao"), QStringLiteral("Nao"));
    p.TefCheque = LeSimNao(ini, tef, QStringLiteral("TefCheque"), QStringLiteral("Nao"));
    p.ExternalStsTef = LeSimNao(ini, tef, QStringLiteral("ExternalStsTef"), QStringLiteral("Nao"));
    // The field is filled from the key HabilitaTimer; the two names have nothing in common, so a
    // search for one does not find the other.
    p.StsProcMsg = LeSimNao(ini, tef, QStringLiteral("HabilitaTimer"), QStringLiteral("Sim"));
    p.ModeloTEF = Texto(ini, tef, QStringLiteral("ModeloTef"), QString()).trimmed();

    const QString secao = QStringLiteral("RECEBIMENTOS");
    // Codes and labels stay as trimmed text. A code such as "01" therefore keeps its leading zero
    // and must be compared as text, not as a number.
    auto valor = [&](const char* chave, const QString& padrao) {
        return Texto(ini, secao, QString::fromLatin1(chave), padrao).trimmed();
    };
    TSessaoVenda& s = SessaoVenda;
    s.sDn = valor("Dinheiro", QStringLiteral("01"));
    s.sCh = valor("Cheque", QStringLiteral("02"));
    s.sTk = valor("Ticket", QStringLiteral("03"));
    s.sCt = valor("Cartao", QStringLiteral("04"));
    s.sPz = valor("Prazo", QStringLiteral("05"));
    // The default is "03", the same as for Ticket above. Unless the file sets one of them
    // differently, sTk and sVl are equal and the code alone does not tell the two apart.
    s.sVl = valor("Vale", QStringLiteral("03"));
    s.sNmDn = valor("LabDinheiro", QStringLiteral("Dinheiro"));
    s.sNmCh = valor("LabCheque", QStringLiteral("Cheque"));
    s.sNmTk = valor("LabTicket", QStringLiteral("Cartão POS"));
    s.sNmCt = valor("LabCartao", QStringLiteral("Cartão TEF"));
    s.sNmPz = valor("LabPrazo", QStringLiteral("Convênio"));
    s.sNmVl = valor("LabVale", QStringLiteral("Voucher"));

    const QString troco = QStringLiteral("TROCOSOLIDARIO");
    TrocoSolidario.Ativo = LeSimNao(ini, troco, QStringLiteral("Ativo"), QStringLiteral("Nao"));
    TrocoSolidario.CNPJ = Texto(ini, troco, QStringLiteral("CNPJ"), QString());
    TrocoSolidario.Nome = Texto(ini, troco, QStringLiteral("Nome"), QString());
    try {
        // A missing key gives 0, but invalid text leaves ModeloVoucher at the value it had before
        // the load.
        Voucher.ModeloVoucher = LeInteiro(ini, CAIXA, QStringLiteral("ModeloVoucher"), QStringLiteral("0"));
    } catch (const EConvertError&) {
        GravaErroIgnorado(QStringLiteral("Norva.ini [CAIXA] ModeloVoucher inválido, ignorado"));
    }
}

// A text of the promotion, read as UTF-8; the ordinary reader when the UTF-8 read fails.
QString TextoPromocao(const TIniFile& ini, const QString& chave, const QString& padrao)
{
    const QString secao = QStringLiteral("PROMOCAO");
    // This read goes to the file by its path and not through the ini object's own reader.
    const QString utf8 = LeValorIniUtf8(ini.Arquivo(), secao, chave, padrao);
    // The replacement character is what decoding leaves in place of bytes that are not valid
    // UTF-8. In a file saved as Windows-1252, for example, "Promoção" holds the bytes E7 E3, which
    // do not form a UTF-8 sequence, so the text is read again the ordinary way. An empty result
    // takes the same path.
    if (utf8.isEmpty() || utf8.contains(QChar::ReplacementCharacter))
        return Texto(ini, secao, chave, padrao).trimmed();
    return utf8.trimmed();
}

void LeSecaoPromocaoBiometria(const TIniFile& ini)
{
    const QString secao = QStringLiteral("PROMOCAO");
    // One guard covers the promotion, and values are assigned as they are read. If Frequencia is
    // invalid, Ativo already comes from the file, while the amount, the dates and the texts keep
    // their earlier values. The biometric settings below are read in either case.
    try {
        Promocao.Ativo = LeSimNao(ini, secao, QStringLiteral("Ativo"), QStringLiteral("Nao"));
        Promocao.Frequencia = LeInteiro(ini, secao, QStringLiteral("Frequencia"), QStringLiteral("0"));
        Promocao.Valor = LeDecimal(ini, secao, QStringLiteral("Valor"), QStringLiteral("0"));
        // Each date from its own key (the end date used to fill the start date as well).
        Promocao.DataInicial = LeData(ini, secao, QStringLiteral("DataInicial"), QStringLiteral("01/01/1900"));
        Promocao.DataFinal = LeData(ini, secao, QStringLiteral("DataFinal"), QStringLiteral("01/01/1900"));
        Promocao.ImprimeCupom = LeSimNao(ini, secao, QStringLiteral("ImprimeCupom"), QStringLiteral("Nao"));
        Promocao.MostraMensagem = LeSimNao(ini, secao, QStringLiteral("MostraMensagem"), QStringLiteral("Nao"));
        // The texts are read only for a promotion that prints a coupon; otherwise both fields keep
        // what they had.
        if (Promocao.ImprimeCupom) {
            Promocao.TituloPromocao
                = TextoPromocao(ini, QStringLiteral("TituloPromocao"), QStringLiteral("Cupom Promocional"));
            Promocao.TextoPromocao
                = TextoPromocao(ini, QStringLiteral("TextoPromocao"), QStringLiteral("Cupom Promocinal"));
        }
    } catch (const std::exception&) {
        // The rest of the section stays unread.
        GravaErroIgnorado(QStringLiteral("Norva.ini [%1]: resto da seção não lido").arg(secao));
    }

    const QString bio = QStringLiteral("BIOMETRIA");
    TParametrosSistema& p = ParametrosSistema;
    p.Biometria = LeSimNao(ini, bio, QStringLiteral("Ativo"), QStringLiteral("Nao"));
    // With biometrics off, the four switches below are not reset and may hold values of an earlier
    // load, so they mean something only while Biometria is true.
    if (p.Biometria) {
        p.SoBioFun = LeSimNao(ini, bio, QStringLiteral("SoBioFun"), QStringLiteral("Nao"));
        p.SoBioCli = LeSimNao(ini, bio, QStringLiteral("SoBioCli"), QStringLiteral("Nao"));
        p.SoBioGer = LeSimNao(ini, bio, QStringLiteral("SoBioGer"), QStringLiteral("Nao"));
        p.SoBioIni = LeSimNao(ini, bio, QStringLiteral("SoBioIni"), QStringLiteral("Nao"));
    }
}

} // namespace

// The default goes through the same conversion as the file's text, so it has to be a word that
// SimNaoToBool understands.
bool LeSimNao(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao, bool apara)
{
    return SimNaoToBool(ini.ReadString(secao, chave, padrao), apara);
}

// Converts the whole text in base ten. "08" gives 8, while an empty text, "8.5" or a number too
// large for an int throws. The default is text as well and is converted in the same way.
int LeInteiro(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao)
{
    const QString texto = ini.ReadString(secao, chave, padrao);
    bool numero = false;
    const int valor = texto.toInt(&numero);
    if (!numero)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return valor;
}

double LeDecimal(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao)
{
    const QString texto = ini.ReadString(secao, chave, padrao);
    double valor = 0;
    // Spaces around the number are tolerated, but the error message quotes the text as it was
    // read, so that stray characters show in it.
    if (!TryStrToFloat(texto.trimmed(), valor))
        throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
    return valor;
}

QDateTime LeData(const TIniFile& ini, const QString& secao, const QString& chave, const QString& padrao)
{
    const QString texto = ini.ReadString(secao, chave, padrao).trimmed();
    // Day comes before month, whatever the regional settings: "5/3/2024" is 5 March. A date that
    // does not exist, such as "31/2/2024", is invalid and throws.
    const QDate data = QDate::fromString(texto, QStringLiteral("d/M/yyyy"));
    if (!data.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
    // The time is midnight at the start of the day. An end date read here is thus earlier than any
    // later moment of that same day, which matters when it is compared with a full date and time.
    return QDateTime(data, QTime(0, 0));
}

// Nothing is rolled back when a reader throws: the globals and config keep the values already
// assigned, mixed with older ones, and the caller gets the exception in place of a version.
QString LeNorvaIni(TIniFile& ini, TConfigNFE& config)
{
    LeSecaoNFC(ini, config);
    // The schema version is handed back as text and not stored in config; "0" stands for a missing
    // key.
    const QString versaoSchema = Texto(ini, NFC, QStringLiteral("VersaoSchema"), QStringLiteral("0")).trimmed();
    LeSecaoSenha(ini);
    LeSecaoCaixa(ini);
    LeSecaoBalancaGaveta(ini);
    LeSecaoCartao(ini);
    LeSecaoTefRecebimentos(ini);
    LeSecaoPromocaoBiometria(ini);
    return versaoSchema;
}

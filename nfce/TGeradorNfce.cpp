/*
 * Builds the complete NFC-e document of one sale: identification, issuer, buyer, items, transport,
 * totals, payments and additional text. The sale is first loaded into a TVendaNfce, from an open
 * query row or straight from VND_NOTA, and Gera then runs the steps in a fixed order on the same
 * TNFe. Later steps read what earlier ones wrote, such as the environment, the issuer and the
 * freight. Besides the sale and the buyer, the steps draw on shared session and settings objects,
 * so those must be set for this sale before Gera is called.
 */
#include "nfce/TGeradorNfce.h"

#include "core/FerramentasTexto.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/AgoraFiscal.h"
#include "nfce/CodigosNfce.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosCartaoNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"

#include <cmath>

namespace {

// Without a configuration an empty one is returned, so callers can read its settings without
// testing for null.
const TConfigNFE& Config()
{
    static const TConfigNFE vazia;
    return ParametrosSistema.NF_Config ? *ParametrosSistema.NF_Config : vazia;
}

// The address still belongs to the session's company. Callers have to handle null, which is the
// answer when no company is set.
const TEndereco* EnderecoLoja()
{
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco.get() : nullptr;
}

// The integer of a text, false when it is none.
bool Inteiro(const QString& texto, int& valor)
{
    bool ok = false;
    const int lido = texto.trimmed().toInt(&ok);
    if (ok)
        valor = lido;
    return ok;
}

// Returns the entry just added so that the caller can complete it, for instance with tpIntegra.
TpagCollectionItem& AdicionaPagamento(TNFe& NFe, TnfFormaPagamento forma, double valor)
{
    TpagCollectionItem& pagamento = NFe.pag.Add();
    pagamento.tPag = forma;
    pagamento.vPag = valor;
    return pagamento;
}

// The order is a contract with VendaDosValores, which reads by position: four identifying fields,
// then twelve amounts. A new column has to be added in both places. The card type is not among
// them, so TipoCartao must be filled separately.
const QStringList CamposVenda = { QStringLiteral("COD_VND_NOTA"), QStringLiteral("NF_CNF"), QStringLiteral("COD_FUNC"),
    QStringLiteral("IDH"), QStringLiteral("VLR_TOTAL"), QStringLiteral("VLR_DESCONTO"), QStringLiteral("VLR_ACRESCIMO"),
    QStringLiteral("VLR_TAXA_ENTREGA"), QStringLiteral("VLR_TROCO"), QStringLiteral("VLR_TROCO_SOLIDARIO"),
    QStringLiteral("VLR_DINHEIRO"), QStringLiteral("VLR_TICKETS"), QStringLiteral("VLR_CHEQUE"),
    QStringLiteral("VLR_CARTAO"), QStringLiteral("VLR_PRAZO"), QStringLiteral("VLR_VALE") };

// The sale from the values of CamposVenda, in that order.
TVendaNfce VendaDosValores(const QVector<QVariant>& v)
{
    TVendaNfce venda;
    venda.COD_VND_NOTA = v.value(0).toInt();
    venda.NF_CNF = v.value(1).toInt();
    venda.COD_FUNC = v.value(2).toInt();
    venda.IDH = v.value(3).toString();
    // These pointers follow the amounts of CamposVenda: index 4 of the values goes to VLR_TOTAL
    // and index 15 to VLR_VALE.
    double* valores[] = { &venda.VLR_TOTAL, &venda.VLR_DESCONTO, &venda.VLR_ACRESCIMO, &venda.VLR_TAXA_ENTREGA,
        &venda.VLR_TROCO, &venda.VLR_TROCO_SOLIDARIO, &venda.VLR_DINHEIRO, &venda.VLR_TICKETS, &venda.VLR_CHEQUE,
        &venda.VLR_CARTAO, &venda.VLR_PRAZO, &venda.VLR_VALE };
    for (int i = 0; i < 12; ++i)
        *valores[i] = v.value(4 + i).toDouble();
    return venda;
}

} // namespace

// A column absent from the query gives an empty value instead of being skipped, since a gap would
// shift all the later fields.
TVendaNfce TVendaNfce::DaLinha(TConsultaBanco& nota)
{
    QVector<QVariant> valores;
    for (const QString& campo : CamposVenda)
        valores << (nota.FindField(campo) ? nota.FieldByName(campo).Value() : QVariant());
    return VendaDosValores(valores);
}

// A sale that is not found yields an object carrying just the requested code. No error is raised
// for it, but a failed query does reach the caller.
TVendaNfce TVendaNfce::DoBanco(int cupom)
{
    const TResultadoSql linha
        = TDMDados::ConexaoVenda().Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :piCup")
                                                .arg(CamposVenda.join(QStringLiteral(", "))),
            { QStringLiteral("piCup") }, { cupom });
    if (linha.Linhas.isEmpty()) {
        TVendaNfce venda;
        venda.COD_VND_NOTA = cupom;
        return venda;
    }
    return VendaDosValores(linha.Linhas.first());
}

TGeradorNfce::TGeradorNfce(const TVendaNfce& venda, const TConsumidorNfce& consumidor, const TTimeZoneConf& fuso)
    : venda_(venda)
    , consumidor_(consumidor)
    , fuso_(fuso)
{
}

// Moves R one cent towards E and returns the correction made, or 0. With R = 9.99 and E = 10.00, R
// becomes 10.00 and 0.01 is returned. A wider gap is still moved by a single cent. The limit is
// 0.009 because a one-cent difference between doubles can come out slightly under 0.01.
double TGeradorNfce::CorrecaoCentavo(double& R, double E)
{
    double c = 0;
    if (E - R > 0.009) {
        R += 0.01;
        c = 0.01;
    }
    if (R - E > 0.009) {
        R -= 0.01;
        c = -0.01;
    }
    return c;
}

// The order matters. Emitente needs the environment set by Identificacao, and Transporte copies
// the issuer and sets the freight, which RecalculaTributos adds to the total. The payments are
// entered next, and VerificaPagNF compares them with that total.
void TGeradorNfce::Gera(TNFe& NFe, int NumNFe)
{
    if (Config().RTec) {
        NFe.infRespTec.CNPJ = SoftwareHouse.CNPJ;
        NFe.infRespTec.xContato = SoftwareHouse.Contato;
        NFe.infRespTec.email = SoftwareHouse.Email;
        NFe.infRespTec.fone = SoftwareHouse.Telefone;
    }
    Identificacao(NFe, NumNFe);
    Emitente(NFe);
    Destinatario(NFe);
    Itens(NFe);
    Transporte(NFe);
    DMNfce->RecalculaTributos(NFe);
    Pagamentos(NFe);
    TDMNfce::VerificaPagNF(NFe);
    Adicionais(NFe);
}

void TGeradorNfce::Identificacao(TNFe& NFe, int NumNFe) const
{
    const TConfigNFE& config = Config();
    TIde& ide = NFe.Ide;
    ide.cNF = venda_.NF_CNF;
    ide.natOp = QStringLiteral("VENDA");
    ide.modelo = config.Tipo_NF;
    ide.serie = config.Serie_NF;
    ide.nNF = NumNFe;
    ide.tpNF = TnfTipoNFe::tnSaida;
    ide.finNFe = TnfFinalidadeNFe::fnNormal;
    ide.tpImp = TnfTipoImpressao::tiNFCe;
    ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
    ide.indPres = TnfPresencaComprador::pcPresencial;
    // Any amount on store credit marks the whole sale as on term, even if the rest was paid at
    // once.
    ide.indPag = venda_.VLR_PRAZO > 0 ? TnfIndicadorPagamento::ipPrazo : TnfIndicadorPagamento::ipVista;
    ide.tpEmis = TnfTipoEmissao::teNormal;
    // In contingency the document is marked as offline and carries a reason; the time of entry is
    // added further down, once the state is known.
    if (SessaoVenda.NFCE.CONTINGENCIA) {
        ide.tpEmis = TnfTipoEmissao::teOffLine;
        ide.xJust = QStringLiteral("Problemas tecnicos de conexao");
    }
    const TEndereco* endereco = EnderecoLoja();
    ide.cUF = endereco ? UFToCodigoUF(endereco->UF) : 0;
    // With token type H neither the environment nor the state is changed here. Otherwise setting 2
    // selects homologation and moves the document to RS, whatever the store's state; Emitente
    // repeats that for the address.
    if (config.Tipo_Token != QLatin1String("H")) {
        if (config.Tipo_Ambiente == 2) {
            ide.tpAmb = TnfTipoAmbiente::taHomologacao;
            ide.cUF = UFToCodigoUF(QStringLiteral("RS"));
        } else {
            ide.tpAmb = TnfTipoAmbiente::taProducao;
        }
    }
    // The times of the document: the instant expressed in the zone the component's rule gives the
    // state whose offset they are written with, each its own reading of the clock.
    const QString uf = ide.cUF > 0 ? SiglaUF(ide.cUF) : (endereco ? endereco->UF : QString());
    ide.dEmi = AgoraNoFusoConfigurado(fuso_, uf);
    ide.dSaiEnt = AgoraNoFusoConfigurado(fuso_, uf);
    ide.hSaiEnt = AgoraNoFusoConfigurado(fuso_, uf);
    if (SessaoVenda.NFCE.CONTINGENCIA)
        ide.dhCont = AgoraNoFusoConfigurado(fuso_, uf);
}

void TGeradorNfce::Emitente(TNFe& NFe) const
{
    const TConfigNFE& config = Config();
    const TEndereco* endereco = EnderecoLoja();
    TEmit& emitente = NFe.Emit;
    TenderEmit& ender = emitente.EnderEmit;
    emitente.CNPJCPF = config.Empresa->CNPJ;
    emitente.IE = FormataIE(config.Empresa->IE, endereco ? endereco->UF : QString());
    if (const TEmpresa* loja = SessaoVenda.Empresa) {
        emitente.xNome = loja->Razao;
        emitente.xFant = loja->Fantasia;
        ender.fone = loja->Telefone;
    }
    if (endereco) {
        ender.xLgr = endereco->Logradouro;
        ender.nro = QString::number(endereco->Numero);
        ender.xCpl = endereco->Complemento;
        ender.xBairro = endereco->Bairro;
        ender.xMun = endereco->Municipio;
        ender.UF = endereco->UF;
        // One guard for the three conversions: the first failure leaves it and the later ones.
        // A municipality kept with its state's digits (the seven-digit IBGE code) is taken whole.
        const QString municipio
            = endereco->CodMunicipio.size() == 7 ? endereco->CodMunicipio : endereco->CodUF + endereco->CodMunicipio;
        if (Inteiro(municipio, NFe.Ide.cMunFG) && Inteiro(municipio, ender.cMun))
            Inteiro(SoNumeros(endereco->CEP), ender.CEP);
    }
    // Matches the state code Identificacao gave the document, so the issuer's address and the
    // header name the same state. It must come after the address is copied, which would overwrite
    // it.
    if (NFe.Ide.tpAmb == TnfTipoAmbiente::taHomologacao && config.Tipo_Token != QLatin1String("H"))
        ender.UF = QStringLiteral("RS");
    ender.cPais = 1058;
    ender.xPais = QStringLiteral("BRASIL");
    emitente.IEST.clear();
    // The CRT set here later decides whether VerificaCSTCadastro works with CSOSN or CST. An
    // unlisted regime leaves the field as it was.
    switch (config.Regime_Trib) {
    case 1:
        emitente.CRT = TnfCRT::crtSimplesNacional;
        break;
    case 2:
        emitente.CRT = TnfCRT::crtSimplesExcessoReceita;
        break;
    case 3:
        emitente.CRT = TnfCRT::crtRegimeNormal;
        break;
    default:
        break;
    }
}

void TGeradorNfce::Destinatario(TNFe& NFe) const
{
    const TConsumidorNfce& c = consumidor_;
    // A sale without a taxpayer number goes out with no buyer data at all, even if a name was
    // given.
    if (c.Cnpj.trimmed().isEmpty())
        return;
    TDest& dest = NFe.Dest;
    dest.indIEDest = TnfindIEDest::inNaoContribuinte;
    // Letters are kept and put in capitals; just the punctuation is dropped.
    dest.CNPJCPF = SoAlfanumericos(c.Cnpj).toUpper();
    dest.ISUF.clear();
    dest.xNome = c.Razao.trimmed();
    // An address that fails the check is left out silently and does not stop the document.
    if (!c.Email.trimmed().isEmpty() && VerificaEmail(c.Email.trimmed()))
        dest.Email = c.Email.trimmed();
    // The postal address is all or nothing: one blank field among these seven and none of it is
    // written. The complement and the municipality code are not required.
    for (const QString* campo : { &c.Razao, &c.End, &c.Cep, &c.Num, &c.Cid, &c.Uf, &c.Bai })
        if (campo->trimmed().isEmpty())
            return;
    TenderDest& ender = dest.EnderDest;
    Inteiro(SoNumeros(c.Cep), ender.CEP);
    Inteiro(c.Cmu, ender.cMun);
    ender.xLgr = c.End.trimmed();
    ender.nro = c.Num.trimmed();
    ender.xCpl = c.Cpl.trimmed();
    ender.xBairro = c.Bai.trimmed();
    ender.xMun = c.Cid.trimmed();
    ender.UF = c.Uf.trimmed().toUpper();
    ender.cPais = 1058;
    ender.xPais = QStringLiteral("BRASIL");
}

// The delivery fee decides everything here. Without one the document has no freight; with one it
// becomes a home delivery and the fee becomes the freight.
void TGeradorNfce::Transporte(TNFe& NFe) const
{
    NFe.Transp.modFrete = TnfModalidadeFrete::mfSemFrete;
    if (venda_.VLR_TAXA_ENTREGA <= 0)
        return;
    // Replaces the in-person presence set by Identificacao, so this must run after it.
    NFe.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
    NFe.Ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    NFe.Total.ICMSTot.vFrete = venda_.VLR_TAXA_ENTREGA;
    NFe.Transp.modFrete = TnfModalidadeFrete::mfProprioDestinatario;
    TTransporta& transporta = NFe.Transp.Transporta;
    // The store is its own carrier, so its data is copied from the issuer block, which has to be
    // filled by now.
    transporta.CNPJCPF = NFe.Emit.CNPJCPF;
    transporta.xNome = NFe.Emit.xNome;
    transporta.IE = NFe.Emit.IE;
    transporta.xEnder = NFe.Emit.EnderEmit.xLgr;
    transporta.xMun = NFe.Emit.EnderEmit.xMun;
    transporta.UF = NFe.Emit.EnderEmit.UF;
}

void TGeradorNfce::Pagamentos(TNFe& NFe) const
{
    using F = TnfFormaPagamento;
    // The part of the change given to charity is not handed back: change of 10.00 with 2.50
    // donated leaves 7.50. The sign is dropped, so the change is not negative.
    NFe.pag.vTroco = std::abs(venda_.VLR_TROCO - venda_.VLR_TROCO_SOLIDARIO);
    if (venda_.VLR_DINHEIRO > 0)
        AdicionaPagamento(NFe, F::fpDinheiro, venda_.VLR_DINHEIRO);
    // The kind of card for this amount comes from the session's TEF data, not from the sale's
    // TipoCartao used further down. Letters other than D and P count as credit.
    if (venda_.VLR_TICKETS > 0) {
        const QString tipo = SessaoVenda.VCartTef.Tipo;
        const F forma = tipo == QLatin1String("D") ? F::fpCartaoDebito
            : tipo == QLatin1String("P")           ? F::fpPagamentoInstantaneo
                                                   : F::fpCartaoCredito;
        AdicionaPagamento(NFe, forma, venda_.VLR_TICKETS).tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    }
    if (venda_.VLR_CHEQUE > 0) {
        // With ConfigPense active the cheque amount is declared as a bank transfer or an instant
        // payment, depending on Carteira, and not as a cheque.
        if (ConfigPense.Ativo)
            AdicionaPagamento(
                NFe, ConfigPense.Carteira ? F::fpTransfBancario : F::fpPagamentoInstantaneo, venda_.VLR_CHEQUE)
                .tpIntegra
                = TtpIntegra::tiPagNaoIntegrado;
        else
            AdicionaPagamento(NFe, F::fpCheque, venda_.VLR_CHEQUE);
    }
    if (venda_.VLR_CARTAO > 0) {
        TCartaoNfce cartao;
        const bool temCartao = ServicosCartaoNfce().PrimeiroCartao(cartao);
        const QString& letra = venda_.TipoCartao;
        // A blank or unknown letter falls through to credit card.
        const F forma = letra == QLatin1String("D") ? F::fpCartaoDebito
            : letra == QLatin1String("P")           ? F::fpPagamentoInstantaneo
            : letra == QLatin1String("Z")           ? F::fpValePresente
                                                    : F::fpCartaoCredito;
        TpagCollectionItem& pagamento = AdicionaPagamento(NFe, forma, venda_.VLR_CARTAO);
        pagamento.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
        if (temCartao) {
            pagamento.CNPJ = SoNumeros(cartao.CNPJ);
            // The payment is declared integrated only when there are both a CNPJ and an
            // authorization; until then it stays as not integrated. Brand and authorization code
            // are written just in that case, though the CNPJ may stand alone.
            if (!pagamento.CNPJ.isEmpty() && !cartao.Autorizacao.isEmpty()) {
                pagamento.tpIntegra = TtpIntegra::tiPagIntegrado;
                pagamento.tBand = AchaBandeira(cartao.Bandeira);
                pagamento.cAut = cartao.Autorizacao;
            }
        }
    }
    if (venda_.VLR_PRAZO > 0)
        AdicionaPagamento(NFe, F::fpCreditoLoja, venda_.VLR_PRAZO);
    if (venda_.VLR_VALE > 0)
        AdicionaPagamento(NFe, F::fpValePresente, venda_.VLR_VALE);
}

void TGeradorNfce::Adicionais(TNFe& NFe) const
{
    // The sale code is padded to seven digits and the operator to six, so sale 1234 prints as
    // CP:0001234. The width is a minimum, and longer numbers are written whole.
    QString texto = QLatin1Char(';') + ParametrosSistema.MensagemFixa + QStringLiteral("; CP:")
        + QStringLiteral("%1").arg(venda_.COD_VND_NOTA, 7, 10, QLatin1Char('0')) + QStringLiteral(" OP:")
        + QStringLiteral("%1").arg(venda_.COD_FUNC, 6, 10, QLatin1Char('0')) + QStringLiteral("; ID:") + venda_.IDH;
    if (ImpressaoSenha.Senha > 0)
        texto += QStringLiteral("; <e><a>SENHA: ") + QString::number(ImpressaoSenha.Senha) + QStringLiteral("</e></a>");
    if (ParametrosSistema.CartaoPrePago && SessaoPrePago.VendaConfirmada)
        texto += QLatin1Char(';') + SessaoPrePago.LinhaRecibo;
    // The four card receipt lines are added as they stand, blank ones included, each after a
    // carriage return instead of the semicolon used by the other parts.
    if (ViasTef.ImprimirTEF)
        for (const QString* linha : { &ViasTef.LinhaTef1, &ViasTef.LinhaTef2, &ViasTef.LinhaTef3, &ViasTef.LinhaTef4 })
            texto += QLatin1Char('\r') + *linha;
    NFe.InfAdic.infCpl = texto;
    NFe.InfAdic.infAdFisco.clear();
}

// The business rules: a clean NFC-e and a clean NF-e pass every rule, and for each rule a document
// that breaks it (and, where the rules are tied, the rule beside it) gives exactly its code.

#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TRegrasNegocioNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "tests/fiscal/services/TNFeWTeste.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace TNFeWTeste;

namespace {

const QDateTime kAgora = ConstrutorNFeTeste::Emissao().addSecs(60);

using TMutacao = std::function<void(TNFe&, TConfiguracoesNFe&)>;

// The codes of the lines of the error text, in order (the first line names the document).
QStringList Codigos(const QString& erro)
{
    QStringList codigos;
    const QStringList linhas = erro.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 1; i < linhas.size(); ++i)
        codigos << linhas[i].left(3);
    return codigos;
}

// Writes the key again (after a change to one of its fields).
void RefazChave(TNFe& nfe)
{
    Escreve(nfe);
}

struct TResultado {
    bool ok;
    QString erro;
};

TResultado Valida(TNFe& nfe, const TMutacao& muda = {})
{
    TRelogioTeste relogio(kAgora);
    TConfiguracoesNFe conf;
    Escreve(nfe);
    if (muda)
        muda(nfe, conf);
    TRegrasNegocioNFe regras(nfe, conf);
    const bool ok = regras.ValidarRegrasdeNegocios();
    return { ok, regras.ErroRegrasdeNegocios };
}

TEST(TRegrasNegocioNFeTest, CleanDocumentsPassEveryRule)
{
    for (int modelo : { 65, 55 }) {
        SCOPED_TRACE(modelo);
        TNFe nfe = DocumentoTeste(modelo);
        const TResultado r = Valida(nfe);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.erro, QString());
    }
}

TEST(TRegrasNegocioNFeTest, TheTextNamesTheDocumentAndEndsEveryLine)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) { n.Ide.tpNF = TnfTipoNFe::tnEntrada; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erro,
        QStringLiteral(
            "Erro(s) nas Regras de negócios da nota: 123\r\n706-Rejeição: NFC-e para operação de entrada\r\n"));
    // The tree is left as it was.
    EXPECT_EQ(nfe.Ide.tpNF, TnfTipoNFe::tnEntrada);
}

struct TCaso {
    const char* nome;
    int modelo;
    std::set<QString> codigos;
    TMutacao muda;
};

void PrintTo(const TCaso& caso, std::ostream* os)
{
    *os << caso.nome;
}

TDetCollectionItem& Item(TNFe& n, int i = 0)
{
    return n.Det[i];
}

void Contingencia(TNFe& n, TnfTipoEmissao tpEmis)
{
    n.Ide.tpEmis = tpEmis;
    n.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ");
    n.Ide.dhCont = n.Ide.dEmi;
    RefazChave(n);
}

void Complementar(TNFe& n)
{
    n.Ide.finNFe = TnfFinalidadeNFe::fnComplementar;
}

const QString kOutroCNPJ = QStringLiteral("33657677000156");
const QString kCNPJInvalido = QStringLiteral("11222333000180");
const QString kCPFInvalido = QStringLiteral("11144477736");
const QString kRio = QStringLiteral("RJ");

#define M []([[maybe_unused]] TNFe & n, [[maybe_unused]] TConfiguracoesNFe & c)

const TCaso kCasos[] = {
    // General rules.
    { "versao", 65, { "701" }, M { n.infNFe.Versao = 3.0;
n.pag[0].vPag = 10;
n.pag.vTroco = 0;
}
}
, { "chave", 65, { "502" }, M { n.Ide.nNF = 124;
}
}
,
    { "digito_chave", 65, { "502", "253" },
        M { n.infNFe.ID = n.infNFe.ID.left(46) + QString::number((n.infNFe.ID.right(1).toInt() + 1) % 10);
}
}
, { "codigo_numerico", 65, { "897" }, M { n.Ide.cNF = 12345678;
RefazChave(n);
}
}
, { "uf_autorizadora", 65, { "226" }, M { c.WebServices().SetUF(kRio);
}
}
, { "emissao_futura", 65, { "703" }, M { n.Ide.dEmi = kAgora.addSecs(600);
RefazChave(n);
}
}
, { "emissao_atrasada", 55, { "228" }, M { n.Ide.dEmi = kAgora.addDays(-31);
RefazChave(n);
}
}
, { "municipio_fg_digito", 65, { "270" }, M { n.Ide.cMunFG = 3550307;
}
}
, { "municipio_fg_uf", 65, { "271" }, M { n.Ide.cMunFG = 3304557;
}
}
, { "svc_sem_contingencia", 55, { "570" }, M { n.Ide.tpEmis = TnfTipoEmissao::teSVCAN;
RefazChave(n);
}
}
, { "scan_configurado", 55, { "571" }, M { c.Geral().FormaEmissao = TnfTipoEmissao::teSCAN;
}
}
, { "svc_configurado", 55, { "713" }, M { c.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN;
}
}
, { "ambiente", 65, { "252" }, M { c.WebServices().Ambiente = TnfTipoAmbiente::taProducao;
}
}
, { "avulsa_contingencia", 55, { "370" }, M { n.Ide.procEmi = TnfProcessoEmissao::peAvulsaFisco;
Contingencia(n, TnfTipoEmissao::teContingencia);
}
}
, { "justificativa_normal", 65, { "556" }, M { n.Ide.xJust = QStringLiteral("X");
}
}
, { "contingencia_sem_justificativa", 55, { "557" }, M { n.Ide.tpEmis = TnfTipoEmissao::teContingencia;
RefazChave(n);
}
}
, { "contingencia_futura", 55, { "558" }, M { Contingencia(n, TnfTipoEmissao::teContingencia);
n.Ide.dhCont = kAgora.addSecs(3600);
}
}
, { "contingencia_atrasada", 55, { "569" }, M { Contingencia(n, TnfTipoEmissao::teContingencia);
n.Ide.dhCont = kAgora.addDays(-40);
}
}
, { "cnpj_emitente", 65, { "207", "253" }, M { n.Emit.CNPJCPF = kCNPJInvalido;
RefazChave(n);
}
}
, { "municipio_emitente_digito", 65, { "272" }, M { n.Emit.EnderEmit.cMun = 3550307;
}
}
, { "municipio_emitente_uf", 65, { "273", "226" }, M { n.Emit.EnderEmit.cMun = 3304557;
}
}
, { "ie_emitente_vazia", 65, { "229", "209" }, M { n.Emit.IE.clear();
}
}
, { "ie_emitente", 65, { "209" }, M { n.Emit.IE = QStringLiteral("110042490115");
}
}
, { "cnpj_destinatario", 65, { "208" }, M { n.Dest.CNPJCPF = QStringLiteral("33657677000157");
}
}
, { "retirada_exterior", 55, { "513", "277" }, M { n.Retirada.UF = QStringLiteral("EX");
n.Retirada.cMun = 3550308;
}
}
, { "retirada_digito", 55, { "276" }, M { n.Retirada.UF = QStringLiteral("SP");
n.Retirada.xMun = QStringLiteral("SAO PAULO");
n.Retirada.cMun = 3550307;
}
}
, { "retirada_uf", 55, { "277" }, M { n.Retirada.UF = QStringLiteral("SP");
n.Retirada.cMun = 3304557;
}
}
, { "entrega_exterior", 55, { "515", "279" }, M { n.Entrega.UF = QStringLiteral("EX");
n.Entrega.cMun = 3550308;
}
}
, { "entrega_digito", 55, { "278" }, M { n.Entrega.UF = QStringLiteral("SP");
n.Entrega.xMun = QStringLiteral("SAO PAULO");
n.Entrega.cMun = 3550307;
}
}
, { "entrega_uf", 55, { "279" }, M { n.Entrega.UF = QStringLiteral("SP");
n.Entrega.cMun = 3304557;
}
}
, { "cnpj_transportador", 55, { "542" }, M { n.Transp.Transporta.CNPJCPF = kCNPJInvalido;
}
}
, { "cpf_transportador", 55, { "543" }, M { n.Transp.Transporta.CNPJCPF = kCPFInvalido;
}
}
, { "uf_transportador", 55, { "559", "544" }, M { n.Transp.Transporta.IE = QStringLiteral("110042490114");
}
}
, { "ie_transportador", 55, { "544" }, M { n.Transp.Transporta.IE = QStringLiteral("123");
n.Transp.Transporta.UF = QStringLiteral("SP");
}
}
,

    // Rules of the NFC-e.
    { "nfce_atrasada", 65, { "704" }, M { n.Ide.dEmi = kAgora.addSecs(-600);
RefazChave(n);
}
}
, { "nfce_saida", 65, { "705" }, M { n.Ide.dSaiEnt = n.Ide.dEmi;
}
}
, { "nfce_entrada", 65, { "706" }, M { n.Ide.tpNF = TnfTipoNFe::tnEntrada;
}
}
, { "nfce_interestadual", 65, { "707" }, M { n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
}
}
, { "nfce_danfe", 65, { "709" }, M { n.Ide.tpImp = TnfTipoImpressao::tiRetrato;
}
}
, { "nfce_offline_sp", 65, { "712" }, M { Contingencia(n, TnfTipoEmissao::teOffLine);
}
}
, { "nfce_scan", 65, { "782" }, M { c.Geral().FormaEmissao = TnfTipoEmissao::teSCAN;
n.Ide.tpEmis = TnfTipoEmissao::teSCAN;
RefazChave(n);
}
}
, { "nfce_svc", 65, { "783" }, M { c.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN;
n.Ide.tpEmis = TnfTipoEmissao::teSVCAN;
RefazChave(n);
}
}
, { "nfce_finalidade", 65, { "715" }, M { Complementar(n);
}
}
, { "nfce_nao_consumidor", 65, { "716" }, M { n.Ide.indFinal = TnfConsumidorFinal::cfNao;
}
}
, { "nfce_nao_presencial", 65, { "717" }, M { n.Ide.indPres = TnfPresencaComprador::pcInternet;
}
}
,
    // The list of states that refuse home delivery holds only the placeholder "XX".
    { "nfce_domicilio_uf", 65, { "785", "271", "273", "209" },
        M { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
n.Entrega.xLgr = QStringLiteral("RUA DO CLIENTE");
n.Transp.Transporta.CNPJCPF = kOutroCNPJ;
n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
n.Emit.EnderEmit.UF = QStringLiteral("XX");
}
}
, { "nfce_referencia", 65, { "708" }, M { n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
}
}
, { "nfce_iest", 65, { "718" }, M { n.Emit.IEST = QStringLiteral("110042490114");
}
}
, { "nfce_domicilio_sem_endereco", 65, { "787" }, M { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
n.Transp.Transporta.CNPJCPF = kOutroCNPJ;
n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
}
}
, { "nfce_contribuinte", 65, { "789" }, M { n.Dest.indIEDest = TnfindIEDest::inContribuinte;
}
}
, { "nfce_ie_destinatario", 65, { "729" }, M { n.Dest.IE = QStringLiteral("110042490114");
}
}
, { "nfce_suframa", 65, { "730" }, M { n.Dest.ISUF = QStringLiteral("100000001");
}
}
, { "nfce_frete", 65, { "753" }, M { n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente;
}
}
, { "nfce_transportador", 65, { "754" }, M { n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
}
}
, { "nfce_domicilio_sem_transportador", 65, { "786" }, M { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
n.Entrega.xLgr = QStringLiteral("RUA DO CLIENTE");
}
}
, { "nfce_retencao", 65, { "755" }, M { n.Transp.retTransp.vServ = 1;
}
}
, { "nfce_veiculo", 65, { "756" }, M { n.Transp.veicTransp.placa = QStringLiteral("ABC1234");
}
}
, { "nfce_reboque", 65, { "757" }, M { n.Transp.Reboque.Add().placa = QStringLiteral("ABC1234");
}
}
, { "nfce_vagao", 65, { "758" }, M { n.Transp.vagao = QStringLiteral("V1");
}
}
, { "nfce_balsa", 65, { "759" }, M { n.Transp.balsa = QStringLiteral("B1");
}
}
, { "nfce_cobranca", 65, { "760" }, M { n.Cobr.Fat.nFat = QStringLiteral("1");
}
}
, { "nfce_sem_pagamento", 65, { "769", "865" }, M { n.pag.Clear();
n.pag.vTroco = 0;
}
}
, { "nfce_compra_so_pedido", 65, { "762" }, M { n.compra.xPed = QStringLiteral("PED-1");
}
}
, { "nfce_cana", 65, { "763" }, M { n.cana.safra = QStringLiteral("2026");
}
}
,

    // Rules of the NF-e.
    { "saida_futura", 55, { "504" }, M { n.Ide.dSaiEnt = kAgora.addDays(40);
}
}
, { "saida_antiga", 55, { "505", "506" }, M { n.Ide.dSaiEnt = kAgora.addDays(-40);
}
}
, { "saida_antes_da_emissao", 55, { "506" }, M { n.Ide.dSaiEnt = n.Ide.dEmi.addSecs(-3600);
}
}
, { "nfe_danfe", 55, { "710" }, M { n.Ide.tpImp = TnfTipoImpressao::tiNFCe;
}
}
, { "nfe_offline", 55, { "711" }, M { Contingencia(n, TnfTipoEmissao::teOffLine);
}
}
, { "complementar_sem_referencia", 55, { "254" }, M { Complementar(n);
}
}
, { "complementar_duas_referencias", 55, { "255" }, M { Complementar(n);
n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
}
}
, { "complementar_outro_emitente", 55, { "269" }, M { Complementar(n);
n.Ide.NFref.Add().RefNF.CNPJ = kOutroCNPJ;
}
}
, { "complementar_outra_uf", 55, { "678" }, M { Complementar(n);
TRefNF& ref = n.Ide.NFref.Add().RefNF;
ref.CNPJ = n.Emit.CNPJCPF;
ref.nNF = 5;
ref.cUF = 33;
}
}
, { "devolucao_sem_referencia", 55, { "321" }, M { n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
for (TpagCollectionItem& p : n.pag)
    p.tPag = TnfFormaPagamento::fpSemPagamento;
}
}
, { "nfe_domicilio", 55, { "794" }, M { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
}
}
, { "cpf_destinatario", 55, { "237" }, M { n.Dest.CNPJCPF = kCPFInvalido;
}
}
, { "interestadual_sem_documento", 55, { "721" }, M { n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
n.Dest.CNPJCPF.clear();
}
}
, { "estrangeiro_nao_consumidor", 55, { "723" }, M { n.Dest.idEstrangeiro = QStringLiteral("123");
n.Ide.indFinal = TnfConsumidorFinal::cfNao;
}
}
, { "sem_nome_destinatario", 55, { "724" }, M { n.Dest.xNome.clear();
}
}
, { "sem_endereco_destinatario", 55, { "726" }, M { n.Dest.EnderDest.xLgr.clear();
}
}
, { "exterior_municipio", 55, { "509" }, M { n.Dest.EnderDest.UF = QStringLiteral("EX");
}
}
, { "exterior_uf", 55, { "727" }, M { n.Ide.idDest = TnfDestinoOperacao::doExterior;
}
}
, { "interestadual_exterior", 55, { "771" }, M { n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
n.Dest.EnderDest.UF = QStringLiteral("EX");
n.Dest.EnderDest.cMun = 9999999;
}
}
, { "interna_outra_uf", 55, { "773" }, M { n.Dest.EnderDest.UF = kRio;
n.Dest.EnderDest.cMun = 3304557;
n.Ide.indPres = TnfPresencaComprador::pcInternet;
}
}
, { "exterior_contribuinte", 55, { "790" }, M { n.Ide.idDest = TnfDestinoOperacao::doExterior;
n.Dest.EnderDest.UF = QStringLiteral("EX");
n.Dest.EnderDest.cMun = 9999999;
n.Dest.indIEDest = TnfindIEDest::inContribuinte;
}
}
, { "pagamento_antes_de_4", 55, { "768" }, M { n.infNFe.Versao = 3.10;
}
}
, { "nfe_sem_pagamento", 55, { "769" }, M { n.pag.Clear();
n.pag.vTroco = 0;
}
}
, { "fora_do_estabelecimento", 55, { "864" }, M { n.Ide.indPres = TnfPresencaComprador::pcPresencialForaEstabelecimento;
}
}
, { "interestadual_veiculo", 55, { "868" }, M { n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
n.Transp.veicTransp.placa = QStringLiteral("ABC1234");
}
}
, { "fatura_desconto", 55, { "895" }, M { n.Cobr.Fat.vOrig = 1;
n.Cobr.Fat.vDesc = 2;
n.Cobr.Fat.vLiq = -1;
}
}
, { "fatura_liquido", 55, { "896" }, M { n.Cobr.Fat.vOrig = 10;
}
}
, { "parcela_sem_numero", 55, { "857" }, M { n.Cobr.Dup.Add().dVenc = n.Ide.dEmi;
}
}
, { "parcela_antes_da_emissao", 55, { "894", "867" }, M { TDupCollectionItem& d = n.Cobr.Dup.Add();
d.nDup = QStringLiteral("001");
d.dVenc = n.Ide.dEmi.addDays(-1);
}
}
, { "parcelas_fora_de_ordem", 55, { "867" }, M { for (int dias : { 10, 5 }) { TDupCollectionItem& d = n.Cobr.Dup.Add();
d.nDup = QStringLiteral("00%1").arg(dias);
d.dVenc = n.Ide.dEmi.addDays(dias);
}
}
}
, { "parcelas_soma", 55, { "872" }, M { n.Cobr.Fat.vOrig = 10;
n.Cobr.Fat.vLiq = 10;
TDupCollectionItem& d = n.Cobr.Dup.Add();
d.nDup = QStringLiteral("001");
d.dVenc = n.Ide.dEmi;
d.vDup = 5;
}
}
, { "autxml_cpf", 55, { "325" }, M { n.autXML.Add().CNPJCPF = kCPFInvalido;
}
}
, { "autxml_cnpj", 55, { "323" }, M { n.autXML.Add().CNPJCPF = kCNPJInvalido;
}
}
,

    // Item rules.
    { "ncm", 65, { "777" }, M { Item(n).Prod.NCM = QStringLiteral("2202");
}
}
, { "nfce_csosn", 65, { "383" }, M { Item(n).Imposto.ICMS.CSOSN = TnfCSOSNIcms::csosn101;
}
}
, { "nfce_cst", 65, { "766" }, M { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cst10;
}
}
, { "nfce_cfop", 65, { "725" }, M { Item(n).Prod.CFOP = QStringLiteral("5405x6");
}
}
,
    // The CFOP is compared as a whole code: a part of a listed code is no code.
    { "nfce_cfop_parte_de_codigo", 65, { "725" }, M { Item(n).Prod.CFOP = QStringLiteral("510");
}
}
, { "nfce_cfop_dois_digitos", 65, { "725" }, M { Item(n).Prod.CFOP = QStringLiteral("10");
}
}
, { "nfce_cfop_vazio", 65, { "725" }, M { Item(n).Prod.CFOP.clear();
}
}
, { "nfce_fora_do_total", 65, { "774" }, M { Item(n).Prod.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe;
n.Total.ICMSTot.vProd = 13.97;
n.Total.ICMSTot.vNF = 13.97;
n.pag[0].vPag = 8;
}
}
, { "nfce_veiculo_novo", 65, { "736" }, M { Item(n).Prod.veicProd.chassi = QStringLiteral("9BWZZZ");
}
}
, { "nfce_medicamento", 65, { "737" }, M { Item(n).Prod.med.Add();
}
}
, { "nfce_arma", 65, { "738" }, M { Item(n).Prod.arma.Add();
}
}
, { "nfce_recopi", 65, { "348" }, M { Item(n).Prod.nRECOPI = QStringLiteral("20260000000001");
}
}
, { "nfce_diferimento", 65, { "766", "740" }, M { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cst51;
}
}
, { "nfce_partilha", 65, { "741" }, M { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cstPart10;
}
}
, { "nfce_ipi", 65, { "742" }, M { Item(n).Imposto.IPI.cEnq = QStringLiteral("999");
}
}
, { "nfce_ii", 65, { "743" }, M { Item(n).Imposto.II.vBc = 1;
}
}
, { "nfce_pisst", 65, { "746" }, M { Item(n).Imposto.PISST.vBc = 1;
}
}
, { "nfce_cofinsst", 65, { "749" }, M { Item(n).Imposto.COFINSST.vBC = 1;
}
}
, { "glp_sem_partida", 55, { "856" }, M { TComb& comb = Item(n, 1).Prod.comb;
comb.cProdANP = 210203001;
comb.pGLP = 100;
}
}
, { "valor_comercial", 65, { "629" }, M { Item(n).Prod.vUnCom = 3.51;
}
}
, { "valor_tributavel", 55, { "630" }, M { Item(n).Prod.vUnTrib = 3.51;
}
}
, { "valor_icms", 65, { "528" }, M { TICMS& i = Item(n).Imposto.ICMS;
i.CST = TnfCSTIcms::cst00;
i.vBC = 100;
i.pICMS = 18;
i.vICMS = 17;
n.Total.ICMSTot.vBC = 100;
n.Total.ICMSTot.vICMS = 17;
}
}
, { "suframa", 65, { "625" }, M { Item(n).Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiSuframa;
}
}
, { "issqn_sem_im", 65, { "530" }, M { Item(n).Imposto.ISSQN.vAliq = 1;
}
}
, { "issqn_municipio", 65, { "287" }, M { n.Emit.IM = QStringLiteral("12345678");
Item(n).Imposto.ISSQN.cMunFG = 3550307;
}
}
, { "gtin", 65, { "611" }, M { Item(n).Prod.cEAN = QStringLiteral("7891000100104");
}
}
, { "gtin_prefixo", 65, { "882" }, M { Item(n).Prod.cEAN = QStringLiteral("2000000000008");
}
}
, { "gtin_sem_tributavel", 65, { "885" }, M { Item(n).Prod.cEANTrib = QStringLiteral("SEM GTIN");
}
}
, { "gtin_tributavel", 65, { "612" }, M { Item(n).Prod.cEANTrib = QStringLiteral("7891000100104");
}
}
, { "gtin_tributavel_prefixo", 65, { "884" }, M { Item(n).Prod.cEANTrib = QStringLiteral("2000000000008");
}
}
, { "gtin_so_tributavel", 65, { "886" }, M { Item(n).Prod.cEAN = QStringLiteral("SEM GTIN");
}
}
, { "gtin_vazio", 65, { "886", "889" }, M { Item(n).Prod.cEAN.clear();
}
}
, { "escala_sem_fabricante", 65, { "879" }, M { Item(n).Prod.indEscala = TnfIndEscala::ieNaoRelevante;
}
}
, { "cnpj_fabricante", 65, { "489" }, M { Item(n).Prod.CNPJFab = kCNPJInvalido;
}
}
, { "glp_unidade", 65, { "854" }, M { TComb& comb = Item(n).Prod.comb;
comb.cProdANP = 210203001;
comb.pGLP = 100;
comb.vPart = 1;
}
}
, { "lote_futuro", 65, { "877" }, M { TRastroCollectionItem& r = Item(n).Prod.rastro.Add();
r.dFab = n.Ide.dEmi.addDays(1);
r.dVal = n.Ide.dEmi.addDays(2);
}
}
, { "lote_validade", 65, { "870" }, M { TRastroCollectionItem& r = Item(n).Prod.rastro.Add();
r.dFab = n.Ide.dEmi.addDays(-2);
r.dVal = n.Ide.dEmi.addDays(-3);
}
}
, { "medicamento_sem_lote", 55, { "873" }, M { Item(n).Prod.med.Add().cProdANVISA = QStringLiteral("1234567890123");
}
}
, { "percentual_glp_outro_produto", 65, { "461" }, M { Item(n).Prod.comb.cProdANP = 320102001;
Item(n).Prod.comb.pGLP = 10;
}
}
, { "percentuais_glp", 65, { "855" }, M { TComb& comb = Item(n, 1).Prod.comb;
comb.cProdANP = 210203001;
comb.pGLP = 50;
comb.vPart = 1;
}
}
, { "interestadual_mesma_uf", 55, { "772" }, M { n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
n.Entrega.UF = QStringLiteral("SP");
}
}
,

    // Totals.
    { "total_bc", 65, { "531" }, M { n.Total.ICMSTot.vBC = 1;
}
}
, { "total_icms", 65, { "532" }, M { n.Total.ICMSTot.vICMS = 1;
}
}
, { "total_desonerado", 65, { "795" }, M { n.Total.ICMSTot.vICMSDeson = 1;
}
}
, { "total_bc_st", 65, { "533" }, M { n.Total.ICMSTot.vBCST = 1;
}
}
, { "total_st", 65, { "534" }, M { n.Total.ICMSTot.vST = 1;
}
}
, { "total_produtos", 65, { "564" }, M { n.Total.ICMSTot.vProd = 20.98;
}
}
, { "total_frete", 65, { "535" }, M { n.Total.ICMSTot.vFrete = 1;
}
}
, { "total_seguro", 65, { "536" }, M { n.Total.ICMSTot.vSeg = 1;
}
}
, { "total_desconto", 65, { "537" }, M { n.Total.ICMSTot.vDesc = 1;
}
}
, { "total_ii", 65, { "601" }, M { n.Total.ICMSTot.vII = 1;
}
}
, { "total_ipi", 65, { "538" }, M { n.Total.ICMSTot.vIPI = 1;
}
}
, { "total_pis", 65, { "602" }, M { n.Total.ICMSTot.vPIS = 1;
}
}
, { "total_cofins", 65, { "603" }, M { n.Total.ICMSTot.vCOFINS = 1;
}
}
, { "total_outros", 65, { "604" }, M { n.Total.ICMSTot.vOutro = 1;
}
}
, { "total_pis_servicos", 65, { "608" }, M { n.Total.ISSQNtot.vPIS = 1;
}
}
, { "total_cofins_servicos", 65, { "609" }, M { n.Total.ISSQNtot.vCOFINS = 1;
}
}
, { "total_fcp", 65, { "861" }, M { n.Total.ICMSTot.vFCP = 1;
}
}
, { "total_fcp_st", 55, { "862" }, M { n.Total.ICMSTot.vFCPST = 1;
}
}
, { "total_fcp_st_retido", 55, { "859" }, M { n.Total.ICMSTot.vFCPSTRet = 1;
}
}
, { "total_ipi_devolvido", 55, { "863" }, M { n.Total.ICMSTot.vIPIDevol = 1;
}
}
, { "total_nota", 55, { "610" }, M { n.Total.ICMSTot.vNF = 21.97;
n.pag[0].vPag = 16;
}
}
, { "total_tributos", 65, { "685" }, M { n.Total.ICMSTot.vTotTrib = 4;
}
}
,

    // Payments.
    { "nfce_pagamentos_antes_de_4", 65, { "767" }, M { n.infNFe.Versao = 3.10;
}
}
, { "nfce_sem_pagamento_informado", 65, { "899" }, M { n.pag[0].tPag = TnfFormaPagamento::fpSemPagamento;
}
}
, { "pagamentos_menores", 65, { "865" }, M { n.pag.vTroco = 0;
n.pag[0].vPag = 5;
}
}
, { "sem_troco", 65, { "866" }, M { n.pag.vTroco = 0;
}
}
, { "troco_errado", 65, { "869" }, M { n.pag.vTroco = 4;
}
}
, { "devolucao_com_pagamento", 55, { "871" }, M { n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
}
}
,
}
;

#undef M

class TRegrasNegocioNFeCasoTest : public ::testing::TestWithParam<TCaso> { };

TEST_P(TRegrasNegocioNFeCasoTest, BreakingTheRuleGivesItsCode)
{
    const TCaso& caso = GetParam();
    TNFe nfe = DocumentoTeste(caso.modelo);
    const TResultado r = Valida(nfe, caso.muda);
    EXPECT_FALSE(r.ok);
    const QStringList codigos = Codigos(r.erro);
    EXPECT_EQ(std::set<QString>(codigos.begin(), codigos.end()), caso.codigos) << r.erro.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CadaRegra, TRegrasNegocioNFeCasoTest, ::testing::ValuesIn(kCasos), [](const auto& c) { return c.param.nome; });

TEST(TRegrasNegocioNFeTest, ItemRulesNameTheItemAndRepeatPerItem)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        for (TDetCollectionItem& det : n.Det)
            det.Prod.CFOP = QStringLiteral("5910");
    });
    EXPECT_TRUE(r.erro.endsWith(QStringLiteral("725-Rejeição: NFC-e com CFOP inválido [nItem: 1]\r\n"
                                               "725-Rejeição: NFC-e com CFOP inválido [nItem: 2]\r\n")))
        << r.erro.toStdString();
}

TEST(TRegrasNegocioNFeTest, EveryListedCfopOfTheNFCePasses)
{
    for (const char* cfop : { "5101", "5102", "5103", "5104", "5115", "5405", "5656", "5667", "5933", "5949" }) {
        TNFe nfe = DocumentoTeste(65);
        EXPECT_TRUE(Valida(nfe, [cfop](TNFe& n, TConfiguracoesNFe&) { Item(n).Prod.CFOP = QLatin1String(cfop); }).ok)
            << cfop;
    }
}

TEST(TRegrasNegocioNFeTest, ToleranceOfTheItemValue)
{
    // 2 x 3.5025 = 7.005: half a cent away from 7.00 passes; two cents fail.
    TNFe nfe = DocumentoTeste(65);
    EXPECT_TRUE(Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) { Item(n).Prod.vUnCom = 3.5025; }).ok);
}

TEST(TRegrasNegocioNFeTest, OffLineNFCeIsNotLateButIsRefusedInSP)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        n.Ide.dEmi = kAgora.addSecs(-600);
        Contingencia(n, TnfTipoEmissao::teOffLine);
    });
    EXPECT_EQ(Codigos(r.erro), QStringList { QStringLiteral("712") });
}

TEST(TRegrasNegocioNFeTest, ReturnWithTwoPaymentsFailsOncePerPayment)
{
    TNFe nfe = DocumentoTeste(55);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
        n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
    });
    EXPECT_EQ(Codigos(r.erro), (QStringList { QStringLiteral("871"), QStringLiteral("871") }));
}

TEST(TRegrasNegocioNFeTest, ServiceItemCountsTowardsTheServiceTotals)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        n.Emit.IM = QStringLiteral("12345678");
        TDetCollectionItem& det = Item(n);
        det.Prod.NCM = QStringLiteral("00");
        det.Imposto.PIS.vPIS = 1;
        det.Imposto.COFINS.vCOFINS = 2;
        n.Total.ISSQNtot.vPIS = 1;
        n.Total.ISSQNtot.vCOFINS = 2;
        // The service's value leaves the product total.
        n.Total.ICMSTot.vProd = 13.97;
    });
    // 777 does not ask the service for an NCM; 610 sees the document total without the service.
    EXPECT_EQ(Codigos(r.erro), QStringList { QStringLiteral("610") }) << r.erro.toStdString();
}

} // namespace

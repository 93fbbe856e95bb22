// The product group of an item (prod) with its detail groups: presumed credits, import
// declarations, exports, batches, the new vehicle, medicines, weapons and fuel.

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoItens.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TNFeWRotinas.h"
#include "fiscal/services/ValidadorDocumentos.h"
#include "fiscal/services/ValidadoresCampos.h"

using namespace TNFeWRotinas;

namespace {

// Sent as the description of item 1 in place of its own text when the document is a model 65 in
// the homologation environment. The item in memory keeps its own description.
const QString kHomologacao = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
// Drawback numbers are written both under an import addition and under an export detail, and both
// places share this description for the field and its alert.
const QString kDrawback = QStringLiteral("Número do Drawback");
// The four batch descriptions, from here to the expiry date, serve two groups: med before layout
// 4.00 and rastro from 4.00 on. A change of wording here shows in both.
const QString kLote = QStringLiteral("Número do Lote do medicamento");
const QString kQuantidadeLote = QStringLiteral("Quantidade de produto no Lote do medicamento");
const QString kFabricacao = QStringLiteral("Data de fabricação");
const QString kValidade = QStringLiteral("Data de validade");
const QString kUFConsumo = QStringLiteral("Sigla da UF de consumo");
// Fuel code compared with cProdANP. A match from layout 4.00 on brings in the three GLP shares and
// the starting value.
constexpr int kANPGLP = 210203001;

// What is wrong with a GTIN, or the empty text when it is a valid one.
QString MensagemGTIN(const QString& gtin)
{
    // The tests run from coarse to fine and the first that fails supplies the message. Digits come
    // first, so the length and check digit tests see numeric text only.
    if (!TextoNumerico(gtin))
        return QStringLiteral("GTIN com caracteres que não são dígitos");
    if (gtin.size() != 8 && gtin.size() != 12 && gtin.size() != 13 && gtin.size() != 14)
        return QStringLiteral("GTIN com tamanho inválido (8, 12, 13 ou 14 dígitos)");
    // The last digit of a GTIN is a modulo 10 check over the others. For 12345670 the weighted sum
    // is 3+2+9+4+15+6+21 = 60, so the check digit is 0. The code 12345671 gets past the first two
    // tests and fails here.
    return ValidarGTIN(gtin) ? QString() : QStringLiteral("Dígito verificador do GTIN inválido");
}

} // namespace

// Writes the whole prod group for the item at position i of NFe->Det, which must exist. That
// position is separate from nItem, the number the item itself carries. wGrupo opens a group by its
// name and closes it by the name with a leading slash, so each opening needs its closing on the
// same path. Fields land in the XML in the order of the calls, and the layout prescribes that
// order, so moving a call changes the document.
void TNFeW::GerarGrupoProd(int i)
{
    TGerador& g = *Gerador;
    // Held as a non-const reference because the two bar code calls below may replace a blank code
    // in the item itself.
    TProd& p = NFe->Det[i].Prod;
    g.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
    Campo(TnfTipoCampo::tcStr, "I02", "cProd", 1, 60, 1, p.cProd, QStringLiteral("Código do produto ou serviço"));
    GerarGrupoCodigoBarras(p.cEAN, "I03", "cEAN", QStringLiteral("Código de Barra do Item"));
    Campo(TnfTipoCampo::tcStr, "I03a", "cBarra", 3, 30, 0, p.cBarra,
        QStringLiteral("Código de Barras próprio ou de terceiros"));
    // Three conditions must hold together: first item, homologation and model 65. Item 2 of the
    // same document, or item 1 of another model, keeps its own description.
    const bool homologacao = p.nItem == 1 && NFe->Ide.tpAmb == TnfTipoAmbiente::taHomologacao && NFe->Ide.modelo == 65;
    Campo(TnfTipoCampo::tcStr, "I04", "xProd", 1, 120, 1, homologacao ? kHomologacao : p.xProd,
        QStringLiteral("Descrição do Produto ou Serviço"));
    // The argument before the value tells whether a field is mandatory (1) or may be left out when
    // empty (0). NCM changes from optional to mandatory with layout 2.00; Desde takes the version
    // times one hundred.
    Campo(TnfTipoCampo::tcStr, "I05", "NCM", 2, 8, Desde(200) ? 1 : 0, p.NCM, QStringLiteral("Código NCM"));
    const qsizetype digitosNCM = ApenasDigitos(p.NCM).size();
    // Only 2 or 8 digits are accepted, which is stricter than the 2 to 8 range given to Campo. A
    // four-digit heading such as 8471 fits that range and is still alerted here.
    if (digitosNCM != 2 && digitosNCM != 8)
        Alerta("I05", "NCM", QStringLiteral("Código NCM"), kInvalido);
    const QString descricaoNVE = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
    for (const TNVECollectionItem& nve : p.NVE) {
        Campo(TnfTipoCampo::tcStr, "I05a", "NVE", 6, 6, 0, nve.NVE, descricaoNVE);
        if (!ValidarNVE(nve.NVE))
            Alerta("I05a", "NVE", descricaoNVE, kInvalido);
    }
    // The loop has written every NVE by now, so the limit of 8 cuts nothing from the XML. The same
    // pattern, write all and then check the count, is used for the other repeated groups.
    AlertaOcorrencias(p.NVE.Count(), 8, QStringLiteral("I05a"), QStringLiteral("NVE"), kNumeroItem);
    const QString descricaoCEST = QStringLiteral("Código Identificador da Substitução Tributária");
    // Layout 4.00 changes the field id of CEST and ties two more fields to it. The production
    // scale and the manufacturer's CNPJ are written only when CEST has digits, so filling them
    // without a CEST has no effect on the document.
    if (Desde(400)) {
        // Only digits go out, so a CEST typed as 28.038.00 becomes 2803800 and meets the fixed
        // length of 7. Text without a digit counts as no CEST.
        const QString cest = ApenasDigitos(p.CEST);
        if (!cest.isEmpty()) {
            Campo(TnfTipoCampo::tcStr, "I05c", "CEST", 7, 7, 1, cest, descricaoCEST);
            Campo(TnfTipoCampo::tcStr, "I05d", "indEscala", 1, 1, 0, IndEscalaToStr(p.indEscala),
                QStringLiteral("Indicador de Escala de Produção"));
            Campo(TnfTipoCampo::tcStr, "I05e", "CNPJFab", 14, 14, 0, p.CNPJFab,
                QStringLiteral("CNPJ do Fabricante da Mercadoria"));
        }
        // The benefit code stands outside the CEST test: an item without a CEST can still carry
        // it, and the presumed credits after it as well.
        Campo(TnfTipoCampo::tcStr, "I05f", "cBenef", 8, 10, 0, p.cBenef,
            QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item"));
        GerarGrupoCredPresumido(i);
    } else {
        Campo(TnfTipoCampo::tcStr, "I05w", "CEST", 7, 7, 0, ApenasDigitos(p.CEST), descricaoCEST);
    }
    Campo(TnfTipoCampo::tcStr, "I06", "EXTIPI", 2, 3, 0, p.EXTIPI, QStringLiteral("EX_TIPI"));
    Campo(TnfTipoCampo::tcEsp, "I08", "CFOP", 4, 4, 1, ApenasDigitos(p.CFOP), QStringLiteral("CFOP"));
    Campo(TnfTipoCampo::tcStr, "I09", "uCom", 1, 6, 1, p.uCom, QStringLiteral("Unidade Comercial"));
    Campo(TnfTipoCampo::tcDe4, "I10", "qCom", 0, 15, 1, Dec(p.qCom), QStringLiteral("Quantidade Comercial"));
    // The type of both unit prices comes from the member formatoPrecoUnitario_ and not from a
    // fixed constant, so the commercial and the taxable price share one format. Keep the two calls
    // alike when changing either.
    Campo(formatoPrecoUnitario_, "I10a", "vUnCom", 0, 21, 1, p.vUnCom,
        QStringLiteral("Valor Unitário de Comercialização"));
    Campo(TnfTipoCampo::tcDe2, "I11", "vProd", 0, 15, 1, Dec(p.vProd),
        QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    GerarGrupoCodigoBarras(p.cEANTrib, "I12", "cEANTrib", QStringLiteral("Código de Barra do Item Tributação"));
    Campo(TnfTipoCampo::tcStr, "I12a", "cBarraTrib", 3, 30, 0, p.cBarraTrib,
        QStringLiteral("Código de Barras próprio ou de terceiros (Tributação)"));
    Campo(TnfTipoCampo::tcStr, "I13", "uTrib", 1, 6, 1, p.uTrib, QStringLiteral("Unidade Tributável"));
    Campo(TnfTipoCampo::tcDe4, "I14", "qTrib", 0, 15, 1, Dec(p.qTrib), QStringLiteral("Quantidade Tributável"));
    Campo(
        formatoPrecoUnitario_, "I14a", "vUnTrib", 0, 21, 1, p.vUnTrib, QStringLiteral("Valor unitário de Tributação"));
    Campo(TnfTipoCampo::tcDe2, "I15", "vFrete", 0, 15, 0, Dec(p.vFrete), QStringLiteral("Valor Total do Frete"));
    Campo(TnfTipoCampo::tcDe2, "I16", "vSeg", 0, 15, 0, Dec(p.vSeg), QStringLiteral("Valor Total do Seguro"));
    Campo(TnfTipoCampo::tcDe2, "I17", "vDesc", 0, 15, 0, Dec(p.vDesc), QStringLiteral("Valor do desconto"));
    Campo(TnfTipoCampo::tcDe2, "I17a", "vOutro", 0, 15, 0, Dec(p.vOutro), QStringLiteral("Outras Despesas Acessórias"));
    // The indicator that says whether the item counts in the totals enters the document with
    // layout 2.00; earlier layouts get no such field.
    if (Desde(200))
        Campo(TnfTipoCampo::tcStr, "I17b", "indTot", 1, 1, 1, IndicadorTotalToStr(p.IndTot),
            QStringLiteral("Indicador de soma no total da NFe"));
    GerarGrupoDI(i);
    GerarGrupoDetExport(i);
    Campo(TnfTipoCampo::tcStr, "I30", "xPed", 1, 15, 0, p.xPed, QStringLiteral("Pedido"));
    Campo(TnfTipoCampo::tcStr, "I31", "nItemPed", 1, 6, 0, ApenasDigitos(p.nItemPed),
        QStringLiteral("Item do Pedido de Compra da DI – adição"));
    Campo(TnfTipoCampo::tcStr, "I70", "nFCI", 36, 36, 0, p.nFCI, QStringLiteral("Número de Controle da FCI"));
    // From 4.00 the batches have a group of their own, open to any product. In earlier layouts
    // GerarGrupoMed writes the batch fields inside med, so the two methods must change together.
    if (Desde(400))
        GerarGrupoRastro(i);
    // An item has at most one vehicle and one fuel, held as plain records and not as lists, so a
    // key field decides whether the group exists: the chassis here, cProdANP for the fuel.
    // Medicines and weapons need no such test because an empty list writes nothing.
    if (!AparaTexto(p.veicProd.chassi).isEmpty())
        GerarGrupoVeicProd(i);
    GerarGrupoMed(i);
    GerarGrupoArma(i);
    if (p.comb.cProdANP > 0)
        GerarGrupoComb(i);
    Campo(TnfTipoCampo::tcStr, "L109", "nRECOPI", 20, 20, 0, p.nRECOPI, QStringLiteral("Número do RECOPI"));
    // The field is optional, so its validity is checked only when something other than blanks is
    // filled in. Without the first test an item with no RECOPI would reach the validator.
    if (!AparaTexto(p.nRECOPI).isEmpty() && !ValidarRECOPI(p.nRECOPI))
        Alerta("L109", "nRECOPI", QStringLiteral("Número do RECOPI"), kInvalido);
    g.wGrupo(QStringLiteral("/prod"));
}

// cEAN and cEANTrib: from layout 4.00 a blank code becomes "SEM GTIN" in the document itself; a
// code is written as it stands and, when it is a GTIN that fails, alerted with the reason.
void TNFeW::GerarGrupoCodigoBarras(QString& codigo, const char* id, const char* tag, const QString& descricao)
{
    // The change goes through the reference, so the item keeps SEM GTIN after the XML is written,
    // and code that reads it later sees that text. Text made of blanks alone counts as empty.
    if (Desde(400) && codigo.trimmed().isEmpty())
        codigo = QStringLiteral("SEM GTIN");
    // Minimum length 0 together with mandatory lets the tag appear empty, which is how a blank
    // code goes out in layouts before 4.00.
    Campo(TnfTipoCampo::tcStr, id, tag, 0, 14, 1, codigo, descricao);
    // SEM GTIN has letters and would fail the digit test, hence the exemption. For a valid code
    // MensagemGTIN returns empty text and Alerta is called all the same, so an empty message has
    // to mean that there is nothing to report.
    if (!codigo.isEmpty() && codigo != QLatin1String("SEM GTIN"))
        Alerta(id, tag, descricao, MensagemGTIN(codigo));
}

// Writes one gCred for each presumed credit of the item. The method has no version test of its
// own: GerarGrupoProd calls it only from layout 4.00 on, and a new caller has to keep that
// condition.
void TNFeW::GerarGrupoCredPresumido(int i)
{
    TGerador& g = *Gerador;
    const TCredPresumidoCollection& lista = NFe->Det[i].Prod.CredPresumido;
    for (const TCredPresumidoCollectionItem& c : lista) {
        g.wGrupo(QStringLiteral("gCred"), QStringLiteral("I05g"));
        Campo(TnfTipoCampo::tcStr, "I05h", "cCredPresumido", 8, 10, 1, c.cCredPresumido,
            QStringLiteral("Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"));
        CampoPercentual(
            "I05i", "pCredPresumido", 1, c.pCredPresumido, QStringLiteral("Percentual do Crédito Presumido"));
        Campo(TnfTipoCampo::tcDe2, "I05j", "vCredPresumido", 1, 15, 1, c.vCredPresumido,
            QStringLiteral("Valor do Crédito Presumido"));
        g.wGrupo(QStringLiteral("/gCred"));
    }
    AlertaOcorrencias(lista.Count(), 4, QStringLiteral("I05g"), QStringLiteral("gCred"), kNumeroItem);
}

// Writes the import declarations, each with its additions nested inside. The additions must come
// before the closing of their DI, and their limit of 999 is checked per declaration, while the
// limit of 100 covers the declarations of the whole item.
void TNFeW::GerarGrupoDI(int i)
{
    TGerador& g = *Gerador;
    const TDICollection& lista = NFe->Det[i].Prod.DI;
    for (const TDICollectionItem& di : lista) {
        g.wGrupo(QStringLiteral("DI"), QStringLiteral("I18"));
        Campo(TnfTipoCampo::tcStr, "I19", "nDI", 1, 15, 1, di.nDi,
            QStringLiteral("Numero do Documento de Importação DI/DSI/DA"));
        Campo(TnfTipoCampo::tcDat, "I20", "dDI", 10, 10, 1, di.dDi, QStringLiteral("Data de registro da DI/DSI/DA"));
        Campo(
            TnfTipoCampo::tcStr, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb, QStringLiteral("Local de Desembaraço"));
        const QString descricaoUF = QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
        Campo(TnfTipoCampo::tcStr, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb, descricaoUF);
        if (!ValidarUF(di.UFDesemb))
            Alerta("I22", "UFDesemb", descricaoUF, kInvalido);
        Campo(TnfTipoCampo::tcDat, "I23", "dDesemb", 10, 10, 1, di.dDesemb,
            QStringLiteral("Data do Desembaraço Aduaneiro"));
        // Layout 3.00 inserts the transport route, the AFRMM, the form of import and the third
        // party between the clearance date and the exporter. Earlier layouts go straight from one
        // to the other.
        if (Desde(300)) {
            Campo(TnfTipoCampo::tcStr, "I23a", "tpViaTransp", 1, 2, 1, TipoViaTranspToStr(di.tpViaTransp),
                QStringLiteral("Via de Transporte Internacional"));
            // The AFRMM is mandatory only for transport by sea. With another route the field is
            // optional and a zero amount may be left out.
            Campo(TnfTipoCampo::tcDe2, "I23b", "vAFRMM", 0, 15, di.tpViaTransp == TnfTipoViaTransp::tvMaritima ? 1 : 0,
                Dec(di.vAFRMM), QStringLiteral("Valor da AFRMM"));
            Campo(TnfTipoCampo::tcStr, "I23c", "tpIntermedio", 1, 1, 1, TipoIntermedioToStr(di.tpIntermedio),
                QStringLiteral("Forma de Importação"));
            g.wCampoCNPJCPF(QStringLiteral("I23d"), QStringLiteral("I23d1"), di.CNPJ, false, true);
            Campo(TnfTipoCampo::tcStr, "I23e", "UFTerceiro", 2, 2, 0, di.UFTerceiro, QStringLiteral("Sigla da UF"));
            // This state is optional, so an empty one skips the check. UFDesemb above is mandatory
            // and is validated without that condition.
            if (!di.UFTerceiro.isEmpty() && !ValidarUF(di.UFTerceiro))
                Alerta("I23e", "UFTerceiro", QStringLiteral("Sigla da UF"), kInvalido);
        }
        Campo(TnfTipoCampo::tcStr, "I24", "cExportador", 1, 60, 1, di.cExportador,
            QStringLiteral("Código do exportador"));
        for (const TAdiCollectionItem& adi : di.adi) {
            g.wGrupo(QStringLiteral("adi"), QStringLiteral("I25"));
            Campo(TnfTipoCampo::tcInt, "I26", "nAdicao", 1, 3, 0, adi.nAdicao, QStringLiteral("Numero da Adição"));
            Campo(TnfTipoCampo::tcInt, "I27", "nSeqAdic", 1, 5, 1, adi.nSeqAdi,
                QStringLiteral("Numero seqüencial do item dentro da adição"));
            Campo(TnfTipoCampo::tcStr, "I28", "cFabricante", 1, 60, 1, adi.cFabricante, QStringLiteral("Fabricante"));
            Campo(TnfTipoCampo::tcDe2, "I29", "vDescDI", 0, 15, 0, Dec(adi.vDescDI),
                QStringLiteral("Valor do desconto do item da DI – adição"));
            Campo(TnfTipoCampo::tcStr, "I29a", "nDraw", 1, 20, 0, adi.nDraw, kDrawback);
            if (!AparaTexto(adi.nDraw).isEmpty() && !ValidarNumeroDrawback(adi.nDraw))
                Alerta("I29a", "nDraw", kDrawback, kInvalido);
            g.wGrupo(QStringLiteral("/adi"));
        }
        AlertaOcorrencias(di.adi.Count(), 999, QStringLiteral("I25"), QStringLiteral("adi"), kNumeroItem);
        g.wGrupo(QStringLiteral("/DI"));
    }
    AlertaOcorrencias(lista.Count(), 100, QStringLiteral("I18"), QStringLiteral("DI"), kNumeroItem);
}

// Writes one detExport per export detail. The drawback number is optional and stands alone; the
// indirect export data form an inner group that is opened only when needed.
void TNFeW::GerarGrupoDetExport(int i)
{
    TGerador& g = *Gerador;
    const TdetExportCollection& lista = NFe->Det[i].Prod.detExport;
    for (const TdetExportCollectionItem& e : lista) {
        g.wGrupo(QStringLiteral("detExport"), QStringLiteral("I50"));
        Campo(TnfTipoCampo::tcStr, "I51", "nDraw", 1, 20, 0, e.nDraw, kDrawback);
        if (!AparaTexto(e.nDraw).isEmpty() && !ValidarNumeroDrawback(e.nDraw))
            Alerta("I51", "nDraw", kDrawback, kInvalido);
        // Either the export registration or the access key is enough to open exportInd, and then
        // all three fields in it are mandatory. With only nRE given, chNFe is still written and
        // validated. The quantity alone does not open the group.
        if (!e.nRE.isEmpty() || !e.chNFe.isEmpty()) {
            g.wGrupo(QStringLiteral("exportInd"), QStringLiteral("I52"));
            const QString descricaoRE = QStringLiteral("Número do Registro de Exportação");
            Campo(TnfTipoCampo::tcStr, "I53", "nRE", 0, 12, 1, e.nRE, descricaoRE);
            if (!ValidarNRE(e.nRE))
                Alerta("I53", "nRE", descricaoRE, kInvalido);
            const QString descricaoChave = QStringLiteral("Chave de acesso das NF-e referenciadas");
            // Separators are dropped before writing: a key typed as eleven blocks of four with
            // spaces between them has 54 characters and goes out as the 44 digits the field
            // demands.
            Campo(TnfTipoCampo::tcEsp, "I54", "chNFe", 44, 44, 1, ApenasDigitos(e.chNFe), descricaoChave);
            if (!ValidarChave(e.chNFe))
                Alerta("I54", "chNFe", descricaoChave, kInvalido);
            Campo(TnfTipoCampo::tcDe4, "I55", "qExport", 0, 15, 1, Dec(e.qExport), QStringLiteral("Qtde Exportada"));
            g.wGrupo(QStringLiteral("/exportInd"));
        }
        g.wGrupo(QStringLiteral("/detExport"));
    }
    AlertaOcorrencias(lista.Count(), 500, QStringLiteral("I50"), QStringLiteral("detExport"), kNumeroItem);
}

// Writes the batches of the item. The caller restricts this to layout 4.00 and later; before that
// the same batch, quantity and dates belong to med. The aggregation code is the one optional
// field.
void TNFeW::GerarGrupoRastro(int i)
{
    TGerador& g = *Gerador;
    const TRastroCollection& lista = NFe->Det[i].Prod.rastro;
    for (const TRastroCollectionItem& r : lista) {
        g.wGrupo(QStringLiteral("rastro"), QStringLiteral("I80"));
        Campo(TnfTipoCampo::tcStr, "I81", "nLote", 1, 20, 1, r.nLote, kLote);
        Campo(TnfTipoCampo::tcDe3, "I82", "qLote", 0, 11, 1, Dec(r.qLote), kQuantidadeLote);
        Campo(TnfTipoCampo::tcDat, "I83", "dFab", 10, 10, 1, r.dFab, kFabricacao);
        Campo(TnfTipoCampo::tcDat, "I84", "dVal", 10, 10, 1, r.dVal, kValidade);
        Campo(TnfTipoCampo::tcStr, "I85", "cAgreg", 1, 20, 0, r.cAgreg, QStringLiteral("Código de Agregação"));
        g.wGrupo(QStringLiteral("/rastro"));
    }
    AlertaOcorrencias(lista.Count(), 500, QStringLiteral("I80"), QStringLiteral("rastro"), kNumeroItem);
}

// Writes the data of a new vehicle. The caller has already made sure that the chassis is not
// blank. Nearly all fields are the same across layouts; the flag atual, true from 2.00 on, picks
// the two renamed tags and the three fields added at the end.
void TNFeW::GerarGrupoVeicProd(int i)
{
    TGerador& g = *Gerador;
    const TveicProd& v = NFe->Det[i].Prod.veicProd;
    const bool atual = Desde(200);
    g.wGrupo(QStringLiteral("veicProd"), QStringLiteral("J01"));
    Campo(TnfTipoCampo::tcStr, "J02", "tpOp", 1, 1, 1, TipoOperacaoToStr(v.tpOP), QStringLiteral("Tipo da operação"));
    Campo(TnfTipoCampo::tcStr, "J03", "chassi", 17, 17, 1, v.chassi, QStringLiteral("Número do chassi"));
    Campo(TnfTipoCampo::tcStr, "J04", "cCor", 1, 4, 1, v.cCor, QStringLiteral("Cor do Veículo"));
    Campo(TnfTipoCampo::tcStr, "J05", "xCor", 1, 40, 1, v.xCor, QStringLiteral("Descrição da Cor"));
    Campo(TnfTipoCampo::tcStr, "J06", "pot", 1, 4, 1, v.pot, QStringLiteral("Potência Motor"));
    // Tag and minimum length change together. From 2.00 the tag cilin takes 1 to 4 characters, so
    // 998 fits; the older CM3 demands exactly 4, and 998 is too short for it. CMT and CMKG below
    // follow the same scheme with 1 to 9 against exactly 9.
    Campo(TnfTipoCampo::tcStr, "J07", atual ? "cilin" : "CM3", atual ? 1 : 4, 4, 1, v.Cilin,
        QStringLiteral("Cilindradas"));
    Campo(TnfTipoCampo::tcStr, "J08", "pesoL", 0, 9, 1, v.pesoL, QStringLiteral("Peso Líquido (em kg)"));
    Campo(TnfTipoCampo::tcStr, "J09", "pesoB", 0, 9, 1, v.pesoB, QStringLiteral("Peso Bruto (em kg)"));
    Campo(TnfTipoCampo::tcStr, "J10", "nSerie", 0, 9, 1, v.nSerie, QStringLiteral("Número de série"));
    Campo(TnfTipoCampo::tcStr, "J11", "tpComb", 1, 2, 1, v.tpComb, QStringLiteral("Tipo de combustível"));
    Campo(TnfTipoCampo::tcStr, "J12", "nMotor", 0, 21, 1, v.nMotor, QStringLiteral("Número de Motor"));
    Campo(TnfTipoCampo::tcStr, "J13", atual ? "CMT" : "CMKG", atual ? 1 : 9, 9, 1, v.CMT,
        QStringLiteral("Capacidade Máxima de Tração"));
    Campo(TnfTipoCampo::tcStr, "J14", "dist", 0, 4, 1, v.dist, QStringLiteral("Distância entre os eixos"));
    Campo(TnfTipoCampo::tcInt, "J16", "anoMod", 0, 4, 1, v.anoMod, QStringLiteral("Ano do Modelo de Fabricação"));
    Campo(TnfTipoCampo::tcInt, "J17", "anoFab", 0, 4, 1, v.anoFab, QStringLiteral("Ano de Fabricação"));
    Campo(TnfTipoCampo::tcStr, "J18", "tpPint", 0, 1, 1, v.tpPint, QStringLiteral("Tipo de Pintura"));
    Campo(TnfTipoCampo::tcInt, "J19", "tpVeic", 0, 2, 1, v.tpVeic, QStringLiteral("Tipo de Veículo"));
    Campo(TnfTipoCampo::tcInt, "J20", "espVeic", 0, 1, 1, v.espVeic, QStringLiteral("Espécie de veículo"));
    Campo(TnfTipoCampo::tcStr, "J21", "VIN", 0, 1, 1, v.VIN, QStringLiteral("Condição do VIN"));
    Campo(TnfTipoCampo::tcStr, "J22", "condVeic", 0, 1, 1, CondicaoVeiculoToStr(v.condVeic),
        QStringLiteral("Condições do Veículo"));
    Campo(TnfTipoCampo::tcStr, "J23", "cMod", 0, 6, 1, v.cMod, QStringLiteral("Modelo do Veículo"));
    if (atual) {
        Campo(TnfTipoCampo::tcStr, "J24", "cCorDENATRAN", 0, 2, 1, v.cCorDENATRAN,
            QStringLiteral("Código da Cor DENATRAN"));
        Campo(TnfTipoCampo::tcInt, "J25", "lota", 1, 3, 1, v.lota, QStringLiteral("Indicador de lotação"));
        Campo(TnfTipoCampo::tcInt, "J26", "tpRest", 1, 1, 1, v.tpRest, QStringLiteral("Restrição"));
    }
    g.wGrupo(QStringLiteral("/veicProd"));
}

// Writes the medicines. From layout 4.00 each one carries its ANVISA code and, if exempt, the
// reason; before that it carries its batch, quantity and dates. The maximum consumer price closes
// the group in both cases.
void TNFeW::GerarGrupoMed(int i)
{
    TGerador& g = *Gerador;
    const TmedCollection& lista = NFe->Det[i].Prod.med;
    for (const TmedCollectionItem& m : lista) {
        g.wGrupo(QStringLiteral("med"), QStringLiteral("K01"));
        if (Desde(400)) {
            const QString descricao = QStringLiteral("Código de Produto da ANVISA");
            Campo(TnfTipoCampo::tcStr, "K01a", "cProdANVISA", 6, 13, 1, m.cProdANVISA, descricao);
            // With six characters the only accepted value is the word ISENTO, in capitals. The
            // text 123456 is alerted, while a code of 13 characters does not enter this test.
            if (m.cProdANVISA.size() == 6 && m.cProdANVISA != QLatin1String("ISENTO"))
                Alerta("K01a", "cProdANVISA", descricao, QStringLiteral("Valor inválido."));
            Campo(TnfTipoCampo::tcStr, "K01b", "xMotivoIsencao", 1, 255, 0, m.xMotivoIsencao,
                QStringLiteral("Motivo da isenção do registro na ANVISA"));
        } else {
            Campo(TnfTipoCampo::tcStr, "K02", "nLote", 1, 20, 1, m.nLote, kLote);
            Campo(TnfTipoCampo::tcDe3, "K03", "qLote", 0, 11, 1, Dec(m.qLote), kQuantidadeLote);
            Campo(TnfTipoCampo::tcDat, "K04", "dFab", 10, 10, 1, m.dFab, kFabricacao);
            Campo(TnfTipoCampo::tcDat, "K05", "dVal", 10, 10, 1, m.dVal, kValidade);
        }
        Campo(TnfTipoCampo::tcDe2, "K06", "vPMC", 0, 15, 1, Dec(m.vPMC), QStringLiteral("Preço Máximo ao Consumidor"));
        g.wGrupo(QStringLiteral("/med"));
    }
    // From 4.00 a second medicine already exceeds the limit, since batches are now listed in
    // rastro; earlier layouts allow 500 because each batch took a med of its own.
    AlertaOcorrencias(lista.Count(), Desde(400) ? 1 : 500, QStringLiteral("K01"), QStringLiteral("med"), kNumeroItem);
}

// Writes one arma per weapon, the same in all layouts. All four fields are mandatory, so both the
// serial number of the weapon and that of the barrel are expected even for a single piece.
void TNFeW::GerarGrupoArma(int i)
{
    TGerador& g = *Gerador;
    const TarmaCollection& lista = NFe->Det[i].Prod.arma;
    for (const TarmaCollectionItem& a : lista) {
        g.wGrupo(QStringLiteral("arma"), QStringLiteral("L01"));
        Campo(TnfTipoCampo::tcStr, "L02", "tpArma", 1, 1, 1, TipoArmaToStr(a.tpArma),
            QStringLiteral("Indicador do tipo de arma de fogo"));
        Campo(TnfTipoCampo::tcStr, "L03", "nSerie", 1, 15, 1, a.nSerie, QStringLiteral("Número de série"));
        Campo(TnfTipoCampo::tcStr, "L04", "nCano", 1, 15, 1, a.nCano, QStringLiteral("Numero de série do cano"));
        Campo(TnfTipoCampo::tcStr, "L05", "descr", 1, 256, 1, a.descr, QStringLiteral("Descrição completa"));
        g.wGrupo(QStringLiteral("/arma"));
    }
    AlertaOcorrencias(lista.Count(), 500, QStringLiteral("L01"), QStringLiteral("arma"), kNumeroItem);
}

// Writes the fuel group, called only when cProdANP is above zero. The product fields come first,
// then the method hands the rest to one of two helpers that differ in the order of the elements.
// Both run before the closing of comb because their output belongs inside it.
void TNFeW::GerarGrupoComb(int i)
{
    TGerador& g = *Gerador;
    const TComb& c = NFe->Det[i].Prod.comb;
    g.wGrupo(QStringLiteral("comb"), QStringLiteral("L01"));
    Campo(TnfTipoCampo::tcInt, "L102", "cProdANP", 9, 9, 1, c.cProdANP, QStringLiteral("Código do produto ANP"));
    if (Desde(400)) {
        Campo(TnfTipoCampo::tcStr, "LA03", "descANP", 2, 95, 1, c.descANP,
            QStringLiteral("Descrição do produto conforme ANP"));
        if (c.cProdANP == kANPGLP) {
            // A share of exactly 100 is written with two decimals and only when given.
            const auto glp = [this](const char* id, const char* tag, TCurrency valor, const QString& descricao) {
                // The share is compared with exactly 100 because of its width: 100.0000 has eight
                // characters against the maximum of 7 given below, while 100.00 has six. A share
                // such as 33.3333 fills the seven exactly. A share of zero is not 100, so it is
                // mandatory and keeps four decimals.
                const bool cem = valor == TCurrency(100);
                Campo(
                    cem ? TnfTipoCampo::tcDe2 : TnfTipoCampo::tcDe4, id, tag, 1, 7, cem ? 0 : 1, Dec(valor), descricao);
            };
            glp("LA03a", "pGLP", c.pGLP, QStringLiteral("Percentual do GLP derivado do petróleo no produto GLP"));
            glp("LA03b", "pGNn", c.pGNn,
                QStringLiteral("Percentual de Gás Natural Nacional – GLGNn para o produto GLP"));
            glp("LA03c", "pGNi", c.pGNi,
                QStringLiteral("Percentual de Gás Natural Importado – GLGNi para o produto GLP"));
            CampoValor("LA03d", "vPart", 1, c.vPart, QStringLiteral("Valor de partida"));
        }
    } else {
        Campo(TnfTipoCampo::tcDe4, "L102a", "pMixGN", 0, 6, 0, Dec(c.pMixGN),
            QStringLiteral("Percentual de Gás Natural"));
    }
    if (!AparaTexto(c.CODIF).isEmpty())
        Campo(TnfTipoCampo::tcEsp, "L103", "CODIF", 0, 21, 1, c.CODIF,
            QStringLiteral("Código de autorização / registro do CODIF"));
    // Zero stands for a quantity that was not informed. Once past this test the field is passed as
    // mandatory.
    if (!c.qTemp.EhZero())
        Campo(TnfTipoCampo::tcDe4, "L104", "qTemp", 1, 16, 1, Dec(c.qTemp),
            QStringLiteral("Quantidade de combustível faturada à temperatura ambiente."));
    // Any one of these eight amounts marks a fuel filled in the old way. Below layout 2.00, a lone
    // vICMS of 10 selects the old order, and with all eight at zero the current order is used.
    // From 2.00 on the amounts play no part in the choice, and the ICMS groups are not written.
    const bool valoresAntigos = Algum({ c.ICMS.vBCICMS, c.ICMS.vICMS, c.ICMS.vBCICMSST, c.ICMS.vICMSST,
        c.ICMSInter.vBCICMSSTDest, c.ICMSInter.vICMSSTDest, c.ICMSCons.vBCICMSSTCons, c.ICMSCons.vICMSSTCons });
    if (Desde(200) || !valoresAntigos)
        GerarGrupoCombOrdemAtual(i);
    else
        GerarGrupoCombOrdemAntiga(i);
    g.wGrupo(QStringLiteral("/comb"));
}

// In this order the state of consumption comes before CIDE and is taken from the fuel record
// itself. The pump reading, the biodiesel share and the origins follow, each depending on the data
// and not on a version test, so filling them is enough to have them written.
void TNFeW::GerarGrupoCombOrdemAtual(int i)
{
    TGerador& g = *Gerador;
    const TComb& c = NFe->Det[i].Prod.comb;
    Campo(TnfTipoCampo::tcStr, "L120", "UFCons", 2, 2, 1, c.UFcons, kUFConsumo);
    if (!ValidarUF(c.UFcons))
        Alerta("L120", "UFcons", kUFConsumo, kInvalido);
    GerarGrupoCIDE(i);
    const Tencerrante& e = c.encerrante;
    // A nozzle number above zero means there is a meter reading. The pump number is optional, but
    // tank, initial and final readings are mandatory, so an initial reading of zero still belongs
    // in the group.
    if (e.nBico > 0) {
        g.wGrupo(QStringLiteral("encerrante"), QStringLiteral("LA11"));
        Campo(
            TnfTipoCampo::tcInt, "LA12", "nBico", 1, 3, 1, e.nBico, QStringLiteral("Número de identificação do bico"));
        Campo(TnfTipoCampo::tcInt, "LA13", "nBomba", 1, 3, 0, e.nBomba,
            QStringLiteral("Número de identificação da bomba"));
        Campo(TnfTipoCampo::tcInt, "LA14", "nTanque", 1, 3, 1, e.nTanque,
            QStringLiteral("Número de identificação do tanque"));
        Campo(TnfTipoCampo::tcDe3, "LA15", "vEncIni", 1, 15, 1, Dec(e.vEncIni),
            QStringLiteral("Valor do Encerrante no início do abastecimento"));
        Campo(TnfTipoCampo::tcDe3, "LA16", "vEncFin", 1, 15, 1, Dec(e.vEncFin),
            QStringLiteral("Valor do Encerrante no final do abastecimento"));
        g.wGrupo(QStringLiteral("/encerrante"));
    }
    Campo(TnfTipoCampo::tcDe4, "LA17", "pBio", 1, 7, 0, Dec(c.pBio),
        QStringLiteral("Percentual do índice de mistura do Biodiesel"));
    for (const TorigCombCollectionItem& o : c.origComb) {
        g.wGrupo(QStringLiteral("origComb"), QStringLiteral("LA18"));
        Campo(TnfTipoCampo::tcStr, "LA19", "indImport", 1, 1, 1, indImportToStr(o.indImport),
            QStringLiteral("indicador de importação"));
        Campo(TnfTipoCampo::tcInt, "LA20", "cUFOrig", 2, 2, 1, o.cUFOrig, QStringLiteral("Código IBGE da UF"));
        Campo(TnfTipoCampo::tcDe4, "LA21", "pOrig", 1, 7, 1, Dec(o.pOrig),
            QStringLiteral("Percentual originário para a UF"));
        g.wGrupo(QStringLiteral("/origComb"));
    }
    AlertaOcorrencias(c.origComb.Count(), 30, QStringLiteral("LA18"), QStringLiteral("origComb"), kNumeroItem);
}

// In this order CIDE comes first and the state of consumption moves to the end, inside ICMSCons.
// That state is read from the ICMSCons record, not from the UFcons of the fuel that the current
// order uses.
void TNFeW::GerarGrupoCombOrdemAntiga(int i)
{
    TGerador& g = *Gerador;
    const TComb& c = NFe->Det[i].Prod.comb;
    GerarGrupoCIDE(i);
    // ICMSComb has no test of its own. If only the interstate amounts are filled, the caller still
    // chooses this order and the four values here go out as zero ahead of ICMSInter.
    g.wGrupo(QStringLiteral("ICMSComb"), QStringLiteral("L109"));
    CampoValor("L110", "vBCICMS", 1, c.ICMS.vBCICMS, QStringLiteral("BC do ICMS"));
    CampoValor("L111", "vICMS", 1, c.ICMS.vICMS, QStringLiteral("Valor do ICMS"));
    CampoValor("L112", "vBCICMSST", 1, c.ICMS.vBCICMSST, QStringLiteral("BC do ICMS ST retido"));
    CampoValor("L113", "vICMSST", 1, c.ICMS.vICMSST, QStringLiteral("Valor do ICMS Substituição Tributaria"));
    g.wGrupo(QStringLiteral("/ICMSComb"));
    if (Algum({ c.ICMSInter.vBCICMSSTDest, c.ICMSInter.vICMSSTDest })) {
        g.wGrupo(QStringLiteral("ICMSInter"), QStringLiteral("L114"));
        CampoValor(
            "L115", "vBCICMSSTDest", 1, c.ICMSInter.vBCICMSSTDest, QStringLiteral("BC do ICMS ST da UF de destino"));
        CampoValor("L116", "vICMSSTDest", 1, c.ICMSInter.vICMSSTDest,
            QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino"));
        g.wGrupo(QStringLiteral("/ICMSInter"));
    }
    const TICMSCons& cons = c.ICMSCons;
    // The state alone is enough to open the group, and then both amounts are written even at zero.
    // The reverse holds too: with an amount but no state, the mandatory UFCons is still written
    // and validated.
    if (Algum({ cons.vBCICMSSTCons, cons.vICMSSTCons }) || !AparaTexto(cons.UFcons).isEmpty()) {
        g.wGrupo(QStringLiteral("ICMSCons"), QStringLiteral("L117"));
        CampoValor("L118", "vBCICMSSTCons", 1, cons.vBCICMSSTCons, QStringLiteral("BC do ICMS ST da UF de consumo"));
        CampoValor("L119", "vICMSSTCons", 1, cons.vICMSSTCons,
            QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Consumo"));
        Campo(TnfTipoCampo::tcStr, "L120", "UFCons", 2, 2, 1, cons.UFcons, kUFConsumo);
        if (!ValidarUF(cons.UFcons))
            Alerta("L120", "UFcons", kUFConsumo, kInvalido);
        g.wGrupo(QStringLiteral("/ICMSCons"));
    }
}

// Shared by both fuel orders, which call it at different points: after the state of consumption in
// the current one, at the start in the old one.
void TNFeW::GerarGrupoCIDE(int i)
{
    TGerador& g = *Gerador;
    const TCIDE& cide = NFe->Det[i].Prod.comb.CIDE;
    // Leaving before the group is opened avoids an empty CIDE. One filled amount brings out all
    // three: with vCIDE at 5 and the others at zero, the base and the rate are written as zero
    // beside it.
    if (!Algum({ cide.qBCProd, cide.vAliqProd, cide.vCIDE }))
        return;
    g.wGrupo(QStringLiteral("CIDE"), QStringLiteral("L105"));
    Campo(TnfTipoCampo::tcDe4, "L106", "qBCProd", 1, 16, 1, Dec(cide.qBCProd), QStringLiteral("BC da CIDE"));
    Campo(TnfTipoCampo::tcDe4, "L107", "vAliqProd", 1, 15, 1, Dec(cide.vAliqProd),
        QStringLiteral("Valor da alíquota (em reais)"));
    CampoValor("L108", "vCIDE", 1, cide.vCIDE, QStringLiteral("Valor da CIDE"));
    g.wGrupo(QStringLiteral("/CIDE"));
}

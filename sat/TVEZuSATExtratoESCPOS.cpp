/*
 * Builds SAT receipts as tagged text lines in the PosPrinter buffer and sends them to the printer.
 * A print call first selects its documents into cfe_ and canc_, then hands its section calls to
 * Imprime, which caches the column widths, activates the printer, runs the sections and prints.
 * The sections read those pointers and widths without checking them, so none may run before that
 * setup. GerarImpressaoFiscalMFe runs the same full set of sections but returns plain text instead
 * of printing. Whether the QR code sits beside the text decides which section prints the consumer,
 * the serial and the date.
 */
#include "sat/TVEZuSATExtratoESCPOS.h"

#include "core/TextoImpressao.h"
#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/ChaveAcesso.h"
#include "printing/TVEZuNFeDANFCEClass.h"
#include "printing/TVEZuPosPrinter.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TVEZuSAT.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace {

using T = TVEZuNFeDANFCEClass;

// A text of the CF-e (names, addresses, descriptions, observations), printed as the text it is.
QString Dado(const QString& texto)
{
    // Without this, a "<n>" inside a product name would act as a print tag.
    return EscapaTagsImpressao(texto);
}

QString Valor(TCurrency v, const QString& mascara = QStringLiteral(",0.00"))
{
    return T::FormatarValor(v, mascara);
}

// The SAT's serial as "000.000.000".
QString Serie(int serie)
{
    // Zero-filled to nine digits first, so 123456 gives "000.123.456".
    const QString s = QStringLiteral("%1").arg(serie, 9, 10, QLatin1Char('0'));
    return s.left(3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6, 3);
}

QString DataHoraSat(const QDate& dia, const QTime& hora)
{
    return dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
        + hora.toString(QStringLiteral("HH:mm:ss"));
}

QString Documento(const QString& documento)
{
    // Fourteen digits are taken as a CNPJ; any other length is formatted as a CPF.
    const QString d = T::Digitos(documento);
    return d.size() == 14 ? T::FormatarCNPJ(d) : T::FormatarCPF(d);
}

// Empty parts drop out together with their separators: street "Rua A", number "10", no complement,
// district "Centro", city "Campinas" and code 35 give "Rua A, 10 Centro Campinas-SP " before the
// postal code.
QString Endereco(const TCFe::TenderEmit& e, int cUF)
{
    QString t = e.xLgr.trimmed();
    if (!e.nro.trimmed().isEmpty())
        t += QStringLiteral(", ") + e.nro.trimmed();
    t += u' ';
    if (!e.xCpl.trimmed().isEmpty())
        t += e.xCpl.trimmed() + u' ';
    if (!e.xBairro.trimmed().isEmpty())
        t += e.xBairro.trimmed() + u' ';
    return Dado(t + e.xMun.trimmed() + u'-' + CodigoUFToUF(cUF) + u' ') + T::FormatarCEP(e.CEP);
}

// The word made bold in the wrapped text (its first occurrence).
QString Negrito(const QString& texto, const QString& palavra)
{
    QString t = texto;
    // The text is already wrapped here, so a phrase split over two lines isn't found and stays
    // plain.
    const qsizetype p = t.indexOf(palavra);
    if (!palavra.isEmpty() && p >= 0)
        t.replace(p, palavra.size(), QStringLiteral("<n>") + palavra + QStringLiteral("</n>"));
    return t;
}

// A text without a break counts as one line and a trailing break adds one, so "a\r\nb\r\n" gives
// 3.
int Linhas(const QString& texto)
{
    return static_cast<int>(texto.split(QStringLiteral("\r\n")).size());
}

QString Crlf(const QString& texto)
{
    QString t = texto;
    // Reducing to "\n" first keeps existing pairs from turning into "\r\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// Falls back to the linked component's sale when none is given. Only the address is kept, so the
// document must outlive the printing.
const TCFe& TVEZuSATExtratoESCPOS::Seleciona(const TCFe* CFe)
{
    if (!CFe) {
        if (!VEZuSAT())
            throw EVEZuSATErro("Componente VEZuSAT não atribuído");
        CFe = &VEZuSAT()->CFe;
    }
    cfe_ = CFe;
    CompletaMsgAppQRCode(CFe->ide.cUF);
    return *CFe;
}

// Cabecalho and Cancelamento dereference canc_ for a cancellation, so this must run before the
// sections of that receipt.
const TCFeCanc& TVEZuSATExtratoESCPOS::SelecionaCanc(const TCFeCanc* CFeCanc)
{
    if (!CFeCanc) {
        if (!VEZuSAT())
            throw EVEZuSATErro("Componente VEZuSAT não atribuído");
        CFeCanc = &VEZuSAT()->CFeCanc;
    }
    canc_ = CFeCanc;
    return *CFeCanc;
}

// Answers from the printer's list of unsupported tags, so a tag missing from that list counts as
// supported. PosPrinter must be set.
bool TVEZuSATExtratoESCPOS::Suporta(const QString& tag) const
{
    return !PosPrinter->TagsNaoSuportadas().contains(tag);
}

// The side layout needs page mode, hence the <mp> test. Cabecalho, ObsContribuinte, ChaveQRVenda
// and Cancelamento each ask this and must get the same answer within a receipt, or consumer and
// serial data would print twice or not at all.
bool TVEZuSATExtratoESCPOS::QrLateral() const
{
    return ImprimeQRCode && ImprimeQRCodeLateral && Suporta(QStringLiteral("<mp>"));
}

bool TVEZuSATExtratoESCPOS::LogoLateral() const
{
    return !PosPrinter->ConfigLogo.IgnorarLogo && ImprimeLogoLateral && Suporta(QStringLiteral("<mp>"));
}

void TVEZuSATExtratoESCPOS::Add(const QString& linha)
{
    PosPrinter->Buffer.Add(linha);
}

// Taken once per receipt, because the wrapping and justifying below count columns in the
// condensed, normal or expanded font.
void TVEZuSATExtratoESCPOS::TomaLarguras()
{
    wc_ = PosPrinter->ColunasFonteCondensada();
    wn_ = PosPrinter->ColunasFonteNormal;
    we_ = PosPrinter->ColunasFonteExpandida();
}

// Shared by ImprimirExtrato and GerarImpressaoFiscalMFe, so a section added here appears in both.
void TVEZuSATExtratoESCPOS::SecoesCompletas()
{
    Cabecalho(false);
    Itens();
    Totais(false);
    Pagamentos();
    ObsFisco();
    Entrega();
    ObsContribuinte(false);
    ChaveQRVenda(false);
    Rodape();
}

void TVEZuSATExtratoESCPOS::Imprime(const std::function<void()>& secoes)
{
    if (!PosPrinter)
        throw std::runtime_error("Componente PosPrinter não associado");
    TomaLarguras();
    try {
        // Activation stands inside the try block so that its failure also clears the buffer.
        PosPrinter->Ativar();
        secoes();
        PosPrinter->Imprimir(QString(), false, true, true, NumCopias);
    } catch (...) {
        // Drops the half-built receipt; its lines would otherwise stay in the buffer ahead of the
        // next one.
        PosPrinter->Buffer.Clear();
        throw;
    }
}

void TVEZuSATExtratoESCPOS::ImprimirExtrato(const TCFe* CFe)
{
    Seleciona(CFe);
    layout_ = TVEZuSATExtratoLayOut::lCompleto;
    Imprime([this] { SecoesCompletas(); });
}

void TVEZuSATExtratoESCPOS::ImprimirExtratoResumido(const TCFe* CFe)
{
    Seleciona(CFe);
    layout_ = TVEZuSATExtratoLayOut::lResumido;
    // The short form leaves out the items, and the true passed to ObsContribuinte drops the
    // footnote about their taxes.
    Imprime([this] {
        Cabecalho(false);
        Totais(false);
        Pagamentos();
        ObsFisco();
        Entrega();
        ObsContribuinte(true);
        ChaveQRVenda(false);
        Rodape();
    });
}

void TVEZuSATExtratoESCPOS::ImprimirExtratoCancelamento(const TCFe* CFe, const TCFeCanc* CFeCanc)
{
    Seleciona(CFe);
    SelecionaCanc(CFeCanc);
    layout_ = TVEZuSATExtratoLayOut::lCancelamento;
    // The total and the first key come from the cancelled sale; Cancelamento then prints the
    // cancellation's own key and codes.
    Imprime([this] {
        Cabecalho(true);
        Totais(true);
        ChaveQRVenda(true);
        Cancelamento();
        Rodape();
    });
}

QString TVEZuSATExtratoESCPOS::GerarImpressaoFiscalMFe(const TCFe* CFe)
{
    if (!CFe && VEZuSAT())
        CFe = &VEZuSAT()->CFe;
    // A missing component gets no message of its own here: it ends in the same error as a CF-e
    // without an ID.
    if (!CFe || CFe->infCFe.ID.isEmpty())
        throw EVEZuSATErro("Nenhum CFe carregado na memória");
    Seleciona(CFe);
    layout_ = TVEZuSATExtratoLayOut::lCompleto;
    // Imprime isn't used on this path, so its printer check and width setup are repeated; the
    // printer is not activated.
    if (!PosPrinter)
        throw std::runtime_error("Componente PosPrinter não associado");
    TomaLarguras();
    const bool qr = ImprimeQRCode;
    // Turning the QR code off also turns QrLateral off, so consumer, serial and date go out as
    // ordinary lines. The caller's setting is put back on both the normal and the failing exit.
    ImprimeQRCode = false;
    QString texto;
    try {
        SecoesCompletas();
        texto = PosPrinter->Buffer.Linhas().join(QStringLiteral("\r\n"));
    } catch (...) {
        PosPrinter->Buffer.Clear();
        ImprimeQRCode = qr;
        throw;
    }
    PosPrinter->Buffer.Clear();
    ImprimeQRCode = qr;
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Tags are removed while the document's own text is still escaped; resolving the escapes first
    // would let a "<" from the data be stripped as a tag.
    return ResolveDadosImpressao(texto.remove(tag), false);
}

// With k true the header announces a cancellation and takes its number from canc_ instead of cfe_.
void TVEZuSATExtratoESCPOS::Cabecalho(bool k)
{
    const TCFe& cfe = *cfe_;
    const TCFe::TEmit& emitente = cfe.Emit;
    const QString endereco = Endereco(emitente.EnderEmit, cfe.ide.cUF);
    if (LogoLateral()) {
        // Half the condensed columns less two: 48 columns leave 22 for the text beside the logo.
        const int w = wc_ / 2 - 2;
        QString t;
        if (!emitente.xFant.trimmed().isEmpty())
            t += Dado(emitente.xFant) + QStringLiteral("\r\n");
        t += Dado(emitente.xNome) + QStringLiteral("\r\n") + endereco;
        t = Crlf(T::QuebraLinhas(t, w));
        // Searches for the name in its escaped form, since that is how the text holds it, and
        // falls back to xNome when there is no xFant.
        t = Negrito(t, Dado(emitente.xFant.trimmed().isEmpty() ? emitente.xNome : emitente.xFant));
        const int n = Linhas(t);
        const int h = std::max(PosPrinter->CalcularAlturaTexto(n), 230);
        // Moves the logo down as the text grows: four text lines give three line feeds, a single
        // line gives none.
        QString avanco = AjusteDeAlturaLogoLateral && n >= 2 ? QString(n - 1, u'\n') : QString();
        Add(QStringLiteral("</zera><mp>") + PosPrinter->ConfigurarRegiaoModoPagina(0, 0, h, 290) + avanco
            + QStringLiteral("</logo>"));
        Add(PosPrinter->ConfigurarRegiaoModoPagina(290, 0, h, 325) + QStringLiteral("</ae><c>") + t
            + QStringLiteral("</mp>"));
    } else {
        Add(QStringLiteral("</zera></ce></logo>"));
        Add(QStringLiteral("<n>") + Dado(emitente.xFant) + QStringLiteral("</n>"));
        Add(QStringLiteral("<c>") + Dado(emitente.xNome));
        Add(Crlf(T::QuebraLinhas(endereco, wc_)));
    }
    QString ie = QStringLiteral("</ce><c>CNPJ:") + Dado(T::FormatarCNPJ(emitente.CNPJ)) + QStringLiteral(" IE:")
        + Dado(emitente.IE.trimmed());
    // A registration of "0" counts as absent.
    if (!emitente.IM.trimmed().isEmpty() && emitente.IM.trimmed() != QLatin1String("0"))
        ie += QStringLiteral(" IM:") + Dado(emitente.IM.trimmed());
    Add(ie);
    const bool homologacao = cfe.ide.tpAmb == TnfTipoAmbiente::taHomologacao;
    // A receipt from the test environment shows six zeros rather than the document's number.
    const QString numero
        = homologacao ? QStringLiteral("000000") : T::ZeroEsquerda(k ? canc_->ide.nCFe : cfe.ide.nCFe, 6);
    Add(QStringLiteral("</ce><c><n>EXTRATO No. <e>") + numero + QStringLiteral("</e>")
        + QStringLiteral(" do CUPOM FISCAL ELETRÔNICO - SAT</n>"));
    if (k) {
        Add(QStringLiteral("</ce></fn><n>CANCELAMENTO</n>"));
        Add(QStringLiteral("<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>"));
    }
    if (homologacao) {
        Add(QStringLiteral("</ce></fn>"));
        Add(QStringLiteral(" = T E S T E ="));
        Add(QStringLiteral(" "));
        for (int i = 0; i < 3; ++i)
            Add(QString(wn_, u'>'));
        Add(QStringLiteral(" "));
    }
    // In the side layout ChaveQRVenda prints the consumer next to the QR code instead.
    if (QrLateral())
        return;
    bool algum = false;
    if (ImprimeCPFNaoInformado || !cfe.Dest.CNPJCPF.trimmed().isEmpty()) {
        Add(QStringLiteral("</ae><c></linha_simples>"));
        Add(QStringLiteral("CPF/CNPJ do Consumidor: ")
            + (cfe.Dest.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")
                                                    : Dado(Documento(cfe.Dest.CNPJCPF))));
        algum = true;
    }
    if (!cfe.Dest.xNome.trimmed().isEmpty()) {
        Add(QStringLiteral("Razão Social/Nome: ") + Dado(cfe.Dest.xNome));
        algum = true;
    }
    // The closing rule is drawn only when a consumer line came out above it, and is left out on a
    // cancellation.
    if (algum && !k)
        Add(QStringLiteral("</linha_simples>"));
}

void TVEZuSATExtratoESCPOS::Itens()
{
    const TCFe& cfe = *cfe_;
    Add(QStringLiteral("</ae><c>")
        + T::Justifica(QStringLiteral("#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$"), wc_));
    Add(QStringLiteral("</linha_simples>"));
    for (int i = 0; i < cfe.Det.Count(); ++i) {
        const TCFe::TDetCollectionItem& d = cfe.Det[i];
        const TCFe::TProd& p = d.Prod;
        const QString numero = T::ZeroEsquerda(d.nItem, 3);
        const QString codigo
            = Dado(ImprimeCodigoEan && !p.cEAN.trimmed().isEmpty() ? p.cEAN.trimmed() : p.cProd.trimmed());
        const QString descricao = Dado(p.xProd.trimmed());
        // Bruto holds the amount times 10000: 20000 prints as "2", while 25000 goes through
        // MaskqCom to keep its decimals.
        const bool inteiro = p.qCom.Bruto() % 10000 == 0;
        const QString quantidade = inteiro ? QString::number(p.qCom.Bruto() / 10000) : Valor(p.qCom, MaskqCom);
        const QString unidade = Dado(p.uCom.trimmed());
        const QString preco = Valor(TCurrency(p.vUnCom), p.EhCombustivel ? QStringLiteral(",0.000") : MaskvUnCom);
        // Without an approximate tax a single space still separates price and total.
        const QString tributos = d.Imposto.vItem12741.Bruto() > 0
            ? QStringLiteral(" (") + Valor(d.Imposto.vItem12741) + QStringLiteral(") ")
            : QStringLiteral(" ");
        const QString total = Valor(p.vProd);
        if (ImprimeEmUmaLinha) {
            QString l = numero + u' ' + codigo + u' ' + QStringLiteral("[DesProd] ") + quantidade + u' ' + unidade
                + QStringLiteral(" X ") + preco + tributos + total;
            // The 9 gives back the width of the placeholder. With 48 columns and a line of 45, the
            // description gets 48 - 45 + 9 = 12 characters, cut or padded, so the line fills the
            // width exactly. If the other fields already take the whole width, the description is
            // left out.
            const int espaco = wc_ - static_cast<int>(l.size()) + 9;
            l.replace(
                QStringLiteral("[DesProd]"), descricao.left(std::max(espaco, 0)).leftJustified(std::max(espaco, 0)));
            Add(QStringLiteral("</ae><c>") + l);
        } else {
            Add(QStringLiteral("</ae><c>") + numero + u' ' + codigo + u' ' + descricao);
            // Below 48 columns the fields go unpadded, because the fixed widths of 15, 6 and 13
            // would use up most of the line.
            const QString segunda = wc_ < 48
                ? quantidade + u'|' + unidade + QStringLiteral(" X ") + preco + u'|' + tributos + total
                : quantidade.leftJustified(15) + u' ' + unidade.leftJustified(6) + QStringLiteral(" X ")
                    + preco.leftJustified(13) + u'|' + tributos + total;
            Add(QStringLiteral("</ae><c>") + T::Justifica(segunda, wc_));
        }
        bool extra = false;
        // Besides printing, this records that the item has extra lines, which decides the blank
        // line at the end of the loop.
        auto linha = [&](const QString& rotulo, TCurrency v, const QString& mascara) {
            Add(QStringLiteral("</ae><c>") + T::Justifica(rotulo + u'|' + Valor(v, mascara), wc_));
            extra = true;
        };
        if (ImprimeDescAcrescItem) {
            if (p.vDesc.Bruto() > 0)
                linha(QStringLiteral("desconto sobre item"), p.vDesc, QStringLiteral("-,0.00"));
            if (p.vOutro.Bruto() > 0)
                linha(QStringLiteral("acréscimo sobre item"), p.vOutro, QStringLiteral("+,0.00"));
            if (p.vRatDesc.Bruto() > 0)
                linha(QStringLiteral("rateio de desconto sobre subtotal"), p.vRatDesc, QStringLiteral("-,0.00"));
            if (p.vRatAcr.Bruto() > 0)
                linha(QStringLiteral("rateio de acréscimo sobre subtotal"), p.vRatAcr, QStringLiteral("+,0.00"));
        }
        // Not governed by ImprimeDescAcrescItem: a positive deduction prints together with its tax
        // base whatever that setting says.
        if (d.Imposto.ISSQN.vDeducISSQN.Bruto() > 0) {
            linha(QStringLiteral("dedução para ISSQN"), d.Imposto.ISSQN.vDeducISSQN, QStringLiteral("-,0.00"));
            linha(QStringLiteral("base de cálculo ISSQN"), d.Imposto.ISSQN.vBC, QStringLiteral(",0.00"));
        }
        // Sets an item with extra lines apart from the next one; after the last item no gap is
        // needed.
        if (extra && i < cfe.Det.Count() - 1)
            Add(QStringLiteral(" "));
    }
}

void TVEZuSATExtratoESCPOS::Totais(bool k)
{
    const TCFe& cfe = *cfe_;
    // A cancellation shows just the cancelled total, without the breakdown.
    if (k) {
        Add(QStringLiteral("</ae></fn><n>TOTAL R$</n> ") + Valor(cfe.Total.vCFe));
        return;
    }
    Add(QStringLiteral("</ae><c> "));
    // Surcharges less discounts: 1.00 and 3.50 give -2.50, which prints as 2.50 with the minus
    // supplied by the mask, so the value must be made positive first.
    const TCurrency b = cfe.Total.ICMSTot.vOutro - cfe.Total.ICMSTot.vDesc;
    const TCurrency descSub = cfe.Total.DescAcrEntr.vDescSubtot;
    const TCurrency acrSub = cfe.Total.DescAcrEntr.vAcresSubtot;
    // The gross total prints only when some adjustment follows that explains its difference from
    // the final total.
    if (!b.EhZero() || !descSub.EhZero() || !acrSub.EhZero())
        Add(T::Justifica(QStringLiteral("Total Bruto de Itens|") + Valor(cfe.Total.ICMSTot.vProd), wc_));
    if (!b.EhZero())
        Add(T::Justifica(QStringLiteral("Total de descontos/acréscimos sobre item|")
                + Valor(b.Bruto() < 0 ? -b : b, b.Bruto() < 0 ? QStringLiteral("-,0.00") : QStringLiteral("+,0.00")),
            wc_));
    if (descSub.Bruto() > 0)
        Add(T::Justifica(QStringLiteral("Desconto sobre subtotal|") + Valor(descSub, QStringLiteral("-,0.00")), wc_));
    if (acrSub.Bruto() > 0)
        Add(T::Justifica(QStringLiteral("Acréscimo sobre subtotal|") + Valor(acrSub, QStringLiteral("+,0.00")), wc_));
    // Justified to we_ because the expanded font fits fewer columns than the normal one.
    Add(QStringLiteral("</ae></fn><e>") + T::Justifica(QStringLiteral("TOTAL R$|") + Valor(cfe.Total.vCFe), we_)
        + QStringLiteral("</e>"));
}

void TVEZuSATExtratoESCPOS::Pagamentos()
{
    const TCFe& cfe = *cfe_;
    Add(QStringLiteral("</ae></fn> "));
    for (int i = 0; i < cfe.Pagto.Count(); ++i)
        Add(T::Justifica(CodigoMPToDescricao(cfe.Pagto[i].cMP) + u'|' + Valor(cfe.Pagto[i].vMP), wn_));
    if (cfe.Pagto.vTroco.Bruto() > 0)
        Add(T::Justifica(QStringLiteral("Troco R$|") + Valor(cfe.Pagto.vTroco), wn_));
}

void TVEZuSATExtratoESCPOS::ObsFisco()
{
    const TCFe& cfe = *cfe_;
    const bool simples = cfe.Emit.cRegTrib == TnfRegTrib::RTSimplesNacional;
    // One blank line opens the block, whichever of the two kinds of text comes first.
    if (cfe.obsFisco.Count() > 0 || simples)
        Add(QStringLiteral("</ae><c> "));
    if (simples)
        Add(QStringLiteral("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional"));
    for (int i = 0; i < cfe.obsFisco.Count(); ++i)
        Add(Dado(cfe.obsFisco[i].xCampo + u'-' + cfe.obsFisco[i].xTexto));
}

void TVEZuSATExtratoESCPOS::Entrega()
{
    const TCFe::TEntrega& e = cfe_->Entrega;
    // A state on its own does not count as an address, so UF is not tested.
    if (e.xLgr.trimmed().isEmpty() && e.nro.trimmed().isEmpty() && e.xCpl.trimmed().isEmpty()
        && e.xBairro.trimmed().isEmpty() && e.xMun.trimmed().isEmpty())
        return;
    QString t = QStringLiteral("ENDEREÇO DE ENTREGA: ") + e.xLgr.trimmed() + u' ';
    if (!e.nro.trimmed().isEmpty())
        t += QStringLiteral(", ") + e.nro.trimmed() + u' ';
    if (!e.xCpl.trimmed().isEmpty())
        t += e.xCpl.trimmed() + u' ';
    if (!e.xBairro.trimmed().isEmpty())
        t += e.xBairro.trimmed() + u' ';
    t += e.xMun.trimmed() + u'-' + e.UF;
    // Escaped as one piece before Negrito runs, because the <n> tags added there must stay active.
    t = Dado(t);
    Add(QStringLiteral("</ae><c> "));
    Add(Negrito(Crlf(T::QuebraLinhas(t, wc_)), QStringLiteral("ENDEREÇO DE ENTREGA:")));
}

void TVEZuSATExtratoESCPOS::ObsContribuinte(bool r)
{
    const TCFe& cfe = *cfe_;
    const QString inf = Dado(cfe.InfAdic.infCpl.trimmed());
    const bool tributos = ImprimeMsgOlhoNoImposto && cfe.Total.vCFeLei12741.Bruto() > 0;
    // Stops before the heading, so that it never stands above an empty block.
    if (inf.isEmpty() && !tributos)
        return;
    Add(QStringLiteral("</ae></fn> "));
    Add(QStringLiteral("OBSERVAÇÕES DO CONTRIBUINTE"));
    if (!inf.isEmpty()) {
        QString texto = T::QuebraLinhas(inf, wc_);
        // Each ';' in the wrapped text becomes a line break, so "a;b" prints on two lines.
        texto.replace(u';', QStringLiteral("\r\n"));
        Add(QStringLiteral("<c>") + Crlf(texto));
    }
    // The short form has no items to refer to, and in the side layout ChaveQRVenda puts this note
    // beside the QR code.
    if (!r && !QrLateral())
        Add(QStringLiteral("<c>*Valor aproximado dos tributos do item"));
    if (tributos) {
        Add(QStringLiteral("<c>")
            + T::Justifica(QStringLiteral("Valor aproximado dos tributos deste cupom R$|<n>")
                    + Valor(cfe.Total.vCFeLei12741) + QStringLiteral("</n>"),
                wc_));
        Add(QStringLiteral("(conforme Lei Fed. 12.741/2012)"));
    }
}

QString TVEZuSATExtratoESCPOS::TagsQR(const QString& qr) const
{
    return QStringLiteral("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>") + Dado(qr)
        + QStringLiteral("</qrcode>");
}

void TVEZuSATExtratoESCPOS::Codigos(const QString& chave, bool semTestarLargura)
{
    const bool c128c = Suporta(QStringLiteral("<code128c>"));
    const QString nome = c128c ? QStringLiteral("code128c") : QStringLiteral("code128");
    // rSim forces a single barcode. rAuto allows it when the printer takes code128c and, unless
    // semTestarLargura is true, when the key fits: 44 digits need wn_ to be at least 46. Otherwise
    // two barcodes carry 22 digits each.
    const bool uma = ImprimeChaveEmUmaLinha == TAutoSimNao::rSim
        || (ImprimeChaveEmUmaLinha == TAutoSimNao::rAuto && c128c
            && (semTestarLargura || wn_ - 2 >= static_cast<int>(chave.size())));
    auto barras = [&](const QString& texto) { Add(u'<' + nome + u'>' + texto + QStringLiteral("</") + nome + u'>'); };
    if (uma)
        barras(chave);
    else {
        barras(chave.left(22));
        barras(chave.mid(22, 22));
    }
}

// Places the QR code and the text in two page-mode regions of equal height. One <mp> pair spans
// both Add calls, so no other line may be added between them.
void TVEZuSATExtratoESCPOS::BlocoLateral(const QString& qr, const QString& texto)
{
    const int hq = PosPrinter->CalcularAlturaQRCodeAlfaNumM(qr);
    const int ht = PosPrinter->CalcularAlturaTexto(Linhas(texto));
    const int h = std::max(hq, ht);
    // Indents a small code and shrinks its region by the same amount: hq 300 gives (290 - 150) / 2
    // = 70, leaving 220. From hq 580 up the indent is 0.
    const int esquerda = std::max(0, 290 - hq / 2) / 2;
    Add(QStringLiteral("<mp>") + PosPrinter->ConfigurarRegiaoModoPagina(esquerda, 0, h, 290 - esquerda) + TagsQR(qr));
    QString linhas;
    for (const QString& l : texto.split(QStringLiteral("\r\n")))
        linhas += l + QStringLiteral("\r\n");
    Add(PosPrinter->ConfigurarRegiaoModoPagina(290, 0, h, 325) + QStringLiteral("</ce><c>") + linhas
        + QStringLiteral("</mp>"));
}

void TVEZuSATExtratoESCPOS::ChaveQRVenda(bool k)
{
    const TCFe& cfe = *cfe_;
    const bool lateral = QrLateral();
    if (lateral)
        Add(QStringLiteral(" "));
    else {
        if (!k)
            Add(QStringLiteral("</fn></linha_simples>"));
        Add(QStringLiteral("</ce></fn>SAT No. <n>") + Serie(cfe.ide.nserieSAT) + QStringLiteral("</n>"));
        Add(DataHoraSat(cfe.ide.dEmi().date(), cfe.ide.hEmi()));
    }
    // Keeps only the digits of the ID; text, barcode and QR code are all built from this one
    // value.
    const QString chave = T::Digitos(cfe.infCFe.ID);
    QString texto = FormatarChaveAcesso(chave);
    // Tries the formatted key, then the bare digits, then two halves: with 42 columns a 44-digit
    // key ends up as two lines of 22.
    if (texto.size() > wc_)
        texto = chave;
    if (texto.size() > wc_) {
        Add(chave.left(22));
        Add(chave.mid(22, 22));
    } else
        Add(QStringLiteral("</ce><c>") + texto);
    Codigos(chave, false);
    if (!ImprimeQRCode)
        return;
    // Gets the consumer document unescaped, because TagsQR escapes the finished content once.
    const QString qr = CalcularConteudoQRCode(chave, cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE,
        cfe.Total.vCFe.ParaDouble(), QDateTime(cfe.ide.dEmi().date(), cfe.ide.hEmi()));
    if (lateral) {
        const QString documento = Dado(cfe.Dest.CNPJCPF.trimmed());
        QString nome = Dado(cfe.Dest.xNome.trimmed());
        // Used only when neither document nor name is known and the setting asks for it; otherwise
        // the consumer line is dropped.
        if (nome.isEmpty() && ImprimeCPFNaoInformado && documento.isEmpty())
            nome = QStringLiteral("NÃO IDENTIFICADO");
        QString s;
        if (!documento.isEmpty() || !nome.isEmpty()) {
            s += QStringLiteral("Consumidor: ") + (documento.isEmpty() ? QString() : Documento(documento))
                + (!documento.isEmpty() && !nome.isEmpty() ? QStringLiteral(" - ") : QString()) + nome
                + QStringLiteral("\r\n");
        }
        s += QStringLiteral("No.Série do SAT:") + Serie(cfe.ide.nserieSAT) + QStringLiteral("\r\n")
            + DataHoraSat(cfe.ide.dEmi().date(), cfe.ide.hEmi()) + QStringLiteral("\r\n");
        if (!MsgAppQRCode.isEmpty())
            s += QStringLiteral("\r\n") + MsgAppQRCode + QStringLiteral("\r\n");
        if (!k && ImprimeMsgOlhoNoImposto)
            s += QStringLiteral("\r\n*Valor aproximado dos tributos do item");
        // Bold is added after wrapping so that its tags don't count toward the line width.
        s = Crlf(T::QuebraLinhas(s, wc_ / 2 - 2));
        s = Negrito(Negrito(s, QStringLiteral("Consumidor:")), QStringLiteral("No.Série do SAT:"));
        BlocoLateral(qr, s);
    } else {
        Add(TagsQR(qr));
        // On a cancellation the app message is left to Cancelamento, which prints it under the
        // second QR code.
        if (!k && !MsgAppQRCode.isEmpty())
            Add(QStringLiteral("</ce><c>") + Crlf(T::QuebraLinhas(MsgAppQRCode, wc_)));
    }
}

// Takes serial, date, key, consumer and total from canc_ alone, so the second QR code identifies
// the cancellation and not the sale.
void TVEZuSATExtratoESCPOS::Cancelamento()
{
    const TCFeCanc& canc = *canc_;
    const bool lateral = QrLateral();
    Add(QStringLiteral("</fn></linha_simples>"));
    Add(QStringLiteral("</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>"));
    const QString dataHora = DataHoraSat(canc.ide.dEmi().date(), canc.ide.hEmi());
    if (!lateral) {
        Add(QStringLiteral("SAT No. <n>") + Serie(canc.ide.nserieSAT) + QStringLiteral("</n>"));
        Add(dataHora);
    }
    const QString chave = T::Digitos(canc.infCFe.ID);
    QString texto = FormatarChaveAcesso(chave);
    if (texto.size() > wc_)
        texto = chave;
    Add(QStringLiteral("<c>") + texto);
    // Passing true skips the width test, so under rAuto a printer with code128c gets a single
    // barcode here even where the sale's key was split in two.
    Codigos(chave, true);
    if (!ImprimeQRCode)
        return;
    const QString qr = CalcularConteudoQRCode(chave, canc.Dest.CNPJCPF, canc.ide.assinaturaQRCODE,
        canc.Total.vCFe.ParaDouble(), QDateTime(canc.ide.dEmi().date(), canc.ide.hEmi()));
    if (lateral) {
        // Unlike the sale's side text, this one has no consumer line and no app message.
        QString s = QStringLiteral("No.Série do SAT:") + Serie(canc.ide.nserieSAT) + QStringLiteral("\r\n") + dataHora;
        s = Negrito(Crlf(T::QuebraLinhas(s, wc_ / 2 - 2)), QStringLiteral("No.Série do SAT:"));
        BlocoLateral(qr, s);
    } else {
        Add(TagsQR(qr));
        if (!MsgAppQRCode.isEmpty())
            Add(QStringLiteral("</ce><c>") + Crlf(T::QuebraLinhas(MsgAppQRCode, wc_)));
    }
}

void TVEZuSATExtratoESCPOS::Rodape()
{
    if (!Sistema.isEmpty() || !Site.isEmpty()) {
        Add(QStringLiteral("</linha_simples>"));
        QString t = Sistema.trimmed();
        // The dash appears only between two texts: "Caixa" and "loja" give "Caixa - loja", while a
        // site alone prints bare.
        if (!Site.isEmpty())
            t += (t.isEmpty() ? QString() : QStringLiteral(" - ")) + Site;
        Add(QStringLiteral("</ce><c>") + Crlf(T::QuebraLinhas(t, wc_)));
    }
    // Without paper cutting the receipt ends in line feeds instead. The reset goes last so that
    // fonts and alignment set above don't carry over into the next print.
    Add(PosPrinter->CortaPapel ? QStringLiteral("</corte>") : QStringLiteral("</pular_linhas>"));
    Add(QStringLiteral("</reset>"));
}

/*
 * Builds receipts as lines of text and printer tags in the buffer of PosPrinter and then has it
 * print them. Each print runs inside Protegido, which checks the printer, sets the column count W
 * and the font tag C that the sections share, and empties the buffer if the layout throws. Within
 * it Documento picks the document, the section methods append their lines in paper order, and one
 * call to Imprimir ends the job. Texts taken from the document are escaped through Dado before the
 * layout adds its own tags, so a tag written in a product name is printed instead of obeyed.
 */
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "printing/TVEZuPosPrinter.h"
#include "core/TextoImpressao.h"

#include <stdexcept>

namespace {

const TCurrency Zero(0);

QString Apara(const QString& t)
{
    return t.trimmed();
}

// A text of the document (names, addresses, descriptions, messages), printed as the text it is.
QString Dado(const QString& t)
{
    return EscapaTagsImpressao(t);
}

// The callers do not wrap the result to W: "a;b" becomes two lines, and each keeps whatever length
// it had.
QString PontoVirgulaEmQuebra(const QString& t)
{
    QString s = t;
    return s.replace(u';', QStringLiteral("\r\n"));
}

} // namespace

// Gives the base class the escaping that suits this printer. The descriptions from ManterXProd
// therefore arrive ready to print, and Itens adds them without calling Dado again.
QString TVEZuNFeDANFeESCPOS::TextoDado(const QString& texto) const
{
    return Dado(texto);
}

void TVEZuNFeDANFeESCPOS::VerificaImpressora() const
{
    if (!PosPrinter)
        throw std::runtime_error("Componente PosPrinter não associado");
}

// A document passed in wins, and the component is then not looked at; otherwise the first of its
// list is used. With exigeLista an empty list raises an error that names the missing XML. The
// result is a reference and not a copy, so the document has to live until the print is over.
const TNFe& TVEZuNFeDANFeESCPOS::Documento(const TNFe* NFe, bool exigeLista) const
{
    if (NFe)
        return *NFe;
    if (!VEZuNFe)
        throw EVEZuNFeException(QStringLiteral("Componente VEZuNFe não atribuído"));
    if (exigeLista && VEZuNFe->NotasFiscais().Count() == 0)
        throw EVEZuNFeException(QStringLiteral("XML da NFe não informado, obrigatório para o modelo ESCPOS"));
    return VEZuNFe->NotasFiscais().Items(0).NFe();
}

// The layout runs before this returns, which is why the callers can capture their arguments by
// reference. W and C are set anew for each print, since the printer or its font settings may have
// changed since the last one.
void TVEZuNFeDANFeESCPOS::Protegido(const std::function<void()>& layout)
{
    VerificaImpressora();
    // W and C have to agree: lines measured for the condensed columns fit the paper only if C
    // switches to that font. Without condensed support C is empty and the normal columns count.
    W = SuportaCondensado ? PosPrinter->ColunasFonteCondensada() : PosPrinter->ColunasFonteNormal;
    C = SuportaCondensado ? QStringLiteral("<c>") : QString();
    try {
        layout();
    } catch (...) {
        // Drops the lines added before the failure; otherwise they would come out at the top of
        // the next receipt. The exception still reaches the caller.
        PosPrinter->Buffer.Clear();
        throw;
    }
}

void TVEZuNFeDANFeESCPOS::Add(const QString& linha)
{
    PosPrinter->Buffer.Add(linha);
}

void TVEZuNFeDANFeESCPOS::ImprimirDANFE(const TNFe& NFe)
{
    ImprimirDANFE(&NFe);
}

void TVEZuNFeDANFeESCPOS::ImprimirDANFE(const TNFe* NFe)
{
    // The cancellation receipt has its own Protegido, so the choice is made before one is entered
    // here.
    if (Cancelada) {
        ImprimirDANFECancelado(NFe);
        return;
    }
    Protegido([&] {
        const TNFe& nfe = Documento(NFe, false);
        // Comes after Documento, so that a missing document is reported before the printer is
        // activated.
        PosPrinter->Ativar();
        Layout(nfe);
    });
}

void TVEZuNFeDANFeESCPOS::ImprimirDANFEResumido(const TNFe* NFe)
{
    // Layout reads ImprimeItens from the object, so the short receipt switches it off for this one
    // print. The former value is put back on success and on failure alike, or later full receipts
    // would lose their items.
    const bool antes = ImprimeItens;
    ImprimeItens = false;
    try {
        Protegido([&] {
            const TNFe& nfe = Documento(NFe, false);
            PosPrinter->Ativar();
            Layout(nfe);
        });
    } catch (...) {
        ImprimeItens = antes;
        throw;
    }
    ImprimeItens = antes;
}

// The calls stand in the order of the paper. Only the part from the consumer to the QR code has
// two forms: side by side when PodeLateral and the setting allow it, else one below the other at
// the full width W.
void TVEZuNFeDANFeESCPOS::Layout(const TNFe& nfe)
{
    Cabecalho(nfe);
    Titulo(nfe);
    if (ImprimeItens)
        Itens(nfe);
    Totais(nfe);
    Pagamentos(nfe);
    Consulta(nfe);
    const QString qr = TextoQRCode(nfe);
    if (PodeLateral() && ImprimeQRCodeLateral) {
        Add(QStringLiteral(" "));
        const int meia = W / 2;
        QString lateral = QStringLiteral("\r\n") + Consumidor(nfe, meia).join(QStringLiteral("\r\n"))
            + QStringLiteral("\r\n") + Identificacao(nfe, meia, true);
        for (const QString& l : Observacoes(nfe) + Aviso(nfe, u' ', true))
            lateral += QStringLiteral("\r\n") + l;
        // The pieces joined above may hold several lines each, because they were wrapped or had
        // semicolons turned into breaks. Splitting the whole again gives the true number of lines,
        // from which the height of the text region is worked out.
        QStringList linhas = lateral.split(QStringLiteral("\r\n"));
        const int hq = PosPrinter->CalcularAlturaQRCodeAlfaNumM(qr);
        const int h = qMax(hq, PosPrinter->CalcularAlturaTexto(static_cast<int>(linhas.size())));
        // Centres the code in the left part, which ends at 270 where the text region starts. A
        // height of 300 gives (270 - 150) / 2 = 60, leaving 210 for the region; a code too large
        // for that starts at 0.
        const int esquerda = qMax(0, 270 - hq / 2) / 2;
        // Opens page mode, which is closed only at the end of the text region below. The QR code
        // has to be added between the two, while the left region is the current one.
        Add(QStringLiteral("<mp>") + PosPrinter->ConfigurarRegiaoModoPagina(esquerda, 0, h, 270 - esquerda));
        BlocoQRCode(nfe, qr, false);
        QString texto;
        for (const QString& l : std::as_const(linhas))
            texto += l + QStringLiteral("\r\n");
        Add(PosPrinter->ConfigurarRegiaoModoPagina(270, 0, h, 325) + texto + QStringLiteral("</mp>"));
    } else {
        AddLinhas(Consumidor(nfe, W));
        Add(Identificacao(nfe, W, false));
        AddLinhas(Observacoes(nfe));
        AddLinhas(Aviso(nfe, u' ', false));
        BlocoQRCode(nfe, qr, false);
    }
    InformacoesContribuinte(nfe);
    Tributos(nfe);
    Rodape();
    // The whole receipt goes out in one call once the buffer is complete; the number of copies is
    // passed along, so the layout is built only once.
    PosPrinter->Imprimir(QString(), false, true, true, NumCopias);
}

void TVEZuNFeDANFeESCPOS::Cabecalho(const TNFe& nfe)
{
    const auto& e = nfe.Emit;
    const auto& end = e.EnderEmit;
    if (PodeLateral() && ImprimeLogoLateral) {
        const int meia = W / 2;
        // The issuer's data is gathered in one text instead of being added line by line, because
        // the region's height must be known before the region is opened.
        QString t = C;
        if (!Apara(e.xFant).isEmpty() && ImprimeNomeFantasia)
            t += QuebraLinhas(QStringLiteral("<n>") + Dado(e.xFant) + QStringLiteral(" </n>"), meia);
        t += QuebraLinhas(QStringLiteral("<n>") + Dado(e.xNome) + QStringLiteral("</n> CNPJ:")
                     + Dado(FormatarCNPJ(e.CNPJCPF)) + QStringLiteral(" IE:") + Dado(FormatarIE(e.IE, end.UF)),
                 meia)
            + QStringLiteral("\r\n");
        // Blank parts of the address are left out here together with their separators, since half
        // the columns leave little room. Each part is escaped separately because the phone is put
        // between bold tags of the layout.
        QString endereco = Dado(Apara(end.xLgr));
        if (!Apara(end.nro).isEmpty())
            endereco += QStringLiteral(", ") + Dado(Apara(end.nro));
        endereco += u' ';
        for (const QString& parte : { end.xCpl, end.xBairro })
            if (!Apara(parte).isEmpty())
                endereco += Dado(Apara(parte)) + u' ';
        endereco += Dado(Apara(end.xMun)) + u'-' + Dado(Apara(end.UF)) + u' ';
        if (!Apara(end.fone).isEmpty())
            endereco += QStringLiteral("<n>") + Dado(FormatarFone(end.fone)) + QStringLiteral("</n>");
        t += QuebraLinhas(Apara(endereco), meia);
        // Two breaks separate three lines, hence the 1 added. The height never goes below 250,
        // even for a short text.
        const int linhas = static_cast<int>(t.count(QStringLiteral("\r\n"))) + 1;
        const int h = qMax(250, PosPrinter->CalcularAlturaTexto(linhas));
        // Both forms of the header start with the reset tag, so nothing that the previous print
        // left set carries over into this one. It has to stay the first thing in the buffer.
        Add(QStringLiteral("</zera><mp>") + PosPrinter->ConfigurarRegiaoModoPagina(0, 0, h, 270));
        Add(ItemLogo());
        Add(PosPrinter->ConfigurarRegiaoModoPagina(270, 0, h, 325) + t + QStringLiteral("</mp>"));
        return;
    }
    Add(QStringLiteral("</zera></ce>") + ItemLogo());
    if (!Apara(e.xFant).isEmpty() && ImprimeNomeFantasia)
        Add(QStringLiteral("</ce>") + C + QStringLiteral("<n>") + Dado(e.xFant) + QStringLiteral("</n>"));
    Add(QStringLiteral("</ce>") + C
        + QuebraLinhas(QStringLiteral("CNPJ: ") + Dado(FormatarCNPJ(e.CNPJCPF)) + QStringLiteral(" <n>") + Dado(e.xNome)
                + QStringLiteral("</n>"),
            W));
    // The address is escaped as a whole before wrapping. The postal code stays outside because
    // FormatarCEP builds it from a number.
    Add(C
        + QuebraLinhas(Dado(Apara(end.xLgr) + QStringLiteral(", ") + Apara(end.nro) + u' ' + Apara(end.xCpl) + u' '
                           + Apara(end.xBairro) + u' ' + Apara(end.xMun) + u'-' + Apara(end.UF) + u' ')
                + FormatarCEP(end.CEP),
            W));
    const QString ie = Dado(FormatarIE(e.IE, end.UF));
    if (Apara(end.fone).isEmpty())
        Add(QStringLiteral("</ce></fn>") + C + QStringLiteral("I.E.: ") + ie);
    else
        Add(QStringLiteral("</ce></fn>") + C
            + QuebraLinhas(
                QStringLiteral("Fone:<n>") + Dado(FormatarFone(end.fone)) + QStringLiteral("</n> I.E.:") + ie, W));
}

// Two columns need condensed print and at least 48 normal columns, so a printer with 42 gets the
// stacked form. A printer that lists the page mode tag as unsupported gets it too, whatever the
// settings ask for.
bool TVEZuNFeDANFeESCPOS::PodeLateral() const
{
    // The normal font's width: the columns the font state left by the previous receipt would make
    // the layout of this one depend on it (the print starts by resetting the font).
    return SuportaCondensado && PosPrinter->ColunasFonteNormal > 47
        && !PosPrinter->TagsNaoSuportadas().contains(QStringLiteral("<mp>"), Qt::CaseInsensitive);
}

// The bitmap in Logo is used only when the printer component accepts it; otherwise the logo tag
// that takes no path goes out.
QString TVEZuNFeDANFeESCPOS::ItemLogo() const
{
    return PosPrinter->ValidaLogoBmp(Logo) ? QStringLiteral("<bmp>") + Logo + QStringLiteral("</bmp>")
                                           : QStringLiteral("</lf></logo>");
}

void TVEZuNFeDANFeESCPOS::AddLinhas(const QStringList& linhas)
{
    for (const QString& l : linhas)
        Add(l);
}

// Ends with the notices of Aviso, framed with equal signs. Layout asks for them again after the
// identification, with blanks as the filler, so they stand at both ends of the receipt.
void TVEZuNFeDANFeESCPOS::Titulo(const TNFe& nfe)
{
    Add(QStringLiteral("</ce>") + C + QStringLiteral("<n>")
        + QuebraLinhas(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), W)
        + QStringLiteral("</n>"));
    AddLinhas(Aviso(nfe, u'=', false));
}

// Gives no lines for a document issued normally in production. With semPreenche the texts are
// wrapped for the half-width column and the filler is not used.
QStringList TVEZuNFeDANFeESCPOS::Aviso(const TNFe& nfe, QChar preenche, bool semPreenche) const
{
    QStringList linhas;
    const int meia = W / 2;
    if (nfe.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
        linhas << (QStringLiteral("</ce>") + C + QStringLiteral("<n>")
            + QuebraLinhas(
                QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), semPreenche ? meia : W)
            + QStringLiteral("</n>"));
    // The contingency notice depends on the protocol as well: once the document has one, a reprint
    // no longer shows it as pending.
    if (nfe.Ide.tpEmis != TnfTipoEmissao::teNormal && Apara(nfe.procNFe().nProt).isEmpty()) {
        const QString texto = QStringLiteral("EMITIDA EM CONTINGÊNCIA");
        // These lines switch back to the normal font, so they are measured in its columns and not
        // in W. The text has 23 characters, and at double width it needs 46 normal columns to stay
        // on one line; below that it is printed at normal width.
        const int normal = PosPrinter->ColunasFonteNormal;
        if (semPreenche)
            linhas << (QStringLiteral("</ce></fn><n>") + QuebraLinhas(texto, normal / 2) + QStringLiteral("</n>"));
        else if (normal < 46)
            linhas << (QStringLiteral("</ce></fn><n>") + QuebraLinhas(texto, normal) + QStringLiteral("</n>"));
        else
            linhas << (QStringLiteral("</ce></fn><e><n>") + QuebraLinhas(texto, PosPrinter->ColunasFonteExpandida())
                + QStringLiteral("</n></e>"));
        if (semPreenche)
            linhas << (QStringLiteral("</ce>") + C + QStringLiteral("<n>Pendente de autorização</n>"));
        else
            linhas << (C + QStringLiteral("<n>") + Centraliza(QStringLiteral(" Pendente de autorização "), W, preenche)
                + QStringLiteral("</n>"));
    }
    return linhas;
}

// Each item takes one line or two, followed by a line for each adjustment it has and, if set so,
// its additional information.
void TVEZuNFeDANFeESCPOS::Itens(const TNFe& nfe)
{
    Add(QStringLiteral("</ae>") + C
        + Justifica(QStringLiteral("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total"), W));
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        const TDetCollectionItem& item = nfe.Det[i];
        const auto& p = item.Prod;
        const QString numero = ZeroEsquerda(p.nItem, 3);
        const QString codigo = Dado(ManterCodigo(p.cEAN, p.cProd));
        // Its texts come escaped, with the layout's line breaks between them.
        QString descricao = ManterXProd(nfe, i);
        const QString qtde = FormatarQuantidade(p.qCom, false);
        const QString un = Dado(Apara(p.uCom));
        const QString preco = FormatarValorUnitario(p.vUnCom);
        const QString total = FormatarValor(p.vProd);
        if (ImprimeEmUmaLinha()) {
            // Holds the place of the description until the rest of the line is known, because the
            // description gets whatever columns the other fields leave.
            const QString marca = QStringLiteral("[DesProd]");
            QString l = numero + u' ' + codigo + u' ' + marca + u' ' + qtde + u' ' + un + QStringLiteral(" X ") + preco
                + u' ' + total;
            QString resto;
            // Only the first line of the description fits between the other fields; what follows
            // the first break goes below the values.
            const int quebra = static_cast<int>(descricao.indexOf(u'\n'));
            if (quebra >= 0) {
                resto = descricao.mid(quebra + 1).remove(u'\r');
                descricao = descricao.left(quebra).remove(u'\r');
            }
            // The marker's own length is added back since it will be replaced. With W at 64 and 40
            // characters in the other fields, the description is cut or padded to 24, which puts
            // the total at the right edge.
            const int espaco = qMax(0, W - static_cast<int>(l.size()) + static_cast<int>(marca.size()));
            // Counted from 1, so the text below is indented by one less. With "001" and the code
            // "123" the marker is at index 8, and the continuation starts under it after 8 blanks.
            const int posMarca = static_cast<int>(l.indexOf(marca)) + 1;
            l.replace(marca, descricao.left(espaco).leftJustified(espaco, u' '));
            if (!resto.isEmpty())
                l += QStringLiteral("\r\n") + QString(posMarca - 1, u' ') + resto;
            Add(QStringLiteral("</ae>") + C + l);
        } else {
            Add(QStringLiteral("</ae>") + C + numero + u' ' + codigo + u' ' + descricao);
            // From 48 columns on, quantity, unit and price have fixed places that take 15 + 1 + 6
            // + 3 + 13 = 38 columns, so they line up from item to item. Narrower paper spreads the
            // three groups with bars instead.
            const QString segunda = W < 48 ? qtde + u'|' + un + QStringLiteral(" X ") + preco + u'|' + total
                                           : PadDireita(qtde, 15) + u' ' + PadDireita(un, 6) + QStringLiteral(" X ")
                    + PadDireita(preco, 13) + u'|' + total;
            Add(QStringLiteral("</ae>") + C + Justifica(segunda, W));
        }
        if (ImprimeDescAcrescItem) {
            const TCurrency s = p.vSeg + p.vOutro;
            const TCurrency f = p.vFrete;
            const TCurrency n = CalcularValorLiquidoItem(nfe, i);
            const TCurrency d = CalcularValorDescontoItem(nfe, i);
            // The net value belongs on the last adjustment line printed, so each line adds it only
            // if none follows. With a discount of 2, freight of 3 and no surcharge, the discount
            // line goes without it and the freight line ends with it. An item without adjustments
            // shows no net value.
            const QString liquido = u'|' + FormatarValor(n);
            if (d > Zero)
                Add(QStringLiteral("</ae>") + C
                    + Justifica(QStringLiteral("Desconto ")
                            + PadEsquerda(FormatarValor(d, QStringLiteral("-,0.00")), 15)
                            + (s + f <= Zero ? liquido : QString()),
                        W));
            if (f > Zero)
                Add(QStringLiteral("</ae>") + C
                    + Justifica(QStringLiteral("Frete ") + PadEsquerda(FormatarValor(f, QStringLiteral("+,0.00")), 15)
                            + (s <= Zero ? liquido : QString()),
                        W));
            if (s > Zero)
                Add(QStringLiteral("</ae>") + C
                    + Justifica(QStringLiteral("Acréscimo ")
                            + PadEsquerda(FormatarValor(s, QStringLiteral("+,0.00")), 15) + liquido,
                        W));
        }
        if (ExibeInforAdicProduto == TExibeInforAdicProduto::infSeparadamente && !Apara(item.infAdProd).isEmpty())
            Add(C + Dado(item.infAdProd));
    }
}

// One amount is printed large: the total when nothing changes it, else the amount to pay after the
// discounts and additions.
void TVEZuNFeDANFeESCPOS::Totais(const TNFe& nfe)
{
    const auto& t = nfe.Total.ICMSTot;
    const bool grande = W >= 46;
    const QString E = grande ? QStringLiteral("<e>") : QString();
    const QString E2 = grande ? QStringLiteral("</e>") : QString();
    // Expanded characters take two columns each, so a large line is justified to half the width:
    // 24 characters when W is 48.
    const int divisor = grande ? 2 : 1;
    const QString sufixo = ImprimeDescAcrescItem ? QStringLiteral(" total") : QString();
    const bool ajustada = t.vDesc > Zero || t.vOutro + t.vFrete + t.vSeg > Zero;
    // Counts the item lines of the document, not the units sold: one line with a quantity of 5
    // prints "001".
    Add(C + Justifica(QStringLiteral("Qtde. total de itens|") + ZeroEsquerda(nfe.Det.Count(), 3), W));
    const QString valorTotal = QStringLiteral("Valor total R$|") + FormatarValor(t.vProd + nfe.Total.ISSQNtot.vServ);
    if (ajustada)
        Add(C + Justifica(valorTotal, W));
    else
        Add(QStringLiteral("</ae>") + C + E + Justifica(valorTotal, W / divisor) + E2);
    const TCurrency desconto = CalcularValorDescontoTotal(nfe);
    if (desconto > Zero)
        Add(C
            + Justifica(
                QStringLiteral("Desconto") + sufixo + u'|' + FormatarValor(desconto, QStringLiteral("-,0.00")), W));
    if (t.vOutro + t.vSeg > Zero)
        Add(C
            + Justifica(QStringLiteral("Acréscimo") + sufixo + u'|'
                    + FormatarValor(t.vOutro + t.vSeg, QStringLiteral("+,0.00")),
                W));
    if (t.vFrete > Zero)
        Add(C
            + Justifica(
                QStringLiteral("Frete") + sufixo + u'|' + FormatarValor(t.vFrete, QStringLiteral("+,0.00")), W));
    if (ajustada)
        Add(QStringLiteral("</ae>") + C + E
            + Justifica(QStringLiteral("Valor a Pagar R$|") + FormatarValor(t.vNF), W / divisor) + E2);
}

void TVEZuNFeDANFeESCPOS::Pagamentos(const TNFe& nfe)
{
    Add(C + Justifica(QStringLiteral("FORMA DE PAGAMENTO | VALOR PAGO R$"), W));
    for (int i = 0; i < nfe.pag.Count(); ++i)
        Add(C + Justifica(Dado(ManterDescricaoPagamentos(nfe.pag[i])) + u'|' + FormatarValor(nfe.pag[i].vPag), W));
    // The change recorded in the document comes before the one set on the report, which serves
    // only when the document has none. If neither is above zero, no line is printed.
    const TCurrency troco = nfe.pag.vTroco > Zero ? nfe.pag.vTroco : vTroco;
    if (troco > Zero)
        Add(C + Justifica(QStringLiteral("Troco R$|") + FormatarValor(troco), W));
}

void TVEZuNFeDANFeESCPOS::Consulta(const TNFe& nfe)
{
    Add(QStringLiteral("</ce>") + C + QStringLiteral("<n>Consulte pela Chave de Acesso em</n>"));
    Add(QStringLiteral("</ce>") + C + QuebraLinhas(Dado(UrlConsulta(nfe)), W));
    // The identifier carries a prefix of letters before the key, so only its digits are formatted.
    Add(QStringLiteral("</ce>") + C + QuebraLinhas(FormatarChaveAcesso(Digitos(nfe.infNFe.ID)), W));
}

// Returns the lines instead of adding them, because Layout may need them inside the text of the
// right-hand region. The width is passed in for the same reason: W, or half of it.
QStringList TVEZuNFeDANFeESCPOS::Consumidor(const TNFe& nfe, int w) const
{
    QStringList linhas;
    const auto& d = nfe.Dest;
    if (d.idEstrangeiro.isEmpty() && d.CNPJCPF.isEmpty()) {
        return { C + QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO") };
    }
    QString identidade;
    if (!d.idEstrangeiro.isEmpty())
        identidade = QStringLiteral("CONSUMIDOR - Id. Estrangeiro ") + Dado(d.idEstrangeiro);
    else if (Apara(d.CNPJCPF).size() <= 11)
        identidade = QStringLiteral("CONSUMIDOR - CPF ") + Dado(FormatarCPF(d.CNPJCPF));
    else
        identidade = QStringLiteral("CONSUMIDOR - CNPJ ") + Dado(FormatarCNPJ(d.CNPJCPF));
    linhas << (QStringLiteral("</ce>") + C + QStringLiteral("<n>") + QuebraLinhas(identidade, w)
        + QStringLiteral("</n> "));
    if (!Apara(d.xNome).isEmpty())
        linhas << (QuebraLinhas(Dado(Apara(d.xNome)), w));
    const auto& e = d.EnderDest;
    // The house number is dropped when there is no street. The outer trim reduces an address with
    // every part blank to an empty text, which then adds no line.
    const QString endereco = Dado(Apara(Apara(e.xLgr) + u' ' + (e.xLgr.trimmed().isEmpty() ? QString() : Apara(e.nro))
        + u' ' + Apara(e.xCpl) + u' ' + Apara(e.xBairro) + u' ' + Apara(e.xMun) + u' ' + Apara(e.UF)));
    if (!endereco.isEmpty())
        linhas << (C + QuebraLinhas(endereco, w));
    return linhas;
}

QString TVEZuNFeDANFeESCPOS::NumeroDocumento(const TNFe& nfe) const
{
    return FormatarNumeroDocumento ? ZeroEsquerda(nfe.Ide.nNF, 9) : QString::number(nfe.Ide.nNF);
}

// The bars mark where the parts may separate: they become line breaks in the half-width column and
// blanks at full width. They are replaced before wrapping, so that the breaks count as line ends.
QString TVEZuNFeDANFeESCPOS::Identificacao(const TNFe& nfe, int w, bool lateral) const
{
    const QString protocolo = Dado(Apara(nfe.procNFe().nProt));
    QString linha = QStringLiteral("NFC-e nº ") + NumeroDocumento(nfe) + QStringLiteral(" Série ")
        + ZeroEsquerda(nfe.Ide.serie, 3) + u'|' + DataHora(nfe.Ide.dEmi) + QStringLiteral("</n>");
    // Without a protocol the receipt states whether it is the consumer's or the company's copy.
    if (protocolo.isEmpty())
        linha += ViaConsumidor ? QStringLiteral("|Via Consumidor") : QStringLiteral("|Via Empresa");
    const QString separa = lateral ? QStringLiteral("\r\n") : QStringLiteral(" ");
    linha.replace(u'|', separa);
    QString bloco
        = QStringLiteral("</ce>") + C + QStringLiteral("<n>") + QuebraLinhas(linha, w) + QStringLiteral("\r\n");
    // An offline document has no protocol until it is authorised, so the label is left out for it
    // until then.
    if (nfe.Ide.tpEmis != TnfTipoEmissao::teOffLine || !protocolo.isEmpty()) {
        bloco += C + QStringLiteral("<n>")
            + QuebraLinhas(QStringLiteral("Protocolo de Autorização:</n>") + separa + protocolo, w)
            + QStringLiteral("\r\n");
        if (nfe.procNFe().dhRecbto.isValid())
            bloco += C + QStringLiteral("<n>")
                + QuebraLinhas(
                    QStringLiteral("Data de Autorização</n>") + separa + DataHora(nfe.procNFe().dhRecbto), w);
    }
    return bloco + QStringLiteral("</fn>");
}

QStringList TVEZuNFeDANFeESCPOS::Observacoes(const TNFe& nfe) const
{
    QStringList linhas;
    if (!Apara(nfe.InfAdic.infAdFisco).isEmpty())
        linhas << C + PontoVirgulaEmQuebra(Dado(nfe.InfAdic.infAdFisco));
    if (!Apara(nfe.procNFe().xMsg).isEmpty())
        linhas << C + Dado(nfe.procNFe().xMsg);
    return linhas;
}

// The cancellation receipt asks for the protocol here, as it does not print Identificacao. The
// normal receipt has shown it there already and passes false.
void TVEZuNFeDANFeESCPOS::BlocoQRCode(const TNFe& nfe, const QString& qr, bool comProtocolo)
{
    if (comProtocolo) {
        Add(QStringLiteral("</fn></linha_simples>"));
        Add(QStringLiteral("</ce>Consulta via leitor de QR Code"));
    }
    Add(QStringLiteral("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>")
        + QString::number(PosPrinter->ConfigQRCode.LarguraModulo()) + QStringLiteral("</qrcode_largura><qrcode>")
        + Dado(qr) + QStringLiteral("</qrcode>"));
    if (comProtocolo) {
        Add(C + QStringLiteral("Protocolo de Autorização"));
        QString linha = C + Dado(Apara(nfe.procNFe().nProt)) + u' ';
        if (nfe.procNFe().dhRecbto.isValid())
            linha += DataHora(nfe.procNFe().dhRecbto);
        Add(linha + QStringLiteral("</fn>"));
        Add(QStringLiteral("</linha_simples>"));
    }
}

// ImprimeInfContr governs only the list of named remarks; the complementary text is printed
// whenever it is not blank.
void TVEZuNFeDANFeESCPOS::InformacoesContribuinte(const TNFe& nfe)
{
    if (ImprimeInfContr)
        for (int i = 0; i < nfe.InfAdic.obsCont.Count(); ++i) {
            const auto& o = nfe.InfAdic.obsCont[i];
            Add(C + PontoVirgulaEmQuebra(Dado(Apara(o.xCampo) + QStringLiteral(": ") + Apara(o.xTexto))));
        }
    if (!Apara(nfe.InfAdic.infCpl).isEmpty())
        Add(C + PontoVirgulaEmQuebra(Dado(nfe.InfAdic.infCpl)));
}

void TVEZuNFeDANFeESCPOS::Tributos(const TNFe& nfe)
{
    if (ImprimeTributos == TImprimeTributos::trbNenhum)
        return;
    const TCurrency soma = vTribFed + vTribEst + vTribMun;
    // The separate form uses the three amounts set on the report. When their sum is zero it falls
    // through to the document's own total, which is printed only if above zero.
    if (ImprimeTributos == TImprimeTributos::trbSeparadamente && soma > Zero)
        Add(C
            + QuebraLinhas(QStringLiteral("Tributos Incidentes Lei Federal 12.741/12 - Total R$ %1 Federal R$ %2 "
                                          "Estadual R$ %3 Municipal R$ %4")
                               .arg(FormatarValor(soma), FormatarValor(vTribFed), FormatarValor(vTribEst),
                                   FormatarValor(vTribMun)),
                W));
    else if (nfe.Total.ICMSTot.vTotTrib > Zero)
        Add(C
            + QuebraLinhas(QStringLiteral("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ %1")
                               .arg(FormatarValor(nfe.Total.ICMSTot.vTotTrib)),
                W));
}

void TVEZuNFeDANFeESCPOS::Rodape()
{
    if (!Sistema.isEmpty())
        Add(QStringLiteral("</ce>") + C + QuebraLinhas(Sistema, W));
    if (!Site.isEmpty())
        Add(QStringLiteral("</ce>") + C + QuebraLinhas(Site, W));
    // Goes last in the buffer, since the paper must be cut or fed only after everything else is
    // printed.
    Add(PosPrinter->CortaPapel ? QStringLiteral("</corte>") : QStringLiteral("</pular_linhas>"));
}

void TVEZuNFeDANFeESCPOS::ImprimirDANFECancelado(const TNFe* NFe)
{
    Protegido([&] {
        const TNFe& nfe = Documento(NFe, true);
        // Documento does not need the component when a document is passed in, but the event is
        // read from it, so it is checked again here.
        if (!VEZuNFe)
            throw EVEZuNFeException(QStringLiteral("Arquivo de Evento não informado!"));
        const TEventoNFe& lote = VEZuNFe->EventoNFe();
        PosPrinter->Ativar();
        Cabecalho(nfe);
        const bool temEvento = lote.Evento.Count() > 0;
        // Without an event the receipt still comes out with header, consumer, QR code and footer.
        // When the lot has several events, only the first is printed.
        if (temEvento) {
            const auto& ev = lote.Evento[0];
            const auto& inf = ev.InfEvento;
            const auto& ret = ev.RetInfEvento;
            Add(QStringLiteral("</fn></ce><n>Nota Fiscal para Consumidor Final</n>"));
            Add(QStringLiteral("Número: ") + NumeroDocumento(nfe) + QStringLiteral(" Série: ")
                + ZeroEsquerda(nfe.Ide.serie, 3));
            Add(QStringLiteral("Emissão: ") + DataHora(nfe.Ide.dEmi) + QStringLiteral("</n>"));
            if (nfe.Total.ICMSTot.vNF > Zero)
                Add(QStringLiteral("Valor Documento: R$ ") + FormatarValor(nfe.Total.ICMSTot.vNF)
                    + QStringLiteral("</n>"));
            Add(QStringLiteral(" "));
            Add(C + QStringLiteral("CHAVE ACESSO"));
            Add(FormatarChaveAcesso(Digitos(nfe.infNFe.ID)));
            Add(QStringLiteral("</linha_simples>"));
            Add(QStringLiteral("</fn><n>EVENTO</n>"));
            const QString ambiente = ret.tpAmb == TnfTipoAmbiente::taHomologacao
                ? QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL")
                : QStringLiteral("PRODUCAO");
            const QList<QPair<QString, QString>> campos = {
                { QStringLiteral("Evento:"), Dado(inf.TipoEvento()) },
                { QStringLiteral("Descrição:"), Dado(inf.DescEvento()) },
                { QStringLiteral("Orgão:"), QString::number(inf.cOrgao()) },
                { QStringLiteral("Ambiente:"), ambiente },
                { QStringLiteral("Emissão:"), DataHora(inf.dhEvento) },
                { QStringLiteral("Sequencia:"), QString::number(inf.nSeqEvento) },
                { QStringLiteral("Versão:"), Dado(inf.versaoEvento) },
                { QStringLiteral("Status:"), Dado(ret.xMotivo) },
                { QStringLiteral("Protocolo:"), Dado(ret.nProt) },
                { QStringLiteral("Registro:"), DataHora(ret.dhRegEvento) },
            };
            bool primeiro = true;
            for (const auto& [rotulo, valor] : campos) {
                // Only the first row sets the font and the left alignment, which the rows after it
                // keep. The longest labels have 10 characters, so padding to 11 leaves at least
                // one blank before the value.
                Add((primeiro ? QStringLiteral("</fn></ae>") : QString()) + PadDireita(rotulo, 11) + valor);
                primeiro = false;
            }
            Add(QStringLiteral("</linha_simples>"));
        }
        AddLinhas(Consumidor(nfe, W));
        if (temEvento) {
            const auto& det = lote.Evento[0].InfEvento.detEvento;
            // A cancellation brings a justification and a correction letter a corrected text; if
            // both are filled, only the justification is printed.
            if (!det.xJust.isEmpty()) {
                Add(QStringLiteral("</linha_simples>"));
                Add(QStringLiteral("</fn></ce><n>JUSTIFICATIVA</n>"));
                Add(QStringLiteral("</fn></ae>") + Dado(det.xJust));
            } else if (!det.xCorrecao.isEmpty()) {
                Add(QStringLiteral("</linha_simples>"));
                Add(QStringLiteral("</fn></ce><n>CORREÇÃO</n>"));
                Add(QStringLiteral("</fn></ae>") + Dado(det.xCorrecao));
            }
        }
        BlocoQRCode(nfe, TextoQRCode(nfe), true);
        Rodape();
        PosPrinter->Imprimir(QString(), false, true, true, NumCopias);
    });
}

void TVEZuNFeDANFeESCPOS::ImprimirRelatorio(const QStringList& linhas, int copias, bool cortaPapel, bool logo)
{
    Protegido([&] {
        Add(QStringLiteral("</zera>") + (logo ? QStringLiteral("</ce></logo>") : QString()) + QStringLiteral("</ae>"));
        // The caller's lines go in as they are, without escaping or wrapping, so they may carry
        // printer tags and must already fit the paper.
        PosPrinter->Buffer.AddStrings(linhas);
        Add(cortaPapel ? QStringLiteral("</corte>") : QStringLiteral("</pular_linhas>"));
        PosPrinter->Imprimir(QString(), true, true, true, copias);
    });
}

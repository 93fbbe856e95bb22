/*
 * Lays out the NFC-e sale and its cancellation as bands. MontaVenda and MontaCancelamento only
 * register hooks, in print order; the drawing happens later, when the report's Prepara calls them,
 * so this object, the note and the component must still exist then. A hook fills its band from the
 * note and the component's options and returns false to leave the band out. Small helpers build
 * the texts that several bands share, and the drawing helpers either return the height used or
 * advance a y passed by reference, which is how lines stack up.
 */
#include "printing/reports/TVEZuNFeDANFCeFortesFr.h"

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "printing/reports/CodigosGraficos.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TDFeReportFortes.h"
#include "printing/reports/TRelatorioBandas.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"

#include <algorithm>

namespace {

const TCurrency Zero(0);

// Semicolons in the note's free texts stand for line breaks: "a;b" prints as two lines. The
// replacement works in place, hence the copy.
QString Quebras(const QString& texto)
{
    QString t = texto;
    return t.replace(u';', u'\n');
}

// Blank parts are dropped before joining, so a missing one leaves no double blank: "Rua A", "",
// "Centro" gives "Rua A Centro".
QString JuntaPartes(const QStringList& partes)
{
    QStringList presentes;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty())
            presentes << p.trimmed();
    return presentes.join(u' ');
}

} // namespace

TVEZuNFeDANFCeFortesFr::TVEZuNFeDANFCeFortesFr(const TVEZuNFeDANFCeFortes& componente, const TNFe& nfe, bool resumido)
    : c_(componente)
    , nfe_(nfe)
    , resumido_(resumido)
    , normal_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9))
    , pequena_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8))
    , negrito_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9, true))
    , grande_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 12, true))
{
}

// The order of the calls is the order on paper. Bands that depend on an option are registered
// regardless and decide in their own hook whether they print.
void TVEZuNFeDANFCeFortesFr::MontaVenda(TRelatorioBandas& r)
{
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Cliche(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        b.Texto(0, 2, -1, QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"),
            TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8, true), Qt::AlignHCenter);
        return true;
    });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Contingencia(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Legenda(b); });
    // The record count is taken here, not in Prepara, so the items must be complete by now. A
    // summary asks for 0 records and the item hook does not run at all.
    r.AdicionaSubDetalhe(resumido_ ? 0 : nfe_.Det.Count(), [this](TBandaRelatorio& b, int i) { return Item(b, i); });
    // A gap of 2 pixels between the items and the totals, left out with the items in a summary.
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        b.DefineAltura(2);
        return !resumido_;
    });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Totais(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Pagamentos(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return ChaveAcesso(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Consumidor(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return MensagemFiscal(b); });
    // This band and the next test ImprimeQRCodeLateral in opposite ways, so exactly one of them
    // prints the QR code.
    r.AdicionaBanda([this](TBandaRelatorio& b) { return QRCode(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return QRCodeLateral(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Rodape(b); });
}

// The cancellation has no item list; here the summary flag only decides whether the heading closes
// with a rule.
void TVEZuNFeDANFCeFortesFr::MontaCancelamento(TRelatorioBandas& r)
{
    r.AdicionaBanda([this](TBandaRelatorio& b) { return CabecalhoCancelamento(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return MensagemContribuinteCancelamento(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return ConsumidorCancelamento(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return FiscalCancelamento(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return RodapeCancelamento(b); });
}

// Builds the issuer's address on one line, used by the sale and the cancellation headings. Blank
// parts are skipped: "Rua A", "10", no complement, "Centro" and "Cidade" give "Rua A, 10 Centro -
// Cidade".
QString TVEZuNFeDANFCeFortesFr::EnderecoEmitente() const
{
    const auto& e = nfe_.Emit.EnderEmit;
    QString t = e.xLgr.trimmed();
    if (!e.nro.trimmed().isEmpty())
        t += QStringLiteral(", ") + e.nro.trimmed();
    // Each part is paired with the separator written before it, so a blank part takes its
    // separator away with it.
    for (const auto& [prefixo, parte] : { std::pair { QStringLiteral(" "), e.xCpl }, { QStringLiteral(" "), e.xBairro },
             { QStringLiteral(" - "), e.xMun }, { QStringLiteral(" - "), e.UF } })
        if (!parte.trimmed().isEmpty())
            t += prefixo + parte.trimmed();
    if (e.CEP > 0)
        t += u' ' + TVEZuNFeDANFCEClass::FormatarCEP(e.CEP);
    if (!e.fone.trimmed().isEmpty())
        t += QStringLiteral(" Fone: ") + TVEZuNFeDANFCEClass::FormatarFone(e.fone);
    if (!nfe_.Emit.IE.trimmed().isEmpty())
        t += QStringLiteral(" I.E.: ") + TVEZuNFeDANFCEClass::FormatarIE(nfe_.Emit.IE, e.UF);
    return t;
}

// The logo decides where the issuer's text starts. Beside the text it moves the column to the
// right and aligns it left; above the text it moves the column down and keeps it centred; without
// a logo the text is centred from the top over the whole width.
bool TVEZuNFeDANFCeFortesFr::Cliche(TBandaRelatorio& b)
{
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo_, c_.Logo);
    double x = 0;
    double y = 0;
    Qt::Alignment alinha = Qt::AlignHCenter;
    if (temLogo) {
        const QRectF caixa(0, 0, c_.TamanhoLogoWidth, c_.TamanhoLogoHeight);
        if (c_.ImprimeLogoLateral) {
            QRectF area = caixa;
            // With ExpandeLogoMarca the area is the logo's own size, so the scaling below leaves
            // it at one pixel to one.
            if (c_.ExpandeLogoMarca)
                area = QRectF(0, 0, logo_.width(), logo_.height());
            // Fits the logo into the area without distortion and centres it: a 200 x 100 logo in a
            // 77 x 50 area becomes 77 x 38.5, drawn 5.75 below the top.
            const QSizeF tamanho = QSizeF(logo_.size()).scaled(area.size(), Qt::KeepAspectRatio);
            b.Imagem(QRectF(area.left() + (area.width() - tamanho.width()) / 2,
                         area.top() + (area.height() - tamanho.height()) / 2, tamanho.width(), tamanho.height()),
                logo_);
            b.DefineAltura(area.height());
            // 4 pixels separate logo and text: with an area 77 wide the column starts at 81 and
            // gets the rest of the band.
            x = area.width() + 4;
            alinha = Qt::AlignLeft;
        } else {
            // The box is centred before AjustarLogo adapts it: on a band 302 wide, a box of 77
            // starts at 112.5. The text then follows the adapted area's bottom, not the box's.
            const QRectF area = TDFeReportFortes::AjustarLogo(
                QRectF((b.Largura() - caixa.width()) / 2, 0, caixa.width(), caixa.height()), c_.ExpandeLogoMarcaConfig);
            b.Imagem(area, logo_);
            y = area.bottom() + 2;
        }
    }
    TColunaBanda coluna(b, x, b.Largura() - x, y);
    if (c_.ImprimeNomeFantasia && !nfe_.Emit.xFant.trimmed().isEmpty())
        coluna.Texto(nfe_.Emit.xFant.trimmed(), grande_, alinha);
    coluna.Texto(QStringLiteral("CNPJ: ") + TVEZuNFeDANFCEClass::FormatarCNPJ(nfe_.Emit.CNPJCPF) + u' '
            + nfe_.Emit.xNome.trimmed(),
        negrito_, alinha);
    coluna.Texto(EnderecoEmitente(), pequena_, alinha);
    return true;
}

// Both conditions are needed: a note issued in contingency loses these lines as soon as it has a
// protocol number. An empty list means there is nothing to tell, and callers simply loop over it.
QStringList TVEZuNFeDANFCeFortesFr::LinhasContingencia() const
{
    if (nfe_.Ide.tpEmis != TnfTipoEmissao::teNormal && nfe_.procNFe().nProt.trimmed().isEmpty())
        return { QStringLiteral("EMITIDA EM CONTINGÊNCIA"), QStringLiteral("Pendente de Autorização") };
    return {};
}

// The homologation warning comes first, then the message stored with the protocol, if any; both
// can appear together.
QStringList TVEZuNFeDANFCeFortesFr::LinhasMensagemFiscal() const
{
    QStringList linhas;
    if (nfe_.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
        linhas << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
    if (!nfe_.procNFe().xMsg.trimmed().isEmpty())
        linhas << nfe_.procNFe().xMsg.trimmed();
    return linhas;
}

// The homologation warning takes the place of the contingency lines in this band. A pending
// contingency note in homologation still shows them further down, with the consumer's data.
bool TVEZuNFeDANFCeFortesFr::Contingencia(TBandaRelatorio& b) const
{
    QStringList linhas;
    if (nfe_.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
        linhas << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
    else
        linhas = LinhasContingencia();
    if (linhas.isEmpty())
        return false;
    TColunaBanda coluna(b, 0, b.Largura(), 2);
    for (const QString& l : std::as_const(linhas))
        coluna.Texto(l, negrito_, Qt::AlignHCenter);
    return true;
}

// Draws a label and its amount on one row, 65% and 35% of the width: on a band 302 wide the
// amount's box starts at 196.3. Only the amount's height is returned, and callers add it to y, so
// the label has to fit in a row of that height.
double TVEZuNFeDANFCeFortesFr::LinhaValor(
    TBandaRelatorio& b, double y, const QString& rotulo, const QString& valor, const QFont& fonte) const
{
    b.Texto(0, y, b.Largura() * 0.65, rotulo, fonte, Qt::AlignLeft, false);
    return b.Texto(b.Largura() * 0.65, y, b.Largura() * 0.35, valor, fonte, Qt::AlignRight, false);
}

// Optional rows are printed only for amounts above zero, and y grows only by the rows drawn, so no
// gaps are left.
bool TVEZuNFeDANFCeFortesFr::Totais(TBandaRelatorio& b) const
{
    const auto& t = nfe_.Total.ICMSTot;
    const TCurrency desconto = c_.CalcularValorDescontoTotal(nfe_);
    // Insurance and other expenses share one row: 1.00 and 2.00 print as a single addition of
    // 3.00.
    const TCurrency outros = t.vSeg + t.vOutro;
    double y = 0;
    y += LinhaValor(
        b, y, QStringLiteral("QTD. TOTAL DE ITENS"), TVEZuNFeDANFCEClass::ZeroEsquerda(nfe_.Det.Count(), 3), normal_);
    y += LinhaValor(b, y, QStringLiteral("VALOR TOTAL R$"),
        TVEZuNFeDANFCEClass::FormatarValor(t.vProd + nfe_.Total.ISSQNtot.vServ), negrito_);
    if (desconto > Zero)
        y += LinhaValor(
            b, y, QStringLiteral("Descontos R$"), u'-' + TVEZuNFeDANFCEClass::FormatarValor(desconto), normal_);
    if (t.vFrete > Zero)
        y += LinhaValor(b, y, QStringLiteral("Frete R$"), u'+' + TVEZuNFeDANFCEClass::FormatarValor(t.vFrete), normal_);
    if (outros > Zero)
        y += LinhaValor(
            b, y, QStringLiteral("Acréscimos R$"), u'+' + TVEZuNFeDANFCEClass::FormatarValor(outros), normal_);
    // The amount to pay appears only if a discount, freight or addition makes it worth telling
    // apart from the total. It is the note's own vNF, not a sum of the rows above; with no such
    // row the total alone is printed.
    if (t.vFrete + outros > Zero || desconto > Zero)
        LinhaValor(b, y, QStringLiteral("VALOR A PAGAR R$"), TVEZuNFeDANFCEClass::FormatarValor(t.vNF), negrito_);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::Pagamentos(TBandaRelatorio& b) const
{
    // The heading is drawn at 0, so its height is also the y of the first payment.
    double y = LinhaValor(b, 0, QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("Valor Pago"), negrito_);
    for (int i = 0; i < nfe_.pag.Count(); ++i)
        y += LinhaValor(b, y, c_.ManterDescricaoPagamentos(nfe_.pag[i]),
            TVEZuNFeDANFCEClass::FormatarValor(nfe_.pag[i].vPag), normal_);
    // The change recorded in the note takes precedence; the component's value is used only when
    // the note has none above zero.
    const TCurrency troco = nfe_.pag.vTroco > Zero ? nfe_.pag.vTroco : c_.vTroco;
    if (troco > Zero)
        LinhaValor(b, y, QStringLiteral("Troco R$"), TVEZuNFeDANFCEClass::FormatarValor(troco), normal_);
    return true;
}

// Names the copy only while the note has no protocol number. The leading blank lets the text be
// appended to the number line; the side column trims it.
QString TVEZuNFeDANFCeFortesFr::TextoVia() const
{
    if (!nfe_.procNFe().nProt.trimmed().isEmpty())
        return QString();
    return QStringLiteral(" Via ") + (c_.ViaConsumidor ? QStringLiteral("Consumidor") : QStringLiteral("Empresa"));
}

QString TVEZuNFeDANFCeFortesFr::NumeroDocumento() const
{
    return c_.FormatarNumeroDocumento ? TVEZuNFeDANFCEClass::ZeroEsquerda(nfe_.Ide.nNF, 9)
                                      : QString::number(nfe_.Ide.nNF);
}

// The same data in two shapes: one joined line for the full width, or one line per part for the
// narrow column beside the QR code. The blanks ending number and series separate the parts when
// they are joined.
QStringList TVEZuNFeDANFCeFortesFr::LinhasNumero(bool lateral) const
{
    const QString numero = QStringLiteral("NFC-e nº ") + NumeroDocumento() + u' ';
    const QString serie = QStringLiteral("Série ") + TVEZuNFeDANFCEClass::ZeroEsquerda(nfe_.Ide.serie, 3) + u' ';
    const QString data = TVEZuNFeDANFCEClass::DataHora(nfe_.Ide.dEmi);
    if (!lateral)
        return { numero + serie + data + TextoVia() };
    QStringList linhas = { numero, serie, data };
    if (!TextoVia().isEmpty())
        linhas << TextoVia().trimmed();
    return linhas;
}

// Without a protocol number there are no lines at all, even if a receipt date is present; with
// one, the date line is added only for a valid date.
QStringList TVEZuNFeDANFCeFortesFr::LinhasProtocolo() const
{
    const auto& p = nfe_.procNFe();
    if (p.nProt.trimmed().isEmpty())
        return {};
    QStringList linhas = { QStringLiteral("Protocolo de Autorização: ") + p.nProt.trimmed() };
    if (p.dhRecbto.isValid())
        linhas << QStringLiteral("Data de Autorização ") + TVEZuNFeDANFCEClass::DataHora(p.dhRecbto);
    return linhas;
}

// The first match wins: foreign id, then no document at all, then the length of CNPJCPF. 11 digits
// are fewer than 12 and make a CPF; 14 make a CNPJ. Punctuation would count too, so the test
// relies on the field holding bare digits.
QString TVEZuNFeDANFCeFortesFr::LinhaConsumidor() const
{
    const auto& d = nfe_.Dest;
    if (!d.idEstrangeiro.trimmed().isEmpty())
        return QStringLiteral("CONSUMIDOR Id. Estrangeiro: ") + d.idEstrangeiro.trimmed();
    if (d.CNPJCPF.trimmed().isEmpty())
        return QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    if (d.CNPJCPF.trimmed().size() < 12)
        return QStringLiteral("CONSUMIDOR CPF: ") + TVEZuNFeDANFCEClass::FormatarCPF(d.CNPJCPF);
    return QStringLiteral("CONSUMIDOR CNPJ: ") + TVEZuNFeDANFCEClass::FormatarCNPJ(d.CNPJCPF);
}

QString TVEZuNFeDANFCeFortesFr::EnderecoConsumidor() const
{
    const auto& e = nfe_.Dest.EnderDest;
    return JuntaPartes({ e.xLgr, e.nro, e.xCpl, e.xBairro, e.xMun });
}

// Status 0 counts as not sent only for normal emission. A contingency note is therefore not
// reported here, and LinhaChave prints its key.
bool TVEZuNFeDANFCeFortesFr::NaoEnviada() const
{
    return nfe_.Ide.tpEmis == TnfTipoEmissao::teNormal && nfe_.procNFe().cStat == 0;
}

void TVEZuNFeDANFCeFortesFr::LinhaUrl(TBandaRelatorio& b, double& y, const QString& prefixo) const
{
    // A copy, so that shrinking the font for a long address leaves pequena_ unchanged for the
    // other bands. The text is measured with its prefix, which needs room on the same line.
    QFont fonte = pequena_;
    const QString texto = prefixo + c_.UrlConsulta(nfe_);
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, texto, b.Largura(), 5);
    y += b.Texto(0, y, -1, texto, fonte, Qt::AlignHCenter, false);
}

// The red warning replaces the access key rather than joining it. Either way y moves past the text
// drawn, so callers can go on from it.
void TVEZuNFeDANFCeFortesFr::LinhaChave(TBandaRelatorio& b, double& y) const
{
    if (NaoEnviada())
        y += b.Texto(
            0, y, -1, QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ"), negrito_, Qt::AlignHCenter, true, Qt::red);
    else
        y += b.Texto(
            0, y, -1, FormatarChaveAcesso(TVEZuNFeDANFCEClass::Digitos(nfe_.infNFe.ID)), pequena_, Qt::AlignHCenter);
}

bool TVEZuNFeDANFCeFortesFr::ChaveAcesso(TBandaRelatorio& b) const
{
    double y = 2;
    y += b.Texto(0, y, -1, QStringLiteral("Consulte pela Chave de Acesso em"), negrito_, Qt::AlignHCenter);
    LinhaUrl(b, y, QString());
    LinhaChave(b, y);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::Consumidor(TBandaRelatorio& b) const
{
    // With the QR code at the side, QRCodeLateral prints this same data in its column; printing it
    // here too would duplicate it. A line added to one of the two is usually needed in the other.
    if (c_.ImprimeQRCodeLateral)
        return false;
    TColunaBanda coluna(b, 0, b.Largura(), 2);
    coluna.Texto(LinhaConsumidor(), negrito_, Qt::AlignHCenter);
    // The name is printed only for a consumer identified by a document, so it does not appear
    // under "CONSUMIDOR NÃO IDENTIFICADO". The address does not depend on this test.
    const bool identificado = !nfe_.Dest.idEstrangeiro.trimmed().isEmpty() || !nfe_.Dest.CNPJCPF.trimmed().isEmpty();
    if (identificado && !nfe_.Dest.xNome.trimmed().isEmpty())
        coluna.Texto(nfe_.Dest.xNome.trimmed(), normal_, Qt::AlignHCenter);
    if (!EnderecoConsumidor().isEmpty())
        coluna.Texto(EnderecoConsumidor(), pequena_, Qt::AlignHCenter);
    for (const QString& l : LinhasNumero(false))
        coluna.Texto(l, negrito_, Qt::AlignHCenter);
    for (const QString& l : LinhasProtocolo())
        coluna.Texto(l, normal_, Qt::AlignHCenter);
    for (const QString& l : LinhasContingencia())
        coluna.Texto(l, negrito_, Qt::AlignHCenter);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::MensagemFiscal(TBandaRelatorio& b) const
{
    TColunaBanda coluna(b, 0, b.Largura());
    if (c_.Cancelada)
        coluna.Texto(QStringLiteral("NFC-e CANCELADA"), grande_, Qt::AlignHCenter, Qt::red);
    // Beside the QR code the fiscal message goes into the side column.
    if (!c_.ImprimeQRCodeLateral)
        for (const QString& l : LinhasMensagemFiscal())
            coluna.Texto(l, negrito_, Qt::AlignHCenter);
    // The column's position tells whether anything was written: still 0 means neither notice
    // applied, and the band is left out. Starting the column lower, as other bands do, would make
    // this test true for an empty band.
    return coluna.Y() > 0;
}

bool TVEZuNFeDANFCeFortesFr::QRCode(TBandaRelatorio& b) const
{
    if (c_.ImprimeQRCodeLateral)
        return false;
    // The square is at most 160 pixels and shrinks with a narrower band. On 302 pixels it starts
    // at x = 71; on 140 it is 140 wide and starts at 0.
    const double lado = std::min(160.0, b.Largura());
    DesenhaQrCode(b, QRectF((b.Largura() - lado) / 2, 2, lado, lado), DadosQrCode(c_.TextoQRCode(nfe_), false));
    // 2 pixels above the code and 2 below: a side of 160 gives a band of 164.
    b.DefineAltura(lado + 4);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::QRCodeLateral(TBandaRelatorio& b) const
{
    if (!c_.ImprimeQRCodeLateral)
        return false;
    // The panel reserves 144 x 120 pixels at the left. The code is a square of the panel's height
    // centred in it, so it starts at x = (144 - 120) / 2 = 12.
    const QRectF painel(0, 2, 144, 120);
    DesenhaQrCode(b,
        QRectF(painel.left() + (painel.width() - painel.height()) / 2, painel.top(), painel.height(), painel.height()),
        DadosQrCode(c_.TextoQRCode(nfe_), false));
    b.DefineAltura(painel.bottom() + 2);
    const QFont fonte = TBandaRelatorio::Fonte(QStringLiteral("Arial"), 7);
    const QFont forte = TBandaRelatorio::Fonte(QStringLiteral("Arial"), 7, true);
    // The column starts 2 pixels right of the panel, at 146, and takes the rest: 156 pixels on a
    // band of 302. Its top is level with the panel's.
    TColunaBanda coluna(b, painel.right() + 2, b.Largura() - painel.right() - 2, 2);
    coluna.Texto(LinhaConsumidor(), forte);
    const bool identificado = !nfe_.Dest.idEstrangeiro.trimmed().isEmpty() || !nfe_.Dest.CNPJCPF.trimmed().isEmpty();
    if (identificado && !nfe_.Dest.xNome.trimmed().isEmpty())
        coluna.Texto(nfe_.Dest.xNome.trimmed(), fonte);
    if (!EnderecoConsumidor().isEmpty())
        coluna.Texto(EnderecoConsumidor(), fonte);
    for (const QString& l : LinhasNumero(true))
        coluna.Texto(l, forte);
    for (const QString& l : LinhasProtocolo())
        coluna.Texto(l, fonte);
    for (const QString& l : LinhasContingencia())
        coluna.Texto(l, forte);
    // Goes here because MensagemFiscal skips these lines when the QR code is at the side; that
    // band still prints the cancellation notice.
    for (const QString& l : LinhasMensagemFiscal())
        coluna.Texto(l, forte);
    return true;
}

void TVEZuNFeDANFCeFortesFr::LinhaSistema(TBandaRelatorio& b, double& y) const
{
    const QString sistema
        = c_.Sistema.trimmed().isEmpty() ? QStringLiteral("Projeto VEZu  ") : c_.Sistema + QString(8, u' ');
    y += b.Texto(0, y, -1, sistema, TBandaRelatorio::Fonte(QStringLiteral("Arial"), 7, true, true), Qt::AlignRight);
}

bool TVEZuNFeDANFCeFortesFr::Rodape(TBandaRelatorio& b) const
{
    double y = 2;
    QStringList observacoes;
    // ImprimeInfContr governs only the named observations; the note's complementary text below is
    // printed whenever it is filled.
    if (c_.ImprimeInfContr)
        for (int i = 0; i < nfe_.InfAdic.obsCont.Count(); ++i) {
            const auto& o = nfe_.InfAdic.obsCont[i];
            observacoes << Quebras(o.xCampo.trimmed() + QStringLiteral(": ") + o.xTexto.trimmed());
        }
    if (!nfe_.InfAdic.infCpl.trimmed().isEmpty())
        observacoes << Quebras(nfe_.InfAdic.infCpl.trimmed());
    if (!observacoes.isEmpty())
        y += b.Texto(0, y, -1, observacoes.join(u'\n'), pequena_);
    const TCurrency soma = c_.vTribFed + c_.vTribEst + c_.vTribMun;
    QString tributos;
    // The separate amounts need both the option and a sum above zero: 3.00, 2.00 and 0.00 give a
    // total of 5.00. With a sum of zero, that option falls through to the single line with the
    // note's own total, if there is one; trbNenhum prints neither.
    if (c_.ImprimeTributos == TImprimeTributos::trbSeparadamente && soma > Zero)
        // Each sphere's name stays on the line of its amount (non-breaking blanks).
        tributos
            = QStringLiteral("Tributos Incidentes Lei Federal 12.741/12 - Total\u00A0R$ %1 Federal\u00A0R$ %2 "
                             "Estadual\u00A0R$ %3 Municipal\u00A0R$ %4")
                  .arg(TVEZuNFeDANFCEClass::FormatarValor(soma), TVEZuNFeDANFCEClass::FormatarValor(c_.vTribFed),
                      TVEZuNFeDANFCEClass::FormatarValor(c_.vTribEst), TVEZuNFeDANFCEClass::FormatarValor(c_.vTribMun));
    else if (c_.ImprimeTributos != TImprimeTributos::trbNenhum && nfe_.Total.ICMSTot.vTotTrib > Zero)
        tributos = QStringLiteral("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ %1")
                       .arg(TVEZuNFeDANFCEClass::FormatarValor(nfe_.Total.ICMSTot.vTotTrib));
    if (!tributos.isEmpty())
        y += b.Texto(0, y, -1, tributos, pequena_, Qt::AlignHCenter);
    LinhaSistema(b, y);
    // Set last, because LinhaSistema has just moved y past its own line; EspacoFinal is the blank
    // space left under it.
    b.DefineAltura(y + c_.EspacoFinal);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::CabecalhoCancelamento(TBandaRelatorio& b) const
{
    const auto& e = nfe_.Emit;
    TColunaBanda coluna(b, 0, b.Largura());
    if (!e.xFant.trimmed().isEmpty())
        coluna.Texto(e.xFant.trimmed(), grande_, Qt::AlignHCenter);
    coluna.Texto(e.xNome.trimmed(), negrito_, Qt::AlignHCenter);
    QString cnpj = QStringLiteral("CNPJ:") + TVEZuNFeDANFCEClass::Digitos(e.CNPJCPF);
    if (!e.IE.trimmed().isEmpty())
        cnpj += QStringLiteral(" IE:") + e.IE.trimmed();
    if (!e.IM.trimmed().isEmpty())
        cnpj += QStringLiteral(" IM:") + e.IM.trimmed();
    coluna.Texto(cnpj, pequena_, Qt::AlignHCenter);
    coluna.Texto(EnderecoEmitente(), pequena_, Qt::AlignHCenter);
    coluna.Linha();
    coluna.Texto(QStringLiteral("DANFE NFC-e - Documento Auxiliar"), normal_, Qt::AlignHCenter);
    coluna.Texto(QStringLiteral("da Nota Fiscal Eletrônica para Consumidor Final"), normal_, Qt::AlignHCenter);
    coluna.Texto(QStringLiteral("DOCUMENTO CANCELADO"), negrito_, Qt::AlignHCenter);
    // Only the complete form closes the heading with a rule; the band that follows draws its own
    // at the top in either case.
    if (!resumido_)
        coluna.Linha();
    return true;
}

// Left out entirely, with its rule and heading, when the note has no complementary text.
bool TVEZuNFeDANFCeFortesFr::MensagemContribuinteCancelamento(TBandaRelatorio& b) const
{
    if (nfe_.InfAdic.infCpl.trimmed().isEmpty())
        return false;
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Linha();
    coluna.Texto(QStringLiteral("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE"), negrito_, Qt::AlignHCenter);
    coluna.Texto(Quebras(nfe_.InfAdic.infCpl.trimmed()), pequena_);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::ConsumidorCancelamento(TBandaRelatorio& b) const
{
    const auto& d = nfe_.Dest;
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Linha();
    coluna.Texto(QStringLiteral("CONSUMIDOR"), negrito_, Qt::AlignHCenter);
    QString linha;
    // The foreign id has a label of its own here, so LinhaConsumidor is left to choose only
    // between CPF and CNPJ. The name follows on the same line, and the final trim removes the
    // blank left when there is none.
    if (!d.idEstrangeiro.trimmed().isEmpty())
        linha = QStringLiteral("CONSUMIDOR ID Estrangeiro: ") + d.idEstrangeiro.trimmed() + u' ' + d.xNome.trimmed();
    else if (d.CNPJCPF.trimmed().isEmpty())
        linha = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    else
        linha = LinhaConsumidor() + u' ' + d.xNome.trimmed();
    coluna.Texto(linha.trimmed(), normal_, Qt::AlignHCenter);
    if (!EnderecoConsumidor().isEmpty())
        coluna.Texto(EnderecoConsumidor(), pequena_, Qt::AlignHCenter);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::FiscalCancelamento(TBandaRelatorio& b) const
{
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Linha();
    if (nfe_.Ide.tpAmb == TnfTipoAmbiente::taHomologacao)
        coluna.Texto(
            QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), negrito_, Qt::AlignHCenter);
    else if (nfe_.Ide.tpEmis != TnfTipoEmissao::teNormal)
        coluna.Texto(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), negrito_, Qt::AlignHCenter);
    coluna.Texto(QStringLiteral("Número ") + NumeroDocumento() + QStringLiteral(" - Série ")
            + TVEZuNFeDANFCEClass::ZeroEsquerda(nfe_.Ide.serie, 3),
        normal_, Qt::AlignHCenter);
    coluna.Texto(QStringLiteral("Emissão ") + TVEZuNFeDANFCEClass::DataHora(nfe_.Ide.dEmi) + QStringLiteral(" - Via ")
            + (c_.ViaConsumidor ? QStringLiteral("Consumidor") : QStringLiteral("Estabelecimento")),
        normal_, Qt::AlignHCenter);
    coluna.Linha();
    // From here the helpers draw straight on the band and advance this y. The column does not
    // follow, so anything added below must use y, or it would land on top of these lines.
    double y = coluna.Y();
    LinhaUrl(b, y, QStringLiteral("Consulte pela Chave de Acesso em "));
    y += b.Texto(0, y, -1, QStringLiteral("CHAVE DE ACESSO"), negrito_, Qt::AlignHCenter);
    LinhaChave(b, y);
    // The heading says "DOCUMENTO CANCELADO" on every cancellation form; this red notice depends
    // on the component's Cancelada flag.
    if (c_.Cancelada)
        y += b.Texto(0, y, -1, QStringLiteral("NFC-e CANCELADA"), grande_, Qt::AlignHCenter, true, Qt::red);
    if (!nfe_.procNFe().xMsg.trimmed().isEmpty())
        b.Texto(0, y, -1, nfe_.procNFe().xMsg.trimmed(), pequena_, Qt::AlignHCenter);
    return true;
}

bool TVEZuNFeDANFCeFortesFr::RodapeCancelamento(TBandaRelatorio& b) const
{
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Linha();
    coluna.Texto(QStringLiteral("Consulta via leitor de QR Code"), negrito_, Qt::AlignHCenter);
    const double lado = std::min(160.0, b.Largura());
    DesenhaQrCode(
        b, QRectF((b.Largura() - lado) / 2, coluna.Y(), lado, lado), DadosQrCode(c_.TextoQRCode(nfe_), false));
    // The code was drawn on the band itself, so the column has to be moved down by its side, or
    // the protocol would be printed over it.
    coluna.Espaco(lado);
    const auto& p = nfe_.procNFe();
    // The label is printed even without a protocol number, unlike in the sale, where
    // LinhasProtocolo drops the whole line.
    QString protocolo = QStringLiteral("Protocolo de Autorização: ") + p.nProt.trimmed();
    if (p.dhRecbto.isValid())
        protocolo += u' ' + TVEZuNFeDANFCEClass::DataHora(p.dhRecbto);
    coluna.Texto(protocolo, pequena_, Qt::AlignHCenter);
    double y = coluna.Y();
    LinhaSistema(b, y);
    // As in Rodape, the height is taken from y after the system line, plus the component's
    // EspacoFinal.
    b.DefineAltura(y + c_.EspacoFinal);
    return true;
}

/*
 * Lays out the printed CF-e, as a sale or as a cancellation, band by band. Monta picks the
 * sequence and registers lambdas, and each lambda fills its band from the documents and the
 * component's settings. Vertical flow is carried by TColunaBanda or by a y value that BlocoSat and
 * LinhasSistema take and return, so each block starts where the one before it ended. The lambdas
 * capture this, so the form must outlive the use of the report. The side layout, set by
 * ImprimeQRCodeLateral, moves the consumer, serial number and date next to the QR code, and
 * several routines test it so that nothing is printed twice.
 */
#include "printing/reports/TVEZuSATExtratoFortesFr.h"

#include "fiscal/model/ConversaoCFe.h"
#include "printing/TVEZuNFeDANFCEClass.h"
#include "printing/reports/CodigosGraficos.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TRelatorioBandas.h"
#include "printing/reports/TVEZuSATExtratoFortes.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"

#include <QFileInfo>

#include <cmath>

namespace {

const TCurrency Zero(0);

QString Valor(TCurrency valor, const QString& mascara = QStringLiteral(",0.00"))
{
    return TVEZuNFeDANFCEClass::FormatarValor(valor, mascara);
}

// Semicolons in the free texts stand for line breaks.
QString Quebras(const QString& texto)
{
    QString t = texto;
    return t.replace(u';', u'\n');
}

QString Digitos(const QString& texto)
{
    return TVEZuNFeDANFCEClass::Digitos(texto);
}

// Groups the digits in fours for reading, so a key of 44 digits gives 11 groups separated by
// spaces.
QString ChaveFormatada(const QString& id)
{
    const QString d = Digitos(id);
    QStringList grupos;
    for (int i = 0; i < d.size(); i += 4)
        grupos << d.mid(i, 4);
    return grupos.join(u' ');
}

} // namespace

// The sale is dereferenced here whatever the layout, so it must be selected for a cancellation
// too.
TVEZuSATExtratoFortesFr::TVEZuSATExtratoFortesFr(const TVEZuSATExtratoFortes& componente)
    : c_(componente)
    , cfe_(*componente.CFe())
    , resumido_(componente.LayOut() == TVEZuSATExtratoLayOut::lResumido)
    , normal_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9))
    , pequena_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8))
    , negrito_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9, true))
    , grande_(TBandaRelatorio::Fonte(QStringLiteral("Arial"), 12, true))
    , item_(TBandaRelatorio::Fonte(QStringLiteral("Lucida Console"), 8))
{
    if (c_.LogoVisible) {
        // The file named by Logo is tried first. PictureLogo takes its place when the name is
        // blank, is not a file or does not load as an image.
        QImage carregada;
        if (!c_.Logo.trimmed().isEmpty() && QFileInfo(c_.Logo.trimmed()).isFile())
            carregada.load(c_.Logo.trimmed());
        logo_ = carregada.isNull() ? c_.PictureLogo : carregada;
        temLogo_ = !logo_.isNull() && logo_.width() > 0 && logo_.height() > 0;
    }
    // The tax regime notice goes in first, so it prints ahead of the notes taken from the two
    // lists of the document.
    if (cfe_.Emit.cRegTrib == TnfRegTrib::RTSimplesNacional)
        obsFisco_ << QStringLiteral("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
    for (const auto* lista : { &cfe_.obsFisco, &cfe_.InfAdic.obsFisco })
        for (int i = 0; i < lista->Count(); ++i)
            obsFisco_ << (*lista)[i].xCampo + u'-' + (*lista)[i].xTexto;
}

void TVEZuSATExtratoFortesFr::Monta(TRelatorioBandas& relatorio)
{
    if (c_.LayOut() == TVEZuSATExtratoLayOut::lCancelamento)
        MontaCancelamento(relatorio);
    else
        MontaVenda(relatorio);
}

// Pads the number to nine digits and splits it in threes: 123456 becomes "000123456" and then
// "000.123.456". Digits beyond the ninth stay in the last group.
QString TVEZuSATExtratoFortesFr::Serie(int serie)
{
    const QString d = QStringLiteral("%1").arg(serie, 9, 10, QLatin1Char('0'));
    return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6);
}

QString TVEZuSATExtratoFortesFr::DataHora(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss"));
}

// Exactly 14 digits are formatted as a CNPJ; every other length, even an incomplete one, takes the
// CPF path.
QString TVEZuSATExtratoFortesFr::Documento(const QString& cpfCnpj)
{
    const QString d = Digitos(cpfCnpj);
    return d.size() == 14 ? TVEZuNFeDANFCEClass::FormatarCNPJ(d) : TVEZuNFeDANFCEClass::FormatarCPF(d);
}

// The first line holds street, number and complement, the second district, city and CEP. Each
// separator is added together with its own part, so a blank part leaves no stray comma or dash.
QString TVEZuSATExtratoFortesFr::EnderecoEmitente() const
{
    const auto& e = cfe_.Emit.EnderEmit;
    QString t = e.xLgr.trimmed();
    if (!e.nro.trimmed().isEmpty())
        t += QStringLiteral(", ") + e.nro.trimmed();
    if (!e.xCpl.trimmed().isEmpty())
        t += QStringLiteral(" - ") + e.xCpl.trimmed();
    t += u'\n';
    t += e.xBairro.trimmed();
    if (!e.xMun.trimmed().isEmpty())
        t += (e.xBairro.trimmed().isEmpty() ? QString() : QStringLiteral(" - ")) + e.xMun.trimmed();
    if (e.CEP != 0)
        t += QStringLiteral(" - ") + TVEZuNFeDANFCEClass::FormatarCEP(e.CEP);
    // Trimming the whole text removes the line break left at one end when the street line or the
    // second line is empty.
    return t.trimmed();
}

// The header is built from the top down: logo, issuer texts, number line. MontaCancelamento relies
// on the height set at the end to place its own title below.
bool TVEZuSATExtratoFortesFr::Cliche(TBandaRelatorio& b, const QString& nCFe) const
{
    double x = 0;
    double y = 0;
    if (temLogo_) {
        // The box is at the left edge in the side arrangement and centred in the band otherwise.
        const QRectF caixa = c_.ImprimeLogoLateral
            ? QRectF(0, 0, c_.LogoWidth, c_.LogoHeigth)
            : QRectF((b.Largura() - c_.LogoWidth) / 2, 0, c_.LogoWidth, c_.LogoHeigth);
        // Without stretching the logo keeps its proportions inside the box: an image of 200 by 100
        // in a box of 80 by 80 is drawn at 80 by 40. One of 100 by 200 is drawn at 40 by 80 and,
        // with LogoCenter, starts 20 from the left of the box.
        QSizeF tamanho = c_.LogoStretch ? caixa.size() : QSizeF(logo_.size()).scaled(caixa.size(), Qt::KeepAspectRatio);
        b.Imagem(QRectF(caixa.left() + (c_.LogoCenter ? (caixa.width() - tamanho.width()) / 2 : 0), caixa.top(),
                     tamanho.width(), tamanho.height()),
            logo_);
        // The whole box counts as height, even when the scaled image fills only part of it.
        b.DefineAltura(caixa.height());
        // The texts start 4 to the right of the box, or 2 below it when the logo stands on top.
        if (c_.ImprimeLogoLateral)
            x = caixa.width() + 4;
        else
            y = caixa.bottom() + 2;
    }
    const auto& e = cfe_.Emit;
    TColunaBanda coluna(b, x, b.Largura() - x, y);
    if (!e.xFant.trimmed().isEmpty())
        coluna.Texto(e.xFant.trimmed(), grande_, Qt::AlignHCenter);
    coluna.Texto(e.xNome.trimmed(), normal_, Qt::AlignHCenter);
    coluna.Texto(EnderecoEmitente(), pequena_, Qt::AlignHCenter);
    QString ids;
    if (!e.CNPJ.trimmed().isEmpty())
        ids += QStringLiteral("CNPJ:") + e.CNPJ.trimmed();
    if (!e.IE.trimmed().isEmpty())
        ids += QStringLiteral(" IE:") + e.IE.trimmed();
    if (!e.IM.trimmed().isEmpty())
        ids += QStringLiteral(" IM:") + e.IM.trimmed();
    // The font is reduced on a copy, so the shared pequena_ keeps its size for the other bands.
    QFont fonte = pequena_;
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, ids.trimmed(), coluna.Largura(), 6);
    coluna.Texto(ids.trimmed(), fonte, Qt::AlignHCenter, Qt::black, false);
    // The number line, between two gaps.
    TColunaBanda numero(b, 0, b.Largura(), std::max(b.Altura(), coluna.Y()) + 4);
    QString linha = QStringLiteral("EXTRATO N° <NUMERO> do CUPOM FISCAL ELETRÔNICO - SAT");
    linha.replace(QStringLiteral("<NUMERO>"), nCFe);
    QFont forte = negrito_;
    TDFeReportFortes::DiminuirFonteSeNecessario(forte, linha, b.Largura(), 6);
    numero.Texto(linha, forte, Qt::AlignHCenter, Qt::black, false);
    b.DefineAltura(numero.Y() + 4);
    return true;
}

// Marks a document of the test environment; in any other environment the band reports that it has
// nothing to print.
bool TVEZuSATExtratoFortesFr::Teste(TBandaRelatorio& b) const
{
    if (cfe_.ide.tpAmb != TnfTipoAmbiente::taHomologacao)
        return false;
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Texto(QStringLiteral("= T E S T E ="), grande_, Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i)
        coluna.Texto(QString(45, u'>'), pequena_, Qt::AlignHCenter, Qt::black, false);
    return true;
}

// Decides for both the sale and the cancellation. The side layout answers false because BlocoSat
// writes the consumer beside the QR code there. Otherwise a consumer without a document is shown
// only if ImprimeCPFNaoInformado asks for it.
bool TVEZuSATExtratoFortesFr::MostraConsumidor() const
{
    return !c_.ImprimeQRCodeLateral && (!cfe_.Dest.CNPJCPF.trimmed().isEmpty() || c_.ImprimeCPFNaoInformado);
}

QString TVEZuSATExtratoFortesFr::LinhaConsumidor() const
{
    QString linha = QStringLiteral("CPF/CNPJ Consumidor: <CPF_CNPJ>");
    return linha.replace(QStringLiteral("<CPF_CNPJ>"),
        cfe_.Dest.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")
                                              : Documento(cfe_.Dest.CNPJCPF));
}

bool TVEZuSATExtratoFortesFr::Consumidor(TBandaRelatorio& b) const
{
    if (!MostraConsumidor())
        return false;
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Linha(true);
    coluna.Texto(LinhaConsumidor(), normal_);
    if (!cfe_.Dest.xNome.trimmed().isEmpty())
        coluna.Texto(QStringLiteral("Razão Social/Nome: ") + cfe_.Dest.xNome.trimmed(), normal_);
    coluna.Linha(true);
    return true;
}

// The item number has a narrow column of its own and the description wraps in the rest of the
// width. The value and the adjustments follow below, over the full width of the band.
bool TVEZuSATExtratoFortesFr::Item(TBandaRelatorio& b, int indice) const
{
    const TCFe::TDetCollectionItem& item = cfe_.Det[indice];
    const auto& p = item.Prod;
    const QString numero = TVEZuNFeDANFCEClass::ZeroEsquerda(item.nItem, 3);
    const QString valor = Valor(p.vProd);
    const double colunaNumero = TBandaRelatorio::LarguraTexto(numero + u' ', item_);
    const double memo = b.Largura() - colunaNumero;
    // The line holds as many characters as "*" that stay narrower than the memo, less one.
    int capacidade = 0;
    // With characters 5 wide and a memo of 203, 40 of them measure 200 and 41 measure 205, so the
    // count stops at 40 and the line holds 39. The limit of 500 ends the loop even if the measured
    // width never reaches the memo.
    while (TBandaRelatorio::LarguraTexto(QString(capacidade + 1, u'*'), item_) < memo && capacidade < 500)
        ++capacidade;
    // At least one character is kept, so a very narrow band does not pass zero or a negative
    // capacity on.
    capacidade = std::max(1, capacidade - 1);
    // The EAN is used only when it is both asked for and filled; cProd covers the other cases.
    const QString codigo = c_.ImprimeCodigoEan && !p.cEAN.trimmed().isEmpty() ? p.cEAN.trimmed() : p.cProd.trimmed();
    // Whole quantities print without decimals, so 2 stays "2", while 1.5 goes through the mask of
    // three decimals.
    const double q = p.qCom.ParaDouble();
    const QString qtde
        = q == std::floor(q) ? QString::number(static_cast<qint64>(q)) : Valor(p.qCom, QStringLiteral(",0.000"));
    // Fuel has three decimals whatever the setting. Other items get one zero in the mask for each
    // place in CasasDecimaisvUnCom: 2 gives ",0.00".
    const QString preco = Valor(TCurrency(p.vUnCom),
        p.EhCombustivel ? QStringLiteral(",0.000") : QStringLiteral(",0.") + QString(c_.CasasDecimaisvUnCom, u'0'));
    const QString tributo = item.Imposto.vItem12741 > Zero
        ? QStringLiteral(" (") + Valor(item.Imposto.vItem12741) + QStringLiteral(") ")
        : QString();
    QString linhas;
    if (c_.ImprimeEmUmaLinha) {
        QString l = codigo + QStringLiteral(" [DesProd] ") + qtde + u' ' + p.uCom.trimmed() + QStringLiteral(" X ")
            + preco + tributo;
        // The 9 gives back the length of the "[DesProd]" mark, which the description replaces.
        // With a capacity of 48 and a line of 40 characters, the description gets 17 and the
        // result is 31 + 17 = 48. If the fixed parts already fill the line, the space is 0 and no
        // description is printed.
        const int espaco = std::max(0, capacidade - static_cast<int>(l.size()) + 9);
        // Cutting and padding to the same length keeps the figures after the description at the
        // end of the line.
        linhas = l.replace(QStringLiteral("[DesProd]"), p.xProd.trimmed().left(espaco).leftJustified(espaco, u' '));
    } else {
        linhas = codigo + u' ' + p.xProd.trimmed();
        if (!item.infAdProd.trimmed().isEmpty())
            linhas += u'-' + Quebras(item.infAdProd.trimmed());
        // The figures start a new line and are justified to the measured capacity, in characters.
        linhas += u'\n'
            + TDFeReportFortes::JustificarTexto(
                qtde + u'|' + p.uCom.trimmed() + QStringLiteral(" X ") + preco + u'|' + tributo + QStringLiteral("||"),
                capacidade);
    }
    b.Texto(0, 0, colunaNumero, numero, item_, Qt::AlignLeft, false);
    const double altura = b.Texto(colunaNumero, 0, memo, linhas, item_, Qt::AlignLeft, true);
    // The column starts at the height of the wrapped text, so the value stays clear of a
    // description of many lines.
    TColunaBanda coluna(b, 0, b.Largura(), altura);
    coluna.Texto(valor, item_, Qt::AlignRight, Qt::black, false);
    bool ajustou = false;
    // Label and amount share a line: the label is drawn at the current position and only the
    // amount moves the column down. It also records that an adjustment was printed, for the gap at
    // the end of the item.
    auto ajuste = [&](const QString& rotulo, const QString& quantia) {
        const double y = coluna.Y();
        b.Texto(0, y, b.Largura() * 0.7, rotulo, item_, Qt::AlignLeft, false);
        coluna.Texto(quantia, item_, Qt::AlignRight, Qt::black, false);
        ajustou = true;
    };
    if (c_.ImprimeDescAcrescItem && !resumido_) {
        if (p.vDesc > Zero)
            ajuste(QStringLiteral("desconto sobre item"), Valor(p.vDesc, QStringLiteral("-,0.00")));
        if (p.vOutro > Zero)
            ajuste(QStringLiteral("acréscimo sobre item"), Valor(p.vOutro, QStringLiteral("+,0.00")));
        if (p.vRatDesc > Zero)
            ajuste(QStringLiteral("rateio de desconto sobre subtotal"), Valor(p.vRatDesc, QStringLiteral("-,0.00")));
        if (p.vRatAcr > Zero)
            ajuste(QStringLiteral("rateio de acréscimo sobre subtotal"), Valor(p.vRatAcr, QStringLiteral("+,0.00")));
    }
    // The ISSQN lines do not depend on ImprimeDescAcrescItem; a deduction is shown whenever there
    // is one.
    if (item.Imposto.ISSQN.vDeducISSQN > Zero) {
        ajuste(QStringLiteral("Dedução para ISSQN"), Valor(item.Imposto.ISSQN.vDeducISSQN, QStringLiteral("-,0.00")));
        ajuste(QStringLiteral("Base de cálculo ISSQN"), Valor(item.Imposto.ISSQN.vBC));
    }
    // The gap separates an adjusted item from the next one, so the last item does not get it.
    if (ajustou && indice < cfe_.Det.Count() - 1)
        coluna.Espaco(6);
    b.DefineAltura(coluna.Y());
    return true;
}

// The gross total is printed only when an adjustment of items or of the subtotal follows it;
// without one it is left out and TOTAL R$ comes first.
bool TVEZuSATExtratoFortesFr::Totais(TBandaRelatorio& b) const
{
    const auto& t = cfe_.Total;
    // Surcharges and discounts of the items are netted into one figure: 3 of surcharge and 5 of
    // discount give -2.
    const TCurrency ajusteItens = t.ICMSTot.vOutro - t.ICMSTot.vDesc;
    const auto& subtotal = t.DescAcrEntr;
    TColunaBanda coluna(b, 0, b.Largura());
    auto linha = [&](const QString& rotulo, const QString& valor, const QFont& fonte) {
        b.Texto(0, coluna.Y(), b.Largura() * 0.7, rotulo, fonte, Qt::AlignLeft, false);
        coluna.Texto(valor, fonte, Qt::AlignRight, Qt::black, false);
    };
    if (ajusteItens != Zero || subtotal.vDescSubtot != Zero || subtotal.vAcresSubtot != Zero)
        linha(QStringLiteral("Total Bruto de Itens"), Valor(t.ICMSTot.vProd), normal_);
    // The sign is written by hand, so the amount is made positive before it is formatted: -2
    // prints as "-" and the formatted 2.
    if (ajusteItens != Zero)
        linha(QStringLiteral("Total de descontos / acréscimos sobre item"),
            (ajusteItens > Zero ? u'+' : u'-') + Valor(ajusteItens > Zero ? ajusteItens : Zero - ajusteItens), normal_);
    if (subtotal.vDescSubtot > Zero)
        linha(
            QStringLiteral("Desconto sobre subtotal"), Valor(subtotal.vDescSubtot, QStringLiteral("-,0.00")), normal_);
    if (subtotal.vAcresSubtot > Zero)
        linha(QStringLiteral("Acréscimo sobre subtotal"), Valor(subtotal.vAcresSubtot, QStringLiteral("+,0.00")),
            normal_);
    linha(QStringLiteral("TOTAL R$"), Valor(t.vCFe), grande_);
    coluna.Espaco(6);
    for (int i = 0; i < cfe_.Pagto.Count(); ++i)
        linha(CodigoMPToDescricao(cfe_.Pagto[i].cMP), Valor(cfe_.Pagto[i].vMP), normal_);
    if (cfe_.Pagto.vTroco > Zero)
        linha(QStringLiteral("Troco R$"), Valor(cfe_.Pagto.vTroco), normal_);
    for (const QString& obs : obsFisco_) {
        coluna.Espaco(6);
        coluna.Texto(obs, pequena_);
    }
    return true;
}

// Delivery address and contributor notes are both optional. The column position tells at the end
// whether anything was written, so a document with neither reports an empty band.
bool TVEZuSATExtratoFortesFr::Observacoes(TBandaRelatorio& b) const
{
    TColunaBanda coluna(b, 0, b.Largura());
    const auto& en = cfe_.Entrega;
    if (!en.Vazia()) {
        QString t = QStringLiteral("ENDEREÇO DE ENTREGA: ") + en.xLgr.trimmed();
        if (!en.nro.trimmed().isEmpty())
            t += QStringLiteral(", ") + en.nro.trimmed();
        for (const QString& parte : { en.xCpl, en.xBairro })
            if (!parte.trimmed().isEmpty())
                t += u' ' + parte.trimmed();
        if (!en.xMun.trimmed().isEmpty())
            t += u' ' + en.xMun.trimmed() + u'-' + en.UF.trimmed();
        coluna.Espaco(4);
        coluna.Texto(t, pequena_);
    }
    const TCurrency tributos = cfe_.Total.vCFeLei12741;
    const bool comTributos = c_.ImprimeMsgOlhoNoImposto && tributos > Zero;
    // The heading opens for a contributor text or, with ImprimeMsgOlhoNoImposto set, for a
    // positive tax amount.
    if (!cfe_.InfAdic.infCpl.trimmed().isEmpty() || comTributos) {
        coluna.Espaco(4);
        coluna.Texto(QStringLiteral("OBSERVAÇÕES DO CONTRIBUINTE"), negrito_);
        if (!cfe_.InfAdic.infCpl.trimmed().isEmpty())
            coluna.Texto(
                Quebras(cfe_.InfAdic.infCpl.trimmed()), TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8, true));
        if (tributos > Zero) {
            b.Texto(0, coluna.Y(), b.Largura() * 0.75, QStringLiteral("Valor aproximado dos Tributos deste Cupom"),
                pequena_, Qt::AlignLeft, false);
            coluna.Texto(Valor(tributos), pequena_, Qt::AlignRight, Qt::black, false);
            coluna.Texto(QStringLiteral("(Conforme Lei Fed. 12.741/2012)"), pequena_);
        }
        // The asterisk refers to the tax shown in the item lines, which the summary does not
        // print. The side layout is excluded because BlocoSat puts the same note beside its QR
        // code.
        if (!resumido_ && !c_.ImprimeQRCodeLateral)
            coluna.Texto(QStringLiteral("* Valor Aproximado dos Tributos dos Itens"), pequena_);
    }
    return coluna.Y() > 0;
}

// The document comes before the name, joined by " - " when both exist. With neither, the result is
// the notice for an unidentified consumer or, if ImprimeCPFNaoInformado is off, an empty text,
// which makes BlocoSat skip the heading too.
QString TVEZuSATExtratoFortesFr::TextoConsumidorLateral() const
{
    const QString nome = cfe_.Dest.xNome.trimmed();
    const QString documento = cfe_.Dest.CNPJCPF.trimmed();
    QString texto = nome;
    if (nome.isEmpty() && c_.ImprimeCPFNaoInformado && documento.isEmpty())
        texto = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    if (!documento.isEmpty())
        texto = Documento(documento) + (texto.isEmpty() ? QString() : QStringLiteral(" - ") + texto);
    return texto;
}

// Draws serial number, date, key, bar codes and QR code from y down and returns the position below
// them. It serves the sale and the cancellation; comConsumidor is false for the latter, which
// leaves out the consumer and the notes at the side.
double TVEZuSATExtratoFortesFr::BlocoSat(TBandaRelatorio& b, double y, int serie, const QDateTime& emissao,
    const QString& id, const QString& qr, bool comConsumidor) const
{
    TColunaBanda coluna(b, 0, b.Largura(), y);
    if (!c_.ImprimeQRCodeLateral) {
        // The label ends and the number begins at the same point, 16 left of the middle, so the
        // pair reads as one text. Neither call moves the column, hence the explicit line height
        // after them.
        const double titulo = b.Largura() / 2 - 16;
        b.Texto(0, coluna.Y(), titulo, QStringLiteral("SAT N°: "), negrito_, Qt::AlignRight, false);
        b.Texto(titulo, coluna.Y(), b.Largura() - titulo, Serie(serie), negrito_, Qt::AlignLeft, false);
        coluna.Espaco(TBandaRelatorio::AlturaTexto(QString(), negrito_, 0, false));
        coluna.Texto(DataHora(emissao), normal_, Qt::AlignHCenter);
    }
    const QString chave = Digitos(id);
    coluna.Texto(ChaveFormatada(chave), pequena_, Qt::AlignHCenter, Qt::black, false);
    // Code 128 C packs two digits in each symbol, so each bar code needs an even count. A key of
    // 44 digits splits into two halves of 22, or 11 pairs each.
    for (const QString& metade : { chave.left(22), chave.mid(22) }) {
        coluna.Espaco(2);
        DesenhaCodigoBarras(b, QRectF(0, coluna.Y(), b.Largura(), 30), Code128C(metade));
        // The bars are drawn in a fixed rectangle, and the column has to be moved past their
        // height of 30 separately.
        coluna.Espaco(30);
    }
    coluna.Espaco(6);
    if (!c_.ImprimeQRCode)
        return coluna.Y();
    const QByteArray dados = DadosQrCode(qr, true);
    if (!c_.ImprimeQRCodeLateral) {
        // The QR code is at most 170 wide and shrinks to the band when the paper is narrower; it
        // is centred either way.
        const double lado = std::min(170.0, b.Largura());
        DesenhaQrCode(b, QRectF((b.Largura() - lado) / 2, coluna.Y(), lado, lado), dados);
        return coluna.Y() + lado;
    }
    // In the side layout the QR code takes the left half as a square, and the texts start 2 to the
    // right of it.
    const double meia = b.Largura() / 2;
    DesenhaQrCode(b, QRectF(0, coluna.Y(), meia, meia), dados);
    TColunaBanda lado(b, meia + 2, meia - 2, coluna.Y());
    if (comConsumidor && !TextoConsumidorLateral().isEmpty()) {
        lado.Texto(QStringLiteral("Consumidor"), TBandaRelatorio::Fonte(QStringLiteral("Arial"), 8, true));
        lado.Texto(TextoConsumidorLateral(), pequena_);
    }
    lado.Texto(QStringLiteral("N° Série SAT ") + Serie(serie), pequena_);
    lado.Texto(DataHora(emissao), pequena_);
    if (comConsumidor) {
        lado.Espaco(4);
        lado.Texto(c_.MsgAppQRCode, TBandaRelatorio::Fonte(QStringLiteral("Arial"), 7));
        lado.Texto(QStringLiteral("* Valor Aproximado dos Tributos dos Itens"),
            TBandaRelatorio::Fonte(QStringLiteral("Arial"), 7));
    }
    // Either side can be the taller one, since a long consumer name wraps, so the next block
    // starts below both.
    return std::max(coluna.Y() + meia, lado.Y());
}

// Closes both kinds of document and returns the final position, which the callers use as the
// height of the band. The application message is left out in the side layout because BlocoSat has
// its place for it beside the QR code.
double TVEZuSATExtratoFortesFr::LinhasSistema(TBandaRelatorio& b, double y) const
{
    TColunaBanda coluna(b, 0, b.Largura(), y);
    coluna.Linha();
    if (!c_.ImprimeQRCodeLateral && !c_.MsgAppQRCode.isEmpty())
        coluna.Texto(c_.MsgAppQRCode, pequena_, Qt::AlignHCenter);
    for (const QString& linha : { c_.Sistema, c_.Site })
        if (!linha.trimmed().isEmpty())
            coluna.Texto(linha.trimmed(), pequena_, Qt::AlignHCenter);
    // The extra space comes before the closing rule, so the rule marks the true end of the band.
    coluna.Espaco(c_.EspacoFinal);
    coluna.Linha(true);
    return coluna.Y();
}

// The QR content is computed from the key reduced to digits, the consumer's document, the
// signature, the total and the time of issue, all of the sale.
bool TVEZuSATExtratoFortesFr::RodapeVenda(TBandaRelatorio& b) const
{
    const QString qr = TVEZuSATExtratoReportClass::CalcularConteudoQRCode(
        Digitos(cfe_.infCFe.ID), cfe_.Dest.CNPJCPF, cfe_.ide.assinaturaQRCODE, cfe_.Total.vCFe, cfe_.ide.Emissao());
    const double y = BlocoSat(b, 4, cfe_.ide.nserieSAT, cfe_.ide.Emissao(), cfe_.infCFe.ID, qr, true);
    b.DefineAltura(LinhasSistema(b, y + 2));
    return true;
}

// The order of registration is the order on paper. The summary keeps every band but leaves out the
// column legend, the items and the spacer.
void TVEZuSATExtratoFortesFr::MontaVenda(TRelatorioBandas& r)
{
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        // A document of the test environment shows zeros in place of its number.
        return Cliche(b,
            cfe_.ide.tpAmb == TnfTipoAmbiente::taHomologacao ? QStringLiteral("000000")
                                                             : TVEZuNFeDANFCEClass::ZeroEsquerda(cfe_.ide.nCFe, 6));
    });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Teste(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Consumidor(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        if (resumido_)
            return false;
        TColunaBanda coluna(b, 0, b.Largura());
        coluna.Texto(QStringLiteral("#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$"), pequena_, Qt::AlignHCenter);
        coluna.Linha(true);
        return true;
    });
    // The summary registers zero items, so Item is not called for it.
    r.AdicionaSubDetalhe(resumido_ ? 0 : cfe_.Det.Count(), [this](TBandaRelatorio& b, int i) { return Item(b, i); });
    // A spacer of 7 keeps the totals apart from the item list, and goes away together with the
    // list.
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        b.DefineAltura(7);
        return !resumido_;
    });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Totais(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Observacoes(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return RodapeVenda(b); });
}

bool TVEZuSATExtratoFortesFr::CorpoCancelamento(TBandaRelatorio& b) const
{
    TColunaBanda coluna(b, 0, b.Largura());
    coluna.Texto(QStringLiteral("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"), negrito_, Qt::AlignHCenter);
    if (MostraConsumidor())
        coluna.Texto(LinhaConsumidor(), normal_);
    // The label is drawn first at the current position, and the total then shares its line and
    // moves the column.
    b.Texto(0, coluna.Y(), b.Largura() / 2, QStringLiteral("TOTAL R$   "), grande_, Qt::AlignLeft, false);
    coluna.Texto(Valor(cfe_.Total.vCFe), grande_, Qt::AlignRight, Qt::black, false);
    return true;
}

// Prints two blocks in one band, first the cancelled sale and then the cancellation, each with its
// own key, serial number, date and QR code. The y value links them, so the second starts below
// whatever height the first took. CFeCanc must be selected, as it is dereferenced without a test.
bool TVEZuSATExtratoFortesFr::RodapeCancelamento(TBandaRelatorio& b) const
{
    const TCFeCanc& canc = *c_.CFeCanc();
    const QString qrVenda = TVEZuSATExtratoReportClass::CalcularConteudoQRCode(
        Digitos(cfe_.infCFe.ID), cfe_.Dest.CNPJCPF, cfe_.ide.assinaturaQRCODE, cfe_.Total.vCFe, cfe_.ide.Emissao());
    double y = BlocoSat(b, 4, cfe_.ide.nserieSAT, cfe_.ide.Emissao(), cfe_.infCFe.ID, qrVenda, true);
    b.Linha(y + 3, true);
    y += 6;
    // Texto returns the height it used, which moves y below the title before the second block
    // starts.
    y += b.Texto(
        0, y, -1, QStringLiteral("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO"), negrito_, Qt::AlignHCenter);
    const QString qrCanc = TVEZuSATExtratoReportClass::CalcularConteudoQRCode(
        Digitos(canc.infCFe.ID), canc.Dest.CNPJCPF, canc.ide.assinaturaQRCODE, canc.Total.vCFe, canc.ide.Emissao());
    y = BlocoSat(b, y + 4, canc.ide.nserieSAT, canc.ide.Emissao(), canc.infCFe.ID, qrCanc, false);
    b.DefineAltura(LinhasSistema(b, y + 2));
    return true;
}

void TVEZuSATExtratoFortesFr::MontaCancelamento(TRelatorioBandas& r)
{
    r.AdicionaBanda([this](TBandaRelatorio& b) {
        const TCFeCanc& canc = *c_.CFeCanc();
        // The environment is read from the sale, as in Teste, so the zeroed number and the test
        // mark appear together.
        const bool homologacao = cfe_.ide.tpAmb == TnfTipoAmbiente::taHomologacao;
        Cliche(b, homologacao ? QStringLiteral("000000") : QString::number(canc.ide.nCFe));
        // The title is placed at the height Cliche has just set, so Cliche has to run first;
        // otherwise the title would print over the header.
        b.Texto(0, b.Altura(), -1, QStringLiteral("CANCELAMENTO"), negrito_, Qt::AlignHCenter);
        return true;
    });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return Teste(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return CorpoCancelamento(b); });
    r.AdicionaBanda([this](TBandaRelatorio& b) { return RodapeCancelamento(b); });
}

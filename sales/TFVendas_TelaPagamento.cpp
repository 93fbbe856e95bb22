// The payment panel of the sales screen, over the item grid while a sale closes: the page of the
// payment fields with the sale's total and what is still due, the customer page of a credit sale,
// the card page and the prepaid card's page.

#include "sales/TFVendas.h"

#include "sales/ComponentesTela.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the payment panel once, hidden, and lays it by hand over the central widget of the sales
// screen. CriaPnTroco makes the frame and the tab widget, calls the three page builders, which
// store their widgets in members of TFVendas, and then sets the panel's place. The builders need
// PageTroco to exist, and the closing code later reaches the same widgets to change texts,
// pictures and visibility. The code here only creates and arranges widgets: it connects no signals
// and reads no sale data.
void TFVendas::CriaPnTroco()
{
    PnTroco = QuadroTela(centralWidget(), "PnTroco");
    PnTroco->setFrameShape(QFrame::Panel);
    PnTroco->setFrameShadow(QFrame::Raised);
    PnTroco->setLineWidth(3);
    // A child widget has no background of its own by default, so without this the item grid
    // underneath would show through the panel.
    PnTroco->setAutoFillBackground(true);
    auto* coluna = new QVBoxLayout(PnTroco);
    PageTroco = PaginasTela(PnTroco, "PageTroco", true);
    coluna->addWidget(PageTroco);
    // PageTroco must exist before these calls, because each one makes its pages inside it.
    CriaPaginaTroco();
    CriaPaginaCliente();
    CriaPaginasCartao();
    // PagePrePago is made by CriaPaginasCartao, so its tab can only be hidden after that call.
    // Looking the tab up by its page keeps this right if the order of the tabs changes.
    PageTroco->setTabVisible(PageTroco->indexOf(PagePrePago), false);
    PageTroco->setCurrentIndex(0);
    PnTroco->hide();
    // Geometry can be set while the panel is hidden, so it is already in place when first shown.
    // No layout holds the panel, so a change in the window's size needs this call again.
    PosicionaPnTroco();
}

void TFVendas::CriaPaginaTroco()
{
    TabTroco = PaginaTela(PageTroco, "TabTroco", QStringLiteral("Troco"));
    auto* coluna = new QVBoxLayout(TabTroco);
    // The sale's total on the dark band, where its figure is drawn in white (grey while the sale closes).
    QFrame* faixaTotal = FaixaTela(TabTroco, "pnTotal");
    auto* total = new QHBoxLayout(faixaTotal);
    total->addWidget(RotuloTela(faixaTotal, "lbTotal", QStringLiteral("Total:"), 16, true));
    DBText12 = RotuloTela(faixaTotal, "DBText12", QStringLiteral("0,00"), 24, true);
    DBText12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stretch of 1 gives the figure all the spare width, so with right alignment its last
    // digit stays at the edge however long the amount is.
    total->addWidget(DBText12, 1);
    coluna->addWidget(faixaTotal);
    pnLabelCli = RotuloTela(TabTroco, "pnLabelCli", QString(), 10, true);
    coluna->addWidget(pnLabelCli);

    pnDesc = QuadroTela(TabTroco, "pnDesc");
    auto* desconto = new QFormLayout(pnDesc);
    shpAcr = MolduraTela(pnDesc, "shpAcr");
    shpDsc = MolduraTela(pnDesc, "shpDsc");
    shpTot = MolduraTela(pnDesc, "shpTot");
    // Puts a field inside its frame with a 2 pixel margin and hands the frame back, so the call
    // can stand directly as an argument of addRow. It gives the frame its layout, and a Qt widget
    // takes only one, so call it once for each frame.
    auto emMoldura = [](QFrame* moldura, QWidget* campo) {
        auto* dentro = new QHBoxLayout(moldura);
        dentro->setContentsMargins(2, 2, 2, 2);
        campo->setParent(moldura);
        dentro->addWidget(campo);
        return moldura;
    };
    dbAcr = CampoTela(pnDesc, "dbAcr", 7, 14);
    dbDsc = CampoTela(pnDesc, "dbDsc", 7, 14);
    edTot = CampoTela(pnDesc, "edTot", 0, 14);
    // The grand total is for display: the operator types in the surcharge and discount fields
    // above it, and code sets this one.
    edTot->setReadOnly(true);
    lbAcrescimo = RotuloTela(pnDesc, "lbAcrescimo", QString(), 9);
    lbDesconto = RotuloTela(pnDesc, "lbDesconto", QString(), 9);
    desconto->addRow(
        RotuloTela(pnDesc, "lbTituloAcrescimo", QStringLiteral("Acréscimo:"), 12, true), emMoldura(shpAcr, dbAcr));
    // The empty caption leaves the left column blank, so the note sits right below the field it
    // belongs to.
    desconto->addRow(QString(), lbAcrescimo);
    desconto->addRow(
        RotuloTela(pnDesc, "lbTituloDesconto", QStringLiteral("Desconto:"), 12, true), emMoldura(shpDsc, dbDsc));
    desconto->addRow(QString(), lbDesconto);
    desconto->addRow(
        RotuloTela(pnDesc, "lbTituloTotalGeral", QStringLiteral("Total Geral:"), 12, true), emMoldura(shpTot, edTot));
    // A layout gives no room to a hidden widget, so the page closes up until the discount block is
    // shown.
    pnDesc->hide();
    coluna->addWidget(pnDesc);

    auto* meio = new QHBoxLayout;
    pnFormas = QuadroTela(TabTroco, "pnFormas");
    ShapeFormasPag = MolduraTela(pnFormas, "ShapeFormasPag");
    auto* formas = new QVBoxLayout(pnFormas);
    formas->setContentsMargins(0, 0, 0, 0);
    formas->addWidget(ShapeFormasPag);
    auto* campos = new QGridLayout(ShapeFormasPag);
    // One row of the table of payment means. The widget columns hold the addresses of the class
    // members, not their values, because the widgets do not exist yet: the loop below creates them
    // and stores them through these pointers.
    struct TForma {
        QLabel** Rotulo;
        const char* NomeRotulo;
        const char* Texto;
        QLineEdit** Campo;
        const char* NomeCampo;
        QFrame** Moldura;
        const char* NomeMoldura;
    };
    // The order here is the order on the screen: the first entry goes to grid row 0 and the fifth
    // to row 4. A new payment means needs one entry here and its three members in the class. Note
    // that Tkt carries the caption of the stand-alone card terminal and Crt that of the TEF card.
    const TForma lista[] = {
        { &Dnh, "Dnh", "Dinheiro:", &DbDnh, "DbDnh", &shpDnh, "shpDnh" },
        { &Tkt, "Tkt", "Cartão POS:", &DbTkt, "DbTkt", &shpTkt, "shpTkt" },
        { &Chq, "Chq", "Cheque:", &DbChq, "DbChq", &shpChq, "shpChq" },
        { &Crt, "Crt", "Cartão TEF:", &DbCrt, "DbCrt", &shpCrt, "shpCrt" },
        { &Vtk, "Vtk", "Voucher:", &DbVtk, "DbVtk", &shpVtk, "shpVtk" },
    };
    int linha = 0;
    // The captions are plain char strings with accents, so they are decoded as UTF-8; read as
    // Latin-1, the "ã" of "Cartão" would come out as two characters.
    for (const TForma& forma : lista) {
        *forma.Rotulo = RotuloTela(ShapeFormasPag, forma.NomeRotulo, QString::fromUtf8(forma.Texto), 14, true);
        *forma.Moldura = MolduraTela(ShapeFormasPag, forma.NomeMoldura);
        *forma.Campo = CampoTela(*forma.Moldura, forma.NomeCampo, 7, 16);
        (*forma.Campo)->setAlignment(Qt::AlignRight);
        emMoldura(*forma.Moldura, *forma.Campo);
        campos->addWidget(*forma.Rotulo, linha, 0);
        campos->addWidget(*forma.Moldura, linha, 1);
        ++linha;
    }
    meio->addWidget(pnFormas, 1);
    pnBandeira = QuadroTela(TabTroco, "pnBandeira");
    auto* bandeira = new QVBoxLayout(pnBandeira);
    imBandeira = RotuloTela(pnBandeira, "imBandeira", QString());
    // The fixed size keeps the brand area steady whether a picture is set or cleared;
    // PreparaFechamento does both.
    imBandeira->setFixedSize(64, 40);
    lbBandeira = RotuloTela(pnBandeira, "lbBandeira", QString(), 9, true);
    bandeira->addWidget(imBandeira);
    bandeira->addWidget(lbBandeira);
    // Takes the spare height, so the picture and the name stay together at the top.
    bandeira->addStretch();
    meio->addWidget(pnBandeira);
    coluna->addLayout(meio);

    auto* falta = new QHBoxLayout;
    // This caption holds only until the sale closes: ExecutaFechamento changes it to "Troco:".
    lbFalta = RotuloTela(TabTroco, "lbFalta", QStringLiteral("Falta:"), 16, true);
    DBText13 = RotuloTela(TabTroco, "DBText13", QStringLiteral("0,00"), 24, true);
    DBText13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    falta->addWidget(lbFalta);
    falta->addWidget(DBText13, 1);
    coluna->addLayout(falta);
    lbTipoDesc = RotuloTela(TabTroco, "lbTipoDesc", QString(), 9);
    coluna->addWidget(lbTipoDesc);
}

void TFVendas::CriaPaginaCliente()
{
    TabCliente = PaginaTela(PageTroco, "TabCliente", QStringLiteral("Convenio"));
    ShapeConvenio = MolduraTela(TabCliente, "ShapeConvenio");
    auto* externo = new QVBoxLayout(TabCliente);
    externo->addWidget(ShapeConvenio);
    auto* grade = new QGridLayout(ShapeConvenio);
    grade->addWidget(RotuloTela(ShapeConvenio, "lbCliCod", QStringLiteral("Cliente:"), 12, true), 0, 0);
    edCliCod = CampoTela(ShapeConvenio, "edCliCod", 18, 14);
    grade->addWidget(edCliCod, 0, 1);
    DBText6 = RotuloTela(ShapeConvenio, "DBText6", QString(), 12, true);
    grade->addWidget(DBText6, 1, 0, 1, 2);
    dbObs = RotuloTela(ShapeConvenio, "dbObs", QString(), 10);
    grade->addWidget(dbObs, 2, 0, 1, 2);
    lbSaldoCli = RotuloTela(ShapeConvenio, "lbSaldoCli", QString(), 11, true);
    lbSaldoCli->hide();
    grade->addWidget(lbSaldoCli, 3, 0, 1, 2);
    lbDepend = RotuloTela(ShapeConvenio, "lbDepend", QStringLiteral("Dependente:"), 10, true);
    LabelNomeDependente = RotuloTela(ShapeConvenio, "LabelNomeDependente", QString(), 10);
    // The caption and the name are two widgets hidden as a pair; show both, or a caption without a
    // name is left.
    lbDepend->hide();
    LabelNomeDependente->hide();
    grade->addWidget(lbDepend, 4, 0);
    grade->addWidget(LabelNomeDependente, 4, 1);
    // These are plain check boxes, which Qt does not make exclusive: ticking one leaves the other
    // as it was unless other code changes it.
    dbCkPz = new QCheckBox(QStringLiteral("A prazo"), ShapeConvenio);
    dbCkPz->setObjectName(QStringLiteral("dbCkPz"));
    dbCkVt = new QCheckBox(QStringLiteral("À vista"), ShapeConvenio);
    dbCkVt->setObjectName(QStringLiteral("dbCkVt"));
    grade->addWidget(dbCkPz, 5, 0);
    grade->addWidget(dbCkVt, 5, 1);
    // The waiting notice has its own row in the grid. lbStatus lives inside it, so showing or
    // hiding the frame does the same for the text.
    pnAguarde = QuadroTela(ShapeConvenio, "pnAguarde");
    pnAguarde->setFrameShape(QFrame::Panel);
    auto* aguarde = new QVBoxLayout(pnAguarde);
    lbStatus = RotuloTela(pnAguarde, "lbStatus", QStringLiteral("Aguarde..."), 12, true);
    aguarde->addWidget(lbStatus);
    pnAguarde->hide();
    grade->addWidget(pnAguarde, 6, 0, 1, 2);
    // Row 7 is empty and takes all the spare height, which keeps rows 0 to 6 packed at the top. A
    // row added at 7 would be stretched, so move this along with it.
    grade->setRowStretch(7, 1);
}

void TFVendas::CriaPaginasCartao()
{
    TabTef = PaginaTela(PageTroco, "TabTef", QStringLiteral("Cartão"));
    ShapeTef = MolduraTela(TabTef, "ShapeTef");
    auto* tef = new QVBoxLayout(TabTef);
    tef->addWidget(ShapeTef);
    auto* dentro = new QVBoxLayout(ShapeTef);
    // Starts with no rows. The column count and the list of headings below go together, and code
    // that fills the table by index depends on this order: 0 is the document, 1 the value, 4
    // "Impr".
    sgTef = new QTableWidget(0, 5, ShapeTef);
    sgTef->setObjectName(QStringLiteral("sgTef"));
    sgTef->setHorizontalHeaderLabels({ QStringLiteral("Documento"), QStringLiteral("Valor"), QStringLiteral("Mensagem"),
        QStringLiteral("Status"), QStringLiteral("Impr") });
    sgTef->verticalHeader()->hide();
    // Cells change only from code; the operator can select a row but not type in it.
    sgTef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTef->horizontalHeader()->setStretchLastSection(true);
    dentro->addWidget(sgTef);

    PagePrePago = PaginaTela(PageTroco, "PagePrePago", QStringLiteral("Pré-Pago"));
    auto* prePago = new QFormLayout(PagePrePago);
    edNumLess = CampoTela(PagePrePago, "edNumLess", 16, 14);
    edSaldoLess = CampoTela(PagePrePago, "edSaldoLess", 0, 14);
    edSaldoLess->setReadOnly(true);
    edValor = CampoTela(PagePrePago, "edValor", 0, 14);
    prePago->addRow(QStringLiteral("Cartão:"), edNumLess);
    prePago->addRow(QStringLiteral("Saldo:"), edSaldoLess);
    prePago->addRow(QStringLiteral("Valor:"), edValor);
    btPagarPre = BotaoTela(PagePrePago, "btPagarPre", QStringLiteral("Pagar com cartão"));
    BitBtn2 = BotaoTela(PagePrePago, "BitBtn2", QStringLiteral("Cancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btPagarPre);
    botoes->addWidget(BitBtn2);
    // A row given only a layout spans both columns of the form, so the two buttons share the full
    // width.
    prePago->addRow(botoes);
}

void TFVendas::PosicionaPnTroco()
{
    // Over the item grid, as the payment panel of a checkout screen.
    QWidget* central = centralWidget();
    // Lets the method be called before the panel has been built, provided PnTroco starts as null.
    if (!PnTroco || !central)
        return;
    // The height is cut by 90 because the panel starts at 80, which leaves 10 pixels below it: a
    // central widget 600 high gives 510, ending at 590. From 650 up the height stays at 560.
    const int largura = qMin(640, central->width() - 40);
    const int altura = qMin(560, central->height() - 90);
    // Taking 330 off the width before centring moves the panel 165 pixels left of the middle. With
    // a central widget of 1280 by 720 the panel is 640 by 560 and its left edge is at (1280 - 330
    // - 640) / 2 = 155.
    PnTroco->setGeometry((central->width() - 330 - largura) / 2, 80, qMax(largura, 300), qMax(altura, 300));
    // Siblings are stacked in order of creation, so the panel is brought above the item grid and
    // anything made after it.
    PnTroco->raise();
}

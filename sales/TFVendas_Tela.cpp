// The components of the sales screen and their layout: a dark header band, the code field and
// its neighbours above the item grid, the sale total at the side and the status bar (the payment
// panel over the grid is TFVendas_TelaPagamento.cpp's).

#include "sales/TFVendas.h"

#include "core/RegistrosSistema.h"
#include "sales/ComponentesTela.h"
#include "sales/TBarraStatus.h"
#include "sales/TGradeDados.h"
#include "sales/TTrackBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Money text with a decimal comma, two places and no thousands separator: 1234.5 becomes
// "1234,50". A null value gives an empty cell, while zero shows "0,00". QString::number writes a
// point whatever the system's language, so the replacement always finds it.
QString Moeda(const QVariant& valor)
{
    return valor.isNull() ? QString()
                          : QString::number(valor.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Builds the whole window once, from top to bottom. Each Cria method only creates its components
// and stores them in the fields, so it has to run before the lines that add those fields to a
// layout. The timers are given their intervals here but are not started.
void TFVendas::CriaComponentes()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnPrincipal"));
    setCentralWidget(central);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    // No margin or spacing here, so that the header band reaches the window's edges; the body
    // below has its own margins of 8.
    coluna->setSpacing(0);

    CriaCabecalho();
    coluna->addWidget(pnCabecalho);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->setSpacing(8);
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(6);
    CriaPageCabec();
    CriaPageMeio();
    esquerda->addWidget(PageCabec);
    // PageMeio has the stretch and PageCabec a fixed height, so a taller window gives all the
    // extra room to the item grid.
    esquerda->addWidget(PageMeio, 1);
    corpo->addLayout(esquerda, 3);
    auto* lateral = new QWidget(central);
    lateral->setObjectName(QStringLiteral("pnLateral"));
    // With the side panel fixed at 330 pixels, a wider window widens only the code field and the
    // grid.
    lateral->setFixedWidth(330);
    CriaPainelLateral();
    auto* colunaLateral = new QVBoxLayout(lateral);
    colunaLateral->setContentsMargins(0, 0, 0, 0);
    // The operator's picture area takes the spare height, which keeps the total, the fee and the
    // alarm together at the bottom of the panel.
    colunaLateral->addWidget(imPrFun, 1);
    colunaLateral->addWidget(RotuloTela(lateral, "lbTituloTotal", QStringLiteral("TOTAL DA VENDA"), 11, true));
    colunaLateral->addWidget(DBSubtotal);
    auto* taxa = new QHBoxLayout;
    taxa->addWidget(lbTaxaEntrega);
    taxa->addWidget(lbValorTaxa);
    taxa->addStretch();
    colunaLateral->addLayout(taxa);
    auto* alarme = new QHBoxLayout;
    alarme->addWidget(tbVal, 1);
    alarme->addWidget(imSan);
    colunaLateral->addLayout(alarme);
    corpo->addWidget(lateral);
    coluna->addLayout(corpo, 1);
    // CriaPainelLateral creates these as children of the window; here they become children of the
    // side panel, which then places, shows and destroys them.
    for (QLabel* rotulo : { imPrFun, DBSubtotal, lbTaxaEntrega, lbValorTaxa, imSan })
        rotulo->setParent(lateral);
    tbVal->setParent(lateral);

    CriaPnTroco();

    sbStatus = new TBarraStatus({ 580, 20, 300, 0 }, this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setFont(FonteTela(10, true));
    setStatusBar(sbStatus);
    spbLocal = new QToolButton(sbStatus);
    spbLocal->setObjectName(QStringLiteral("spbLocal"));
    spbLocal->setText(QStringLiteral("L"));
    spbLocal->setAutoRaise(true);
    // Starts disabled; whoever needs this button has to enable it.
    spbLocal->setEnabled(false);
    // A permanent widget sits at the right end of the status bar and is not covered by temporary
    // messages.
    sbStatus->addPermanentWidget(spbLocal);
    SpeedButton1 = new QToolButton(sbStatus);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("NFC-e"));
    SpeedButton1->setAutoRaise(true);
    sbStatus->addPermanentWidget(SpeedButton1);

    ListNcm = new QListWidget(this);
    ListNcm->setObjectName(QStringLiteral("ListNcm"));
    ListNcm->hide();
    tmSystem = new QTimer(this);
    tmSystem->setObjectName(QStringLiteral("tmSystem"));
    tmSystem->setInterval(1000);
    tmSang = new QTimer(this);
    tmSang->setObjectName(QStringLiteral("tmSang"));
    tmSang->setInterval(1000);

    // From here on the window sees the events of the central area before that area does. It is
    // done last, when the components the filter may meet already exist.
    central->installEventFilter(this);
}

// Lays out the band from left to right: the logo and the name first, then the notices, the
// operator and the clock.
void TFVendas::CriaCabecalho()
{
    pnCabecalho = FaixaTela(this, "pnCabecalho");
    // The 64 pixels less the margins of 4 above and below leave 56, exactly the height of the
    // logo; changing one means changing the others.
    pnCabecalho->setFixedHeight(64);
    auto* linha = new QHBoxLayout(pnCabecalho);
    linha->setContentsMargins(12, 4, 12, 4);

    ImageLogo = RotuloTela(pnCabecalho, "ImageLogo", QString());
    ImageLogo->setFixedSize(96, 56);
    // Any picture is stretched to the 96 x 56 box, even if its proportions differ.
    ImageLogo->setScaledContents(true);
    linha->addWidget(ImageLogo);
    linha->addWidget(RotuloTela(pnCabecalho, "lbProduto", QStringLiteral("Norva"), 24, true));
    lbHomologa = RotuloTela(pnCabecalho, "lbHomologa", QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"), 12, true);
    lbHomologa->setStyleSheet(QStringLiteral("color: #FFD040;"));
    // The notices of the band start hidden and take no room in the layout until shown, so the
    // others close up around them.
    lbHomologa->hide();
    linha->addWidget(lbHomologa);
    // Everything added after the stretch is pushed to the right edge.
    linha->addStretch();
    lbVendPadrao = RotuloTela(pnCabecalho, "lbVendPadrao", QString(), 11, true);
    lbVendPadrao->hide();
    linha->addWidget(lbVendPadrao);
    imCpf = RotuloTela(pnCabecalho, "imCpf", QStringLiteral("CPF"), 11, true);
    imCpf->setStyleSheet(QStringLiteral("color: #70E070;"));
    imCpf->hide();
    linha->addWidget(imCpf);
    btNfcPendentes = BotaoTela(pnCabecalho, "btNfcPendentes", QStringLiteral("00 NFC-e pendentes"));
    btNfcPendentes->hide();
    linha->addWidget(btNfcPendentes);
    btVersao = BotaoTela(pnCabecalho, "btVersao", QStringLiteral("Nova versão disponível"));
    btVersao->hide();
    linha->addWidget(btVersao);
    auto* direita = new QVBoxLayout;
    lbFuncionario = RotuloTela(pnCabecalho, "lbFuncionario", QStringLiteral("OPER: "), 12, true);
    lbDate = RotuloTela(pnCabecalho, "lbDate", QString(), 11, true);
    lbFuncionario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    direita->addWidget(lbFuncionario);
    direita->addWidget(lbDate);
    linha->addLayout(direita);
}

// The pages share one fixed area above the grid. The code page is created first and so has index
// 0, the one selected at the end. Row 0 of its layout holds the titles, row 1 the fields and row 2
// the description, unit and scale labels.
void TFVendas::CriaPageCabec()
{
    PageCabec = PaginasTela(this, "PageCabec", false);
    PageCabec->setFixedHeight(120);

    TabBarras = PaginaTela(PageCabec, "TabBarras", QStringLiteral("Código"));
    auto* grade = new QGridLayout(TabBarras);
    grade->addWidget(RotuloTela(TabBarras, "lbCodigo", QStringLiteral("Código / Barras"), 10, true), 0, 0);
    grade->addWidget(RotuloTela(TabBarras, "lbQtde", QStringLiteral("Quantidade"), 10, true), 0, 1);
    grade->addWidget(RotuloTela(TabBarras, "lbPreco", QStringLiteral("Preço"), 10, true), 0, 2);
    EdBarras = CampoTela(TabBarras, "EdBarras", 14, 20);
    EdBarras->setPlaceholderText(QStringLiteral("Digite ou leia o código"));
    grade->addWidget(EdBarras, 1, 0);
    dbQtde = CampoTela(TabBarras, "dbQtde", 7, 20);
    dbQtde->setAlignment(Qt::AlignRight);
    // The field must exist before this call, which gives it the starting quantity of 1.
    MostraQuantidade(1);
    dbQtde->setFixedWidth(150);
    grade->addWidget(dbQtde, 1, 1);
    // DBQtdeKeyPress compares the label with this very text to refuse an item without a price, so
    // the format here and the one tested there must stay the same.
    rxPco = RotuloTela(TabBarras, "rxPco", QStringLiteral("R$ 0,00"), 20, true);
    rxPco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rxPco->setMinimumWidth(200);
    grade->addWidget(rxPco, 1, 2);
    DBPro2 = RotuloTela(TabBarras, "DBPro2", QString(), 14, true);
    grade->addWidget(DBPro2, 2, 0);
    DbUn2 = RotuloTela(TabBarras, "DbUn2", QString(), 12, true);
    grade->addWidget(DbUn2, 2, 1);
    imBalanca = RotuloTela(TabBarras, "imBalanca", QStringLiteral("BALANÇA"), 10, true);
    imBalanca->hide();
    grade->addWidget(imBalanca, 2, 2);
    // The row of the product's description keeps its height while it is hidden (during the
    // payment), so that the code field does not move.
    for (QLabel* rotulo : { DBPro2, DbUn2, imBalanca }) {
        QSizePolicy politica = rotulo->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        rotulo->setSizePolicy(politica);
    }
    // The code field takes the spare width; the quantity keeps its 150 pixels.
    grade->setColumnStretch(0, 1);

    TabComanda = PaginaTela(PageCabec, "TabComanda", QStringLiteral("Comanda"));
    auto* comanda = new QHBoxLayout(TabComanda);
    comanda->addWidget(RotuloTela(TabComanda, "lbCartao", QStringLiteral("Comanda:"), 12, true));
    edCart = CampoTela(TabComanda, "edCart", 20, 20);
    comanda->addWidget(edCart, 1);
    btImportaComanda = BotaoTela(TabComanda, "btImportaComanda", QStringLiteral("Importar"));
    btCancelaCmd = BotaoTela(TabComanda, "btCancelaCmd", QStringLiteral("Cancelar"));
    btJuntaCmd = BotaoTela(TabComanda, "btJuntaCmd", QStringLiteral("Juntar comandas"));
    comanda->addWidget(btImportaComanda);
    comanda->addWidget(btCancelaCmd);
    comanda->addWidget(btJuntaCmd);

    TabConsumidor = PaginaTela(PageCabec, "TabConsumidor", QStringLiteral("Consumidor"));
    auto* consumidor = new QGridLayout(TabConsumidor);
    edCodConsumidor = CampoTela(TabConsumidor, "edCodConsumidor", 8, 11);
    edDocConsumidor = CampoTela(TabConsumidor, "edDocConsumidor", 18, 11);
    edNomeConsumidor = CampoTela(TabConsumidor, "edNomeConsumidor", 60, 11);
    edEndConsumidor = CampoTela(TabConsumidor, "edEndConsumidor", 60, 11);
    btGravaConsumidor = BotaoTela(TabConsumidor, "btGravaConsumidor", QStringLiteral("Gravar"));
    consumidor->addWidget(RotuloTela(TabConsumidor, "lbCodConsumidor", QStringLiteral("Código:")), 0, 0);
    consumidor->addWidget(edCodConsumidor, 0, 1);
    consumidor->addWidget(RotuloTela(TabConsumidor, "lbDocConsumidor", QStringLiteral("CPF/CNPJ:")), 0, 2);
    consumidor->addWidget(edDocConsumidor, 0, 3);
    consumidor->addWidget(RotuloTela(TabConsumidor, "lbNomeConsumidor", QStringLiteral("Nome:")), 1, 0);
    // The name runs over columns 1 to 3, while the address stops at column 2 to leave the last one
    // to the button.
    consumidor->addWidget(edNomeConsumidor, 1, 1, 1, 3);
    consumidor->addWidget(RotuloTela(TabConsumidor, "lbEndConsumidor", QStringLiteral("Endereço:")), 2, 0);
    consumidor->addWidget(edEndConsumidor, 2, 1, 1, 2);
    consumidor->addWidget(btGravaConsumidor, 2, 3);

    TabFechado = PaginaTela(PageCabec, "TabFechado", QStringLiteral("Fechado"));
    auto* fechado = new QVBoxLayout(TabFechado);
    QLabel* caixaFechado = RotuloTela(TabFechado, "lbCaixaFechado", QStringLiteral("CAIXA FECHADO"), 24, true);
    caixaFechado->setAlignment(Qt::AlignCenter);
    fechado->addWidget(caixaFechado);
    TabFiscal = PaginaTela(PageCabec, "TabFiscal", QStringLiteral("Menu Fiscal"));
    // The tabs are hidden and not removed, so the pages keep their indexes and can be brought back
    // with setTabVisible.
    PageCabec->setTabVisible(PageCabec->indexOf(TabFechado), false);
    PageCabec->setTabVisible(PageCabec->indexOf(TabFiscal), false);
    PageCabec->setCurrentIndex(0);
}

// Builds the two pages that share the middle of the screen, the items of the sale and the product
// search. Both grids get their data source first and then their columns, each column naming the
// field it shows.
void TFVendas::CriaPageMeio()
{
    PageMeio = PaginasTela(this, "PageMeio", false);

    TabItens = PaginaTela(PageMeio, "TabItens", QStringLiteral("Itens"));
    auto* itens = new QHBoxLayout(TabItens);
    itens->setContentsMargins(0, 0, 0, 0);
    dbgItem = new TGradeDados(TabItens);
    dbgItem->setObjectName(QStringLiteral("dbgItem"));
    dbgItem->setFont(FonteTela(12));
    // The grid takes the focus by mouse or from the program, but the Tab key passes it by, so
    // tabbing between the fields does not end in the grid.
    dbgItem->setFocusPolicy(Qt::ClickFocus);
    dbgItem->DefineFonte(&dsGrItem);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The description must stay the third column: the stretch set below addresses it by index 2. A
    // column put in before it means changing that number.
    dbgItem->DefineColunas({
        { QStringLiteral("ITEM"), QStringLiteral("Item"), 50, direita, {} },
        { QStringLiteral("CODIGO_BARRAS"), QStringLiteral("Código Barras"), 140, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 330, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("QTDE_SAIDA"), QStringLiteral("Qtde"), 80, direita,
            [](const QVariant& v) {
                // Always three decimals, so that weighed goods show their grams: 0.25 appears as
                // "0,250" and a single unit as "1,000".
                return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 3).replace('.', ',');
            } },
        { QStringLiteral("VLR_PRECO_UNIT"), QStringLiteral("Unitário"), 100, direita, Moeda },
        { QStringLiteral("VLR_PRECO_TOTAL"), QStringLiteral("Total"), 100, direita, Moeda },
    });
    // The description takes what the other columns leave: the item total is always in sight.
    dbgItem->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The order grid beside it is added with no stretch and starts hidden, so until it is shown
    // the items have the full width.
    itens->addWidget(dbgItem, 3);
    auto* comanda = new QVBoxLayout;
    GridCart = new TGradeDados(TabItens);
    GridCart->setObjectName(QStringLiteral("GridCart"));
    // This grid has a data source of its own, separate from that of the sale's items.
    GridCart->DefineFonte(&dsComanda);
    GridCart->DefineColunas({
        { QStringLiteral("COD_PROD"), QStringLiteral("Código"), 60, direita, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("VLR_QTDE"), QStringLiteral("Qtde"), 60, direita, {} },
        { QStringLiteral("PRECO_TOTAL"), QStringLiteral("Total"), 80, direita, Moeda },
    });
    // Hidden together with its total label; both have to be shown for an order to be seen beside
    // the items.
    GridCart->hide();
    lbTotComanda = RotuloTela(TabItens, "lbTotComanda", QString(), 12, true);
    lbTotComanda->hide();
    comanda->addWidget(GridCart, 1);
    comanda->addWidget(lbTotComanda);
    itens->addLayout(comanda, 0);

    PageCons = PaginaTela(PageMeio, "PageCons", QStringLiteral("Consulta"));
    auto* consulta = new QVBoxLayout(PageCons);
    auto* tipos = new QHBoxLayout;
    pnInicio = RotuloTela(PageCons, "pnInicio", QStringLiteral("CONSULTA POR INÍCIO"), 10, true);
    pnReferencia = RotuloTela(PageCons, "pnReferencia", QStringLiteral("CONSULTA POR REFERÊNCIA"), 10, true);
    // Both labels get the same frame and height, so they read as a pair of indicators for the kind
    // of search.
    for (QLabel* painel : { pnInicio, pnReferencia }) {
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameShape(QFrame::Panel);
        painel->setFixedHeight(28);
        tipos->addWidget(painel);
    }
    edPesquisa = CampoTela(PageCons, "edPesquisa", 0, 12);
    // The operator cannot type in this box directly; its text has to be set by the program.
    edPesquisa->setReadOnly(true);
    tipos->addWidget(edPesquisa, 1);
    consulta->addLayout(tipos);
    dbgCons = new TGradeDados(PageCons);
    dbgCons->setObjectName(QStringLiteral("dbgCons"));
    dbgCons->setFont(FonteTela(11));
    dbgCons->DefineFonte(&DsProd);
    dbgCons->DefineColunas({
        { QStringLiteral("COD_PROD"), QStringLiteral("Código"), 70, direita,
            [](const QVariant& v) {
                // The code is padded with zeros to six digits, 42 becoming "000042"; a longer code
                // is shown whole and not cut.
                return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), 6, 10, QLatin1Char('0'));
            } },
        { QStringLiteral("CODIGO_BARRAS"), QStringLiteral("Código Barras"), 140, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 380, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("FLG_UNIDADE_VENDA"), QStringLiteral("Un"), 40, Qt::AlignCenter, {} },
        { QStringLiteral("VLR_PRECO"), QStringLiteral("Preço"), 100, direita, Moeda },
    });
    // As in the item grid, the description takes what the other columns leave: the price stays in sight.
    dbgCons->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Without this the price column could also be stretched to the edge and would share the spare
    // width with the description.
    dbgCons->horizontalHeader()->setStretchLastSection(false);
    consulta->addWidget(dbgCons, 1);
    // The search page starts disabled and must be enabled before the operator can reach it. The
    // page is looked up by its widget, so the line holds even if the order of the tabs changes.
    PageMeio->setTabEnabled(PageMeio->indexOf(PageCons), false);
    PageMeio->setCurrentIndex(0);
}

// Only creates the components of the side panel; CriaComponentes places them and moves them to the
// panel, so this must run before its layout is filled.
void TFVendas::CriaPainelLateral()
{
    imPrFun = RotuloTela(this, "imPrFun", QString());
    imPrFun->setAlignment(Qt::AlignCenter);
    imPrFun->setFrameShape(QFrame::StyledPanel);
    // A minimum and not a fixed height, as this area also grows with the window.
    imPrFun->setMinimumHeight(200);
    // The starting text has the same form Moeda gives to zero.
    DBSubtotal = RotuloTela(this, "DBSubtotal", QStringLiteral("0,00"), 36, true);
    DBSubtotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBSubtotal->setFrameShape(QFrame::StyledPanel);
    DBSubtotal->setMinimumHeight(80);
    lbTaxaEntrega = RotuloTela(this, "lbTaxaEntrega", QStringLiteral("Taxa:"), 11, true);
    lbValorTaxa = RotuloTela(this, "lbValorTaxa", QString(), 11, true);
    // A widget hidden explicitly stays hidden when the window is shown, so the fee appears only
    // after show is called on both labels.
    lbTaxaEntrega->hide();
    lbValorTaxa->hide();
    tbVal = new TTrackBar(this);
    tbVal->setToolTip(QStringLiteral("Dinheiro em caixa"));
    imSan = RotuloTela(this, "imSan", QStringLiteral("SANGRIA"), 10, true);
    imSan->setStyleSheet(QStringLiteral("color: #C00000;"));
    // The cash withdrawal warning is created in red but hidden, and keeps its colour for when it
    // is shown.
    imSan->hide();
}

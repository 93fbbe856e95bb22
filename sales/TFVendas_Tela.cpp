// The components of the sales screen and their layout: a dark header band, the code field and
// its neighbours above the item grid, the sale total at the side, the payment panel over the grid
// while a sale closes, and the status bar.

#include "sales/TFVendas.h"

#include "core/RegistrosSistema.h"
#include "platform/ui/CorWindows.h"
#include "sales/TBarraStatus.h"
#include "sales/TGradeDados.h"
#include "sales/TTrackBar.h"

#include <QCheckBox>
#include <QFormLayout>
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
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const quint32 CorBanda = 3815994; // the dark title band of the program's windows

QFont Fonte(int pontos, bool negrito = false)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    return fonte;
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int pontos = 10, bool negrito = false)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setFont(Fonte(pontos, negrito));
    return rotulo;
}

QLineEdit* Campo(QWidget* pai, const char* nome, int tamanhoMaximo, int pontos = 12)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setFont(Fonte(pontos, true));
    if (tamanhoMaximo > 0)
        campo->setMaxLength(tamanhoMaximo);
    return campo;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setFont(Fonte(10, true));
    botao->setFocusPolicy(Qt::TabFocus);
    return botao;
}

QFrame* Quadro(QWidget* pai, const char* nome)
{
    auto* quadro = new QFrame(pai);
    quadro->setObjectName(QString::fromLatin1(nome));
    return quadro;
}

// A frame drawn around a payment field (the field's shape).
QFrame* Moldura(QWidget* pai, const char* nome)
{
    QFrame* moldura = Quadro(pai, nome);
    moldura->setFrameShape(QFrame::Box);
    moldura->setLineWidth(2);
    return moldura;
}

QWidget* Pagina(QTabWidget* paginas, const char* nome, const QString& titulo)
{
    auto* pagina = new QWidget(paginas);
    pagina->setObjectName(QString::fromLatin1(nome));
    paginas->addTab(pagina, titulo);
    return pagina;
}

QTabWidget* Paginas(QWidget* pai, const char* nome, bool mostraAbas)
{
    auto* paginas = new QTabWidget(pai);
    paginas->setObjectName(QString::fromLatin1(nome));
    paginas->tabBar()->setVisible(mostraAbas);
    paginas->setDocumentMode(!mostraAbas);
    return paginas;
}

QString Moeda(const QVariant& valor)
{
    return valor.isNull() ? QString()
                          : QString::number(valor.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void TFVendas::CriaComponentes()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnPrincipal"));
    setCentralWidget(central);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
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
    esquerda->addWidget(PageMeio, 1);
    corpo->addLayout(esquerda, 3);
    auto* lateral = new QWidget(central);
    lateral->setObjectName(QStringLiteral("pnLateral"));
    lateral->setFixedWidth(330);
    CriaPainelLateral();
    auto* colunaLateral = new QVBoxLayout(lateral);
    colunaLateral->setContentsMargins(0, 0, 0, 0);
    colunaLateral->addWidget(imPrFun, 1);
    colunaLateral->addWidget(Rotulo(lateral, "lbTituloTotal", QStringLiteral("TOTAL DA VENDA"), 11, true));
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
    for (QLabel* rotulo : { imPrFun, DBSubtotal, lbTaxaEntrega, lbValorTaxa, imSan })
        rotulo->setParent(lateral);
    tbVal->setParent(lateral);

    CriaPnTroco();

    sbStatus = new TBarraStatus({ 580, 20, 300, 0 }, this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setFont(Fonte(10, true));
    setStatusBar(sbStatus);
    spbLocal = new QToolButton(sbStatus);
    spbLocal->setObjectName(QStringLiteral("spbLocal"));
    spbLocal->setText(QStringLiteral("L"));
    spbLocal->setAutoRaise(true);
    spbLocal->setEnabled(false);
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

    central->installEventFilter(this);
}

void TFVendas::CriaCabecalho()
{
    pnCabecalho = Quadro(this, "pnCabecalho");
    pnCabecalho->setAutoFillBackground(true);
    QPalette cores = pnCabecalho->palette();
    cores.setColor(QPalette::Window, CorWindows(CorBanda));
    cores.setColor(QPalette::WindowText, Qt::white);
    pnCabecalho->setPalette(cores);
    pnCabecalho->setFixedHeight(64);
    auto* linha = new QHBoxLayout(pnCabecalho);
    linha->setContentsMargins(12, 4, 12, 4);

    ImageLogo = Rotulo(pnCabecalho, "ImageLogo", QString());
    ImageLogo->setFixedSize(96, 56);
    ImageLogo->setScaledContents(true);
    linha->addWidget(ImageLogo);
    linha->addWidget(Rotulo(pnCabecalho, "lbProduto", QStringLiteral("Norva"), 24, true));
    lbHomologa = Rotulo(pnCabecalho, "lbHomologa", QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"), 12, true);
    lbHomologa->setStyleSheet(QStringLiteral("color: #FFD040;"));
    lbHomologa->hide();
    linha->addWidget(lbHomologa);
    linha->addStretch();
    lbVendPadrao = Rotulo(pnCabecalho, "lbVendPadrao", QString(), 11, true);
    lbVendPadrao->hide();
    linha->addWidget(lbVendPadrao);
    imCpf = Rotulo(pnCabecalho, "imCpf", QStringLiteral("CPF"), 11, true);
    imCpf->setStyleSheet(QStringLiteral("color: #70E070;"));
    imCpf->hide();
    linha->addWidget(imCpf);
    btNfcPendentes = Botao(pnCabecalho, "btNfcPendentes", QStringLiteral("00 NFC-e pendentes"));
    btNfcPendentes->hide();
    linha->addWidget(btNfcPendentes);
    btVersao = Botao(pnCabecalho, "btVersao", QStringLiteral("Nova versão disponível"));
    btVersao->hide();
    linha->addWidget(btVersao);
    auto* direita = new QVBoxLayout;
    lbFuncionario = Rotulo(pnCabecalho, "lbFuncionario", QStringLiteral("OPER: "), 12, true);
    lbDate = Rotulo(pnCabecalho, "lbDate", QString(), 11, true);
    lbFuncionario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    direita->addWidget(lbFuncionario);
    direita->addWidget(lbDate);
    linha->addLayout(direita);
}

void TFVendas::CriaPageCabec()
{
    PageCabec = Paginas(this, "PageCabec", false);
    PageCabec->setFixedHeight(120);

    TabBarras = Pagina(PageCabec, "TabBarras", QStringLiteral("Código"));
    auto* grade = new QGridLayout(TabBarras);
    grade->addWidget(Rotulo(TabBarras, "lbCodigo", QStringLiteral("Código / Barras"), 10, true), 0, 0);
    grade->addWidget(Rotulo(TabBarras, "lbQtde", QStringLiteral("Quantidade"), 10, true), 0, 1);
    grade->addWidget(Rotulo(TabBarras, "lbPreco", QStringLiteral("Preço"), 10, true), 0, 2);
    EdBarras = Campo(TabBarras, "EdBarras", 14, 20);
    EdBarras->setPlaceholderText(QStringLiteral("Digite ou leia o código"));
    grade->addWidget(EdBarras, 1, 0);
    dbQtde = Campo(TabBarras, "dbQtde", 7, 20);
    dbQtde->setAlignment(Qt::AlignRight);
    dbQtde->setText(QStringLiteral("1,000"));
    dbQtde->setFixedWidth(150);
    grade->addWidget(dbQtde, 1, 1);
    rxPco = Rotulo(TabBarras, "rxPco", QStringLiteral("R$ 0,00"), 20, true);
    rxPco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rxPco->setMinimumWidth(200);
    grade->addWidget(rxPco, 1, 2);
    DBPro2 = Rotulo(TabBarras, "DBPro2", QString(), 14, true);
    grade->addWidget(DBPro2, 2, 0);
    DbUn2 = Rotulo(TabBarras, "DbUn2", QString(), 12, true);
    grade->addWidget(DbUn2, 2, 1);
    imBalanca = Rotulo(TabBarras, "imBalanca", QStringLiteral("BALANÇA"), 10, true);
    imBalanca->hide();
    grade->addWidget(imBalanca, 2, 2);
    grade->setColumnStretch(0, 1);

    TabComanda = Pagina(PageCabec, "TabComanda", QStringLiteral("Comanda"));
    auto* comanda = new QHBoxLayout(TabComanda);
    comanda->addWidget(Rotulo(TabComanda, "lbCartao", QStringLiteral("Comanda:"), 12, true));
    edCart = Campo(TabComanda, "edCart", 20, 20);
    comanda->addWidget(edCart, 1);
    btImportaComanda = Botao(TabComanda, "btImportaComanda", QStringLiteral("Importar"));
    btCancelaCmd = Botao(TabComanda, "btCancelaCmd", QStringLiteral("Cancelar"));
    btJuntaCmd = Botao(TabComanda, "btJuntaCmd", QStringLiteral("Juntar comandas"));
    comanda->addWidget(btImportaComanda);
    comanda->addWidget(btCancelaCmd);
    comanda->addWidget(btJuntaCmd);

    TabConsumidor = Pagina(PageCabec, "TabConsumidor", QStringLiteral("Consumidor"));
    auto* consumidor = new QGridLayout(TabConsumidor);
    edCodConsumidor = Campo(TabConsumidor, "edCodConsumidor", 8, 11);
    edDocConsumidor = Campo(TabConsumidor, "edDocConsumidor", 18, 11);
    edNomeConsumidor = Campo(TabConsumidor, "edNomeConsumidor", 60, 11);
    edEndConsumidor = Campo(TabConsumidor, "edEndConsumidor", 60, 11);
    btGravaConsumidor = Botao(TabConsumidor, "btGravaConsumidor", QStringLiteral("Gravar"));
    consumidor->addWidget(Rotulo(TabConsumidor, "lbCodConsumidor", QStringLiteral("Código:")), 0, 0);
    consumidor->addWidget(edCodConsumidor, 0, 1);
    consumidor->addWidget(Rotulo(TabConsumidor, "lbDocConsumidor", QStringLiteral("CPF/CNPJ:")), 0, 2);
    consumidor->addWidget(edDocConsumidor, 0, 3);
    consumidor->addWidget(Rotulo(TabConsumidor, "lbNomeConsumidor", QStringLiteral("Nome:")), 1, 0);
    consumidor->addWidget(edNomeConsumidor, 1, 1, 1, 3);
    consumidor->addWidget(Rotulo(TabConsumidor, "lbEndConsumidor", QStringLiteral("Endereço:")), 2, 0);
    consumidor->addWidget(edEndConsumidor, 2, 1, 1, 2);
    consumidor->addWidget(btGravaConsumidor, 2, 3);

    TabFechado = Pagina(PageCabec, "TabFechado", QStringLiteral("Fechado"));
    auto* fechado = new QVBoxLayout(TabFechado);
    QLabel* caixaFechado = Rotulo(TabFechado, "lbCaixaFechado", QStringLiteral("CAIXA FECHADO"), 24, true);
    caixaFechado->setAlignment(Qt::AlignCenter);
    fechado->addWidget(caixaFechado);
    TabFiscal = Pagina(PageCabec, "TabFiscal", QStringLiteral("Menu Fiscal"));
    PageCabec->setTabVisible(PageCabec->indexOf(TabFechado), false);
    PageCabec->setTabVisible(PageCabec->indexOf(TabFiscal), false);
    PageCabec->setCurrentIndex(0);
}

void TFVendas::CriaPageMeio()
{
    PageMeio = Paginas(this, "PageMeio", false);

    TabItens = Pagina(PageMeio, "TabItens", QStringLiteral("Itens"));
    auto* itens = new QHBoxLayout(TabItens);
    itens->setContentsMargins(0, 0, 0, 0);
    dbgItem = new TGradeDados(TabItens);
    dbgItem->setObjectName(QStringLiteral("dbgItem"));
    dbgItem->setFont(Fonte(12));
    dbgItem->setFocusPolicy(Qt::ClickFocus);
    dbgItem->DefineFonte(&dsGrItem);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    dbgItem->DefineColunas({
        { QStringLiteral("ITEM"), QStringLiteral("Item"), 50, direita, {} },
        { QStringLiteral("CODIGO_BARRAS"), QStringLiteral("Código Barras"), 140, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 330, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("QTDE_SAIDA"), QStringLiteral("Qtde"), 80, direita,
            [](const QVariant& v) {
                return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 3).replace('.', ',');
            } },
        { QStringLiteral("VLR_PRECO_UNIT"), QStringLiteral("Unitário"), 100, direita, Moeda },
        { QStringLiteral("VLR_PRECO_TOTAL"), QStringLiteral("Total"), 100, direita, Moeda },
    });
    // The description takes what the other columns leave: the item total is always in sight.
    dbgItem->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    itens->addWidget(dbgItem, 3);
    auto* comanda = new QVBoxLayout;
    GridCart = new TGradeDados(TabItens);
    GridCart->setObjectName(QStringLiteral("GridCart"));
    GridCart->DefineFonte(&dsComanda);
    GridCart->DefineColunas({
        { QStringLiteral("COD_PROD"), QStringLiteral("Código"), 60, direita, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("VLR_QTDE"), QStringLiteral("Qtde"), 60, direita, {} },
        { QStringLiteral("PRECO_TOTAL"), QStringLiteral("Total"), 80, direita, Moeda },
    });
    GridCart->hide();
    lbTotComanda = Rotulo(TabItens, "lbTotComanda", QString(), 12, true);
    lbTotComanda->hide();
    comanda->addWidget(GridCart, 1);
    comanda->addWidget(lbTotComanda);
    itens->addLayout(comanda, 0);

    PageCons = Pagina(PageMeio, "PageCons", QStringLiteral("Consulta"));
    auto* consulta = new QVBoxLayout(PageCons);
    auto* tipos = new QHBoxLayout;
    pnInicio = Rotulo(PageCons, "pnInicio", QStringLiteral("CONSULTA POR INÍCIO"), 10, true);
    pnReferencia = Rotulo(PageCons, "pnReferencia", QStringLiteral("CONSULTA POR REFERÊNCIA"), 10, true);
    for (QLabel* painel : { pnInicio, pnReferencia }) {
        painel->setAlignment(Qt::AlignCenter);
        painel->setFrameShape(QFrame::Panel);
        painel->setFixedHeight(28);
        tipos->addWidget(painel);
    }
    edPesquisa = Campo(PageCons, "edPesquisa", 0, 12);
    edPesquisa->setReadOnly(true);
    tipos->addWidget(edPesquisa, 1);
    consulta->addLayout(tipos);
    dbgCons = new TGradeDados(PageCons);
    dbgCons->setObjectName(QStringLiteral("dbgCons"));
    dbgCons->setFont(Fonte(11));
    dbgCons->DefineFonte(&DsProd);
    dbgCons->DefineColunas({
        { QStringLiteral("COD_PROD"), QStringLiteral("Código"), 70, direita,
            [](const QVariant& v) {
                return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), 6, 10, QLatin1Char('0'));
            } },
        { QStringLiteral("CODIGO_BARRAS"), QStringLiteral("Código Barras"), 140, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 380, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("FLG_UNIDADE_VENDA"), QStringLiteral("Un"), 40, Qt::AlignCenter, {} },
        { QStringLiteral("VLR_PRECO"), QStringLiteral("Preço"), 100, direita, Moeda },
    });
    // As in the item grid, the description takes what the other columns leave: the price stays in sight.
    dbgCons->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    dbgCons->horizontalHeader()->setStretchLastSection(false);
    consulta->addWidget(dbgCons, 1);
    PageMeio->setTabEnabled(PageMeio->indexOf(PageCons), false);
    PageMeio->setCurrentIndex(0);
}

void TFVendas::CriaPainelLateral()
{
    imPrFun = Rotulo(this, "imPrFun", QString());
    imPrFun->setAlignment(Qt::AlignCenter);
    imPrFun->setFrameShape(QFrame::StyledPanel);
    imPrFun->setMinimumHeight(200);
    DBSubtotal = Rotulo(this, "DBSubtotal", QStringLiteral("0,00"), 36, true);
    DBSubtotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBSubtotal->setFrameShape(QFrame::StyledPanel);
    DBSubtotal->setMinimumHeight(80);
    lbTaxaEntrega = Rotulo(this, "lbTaxaEntrega", QStringLiteral("Taxa:"), 11, true);
    lbValorTaxa = Rotulo(this, "lbValorTaxa", QString(), 11, true);
    lbTaxaEntrega->hide();
    lbValorTaxa->hide();
    tbVal = new TTrackBar(this);
    tbVal->setToolTip(QStringLiteral("Dinheiro em caixa"));
    imSan = Rotulo(this, "imSan", QStringLiteral("SANGRIA"), 10, true);
    imSan->setStyleSheet(QStringLiteral("color: #C00000;"));
    imSan->hide();
}

void TFVendas::CriaPnTroco()
{
    PnTroco = Quadro(centralWidget(), "PnTroco");
    PnTroco->setFrameShape(QFrame::Panel);
    PnTroco->setFrameShadow(QFrame::Raised);
    PnTroco->setLineWidth(3);
    PnTroco->setAutoFillBackground(true);
    auto* coluna = new QVBoxLayout(PnTroco);
    PageTroco = Paginas(PnTroco, "PageTroco", true);
    coluna->addWidget(PageTroco);
    CriaPaginaTroco();
    CriaPaginaCliente();
    CriaPaginasCartao();
    PageTroco->setTabVisible(PageTroco->indexOf(PagePrePago), false);
    PageTroco->setCurrentIndex(0);
    PnTroco->hide();
    PosicionaPnTroco();
}

void TFVendas::CriaPaginaTroco()
{
    TabTroco = Pagina(PageTroco, "TabTroco", QStringLiteral("Troco"));
    auto* coluna = new QVBoxLayout(TabTroco);
    auto* total = new QHBoxLayout;
    total->addWidget(Rotulo(TabTroco, "lbTotal", QStringLiteral("Total:"), 16, true));
    DBText12 = Rotulo(TabTroco, "DBText12", QStringLiteral("0,00"), 24, true);
    DBText12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(DBText12, 1);
    coluna->addLayout(total);
    pnLabelCli = Rotulo(TabTroco, "pnLabelCli", QString(), 10, true);
    coluna->addWidget(pnLabelCli);

    pnDesc = Quadro(TabTroco, "pnDesc");
    auto* desconto = new QFormLayout(pnDesc);
    shpAcr = Moldura(pnDesc, "shpAcr");
    shpDsc = Moldura(pnDesc, "shpDsc");
    shpTot = Moldura(pnDesc, "shpTot");
    auto emMoldura = [](QFrame* moldura, QWidget* campo) {
        auto* dentro = new QHBoxLayout(moldura);
        dentro->setContentsMargins(2, 2, 2, 2);
        campo->setParent(moldura);
        dentro->addWidget(campo);
        return moldura;
    };
    dbAcr = Campo(pnDesc, "dbAcr", 7, 14);
    dbDsc = Campo(pnDesc, "dbDsc", 7, 14);
    edTot = Campo(pnDesc, "edTot", 0, 14);
    edTot->setReadOnly(true);
    lbAcrescimo = Rotulo(pnDesc, "lbAcrescimo", QString(), 9);
    lbDesconto = Rotulo(pnDesc, "lbDesconto", QString(), 9);
    desconto->addRow(
        Rotulo(pnDesc, "lbTituloAcrescimo", QStringLiteral("Acréscimo:"), 12, true), emMoldura(shpAcr, dbAcr));
    desconto->addRow(QString(), lbAcrescimo);
    desconto->addRow(
        Rotulo(pnDesc, "lbTituloDesconto", QStringLiteral("Desconto:"), 12, true), emMoldura(shpDsc, dbDsc));
    desconto->addRow(QString(), lbDesconto);
    desconto->addRow(
        Rotulo(pnDesc, "lbTituloTotalGeral", QStringLiteral("Total Geral:"), 12, true), emMoldura(shpTot, edTot));
    pnDesc->hide();
    coluna->addWidget(pnDesc);

    auto* meio = new QHBoxLayout;
    pnFormas = Quadro(TabTroco, "pnFormas");
    ShapeFormasPag = Moldura(pnFormas, "ShapeFormasPag");
    auto* formas = new QVBoxLayout(pnFormas);
    formas->setContentsMargins(0, 0, 0, 0);
    formas->addWidget(ShapeFormasPag);
    auto* campos = new QGridLayout(ShapeFormasPag);
    struct TForma {
        QLabel** Rotulo;
        const char* NomeRotulo;
        const char* Texto;
        QLineEdit** Campo;
        const char* NomeCampo;
        QFrame** Moldura;
        const char* NomeMoldura;
    };
    const TForma lista[] = {
        { &Dnh, "Dnh", "Dinheiro:", &DbDnh, "DbDnh", &shpDnh, "shpDnh" },
        { &Tkt, "Tkt", "Cartão POS:", &DbTkt, "DbTkt", &shpTkt, "shpTkt" },
        { &Chq, "Chq", "Cheque:", &DbChq, "DbChq", &shpChq, "shpChq" },
        { &Crt, "Crt", "Cartão TEF:", &DbCrt, "DbCrt", &shpCrt, "shpCrt" },
        { &Vtk, "Vtk", "Voucher:", &DbVtk, "DbVtk", &shpVtk, "shpVtk" },
    };
    int linha = 0;
    for (const TForma& forma : lista) {
        *forma.Rotulo = Rotulo(ShapeFormasPag, forma.NomeRotulo, QString::fromUtf8(forma.Texto), 14, true);
        *forma.Moldura = Moldura(ShapeFormasPag, forma.NomeMoldura);
        *forma.Campo = Campo(*forma.Moldura, forma.NomeCampo, 7, 16);
        (*forma.Campo)->setAlignment(Qt::AlignRight);
        emMoldura(*forma.Moldura, *forma.Campo);
        campos->addWidget(*forma.Rotulo, linha, 0);
        campos->addWidget(*forma.Moldura, linha, 1);
        ++linha;
    }
    meio->addWidget(pnFormas, 1);
    pnBandeira = Quadro(TabTroco, "pnBandeira");
    auto* bandeira = new QVBoxLayout(pnBandeira);
    imBandeira = Rotulo(pnBandeira, "imBandeira", QString());
    imBandeira->setFixedSize(64, 40);
    lbBandeira = Rotulo(pnBandeira, "lbBandeira", QString(), 9, true);
    bandeira->addWidget(imBandeira);
    bandeira->addWidget(lbBandeira);
    bandeira->addStretch();
    meio->addWidget(pnBandeira);
    coluna->addLayout(meio);

    auto* falta = new QHBoxLayout;
    lbFalta = Rotulo(TabTroco, "lbFalta", QStringLiteral("Falta:"), 16, true);
    DBText13 = Rotulo(TabTroco, "DBText13", QStringLiteral("0,00"), 24, true);
    DBText13->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    falta->addWidget(lbFalta);
    falta->addWidget(DBText13, 1);
    coluna->addLayout(falta);
    lbTipoDesc = Rotulo(TabTroco, "lbTipoDesc", QString(), 9);
    coluna->addWidget(lbTipoDesc);
}

void TFVendas::CriaPaginaCliente()
{
    TabCliente = Pagina(PageTroco, "TabCliente", QStringLiteral("Convenio"));
    ShapeConvenio = Moldura(TabCliente, "ShapeConvenio");
    auto* externo = new QVBoxLayout(TabCliente);
    externo->addWidget(ShapeConvenio);
    auto* grade = new QGridLayout(ShapeConvenio);
    grade->addWidget(Rotulo(ShapeConvenio, "lbCliCod", QStringLiteral("Cliente:"), 12, true), 0, 0);
    edCliCod = Campo(ShapeConvenio, "edCliCod", 18, 14);
    grade->addWidget(edCliCod, 0, 1);
    DBText6 = Rotulo(ShapeConvenio, "DBText6", QString(), 12, true);
    grade->addWidget(DBText6, 1, 0, 1, 2);
    dbObs = Rotulo(ShapeConvenio, "dbObs", QString(), 10);
    grade->addWidget(dbObs, 2, 0, 1, 2);
    lbSaldoCli = Rotulo(ShapeConvenio, "lbSaldoCli", QString(), 11, true);
    lbSaldoCli->hide();
    grade->addWidget(lbSaldoCli, 3, 0, 1, 2);
    lbDepend = Rotulo(ShapeConvenio, "lbDepend", QStringLiteral("Dependente:"), 10, true);
    LabelNomeDependente = Rotulo(ShapeConvenio, "LabelNomeDependente", QString(), 10);
    lbDepend->hide();
    LabelNomeDependente->hide();
    grade->addWidget(lbDepend, 4, 0);
    grade->addWidget(LabelNomeDependente, 4, 1);
    dbCkPz = new QCheckBox(QStringLiteral("A prazo"), ShapeConvenio);
    dbCkPz->setObjectName(QStringLiteral("dbCkPz"));
    dbCkVt = new QCheckBox(QStringLiteral("À vista"), ShapeConvenio);
    dbCkVt->setObjectName(QStringLiteral("dbCkVt"));
    grade->addWidget(dbCkPz, 5, 0);
    grade->addWidget(dbCkVt, 5, 1);
    pnAguarde = Quadro(ShapeConvenio, "pnAguarde");
    pnAguarde->setFrameShape(QFrame::Panel);
    auto* aguarde = new QVBoxLayout(pnAguarde);
    lbStatus = Rotulo(pnAguarde, "lbStatus", QStringLiteral("Aguarde..."), 12, true);
    aguarde->addWidget(lbStatus);
    pnAguarde->hide();
    grade->addWidget(pnAguarde, 6, 0, 1, 2);
    grade->setRowStretch(7, 1);
}

void TFVendas::CriaPaginasCartao()
{
    TabTef = Pagina(PageTroco, "TabTef", QStringLiteral("Cartão"));
    ShapeTef = Moldura(TabTef, "ShapeTef");
    auto* tef = new QVBoxLayout(TabTef);
    tef->addWidget(ShapeTef);
    auto* dentro = new QVBoxLayout(ShapeTef);
    sgTef = new QTableWidget(0, 5, ShapeTef);
    sgTef->setObjectName(QStringLiteral("sgTef"));
    sgTef->setHorizontalHeaderLabels({ QStringLiteral("Documento"), QStringLiteral("Valor"), QStringLiteral("Mensagem"),
        QStringLiteral("Status"), QStringLiteral("Impr") });
    sgTef->verticalHeader()->hide();
    sgTef->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTef->horizontalHeader()->setStretchLastSection(true);
    dentro->addWidget(sgTef);

    PagePrePago = Pagina(PageTroco, "PagePrePago", QStringLiteral("Pré-Pago"));
    auto* prePago = new QFormLayout(PagePrePago);
    edNumLess = Campo(PagePrePago, "edNumLess", 16, 14);
    edSaldoLess = Campo(PagePrePago, "edSaldoLess", 0, 14);
    edSaldoLess->setReadOnly(true);
    edValor = Campo(PagePrePago, "edValor", 0, 14);
    prePago->addRow(QStringLiteral("Cartão:"), edNumLess);
    prePago->addRow(QStringLiteral("Saldo:"), edSaldoLess);
    prePago->addRow(QStringLiteral("Valor:"), edValor);
    btPagarPre = Botao(PagePrePago, "btPagarPre", QStringLiteral("Pagar com cartão"));
    BitBtn2 = Botao(PagePrePago, "BitBtn2", QStringLiteral("Cancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btPagarPre);
    botoes->addWidget(BitBtn2);
    prePago->addRow(botoes);
}

void TFVendas::PosicionaPnTroco()
{
    // Over the item grid, as the payment panel of a checkout screen.
    QWidget* central = centralWidget();
    if (!PnTroco || !central)
        return;
    const int largura = qMin(640, central->width() - 40);
    const int altura = qMin(560, central->height() - 90);
    PnTroco->setGeometry((central->width() - 330 - largura) / 2, 80, qMax(largura, 300), qMax(altura, 300));
    PnTroco->raise();
}

/*
 * Builds a frameless settings dialog of nested tabs, fills its controls from the shared settings
 * and writes them back page by page. The constructor makes the pages first and loads them last. A
 * Save button copies controls into the settings in memory, and a separate write step stores them
 * from there. GravaFileConfig writes its whole list of keys, whichever page was saved, so the
 * memory copy must be up to date before it runs. A few check boxes bypass Save and act as soon as
 * they are toggled.
 */
#include "sales/TfmConfigSistema.h"

#include "core/ArquivosIni.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "nfce/TDMNfce.h"
#include "platform/devices/ListaDispositivos.h"
#include "platform/os/FormatoRegional.h"
#include "printing/TDMImpressao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString NorvaIni = QStringLiteral("Norva.ini");
const QString Gravada = QString::fromUtf8("Configuração gravada com sucesso!");
// This text and the two below become item 0 of their lists. TextoEscolhido compares with that
// item, which keeps a placeholder from being stored as a setting.
const QString SemImpressora = QStringLiteral("Escolha uma impressora instalada");
const QString SemMarca = QStringLiteral("Selecione a marca da impressora");
const QString SemPorta = QStringLiteral("Escolha uma porta serial");

const char* const NotasVersao = "3.3.5\n"
                                "- Suprimentos, sangrias, pagamentos e vales do caixa com o comprovante de cada um.\n"
                                "- Pré-fechamento do caixa e apuração de vendas do operador.\n"
                                "- Atualização do sistema somente com pacotes assinados.\n";

// The store's state, as the fiscal configuration has it.
QString UfDaLoja()
{
    // Without a company the result is empty and matches none of the states Carrega compares it
    // with, so the state-bound controls stay hidden.
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF.toUpper() : QString();
}

// Returns a reference to the shared object, not a copy: an assignment through it changes the
// settings in memory at once, before anything is written to disk.
TConfigNFE& Config()
{
    return *ParametrosSistema.NF_Config;
}

// Item 0 must remain the placeholder, since MostraTexto selects it for an empty value and
// TextoEscolhido treats it as no choice. The list is editable so that a stored value missing from
// the items, such as a printer no longer installed, can still be shown.
QComboBox* Lista(const QString& nome, const QString& vazio, const QStringList& itens, QWidget* pai)
{
    auto* lista = new QComboBox(pai);
    lista->setObjectName(nome);
    lista->setEditable(true);
    lista->addItem(vazio);
    lista->addItems(itens);
    return lista;
}

// Shows the value: the item of that text (letter case ignored) or the text itself; the placeholder
// when it is empty.
void MostraTexto(QComboBox* lista, const QString& valor)
{
    const int indice = lista->findText(valor, Qt::MatchFixedString);
    if (indice >= 0)
        lista->setCurrentIndex(indice);
    else if (valor.isEmpty())
        lista->setCurrentIndex(0);
    else
        lista->setEditText(valor);
}

// The text chosen, unless the list still shows its placeholder (then the setting keeps its value).
bool TextoEscolhido(const QComboBox* lista, QString& valor)
{
    // In an editable list this is the text of the edit, so a name typed by hand counts as well as
    // a picked item.
    const QString texto = lista->currentText().trimmed();
    if (texto.isEmpty() || texto == lista->itemText(0))
        return false;
    valor = texto;
    return true;
}

QCheckBox* Caixa(const QString& nome, const QString& texto, QWidget* pai, QLayout* layout)
{
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    layout->addWidget(caixa);
    return caixa;
}

// The id of each button is its position in opcoes, and that id is the number kept in the settings.
// Reordering the texts or inserting one in the middle would change the meaning of values already
// saved; a new option belongs at the end.
QButtonGroup* Opcoes(const QString& titulo, const QStringList& opcoes, QWidget* pai, QLayout* layout)
{
    auto* grupo = new QGroupBox(titulo, pai);
    auto* coluna = new QVBoxLayout(grupo);
    auto* botoes = new QButtonGroup(grupo);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* opcao = new QRadioButton(opcoes[i], grupo);
        coluna->addWidget(opcao);
        botoes->addButton(opcao, i);
    }
    layout->addWidget(grupo);
    return botoes;
}

void Escolhe(QButtonGroup* grupo, int indice)
{
    // A number with no button, such as 7 in a group of three, leaves the group with nothing
    // checked. SalvarModoImpressaoClick then sees checkedId -1 and keeps the stored number.
    if (QAbstractButton* botao = grupo->button(indice))
        botao->setChecked(true);
}

QSpinBox* Numero(const QString& nome, int minimo, int maximo, QWidget* pai)
{
    auto* numero = new QSpinBox(pai);
    numero->setObjectName(nome);
    // A spin box clamps what it is given. A stored 15 shown in a box of 0 to 10 appears as 10, and
    // saving that page then stores 10.
    numero->setRange(minimo, maximo);
    return numero;
}

} // namespace

TfmConfigSistema::TfmConfigSistema(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmConfigSistema"));
    setWindowTitle(QString::fromUtf8("Configurações do Sistema"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto* coluna = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QString::fromUtf8("Configurações do Sistema"), this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    negrito.setPointSize(14);
    cabecalho->setFont(negrito);
    coluna->addWidget(cabecalho);
    PageControl = new QTabWidget(this);
    coluna->addWidget(PageControl);
    StatusBar = new QStatusBar(this);
    StatusBar->addWidget(new QLabel(QStringLiteral("Esc - Fechar"), StatusBar));
    lbSistema = new QLabel(StatusBar);
    lbSistema->setObjectName(QStringLiteral("lbSistema"));
    StatusBar->addWidget(lbSistema, 1);
    coluna->addWidget(StatusBar);

    // The tabs are added in the order of these calls. Carrega has to stay last, because it fills
    // and connects controls that the creating methods make, and it would meet null pointers if it
    // ran earlier.
    CriaImpressao();
    CriaBalanca();
    CriaAtualizacao();
    CriaOutras();
    Carrega();
}

TfmConfigSistema::~TfmConfigSistema() = default;

QPushButton* TfmConfigSistema::Botao(const QString& texto, QWidget* pai, const std::function<void()>& acao)
{
    auto* botao = new QPushButton(texto, pai);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit could then
    // click one of them, for instance a Save.
    botao->setAutoDefault(false);
    connect(botao, &QPushButton::clicked, this, acao);
    return botao;
}

// Makes the printing tab with its own column of sub-pages at the left. The lambda pagina adds a
// sub-page and rodape ends one with its Save and Close buttons; the logo page has no such footer
// because its buttons act by themselves.
void TfmConfigSistema::CriaImpressao()
{
    tsImpressao = new QWidget(PageControl);
    auto* coluna = new QVBoxLayout(tsImpressao);
    PageImpressao = new QTabWidget(tsImpressao);
    PageImpressao->setTabPosition(QTabWidget::West);
    coluna->addWidget(PageImpressao);
    PageControl->addTab(tsImpressao, QString::fromUtf8("Impressão"));
    const auto pagina = [this](const QString& titulo) {
        auto* folha = new QWidget(PageImpressao);
        PageImpressao->addTab(folha, titulo);
        return folha;
    };
    const auto rodape = [this](QWidget* folha, QBoxLayout* layout, const std::function<void()>& salvar) {
        auto* botoes = new QHBoxLayout;
        botoes->addWidget(Botao(QStringLiteral("Salvar"), folha, salvar));
        QPushButton* fechar = Botao(QStringLiteral("Fechar"), folha, [this] { reject(); });
        // Only the first Close button made is kept, the one of the printer page. The save methods
        // of the other pages also give the focus to this same button.
        if (!btFechar)
            btFechar = fechar;
        botoes->addWidget(fechar);
        layout->addStretch();
        layout->addLayout(botoes);
    };

    QWidget* impressora = pagina(QStringLiteral("Impressora"));
    auto* li = new QVBoxLayout(impressora);
    QStringList impressoras;
    ListaImpressoras(impressoras);
    ListPrinter = Lista(QStringLiteral("ListPrinter"), SemImpressora, impressoras, impressora);
    // The text of the chosen item is itself the setting: it goes to ModeloGaveta and from there to
    // the ini file. A changed spelling here would no longer match values saved before, which would
    // then appear as free text.
    ListMarcas = Lista(QStringLiteral("ListMarcas"), SemMarca,
        { QStringLiteral("Bematech"), QStringLiteral("Daruma"), QStringLiteral("Diebold"), QStringLiteral("Elgin"),
            QStringLiteral("Epson"), QStringLiteral("Sweda"), QStringLiteral("Gertec"), QStringLiteral("Generica") },
        impressora);
    // Starts with the placeholder alone, so no port names are fetched for this list while the page
    // is built. A saved port is still shown, because MostraTexto puts an unlisted value into the
    // edit.
    ListPorta = Lista(QStringLiteral("ListPorta"), SemPorta, {}, impressora);
    ListPorta->installEventFilter(this);
    lbCarregandoPortas = new QLabel(QStringLiteral("Carregando portas. Aguarde..."), impressora);
    lbCarregandoPortas->hide();
    for (QWidget* w : std::initializer_list<QWidget*> { ListPrinter, ListMarcas, ListPorta, lbCarregandoPortas })
        li->addWidget(w);
    ckEscPos = Caixa(QStringLiteral("ckEscPos"), QString::fromUtf8("Impressão direta"), impressora, li);
    ckGuilhotina = Caixa(QStringLiteral("ckGuilhotina"), QStringLiteral("Cortar"), impressora, li);
    ckGaveta = Caixa(QStringLiteral("ckGaveta"), QStringLiteral("Gaveta conectada"), impressora, li);
    rodape(impressora, li, [this] { SalvarImpressoraClick(); });

    QWidget* ajustes = pagina(QStringLiteral("Ajustes"));
    auto* la = new QVBoxLayout(ajustes);
    auto* numeros = new QFormLayout;
    edAvanco = Numero(QStringLiteral("edAvanco"), 0, 10, ajustes);
    edLinhasItem = Numero(QStringLiteral("edLinhasItem"), 0, 20, ajustes);
    edMargem = new QDoubleSpinBox(ajustes);
    edMargem->setObjectName(QStringLiteral("edMargem"));
    edMargem->setRange(0, 10);
    edMargem->setDecimals(2);
    edResolucao = Numero(QStringLiteral("edResolucao"), 0, 99999, ajustes);
    edTamQrCode = Numero(QStringLiteral("edTamQrCode"), 1, 5, ajustes);
    edMsgFixa = new QLineEdit(ajustes);
    edMsgFixa->setObjectName(QStringLiteral("edMsgFixa"));
    numeros->addRow(QString::fromUtf8("Espaço de avanço:"), edAvanco);
    numeros->addRow(QString::fromUtf8("Espaço entre linhas:"), edLinhasItem);
    numeros->addRow(QStringLiteral("Margem direita e esquerda:"), edMargem);
    numeros->addRow(QString::fromUtf8("Largura da impressão:"), edResolucao);
    numeros->addRow(QStringLiteral("Tamanho do QrCode"), edTamQrCode);
    numeros->addRow(QStringLiteral("Mensagem fixa no danfe:"), edMsgFixa);
    la->addLayout(numeros);
    ckItemLinha = Caixa(QStringLiteral("ckItemLinha"), QStringLiteral("Imprimir item em uma linha"), ajustes, la);
    ckLogoLateral = Caixa(QStringLiteral("ckLogoLateral"), QStringLiteral("Imprimir logo na lateral"), ajustes, la);
    // The box is hidden but still loaded by Carrega and read by SalvarAjustesClick, so the stored
    // value survives a save of this page unchanged.
    ckLogoLateral->hide();
    ckQrCodeLateral
        = Caixa(QStringLiteral("ckQrCodeLateral"), QStringLiteral("Imprimir QRCode na lateral"), ajustes, la);
    ckImprimirLogo = Caixa(QStringLiteral("ckImprimirLogo"), QStringLiteral("Imprimir logomarca"), ajustes, la);
    ckImprimeDescAcre
        = Caixa(QStringLiteral("ckImprimeDescAcre"), QString::fromUtf8("Imprimir Descontos e Acréscimos"), ajustes, la);
    ckImprimeBarras
        = Caixa(QStringLiteral("ckImprimeBarras"), QString::fromUtf8("Imprimir código de barras"), ajustes, la);
    ckDuasVias = Caixa(QStringLiteral("ckDuasVias"), QStringLiteral("Imprimir comprovantes em duas vias"), ajustes, la);
    ckTef = Caixa(QStringLiteral("ckTef"),
        QString::fromUtf8("Não imprimir via TEF do cliente quando não imprimir o danfe"), ajustes, la);
    ckTefEst
        = Caixa(QStringLiteral("ckTefEst"), QString::fromUtf8("Não imprimir via TEF do estabelecimento"), ajustes, la);
    rodape(ajustes, la, [this] { SalvarAjustesClick(); });

    QWidget* modo = pagina(QString::fromUtf8("Modo de impressão"));
    auto* lm = new QVBoxLayout(modo);
    // The group's ids are saved as Imp_Forma: picking "Imprimir automaticamente" gives 1, the
    // second position counted from 0. The two groups below work the same way for Imp_Modelo and
    // Imp_Offline.
    gbImp_Forma = Opcoes(QString::fromUtf8("Impressão do Danfe"),
        { QString::fromUtf8("Impressão manual"), QStringLiteral("Imprimir automaticamente"),
            QString::fromUtf8("Chamar a tela de impressão") },
        modo, lm);
    gbImp_Modelo = Opcoes(
        QString::fromUtf8("Padrão de impressão"), { QStringLiteral("Resumida"), QStringLiteral("Completa") }, modo, lm);
    gbImp_Offline = Opcoes(QString::fromUtf8("Padrão de impressão off-line"),
        { QStringLiteral("Duas vias"), QStringLiteral("Uma via"), QString::fromUtf8("Não imprimir") }, modo, lm);
    rodape(modo, lm, [this] { SalvarModoImpressaoClick(); });

    QWidget* logo = pagina(QStringLiteral("Logo Danfe"));
    auto* ll = new QVBoxLayout(logo);
    ImageLogo = new QLabel(logo);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setMinimumSize(200, 100);
    ll->addWidget(ImageLogo);
    ll->addWidget(Botao(QStringLiteral("Carregar imagem"), logo, [this] { CarregarImagemClick(); }));
    ll->addWidget(Botao(QStringLiteral("Salvar logomarca na pasta"), logo, [this] { SalvarLogoClick(); }));
    ll->addWidget(Botao(QStringLiteral("Upload para a impressora"), logo, [this] { UploadLogoClick(); }));

    QWidget* email = pagina(QStringLiteral("E-mail"));
    auto* le = new QVBoxLayout(email);
    auto* campos = new QFormLayout;
    const auto texto = [email](const QString& nome) {
        auto* campo = new QLineEdit(email);
        campo->setObjectName(nome);
        return campo;
    };
    edSmtp = texto(QStringLiteral("edSmtp"));
    edEmail = texto(QStringLiteral("edEmail"));
    edUser = texto(QStringLiteral("edUser"));
    edSenha = texto(QStringLiteral("edSenha"));
    edSenha->setEchoMode(QLineEdit::Password);
    edPorta = texto(QStringLiteral("edPorta"));
    edPorta->setValidator(new QIntValidator(0, 65535, edPorta));
    campos->addRow(QStringLiteral("Servidor SMTP"), edSmtp);
    campos->addRow(QStringLiteral("Email Remetente"), edEmail);
    campos->addRow(QString::fromUtf8("Usuário"), edUser);
    campos->addRow(QStringLiteral("Senha"), edSenha);
    campos->addRow(QStringLiteral("Porta"), edPorta);
    le->addLayout(campos);
    ckSSL = Caixa(QStringLiteral("ckSSL"), QString::fromUtf8("Usar autenticação SSL"), email, le);
    ckTLS = Caixa(QStringLiteral("ckTLS"), QString::fromUtf8("Usar autenticação TLS"), email, le);
    ckEnviaAuto = Caixa(
        QStringLiteral("ckEnviaAuto"), QStringLiteral("Enviar email sempre que o campo estiver preechido"), email, le);
    rodape(email, le, [this] { SalvarEmailClick(); });

    QWidget* cep = pagina(QStringLiteral("WS CEP"));
    auto* lc = new QVBoxLayout(cep);
    // Not editable, unlike the lists of the printer page: its index, not its text, is saved as
    // WSCep. With fourteen items the valid values run from 0 to 13, and the order of the items
    // must not change.
    ComboCep = new QComboBox(cep);
    ComboCep->setObjectName(QStringLiteral("ComboCep"));
    ComboCep->addItems({ QStringLiteral("Nenhum"), QStringLiteral("BuscarCep"), QStringLiteral("CepLivre"),
        QStringLiteral("RepublicaVirtual"), QStringLiteral("Bases4you"), QStringLiteral("RNSolucoes"),
        QStringLiteral("KingHost"), QStringLiteral("ByJG"), QStringLiteral("Correios"), QStringLiteral("DevMedia"),
        QStringLiteral("ViaCep"), QStringLiteral("CorreiosSIGEP"), QStringLiteral("CepAberto"),
        QStringLiteral("WSCep") });
    lc->addWidget(ComboCep);
    rodape(cep, lc, [this] { SalvarCepClick(); });

    // S@T: the document type of the states with the SAT.
    tsSat = new QWidget(this);
    auto* ls = new QVBoxLayout(tsSat);
    rgPadraoDoc = Opcoes(QStringLiteral("S@T"),
        { QString::fromUtf8("NFC-e padrão"), QString::fromUtf8("S@T Padrão"), QStringLiteral("Somente S@T"),
            QString::fromUtf8("Deixar o usuário escolher"), QStringLiteral("Somente NFC-e") },
        tsSat, ls);
    // This page shares its save method with the print mode page, so a Save on either one stores
    // the choices of both.
    rodape(tsSat, ls, [this] { SalvarModoImpressaoClick(); });
}

void TfmConfigSistema::CriaOutras()
{
    tsNotas = new QWidget(PageControl);
    auto* ln = new QVBoxLayout(tsNotas);
    // The notes hold accented letters as UTF-8 bytes, hence the explicit conversion.
    auto* notas = new QPlainTextEdit(QString::fromUtf8(NotasVersao), tsNotas);
    notas->setReadOnly(true);
    ln->addWidget(notas);
    PageControl->addTab(tsNotas, QString::fromUtf8("Notas da versão"));

    tsOutras = new QWidget(PageControl);
    auto* lo = new QVBoxLayout(tsOutras);
    ckPixAvulso
        = Caixa(QStringLiteral("ckPixAvulso"), QStringLiteral("Usar PIX Avulso no lugar de cheque"), tsOutras, lo);
    ckPrintQrCode
        = Caixa(QStringLiteral("ckPrintQrCode"), QStringLiteral("Imprimir QR Code do Pense PIX"), tsOutras, lo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(Botao(QStringLiteral("Salvar"), tsOutras, [this] { SalvarOutrasClick(); }));
    botoes->addWidget(Botao(QStringLiteral("Fechar"), tsOutras, [this] { reject(); }));
    lo->addStretch();
    lo->addLayout(botoes);
    PageControl->addTab(tsOutras, QString::fromUtf8("Outras Opções"));
}

// Copies the settings into the controls, decides which state-bound controls are seen, and connects
// the boxes that act at once. Each of these boxes gets its value before its connection is made;
// otherwise loading would itself count as a change by the user.
void TfmConfigSistema::Carrega()
{
    // The S@T page in SP only, the certificates in AM and CE only.
    const QString uf = UfDaLoja();
    // As a tab the page is placed by the tab widget. Elsewhere it is still a direct child of the
    // dialog, outside its layout, and would be painted over the other controls if it were not
    // hidden.
    if (uf == QLatin1String("SP"))
        PageControl->insertTab(2, tsSat, QStringLiteral("S@T"));
    else
        tsSat->hide();
    btCertificado->setVisible(uf == QLatin1String("AM") || uf == QLatin1String("CE"));
    PageControl->setCurrentWidget(tsImpressao);
    PageImpressao->setCurrentIndex(0);

    const TConfigNFE& config = Config();
    MostraTexto(ListPrinter, config.Impressora_Danfe);
    MostraTexto(ListMarcas, ParametrosSistema.ModeloGaveta);
    MostraTexto(ListPorta, ParametrosSistema.PortaGaveta);
    ckEscPos->setChecked(config.Impressao_Esc_Pos);
    ckGuilhotina->setChecked(config.Cortar_Cupom);
    ckGaveta->setChecked(ParametrosSistema.Gaveta);
    // "Cortar" applies at once.
    connect(ckGuilhotina, &QCheckBox::toggled, this, [](bool marcado) { Config().Cortar_Cupom = marcado; });
    edAvanco->setValue(config.LinhasFinalCupom);
    edLinhasItem->setValue(config.LinhasEntreItens);
    edMargem->setValue(config.MargemDanfe);
    edResolucao->setValue(config.ResolucaoDanfe);
    edTamQrCode->setValue(config.TamanhoQrCode);
    edMsgFixa->setText(ParametrosSistema.MensagemFixa);
    ckItemLinha->setChecked(config.ImprimirItemUmaLinha);
    ckLogoLateral->setChecked(config.LogoLateral);
    ckQrCodeLateral->setChecked(config.QrCodeLateral);
    ckImprimirLogo->setChecked(config.ImprimirLogo);
    ckImprimeDescAcre->setChecked(config.ImprimirDescontoAcrescimo);
    ckImprimeBarras->setChecked(config.ImprimirBarras);
    ckDuasVias->setChecked(config.ComprovanteDuasVias);
    ckTef->setChecked(config.IgnoraPrimeiraViaTef);
    ckTefEst->setChecked(config.NaoImprimirViaTefEstabelecimento);
    Escolhe(gbImp_Forma, config.Imp_Forma);
    Escolhe(gbImp_Modelo, config.Imp_Modelo);
    Escolhe(gbImp_Offline, config.Imp_Offline);
    // Loaded even where the S@T page is hidden, because SalvarModoImpressaoClick reads this group
    // in any state. Checking the stored option here makes such a save write the same number back.
    Escolhe(rgPadraoDoc, config.MetodoContingenciaSat);
    // A stored number outside the list falls back to the first item: 20 or -1 both show "Nenhum".
    // Saving the page afterwards stores that 0.
    ComboCep->setCurrentIndex(config.WSCep >= 0 && config.WSCep < ComboCep->count() ? config.WSCep : 0);
    // Set ahead of the connection at the end of this method, so that opening the window does not
    // write the scale's key to the ini file.
    ckBalanca->setChecked(ParametrosSistema.Balanca);
    ckProtocoloW->setChecked(false);
    ckPixAvulso->setChecked(ConfigPense.Avulso);
    ckPrintQrCode->setChecked(ConfigPense.ImprimeQrCode);
    ListPortaBal->addItems(PortasSeriaisCom());
    CarregaImagem(PastaPrograma() + QStringLiteral("LogoEmpresa.bmp"));
    // The e-mail settings are an object of their own within the configuration, and
    // SalvarEmailClick writes back to this same object.
    const TConfigEmail& email = *config.ConfigEmail;
    edSmtp->setText(email.SmtpHost);
    edEmail->setText(email.SmtpEmail);
    edUser->setText(email.SmtpUser);
    edSenha->setText(email.SmtpPasswd);
    edPorta->setText(QString::number(email.SmtpPort));
    ckSSL->setChecked(email.SSL);
    ckTLS->setChecked(email.TLS);
    ckEnviaAuto->setChecked(email.Automatico);
    MostraSistema();
    // The scale settings follow their boxes at once.
    connect(ckBalanca, &QCheckBox::toggled, this, [](bool marcado) {
        ParametrosSistema.Balanca = marcado;
        GravaValorIni(NorvaIni, QStringLiteral("BALANCA"), QStringLiteral("Ativo"), BoolToSimNao(marcado));
    });
    connect(ckProtocoloW, &QCheckBox::toggled, this, [](bool marcado) {
        GravaValorIni(NorvaIni, QStringLiteral("BALANCA"), QStringLiteral("ProtocoloW"), BoolToSimNao(marcado));
    });
}

void TfmConfigSistema::MostraSistema()
{
    // There is no Windows version here: the system line names the operating system and its kernel.
    ParametrosSistema.sBits = QSysInfo::WordSize == 64 ? QStringLiteral("64") : QStringLiteral("32");
    ParametrosSistema.VersaoWin = -1;
    lbSistema->setText(QSysInfo::prettyProductName() + QStringLiteral(" | ") + ParametrosSistema.sBits
        + QStringLiteral(" bits |") + QSysInfo::kernelVersion());
}

// Selects a page by its visible tab title, so callers must pass exactly the text given to addTab.
// A title that matches no tab, such as the S@T one outside SP, leaves the current page as it is.
void TfmConfigSistema::MostraPagina(const QString& pagina)
{
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->tabText(i) == pagina)
            PageControl->setCurrentIndex(i);
    // With a forced update the page starts the timer by itself, and the disabled button keeps the
    // user from starting a download alongside it. The test looks at the page now shown, so it also
    // holds if that page was already current.
    if (PageControl->currentWidget() == tsAtualizacao && SessaoVenda.ForcaAtualizacao) {
        btDownload->setEnabled(false);
        Gauge->setValue(5);
        tmAtualiza->start();
    }
}

void TfmConfigSistema::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // Closing drops what was typed but not saved, yet it rolls nothing back: "Cortar" and the
        // scale boxes have already changed the settings when they were toggled.
        reject();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfmConfigSistema::Gravado()
{
    MensagemEnter(Gravada);
}

// Writes from memory and reads no control, so callers copy their controls first. Everything in the
// list goes out each time: "Cortar" toggled on the printer page and never saved there still
// reaches the file when the CEP page is saved. The print mode choices and the e-mail settings are
// not in the list, since their save methods store them by other calls.
void TfmConfigSistema::GravaFileConfig()
{
    const TConfigNFE& c = Config();
    const QString nfc = QStringLiteral("NFC");
    // Fixes the file name and converts the key, so each call below states just section, key and
    // value. Section and key together identify a stored value, and renaming either would leave the
    // old entry behind in the file.
    const auto grava = [](const QString& secao, const char* chave, const QString& valor) {
        GravaValorIni(NorvaIni, secao, QString::fromLatin1(chave), valor);
    };
    grava(nfc, "ImpressoraDanfe", c.Impressora_Danfe);
    grava(nfc, "ImpressaoDireta", BoolToSimNao(c.Impressao_Esc_Pos));
    grava(nfc, "CortaCupom", BoolToSimNao(c.Cortar_Cupom));
    grava(nfc, "LinhasFinalCupom", QString::number(c.LinhasFinalCupom));
    grava(nfc, "MargemDanfe", FloatToStr(c.MargemDanfe));
    grava(nfc, "ResolucaoDanfe", QString::number(c.ResolucaoDanfe));
    grava(nfc, "LinhasEntreItens", QString::number(c.LinhasEntreItens));
    grava(nfc, "ImprimirItemUmaLinha", BoolToSimNao(c.ImprimirItemUmaLinha));
    grava(nfc, "LogoLateral", BoolToSimNao(c.LogoLateral));
    grava(nfc, "ImprimirLogo", BoolToSimNao(c.ImprimirLogo));
    grava(nfc, "QrCodeLateral", BoolToSimNao(c.QrCodeLateral));
    grava(nfc, "ImprimirDescontoAcrescimo", BoolToSimNao(c.ImprimirDescontoAcrescimo));
    grava(nfc, "ImprimirBarras", BoolToSimNao(c.ImprimirBarras));
    grava(nfc, "ComprovanteDuasVias", BoolToSimNao(c.ComprovanteDuasVias));
    grava(nfc, "IgnoraPrimeiraViaTef", BoolToSimNao(c.IgnoraPrimeiraViaTef));
    grava(nfc, "NaoImprimirViaTefEstabelecimento", BoolToSimNao(c.NaoImprimirViaTefEstabelecimento));
    grava(nfc, "WSCep", QString::number(c.WSCep));
    grava(nfc, "MensagemFixa", ParametrosSistema.MensagemFixa);
    grava(nfc, "TamanhoQrCode", QString::number(c.TamanhoQrCode));
    // From here on the values come from ConfigPense and ParametrosSistema instead of the fiscal
    // configuration, each group under its own section.
    const QString caixa = QStringLiteral("CAIXA");
    grava(caixa, "PixAvulso", BoolToSimNao(ConfigPense.Avulso));
    grava(caixa, "PrintQrZerudAvi", BoolToSimNao(ConfigPense.ImprimeQrCode));
    const QString gaveta = QStringLiteral("GAVETA");
    grava(gaveta, "Modelo", ParametrosSistema.ModeloGaveta);
    grava(gaveta, "Porta", ParametrosSistema.PortaGaveta);
    grava(gaveta, "Ativo", BoolToSimNao(ParametrosSistema.Gaveta));
}

void TfmConfigSistema::SalvarImpressoraClick()
{
    TConfigNFE& c = Config();
    // The returned bool is not needed in these three calls. A list still on its placeholder leaves
    // its setting alone, so with no port chosen PortaGaveta keeps its former value and
    // GravaFileConfig writes that one again.
    TextoEscolhido(ListPrinter, c.Impressora_Danfe);
    TextoEscolhido(ListMarcas, ParametrosSistema.ModeloGaveta);
    TextoEscolhido(ListPorta, ParametrosSistema.PortaGaveta);
    c.Impressao_Esc_Pos = ckEscPos->isChecked();
    c.Cortar_Cupom = ckGuilhotina->isChecked();
    ParametrosSistema.Gaveta = ckGaveta->isChecked();
    // Called after the assignments above, so that the DANFE configuration is refreshed once the
    // new values are in place, and before the file is written.
    DMNfce->AtualizaConfiguracaoDanfe();
    GravaFileConfig();
    Gravado();
    btFechar->setFocus();
}

// Stores the adjustments page. The spin boxes have already limited their numbers to the ranges set
// in CriaImpressao, so no further check is made here.
void TfmConfigSistema::SalvarAjustesClick()
{
    TConfigNFE& c = Config();
    c.LinhasFinalCupom = edAvanco->value();
    c.LinhasEntreItens = edLinhasItem->value();
    c.MargemDanfe = edMargem->value();
    c.ResolucaoDanfe = edResolucao->value();
    c.TamanhoQrCode = edTamQrCode->value();
    // An emptied message keeps the former one.
    if (!edMsgFixa->text().trimmed().isEmpty())
        ParametrosSistema.MensagemFixa = edMsgFixa->text();
    c.ImprimirItemUmaLinha = ckItemLinha->isChecked();
    c.LogoLateral = ckLogoLateral->isChecked();
    c.QrCodeLateral = ckQrCodeLateral->isChecked();
    c.ImprimirLogo = ckImprimirLogo->isChecked();
    c.ImprimirDescontoAcrescimo = ckImprimeDescAcre->isChecked();
    c.ImprimirBarras = ckImprimeBarras->isChecked();
    c.ComprovanteDuasVias = ckDuasVias->isChecked();
    c.IgnoraPrimeiraViaTef = ckTef->isChecked();
    c.NaoImprimirViaTefEstabelecimento = ckTefEst->isChecked();
    DMNfce->AtualizaConfiguracaoDanfe();
    GravaFileConfig();
    Gravado();
    btFechar->setFocus();
}

void TfmConfigSistema::SalvarModoImpressaoClick()
{
    TConfigNFE& c = Config();
    // checkedId is -1 when no button is checked, which happens if the stored number had no button.
    // The current value then stays instead of being replaced by -1: a stored 7 remains 7.
    const auto escolhido
        = [](QButtonGroup* grupo, int atual) { return grupo->checkedId() >= 0 ? grupo->checkedId() : atual; };
    c.Imp_Forma = escolhido(gbImp_Forma, c.Imp_Forma);
    c.Imp_Modelo = escolhido(gbImp_Modelo, c.Imp_Modelo);
    c.Imp_Offline = escolhido(gbImp_Offline, c.Imp_Offline);
    c.MetodoContingenciaSat = escolhido(rgPadraoDoc, c.MetodoContingenciaSat);
    // The confirmation depends on the result of GravaCfgImp, unlike on the pages that use
    // GravaFileConfig, where it follows each save.
    if (DMNfce->GravaCfgImp())
        Gravado();
    // GravaFileConfig does not write this key and is not called here, so the method has to write
    // it itself.
    GravaValorIni(NorvaIni, QStringLiteral("NFC"), QStringLiteral("MetodoContingenciaSat"),
        QString::number(c.MetodoContingenciaSat));
    btFechar->setFocus();
}

void TfmConfigSistema::SalvarEmailClick()
{
    // A reference into the shared configuration: the new values are in memory before GravaCfgEmail
    // runs, and they stay there whatever it returns.
    TConfigEmail& email = *Config().ConfigEmail;
    email.SmtpHost = edSmtp->text();
    email.SmtpEmail = edEmail->text();
    email.SmtpUser = edUser->text();
    email.SmtpPasswd = edSenha->text();
    // The validator limits typing to the range up to 65535, but the edit can be left empty; toInt
    // then gives 0 as the port.
    email.SmtpPort = edPorta->text().toInt();
    email.SSL = ckSSL->isChecked();
    email.TLS = ckTLS->isChecked();
    email.Automatico = ckEnviaAuto->isChecked();
    if (DMNfce->GravaCfgEmail())
        Gravado();
    btFechar->setFocus();
}

void TfmConfigSistema::SalvarCepClick()
{
    // The index is the stored value, so 0 means that no CEP service is chosen.
    Config().WSCep = ComboCep->currentIndex();
    DMNfce->AtualizaConfiguracaoDanfe();
    GravaFileConfig();
    Gravado();
    btFechar->setFocus();
}

void TfmConfigSistema::SalvarOutrasClick()
{
    // ConfigPense has to be set before GravaFileConfig, which takes both values from it for the
    // CAIXA section. The message asks for a restart in place of the usual confirmation.
    ConfigPense.Avulso = ckPixAvulso->isChecked();
    ConfigPense.ImprimeQrCode = ckPrintQrCode->isChecked();
    GravaFileConfig();
    MensagemEnter(QStringLiteral("Reinicie o Norva para atualizar a configuração!"));
    btFechar->setFocus();
}

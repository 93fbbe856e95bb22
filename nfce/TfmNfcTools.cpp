/*
 * Builds the NFC-e maintenance window and runs its lookup, key repair and voiding pages. A lookup
 * fills info_ and the result panel. The authority query then works on the document held by the
 * shared fiscal component, taken from the database or from a file the operator opened, as
 * IsCarregaXmlBco tells. An answer that the document is known there shows the save button, and the
 * save goes through VerificaRepara before it writes anything. The steps must therefore run in that
 * order: lookup, query, save. Voiding is independent of them and needs its own authorisation.
 */
#include "nfce/TfmNfcTools.h"

#include "core/ArquivosIni.h"
#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/InterfaceOperador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A button of the window: its underlined letter answers without Alt, and Enter presses it while it
// has the focus.
QPushButton* Botao(const QString& texto, const char* nome)
{
    auto* botao = new QPushButton(texto);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setAutoDefault(true);
    return botao;
}

// The field is created without a parent; the form takes it over, and it gets its parent widget
// once that form belongs to a page's layout. A caller that builds a form and never attaches it
// would leave the field without an owner.
QLineEdit* Campo(QFormLayout* grupo, const QString& rotulo, const char* nome, bool leitura = false)
{
    auto* campo = new QLineEdit;
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(leitura);
    grupo->addRow(rotulo, campo);
    return campo;
}

// The label returned is the value beside the caption, still empty here; btConsultaClick writes the
// text into it.
QLabel* Rotulo(QFormLayout* grupo, const QString& rotulo)
{
    auto* valor = new QLabel;
    grupo->addRow(rotulo, valor);
    return valor;
}

// Without a fiscal configuration the series is 0, and CodigoConsulta then gives back the typed
// number as it is.
int Serie()
{
    return ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
}

// The text of the first element of that name in the document.
QString Elemento(const QString& xml, const QString& nome)
{
    // The pattern takes an element without attributes and without child elements. A name that is
    // absent gives an empty string, which toInt() turns into 0, so callers that compare numbers
    // see 0 for a missing field.
    const QRegularExpression er(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
    return er.match(xml).captured(1);
}

} // namespace

TfmNfcTools::TfmNfcTools(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNfcTools"));
    setWindowTitle(QStringLiteral("NFC-e"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    // Every tab shown whole: the window is at least as wide as its tabs.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    layout->addWidget(PageControl1);

    // "Consultar Status "
    auto* consulta = new QWidget;
    auto* lc = new QVBoxLayout(consulta);
    lc->addWidget(new QLabel(QStringLiteral("Consultar Status da NFC-e no Banco de Dados")));
    auto* fc = new QFormLayout;
    // The series is read-only because it comes from the terminal's configuration; the sale code is
    // formed from Serie() and not from this text.
    edSerie = Campo(fc, QStringLiteral("Numero de Serie:"), "edSerie", true);
    edNumero = Campo(fc, QStringLiteral("Numero da Nota:"), "edNumero");
    lc->addLayout(fc);
    btConsulta = Botao(QStringLiteral("&Consultar"), "btConsulta");
    lc->addWidget(btConsulta);
    pnResultado = new QWidget;
    auto* lr = new QVBoxLayout(pnResultado);
    auto* fr = new QFormLayout;
    lbCabecalho = new QLabel;
    fr->addRow(lbCabecalho);
    lbChave = Rotulo(fr, QStringLiteral("Chave:"));
    lbData = Rotulo(fr, QStringLiteral("Data Emissão:"));
    lbValor = Rotulo(fr, QStringLiteral("Valor:"));
    lbSituacao = Rotulo(fr, QStringLiteral("Situação:"));
    lbStatusEnvio = Rotulo(fr, QStringLiteral("Status de envio:"));
    lbProtocolo = Rotulo(fr, QStringLiteral("Protocolo de recebimento:"));
    lr->addLayout(fr);
    mmXml = new QPlainTextEdit;
    mmXml->setReadOnly(true);
    lr->addWidget(mmXml);
    auto* br = new QHBoxLayout;
    btSefaz = Botao(QStringLiteral("Consultar na &SEFAZ"), "btSefaz");
    btGravaDoc = Botao(QStringLiteral("&Atualizar Dados"), "btGravaDoc");
    btFileXml = Botao(QStringLiteral("Abrir &XML"), "btFileXml");
    btVoltar = Botao(QStringLiteral("&Voltar"), "btVoltar");
    for (QPushButton* b : { btSefaz, btGravaDoc, btFileXml, btVoltar })
        br->addWidget(b);
    lr->addLayout(br);
    lc->addWidget(pnResultado);
    // The panel stays hidden until a lookup finds a sale, so its buttons can't be clicked while
    // info_ is still empty.
    pnResultado->hide();
    PageControl1->addTab(consulta, QStringLiteral("Consultar Status "));

    // "Inutilizar faixa"
    auto* inutiliza = new QWidget;
    auto* li = new QVBoxLayout(inutiliza);
    li->addWidget(new QLabel(QStringLiteral("Inutilizar faixa de notas na SEFAZ")));
    auto* fi = new QFormLayout;
    edSerieInu = Campo(fi, QStringLiteral("Numero de Serie:"), "edSerieInu", true);
    edNotaIni = Campo(fi, QStringLiteral("Nota inicial:"), "edNotaIni");
    edNotaFin = Campo(fi, QStringLiteral("Nota Final:"), "edNotaFin");
    li->addLayout(fi);
    btInutiliza = Botao(QStringLiteral("&Inutilizar"), "btInutiliza");
    li->addWidget(btInutiliza);
    PageControl1->addTab(inutiliza, QStringLiteral("Inutilizar faixa"));

    // "Exportar XML"
    auto* exporta = new QWidget;
    auto* le = new QVBoxLayout(exporta);
    auto* fe = new QFormLayout;
    cbMes = new QComboBox;
    fe->addRow(QStringLiteral("Mês:"), cbMes);
    edPasta = Campo(fe, QStringLiteral("Pasta:"), "edPasta", true);
    le->addLayout(fe);
    chkProtocolo = new QCheckBox(QStringLiteral("Gerar apenas NFC-e com protocolo"));
    chkNfc = new QCheckBox(QStringLiteral("Gerar NFC-e"));
    chkCfe = new QCheckBox(QStringLiteral("Gerar CF-e"));
    chkProtocolo->setChecked(true);
    chkNfc->setChecked(true);
    for (QCheckBox* c : { chkProtocolo, chkNfc, chkCfe })
        le->addWidget(c);
    auto* be = new QHBoxLayout;
    btLocaliza = Botao(QStringLiteral("&Localizar"), "btLocaliza");
    btExporta = Botao(QStringLiteral("&Exportar"), "btExporta");
    btEmail = Botao(QStringLiteral("E-&mail"), "btEmail");
    // Both stay disabled until btLocalizaClick finds documents in the chosen month.
    btExporta->setEnabled(false);
    btEmail->setEnabled(false);
    for (QPushButton* b : { btLocaliza, btExporta, btEmail })
        be->addWidget(b);
    le->addLayout(be);
    mmLista = new QPlainTextEdit;
    mmLista->setReadOnly(true);
    le->addWidget(mmLista);
    pbExporta = new QProgressBar;
    le->addWidget(pbExporta);
    pnEmail = new QWidget;
    auto* lm = new QFormLayout(pnEmail);
    edEmail = Campo(lm, QStringLiteral("Endereço de e-mail:"), "edEmail");
    btSendMail = Botao(QStringLiteral("E&nviar"), "btSendMail");
    lm->addRow(btSendMail);
    lbResultado1 = new QLabel;
    lbResultado2 = new QLabel;
    lm->addRow(lbResultado1);
    lm->addRow(lbResultado2);
    pnEmail->hide();
    le->addWidget(pnEmail);
    PageControl1->addTab(exporta, QStringLiteral("Exportar XML"));

    CriaPaginaStatusSat();

    lbAguarde = new QLabel(QStringLiteral("Verificando NFC-e..."));
    lbAguarde->hide();
    layout->addWidget(lbAguarde);
    auto* fechar = Botao(QStringLiteral("&Fechar (Esc)"), "btFechar");
    layout->addWidget(fechar);

    // The handlers are plain methods called from lambdas. With this as the context object, the
    // connections end together with the window.
    connect(btConsulta, &QPushButton::clicked, this, [this] { btConsultaClick(); });
    connect(btSefaz, &QPushButton::clicked, this, [this] { btSefazClick(); });
    connect(btGravaDoc, &QPushButton::clicked, this, [this] { btGravaDocClick(); });
    connect(btFileXml, &QPushButton::clicked, this, [this] { btFileXmlClick(); });
    connect(btVoltar, &QPushButton::clicked, this, [this] { btVoltarClick(); });
    connect(btInutiliza, &QPushButton::clicked, this, [this] { btInutilizaClick(); });
    connect(btLocaliza, &QPushButton::clicked, this, [this] { btLocalizaClick(); });
    connect(btExporta, &QPushButton::clicked, this, [this] { btExportaClick(); });
    connect(btEmail, &QPushButton::clicked, this, [this] { btEmailClick(); });
    connect(btSendMail, &QPushButton::clicked, this, [this] { btSendMailClick(); });
    connect(fechar, &QPushButton::clicked, this, [this] { reject(); });

    // FormCreate
    edSerie->setText(QString::number(Serie()));
    edSerieInu->setText(QString::number(Serie()));
    // The trailing slash matters: btExportaClick appends the names of its subfolders directly to
    // this text.
    edPasta->setText(PastaPrograma() + QStringLiteral("#XML_GERADO_BD/"));
    const QDate hoje = Hoje();
    for (int i = 0; i < 12; ++i) {
        // The twelve months run from the current one backwards: in January 2025 the list goes from
        // 2025-01 to 2024-02. The year-month form with a hyphen is what AtualizaPeriodo splits
        // again, so the two must change together.
        const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-i);
        cbMes->addItem(
            QStringLiteral("%1-%2").arg(mes.year(), 4, 10, QLatin1Char('0')).arg(mes.month(), 2, 10, QLatin1Char('0')));
    }
    cbMes->setCurrentIndex(0);
    // Gives PeriodoIni and PeriodoFim valid values from the start; the export handlers read the
    // box again when they run.
    AtualizaPeriodo();
}

// The tab widget reports a page change while its pages are being removed, and that happens in the
// base destructor, when this class's part of the object no longer exists. Cutting the connections
// first keeps such a signal from reaching it.
TfmNfcTools::~TfmNfcTools()
{
    // The pages go with the window after this: none of them is shown any more.
    disconnect(PageControl1, nullptr, this, nullptr);
    ParaStatusSat();
}

// The repaint is immediate because the calls that follow hold the thread until they return, and an
// ordinary update would be painted after the work is over.
void TfmNfcTools::MostraAguarde(const QString& texto)
{
    lbAguarde->setText(texto);
    lbAguarde->show();
    lbAguarde->repaint();
}

// With series 3, the number 1234 becomes 3001234, while 3001234 typed in full is taken as it
// stands. Empty or non-numeric text counts as 0 and gives the bare series code, 3000000.
int TfmNfcTools::CodigoConsulta() const
{
    const int numero = edNumero->text().trimmed().toInt();
    return numero < 1000000 ? Serie() * 1000000 + numero : numero;
}

void TfmNfcTools::btConsultaClick()
{
    // Each lookup goes back to the stored document; a file opened earlier for another sale no
    // longer counts.
    IsCarregaXmlBco = true;
    btConsulta->setEnabled(false);
    // The action buttons are hidden before the search and come back according to its result.
    // btGravaDoc comes back later still, after the authority confirms the document in
    // btSefazClick.
    btFileXml->hide();
    btSefaz->hide();
    btSefaz->setEnabled(true);
    btGravaDoc->hide();
    btGravaDoc->setEnabled(true);
    const int codigo = CodigoConsulta();
    // info_ is the state that the other handlers of this page work from: the emission date, the
    // key, the number and the series all come from this read.
    if (!DMNfce->LeInfoNfc(codigo, info_)) {
        MensagemEsc(QStringLiteral("Nota não encontrada!"));
        btConsulta->setEnabled(true);
        return;
    }
    // A copy of the stored document goes to the program folder and replaces the previous one. If
    // the file can't be opened, the lookup simply goes on without it.
    QFile copia(PastaPrograma() + QStringLiteral("xtemp.xml"));
    if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copia.write(info_.Xml.toUtf8());
    mmXml->setPlainText(info_.Xml);
    lbCabecalho->setText(QStringLiteral("NFC: ") + info_.nNF + QStringLiteral("  Série: ") + info_.serie);
    lbChave->setText(SoNumeros(info_.Id));
    lbData->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), info_.DataEmissao));
    lbValor->setText(info_.vNF);
    lbSituacao->setText(info_.Status);
    lbStatusEnvio->setText(info_.cStat + QStringLiteral(" - ") + info_.xMotivo);
    lbProtocolo->setText(info_.nProt + QStringLiteral(" ") + info_.dhRecbto);
    pnResultado->show();
    // A sale that already has a protocol needs no query, so the focus goes to the way back.
    // Without one, the operator may ask the authority or first open a file with the document.
    if (!info_.nProt.isEmpty()) {
        btVoltar->setFocus();
    } else {
        btFileXml->show();
        btSefaz->show();
        btSefaz->setFocus();
    }
    btConsulta->setEnabled(true);
}

// Asks the authority about the looked-up sale by its access key. When the answer says that the
// number exists under another key, the document is rebuilt with the key of the other emission type
// and asked about once more. Nothing is saved as the outcome here; a positive answer just offers
// btGravaDoc.
void TfmNfcTools::btSefazClick()
{
    btSefaz->setEnabled(false);
    const int codigo = CodigoConsulta();
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    // Shared by the first and the second query. The protocol is read when the lambda runs, so it
    // is the one of the latest answer.
    const auto consta = [&] {
        MensagemEnter(QStringLiteral("Consta na base da Sefaz com o protocolo: ")
            + componente.WebServices().Consulta().Protocolo);
        btGravaDoc->show();
        btGravaDoc->setEnabled(true);
        btGravaDoc->setFocus();
    };
    try {
        // With a file opened by the operator this load is skipped, since the component already
        // holds that document and loading the stored one would take its place.
        if (IsCarregaXmlBco)
            DMNfce->CarregaXmlBco(codigo, true);
        MostraAguarde(QStringLiteral("Verificando NFC-e..."));
        // The component works in the folder of the sale's own month during the query; the current
        // month is set again at the end of the method.
        DMNfce->ConfiguraPastaMes(info_.DataEmissao);
        // With no document in the component there is no key to ask about, and the query is
        // skipped.
        if (componente.NotasFiscais().Count() > 0) {
            // The key has to belong to the document being checked: the stored Id reduced to its
            // digits, or the key of the opened file.
            const QString chave = IsCarregaXmlBco ? SoNumeros(info_.Id) : componente.NotasFiscais().Items(0).NumID();
            cStatConsulta_ = DMNfce->ConsultaChaveSefaz(chave);
            const int c = cStatConsulta_;
            // Both codes mean that the authority has the document, so the save is offered for
            // either.
            if (c == 100 || c == 101) {
                consta();
            } else if (c == 217) {
                MensagemEsc(QString::number(c) + QStringLiteral(" - NF-e não consta na base de dados da SEFAZ"));
            } else if (c == 539 || c == 613) {
                // The authority knows the number under the key of the other emission type.
                const QString nova = TDMNfce::ChaveNfeOfToChaveNfeOn(chave);
                MensagemEsc(QStringLiteral("Consultando ") + nova + QStringLiteral("[") + QString::number(c)
                    + QStringLiteral("]"));
                // c2 starts as the first answer. If the document can't be rebuilt with the new
                // key, or the second query raises an error, the code reported is still the one
                // that led here; after a first answer of 539, the message shows 539.
                int c2 = c;
                // The component must hold the document under the new key before the query, because
                // the later save compares that document's key with the key the authority answered
                // for.
                if (DMNfce->CarregaXmlBcoChave(codigo, chave, nova)) {
                    try {
                        c2 = DMNfce->ConsultaChaveSefaz(nova);
                    } catch (const std::exception& erro) {
                        MensagemEsc(QStringLiteral("Erro: ") + MensagemErro(erro));
                        c2 = c;
                    }
                }
                cStatConsulta_ = c2;
                if (c2 == 100) {
                    consta();
                } else {
                    MensagemEsc(QStringLiteral("Retornou o erro ") + QString::number(c2));
                    if (c2 == 613)
                        btFileXml->show();
                    btVoltar->setFocus();
                }
            } else {
                MensagemEsc(QStringLiteral("Retornou o erro ") + QString::number(c));
                btVoltar->setFocus();
            }
        }
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro: ") + MensagemErro(erro));
    }
    // Placed after the try block so that it also runs when the query fails; otherwise the
    // component would go on using the folder of an old month.
    DMNfce->ConfiguraPastaMes(Agora());
    lbAguarde->hide();
}

// Checks, from the cheapest to the most expensive, that the loaded document may be stored: there
// is one, its key agrees with its fields and with the authority's answer, its signature verifies
// and it passes its schema. It stops at the first failure and leaves the reason in erro; it
// changes nothing in the database.
bool TfmNfcTools::VerificaRepara(QString& erro)
{
    TVEZuNFe* componente = DMDados->AcNFC;
    if (!componente || componente->NotasFiscais().Count() == 0) {
        erro = QStringLiteral("Nenhum documento carregado!");
        return false;
    }
    NotaFiscal& nota = componente->NotasFiscais().Items(0);
    // The fields sit at fixed positions of the 44-digit key: series at 22 to 24, number at 25 to
    // 33, emission type at 34 and numeric code at 35 to 42, counted from 0. The comparison is by
    // value where the key pads with zeros: 003 in the key equals a series of 3 in the document.
    const QString chave = nota.NumID();
    const QString xml = nota.XMLOriginal();
    // Empty when the answer carries no key; the comparison with the document's key is then left
    // out instead of failing.
    const QString chaveResposta = SoNumeros(componente->WebServices().Consulta().protNFe().chNFe);
    // The key is the one of the document's own fields and the one the authority answered for.
    const bool campos = ValidarChave(chave)
        && chave.mid(22, 3).toInt() == Elemento(xml, QStringLiteral("serie")).toInt()
        && chave.mid(25, 9).toInt() == Elemento(xml, QStringLiteral("nNF")).toInt()
        && chave.mid(34, 1) == Elemento(xml, QStringLiteral("tpEmis"))
        && chave.mid(35, 8).toInt() == Elemento(xml, QStringLiteral("cNF")).toInt();
    if (!campos || (!chaveResposta.isEmpty() && chaveResposta != chave)) {
        erro = QStringLiteral("A chave do documento não confere com seus dados!");
        return false;
    }
    // The signature is checked before the schema, and its own error text goes along in the
    // message.
    if (!nota.VerificarAssinatura()) {
        erro = QStringLiteral("Assinatura do documento inválida!\r") + nota.ErroValidacao();
        return false;
    }
    // Validar reports a problem by throwing, so reaching the end of the block means that the
    // document passed.
    try {
        nota.Validar();
    } catch (const std::exception& e) {
        erro = MensagemErro(e);
        return false;
    }
    return true;
}

// Stores the document that the authority confirmed and then brings the sale into line with it. It
// relies on the component still holding the document and the answer of btSefazClick.
void TfmNfcTools::btGravaDocClick()
{
    // Prevents a second save of the same answer; a new lookup or a new positive query enables the
    // button again.
    btGravaDoc->setEnabled(false);
    const int codigo = CodigoConsulta();
    QString erro;
    if (!VerificaRepara(erro)) {
        MensagemEsc(QStringLiteral("Documento não gravado!\r") + erro);
        btVoltar->setFocus();
        return;
    }
    // The pointer can be used without a test here because VerificaRepara has already refused a
    // missing component and an empty list.
    TVEZuNFe& componente = *DMDados->AcNFC;
    NotaFiscal& nota = componente.NotasFiscais().Items(0);
    const TNFeConsulta& consulta = componente.WebServices().Consulta();
    const QString chave = nota.NumID();
    // The mode follows the document and not the terminal's present situation: emission type 1
    // gives 1, and any other text, an absent element included, gives 9. The same value goes into
    // the stored row below.
    StatusTerminal.modo_envio_atual
        = Elemento(nota.XMLOriginal(), QStringLiteral("tpEmis")) == QLatin1String("1") ? 1 : 9;
    // If the document isn't stored, the method leaves before touching the sale, so the key and the
    // confirmation never refer to a document that wasn't saved.
    if (!DMNfce->GravaDocNfc(codigo, chave, nota.XMLOriginal(), QStringLiteral("C"), consulta.Protocolo, QString(),
            StatusTerminal.modo_envio_atual, 0)) {
        btVoltar->setFocus();
        return;
    }
    // The sale takes the key that may have changed in the repair, and this comes before the
    // confirmation that depends on the stored document.
    DMNfce->AtualizaChaveNFC(codigo, chave);
    // An authorised document stored here confirms its sale, with the document's rows.
    DMNfce->ConfirmaVendaAutorizada(codigo);
    // Read again so that info_ matches the rows just written.
    DMNfce->LeInfoNfc(codigo, info_);
    MensagemEnter(QStringLiteral("Dados Atualizados com sucesso!"));
    btVoltar->setFocus();
}

// Lets the operator supply the document from a file when the stored one won't do. The file is
// accepted if it has the number and series of the sale looked up, and btSefazClick then works on
// it.
void TfmNfcTools::btFileXmlClick()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("OpenDialog");
    pedido.Titulo = QStringLiteral("Abrir XML");
    // The request describes the dialog and the lambda opens the real one. A cancelled dialog
    // returns an empty path, which the test below treats as no choice.
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador& p) {
        const QString arquivo
            = QFileDialog::getOpenFileName(this, p.Titulo, PastaPrograma(), QStringLiteral("XML (*.xml)"));
        return TRespostaOperador { arquivo.isEmpty() ? mrCancel : mrOk, arquivo };
    });
    if (resposta.Resultado != mrOk || resposta.Valor.isEmpty())
        return;
    QFile arquivo(resposta.Valor);
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    try {
        if (!arquivo.open(QIODevice::ReadOnly))
            throw std::runtime_error("arquivo não lido");
        // The bytes are decoded as UTF-8, so a declaration that still named UTF-16 would
        // contradict the text handed to the parser.
        const QString texto
            = QString::fromUtf8(arquivo.readAll()).replace(QStringLiteral("UTF-16"), QStringLiteral("UTF-8"));
        // The list is emptied first because the rest of the window works on item 0, which must be
        // the document of this file.
        componente.NotasFiscais().Clear();
        componente.NotasFiscais().LoadFromString(texto);
        if (componente.NotasFiscais().Count() == 0)
            throw std::runtime_error("nenhum documento");
    } catch (const std::exception&) {
        // An unreadable file, malformed content and a file without documents all end in this one
        // message.
        MensagemEsc(QStringLiteral("Documento Inválido!"));
        return;
    }
    const QString xml = componente.NotasFiscais().Items(0).XMLOriginal();
    // The comparison is of texts, with the values that the last lookup left in info_.
    if (Elemento(xml, QStringLiteral("nNF")) == info_.nNF && Elemento(xml, QStringLiteral("serie")) == info_.serie) {
        // From here btSefazClick keeps the opened document and takes the key from it instead of
        // reloading the stored one.
        IsCarregaXmlBco = false;
        btSefaz->setEnabled(true);
        btSefaz->show();
    } else {
        MensagemEsc(QStringLiteral("O documento não pertence a nota!"));
    }
}

void TfmNfcTools::btVoltarClick()
{
    pnResultado->hide();
    edNumero->setFocus();
}

// Voids a range of numbers at the authority and then records it locally. The authorisation, the
// check of the range and the confirmation all come before the request.
void TfmNfcTools::btInutilizaClick()
{
    // Operator 0 stands for nobody logged on.
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_NOTA"), QStringLiteral("IN"), operador, 0, 0, 0)
        || SessaoVenda.Codigo_Autorizacao <= 0)
        return;
    // The flags separate text that isn't a number from a typed 0; both are refused. Equal limits
    // are valid and void a single number: 15 to 15.
    bool okIni = false, okFin = false;
    const int inicial = edNotaIni->text().trimmed().toInt(&okIni);
    const int final = edNotaFin->text().trimmed().toInt(&okFin);
    if (!okIni || !okFin || inicial <= 0 || final < inicial) {
        MensagemEsc(QStringLiteral("Informe a faixa de notas corretamente!"));
        return;
    }
    if (MensagemBox(QStringLiteral("Confirme a INUTILIZAÇÃO de notas na SEFAZ?\r") + QString::number(inicial)
                + QStringLiteral(" até ") + QString::number(final),
            QStringLiteral("Inutilizar"), MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    // Disabled while the request runs, and enabled again on the failing path as well as on the
    // successful one.
    btInutiliza->setEnabled(false);
    MostraAguarde(QStringLiteral("Inutilizando NFC-e..."));
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    try {
        const QString cnpj = SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString();
        // 65 is the fiscal model of the NFC-e. The year sent is the current one and the series is
        // the terminal's; a refusal or a communication error arrives as an exception, and nothing
        // is recorded then.
        componente.WebServices().Inutiliza(
            cnpj, QStringLiteral("Quebra de sequencia de numeracao"), Hoje().year(), 65, Serie(), inicial, final);
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        lbAguarde->hide();
        btInutiliza->setEnabled(true);
        return;
    }
    btInutiliza->setEnabled(true);
    lbAguarde->hide();
    // The values shown at the end come from the authority's answer and not from the typed fields.
    const TNFeInutilizacao& inut = componente.WebServices().Inutilizacao();
    // A failure to record the range is shown by the store; the authority has it voided all the same.
    (void)DMNfce->GravaDocNfcInutilizada(inicial, final);
    MensagemEsc(QStringLiteral("NFC-e inutilizada com sucesso!\rModelo.: ") + QString::number(inut.Modelo)
        + QStringLiteral("   ") + QStringLiteral("Serie..: ") + QString::number(inut.Serie) + QStringLiteral("   ")
        + QStringLiteral("Numeros: ") + QString::number(inut.NumeroInicial) + QStringLiteral(" até ")
        + QString::number(inut.NumeroFinal) + QStringLiteral("\r") + QStringLiteral("Recebimento: ")
        + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), inut.dhRecbto) + QStringLiteral("\r")
        + QStringLiteral("Protocolo...: ") + inut.Protocolo + QStringLiteral("\r"));
}

// Esc works in two steps: with the e-mail panel open it closes just the panel, and otherwise the
// window. Other keys are tried as button letters first, and those that match no button go on to
// the dialog's usual handling.
void TfmNfcTools::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        if (pnEmail->isVisible()) {
            pnEmail->hide();
            btLocaliza->setFocus();
            return;
        }
        reject();
        return;
    }
    if (!PressionaBotaoMnemonico(this, *evento))
        QDialog::keyPressEvent(evento);
}

/*
 * Cancels a sale already issued, together with its fiscal document, and refunds its Pix when
 * asked. The sale is the row open in DMVendas->qrNotEx. Once the window is up, a timer loads the
 * stored document into the NFC-e or SAT component, and CarregaDados then shows it and sets Acao to
 * one of three ways to cancel. The button asks for an authorisation and a confirmation, follows
 * Acao, and records the result through RegistraCancelamento once the authority or the SAT has
 * accepted. F3 swaps the sale and runs the same loading again, so whatever is kept about a sale
 * must be reset there. The Pix refund is a separate path driven by CobrancaPix and leaves the sale
 * itself uncancelled.
 */
#include "sales/TfmExc.h"

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/AgoraFiscal.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "payments/TDMPagamentos.h"
#include "payments/TServicosFidelidade.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/RecibosVenda.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "restaurant/TDMRestaurante.h"
#include "sales/JanelaModal.h"
#include "sales/TDMVendas.h"
#include "sat/ComponenteSat.h"
#include "sat/TServicosCancelamentoSat.h"
#include "sat/TVEZuSAT.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The caption tells the operator which way of cancelling is armed. CarregaDados sets it along with
// Acao, and the two must stay in step.
const QString kCaptionEvento = QStringLiteral("Cancelar a venda e a NFC-e");
const QString kCaptionSat = QStringLiteral("Cancelar a venda e cupom SAT");
const QString kCaptionVenda = QStringLiteral("Cancelar a venda");

// The fields are read-only because they mirror the sale loaded. Another sale is chosen with F3,
// not by typing here. Rows appear in the order of the calls.
QLineEdit* Campo(QFormLayout* grupo, const QString& rotulo, const char* nome)
{
    auto* campo = new QLineEdit;
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(true);
    grupo->addRow(rotulo, campo);
    return campo;
}

// A value asked of the operator; false when the dialog was left.
bool PedeTexto(const QString& titulo, const QString& rotulo, QString& valor)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("InputQuery");
    pedido.Titulo = titulo;
    pedido.Texto = rotulo;
    pedido.Valor = valor;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador& p) {
        bool ok = false;
        const QString texto = QInputDialog::getText(nullptr, p.Titulo, p.Texto, QLineEdit::Normal, p.Valor, &ok);
        return TRespostaOperador { ok ? mrOk : mrCancel, texto };
    });
    // The caller's text is replaced only after an OK. An OK with an empty text still returns true,
    // so each caller checks the content itself.
    if (resposta.Resultado != mrOk)
        return false;
    valor = resposta.Valor;
    return true;
}

// An invalid moment gives an empty text, so the date field stays blank. In this format "mm" is the
// month and "nn" the minutes.
QString DataHora(const QDateTime& momento)
{
    return momento.isValid() ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), momento) : QString();
}

// The procEventoNFe of a situation answer; the whole answer when it has none.
QString ProcEvento(const QString& resposta)
{
    // The opening tag is searched without its closing bracket because attributes may follow the
    // name. The first event found is the one taken.
    const qsizetype inicio = resposta.indexOf(QLatin1String("<procEventoNFe"));
    const qsizetype fim = resposta.indexOf(QLatin1String("</procEventoNFe>"));
    // A missing closing tag gives -1, which is below any valid start, so this test also covers an
    // answer cut short.
    if (inicio < 0 || fim < inicio)
        return resposta;
    // The 16 is the length of "</procEventoNFe>", which keeps the closing tag in the copy. With
    // the start at 100 and the closing tag at 400, 316 characters are taken, up to position 415.
    return resposta.mid(inicio, fim + 16 - inicio);
}

} // namespace

TfmExc::TfmExc(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmExc"));
    setWindowTitle(QStringLiteral("Cancelamento de Cupom"));
    auto* layout = new QVBoxLayout(this);
    auto* grupo = new QFormLayout;
    edCupom = Campo(grupo, QStringLiteral("Cupom"), "edCupom");
    edNumero = Campo(grupo, QStringLiteral("Numero"), "edNumero");
    edTipo = Campo(grupo, QStringLiteral("Tipo"), "edTipo");
    edData = Campo(grupo, QStringLiteral("Data"), "edData");
    edValor = Campo(grupo, QStringLiteral("Valor"), "edValor");
    edChave = Campo(grupo, QStringLiteral("Chave"), "edChave");
    // The access key is read whole: its 44 digits fit the field.
    edChave->setMinimumWidth(edChave->fontMetrics().horizontalAdvance(QString(44, QLatin1Char('0'))) + 16);
    layout->addLayout(grupo);
    pnCancelado = new QLabel(QStringLiteral("Cupom Cancelado"));
    pnCancelado->setObjectName(QStringLiteral("pnCancelado"));
    pnCancelado->hide();
    layout->addWidget(pnCancelado);
    lbAguarde = new QLabel(QStringLiteral("Verificando NFC-e..."));
    lbAguarde->setObjectName(QStringLiteral("lbAguarde"));
    lbAguarde->hide();
    layout->addWidget(lbAguarde);
    lbSituacao = new QLabel;
    lbSituacao->setObjectName(QStringLiteral("lbSituacao"));
    lbSituacao->setWordWrap(true);
    QFont negrito = lbSituacao->font();
    negrito.setBold(true);
    lbSituacao->setFont(negrito);
    layout->addWidget(lbSituacao);
    // The authority's answer as it came, and the codes of a refused event, below what they say.
    mmResposta = new QPlainTextEdit;
    mmResposta->setReadOnly(true);
    mmResposta->setMaximumHeight(mmResposta->fontMetrics().lineSpacing() * 4 + 12);
    mmEvento = new QPlainTextEdit;
    mmEvento->setReadOnly(true);
    mmEvento->setMaximumHeight(mmEvento->fontMetrics().lineSpacing() * 3 + 12);
    layout->addWidget(mmResposta);
    layout->addWidget(mmEvento);
    auto* botoes = new QHBoxLayout;
    // Hidden until CarregaDados finds a Pix in the sale. F8 calls DevolvePix without going through
    // this button, so the checks that count are inside that method.
    btPix = new QPushButton(QStringLiteral("PIX"));
    btPix->setObjectName(QStringLiteral("btPix"));
    btPix->hide();
    btCancelamento = new QPushButton(kCaptionEvento);
    btCancelamento->setObjectName(QStringLiteral("btCancelamento"));
    botoes->addWidget(btPix);
    botoes->addWidget(btCancelamento);
    layout->addLayout(botoes);
    auto* barra = new QStatusBar;
    // F8 cancels (refunds) the sale's Pix through the bank Pix provider.
    barra->addWidget(new QLabel(QStringLiteral("F3-Nota específica  |  F8-Cancela PIX")));
    barra->addPermanentWidget(new QLabel(QStringLiteral("Esc-Sai")));
    layout->addWidget(barra);
    connect(btCancelamento, &QPushButton::clicked, this, [this] { btCancelamentoClick(); });
    connect(btPix, &QPushButton::clicked, this, [this] { DevolvePix(); });

    // FormCreate
    TConsultaBanco* nota = DMVendas ? DMVendas->qrNotEx : nullptr;
    // Set here and again in CarregaNotaEspecifica, the two moments when the row changes.
    // CarregaDados does not touch this label, so a new way of loading a sale must set it too.
    pnCancelado->setVisible(
        nota && nota->Active() && nota->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).AsString() == "T");
    // An interval of zero fires when the event loop next runs, after the constructor has returned.
    // The document loading and the query to the authority, which block, therefore do not hold up
    // the construction of the window.
    tmInicia = new QTimer(this);
    tmInicia->setSingleShot(true);
    tmInicia->setInterval(0);
    connect(tmInicia, &QTimer::timeout, this, [this] { tmIniciaTimer(); });
    tmInicia->start();
}

TfmExc::~TfmExc() = default;

// Read from the open row at each call, so it follows the sale chosen with F3. Zero means there is
// no sale, and the callers stop on it before using qrNotEx.
int TfmExc::Cupom() const
{
    TConsultaBanco* nota = DMVendas ? DMVendas->qrNotEx : nullptr;
    if (!nota || !nota->Active() || nota->IsEmpty())
        return 0;
    return nota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
}

// The calls that follow this one block the event loop, so a plain show() would not be painted in
// time; repaint() draws the label at once. Hiding it again is left to the caller.
void TfmExc::MostraAguarde(const QString& texto)
{
    lbAguarde->setText(texto);
    lbAguarde->show();
    lbAguarde->repaint();
}

// Opens the items and loads the stored document into the component that will cancel it: model 59
// goes to the SAT, any other to the NFC-e. On false the callers skip CarregaDados and disable the
// button, because Acao would not match this sale.
bool TfmExc::CarregaDocumento()
{
    const int cupom = Cupom();
    if (cupom == 0)
        return false;
    DMVendas->AbreItensExclusao(cupom);
    if (DMVendas->qrNotEx->FieldByName(QStringLiteral("NF_MODELO")).AsString().trimmed() == QLatin1String("59"))
        return ServicosCancelamentoSat().CarregaXmlSat(cupom);
    return DMNfce->CarregaXmlBco(cupom, true);
}

void TfmExc::tmIniciaTimer()
{
    tmInicia->stop();
    if (CarregaDocumento())
        CarregaDados();
    else
        btCancelamento->setEnabled(false);
}

// Runs for the first sale and again for each one loaded with F3. It expects CarregaDocumento to
// have succeeded, since it reads the components filled there.
void TfmExc::CarregaDados()
{
    TConsultaBanco* nota = DMVendas->qrNotEx;
    const QString modelo = nota->FieldByName(QStringLiteral("NF_MODELO")).AsString().trimmed();
    edCupom->setText(QString::number(Cupom()));
    edNumero->setText(nota->FieldByName(QStringLiteral("NF_NUMERO")).AsString());
    edValor->clear();
    edData->clear();
    edChave->clear();
    edTipo->setText(modelo == QLatin1String("59") ? QStringLiteral("SAT") : QStringLiteral("NFC"));
    if (SessaoVenda.NFCE.MODO == TTipoNFC::OFF)
        edTipo->setText(QStringLiteral("OFF"));
    mmResposta->clear();
    mmEvento->clear();
    lbSituacao->clear();
    // These three hold the cancellation the authority already has for the sale shown. Without the
    // reset, the protocol of a sale seen before could stay behind when another is loaded.
    protocoloCancelado_.clear();
    chaveCancelada_.clear();
    xmlCancelado_.clear();

    if (modelo != QLatin1String("59")) {
        MostraAguarde(QStringLiteral("Verificando NFC-e..."));
        // Stays 0 when there is no document, when it is off-line or when the query fails before
        // giving a code. Zero leads to the ordinary cancellation event below.
        int c = 0;
        try {
            TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
            if (TNFe* nfe = PrimeiraNotaNfc(&componente)) {
                edValor->setText(FormatFloat(QStringLiteral("#0.00"), nfe->Total.ICMSTot.vProd.ParaDouble()));
                edData->setText(DataHora(nfe->Ide.dEmi));
                QString chave = nfe->procNFe().chNFe;
                // A document loaded without its authorisation protocol has no key there, so the
                // key stored with the sale is used.
                if (chave.isEmpty())
                    chave = nota->FieldByName(QStringLiteral("NF_CHAVE")).AsString();
                edChave->setText(chave);
                // An off-line document still pending is not asked: it cannot be cancelled yet.
                if (SessaoVenda.NFCE.MODO == TTipoNFC::OFF) {
                    lbSituacao->setText(QString::fromUtf8("NFC-e em contingência, ainda não enviada à SEFAZ"));
                } else {
                    // Written before the query so that it remains on screen if the query throws or
                    // brings no code. It is replaced only when the code is above zero.
                    lbSituacao->setText(QString::fromUtf8("Situação na SEFAZ: sem resposta"));
                    c = DMNfce->ConsultaChaveSefaz(chave);
                    const TNFeConsulta& consulta = componente.WebServices().Consulta();
                    mmResposta->setPlainText(consulta.RetWS);
                    if (c > 0)
                        lbSituacao->setText(QString::fromUtf8("Situação na SEFAZ: ") + QString::number(c)
                            + QStringLiteral(" - ") + consulta.XMotivo);
                    // 101 means the authority already has this document cancelled while the till
                    // may not. Its protocol, key and event are kept for CancelaSoVenda, which
                    // records them without sending anything.
                    if (c == 101) {
                        protocoloCancelado_ = consulta.Protocolo;
                        chaveCancelada_ = consulta.NFeChave();
                        xmlCancelado_ = ProcEvento(consulta.RetWS);
                    }
                }
            }
        } catch (const std::exception& erro) {
            // A failed query is logged and does not stop the operator: the cancellation event can
            // still be tried, and the authority decides on it.
            GravaLog(QStringLiteral("Cancelamento - consulta: ") + MensagemErro(erro));
        }
        lbAguarde->hide();
        // For example, code 100 or no answer arms the event, and 101 arms the recording of the
        // sale alone.
        Acao = c == 101 ? acSoVenda : acEvento;
        btCancelamento->setText(c == 101 ? kCaptionVenda : kCaptionEvento);
    } else {
        Acao = acSat;
        btCancelamento->setText(kCaptionSat);
        edValor->setText(FormatFloat(QStringLiteral("#0.00"), AcSAT().CFe.Total.vCFe.ParaDouble()));
        // The SAT document keeps date and time in separate fields, joined here for the common
        // format.
        edData->setText(DataHora(QDateTime(AcSAT().CFe.ide.dEmi().date(), AcSAT().CFe.ide.hEmi())));
    }
    const bool cancelado = nota->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).AsString() == QLatin1String("T");
    // Decided afresh for each sale, so it also enables the button again after an F3 that had
    // failed and disabled it.
    btCancelamento->setEnabled(!cancelado && SessaoVenda.NFCE.MODO != TTipoNFC::OFF);
    if (btCancelamento->isEnabled())
        btCancelamento->setFocus();
    bool temPix = false;
    try {
        temPix = DMPagamentos->VerificaNotaComPIX(Cupom());
    } catch (const std::exception& erro) {
        // Not knowing about the Pix does not prevent the cancellation; the Pix button just stays
        // hidden.
        GravaLog(QStringLiteral("Cancelamento - PIX: ") + MensagemErro(erro));
    }
    btPix->setVisible(temPix);
    btPix->setEnabled(temPix && !CobrancaPix.Devolvido);
}

// Disables the cancellation before showing the message. Loading a sale with F3 is what can enable
// it again.
void TfmExc::MostraErro(const QString& Text)
{
    btCancelamento->setEnabled(false);
    MensagemEsc(Text);
}

void TfmExc::btCancelamentoClick()
{
    // Disabled before anything else so that a second click cannot start another cancellation while
    // the first one waits for an answer. The paths that leave the window open for another try
    // enable it again.
    btCancelamento->setEnabled(false);
    TConsultaBanco* nota = DMVendas->qrNotEx;
    const int cupom = Cupom();
    if (cupom == 0)
        return;
    bool fechou = false;
    // A real authorisation, always: the dialog refuses the master user and anyone without the right.
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_NOTA"), QStringLiteral("CN"),
            nota->FieldByName(QStringLiteral("COD_FUNC")).AsInteger(), 0, cupom,
            nota->FieldByName(QStringLiteral("VLR_TOTAL")).AsFloat())
        || SessaoVenda.Codigo_Autorizacao <= 0) {
        btCancelamento->setEnabled(true);
        return;
    }
    // The state is tested again here although CarregaDados already disabled the button for these
    // cases; this is the last check before anything is sent.
    if (nota->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).AsString() == QLatin1String("T")) {
        MensagemEsc(QStringLiteral("Este cupom já está cancelado!"));
    } else if (SessaoVenda.NFCE.MODO == TTipoNFC::OFF) {
        MensagemEsc(QStringLiteral("A nota em contingência só poderá ser cancelada depois de enviada!"));
    } else if (MensagemBox(
                   QStringLiteral("Cancelar o Cupom?"), QStringLiteral("Cancelamento"), MB_YESNO | MB_ICONQUESTION)
        != IDYES) {
        // Answering no closes the whole window, unlike a refused authorisation, which returns to
        // it.
        reject();
        return;
    } else if (Acao == acEvento) {
        fechou = CancelaEvento();
    } else if (Acao == acSat) {
        fechou = CancelaSat();
    } else {
        fechou = CancelaSoVenda();
    }
    // A refusal by the authority or the SAT keeps the window open, with the reason shown and the
    // button ready for another try. A new attempt asks for the authorisation again.
    if (fechou)
        accept();
    else
        btCancelamento->setEnabled(true);
}

// Common end of the three ways to cancel. Call it only when the document is already cancelled at
// the authority or in the SAT, because it cancels the sale in the till without asking anything
// more.
void TfmExc::RegistraCancelamento(int modelo, const QString& chave, const QString& xml, const QString& protocolo)
{
    bool isComanda = false;
    DMVendas->GrvExc(isComanda);
    const int cupom = Cupom();
    // This extra step is for the NFC-e. For the SAT, model 59, the protocol goes only with the
    // document stored next.
    if (modelo == 65)
        DMNfce->GravaProtocoloCancNFE(cupom, protocolo, 1);
    // A failure is shown by the store; the sale is cancelled at the authority all the same.
    (void)DMNfce->GravaDocNfcCancelada(cupom, modelo, chave, xml, protocolo);
    if (SessaoCresce.Ativo) {
        try {
            ServicosFidelidade().CancelaCompraCresce(cupom);
        } catch (const std::exception& erro) {
            // The loyalty purchase is undone last, and a failure there is only logged: the sale
            // and its document are already cancelled by then.
            GravaLog(QStringLiteral("CancelaCompraCresce: ") + MensagemErro(erro));
        }
    }
    // Kept for PerguntaComandas, which the callers run after this method; reading it earlier would
    // give the value of a previous state.
    comanda_ = isComanda;
}

bool TfmExc::CancelaEvento()
{
    const int cupom = Cupom();
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    try {
        TEventoNFe& lote = componente.EventoNFe();
        // The list is emptied first because the result is read from Items(0), which must be the
        // event created here and not one left from an earlier attempt.
        lote.Evento.Clear();
        lote.idLote = cupom;
        TInfEvento& evento = lote.Evento.New().InfEvento;
        evento.dhEvento = AgoraNoFusoDaConfiguracao(componente.Configuracoes().WebServices());
        evento.tpEvento = TnfTpEvento::teCancelamento;
        // The event layout requires a justification of 15 to 255 characters; this one has 29. Keep
        // any new text within that range.
        evento.detEvento.xJust = QStringLiteral("O cliente desistiu da compra.");
        MostraAguarde(QStringLiteral("Cancelando NFC-e..."));
        const bool enviado = componente.EnviarEvento(cupom);
        const TRetInfEvento& resposta = lote.Evento.Items(0).RetInfEvento;
        // Both conditions are needed: the sending must have worked and the event itself must have
        // been registered, which is code 135. Any other code is treated as a refusal and nothing
        // is recorded in the till.
        if (enviado && resposta.cStat == 135) {
            const QString nProt = resposta.nProt;
            // The key comes from the answer, or from the event sent when the answer brings none.
            const QString chave = resposta.chNFe.isEmpty() ? lote.Evento.Items(0).InfEvento.chNFe : resposta.chNFe;
            const QString xml = QString::fromUtf8(resposta.XML);
            RegistraCancelamento(65, chave, xml, nProt);
            lbAguarde->hide();
            MensagemEsc(QStringLiteral("NFC-e cancelada com sucesso!\rProtocolo: ") + nProt);
            PerguntaComandas(comanda_);
            ImprimeEvento();
            return true;
        }
        lbAguarde->hide();
        MensagemEsc(QStringLiteral("Erro ao cancelar a NF-e!\r") + resposta.xMotivo);
        // Appended, not replaced, so the codes of several attempts on the same sale add up until
        // CarregaDados clears them.
        mmEvento->appendPlainText(QStringLiteral("cStat: ") + QString::number(resposta.cStat));
        mmEvento->appendPlainText(QStringLiteral("nProt: ") + resposta.nProt);
        mmEvento->appendPlainText(QStringLiteral("xMotivo: ") + resposta.xMotivo);
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao cancelar a NF-e!\r") + MensagemErro(erro));
        lbAguarde->hide();
    }
    return false;
}

bool TfmExc::CancelaSat()
{
    const int cupom = Cupom();
    MostraAguarde(QStringLiteral("Cancelando CF-e..."));
    bool confirmado = false;
    try {
        // Builds the cancellation from the sale document held by the component, so
        // CarregaDocumento must have loaded this same sale before.
        AcSAT().CFe2CFeCanc();
        confirmado = ServicosCancelamentoSat().EnviarCancelamentoSat(cupom);
    } catch (const std::exception& erro) {
        // The error takes the place of the SAT's answer, so the common message at the end shows it
        // like any other refusal.
        SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA = MensagemErro(erro);
    }
    SessaoVenda.NFCE.CONFIRMADA = confirmado;
    const TSatXml& sat = SessaoVenda.NFCE.SAT_DOCUMENTO;
    if (confirmado) {
        RegistraCancelamento(59, SessaoVenda.NFCE.CHAVE, sat.DOCUMENTO_XML, sat.PROT_CANCEL);
        MensagemEsc(QStringLiteral("CF-e cancelado com sucesso!"));
        PerguntaComandas(comanda_);
        lbAguarde->hide();
        try {
            AcSAT().ImprimirExtratoCancelamento();
        } catch (const std::exception& erro) {
            // The cancellation is already done and recorded, so a printer failure is logged and
            // the method still reports success.
            GravaLog(QStringLiteral("Extrato de cancelamento: ") + MensagemErro(erro));
        }
        return true;
    }
    QString motivo = sat.RESPOSTA;
    // Compared in capitals so that the case of the SAT's text does not matter. The long technical
    // reason is replaced by one the operator understands; other reasons are shown as they came.
    if (motivo.toUpper().contains(QLatin1String("INTERVALO DE TEMPO")))
        motivo = QStringLiteral("Prazo de cancelamento excedido");
    MensagemEsc(
        QStringLiteral("Erro ao enviar CF-e:\r") + QString::number(sat.COD_RESPOSTA) + QLatin1Char('-') + motivo);
    lbAguarde->hide();
    return false;
}

// For a document the authority already reported as cancelled. Nothing is sent: the protocol, key
// and event come from the query made by CarregaDados, so this is valid only while Acao is
// acSoVenda.
bool TfmExc::CancelaSoVenda()
{
    MostraAguarde(QStringLiteral("Cancelando cupom..."));
    RegistraCancelamento(65, chaveCancelada_, xmlCancelado_, protocoloCancelado_);
    lbAguarde->hide();
    MensagemEsc(QStringLiteral("NFC-e cancelada com sucesso!\rProtocolo: ") + protocoloCancelado_);
    ImprimeEvento();
    return true;
}

void TfmExc::PerguntaComandas(bool isComanda)
{
    // Asked only where the parameter allows it and the recording reported a tab sale. It depends
    // on Cupom(), so the cancelled sale must still be the open row.
    if (!ParametrosSistema.RestauraCrt || !isComanda)
        return;
    if (MensagemBox(
            QStringLiteral("Restauras as comandas?"), QStringLiteral("Cancelamento"), MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    QString mensagem;
    DMRestaurante->RestauraComandas(Cupom(), mensagem);
    MensagemEnter(mensagem);
}

void TfmExc::ImprimeEvento()
{
    TVEZuNFe* componente = DMDados->AcNFC;
    // The cast gives null both when there is no printing object and when it is of another kind.
    // Either way the missing print is logged and the cancellation stands.
    auto* danfe = componente ? dynamic_cast<TVEZuNFeDANFeESCPOS*>(componente->DANFE) : nullptr;
    if (!danfe) {
        GravaLog(QStringLiteral("Cancelamento: sem impressão do evento"));
        return;
    }
    try {
        danfe->ImprimirEVENTO();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Impressão do evento: ") + MensagemErro(erro));
    }
}

void TfmExc::CarregaNotaEspecifica()
{
    QString texto;
    if (!PedeTexto(QStringLiteral("Número da nota"), QStringLiteral("NFC-e:"), texto))
        return;
    // Text that is not a whole number, an empty one included, is refused before the open sale is
    // replaced.
    bool ok = false;
    int codigo = texto.trimmed().toInt(&ok);
    if (!ok) {
        MostraErro(QStringLiteral("Dados inválidos!"));
        return;
    }
    // A short number is completed with the till's series: 1234 in series 5 becomes 5 * 1000000 +
    // 1234 = 5001234. From 1000000 up it is taken as a full code, which allows a sale of another
    // series. Without a configuration the series is 0 and the number stays as typed.
    if (codigo < 1000000)
        codigo = (ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0) * 1000000 + codigo;
    const bool existe = DMVendas->AbreNotaExclusao(codigo);
    pnCancelado->setVisible(existe
        && DMVendas->qrNotEx->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).AsString() == QLatin1String("T"));
    // The items still belong to the previous sale; CarregaDocumento opens those of the new one.
    if (DMVendas->qrIteEx)
        DMVendas->qrIteEx->Close();
    if (!existe) {
        for (QLineEdit* campo : { edCupom, edNumero, edData, edValor, edChave })
            campo->clear();
        MostraErro(QStringLiteral("Cupom não encontrado!"));
        return;
    }
    if (CarregaDocumento())
        CarregaDados();
    else
        btCancelamento->setEnabled(false);
}

// The checks go from the cheapest to the one that needs a supervisor, and the refund is requested
// last. Each refusal leaves without changing anything.
void TfmExc::DevolvePix()
{
    const int cupom = Cupom();
    if (!ConfigPense.PermiteCancelar) {
        MensagemEsc(QStringLiteral("Função não habilitada!\rPara habilitar entre em contato com o suporte técnico!"));
        return;
    }
    if (CobrancaPix.Devolvido) {
        MensagemEsc(QStringLiteral("PIX já devolvido!"));
        return;
    }
    // CobrancaPix is shared by the program, so it must be matched to the sale on screen; otherwise
    // the Pix of another sale could be refunded.
    if (CobrancaPix.Cupom != cupom || cupom == 0) {
        MensagemEsc(QStringLiteral("Não há PIX nesse cupom!"));
        return;
    }
    QString identificador;
    if (!PedeTexto(QStringLiteral("PIX"), QStringLiteral("Numero do identificador (42 caracteres)"), identificador))
        return;
    identificador = identificador.trimmed();
    // A first filter for incomplete typing: 35 characters are refused here, while 36 pass on to
    // the exact comparison below, which is what ties the identifier to this sale.
    if (identificador.size() < 36) {
        MensagemEsc(QStringLiteral("Informe os dados corretamente!"));
        return;
    }
    if (identificador != CobrancaPix.Hash) {
        MensagemEsc(QStringLiteral("O identificador não pertence ao cupom!"));
        return;
    }
    // The same right as for cancelling a sale, but with its own operation code and with the value
    // of the Pix in place of the sale's total.
    if (!AutorizaOperacao(QStringLiteral("CHK_EXCLUIR_NOTA"), QStringLiteral("PX"),
            DMVendas->qrNotEx->FieldByName(QStringLiteral("COD_FUNC")).AsInteger(), 0, cupom, CobrancaPix.Valor)
        || SessaoVenda.Codigo_Autorizacao <= 0)
        return;
    if (DMPagamentos->DevolveZerudAvi(identificador)) {
        MensagemEnter(QStringLiteral("PIX Devolvido com sucesso!"));
        ImprimeCancelamentoPix(CobrancaPix.Valor);
        btPix->setEnabled(false);
    }
}

void TfmExc::keyPressEvent(QKeyEvent* evento)
{
    // F3 and F8 work whatever the state of the buttons, so the methods they call must keep their
    // own checks.
    switch (evento->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F3:
        CarregaNotaEspecifica();
        return;
    case Qt::Key_F8:
        DevolvePix();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void MostraCancelamentoVenda(int cupom)
{
    if (!DMVendas)
        return;
    // Must come before the window is created, because its constructor already reads the open row.
    // The result is not tested: with no row, Cupom() gives 0, the button is disabled and the
    // operator can still look for a sale with F3.
    DMVendas->AbreNotaExclusao(cupom);
    TfmExc janela;
    MostraJanelaModal(&janela);
}

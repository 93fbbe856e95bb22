/*
 * Lets the operator pick a card brand and kind read from the database and records the choice in
 * SessaoVenda. The constructor loads the combo box and Entradas side by side, so one index
 * addresses both. Enter and a scripted answer meet in Confirma, which alone sets Escolheu, and
 * IdentificaBandeiraPos reads that flag to tell a choice from leaving without one.
 */
#include "payments/tef/TfmGrvTit.h"

#include "core/TDMConnect.h"
#include "payments/tef/DialogosTef.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

TfmGrvTit::TfmGrvTit(double valor, QWidget* parent)
    : QDialog(parent)
    , valor_(valor)
{
    setObjectName(QStringLiteral("fmGrvTit"));
    setWindowTitle(QStringLiteral("Identificação de cartão de crédito"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Bandeira do cartão:")));
    cbBandeira = new QComboBox;
    cbBandeira->setObjectName(QStringLiteral("cbBandeira"));
    cbBandeira->setIconSize(QSize(48, 30));
    layout->addWidget(cbBandeira);
    CarregaBandeiras();
}

QString TfmGrvTit::Rotulo(const QString& bandeira, const QString& tipo)
{
    if (tipo == QLatin1String("C"))
        return bandeira + QStringLiteral(" Crédito");
    if (tipo == QLatin1String("D"))
        return bandeira + QStringLiteral(" Débito");
    return bandeira + QLatin1Char(' ');
}

int TfmGrvTit::IndiceImagem(const QString& bandeira)
{
    static const QStringList nomes { "VISA", "VISA ELECTRON", "MASTERCARD", "MAESTRO", "AMEX", "DINERS", "ELO",
        "HIPERCARD", "VISA VALE" };
    static const int indices[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // Case and outer blanks do not matter, but the rest must be a whole name: " Maestro " gives 4,
    // AMERICAN and AMEX both give 5, and "VISA GOLD" gives 0, the plain card.
    const QString nome = bandeira.trimmed().toUpper();
    if (nome == QLatin1String("AMERICAN"))
        return 5;
    const auto posicao = nomes.indexOf(nome);
    return posicao < 0 ? 0 : indices[posicao];
}

QImage TfmGrvTit::Imagem(int indice)
{
    // A card of the brand's colour with its short name; 0 is a plain card.
    static const QColor cores[] = { QColor(0x80, 0x80, 0x80), QColor(0x1a, 0x1f, 0x71), QColor(0x1a, 0x5f, 0xb4),
        QColor(0xeb, 0x00, 0x1b), QColor(0x00, 0x99, 0xdf), QColor(0x2e, 0x77, 0xbc), QColor(0x00, 0x79, 0xbe),
        QColor(0x00, 0x00, 0x00), QColor(0xb3, 0x13, 0x1b), QColor(0x2e, 0x8b, 0x57) };
    static const char* const siglas[] = { "", "VISA", "VE", "MC", "MAE", "AMEX", "DIN", "ELO", "HIPER", "VV" };
    // An index outside 0 to 9 falls back to the plain card, which keeps the lookups inside both
    // ten-entry tables; a new picture needs an entry in each and a wider limit here.
    const int i = indice >= 0 && indice <= 9 ? indice : 0;
    QImage imagem(48, 30, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing them keeps the corners outside the rounded
    // card transparent.
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(cores[i]);
    pintor.setPen(Qt::NoPen);
    pintor.drawRoundedRect(QRectF(1, 1, 46, 28), 4, 4);
    pintor.setPen(Qt::white);
    pintor.drawText(imagem.rect(), Qt::AlignCenter, QLatin1String(siglas[i]));
    return imagem;
}

void TfmGrvTit::CarregaBandeiras()
{
    cbBandeira->clear();
    // Emptied before the early returns, so a missing connection or a failed query leaves no
    // entries, which IdentificaBandeiraPos takes as nothing to show.
    Entradas.clear();
    if (!DMConnect || !DMConnect->DBVenda)
        return;
    // The brands come from the back office; a list that cannot be read leaves the window out and
    // the sale goes on without the brand, as with an empty list.
    TResultadoSql linhas;
    try {
        // A null flag counts as 'T', so a brand is hidden only by an explicit 'F'.
        linhas = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT bandeira, flg_tipo FROM tef_bandeiras WHERE COALESCE(chk_ativo, 'T') <> 'F' "
                           "AND COALESCE(chk_exibir_caixa, 'T') <> 'F' ORDER BY bandeira"));
    } catch (const EErroBanco& erro) {
        GravaLog(QStringLiteral("Bandeiras do POS não lidas: ") + QString::fromUtf8(erro.what()));
        return;
    }
    for (const auto& linha : linhas.Linhas) {
        TCartTef entrada;
        entrada.Rede = linha.value(0).toString();
        entrada.Tipo = linha.value(1).toString().left(1);
        Entradas.push_back(entrada);
        cbBandeira->addItem(QPixmap::fromImage(Imagem(IndiceImagem(entrada.Rede))), Rotulo(entrada.Rede, entrada.Tipo));
    }
    if (!Entradas.empty())
        cbBandeira->setCurrentIndex(0);
}

void TfmGrvTit::Confirma()
{
    const int indice = cbBandeira->currentIndex();
    // No selection, or an index beyond Entradas, leaves the window open and VCartTef as it was.
    if (indice < 0 || indice >= static_cast<int>(Entradas.size()))
        return;
    SessaoVenda.VCartTef.Valor = valor_;
    SessaoVenda.VCartTef.Rede = Entradas[static_cast<size_t>(indice)].Rede;
    SessaoVenda.VCartTef.Tipo = Entradas[static_cast<size_t>(indice)].Tipo;
    Escolheu = true;
    accept();
}

void TfmGrvTit::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado == mrCancel) {
        reject();
        return;
    }
    int indice = cbBandeira->findText(resposta.Valor);
    bool numero = false;
    // A text that is no label is tried as a zero-based position, so "2" picks the third entry; a
    // text that is no number either keeps the current selection. A position out of range clears
    // the selection, and Confirma then does nothing.
    if (indice < 0) {
        indice = resposta.Valor.toInt(&numero);
        if (!numero)
            indice = cbBandeira->currentIndex();
    }
    cbBandeira->setCurrentIndex(indice);
    Confirma();
}

void TfmGrvTit::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The zero timer opens the list once the event loop runs again, after the show event has been
    // handled; with cbBandeira as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, cbBandeira, [this] { cbBandeira->showPopup(); });
}

void TfmGrvTit::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        Confirma();
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool IdentificaBandeiraPos(const QPoint& posicao, double valor, QString& bandeira, QImage& imagem)
{
    TfmGrvTit fm(valor, QApplication::activeWindow());
    // The caller's bandeira and imagem are left untouched here; further down they are emptied
    // first, so true with an empty label means that no choice was made.
    if (fm.Entradas.empty())
        return false;
    fm.move(posicao);
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmGrvTit");
    pedido.Titulo = fm.windowTitle();
    for (int i = 0; i < fm.cbBandeira->count(); ++i)
        pedido.Botoes << fm.cbBandeira->itemText(i);
    MostraJanelaTef(fm, pedido, [&fm](const TRespostaOperador& resposta) { fm.Roteiro(resposta); });
    bandeira.clear();
    imagem = QImage();
    if (fm.Escolheu) {
        const int indice = fm.cbBandeira->currentIndex();
        bandeira = fm.cbBandeira->itemText(indice);
        imagem = TfmGrvTit::Imagem(TfmGrvTit::IndiceImagem(fm.Entradas[static_cast<size_t>(indice)].Rede));
    }
    return true;
}

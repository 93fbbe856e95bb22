#include "payments/TfmAutorizaPrePago.h"

#include "core/Autentica.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "payments/ImagemQrCode.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cmath>

TfmAutorizaPrePago::TfmAutorizaPrePago(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAutorizaPrePago"));
    setWindowTitle(QStringLiteral("Autorização pré-pago"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    // The field holds a user code or the holder's CPF, with which the caller presets it.
    edUsuario = new QLineEdit(this);
    edUsuario->setMaxLength(11);
    edSenha = new QLineEdit(this);
    edSenha->setEchoMode(QLineEdit::Password);
    edToken = new QLineEdit(this);
    edToken->setEchoMode(QLineEdit::Password);
    layout->addWidget(new QLabel(QStringLiteral("Usuário:"), this), 0, 0);
    layout->addWidget(edUsuario, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Senha:"), this), 1, 0);
    layout->addWidget(edSenha, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Token:"), this), 2, 0);
    layout->addWidget(edToken, 2, 1);
    imQrCode = new QLabel(this);
    imQrCode->setFixedSize(150, 150);
    imQrCode->setScaledContents(true);
    layout->addWidget(imQrCode, 0, 2, 3, 1);
    auto* botoes = new QHBoxLayout;
    btValidacao = new QPushButton(QStringLiteral("Validação digital (F2)"), this);
    btConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    for (QPushButton* botao : { btValidacao, btConfirmar, btCancelar })
        botoes->addWidget(botao);
    layout->addLayout(botoes, 3, 0, 1, 3);
    for (QLineEdit* campo : { edUsuario, edSenha, edToken })
        campo->installEventFilter(this);
    tmFoco = new QTimer(this);
    tmFoco->setSingleShot(true);
    tmFoco->setInterval(500);
    connect(btValidacao, &QPushButton::clicked, this, &TfmAutorizaPrePago::btValidacaoClick);
    connect(btConfirmar, &QPushButton::clicked, this, &TfmAutorizaPrePago::btConfirmarClick);
    connect(btCancelar, &QPushButton::clicked, this, &TfmAutorizaPrePago::btCancelarClick);
    connect(tmFoco, &QTimer::timeout, this, &TfmAutorizaPrePago::tmFocoTimer);

    MontaPedidoAutorizacao();
    if (!SessaoPrePago.TokenApp.isEmpty())
        edToken->setText(SessaoPrePago.TokenApp);
    tmFoco->start();
}

QString TfmAutorizaPrePago::MontaPedidoAutorizacao()
{
    const QString pedido = MontaChaveValor(QStringLiteral("cpf"), SessaoPrePago.CnpJCpf)
        + MontaChaveValor(QStringLiteral("nome"), SessaoPrePago.Nome)
        + MontaChaveValor(QStringLiteral("documento"), QString::number(SessaoPrePago.Doc_Venda))
        + MontaChaveValor(QStringLiteral("data"), FormatDateTime(QStringLiteral("ddmmyy"), Agora()))
        + MontaChaveValor(QStringLiteral("valor"),
            QStringLiteral("%1").arg(std::llround(SessaoPrePago.ValorDebito * 100.0), 3, 10, QLatin1Char('0')));
    SessaoPrePago.Autentica = CalculaAutentica(pedido);
    return pedido;
}

void TfmAutorizaPrePago::GeraQrCode(const QString& Text)
{
    imQrCode->clear();
    const QImage imagem = ImagemQrCode(Text, 3);
    if (imagem.isNull()) {
        CaixaMensagem(QStringLiteral("Não foi possível gerar o QR Code!"));
        return;
    }
    imQrCode->setPixmap(QPixmap::fromImage(imagem));
}

void TfmAutorizaPrePago::btValidacaoClick()
{
    GeraQrCode(MontaPedidoAutorizacao());
    edToken->setFocus();
}

void TfmAutorizaPrePago::btConfirmarClick()
{
    const QString token = SoNumeros(edToken->text());
    if (!edToken->text().isEmpty()) {
        bool numero = false;
        const qlonglong valor = token.toLongLong(&numero);
        if (numero && !token.isEmpty() && valor == SessaoPrePago.Autentica) {
            SessaoPrePago.DebitoAutorizado = true;
            done(mrOk);
            return;
        }
        MensagemEsc(QStringLiteral("Token inválido!"));
        edUsuario->setFocus();
        return;
    }
    if (!LogUsuario(edUsuario->text(), edSenha->text()).startsWith(QLatin1String("-777"))) {
        SessaoPrePago.DebitoAutorizado = true;
        done(mrOk);
        return;
    }
    MensagemEsc(QStringLiteral("Não autorizado!"));
    edUsuario->setFocus();
}

void TfmAutorizaPrePago::btCancelarClick()
{
    SessaoPrePago.DebitoAutorizado = false;
    done(mrCancel);
}

void TfmAutorizaPrePago::tmFocoTimer()
{
    if (!edToken->text().isEmpty())
        btConfirmar->setFocus();
}

bool TfmAutorizaPrePago::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return QDialog::eventFilter(objeto, evento);
    if (objeto == edUsuario)
        edSenha->setFocus();
    else if (objeto == edSenha)
        (edSenha->text().isEmpty() ? static_cast<QWidget*>(edToken) : btConfirmar)->setFocus();
    else
        btConfirmar->setFocus();
    return true;
}

void TfmAutorizaPrePago::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F2) {
        btValidacaoClick();
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        btCancelarClick();
        return;
    }
    QDialog::keyPressEvent(evento);
}

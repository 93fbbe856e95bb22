#include "nfce/TfmNfce.h"

#include "core/ParametrosSistema.h"
#include "core/TDMDados.h"
#include "nfce/TServicosPinpad.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TfmNfce* fmNfce = nullptr;

namespace {

QLineEdit* Campo(QFormLayout* grupo, const QString& rotulo, const char* nome, int tamanho)
{
    auto* campo = new QLineEdit;
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setMaxLength(tamanho);
    grupo->addRow(rotulo, campo);
    return campo;
}

} // namespace

TfmNfce::TfmNfce(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNfce"));
    setWindowTitle(QStringLiteral("Nota fiscal eletrônica do consumidor"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(519, 405);
    auto* layout = new QVBoxLayout(this);
    auto* grupo = new QFormLayout;
    edCnpj = Campo(grupo, QStringLiteral("CPF/CNPJ:"), "edCnpj", 48);
    edRazao = Campo(grupo, QStringLiteral("Nome:"), "edRazao", 48);
    edEmail = Campo(grupo, QStringLiteral("E-mail:"), "edEmail", 48);
    edCep = Campo(grupo, QStringLiteral("CEP:"), "edCep", 9);
    edEnd = Campo(grupo, QStringLiteral("Endereço:"), "edEnd", 60);
    edNum = Campo(grupo, QStringLiteral("Número:"), "edNum", 10);
    edCpl = Campo(grupo, QStringLiteral("Complemento:"), "edCpl", 60);
    edBai = Campo(grupo, QStringLiteral("Bairro:"), "edBai", 60);
    edCid = Campo(grupo, QStringLiteral("Cidade:"), "edCid", 60);
    edUf = Campo(grupo, QStringLiteral("UF:"), "edUf", 2);
    edCmu = Campo(grupo, QStringLiteral("Cód. município:"), "edCmu", 7);
    edCuf = Campo(grupo, QStringLiteral("Cód. UF:"), "edCuf", 2);
    layout->addLayout(grupo);
    lbStatus = new QLabel(QStringLiteral("..."));
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbTimeOut = new QLabel(QStringLiteral("..."));
    lbTimeOut->setObjectName(QStringLiteral("lbTimeOut"));
    layout->addWidget(lbStatus);
    layout->addWidget(lbTimeOut);
    auto* botoes = new QHBoxLayout;
    btNfc = new QPushButton(QStringLiteral("Enviar NFC-e (F10)"));
    btNfc->setObjectName(QStringLiteral("btNfc"));
    btNfcOff = new QPushButton(QStringLiteral("NFC-e contingência (F11)"));
    btNfcOff->setObjectName(QStringLiteral("btNfcOff"));
    btNfcOff->hide();
    botoes->addWidget(btNfc);
    botoes->addWidget(btNfcOff);
    layout->addLayout(botoes);
    if (DMDados) {
        DMDados->LabelStatusNfc = lbStatus;
        connect(lbStatus, &QObject::destroyed, DMDados, [label = lbStatus]() {
            if (DMDados && DMDados->LabelStatusNfc == label)
                DMDados->LabelStatusNfc = nullptr;
        });
        DMDados->CarregaConfigNFC();
    }
}

void TfmNfce::LimpaCampos()
{
    for (QLineEdit* campo : { edCnpj, edRazao, edCep, edEnd, edNum, edCpl, edBai, edCid, edUf, edCuf, edCmu, edEmail })
        campo->clear();
    lbStatus->setText(QStringLiteral("..."));
    lbTimeOut->setText(QStringLiteral("..."));
    IsInicioDoProcesso = true;
}

void TfmNfce::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    IsInicioDoProcesso = false;
}

void TfmNfce::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_F8 || !ParametrosSistema.AtivaCpfPinpad) {
        QDialog::keyPressEvent(evento);
        return;
    }
    QPointer<TfmNfce> janela(this);
    ServicosPinpad().CapturaAdiada(QStringLiteral("F"), [janela](const QString& lido) {
        if (!janela || lido.isEmpty())
            return;
        const bool tinhaFoco = janela->edCnpj->hasFocus();
        janela->edCnpj->setText(lido);
        if (tinhaFoco)
            janela->focusNextChild();
        ServicosPinpad().DesiniciaTefInterativo();
    });
}

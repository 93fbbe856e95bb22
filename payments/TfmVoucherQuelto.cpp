#include "payments/TfmVoucherQuelto.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasJson.h"
#include "core/TDMDados.h"
#include "payments/FuncQueltoFidelidade.h"
#include "payments/TDMPagamentos.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Campo(const QString& resposta, const char* chave)
{
    try {
        return ValorChaveJson(resposta, QString::fromLatin1(chave)).trimmed();
    } catch (const std::exception&) {
        // An answer that is no JSON has no field: empty, as a field the answer leaves out.
        return QString();
    }
}

QLineEdit* Linha(QGridLayout* layout, QWidget* pai, int linha, const char* rotulo)
{
    auto* campo = new QLineEdit(pai);
    campo->setReadOnly(true);
    layout->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), linha, 0);
    layout->addWidget(campo, linha, 1);
    return campo;
}

} // namespace

TfmVoucherQuelto::TfmVoucherQuelto(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmVoucherQuelto"));
    setWindowTitle(QStringLiteral("Quelto Voucher"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Quelto Voucher"), this), 0, 0, 1, 3);
    edVoucher = new QLineEdit(this);
    edVoucher->setMaxLength(16);
    edVoucher->installEventFilter(this);
    layout->addWidget(new QLabel(QStringLiteral("Voucher:"), this), 1, 0);
    layout->addWidget(edVoucher, 1, 1);
    btConsulta = new QPushButton(QStringLiteral("Consultar"), this);
    layout->addWidget(btConsulta, 1, 2);
    edNome = Linha(layout, this, 2, "Nome:");
    edValidade = Linha(layout, this, 3, "Validade:");
    edValorPag = Linha(layout, this, 4, "Valor a pagar:");
    edValor = Linha(layout, this, 5, "Valor do voucher:");
    layout->addWidget(new QLabel(QStringLiteral("Recompensa:"), this), 6, 0);
    LabelProduto = new QLabel(QStringLiteral("..."), this);
    layout->addWidget(LabelProduto, 6, 1);
    auto* botoes = new QHBoxLayout;
    btUsar = new QPushButton(QStringLiteral("Usar o voucher"), this);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addWidget(btUsar);
    botoes->addWidget(btCancelar);
    layout->addLayout(botoes, 7, 0, 1, 3);
    connect(btConsulta, &QPushButton::clicked, this, &TfmVoucherQuelto::btConsultaClick);
    connect(btUsar, &QPushButton::clicked, this, &TfmVoucherQuelto::btUsarClick);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmVoucherQuelto::Abre(int cupom, double valorPagar)
{
    cupom_ = cupom;
    valorPagar_ = valorPagar;
    edVoucher->setFocus();
}

void TfmVoucherQuelto::LimpaDados()
{
    for (QLineEdit* campo : { edNome, edValidade, edValor })
        campo->clear();
    LabelProduto->setText(QStringLiteral("..."));
}

void TfmVoucherQuelto::btConsultaClick()
{
    QString resposta;
    try {
        ConsultaVoucherFidelidade(edVoucher->text().trimmed(), resposta);
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
        return;
    }
    resposta.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    bool numero = false;
    const double valor = Campo(resposta, "valor").replace(u',', u'.').toDouble(&numero);
    bool inteiro = false;
    const int produto = Campo(resposta, "codigo_erp").toInt(&inteiro);
    if (!numero || !inteiro) {
        MensagemEsc(QStringLiteral("Dados do voucher incorretos!"));
        edVoucher->selectAll();
        return;
    }
    edNome->setText(Campo(resposta, "cliente"));
    edValidade->setText(Campo(resposta, "data_vencimento"));
    edValorPag->setText(FormatFloat(QStringLiteral("0.00"), valorPagar_));
    edValor->setText(FormatFloat(QStringLiteral("0.00"), valor));
    LabelProduto->setText(Campo(resposta, "recompensa") + QStringLiteral(" (") + QString::number(produto) + u')');
    const QString utilizacao = Campo(resposta, "data_utilizacao");
    for (const QString& formato : { QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy") }) {
        const QDate dia = QDate::fromString(utilizacao.left(10), formato);
        if (dia.isValid() && dia > QDate(1899, 12, 30).addDays(100)) {
            MensagemEsc(QStringLiteral("Voucher já utilizado!"));
            LimpaDados();
            edVoucher->setFocus();
            return;
        }
    }
    valor_ = valor;
    recompensa_ = produto;
    Voucher.Recompensa = produto;
    Voucher.Valor = valor;
    Voucher.Id = edVoucher->text().trimmed();
    btUsar->setFocus();
}

void TfmVoucherQuelto::btUsarClick()
{
    if (valor_ - valorPagar_ > 0.005) {
        MensagemEsc(QStringLiteral("O valor do voucher não pode ser maior que o valor a pagar!"));
        return;
    }
    if (!DMPagamentos || !DMPagamentos->AchaItemCupom(cupom_, recompensa_)) {
        MensagemEsc(QStringLiteral("O produto da recompensa não consta no cupom!"));
        return;
    }
    Voucher.Confirmado = true;
    done(mrOk);
}

bool TfmVoucherQuelto::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edVoucher && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            btConsulta->setFocus();
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

#include "printing/reports/TfmReport.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont FonteRelatorio()
{
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(13);
    return fonte;
}

} // namespace

TfmReport::TfmReport(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmReport"));
    setWindowTitle(QStringLiteral("Norva "));
    setWindowFlag(Qt::Tool);
    auto* coluna = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btFechar->setObjectName(QStringLiteral("btFechar"));
    topo->addWidget(btFechar);
    topo->addStretch();
    coluna->addLayout(topo);
    MemoText = new QPlainTextEdit(this);
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoText->setReadOnly(true);
    MemoText->setFont(FonteRelatorio());
    MemoText->setLineWrapMode(QPlainTextEdit::NoWrap);
    coluna->addWidget(MemoText);
    resize(794, 700);
    connect(btFechar, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmReport::DefineLinhas(const QStringList& linhas)
{
    MemoText->setPlainText(linhas.join(QLatin1Char('\n')));
}

QStringList TfmReport::Linhas() const
{
    return MemoText->toPlainText().split(QLatin1Char('\n'));
}

bool TfmReport::GravaPdf(const QString& arquivo) const
{
    QPdfWriter pdf(arquivo);
    pdf.setTitle(QStringLiteral("Documento PDF"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter pintor;
    if (!pintor.begin(&pdf))
        return false;
    pintor.setFont(FonteRelatorio());
    const QFontMetrics medidas(pintor.font());
    const int altura = medidas.height();
    const int pagina = pdf.height();
    int y = medidas.ascent();
    for (const QString& linha : Linhas()) {
        if (y > pagina) {
            pdf.newPage();
            y = medidas.ascent();
        }
        pintor.drawText(0, y, linha);
        y += altura;
    }
    return pintor.end() && QFile::exists(arquivo);
}

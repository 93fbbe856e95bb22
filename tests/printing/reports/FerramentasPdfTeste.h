#pragma once
// The outside tools that judge the PDF files of the report forms: pdftotext for the texts in
// their drawing order, pdfinfo for the paper, pdftoppm at 300 dpi and zbarimg for the QR codes and
// barcodes as a scanner reads them.

#include "tests/platform/security/FerramentasXmlTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// The non-blank lines of the PDF's text, trimmed, in the order they were drawn.
inline QStringList TextoPdf(const QString& pdf)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, "-" });
    QStringList linhas;
    for (const QString& l : QString::fromUtf8(r.Saida).split(u'\n'))
        if (!l.trimmed().isEmpty())
            linhas << l.trimmed();
    return linhas;
}

// The lines of the PDF's text as pdftotext lays them out on the page (-layout): a character's
// column follows its place across the page, so texts drawn one under the other share columns.
inline QStringList TextoPdfLayout(const QString& pdf)
{
    const TResultadoFerramenta r
        = RodaFerramenta(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    return QString::fromUtf8(r.Saida).split(u'\n');
}

// Each word of the PDF's first page with its box in points, as pdftotext -bbox gives them.
inline QList<std::pair<QString, QRectF>> PalavrasPdf(const QString& pdf)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            pdf, QStringLiteral("-") });
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<std::pair<QString, QRectF>> palavras;
    for (auto m = palavra.globalMatch(QString::fromUtf8(r.Saida)); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        palavras.append({ p.captured(5),
            QRectF(QPointF(p.captured(1).toDouble(), p.captured(2).toDouble()),
                QPointF(p.captured(3).toDouble(), p.captured(4).toDouble())) });
    }
    return palavras;
}

// The number of pages pdfinfo reads; 0 when it reads none.
inline int PaginasPdf(const QString& pdf)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)")).match(QString::fromUtf8(r.Saida));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The page size in millimetres of the first page; an invalid size when pdfinfo fails.
inline QSizeF PaginaPdfMm(const QString& pdf)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                                          .match(QString::fromUtf8(r.Saida));
    if (!m.hasMatch())
        return QSizeF();
    return QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72);
}

// What zbarimg reads on the first page drawn at 300 dpi, one "TYPE:data" per symbol.
inline QStringList CodigosPdf(const QString& pdf)
{
    QTemporaryDir pasta;
    const QString imagem = pasta.path() + QStringLiteral("/pagina");
    RodaFerramenta(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, imagem });
    const TResultadoFerramenta r
        = RodaFerramenta(QStringLiteral("zbarimg"), { QStringLiteral("-q"), imagem + QStringLiteral(".png") });
    QStringList codigos;
    for (const QString& l : QString::fromUtf8(r.Saida).split(u'\n'))
        if (!l.isEmpty())
            codigos << l;
    return codigos;
}

// The first of `esperadas` that does not follow the previous ones in the lines (taken as one text,
// so that a wrapped line still counts); empty when all are there in that order.
inline QString PrimeiraForaDeOrdem(const QStringList& linhas, const QStringList& esperadas)
{
    const QString texto = linhas.join(u' ');
    qsizetype posicao = 0;
    for (const QString& e : esperadas) {
        const qsizetype achada = texto.indexOf(e, posicao);
        if (achada < 0)
            return e;
        posicao = achada + e.size();
    }
    return QString();
}

// A copy of the file under build/artifacts/<pasta>/.
inline void GuardaArtefatoPdf(const QString& pdf, const QString& pasta)
{
    const QString destino = PastaArtefatos() + pasta + u'/';
    QDir().mkpath(destino);
    QFile::remove(destino + QFileInfo(pdf).fileName());
    QFile::copy(pdf, destino + QFileInfo(pdf).fileName());
}

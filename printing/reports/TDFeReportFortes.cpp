/*
 * Turns the output settings of a report into concrete calls on the printer, the PDF filter and the
 * banded report, and holds the text and logo helpers that the forms share. The two setters split a
 * path into a folder and a document name, and the folder is resolved against the terminal only
 * when it is read back. The Ajustar routines copy settings into a report or an export. Imprimir
 * expects a report that is already prepared, chooses the printer through AjustarReport and ends in
 * the report's own drawing, on paper or in a preview.
 */
#include "printing/reports/TDFeReportFortes.h"

#include "platform/os/PastaTerminal.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TFiltroPdf.h"
#include "printing/reports/TRelatorioBandas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

namespace {

// A folder of the settings on this machine, ending with "/"; a relative one lies in the
// terminal's folder.
QString PastaLocal(const QString& pasta)
{
    QString local = CaminhoTerminal(pasta);
    // The test runs on what CaminhoTerminal returned, not on the raw setting, so the terminal's
    // folder is put only before a path that is still relative after that mapping.
    if (QDir::isRelativePath(local))
        local = PastaTerminal() + local;
    if (!local.endsWith(u'/'))
        local += u'/';
    return local;
}

// Looks at the text alone, so the file need not exist. What follows the last dot counts:
// "nota.v1.pdf" has an extension, "nota." has none.
bool TemExtensao(const QString& nome)
{
    return !QFileInfo(nome).suffix().isEmpty();
}

// Both setters cut a path at its last "/", so backslashes have to be turned before any search.
QString Barras(const QString& texto)
{
    QString t = texto;
    return t.replace(u'\\', u'/');
}

} // namespace

// The terminal's folder is joined to "pdf/" without a separator, so it must already end with "/".
QString TSaidaRelatorio::PathPDF() const
{
    const QString pasta = pathPDF_.trimmed();
    QString resultado = pasta.isEmpty() ? PastaTerminal() + QStringLiteral("pdf/") : PastaLocal(pasta);
    if (UsaSeparadorPathPDF) {
        resultado = SepararPathPDF(resultado);
        // SepararPathPDF can be overridden and may return a folder without its final slash, which
        // callers rely on when they append a file name.
        if (!resultado.endsWith(u'/'))
            resultado += u'/';
    }
    return resultado;
}

// "C:\notas\nfce.pdf" stores "C:/notas/" as the folder and "nfce.pdf" as the name. A bare
// "nfce.pdf" leaves the stored folder alone, and a blank value changes nothing. A last part with a
// dot is taken as a file name unless the text ends with "/".
void TSaidaRelatorio::SetPathPDF(const QString& valor)
{
    const QString texto = Barras(valor.trimmed());
    QString pasta = texto;
    QString nome;
    if (TemExtensao(texto) && !texto.endsWith(u'/')) {
        const int barra = static_cast<int>(texto.lastIndexOf(u'/'));
        pasta = barra >= 0 ? texto.left(barra + 1) : QString();
        nome = texto.mid(barra + 1);
    }
    if (!pasta.isEmpty())
        pathPDF_ = pasta.endsWith(u'/') ? pasta : pasta + u'/';
    if (!nome.isEmpty())
        SetNomeDocumento(nome);
}

// "sub/nota" stores the folder "sub/" and the name "nota.pdf". With "sub/" the folder still
// changes, while the earlier name stays.
void TSaidaRelatorio::SetNomeDocumento(const QString& valor)
{
    QString nome = Barras(valor.trimmed());
    const int barra = static_cast<int>(nome.lastIndexOf(u'/'));
    if (barra >= 0) {
        pathPDF_ = nome.left(barra + 1);
        nome = nome.mid(barra + 1);
    }
    if (nome.isEmpty())
        return;
    nomeDocumento_ = TemExtensao(nome) ? nome : nome + QStringLiteral(".pdf");
}

bool TDFeReportFortes::CarregarLogo(QImage& imagem, const QString& logo)
{
    imagem = QImage();
    const QString texto = logo.trimmed();
    if (texto.isEmpty())
        return false;
    // The trimmed text serves only as a file name. The bytes below come from the untrimmed text,
    // one byte per character, because a picture may begin or end with bytes that trimming would
    // take for blanks.
    if (QFileInfo(texto).isFile())
        return imagem.load(texto) && !imagem.isNull();
    if (!imagem.loadFromData(logo.toLatin1())) {
        imagem = QImage();
        return false;
    }
    return !imagem.isNull();
}

// The font must be sized in pixels; one sized in points reports a pixel size of -1 and is left as
// it is. The count runs in whole points and is rounded back to pixels: 12 pixels are 9 points, and
// the next tries are 8 points (11 pixels) and 7 points (9 pixels). At the minimum the text may
// still be wider than the room.
void TDFeReportFortes::DiminuirFonteSeNecessario(QFont& fonte, const QString& texto, double largura, int tamanhoMinimo)
{
    // The forms size their fonts in pixels at 96 dpi: a point is 4/3 of a pixel.
    const int minimo = qMax(1, tamanhoMinimo);
    int pontos = qRound(fonte.pixelSize() * 72.0 / 96.0);
    while (pontos > minimo && TBandaRelatorio::LarguraTexto(texto, fonte) > largura) {
        --pontos;
        fonte.setPixelSize(qMax(1, qRound(pontos * 96.0 / 72.0)));
    }
}

QString TDFeReportFortes::JustificarTexto(const QString& texto, int comprimento)
{
    const QString cortado = texto.left(comprimento).trimmed();
    QStringList partes = cortado.split(u'|');
    const int separadores = static_cast<int>(partes.size()) - 1;
    if (separadores <= 0)
        return cortado.leftJustified(comprimento, u' ');
    int letras = 0;
    for (const QString& p : std::as_const(partes))
        letras += static_cast<int>(p.size());
    // "A|B|C" over 20 characters has 3 letters and 2 separators, which leaves 17 blanks: 8 for
    // each separator and 1 over. The last separator takes it, so the gaps are 8 and 9 and the
    // result is exactly 20 long.
    const int brancos = qMax(separadores, comprimento - letras);
    const int cada = brancos / separadores;
    const int resto = brancos % separadores;
    QString resultado = partes[0];
    for (int i = 1; i <= separadores; ++i)
        resultado += QString(cada + (i > separadores - resto ? 1 : 0), u' ') + partes[i];
    return resultado;
}

QString TDFeReportFortes::EspacejarTextoGrafico(const QFont& fonte, const QString& texto, double largura)
{
    int comprimento = static_cast<int>(texto.size());
    // Each try is one character longer; the widest text that stays narrower than the width wins.
    while (TBandaRelatorio::LarguraTexto(JustificarTexto(texto, comprimento), fonte) < largura && comprimento < 1000)
        ++comprimento;
    // The loop stops on the first length that is no longer narrower than the width, so the one
    // before it is returned. The limit of 1000 ends the search when the measured width never gets
    // there.
    return JustificarTexto(texto, qMax(0, comprimento - 1));
}

// The filter is changed only after the name and folder have passed, so a raised error leaves it as
// it was. mkpath also succeeds for a folder that already exists.
void TDFeReportFortes::AjustarFiltroPDF(TFiltroPdf& filtro, const TSaidaRelatorio& saida, const QString& arquivo)
{
    QString nome = Barras(arquivo.trimmed());
    if (nome.isEmpty())
        throw std::runtime_error("Erro ao gerar PDF. Arquivo não informado");
    if (!nome.contains(u'/')) {
        nome = PastaTerminal() + nome;
    } else {
        const QString pasta = QFileInfo(nome).path();
        if (!QDir().mkpath(pasta))
            throw std::runtime_error(("Erro ao gerar PDF. Diretório: " + pasta + " não pode ser criado").toStdString());
    }
    filtro.MostraProgresso = saida.MostraStatus;
    filtro.Arquivo = nome;
}

void TDFeReportFortes::AjustarFiltroStream(TFiltroPdf& filtro, const TSaidaRelatorio& saida)
{
    filtro.MostraProgresso = saida.MostraStatus;
}

// One value above zero is enough to drop the area's position altogether, while a width or height
// of zero still falls back to the area's. An area at (20, 5) of 100 by 50 with only Largura = 80
// becomes (0, 0) of 80 by 50.
QRectF TDFeReportFortes::AjustarLogo(const QRectF& area, const TExpandeLogoMarcaConfig& config)
{
    if (config.Altura > 0 || config.Esquerda > 0 || config.Topo > 0 || config.Largura > 0)
        return QRectF(config.Esquerda, config.Topo, config.Largura > 0 ? config.Largura : area.width(),
            config.Altura > 0 ? config.Altura : area.height());
    return area;
}

void TDFeReportFortes::AjustarEscala(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida)
{
    relatorio.Escala = saida.AlterarEscalaPadrao && saida.NovaEscala > 0 ? saida.NovaEscala / 96.0 : 1.0;
}

void TDFeReportFortes::AjustarMargem(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida)
{
    relatorio.MargemSuperior = saida.MargemSuperior;
    relatorio.MargemInferior = saida.MargemInferior;
    relatorio.MargemEsquerda = saida.MargemEsquerda;
    relatorio.MargemDireita = saida.MargemDireita;
}

// Prepara lays the bands out from the width, the margins and the continuous flag, so this must run
// before it.
void TDFeReportFortes::AjustarPagina(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida, int larguraBobina)
{
    relatorio.Largura = larguraBobina;
    AjustarMargem(relatorio, saida);
    relatorio.Continuo = saida.FormularioContinuo;
}

// With copias of zero or less, the duplex mode and the number of copies stay as the printer has
// them.
void TDFeReportFortes::AjustarReport(QPrinter& impressora, const TSaidaRelatorio& saida, int copias)
{
    QPrinterInfo info = saida.Impressora.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(saida.Impressora);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw std::runtime_error("Nenhuma impressora instalada");
    impressora.setPrinterName(info.printerName());
    if (copias > 0) {
        if (impressora.duplex() != QPrinter::DuplexNone)
            impressora.setDuplex(QPrinter::DuplexNone);
        if (impressora.copyCount() != copias)
            impressora.setCopyCount(copias);
    }
}

void TDFeReportFortes::Imprimir(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida, int copias, bool dialogo)
{
    QPrinter impressora(QPrinter::HighResolution);
    AjustarReport(impressora, saida, copias);
    impressora.setDocName(relatorio.Titulo);
    // Desenha adds the report's margins itself, so its origin must be the corner of the paper;
    // printer margins on top would shift the bands twice.
    impressora.setFullPage(true);
    impressora.setPageLayout(
        QPageLayout(QPageSize(relatorio.PapelMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The preview wins over the print dialog: with it on, `dialogo` is not looked at. The report
    // is drawn again each time the preview asks, and capturing it by reference holds because exec
    // returns only when the window closes.
    if (saida.MostraPreview) {
        QPrintPreviewDialog previa(&impressora);
        QObject::connect(&previa, &QPrintPreviewDialog::paintRequested,
            [&relatorio](QPrinter* destino) { relatorio.Desenha(*destino); });
        previa.exec();
        return;
    }
    if (dialogo) {
        QPrintDialog janela(&impressora);
        if (janela.exec() != QDialog::Accepted)
            return;
    }
    relatorio.Desenha(impressora);
}

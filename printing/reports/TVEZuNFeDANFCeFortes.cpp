/*
 * Turns a request to print an NFC-e into one job run by Executar; the public methods differ only
 * in the summary, cancellation and destination they pass to it. Executar finds the note, sets up a
 * band report, lets TVEZuNFeDANFCeFortesFr register its bands, prepares it, and then prints or
 * exports it. A report with nothing to print ends the job quietly.
 */
#include "printing/reports/TVEZuNFeDANFCeFortes.h"

#include "fiscal/model/TNFe.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TFiltroPdf.h"
#include "printing/reports/TRelatorioBandas.h"
#include "printing/reports/TVEZuNFeDANFCeFortesFr.h"

#include <QFileInfo>

// Fonte is given pixels here: 7 points at 96 dpi are 7 * 96 / 72 = 9.33 pixels.
TVEZuNFeDANFCeFortes::TVEZuNFeDANFCeFortes()
    : FonteLinhaItem(TBandaRelatorio::Fonte(QStringLiteral("Lucida Console"), 7 * 96.0 / 72.0))
{
}

// A note passed in wins; without one the first note loaded in the component is used, even when
// several are loaded.
const TNFe& TVEZuNFeDANFCeFortes::Documento(const TNFe* NFe) const
{
    if (NFe)
        return *NFe;
    if (!VEZuNFe)
        throw EVEZuNFeException(QStringLiteral("Componente VEZuNFe não atribuído"));
    if (VEZuNFe->NotasFiscais().Count() == 0)
        throw EVEZuNFeException(QStringLiteral("Nenhuma NFe carregada no componente VEZuNFe"));
    return VEZuNFe->NotasFiscais().Items(0).NFe();
}

QString TVEZuNFeDANFCeFortes::TituloDocumento(const TNFe& nfe, bool cancelamento) const
{
    if (!NomeDocumento().isEmpty())
        return NomeDocumento();
    return Digitos(nfe.infNFe.ID) + (cancelamento ? QStringLiteral("-cancelado") : QString())
        + QStringLiteral("-nfe.xml");
}

void TVEZuNFeDANFCeFortes::Executar(const TNFe* NFe, bool resumido, bool cancelamento, TSaida saida, QByteArray* stream)
{
    const TNFe& nfe = Documento(NFe);
    TRelatorioBandas relatorio;
    TDFeReportFortes::AjustarEscala(relatorio, *this);
    relatorio.Titulo = TituloDocumento(nfe, cancelamento);
    TDFeReportFortes::AjustarPagina(relatorio, *this, LarguraBobina);
    // The form's hooks capture its address, so it has to stay alive until Prepara has run them.
    TVEZuNFeDANFCeFortesFr formulario(*this, nfe, resumido || !ImprimeItens);
    if (cancelamento)
        formulario.MontaCancelamento(relatorio);
    else
        formulario.MontaVenda(relatorio);
    if (saida == TSaida::Impressora) {
        if (relatorio.Prepara())
            TDFeReportFortes::Imprimir(relatorio, *this, NumCopias, !MostraPreview && Impressora.isEmpty());
        return;
    }
    // With nothing to print, neither the stream nor the recorded PDF path is touched.
    if (!relatorio.Prepara())
        return;
    TFiltroPdf filtro;
    if (saida == TSaida::Stream) {
        TDFeReportFortes::AjustarFiltroStream(filtro, *this);
        filtro.Exporta(relatorio, *stream);
        return;
    }
    // The file is the job title's, as a PDF, in the PDF folder; that folder is not created here.
    const QString titulo = relatorio.Titulo;
    // Only the last suffix is cut: "123-nfe.xml" gives "123-nfe". A title such as ".xml" has no
    // base name and is kept whole.
    const QString base = QFileInfo(titulo).completeBaseName().isEmpty() ? titulo : QFileInfo(titulo).completeBaseName();
    filtro.MostraProgresso = MostraStatus;
    // The folder is joined as it comes, so PathPDF() has to end with its own separator.
    filtro.Arquivo = PathPDF() + base + QStringLiteral(".pdf");
    filtro.Exporta(relatorio);
    // Recorded after the export, so an exception there leaves the previous path in place.
    DefineArquivoPDF(filtro.Arquivo);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFE(const TNFe* NFe)
{
    Executar(NFe, false, false, TSaida::Impressora);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFEResumido(const TNFe* NFe)
{
    Executar(NFe, true, false, TSaida::Impressora);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFEPDF(const TNFe* NFe)
{
    Executar(NFe, false, false, TSaida::Pdf);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFEPDF(QByteArray& Stream, const TNFe* NFe)
{
    Executar(NFe, false, false, TSaida::Stream, &Stream);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFEResumidoPDF(const TNFe* NFe)
{
    Executar(NFe, true, false, TSaida::Pdf);
}

void TVEZuNFeDANFCeFortes::ImprimirDANFEResumidoPDF(QByteArray& Stream, const TNFe* NFe)
{
    Executar(NFe, true, false, TSaida::Stream, &Stream);
}

void TVEZuNFeDANFCeFortes::ImprimirEVENTO(const TNFe* NFe)
{
    Executar(NFe, false, true, TSaida::Impressora);
}

void TVEZuNFeDANFCeFortes::ImprimirEVENTOPDF(const TNFe* NFe)
{
    Executar(NFe, false, true, TSaida::Pdf);
}

void TVEZuNFeDANFCeFortes::ImprimirEVENTOPDF(QByteArray& Stream, const TNFe* NFe)
{
    Executar(NFe, false, true, TSaida::Stream, &Stream);
}

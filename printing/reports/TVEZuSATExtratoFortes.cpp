/*
 * Turns a CF-e sale or cancellation into a band report and sends it to the printer path, to a PDF
 * file or to a byte array. The print methods first call Seleciona with the layout and documents,
 * then Executar, which reads them back through LayOut, CFe and CFeCanc; the order cannot be
 * swapped. The form fills the report with bands, and the stream pointer and Filtro decide the
 * output.
 */
#include "printing/reports/TVEZuSATExtratoFortes.h"

#include "printing/reports/TFiltroPdf.h"
#include "printing/reports/TRelatorioBandas.h"
#include "printing/reports/TVEZuSATExtratoFortesFr.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"

#include <QFileInfo>

namespace {

// Characters that are not digits are dropped first, so a letter prefix does not shift the groups:
// "CFe35190812" gives "3519_0812". The last group is shorter when the count is not a multiple of
// four.
QString ChaveEmGrupos(const QString& id)
{
    QString digitos;
    for (const QChar c : id)
        if (c.isDigit())
            digitos += c;
    QStringList grupos;
    for (int i = 0; i < digitos.size(); i += 4)
        grupos << digitos.mid(i, 4);
    return grupos.join(u'_');
}

} // namespace

// The cancellation is titled with its own key, not with that of the sale it cancels. The document
// of the current layout must already be selected, as it is dereferenced here.
QString TVEZuSATExtratoFortes::TituloDocumento() const
{
    if (LayOut() == TVEZuSATExtratoLayOut::lCancelamento)
        return QStringLiteral("CFeCan-") + ChaveEmGrupos(CFeCanc()->infCFe.ID);
    return QStringLiteral("CFe-") + ChaveEmGrupos(CFe()->infCFe.ID);
}

void TVEZuSATExtratoFortes::Executar(QByteArray* stream)
{
    TRelatorioBandas relatorio;
    relatorio.Titulo = TituloDocumento();
    TDFeReportFortes::AjustarPagina(relatorio, *this, LarguraBobina);
    // The bands hold lambdas that capture the form, so it has to stay alive until the report has
    // been prepared and output.
    TVEZuSATExtratoFortesFr formulario(*this);
    formulario.Monta(relatorio);
    // A stream forces PDF for this run through a local value, and Filtro itself is left unchanged.
    const TVEZuSATExtratoFiltro filtro = stream ? TVEZuSATExtratoFiltro::fiPDF : Filtro;
    if (filtro == TVEZuSATExtratoFiltro::fiNenhum) {
        if (relatorio.Prepara())
            TDFeReportFortes::Imprimir(relatorio, *this, NumCopias, MostraSetup);
        return;
    }
    if (!relatorio.Prepara())
        return;
    if (filtro != TVEZuSATExtratoFiltro::fiPDF)
        throw EVEZuSATErro(QStringLiteral("Exportação do extrato disponível apenas em PDF"));
    TFiltroPdf pdf;
    if (stream) {
        TDFeReportFortes::AjustarFiltroStream(pdf, *this);
        pdf.Exporta(relatorio, *stream);
        return;
    }
    QString nome = NomeDocumento().isEmpty() ? relatorio.Titulo : NomeDocumento();
    if (!nome.contains(u'/'))
        nome = PathPDF() + nome;
    // A given extension is replaced and a missing one is added: "/tmp/nota.xml" and "/tmp/nota"
    // both become "/tmp/nota.pdf". Only the last suffix goes, so "nota.v1.txt" becomes
    // "nota.v1.pdf".
    const QFileInfo info(nome);
    TDFeReportFortes::AjustarFiltroPDF(pdf, *this,
        info.path() + u'/' + (info.suffix().isEmpty() ? info.fileName() : info.completeBaseName())
            + QStringLiteral(".pdf"));
    pdf.Exporta(relatorio);
    // The path is recorded after the export, so an exception thrown there leaves the previous one
    // in place.
    DefineArquivoPDF(pdf.Arquivo);
}

void TVEZuSATExtratoFortes::ImprimirExtrato(const TCFe* ACFe)
{
    Seleciona(TVEZuSATExtratoLayOut::lCompleto, ACFe);
    Executar(nullptr);
}

void TVEZuSATExtratoFortes::ImprimirExtratoResumido(const TCFe* ACFe)
{
    Seleciona(TVEZuSATExtratoLayOut::lResumido, ACFe);
    Executar(nullptr);
}

void TVEZuSATExtratoFortes::ImprimirExtratoCancelamento(const TCFe* ACFe, const TCFeCanc* ACFeCanc)
{
    Seleciona(TVEZuSATExtratoLayOut::lCancelamento, ACFe, ACFeCanc);
    Executar(nullptr);
}

void TVEZuSATExtratoFortes::ExecutarStream(
    QByteArray& Stream, TVEZuSATExtratoLayOut layOut, const TCFe* ACFe, const TCFeCanc* ACFeCanc)
{
    Seleciona(layOut, ACFe, ACFeCanc);
    Executar(&Stream);
}

void TVEZuSATExtratoFortes::ImprimirExtrato(QByteArray& Stream, const TCFe* ACFe)
{
    ExecutarStream(Stream, TVEZuSATExtratoLayOut::lCompleto, ACFe, nullptr);
}

void TVEZuSATExtratoFortes::ImprimirExtratoResumido(QByteArray& Stream, const TCFe* ACFe)
{
    ExecutarStream(Stream, TVEZuSATExtratoLayOut::lResumido, ACFe, nullptr);
}

void TVEZuSATExtratoFortes::ImprimirExtratoCancelamento(QByteArray& Stream, const TCFe* ACFe, const TCFeCanc* ACFeCanc)
{
    ExecutarStream(Stream, TVEZuSATExtratoLayOut::lCancelamento, ACFe, ACFeCanc);
}

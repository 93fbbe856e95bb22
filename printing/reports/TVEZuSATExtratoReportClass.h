#pragma once
// The settings and the document selection of the CF-e extrato as a report form: which parts print
// (QR code, its place, the consumer line without a document, the approximate taxes, item lines and
// their adjustments, the logo and its box), the paper and margins, the export filter, and the QR
// code's text. A print takes the CF-e (and the cancellation) passed, or the linked SAT holder's.

#include "fiscal/model/TCurrency.h"
#include "printing/reports/TDFeReportFortes.h"
#include "sat/TVEZuSATExtratoClass.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class TCFe;
class TCFeCanc;

enum class TVEZuSATExtratoFiltro { fiNenhum, fiPDF, fiHTML, fiSVG, fiPNG };

class TVEZuSATExtratoReportClass : public TVEZuSATExtratoClass, public TSaidaRelatorio {
public:
    TVEZuSATExtratoReportClass();

    QImage PictureLogo;
    TVEZuSATExtratoFiltro Filtro = TVEZuSATExtratoFiltro::fiNenhum;
    QString Logo;
    int LarguraBobina = 302;
    int CasasDecimaisvUnCom = 2;
    int LogoWidth = 77;
    int LogoHeigth = 50;
    bool LogoStretch = false;
    bool LogoAutoSize = true;
    bool LogoCenter = true;
    bool LogoVisible = true;

    TVEZuSATExtratoLayOut LayOut() const { return layOut_; }
    const TCFe* CFe() const { return cfe_; }
    const TCFeCanc* CFeCanc() const { return cfeCanc_; }

    // The QR code's text of the shared rule, from the document's total.
    static QString CalcularConteudoQRCode(const QString& chave, const QString& documento, const QString& assinatura,
        TCurrency total, const QDateTime& emissao)
    {
        return TVEZuSATExtratoClass::CalcularConteudoQRCode(chave, documento, assinatura, total.ParaDouble(), emissao);
    }

protected:
    // Takes the documents of the print; without a linked holder for a missing one raises
    // "Componente VEZuSAT não atribuído". Fills the app message of the CF-e's state when empty.
    void Seleciona(TVEZuSATExtratoLayOut layOut, const TCFe* cfe, const TCFeCanc* cfeCanc = nullptr);
    // Extrato PDFs go into the "SAT" folder of the PDF folder.
    QString SepararPathPDF(const QString& pasta) const override;

private:
    TVEZuSATExtratoLayOut layOut_ = TVEZuSATExtratoLayOut::lCompleto;
    const TCFe* cfe_ = nullptr;
    const TCFeCanc* cfeCanc_ = nullptr;
};

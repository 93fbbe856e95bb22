/*
 * Builds the text of the sale's QR code and draws it on the customer display, which must already
 * exist.
 */
#include "sales/TServicosInteracaoVenda.h"

#include "core/ParametrosSistema.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TFVendas.h"
#include "sales/TfmDisplay.h"

#include <QApplication>
#include <QLabel>

void TServicosInteracaoVenda::CriaInteracao()
{
    if (FVendas)
        FVendas->CriaInteracao();
}

QString TServicosInteracaoVenda::TextoInteracao(int cupom)
{
    // Already percent-encoded in part, and joined with + because QString::arg would take the %20
    // for a place marker.
    const QString saudacao = QStringLiteral("NF:") + QString::number(cupom)
        + QString::fromUtf8("%0AOlá!%0AQuero%20interagir%20com%20a%20venda!");
    const QString link = ParametrosSistema.LinkInteracao;
    if (link.isEmpty())
        return saudacao;
    // A link that already has a query, such as one ending in "?a=1", is continued with "&text=";
    // otherwise "?text=" starts one.
    return link + (link.contains(QLatin1Char('?')) ? QStringLiteral("&text=") : QStringLiteral("?text=")) + saudacao;
}

void TServicosInteracaoVenda::ExibeQrCode(int cupom)
{
    if (!fmDisplay) {
        GravaLog(QStringLiteral("Interação: visor do cliente não criado"));
        return;
    }
    // Only logged: the code is still drawn, with the greeting alone.
    if (ParametrosSistema.LinkInteracao.isEmpty())
        GravaLog(QStringLiteral("Interação: LinkInteracao não configurado"));
    ::ExibeQrCode(TextoInteracao(cupom), fmDisplay->ImageCentral);
    fmDisplay->LabelRodape->setText(QStringLiteral("Leia o QR Code para interagir com a venda"));
    // Lets the display repaint before the caller goes on; other pending events are handled here
    // too.
    QApplication::processEvents();
}

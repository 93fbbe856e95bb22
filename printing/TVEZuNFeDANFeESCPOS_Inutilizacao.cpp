/*
 * Prints the number-voiding receipt as tag text. The no-argument method takes the request held by
 * the linked component and hands it to the two-argument one, which picks an issuer document, adds
 * the title, the optional header and the fields of the answer to the printer's buffer, and finally
 * asks the printer to send that buffer. Everything that writes text runs inside Protegido.
 */
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include "core/TextoImpressao.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TinutNFe.h"
#include "platform/os/FormatoRegional.h"
#include "printing/TVEZuPosPrinter.h"

#include <QList>
#include <QPair>

void TVEZuNFeDANFeESCPOS::ImprimirINUTILIZACAO()
{
    if (!VEZuNFe)
        throw EVEZuNFeException(QStringLiteral("Componente VEZuNFe não atribuído"));
    // No document goes along, so the other overload falls back to the component's first one.
    ImprimirINUTILIZACAO(&VEZuNFe->InutNFe());
}

void TVEZuNFeDANFeESCPOS::ImprimirINUTILIZACAO(const TinutNFe* InutNFe, const TNFe* NFe)
{
    // With a document passed, no component is needed. Without one the component is read below, so
    // it has to be there.
    if (!NFe && !VEZuNFe)
        throw EVEZuNFeException(QStringLiteral("Componente VEZuNFe não atribuído"));
    if (!InutNFe)
        throw EVEZuNFeException(QStringLiteral("Objeto de inutilização não atribuído."));
    const TNFe* nfe = NFe;
    if (!nfe && VEZuNFe->NotasFiscais().Count() > 0)
        nfe = &VEZuNFe->NotasFiscais().Items(0).NFe();
    // The checks above stay outside the guard: a missing object throws before any line is added
    // and leaves waiting lines untouched.
    Protegido([&] {
        // The printer starts from its initial state, code page included, as every other layout
        // does in its header; the title comes before the header here.
        Add(QStringLiteral("</zera></ce>") + C + QStringLiteral("<n>")
            + QuebraLinhas(QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"), W) + QStringLiteral("</n>"));
        Add(QStringLiteral("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo."));
        Add(QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA"));
        Add(QStringLiteral("</linha_simples>"));
        // nfe stays null when no document was passed and the component's list is empty; the
        // receipt then has no issuer header.
        if (nfe) {
            Cabecalho(*nfe);
            Add(QStringLiteral("</linha_simples>"));
        }
        // The rows below and the justification are read from the answer object, not from the
        // request.
        const TRetInutNFe& ret = InutNFe->RetInutNFe;
        Add(QStringLiteral("</fn></ce><n>INUTILIZAÇÃO</n>"));
        const QString ambiente = ret.tpAmb == TnfTipoAmbiente::taProducao
            ? QStringLiteral("PRODUÇÃO")
            : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
        const QList<QPair<QString, QString>> campos = {
            { QStringLiteral("ÓRGÃO:"), QString::number(ret.cUF) },
            { QStringLiteral("AMBIENTE:"), ambiente },
            { QStringLiteral("ANO:"), QString::number(ret.ano) },
            { QStringLiteral("MODELO:"), QString::number(ret.Modelo) },
            { QStringLiteral("SERIE:"), QString::number(ret.Serie) },
            { QStringLiteral("NUM. INUTILIZADA:"),
                QString::number(ret.nNFIni) + QStringLiteral(" a ") + QString::number(ret.nNFFin) },
            { QStringLiteral("STATUS:"),
                QString::number(ret.cStat) + QStringLiteral(" - ") + EscapaTagsImpressao(ret.xMotivo) },
            { QStringLiteral("NÚM. PROTOCOLO:"),
                EscapaTagsImpressao(ret.nProt) + QLatin1Char(' ')
                    + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), ret.dhRecbto) },
        };
        bool primeiro = true;
        for (const auto& [rotulo, valor] : campos) {
            // The formatting tags open the first row only and the later rows carry on with them.
            // The longest label, "NUM. INUTILIZADA:", has 17 characters, so a width of 18 keeps a
            // gap before the value.
            Add((primeiro ? QStringLiteral("</fn></ae>") : QString()) + PadDireita(rotulo, 18) + valor);
            primeiro = false;
        }
        Add(QStringLiteral("</linha_simples>"));
        if (!ret.xJust.isEmpty()) {
            Add(QStringLiteral("</fn></ce><n>JUSTIFICATIVA</n>"));
            Add(QStringLiteral("</fn></ae>") + EscapaTagsImpressao(ret.xJust));
            Add(QStringLiteral("</linha_simples>"));
        }
        Rodape();
        // The text is already in the buffer, so an empty string is passed; tags are decoded and
        // the code page applied.
        PosPrinter->Imprimir(QString(), false, true, true, NumCopias);
    });
}

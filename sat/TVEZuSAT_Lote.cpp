/*
 * Splits a batch text of CF-e into single documents and loads each into a TCFe, or into a TCFeCanc
 * when the batch holds cancellations. LerLoteCFe picks the kind by the batch's tag, has
 * CortaDocumentos cut the text inside it and fills one of the two lists. With AGravarXml it also
 * writes each document to a file, named after the shared CFe or CFeCanc has been filled from that
 * document.
 */
#include "sat/TVEZuSAT.h"

#include <QDir>
#include <QFile>

namespace {

// The documents between the batch's tags, each cut up to and including its closing tag.
QStringList CortaDocumentos(QString texto, const QString& fim)
{
    QStringList documentos;
    texto = texto.trimmed();
    // Each pass removes at least one closing tag, so the loop ends. Two documents with a line
    // break between them give two entries; a tail without a closing tag is left out.
    while (!texto.isEmpty()) {
        const qsizetype p = texto.indexOf(fim);
        if (p < 0)
            break;
        documentos << texto.left(p + fim.size());
        texto = texto.mid(p + fim.size()).trimmed();
    }
    return documentos;
}

void GravaDocumento(const QString& nome, const QString& texto)
{
    QFile arquivo(nome);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(texto.toUtf8());
}

} // namespace

bool TVEZuSAT::LerLoteCFe(const QString& AFileName, bool AGravarXml)
{
    LoteCFe.clear();
    LoteCFeCanc.clear();
    QFile arquivo(AFileName);
    const QString texto = arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    bool cancelamentos = false;
    qsizetype abre = texto.indexOf("<LoteCFe>");
    qsizetype fecha = texto.indexOf("</LoteCFe>");
    QString tag = "<LoteCFe>";
    // The search text includes the closing bracket, so LoteCFe does not match inside LoteCFeCanc.
    // Cancellations are looked for only when neither sales tag is there.
    if (abre < 0 && fecha < 0) {
        tag = "<LoteCFeCanc>";
        abre = texto.indexOf(tag);
        fecha = texto.indexOf("</LoteCFeCanc>");
        cancelamentos = true;
    }
    // An unreadable file gives an empty text and ends here too, with both lists already emptied.
    if (abre < 0)
        return false;
    const qsizetype inicio = abre + tag.size();
    // Without a closing batch tag the length is -1, which takes everything to the end of the text.
    const QString corpo = texto.mid(inicio, fecha < 0 ? -1 : fecha - inicio);
    for (const QString& documento : CortaDocumentos(corpo, cancelamentos ? "</CFeCanc>" : "</CFe>")) {
        if (cancelamentos) {
            auto canc = std::make_unique<TCFeCanc>();
            canc->SetXMLString(documento.toUtf8());
            if (AGravarXml) {
                CFeCanc.Clear();
                CFeCanc.Emit.CNPJ = canc->Emit.CNPJ;
                CFeCanc.ide.SetdEmi(canc->ide.dEmi());
                CFeCanc.infCFe.ID = canc->infCFe.ID;
                CFeCanc.infCFe.chCanc = canc->infCFe.chCanc;
                GravaDocumento(
                    CalcCFeCancNomeArq(ConfigArquivos.PastaCFeCancelamento(), QString(), QString(), ".xml"), documento);
            }
            LoteCFeCanc.push_back(std::move(canc));
        } else {
            auto cfe = std::make_unique<TCFe>();
            cfe->SetXMLString(documento.toUtf8());
            if (AGravarXml) {
                CFe.Clear();
                CFe.Emit.CNPJ = cfe->Emit.CNPJ;
                CFe.ide.SetdEmi(cfe->ide.dEmi());
                CFe.infCFe.ID = cfe->infCFe.ID;
                GravaDocumento(CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda(), QString(), QString(), ".xml"), documento);
            }
            LoteCFe.push_back(std::move(cfe));
        }
    }
    return true;
}

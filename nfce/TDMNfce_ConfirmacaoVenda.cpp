// The confirmation of a sale by its authorised NFC-e outside the closing: the sale row, the item tax
// values and the payment forms of the document written together, from the document just authorised
// or from the one stored, and the sweep of the start of the till over the sales left unconfirmed.

#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/db/TTransacaoEtapa.h"
#include "platform/maker/NorvaFls.h"

// Marks the sale as confirmed with the document's key and number. False means the step was not
// concluded: there is no DMDados, no sale row has this code, or a write threw; the last two are
// logged with the key.
bool TDMNfce::ConfirmaVendaDocumento(int Cupom, const TNFe& NFe)
{
    if (!DMDados)
        return false;
    // The protocol's key comes first; a document without one falls back on its own Id, whose NFe
    // prefix SoNumeros drops.
    const QString chave = SoNumeros(NFe.procNFe().chNFe.isEmpty() ? NFe.infNFe.ID : NFe.procNFe().chNFe);
    const QString venda = QString::number(Cupom);
    try {
        TConexaoBanco& conexao = DMDados->ConexaoVenda();
        // The row, its items' tax values and its payment forms: all of them or none, one wait.
        TTransacaoEtapa etapa(conexao);
        const int linhas = conexao.Execute(
            QStringLiteral("UPDATE VND_NOTA SET FLG_CONFIRMADA = 'T', NF_CHAVE = :psChv, NF_NUMERO = :piNum, "
                           "NF_MODELO = '65', NF_CNF = :piCup, CHK_EXPORTADO = 'F' WHERE COD_VND_NOTA = :piCup"),
            { QStringLiteral("psChv"), QStringLiteral("piNum"), QStringLiteral("piCup") },
            { chave, NFe.Ide.nNF, Cupom });
        // The row count is the only sign of a missing sale, as an UPDATE that matches nothing is
        // no error. Leaving here skips the items and payment forms, which would have no sale to
        // belong to.
        if (linhas == 0) {
            GravaLog(QStringLiteral("Cupom ") + venda + QStringLiteral(" não encontrado: documento autorizado ") + chave
                + QStringLiteral(" sem venda"));
            return false;
        }
        AtualizaItensFiscal(Cupom, NFe);
        if (DMFiscal)
            DMFiscal->GravaFormaPag(Cupom, NFe);
        // Both ways out, the return above and an exception, skip this call, so the step is
        // concluded only with its writes done.
        etapa.Conclui();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Cupom ") + venda + QStringLiteral(" não confirmado pelo documento autorizado ") + chave
            + QStringLiteral(": ") + MensagemErro(erro));
        return false;
    }
    GravaLog(QStringLiteral("Cupom ") + venda + QStringLiteral(" confirmado pelo documento autorizado: ") + chave);
    return true;
}

// Goes through the coupon's stored documents with flag 'C', lowest modo_emissao first, and
// confirms the sale with the first one that passes the checks. The result is then that of
// ConfirmaVendaDocumento; later rows are not tried.
bool TDMNfce::ConfirmaVendaAutorizada(int Cupom)
{
    if (!DMConnect || !DMConnect->dbXml)
        return false;
    TConexaoBanco& xml = *DMConnect->dbXml;
    try {
        const QString tabela = TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"));
        const TResultadoSql documentos = xml.Consulta(QStringLiteral("SELECT documento_xml, nf_chave, digest_value, "
                                                                     "modo_emissao, protocolo_aut FROM ")
                + tabela + QStringLiteral(" WHERE cod_vnd_nota = :piCup AND flg_enviada = 'C' ORDER BY modo_emissao"),
            { QStringLiteral("piCup") }, { Cupom });
        for (const QVector<QVariant>& documento : documentos.Linhas) {
            TNFe nfe;
            // The reader refuses a protocol of another key or digest than the signed document's.
            nfe.SetXMLString(xml.Dialeto().XmlDoBanco(documento.value(0).toString()).toUtf8());
            const TProcNFe& protocolo = nfe.procNFe();
            const QString chave = SoNumeros(nfe.infNFe.ID);
            const QString guardado = documento.value(2).toString().trimmed();
            // A document counts only with status 100 or 150, a protocol number, a 44-digit key
            // equal to the row's and the digest stored in the row. A row with no digest skips that
            // last comparison; one that fails a check is passed over for the next.
            if ((protocolo.cStat != 100 && protocolo.cStat != 150) || protocolo.nProt.trimmed().isEmpty()
                || chave.size() != 44 || chave != SoNumeros(documento.value(1).toString())
                || (!guardado.isEmpty() && protocolo.digVal.trimmed() != guardado))
                continue;
            // Fills in the protocol only where the row has none. modo_emissao is part of the
            // condition because a coupon can have a row for each mode.
            if (documento.value(4).toString().trimmed().isEmpty())
                xml.Execute(QStringLiteral("UPDATE ") + tabela
                        + QStringLiteral(" SET protocolo_aut = :psPrt WHERE cod_vnd_nota = :piCup AND modo_emissao = "
                                         ":piMod"),
                    { QStringLiteral("psPrt"), QStringLiteral("piCup"), QStringLiteral("piMod") },
                    { protocolo.nProt, Cupom, documento.value(3).toInt() });
            return ConfirmaVendaDocumento(Cupom, nfe);
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ConfirmaVendaAutorizada: ") + MensagemErro(erro));
    }
    return false;
}

// Returns how many sales were confirmed: three pending, two of them with an authorised document,
// give 2. A sale that could not be confirmed stays 'F' and comes up again in the next sweep.
int TDMNfce::ConfirmaVendasAutorizadas(int Serie)
{
    int confirmadas = 0;
    try {
        const TResultadoSql vendas = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT COD_VND_NOTA FROM VND_NOTA WHERE FLG_CONFIRMADA = 'F' AND NF_SERIE = :piSer "
                           "ORDER BY COD_VND_NOTA"),
            { QStringLiteral("piSer") }, { Serie });
        // ConfirmaVendaAutorizada catches its own database errors and answers false, so one
        // failing sale does not stop the ones after it.
        for (const QVector<QVariant>& venda : vendas.Linhas)
            confirmadas += ConfirmaVendaAutorizada(venda.value(0).toInt()) ? 1 : 0;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ConfirmaVendasAutorizadas: ") + MensagemErro(erro));
    }
    return confirmadas;
}

/*
 * Finds the next NFC-e number of a series, reads the model and date of a sale, makes the payments
 * of a document add up to its total, and lists the sales whose documents are still pending. The
 * payment methods come in pairs: one works on a given TNFe, the other applies it to the first note
 * of the AcNFC component and does nothing when there is none. VerificaPagNF measures the shortfall
 * with SomaPag and calls RecalculaPag when it matters. Numbering and sale look-ups read vnd_nota,
 * while the pending list reads nfe_documento in the XML databases.
 */
#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <cmath>

namespace {

// The code of the receipt being inserted (0 when there is none).
int CodigoDoCupomAberto(TConsultaBanco* tbNota)
{
    if (!tbNota || !tbNota->Active() || !tbNota->FindField(QStringLiteral("COD_VND_NOTA")))
        return 0;
    return tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
}

// Whether a model-65 sale of the series already carries the number.
bool NumeroUsado(TConexaoBanco& venda, int Serie, qint64 numero)
{
    const TResultadoSql linhas = venda.Consulta(QStringLiteral("select cod_vnd_nota from vnd_nota where nf_modelo = "
                                                               "'65' and nf_serie = :piSer and nf_numero = :piNum"),
        { QStringLiteral("piSer"), QStringLiteral("piNum") }, { Serie, numero });
    return !linhas.Linhas.isEmpty();
}

} // namespace

// Takes the highest number stored for model 65 in the series and adds one. With Ajusta, the number
// may instead be drawn from the code of the open receipt. Nothing is reserved here, and database
// errors reach the caller.
int TDMNfce::ProximaNfc(int Serie, bool Ajusta)
{
    TConsultaBanco qr(&DMDados->ConexaoVenda(), QStringLiteral("qrProximaNfc"));
    qr.SetSQL(
        QStringLiteral("select max(nf_numero) as num from vnd_nota where nf_modelo = :psMod and nf_serie = :piSer"));
    qr.ParamByName(QStringLiteral("psMod")).Value = QStringLiteral("65");
    qr.ParamByName(QStringLiteral("piSer")).Value = Serie;
    qr.Open();
    int resultado = 1;
    if (!qr.IsEmpty())
        resultado = qr.FieldByName(QStringLiteral("num")).AsInteger() + 1;

    const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF.trimmed().toUpper() : QString();
    // Receipt codes are read as series times 1000000 plus a number. With series 2 and a highest
    // number of 50, 2000051 is expected; an open receipt 2000060 gives 60, which is taken if no
    // sale of the series has it. Stores in SP and CE keep the plain sequence.
    if (Ajusta && uf != QLatin1String("SP") && uf != QLatin1String("CE")) {
        const int cupom = CodigoDoCupomAberto(DMDados->tbNota);
        // The product is made in 64 bits because a series of 2148 or more would overflow a 32-bit
        // int.
        const qint64 esperado = static_cast<qint64>(Serie) * 1000000 + resultado;
        const qint64 doCupom = cupom - static_cast<qint64>(Serie) * 1000000;
        // A receipt code below the block of its series gives zero or less and is refused. The
        // database is asked last, once the cheaper tests have passed.
        if (cupom > 0 && cupom != esperado && doCupom > 0 && !NumeroUsado(DMDados->ConexaoVenda(), Serie, doCupom)) {
            MensagemEsc(QStringLiteral("Ajustando numero da NFC"));
            resultado = static_cast<int>(doCupom);
        }
    }
    return resultado;
}

// Returns 0 both when the sale does not exist and when the query fails; just the failure leaves a
// trace in the log.
int TDMNfce::AchaModeloNota(int Cupom)
{
    try {
        TConsultaBanco qr(&DMDados->ConexaoVenda(), QStringLiteral("qrModeloNota"));
        qr.SetSQL(QStringLiteral("select nf_modelo from vnd_nota where cod_vnd_nota = :piCup"));
        qr.ParamByName(QStringLiteral("piCup")).Value = Cupom;
        qr.Open();
        return qr.IsEmpty() ? 0 : qr.FieldByName(QStringLiteral("nf_modelo")).AsInteger();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("AchaModeloNota %1: modelo não lido").arg(Cupom));
        return 0;
    }
}

// An invalid QDateTime stands for a missing sale and for a failed query alike, so callers should
// test isValid.
QDateTime TDMNfce::AchaDataNota(int Cupom)
{
    try {
        const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("select data_emissao from vnd_nota where cod_vnd_nota = :piCup"),
            { QStringLiteral("piCup") }, { Cupom });
        return linha.Linhas.isEmpty() ? QDateTime() : linha.Linhas.first().value(0).toDateTime();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaDataNota: ") + MensagemErro(erro));
        return QDateTime();
    }
}

// Adds the payments as they were tendered, change included. Summing in TCurrency keeps binary
// rounding errors from piling up.
double TDMNfce::SomaPag(const TNFe& NFe)
{
    TCurrency soma;
    for (const TpagCollectionItem& pag : NFe.pag)
        soma = soma + pag.vPag;
    return soma.ParaDouble();
}

void TDMNfce::VerificaPagNF(TNFe& NFe)
{
    // The payments must cover the total plus the change. With a total of 50.00, change of 10.00
    // and payments of 59.99, the gap of 0.01 passes the limit and is corrected. Gaps up to 0.008
    // are taken as noise, and an excess gives a negative value and is left alone.
    const double falta = (NFe.Total.ICMSTot.vNF.ParaDouble() + NFe.pag.vTroco.ParaDouble()) - SomaPag(NFe);
    if (falta > 0.008 + 1e-9)
        RecalculaPag(NFe);
}

void TDMNfce::RecalculaPag(TNFe& NFe)
{
    // The same gap as in VerificaPagNF, but without a limit: called directly with payments in
    // excess, it comes out negative and lowers the payment.
    const double falta = NFe.Total.ICMSTot.vNF.ParaDouble() - (SomaPag(NFe) - NFe.pag.vTroco.ParaDouble());
    for (TpagCollectionItem& pag : NFe.pag) {
        if (pag.vPag.ParaDouble() > 0) {
            // The first payment with a positive value takes the whole difference, which is why the
            // loop ends here. The amount is rounded to the raw scaled integer, since a cast would
            // cut 59.9999 down.
            pag.vPag = TCurrency::DeBruto(std::llround((pag.vPag.ParaDouble() + falta) * TCurrency::Escala));
            return;
        }
        if (pag.tPag == TnfFormaPagamento::fpOutro)
            pag.xPag = QStringLiteral("Voucher");
    }
}

double TDMNfce::SomaPag()
{
    TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC);
    return nfe ? SomaPag(*nfe) : 0.0;
}

void TDMNfce::VerificaPagNF()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        VerificaPagNF(*nfe);
}

void TDMNfce::RecalculaPag()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        RecalculaPag(*nfe);
}

// Neither parameter is used. The query is left open on purpose of its result: qrNfcPendente holds
// one row per sale and database for whoever reads it next, and the return value just says whether
// there are rows.
bool TDMNfce::VerificaNFCPendente(int, bool)
{
    TConexaoBanco* xml = DMConnect ? DMConnect->dbXml : nullptr;
    const QString anterior = NomeBancoXmlAnterior();
    // The previous database is joined in only if it exists, because naming an absent one would
    // make the whole statement fail.
    const bool temAnterior = xml && xml->BancoExiste(anterior);
    // A database name cannot be a query parameter, so it is put into the text. Grouping by sale
    // folds several documents of the same sale into one row.
    auto selecao = [](const QString& banco) {
        return QStringLiteral(
                   "select cod_vnd_nota, min(data_emissao) as data_emissao, min(flg_enviada) as flg_enviada, "
                   "max(cod_rejeicao) as cod_rejeicao, min(modo_emissao) as modo_emissao from ")
            + banco
            + QStringLiteral(".dbo.nfe_documento"
                             " where (nf_modelo = '65') and ((flg_enviada= 'F') or (flg_enviada= 'R') or "
                             "(flg_enviada= '?') or (protocolo_canc = 'CANC')) group by cod_vnd_nota ");
    };
    QString sql = selecao(NomeBancoXmlAtual());
    if (temAnterior)
        sql += QStringLiteral(" union ") + selecao(anterior);
    DMDados->qrNfcPendente->SetSQL(sql);
    DMDados->qrNfcPendente->Open();
    return !DMDados->qrNfcPendente->IsEmpty();
}

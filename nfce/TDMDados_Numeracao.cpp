/*
 * Works out the next NFC-e number, looks up the model of a sale's document and selects the sales
 * whose documents are still to be sent. The first two read vnd_nota in the sales database; the
 * third reads the half-yearly XML databases and leaves its result open in qrNfcPendente.
 */
#include "core/TDMDados.h"

#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/Relogio.h"

namespace {

// The XML database of the half-year before the current one.
QString BancoXmlAnterior()
{
    // In March 2024 this gives BancoXML_2023_07, in September 2024 BancoXML_2024_01.
    const QDate hoje = Hoje();
    if (hoje.month() <= 6)
        return QStringLiteral("BancoXML_%1_07").arg(hoje.year() - 1);
    return QStringLiteral("BancoXML_%1_01").arg(hoje.year());
}

// The code of the receipt being inserted (0 when there is none).
int CodigoDoCupomAberto(TConsultaBanco* tbNota)
{
    if (!tbNota || !tbNota->Active() || !tbNota->FindField(QStringLiteral("COD_VND_NOTA")))
        return 0;
    return tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
}

} // namespace

int TDMDados::ProximaNfc(int Serie, bool Ajusta)
{
    TConsultaBanco qr(&ConexaoVenda(), QStringLiteral("qrProximaNfc"));
    qr.SetSQL(
        QStringLiteral("select max(nf_numero) as num from vnd_nota where nf_modelo = :psMod and nf_serie = :piSer"));
    qr.ParamByName(QStringLiteral("psMod")).Value = QStringLiteral("65");
    qr.ParamByName(QStringLiteral("piSer")).Value = Serie;
    qr.Open();
    int resultado = 1;
    // An aggregate returns a row even for a series without notes, which then arrives here with a
    // null number and not as an empty result.
    if (!qr.IsEmpty())
        resultado = qr.FieldByName(QStringLiteral("num")).AsInteger() + 1;

    const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF.trimmed().toUpper() : QString();
    if (Ajusta && uf != QLatin1String("SP") && uf != QLatin1String("CE")) {
        const int cupom = CodigoDoCupomAberto(tbNota);
        // A receipt's code is the series times a million plus the number. With series 2 and 151 as
        // the next number, 2000151 is expected; an open receipt 2000153 makes the result 153. The
        // product is taken in 64 bits because a series above 2147 would overflow an int.
        const qint64 esperado = static_cast<qint64>(Serie) * 1000000 + resultado;
        if (cupom > 0 && cupom != esperado) {
            MensagemEsc(QStringLiteral("Ajustando numero da NFC"));
            resultado = static_cast<int>(cupom - static_cast<qint64>(Serie) * 1000000);
        }
    }
    return resultado;
}

// Zero stands for a missing sale and for a failed query alike.
int TDMDados::AchaModeloNota(int Cupom)
{
    try {
        TConsultaBanco qr(&ConexaoVenda(), QStringLiteral("qrModeloNota"));
        qr.SetSQL(QStringLiteral("select nf_modelo from vnd_nota where cod_vnd_nota = :piCup"));
        qr.ParamByName(QStringLiteral("piCup")).Value = Cupom;
        qr.Open();
        return qr.IsEmpty() ? 0 : qr.FieldByName(QStringLiteral("nf_modelo")).AsInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

bool TDMDados::VerificaNFCPendente(int, bool)
{
    TConexaoBanco* xml = DMConnect ? DMConnect->dbXml : nullptr;
    const QString anterior = BancoXmlAnterior();
    const bool temAnterior = xml && xml->BancoExiste(anterior);
    auto selecao = [](const QString& banco) {
        // The grouping gives one row per sale; as 'F' sorts before 'R', a sale with both shows
        // 'F'. Rows marked '?' are not selected here, though ContaNfcPendente counts them.
        return QStringLiteral(
                   "select cod_vnd_nota, min(data_emissao) as data_emissao, min(flg_enviada) as flg_enviada, "
                   "min(modo_emissao) as modo_emissao from ")
            + banco
            + QStringLiteral(".dbo.nfe_documento"
                             " where (nf_modelo = '65') and ((flg_enviada= 'F') or (flg_enviada= 'R')) "
                             "group by cod_vnd_nota ");
    };
    QString sql = selecao(NomeBancoXmlAtual());
    // Joined only when that database exists, or the whole statement would fail.
    if (temAnterior)
        sql += QStringLiteral(" union ") + selecao(anterior);
    qrNfcPendente->SetSQL(sql);
    qrNfcPendente->Open();
    return !qrNfcPendente->IsEmpty();
}

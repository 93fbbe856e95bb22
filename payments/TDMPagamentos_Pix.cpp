/*
 * Creates, checks, returns and records Pix charges with two providers, ZerudAvi and MinaCash.
 * Creation posts a JSON body, cleans and parses the answer, checks the QR text against the amount
 * and then fills the shared CobrancaPix record. The payment checks take the charge's hash and
 * update that same record once the provider reports it paid. Charges are stored in pse_pix, from
 * which CarregaZerudAvi can rebuild CobrancaPix for an earlier sale. A return marks the sale held
 * in CobrancaPix, so that record must be filled before returning a charge.
 */
#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "core/TObjetoJson.h"
#include "core/TPixResult.h"
#include "payments/BrCode.h"
#include "payments/ProvedoresPix.h"
#include "payments/TDMPagamentos.h"
#include "payments/TMinaResult.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// A call to the Pix provider's API, only by https: it carries the store's token and the charge.
QString ApiPix(const QString& url, const QString& metodo, const QString& token, const QString& parametros)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the request below runs.
    const TConexaoRest::TSomenteHttps seguro(ConexaoRest);
    return DMDados->ExecutaApiRest(url, metodo, token, parametros);
}

QString Numero(double valor)
{
    // QString::number ignores the system's locale, so 12.5 becomes "12.50" with a dot even on a
    // machine set to decimal commas.
    return QString::number(valor, 'f', 2);
}

QString Corpo(const nlohmann::ordered_json& objeto)
{
    // The ordered JSON type writes the fields in the order in which the callers add them.
    return QString::fromStdString(objeto.dump());
}

// A hash of the provider as a segment of the address.
QString Segmento(const QString& hash)
{
    // Percent encoding keeps a reserved character in the hash from changing the address: "a/b"
    // becomes "a%2Fb". It serves equally for the query value in the MinaCash check.
    return QString::fromLatin1(QUrl::toPercentEncoding(hash));
}

int CupomAberto()
{
    return SessaoVenda.iNota;
}

// The QR text of a new charge: a BR Code with its CRC, for the amount charged when it names one.
bool BrCodeDaCobranca(const QString& texto, double valor)
{
    TBrCode brCode;
    QString erro;
    // Half a cent of tolerance absorbs floating-point noise: for a charge of 10.00, a code naming
    // 10.01 is refused. A code that names no amount passes on its structure alone.
    if (!LeBrCode(texto, brCode, &erro) || (brCode.TemValor && std::abs(brCode.Valor - valor) > 0.005)) {
        // When the code was read but its amount differs, erro is empty and the log says "valor"
        // instead.
        GravaLog(QStringLiteral("QR Code do PIX recusado: ") + (erro.isEmpty() ? QStringLiteral("valor") : erro));
        MensagemEsc(QStringLiteral("QR Code do PIX inválido!\rTente novamente!"));
        return false;
    }
    return true;
}

// Run after the provider's answer and its QR text were accepted, so a failed creation leaves the
// previous CobrancaPix untouched. The charge is tied to the sale open at this moment.
void NovaCobranca(const QString& hash, const QString& qrcode, double valor)
{
    CobrancaPix.Hash = hash;
    CobrancaPix.DataGeracao = Agora();
    // The expiry counts from the generation time just stored, not from a second reading of the
    // clock: a charge made at 14:05:00 expires at 14:15:00.
    CobrancaPix.TempoExpiracao = CobrancaPix.DataGeracao.addSecs(10 * 60);
    CobrancaPix.QrCode = qrcode;
    CobrancaPix.Cupom = CupomAberto();
    CobrancaPix.Valor = valor;
}

// The answer of a charge's creation, logged and cleaned; empty when nothing came or the provider
// did not answer in time (told to the operator).
QString RespostaCriacao(const QString& resposta, const QString& provedor, const QString& semResposta)
{
    // The raw text is logged before cleaning, so the log shows what arrived as well as what was
    // parsed. Each entry is cut to 255 characters.
    GravaLog(resposta.left(255));
    if (resposta == QLatin1String("[]"))
        return QString();
    const QString limpa = LimpaRespostaPix(resposta);
    GravaLog(provedor);
    GravaLog(limpa.left(255));
    // The operator has been told by the time this returns empty, so the callers just stop without
    // a message of their own.
    if (limpa.contains(QLatin1String("12002"))) {
        MensagemEsc(semResposta);
        return QString();
    }
    return limpa;
}

} // namespace

// The percentage is rounded first and then held between the two limits. With 1 percent, a minimum
// of 0.60 and a maximum of 5.00, a sale of 50.00 gives 0.50 and is charged 0.60, while one of
// 800.00 gives 8.00 and is charged 5.00. The maximum is applied last, so it wins if the limits are
// ever configured crossed.
double TDMPagamentos::CalculaTaxaPense(double Valor)
{
    double taxa = ArredondaValor(1, ConfigPense.Percentual / 100.0 * Valor);
    if (taxa < ConfigPense.TaxaMinima)
        taxa = ConfigPense.TaxaMinima;
    if (taxa > ConfigPense.TaxaMaxima)
        taxa = ConfigPense.TaxaMaxima;
    return taxa;
}

bool TDMPagamentos::GeraZerudAvi(const QString& Id, int Tempo, double Valor)
{
    nlohmann::ordered_json corpo;
    corpo["alias"] = Id.toStdString();
    // This provider takes the amount as text in reais with two decimals, unlike MinaCash, which
    // gets cents.
    corpo["totalAmount"] = Numero(Valor).toStdString();
    corpo["tarifaSh"] = Numero(CalculaTaxaPense(Valor)).toStdString();
    corpo["callbackAddress"] = "";
    corpo["expirationSeconds"] = QString::number(Tempo).toStdString();
    const QString resposta = RespostaCriacao(
        ApiPix(ConfigPense.Servidor + QStringLiteral("Pix"), QStringLiteral("P"), ConfigPense.Token, Corpo(corpo)),
        QStringLiteral("ZerudAvi"), QStringLiteral("O servidor PIX não respondeu!\rTente novamente!"));
    if (resposta.isEmpty())
        return false;
    TPixResult resultado;
    try {
        resultado = JsonParaObjeto<TPixResult>(resposta);
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("ZerudAvi: resposta ilegível"));
        return false;
    }
    // The message part can be absent, so it is tested here before the lines below follow the
    // pointer.
    if (!resultado.success || !resultado.message)
        return false;
    if (!BrCodeDaCobranca(resultado.message->qrcode, Valor))
        return false;
    NovaCobranca(resultado.message->Hash, resultado.message->qrcode, Valor);
    return true;
}

// Until the provider reports the payment this returns false without touching CobrancaPix, so it
// can be repeated while the customer pays. Once paid, the provider's figures replace those held in
// the record; the sale number and the amount charged stay as they were.
bool TDMPagamentos::VerificaPagamentoZerudAvi(const QString& sHash)
{
    const QString resposta
        = LimpaRespostaPix(ApiPix(ConfigPense.Servidor + QStringLiteral("Payment/") + Segmento(sHash),
            QStringLiteral("G"), ConfigPense.Token, QStringLiteral("{}")));
    if (resposta.trimmed().isEmpty())
        return false;
    const TPixResult resultado = JsonParaObjeto<TPixResult>(resposta);
    if (!resultado.message || !resultado.message->pago)
        return false;
    const TPixHash& pix = *resultado.message;
    CobrancaPix.Pago = true;
    CobrancaPix.ValorPago = pix.valorPago;
    CobrancaPix.materaTransactionId = pix.materaTransactionId;
    CobrancaPix.Devolvido = pix.devolvido;
    CobrancaPix.Hash = pix.Hash;
    CobrancaPix.Alias = pix.alias;
    CobrancaPix.idPagamento = pix.idpagamento;
    CobrancaPix.TarifaSh = pix.tarifaSh;
    return true;
}

// The result is the provider's answer about the return, not the state of the local table. The hash
// goes both in the address and in the body.
bool TDMPagamentos::DevolveZerudAvi(const QString& sHash)
{
    nlohmann::ordered_json corpo;
    corpo["returnReasonCode"] = "MD06";
    corpo["hash"] = sHash.toStdString();
    const QString resposta
        = LimpaRespostaPix(ApiPix(ConfigPense.Servidor + QStringLiteral("ReturnPix/") + Segmento(sHash),
            QStringLiteral("P"), ConfigPense.Token, Corpo(corpo)));
    if (resposta.trimmed().isEmpty())
        return false;
    GravaLog((QStringLiteral("Devolução Pix: ") + resposta).left(255));
    TPixResultSimples resultado;
    try {
        resultado = JsonParaObjeto<TPixResultSimples>(resposta);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("DevolveZerudAvi: resposta não lida"));
        return false;
    }
    // The update runs after a successful return and finds its rows by CobrancaPix.Cupom, not by
    // the hash received. The return is already done at the provider, so a failed update is logged
    // and does not turn the result into false.
    if (resultado.success
        && !DMDados->ExecutaComandoSql(
            QStringLiteral("UPDATE pse_pix SET chk_devolvido = 'T' WHERE cod_vnd_nota = :piCupom"),
            { QStringLiteral("piCupom") }, { CobrancaPix.Cupom }, true))
        GravaLog(QStringLiteral("Devolução Pix não registrada na venda ") + QString::number(CobrancaPix.Cupom));
    return resultado.success;
}

void TDMPagamentos::CarregaZerudAvi(int cupom)
{
    // Clearing first means that a sale without a Pix row leaves an empty charge, not the data of
    // the sale consulted before.
    LimpaCobrancaPix();
    TConsultaBanco consulta(&DMDados->ConexaoVenda(), QStringLiteral("qrPix"));
    // A sale may have several rows, since GravaPagtoPix always inserts; the highest id is the one
    // loaded.
    consulta.SetSQL(QStringLiteral("SELECT TOP 1 * FROM pse_pix WHERE cod_vnd_nota = :piCupom ORDER BY id DESC"));
    consulta.ParamByName(QStringLiteral("piCupom")).Value = cupom;
    consulta.Open();
    if (consulta.IsEmpty())
        return;
    auto campo = [&consulta](const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); };
    CobrancaPix.Id = campo("id").AsInteger();
    CobrancaPix.Cupom = campo("cod_vnd_nota").AsInteger();
    CobrancaPix.Hash = campo("hash").AsString();
    CobrancaPix.idPagamento = campo("id_pagamento").AsInteger();
    CobrancaPix.Alias = campo("alias").AsString();
    CobrancaPix.Valor = campo("valor").AsFloat();
    CobrancaPix.ValorPago = campo("valor_pago").AsFloat();
    CobrancaPix.TarifaSh = campo("tarifa_sh").AsFloat();
    CobrancaPix.Pago = campo("chk_pago").AsString() == QLatin1String("T");
    CobrancaPix.Devolvido = campo("chk_devolvido").AsString() == QLatin1String("T");
}

// This replaces the whole of CobrancaPix as a side effect, so do not call it while a charge still
// in progress is needed there. Sale 0 is refused explicitly, so that it cannot match a record with
// no sale.
bool TDMPagamentos::VerificaNotaComPIX(int cupom)
{
    CarregaZerudAvi(cupom);
    return cupom != 0 && CobrancaPix.Cupom == cupom;
}

// The flags are texts, and CarregaZerudAvi reads "T" as true and anything else as false. The cut
// of the alias to 15 characters loses nothing from AliasCobrancaPix, which builds exactly that
// length.
bool TDMPagamentos::GravaPagtoPix(int cod_vnd_nota, const QString& hash, int id_pagamento, const QString& alias,
    double valor, double valor_pago, const QString& chk_pago, const QString& chk_devolvido, double tarifa_sh)
{
    return DMDados->ExecutaComandoSql(
        QStringLiteral("INSERT INTO pse_pix (cod_vnd_nota, hash, id_pagamento, alias, valor, valor_pago, chk_pago, "
                       "chk_devolvido, tarifa_sh) VALUES (:piCupom, :psHash, :piPagamento, :psAlias, :pnValor, "
                       ":pnPago, :psPago, :psDevolvido, :pnTarifa)"),
        { QStringLiteral("piCupom"), QStringLiteral("psHash"), QStringLiteral("piPagamento"), QStringLiteral("psAlias"),
            QStringLiteral("pnValor"), QStringLiteral("pnPago"), QStringLiteral("psPago"),
            QStringLiteral("psDevolvido"), QStringLiteral("pnTarifa") },
        { cod_vnd_nota, hash.left(48), id_pagamento, alias.left(15), valor, valor_pago, chk_pago, chk_devolvido,
            tarifa_sh },
        true);
}

bool TDMPagamentos::GeraMinaCash(const QString& Id, int Tempo, double Valor)
{
    nlohmann::ordered_json corpo;
    corpo["id_transacao"] = Id.toStdString();
    // The amount goes as whole cents. Rounding matters because 19.99 * 100 is slightly below 1999
    // in floating point, and truncating it would charge 1998.
    corpo["valor"] = QString::number(std::llround(Valor * 100.0)).toStdString();
    corpo["expira_segundos"] = QString::number(Tempo).toStdString();
    // The token travels in the body here, which is why the call below passes an empty one to
    // ApiPix.
    corpo["token"] = ConfigMinaCash.Token.toStdString();
    const QString resposta
        = RespostaCriacao(ApiPix(ConfigMinaCash.Servidor + QStringLiteral("pagamento_createpagamento"),
                              QStringLiteral("P"), QString(), Corpo(corpo)),
            QStringLiteral("MinaCash"), QStringLiteral("O servidor MinaCash não respondeu!\rTente novamente!"));
    if (resposta.isEmpty())
        return false;
    TMinaResult resultado;
    try {
        resultado = JsonParaObjeto<TMinaResult>(resposta);
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("MinaCash: resposta ilegível"));
        return false;
    }
    if (resultado.status != QLatin1String("success") || !BrCodeDaCobranca(resultado.response.qrcode, Valor))
        return false;
    ConfigMinaCash.QrCode = resultado.response.qrcode;
    NovaCobranca(resultado.response.hash, resultado.response.qrcode, Valor);
    return true;
}

bool TDMPagamentos::VerificaPagamentoMinaCash(const QString& sHash)
{
    const QString resposta = LimpaRespostaPix(
        ApiPix(ConfigMinaCash.Servidor + QStringLiteral("pagamento_consultarpagamento?hash=") + Segmento(sHash),
            QStringLiteral("G"), QString(), QStringLiteral("{}")));
    if (resposta.trimmed().isEmpty())
        return false;
    const TMinaResult resultado = JsonParaObjeto<TMinaResult>(resposta);
    if (resultado.response.status.toUpper() != QLatin1String("PAGO"))
        return false;
    CobrancaPix.Pago = true;
    CobrancaPix.Hash = resultado.response.hash;
    // No paid amount is taken from this provider's answer, so the amount charged is recorded as
    // paid.
    CobrancaPix.ValorPago = CobrancaPix.Valor;
    bool numero = false;
    const int id = resultado.response.id_transacao.toInt(&numero);
    // An id that is not a number, or is too large for an int, as a 15-digit alias is, leaves
    // idPagamento as it was.
    if (numero)
        CobrancaPix.idPagamento = id;
    return true;
}

bool TDMPagamentos::GravaPagtoCart(
    int cod_vnd_nota, const QString& hash, int id_pagamento, double valor, const QString& pago)
{
    return DMDados->ExecutaComandoSql(
        QStringLiteral("INSERT INTO mch_pix (cod_vnd_nota, hash, id_pagamento, valor, chk_pago) VALUES (:piCupom, "
                       ":psHash, :piPagamento, :pnValor, :psPago)"),
        { QStringLiteral("piCupom"), QStringLiteral("psHash"), QStringLiteral("piPagamento"), QStringLiteral("pnValor"),
            QStringLiteral("psPago") },
        { cod_vnd_nota, hash.left(48), id_pagamento, valor, pago }, true);
}

double TDMPagamentos::VerificaPixAprovado(int)
{
    return 0.0;
}

// Builds 15 characters. Sale 12345 at second 150000000 leaves ten places, so the seconds are
// padded to 0150000000 and the alias is 123450150000000.
QString TDMPagamentos::AliasCobrancaPix(int cupom)
{
    // The sale code, then the seconds since 2020 (never twice the same in a run): another sale,
    // another till or another day gives another alias.
    static qint64 ultimo = 0;
    qint64 segundo = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).secsTo(Agora());
    // A second call within the same second, or after the clock was set back, takes the last value
    // plus one: after 500, another 500 becomes 501.
    if (segundo <= ultimo)
        segundo = ultimo + 1;
    ultimo = segundo;
    const QString venda = QString::number(cupom);
    const int digitos = qMax(0, 15 - static_cast<int>(venda.size()));
    // The width given to arg pads but never cuts, so right() trims the seconds when a long sale
    // number leaves fewer places. It keeps the final digits, the ones that change from one charge
    // to the next.
    return venda + QStringLiteral("%1").arg(segundo, digitos, 10, QLatin1Char('0')).right(digitos);
}

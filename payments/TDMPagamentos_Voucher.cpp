/*
 * Works out the automatic voucher a sale earns, checks whether a reward product is on a sale, and
 * records donated change. The voucher comes from the current row of tbNota and the rule in
 * VoucherAuto, while the other two go to the sales database directly. Database errors in those two
 * are logged and returned as false.
 */
#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/TDMDados.h"
#include "payments/TDMPagamentos.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

// With a minimum of 50.00, 10 percent and a maximum of 15.00, a payment of 49.99 grants nothing,
// 100.00 grants 10.00 and 200.00 is held at 15.00.
double TDMPagamentos::ValorVoucherAuto()
{
    // A rule switched off or a cancelled sale grants none, whoever asks.
    if (!DMDados->tbNota || !DMDados->tbNota->Active() || VoucherAuto.chk_ativo != QLatin1String("T")
        || DMDados->tbNota->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).AsString() == QLatin1String("T"))
        return 0.0;
    auto valor = [this](const char* coluna) { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat(); };
    // Cash, change and cheques always count, each with the sign stored in the sale. Credit, cards
    // and tickets count when the rule's flags allow them, and the minimum is compared with that
    // sum, not with the sale's total.
    double pago = valor("VLR_DINHEIRO") + valor("VLR_TROCO") + valor("VLR_CHEQUE");
    if (VoucherAuto.chk_prazo == QLatin1String("T"))
        pago += valor("VLR_PRAZO");
    if (VoucherAuto.chk_cartao == QLatin1String("T"))
        pago += valor("VLR_CARTAO") + valor("VLR_TICKETS");
    if (pago < VoucherAuto.valor_minimo)
        return 0.0;
    const double voucher = ArredondaValor(1, pago * VoucherAuto.perc_voucher / 100.0);
    return voucher > VoucherAuto.valor_maximo_voucher ? VoucherAuto.valor_maximo_voucher : voucher;
}

// Excluded items do not count. False can also mean that the query failed, so it does not prove
// that the product is absent.
bool TDMPagamentos::AchaItemCupom(int cupom, int cod_prod)
{
    try {
        return DMDados->ConexaoVenda()
                   .Consulta(QStringLiteral("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = :piCup AND COD_PROD = "
                                            ":piPro AND ISNULL(CHK_EXCLUIDO, 'F') <> 'T'"),
                       { QStringLiteral("piCup"), QStringLiteral("piPro") }, { cupom, cod_prod })
                   .Linhas.value(0)
                   .value(0)
                   .toInt()
            > 0;
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("Produto da recompensa não verificado no cupom ") + QString::number(cupom));
        return false;
    }
}

bool TDMPagamentos::EnviaTrocoSolidario(int Documento, double Valor)
{
    const QStringList nomes { QStringLiteral("piCupom"), QStringLiteral("psCnpj"), QStringLiteral("psNome"),
        QStringLiteral("pnValor"), QStringLiteral("pdData") };
    const QVariantList valores { Documento, TrocoSolidario.CNPJ.left(14), TrocoSolidario.Nome.left(60), Valor,
        Agora() };
    TConexaoBanco& venda = DMDados->ConexaoVenda();
    // The update goes first and the insert runs when it touched no row. Both use the same names
    // and values, so the two statements must keep the same parameters. Updating also sets
    // chk_exportado back to 'F', which marks the changed donation as not exported.
    try {
        // A sale closed again (its document not issued the first time) keeps one donation.
        if (venda.Execute(QStringLiteral("UPDATE troco_solidario SET cnpj = :psCnpj, nome = :psNome, valor = "
                                         ":pnValor, data = :pdData, chk_exportado = 'F' WHERE cod_vnd_nota = :piCupom"),
                nomes, valores)
            <= 0)
            venda.Execute(QStringLiteral("INSERT INTO troco_solidario (cod_vnd_nota, cnpj, nome, valor, data, "
                                         "chk_exportado) VALUES (:piCupom, :psCnpj, :psNome, :pnValor, :pdData, 'F')"),
                nomes, valores);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + QString::fromUtf8(erro.what()).left(200));
        return false;
    }
    GravaLog(QStringLiteral("Troco solidário registrado: venda ") + QString::number(Documento));
    return true;
}

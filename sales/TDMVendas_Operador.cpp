/*
 * Answers questions about the operator and the till from the database: the rights of a user, the
 * state of a sale, the stock rule of a department, and an operator's cash and sales for a day.
 * ConsultaDoModulo creates the queries that stay with the module, while TotaisOperador borrows
 * qrSan and qrSan2 from DMDados and replaces their SQL, so results left in those two do not
 * survive a call.
 */
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"

#include <QDate>

void TDMVendas::CarregaPerfilUsuario(int User)
{
    // Every right is denied before the query runs, so an unknown user, or an error while reading,
    // does not leave the rights of the previous operator in force.
    DireitosUsuario.Codigo = User;
    DireitosUsuario.CancelaItem = false;
    DireitosUsuario.CancelaNota = false;
    DireitosUsuario.OperaCaixa = false;
    DireitosUsuario.CancelaRegistros = false;
    DireitosUsuario.SuprimentoSangria = false;
    DireitosUsuario.RotinasFiscais = false;
    DireitosUsuario.Descontos = false;
    DireitosUsuario.LimiteCliente = false;
    DireitosUsuario.Vendas = false;

    TConsultaBanco q(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrPerfil"));
    q.SetSQL(QStringLiteral("select codigo, senha, chk_excluir_item, chk_excluir_nota, chk_caixa, "
                            "chk_excluir_registros, chk_sangrias, chk_rot_fiscais, chk_descontos, "
                            "chk_limite_cliente, chk_vendas from senha where flg_origem = 'F' and codigo = :piUser"));
    q.ParamByName(QStringLiteral("piUser")).Value = User;
    q.Open();
    if (!q.IsEmpty()) {
        // Only the exact text "T" grants a right; any other content denies it.
        auto sim = [&q](const char* coluna) {
            return q.FieldByName(QString::fromLatin1(coluna)).AsString() == QLatin1String("T");
        };
        DireitosUsuario.CancelaItem = sim("chk_excluir_item");
        DireitosUsuario.CancelaNota = sim("chk_excluir_nota");
        DireitosUsuario.OperaCaixa = sim("chk_caixa");
        DireitosUsuario.CancelaRegistros = sim("chk_excluir_registros");
        DireitosUsuario.SuprimentoSangria = sim("chk_sangrias");
        DireitosUsuario.RotinasFiscais = sim("chk_rot_fiscais");
        DireitosUsuario.Descontos = sim("chk_descontos");
        DireitosUsuario.LimiteCliente = sim("chk_limite_cliente");
        DireitosUsuario.Vendas = sim("chk_vendas");
    }
    q.Close();
}

namespace {

// The pointer is taken by reference, so the new query is stored in the caller's member and reused.
// The SQL and the connection count only on the first call; a different text passed later has no
// effect.
TConsultaBanco* ConsultaDoModulo(TConsultaBanco*& consulta, const char* nome, const char* sql, QObject* dono)
{
    if (!consulta) {
        consulta = new TConsultaBanco(DMConnect ? DMConnect->DBVenda : nullptr, QString::fromLatin1(nome), dono);
        consulta->SetSQL(QString::fromLatin1(sql));
    }
    return consulta;
}

} // namespace

// Leaves qrChkSts open on the sale, so that after true the caller can read its values and flags.
bool TDMVendas::AbreChkSts(int nota)
{
    TConsultaBanco* q = ConsultaDoModulo(qrChkSts, "qrChkSts",
        "SELECT COD_LOJA, COD_VND_NOTA, NF_CHAVE, VLR_TOTAL, VLR_TICKETS, VLR_VALE, VLR_CARTAO, VLR_TROCO, VLR_PRAZO, "
        "VLR_DINHEIRO, VLR_CHEQUE, ECF, NUM_SERIE, CHK_EXPORTADO, CHK_CUPOM_EXCLUIDO, FLG_CONFIRMADA "
        "FROM VND_NOTA WHERE COD_VND_NOTA = :piNot",
        this);
    DMDados->AtribuiParametros(q, { QStringLiteral("piNot") }, { nota });
    q->Open();
    return !q->IsEmpty();
}

bool TDMVendas::DepartamentoNaoVendeNegativo(int departamento)
{
    TConsultaBanco* q = ConsultaDoModulo(
        qrEstNeg, "qrEstNeg", "SELECT CHK_NAO_VENDER_NEGATIVO FROM DEPARTAMENTO WHERE COD_DEPART = :piDep", this);
    DMDados->AtribuiParametros(q, { QStringLiteral("piDep") }, { departamento });
    q->Open();
    // The flag is read before the query is closed. A department that does not exist gives false,
    // which means no restriction.
    const bool proibe
        = !q->IsEmpty() && q->FieldByName(QStringLiteral("CHK_NAO_VENDER_NEGATIVO")).AsString() == QLatin1String("T");
    q->Close();
    return proibe;
}

void TDMVendas::TotaisOperador(int funcionario, const QDate& dia, double& sangria, double& vendas)
{
    const QStringList nomes { QStringLiteral("piFun"), QStringLiteral("pdDat") };
    const QVariantList valores { funcionario, dia };
    DMDados->qrSan->SetSQL(DMDados->SQLTotalDinheiro);
    DMDados->AtribuiParametros(DMDados->qrSan, nomes, valores);
    DMDados->qrSan->Open();
    // This sum has to be read now, since the same query is given the sales statement next.
    sangria = DMDados->qrSan->FieldByName(QStringLiteral("SomadeTotal")).AsFloat();
    DMDados->qrSan->SetSQL(DMDados->SQLTotalVendas);
    DMDados->AtribuiParametros(DMDados->qrSan, nomes, valores);
    DMDados->qrSan->Open();
    vendas = DMDados->qrSan->FieldByName(QStringLiteral("SomaDeTotal")).AsFloat();

    const QString saidas = QStringLiteral(
        "SELECT Sum(SAIDA_CAIXA.VALOR) AS SomaDeVALOR, SAIDA_CAIXA.STATUS FROM SAIDA_CAIXA "
        "WHERE SAIDA_CAIXA.COD_FUNC = :pFun AND SAIDA_CAIXA.MOVIMENTO = :pDate AND (SAIDA_CAIXA.STATUS = 'I' "
        "OR SAIDA_CAIXA.FORMA_PAG IS NULL OR SAIDA_CAIXA.FORMA_PAG IN (0, 1)) GROUP BY SAIDA_CAIXA.STATUS");
    if (DMDados->qrSan2->SQL() != saidas)
        DMDados->qrSan2->SetSQL(saidas);
    // The parameters have other names here, but the values are the same two in the same order:
    // employee, then day.
    DMDados->AtribuiParametros(DMDados->qrSan2, { QStringLiteral("pFun"), QStringLiteral("pDate") }, valores);
    DMDados->qrSan2->Open();
    // There is one row per status, so the sums are combined here. Cash of 500.00 with supplies of
    // 100.00 and withdrawals of 150.00 gives 450.00; with no rows, sangria keeps the cash sum.
    for (DMDados->qrSan2->First(); !DMDados->qrSan2->Eof(); DMDados->qrSan2->Next()) {
        const double valor = DMDados->qrSan2->FieldByName(QStringLiteral("SomaDeVALOR")).AsFloat();
        // A supply ("I") puts money in; every other movement takes it out, but a withdrawal of cheques
        // or card slips, which the drawer's cash never held.
        sangria
            += DMDados->qrSan2->FieldByName(QStringLiteral("STATUS")).AsString() == QLatin1String("I") ? valor : -valor;
    }
}

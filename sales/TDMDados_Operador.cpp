/*
 * Loads what an operator may do from the senha table into DireitosUsuario. Every right is first
 * refused and then granted one by one from the row found, so an unknown code, or a query that
 * fails, leaves the operator with no rights at all.
 */
#include "core/TDMDados.h"

#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "platform/db/TConsultaBanco.h"

void TDMDados::CarregaPerfilUsuario(int User)
{
    // The code is set even when no row is found; it is no sign that the operator exists.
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
        // Only the exact text "T" grants a right; any other content of the column refuses it. A
        // new right needs its reset above, its column in the select and its line here.
        auto sim = [&q](const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString() == QLatin1String("T"); };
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

/*
 * Gives the enumerators of the component a readable name, each function using the numeric value as
 * an index into its own list. The order of a list must therefore follow the values of its
 * enumeration: a name put in the wrong place shifts all those after it.
 */
#include "payments/tef/TVEZuTEFDTipos.h"

#include <QStringList>

namespace {

QString Nome(const QStringList& nomes, int valor)
{
    // A value outside the list, negative ones included, comes back as its number: 99 gives "99".
    return nomes.value(valor, QString::number(valor));
}

} // namespace

QString NomeTipoTef(TVEZuTEFDTipo tipo)
{
    static const QStringList nomes { "gpNenhum", "gpTefDial", "gpTefDisc", "gpHiperTef", "gpCliSiTef", "gpTefGpu",
        "gpVeSPague", "gpBanese", "gpTefAuttar", "gpGoodCard", "gpFoxWin", "gpCliDTEF", "gpPetrocard", "gpCrediShop",
        "gpTicketCar", "gpConvCard", "gpCappta", "gpPayGo", "gpPayGoWeb", "gpCliSiTefModular", "gpTefDirecao",
        "gpTefDialScopeGetcard", "gpTefElgin" };
    return Nome(nomes, tipo);
}

QString NomeOperacaoMensagem(TVEZuTEFDOperacaoMensagem operacao)
{
    static const QStringList nomes { "opmOK", "opmYesNo", "opmExibirMsgOperador", "opmRemoverMsgOperador",
        "opmExibirMsgCliente", "opmRemoverMsgCliente", "opmDestaqueVia" };
    return Nome(nomes, operacao);
}

QString NomeOperacaoECF(TVEZuTEFDOperacaoECF operacao)
{
    // Value 2, for example, gives "opePulaLinhas".
    static const QStringList nomes { "opeAbreGerencial", "opeFechaGerencial", "opePulaLinhas", "opeSubTotalizaCupom",
        "opeFechaCupom", "opeFechaVinculado", "opeCancelaCupom", "opeImprimePagamentos" };
    return Nome(nomes, operacao);
}

QString NomeInfoECF(TVEZuTEFDInfoECF operacao)
{
    static const QStringList nomes { "ineSubTotal", "ineEstadoECF", "ineTotalAPagar" };
    return Nome(nomes, operacao);
}

/*
 * Builds the order-number slip as tagged text lines and sends it to the printer named in
 * ImpressaoSenha. MontaSenhaEletronica only composes the lines, with the store and the operator
 * taken from the session and the number from the caller; ImprimeSenhaEletronica prints them.
 */
#include "sales/SenhaEletronica.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "core/TextoImpressao.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "printing/TDMImpressao.h"
#include "sales/TFVendas.h"

namespace {

// Pads with zeros on the left and does not cut: with 3 digits, 7 gives 007 and 1234 stays 1234.
QString Numero(int valor, int digitos)
{
    return QStringLiteral("%1").arg(valor, digitos, 10, QLatin1Char('0'));
}

} // namespace

QStringList MontaSenhaEletronica(int numero)
{
    const QString titulo = QStringLiteral("            SENHA ELETRONICA            ");
    const QString branco = QStringLiteral(" ");
    const QString brancos(40, QLatin1Char(' '));
    const TUsuario* operador = SessaoVenda.FuncLogon;
    QStringList linhas;
    // The store's and the operator's names are data: printed as the text they are.
    linhas << QStringLiteral("</c>") << branco
           << EscapaTagsImpressao(SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString())
           << QString(40, QLatin1Char('='))
           << QStringLiteral("Data: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Agora())
           << QStringLiteral("Operador: ") + Numero(operador ? operador->Codigo : 0, 6) + branco
            + EscapaTagsImpressao(operador ? operador->Nome.left(25) : QString())
           << QString(40, QLatin1Char('-')) << brancos << titulo << brancos;
    // A null NF_Config falls to the plain layout, which uses no large type or barcode.
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Impressao_Esc_Pos) {
        // The large text is padded to three digits while the barcode carries the bare number: 7 is
        // shown as 007 and encoded as 7.
        linhas << QStringLiteral("<e><a><n>") + Numero(numero, 3) + QStringLiteral("</n></a></e>")
               << QStringLiteral("</zera></lf></ce><barra_mostrar>1</barra_mostrar><barra_largura>3</barra_largura>"
                                 "<barra_altura>75</barra_altura></ce><code39>")
                + QString::number(numero) + QStringLiteral("</code39></lf>");
    } else {
        // 18 spaces before three digits put the number in the middle of the 40 columns.
        linhas << titulo << QString(18, QLatin1Char(' ')) + Numero(numero, 3) << branco << branco;
    }
    linhas << branco << branco << branco;
    return linhas;
}

void TFVendas::ImprimeSenhaEletronica(int numero, bool)
{
    GravaLog(QStringLiteral("Imprimindo Senha..."));
    // A print reported as failed is only logged; the caller gets no result to act on.
    if (!DMImpressao->PrintTexto_NF(MontaSenhaEletronica(numero), 4, ImpressaoSenha.Impressora_Senha))
        GravaLog(QStringLiteral("Senha não impressa"));
}

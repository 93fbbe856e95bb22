/*
 * Sums the service charges of one sale's items that are not marked as excluded. The query object
 * is created on the first call and reused, so later calls change its parameter and reopen it.
 */
#include "core/TDMConnect.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"

void TDMVendas::AbreTaxaCrt(int Cupom)
{
    if (!qrTaxaCrt) {
        qrTaxaCrt = new TConsultaBanco(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrTaxaCrt"), this);
        // A row written without the exclusion flag counts as live.
        qrTaxaCrt->SetSQL(QStringLiteral("SELECT SUM(VLR_TAXA_SERVICO) AS SomaDeTaxas FROM VND_ITEM "
                                         "WHERE COD_VND_NOTA = :piCup AND ISNULL(CHK_EXCLUIDO, 'F') = 'F'"));
    }
    qrTaxaCrt->Close();
    qrTaxaCrt->ParamByName(QStringLiteral("piCup")).Value = Cupom;
    qrTaxaCrt->Open();
}

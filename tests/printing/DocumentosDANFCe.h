#pragma once
// The NFC-e documents the DANFCe layouts are checked with, on the receipt printer and as a report
// form: "online" (authorised, no consumer), "offline" (contingency, no protocol), "homologacao",
// "consumidor" (CPF, name and address) and "ajustes" (item discount, freight and surcharge, three
// payments). Header-only, for the test programs of both layouts.

#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <QStringList>

inline const QStringList CasosDANFCe = { QStringLiteral("online"), QStringLiteral("offline"),
    QStringLiteral("homologacao"), QStringLiteral("consumidor"), QStringLiteral("ajustes") };

inline TNFe DocumentoDANFCe(const QString& caso)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.tpAmb = TnfTipoAmbiente::taProducao;
    nfe.Dest.CNPJCPF.clear();
    if (caso == QStringLiteral("offline"))
        nfe.Ide.tpEmis = TnfTipoEmissao::teOffLine;
    if (caso == QStringLiteral("homologacao"))
        nfe.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
    if (caso == QStringLiteral("consumidor")) {
        nfe.Dest.CNPJCPF = QStringLiteral("11144477735");
        nfe.Dest.xNome = QStringLiteral("JOSE DA SILVA");
        nfe.Dest.EnderDest.xLgr = QStringLiteral("AV PAULISTA");
        nfe.Dest.EnderDest.nro = QStringLiteral("1000");
        nfe.Dest.EnderDest.xBairro = QStringLiteral("BELA VISTA");
        nfe.Dest.EnderDest.xMun = QStringLiteral("SAO PAULO");
        nfe.Dest.EnderDest.UF = QStringLiteral("SP");
    }
    if (caso == QStringLiteral("ajustes")) {
        // 7.00 - 0.50 discount + 1.00 freight; 13.97 + 0.30 surcharge: 21.77, in three payments.
        nfe.Det[0].Prod.vDesc = 0.50;
        nfe.Det[0].Prod.vFrete = 1.00;
        nfe.Det[1].Prod.vOutro = 0.30;
        auto& t = nfe.Total.ICMSTot;
        t.vDesc = 0.50;
        t.vFrete = 1.00;
        t.vOutro = 0.30;
        t.vNF = 21.77;
        nfe.pag[0].vPag = 5.00;
        nfe.pag[1].vPag = 10.00;
        TpagCollectionItem& pix = nfe.pag.Add();
        pix.tPag = TnfFormaPagamento::fpPagamentoInstantaneo;
        pix.vPag = 6.77;
        nfe.pag.vTroco = 0;
    }
    const int tpEmis = nfe.Ide.tpEmis == TnfTipoEmissao::teOffLine ? 9 : 1;
    nfe.infNFe.ID = QStringLiteral("NFe")
        + GerarChaveAcesso(35, nfe.Ide.dEmi, nfe.Emit.CNPJCPF, 1, nfe.Ide.nNF, tpEmis, 4242, 65);
    const QString chave = nfe.infNFe.ID.mid(3);
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    nfe.infNFeSupl.qrCode
        = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + chave + QStringLiteral("|2|1|1|ABCDEF0123");
    if (tpEmis == 1) {
        nfe.procNFe().cStat = 100;
        nfe.procNFe().nProt = QStringLiteral("135260000012345");
        nfe.procNFe().dhRecbto = QDateTime(QDate(2026, 12, 21), QTime(10, 0, 5));
    }
    return nfe;
}

/*
 * Turns the text of a cancellation into a filled TCFeCanc. LerXml parses Arquivo, which the caller
 * must set first, empties the document and then copies one group after another, leaving the
 * lookups and conversions to the helpers of TArvoreCFe. A group that is not found is skipped, so
 * its fields stay as Clear left them.
 */
#include "sat/TCFeCancR.h"

#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TextoFiscal.h"
#include "sat/TArvoreCFe.h"
#include "sat/TCFeCanc.h"

TCFeCancR::TCFeCancR(TCFeCanc* AOwner)
    : CFeCanc(AOwner)
{
}

bool TCFeCancR::LerXml()
{
    using A = TArvoreCFe;
    TArvoreCFe arvore(Arquivo);
    TVEZuXmlNode* raiz = arvore.Raiz();
    // Clear waits until the text has been parsed, so a parse failure leaves the document's old
    // contents in place; a malformed date further down raises after it and leaves the document
    // partly filled.
    CFeCanc->Clear();

    // The root may be infCFe itself or an outer element holding it.
    if (TVEZuXmlNode* infCFe
        = raiz->LocalName() == QLatin1String("infCFe") ? raiz : A::Grupo(raiz, QStringLiteral("infCFe"))) {
        TCFeCanc::TInfCFe& inf = CFeCanc->infCFe;
        // Uppercasing first lets one removal catch the prefix in whatever case: CFe3524 becomes
        // CFE3524 and then 3524. chCanc below is kept as it is written.
        inf.ID = A::Atributo(infCFe, QStringLiteral("Id")).toUpper().remove(QStringLiteral("CFE"));
        double versao = 0;
        inf.versao = LeDecimal(AparaTexto(A::Atributo(infCFe, QStringLiteral("versao"))), versao) ? TCurrency(versao)
                                                                                                  : TCurrency();
        inf.chCanc = A::Atributo(infCFe, QStringLiteral("chCanc"));
        inf.SetdEmi(A::Data(infCFe, QStringLiteral("dEmi")));
        inf.SethEmi(A::Hora(infCFe, QStringLiteral("hEmi")));
    }
    if (TVEZuXmlNode* ide = A::Grupo(raiz, QStringLiteral("ide"))) {
        TCFeCanc::Tide& d = CFeCanc->ide;
        d.cUF = A::Inteiro(ide, QStringLiteral("cUF"));
        d.cNF = A::Inteiro(ide, QStringLiteral("cNF"));
        d.modelo = A::Inteiro(ide, QStringLiteral("mod"));
        d.nserieSAT = A::Inteiro(ide, QStringLiteral("nserieSAT"));
        d.nCFe = A::Inteiro(ide, QStringLiteral("nCFe"));
        d.SetdEmi(A::Data(ide, QStringLiteral("dEmi")));
        d.SethEmi(A::Hora(ide, QStringLiteral("hEmi")));
        d.cDV = A::Inteiro(ide, QStringLiteral("cDV"));
        d.CNPJ = A::Texto(ide, QStringLiteral("CNPJ"));
        d.signAC = A::Texto(ide, QStringLiteral("signAC"));
        d.assinaturaQRCODE = A::Texto(ide, QStringLiteral("assinaturaQRCODE"));
        d.numeroCaixa = A::Inteiro(ide, QStringLiteral("numeroCaixa"));
    }
    if (TVEZuXmlNode* emitente = A::Grupo(raiz, QStringLiteral("emit"))) {
        TCFeCanc::TEmit& e = CFeCanc->Emit;
        e.CNPJ = A::CNPJCPF(emitente);
        e.xNome = A::Texto(emitente, QStringLiteral("xNome"));
        e.xFant = A::Texto(emitente, QStringLiteral("xFant"));
        e.IE = A::Texto(emitente, QStringLiteral("IE"));
        e.IM = A::Texto(emitente, QStringLiteral("IM"));
        if (TVEZuXmlNode* ender = A::Grupo(emitente, QStringLiteral("enderEmit"))) {
            A::LerEnderEmit(ender, e.EnderEmit);
        }
    }
    if (TVEZuXmlNode* dest = A::Grupo(raiz, QStringLiteral("dest")))
        CFeCanc->Dest.CNPJCPF = A::CNPJCPF(dest);
    if (TVEZuXmlNode* total = A::Grupo(raiz, QStringLiteral("total")))
        CFeCanc->Total.vCFe = A::Valor(total, QStringLiteral("vCFe"));
    // Groups are asked for by position from 1 until none is found; two obsFisco elements give two
    // items, and the request for the third ends the loop.
    if (TVEZuXmlNode* infAdic = A::Grupo(raiz, QStringLiteral("infAdic")))
        for (int n = 1; TVEZuXmlNode* obs = A::Grupo(infAdic, QStringLiteral("obsFisco"), n); ++n) {
            TCFe::TobsFiscoCollectionItem& item = CFeCanc->InfAdic.obsFisco.New();
            A::LerObservacao(obs, item);
        }
    A::LerAssinatura(raiz, CFeCanc->signature);
    return true;
}

/*
 * Prepares the texts and amounts that a printed NFC-e receipt shows, taking them from the TNFe it
 * is given and from the display options held in the object. Most methods only read the note and
 * return a formatted string or a value, so a report can call them in any order. Item methods check
 * the index first and return an empty text or zero when it is out of range. The QR code and
 * consultation address fall back on the linked VEZuNFe when the note does not carry them.
 */
#include "printing/TVEZuNFeDANFCEClass.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TVEZuNFe.h"

#include <QStringList>

#include <cmath>
#include <exception>

namespace {

const TCurrency Zero(0);

} // namespace

TVEZuNFeDANFCEClass::~TVEZuNFeDANFCEClass()
{
    // The link is cleared only if it still points to this object, so destroying an old instance
    // does not disconnect a newer one. Without it, the component would keep a pointer to a
    // destroyed object. ligadoPor_ must be null or point to a live component here.
    if (ligadoPor_ && ligadoPor_->DANFE == this)
        ligadoPor_->DANFE = nullptr;
}

void TVEZuNFeDANFCEClass::ImprimirDANFEPDF(const TNFe&)
{
    // Both overloads throw, so a caller gets an exception and not a missing or empty PDF.
    throw EVEZuNFeException(QStringLiteral("Não implementado"));
}

void TVEZuNFeDANFCEClass::ImprimirDANFEPDF(QByteArray&, const TNFe&)
{
    throw EVEZuNFeException(QStringLiteral("Não implementado"));
}

// One line and two lines exclude each other: switching one on switches the other off. Passing
// false leaves the other alone, so both may be off.
void TVEZuNFeDANFCEClass::SetImprimeEmUmaLinha(bool valor)
{
    imprimeEmUmaLinha_ = valor;
    if (valor)
        imprimeEmDuasLinhas_ = false;
}

void TVEZuNFeDANFCEClass::SetImprimeEmDuasLinhas(bool valor)
{
    imprimeEmDuasLinhas_ = valor;
    if (valor)
        imprimeEmUmaLinha_ = false;
}

QString TVEZuNFeDANFCEClass::MascaraDecimais(int casas, const QString& mascara) const
{
    // With a custom mask the number of decimals is ignored. Otherwise 2 decimals give ",0.00" and
    // none gives "0", without a dangling point.
    if (CasasDecimais.Formato == TDetFormato::tdetMascara)
        return mascara;
    return casas == 0 ? QStringLiteral("0") : QStringLiteral(",0.") + QString(casas, u'0');
}

QString TVEZuNFeDANFCEClass::FormatarQuantidade(TCurrency quantidade, bool forcaDecimais) const
{
    const double q = quantidade.ParaDouble();
    // Unless decimals are forced, a whole quantity such as 3 is printed bare, while 2.5 goes
    // through the mask.
    if (!forcaDecimais && q == std::floor(q))
        return quantidade.Texto(0);
    return FormatarValor(quantidade, MascaraDecimais(CasasDecimais.qCom(), CasasDecimais.MaskqCom));
}

QString TVEZuNFeDANFCEClass::FormatarValorUnitario(double valor) const
{
    return FormatarValor(TCurrency(valor), MascaraDecimais(CasasDecimais.vUnCom(), CasasDecimais.MaskvUnCom));
}

QString TVEZuNFeDANFCEClass::FormatarAliquota(double valor) const
{
    return FormatarValor(TCurrency(valor), MascaraDecimais(CasasDecimais.Aliquota(), CasasDecimais.MaskAliquota));
}

bool TVEZuNFeDANFCEClass::ItemValido(const TNFe& nfe, int item) const
{
    return item >= 0 && item < nfe.Det.Count();
}

QString TVEZuNFeDANFCEClass::SeparadorDetalhamentos() const
{
    return QuebraLinhaEmDetalhamentos ? QStringLiteral("\r\n") : QStringLiteral(" - ");
}

QString TVEZuNFeDANFCEClass::ManterCodigo(const QString& EAN, const QString& Codigo) const
{
    const QString ean = EAN.trimmed();
    // "SEM GTIN", in any letter case, is the text a note carries when the product has no barcode,
    // so it counts as no EAN and the product's own code is used.
    const bool eanValido = !ean.isEmpty() && ean.toUpper() != QStringLiteral("SEM GTIN");
    return ImprimeCodigoEan && eanValido ? ean : Codigo.trimmed();
}

QString TVEZuNFeDANFCEClass::ManterNomeImpresso(const QString& Nome, const QString& Fantasia) const
{
    return ImprimeNomeFantasia && !Fantasia.isEmpty() ? Fantasia : Nome;
}

QString TVEZuNFeDANFCEClass::ManterUnidades(const QString& uCom, const QString& uTrib) const
{
    QString texto = uCom.trimmed();
    // The taxed unit goes on a second line. ManterQuantidades and ManterValoresUnitarios stack
    // their values in the same order, so that the columns can line up.
    if (!uTrib.trimmed().isEmpty())
        texto += QStringLiteral("\r\n") + uTrib.trimmed();
    return texto;
}

QString TVEZuNFeDANFCEClass::ManterQuantidades(TCurrency qCom, TCurrency qTrib) const
{
    QString texto = FormatarQuantidade(qCom, true);
    // A taxed quantity of zero adds no second line.
    if (qTrib > Zero)
        texto += QStringLiteral("\r\n") + FormatarQuantidade(qTrib, true);
    return texto;
}

QString TVEZuNFeDANFCEClass::ManterValoresUnitarios(double vUnCom, double vUnTrib) const
{
    QString texto = FormatarValorUnitario(vUnCom);
    if (vUnTrib > 0)
        texto += QStringLiteral("\r\n") + FormatarValorUnitario(vUnTrib);
    return texto;
}

QString TVEZuNFeDANFCEClass::ManterInfAdFisco(const TNFe& nfe) const
{
    QString texto = nfe.InfAdic.infAdFisco;
    if (!nfe.InfAdic.infCpl.isEmpty() && !texto.endsWith(u';'))
        texto += QStringLiteral("; ");
    return texto;
}

QString TVEZuNFeDANFCEClass::TrataDocumento(const QString& documento)
{
    if (documento.isEmpty())
        return QString();
    const bool cnpj = documento.size() == 14;
    return (cnpj ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: "))
        + (Digitos(documento).size() == 14 ? FormatarCNPJ(documento) : FormatarCPF(documento));
}

QString TVEZuNFeDANFCEClass::ManterinfAdProd(const TNFe& nfe, int item) const
{
    if (ExibeInforAdicProduto != TExibeInforAdicProduto::infDescricao || !ItemValido(nfe, item))
        return QString();
    QString texto = TextoDado(nfe.Det[item].infAdProd.trimmed());
    // Each semicolon becomes the separator and another goes in front: "a;b" gives " - a - b" when
    // line breaks are off. Empty text stays empty, so no lone separator is printed.
    texto.replace(u';', SeparadorDetalhamentos());
    return texto.isEmpty() ? texto : SeparadorDetalhamentos() + texto;
}

QString TVEZuNFeDANFCEClass::ManterXPedNItemPed(const TNFe& nfe, int item) const
{
    if (!ImprimeXPedNItemPed || !ItemValido(nfe, item))
        return QString();
    const auto& p = nfe.Det[item].Prod;
    // One of the two fields is enough to print the pair; the label of the other then stands
    // without a value.
    if (p.xPed.isEmpty() && p.nItemPed.isEmpty())
        return QString();
    return SeparadorDetalhamentos() + QStringLiteral("N.Pedido = ") + TextoDado(p.xPed) + QStringLiteral("  N.Item = ")
        + TextoDado(p.nItemPed);
}

QString TVEZuNFeDANFCEClass::ManterXProd(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return QString();
    // The second and third parts bring their own leading separator or are empty, so they can be
    // joined directly.
    return TextoDado(nfe.Det[item].Prod.xProd) + ManterinfAdProd(nfe, item) + ManterXPedNItemPed(nfe, item);
}

QString TVEZuNFeDANFCEClass::ManterInfCompl(const TNFe& nfe) const
{
    return nfe.InfAdic.infCpl;
}

namespace {

// Each pair as "field: text", joined by ";", with "; " after the last; empty without any.
template <typename Colecao> QString Observacoes(const Colecao& colecao)
{
    QStringList pares;
    for (int i = 0; i < colecao.Count(); ++i)
        pares << colecao[i].xCampo + QStringLiteral(": ") + colecao[i].xTexto;
    return pares.isEmpty() ? QString() : pares.join(u';') + QStringLiteral("; ");
}

} // namespace

QString TVEZuNFeDANFCEClass::ManterInfContr(const TNFe& nfe) const
{
    return ImprimeInfContr ? Observacoes(nfe.InfAdic.obsCont) : QString();
}

QString TVEZuNFeDANFCEClass::ManterObsFisco(const TNFe& nfe) const
{
    return Observacoes(nfe.InfAdic.obsFisco);
}

QString TVEZuNFeDANFCEClass::ManterProcreferenciado(const TNFe& nfe) const
{
    QStringList processos;
    const auto& procRef = nfe.InfAdic.procRef;
    for (int i = 0; i < procRef.Count(); ++i)
        processos << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + procRef[i].nProc
                + QStringLiteral(" - ORIGEM: ") + IndicadorProcessoToDescricao(procRef[i].indProc);
    // The trailing "; " lets this block be followed directly by another, as with the observations
    // above.
    return processos.isEmpty() ? QString() : processos.join(u';') + QStringLiteral("; ");
}

QString TVEZuNFeDANFCEClass::ManterVprod(TCurrency vProd, TCurrency vDesc) const
{
    // With ImprimeTotalLiquido on, 100.00 with a discount of 10.00 prints as 90.00; otherwise the
    // discount is ignored here.
    return FormatarValor(ImprimeTotalLiquido ? vProd - vDesc : vProd);
}

QString TVEZuNFeDANFCEClass::ManterCst(TnfCRT CRT, TnfCSOSNIcms CSOSN, TnfCSTIcms CST) const
{
    // Simples Nacional issuers are shown by CSOSN, except for these four CST codes, which are
    // printed as CST under any regime.
    const bool porCst = CRT != TnfCRT::crtSimplesNacional || CST == TnfCSTIcms::cst02 || CST == TnfCSTIcms::cst15
        || CST == TnfCSTIcms::cst53 || CST == TnfCSTIcms::cst61;
    return porCst ? CSTIcmsToStr(CST) : CSOSNIcmsToStr(CSOSN);
}

QString TVEZuNFeDANFCEClass::ManterdvTotTrib(TCurrency vTotTrib) const
{
    // When the option is off the result is a formatted zero, not an empty text.
    return FormatarValor(ExibeTotalTributosItem ? vTotTrib : Zero);
}

QString TVEZuNFeDANFCEClass::ManterDescricaoPagamentos(const TpagCollectionItem& pagamento) const
{
    // Worked out before the try because the fallback below needs it; an exception raised here
    // therefore reaches the caller.
    const QString tipo = FormaPagamentoToDescricao(pagamento.tPag, pagamento.xPag);
    try {
        const QString bandeira = pagamento.tBand == TnfBandeiraCartao::bcNaoInformado
            ? QString()
            : BandeiraCartaoToDescricao(pagamento.tBand);
        const QString autorizacao = pagamento.cAut.isEmpty() ? QString() : QStringLiteral("- Aut: ") + pagamento.cAut;
        QString texto;
        // The parts follow this fixed order whatever the order of the options. Type and brand each
        // add a trailing space, even when the brand is empty, and the authorization "123" appears
        // as "- Aut: 123".
        if (DescricaoPagamentos.Contem(icaTipo))
            texto += tipo + u' ';
        if (DescricaoPagamentos.Contem(icaBandeira))
            texto += bandeira + u' ';
        if (DescricaoPagamentos.Contem(icaAutorizacao))
            texto += autorizacao;
        return texto;
    } catch (const std::exception&) {
        // The description is only what the receipt shows of the payment: its kind says enough.
        return tipo + u' ';
    }
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorDescontoTotal(const TNFe& nfe) const
{
    TCurrency desconto = nfe.Total.ICMSTot.vDesc;
    // CalcularValorDescontoItem obeys the same option, so total and items treat the exempted ICMS
    // alike; changing one alone would make them disagree.
    if (ExibeICMSDesoneradoComoDesconto)
        desconto += nfe.Total.ICMSTot.vICMSDeson;
    return desconto;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorDescontoItem(const TNFe& nfe, int item) const
{
    if (!ItemValido(nfe, item))
        return Zero;
    const TDetCollectionItem& det = nfe.Det[item];
    TCurrency desconto = det.Prod.vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        desconto += det.Imposto.ICMS.vICMSDeson;
    return desconto;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorLiquidoItem(const TNFe& nfe, int item, TValoresLiquido valores) const
{
    if (!ItemValido(nfe, item))
        return Zero;
    const auto& p = nfe.Det[item].Prod;
    const TCurrency desconto = valores.Contem(TVLDesconto) ? CalcularValorDescontoItem(nfe, item) : Zero;
    const TCurrency freteSeguro = valores.Contem(TVLFrete) || valores.Contem(TVLSeguros) ? p.vFrete + p.vSeg : Zero;
    const TCurrency outros = valores.Contem(TVLOutros) ? p.vOutro : Zero;
    return p.vProd - desconto + outros + freteSeguro;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorLiquidoItem(const TNFe& nfe, int item) const
{
    // Includes all the components: a product of 100 with discount 10, other costs 5, freight 8 and
    // insurance 2 gives 100 - 10 + 5 + 10 = 105.
    return CalcularValorLiquidoItem(nfe, item, { TVLFrete, TVLDesconto, TVLOutros, TVLSeguros });
}

QString TVEZuNFeDANFCEClass::EnvolverComTag(const QString& texto, const QString& trecho, const QString& tag)
{
    // An empty search text would match at every position and scatter tags through the string, so
    // the text is returned untouched.
    if (trecho.isEmpty())
        return texto;
    QString fecha = tag;
    // The closing tag is derived from the opening one, "<n>" giving "</n>". Every occurrence of
    // the passage gets wrapped, not just the first.
    fecha.replace(u'<', QStringLiteral("</"));
    QString envolvido = texto;
    return envolvido.replace(trecho, tag + trecho + fecha);
}

QString TVEZuNFeDANFCEClass::TextoQRCode(const TNFe& nfe) const
{
    const QString qr = nfe.infNFeSupl.qrCode.trimmed();
    // The code stored in the note wins, since rebuilding it could give a different text. With no
    // stored code and no component linked, the result is empty.
    if (!qr.isEmpty() || !VEZuNFe)
        return qr;
    const QString destinatario = nfe.Dest.idEstrangeiro.isEmpty() ? nfe.Dest.CNPJCPF : nfe.Dest.idEstrangeiro;
    // Digitos reduces the ID to the numeric access key, dropping its "NFe" prefix. A foreign
    // identification takes precedence over the CNPJ or CPF, and the digest is whatever the note's
    // signature holds at this moment.
    return VEZuNFe->GetURLQRCode(nfe.Ide.cUF, nfe.Ide.tpAmb, Digitos(nfe.infNFe.ID), destinatario, nfe.Ide.dEmi,
        nfe.Total.ICMSTot.vNF, nfe.Total.ICMSTot.vICMS, nfe.signature().DigestValue, nfe.infNFe.Versao);
}

QString TVEZuNFeDANFCEClass::UrlConsulta(const TNFe& nfe) const
{
    QString url = nfe.infNFeSupl.urlChave;
    // Trimming serves only the test for blank; an address stored in the note is returned exactly
    // as it stands.
    if (url.trimmed().isEmpty() && VEZuNFe)
        url = VEZuNFe->GetURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.Versao);
    return url;
}

// The number formats and the item, payment and additional-information texts that every DANFCe
// layout builds its lines from, with the settings that change them.

#include "printing/TVEZuNFeDANFCEClass.h"

#include "fiscal/model/TNFe.h"
#include "tests/printing/DocumentosDANFCe.h"

#include <gtest/gtest.h>

namespace {

// The base alone: the layouts add nothing to these texts.
class TDanfeTextos final : public TVEZuNFeDANFCEClass {
public:
    // Empty because the tests call the text methods directly and never print.
    void ImprimirDANFE(const TNFe&) override { }
};

TEST(DANFCeTextos, CasasDecimaisNosSeusLimitesEFormatosDosNumeros)
{
    TDanfeTextos d;
    // The setters pull a value into the range 0 to 4 instead of refusing it: 7 and 9 become 4, and
    // -1 becomes 0.
    d.CasasDecimais.SetqCom(7);
    d.CasasDecimais.SetvUnCom(-1);
    d.CasasDecimais.SetAliquota(9);
    EXPECT_EQ(d.CasasDecimais.qCom(), 4);
    EXPECT_EQ(d.CasasDecimais.vUnCom(), 0);
    EXPECT_EQ(d.CasasDecimais.Aliquota(), 4);

    d.CasasDecimais.SetqCom(3);
    d.CasasDecimais.SetvUnCom(2);
    d.CasasDecimais.SetAliquota(0);
    // A whole quantity ignores the three decimals set above unless the second argument is true. A
    // fractional one always gets them, along with the thousands dot.
    EXPECT_EQ(d.FormatarQuantidade(TCurrency(2)), "2");
    EXPECT_EQ(d.FormatarQuantidade(TCurrency(1500)), "1500"); // a whole quantity: its plain digits
    EXPECT_EQ(d.FormatarQuantidade(TCurrency(2), true), "2,000");
    EXPECT_EQ(d.FormatarQuantidade(TCurrency(1234.5)), "1.234,500");
    EXPECT_EQ(d.FormatarValorUnitario(3.5), "3,50");
    EXPECT_EQ(d.FormatarAliquota(18), "18");
    // In mask mode the mask decides and the counts of decimals no longer matter: 0.36 is rounded
    // to one place although qCom is 3, and the rate gets two places although its count is 0.
    d.CasasDecimais.Formato = TDetFormato::tdetMascara;
    d.CasasDecimais.MaskqCom = ",0.0";
    d.CasasDecimais.MaskAliquota = "0.00";
    EXPECT_EQ(d.FormatarQuantidade(TCurrency(0.36)), "0,4");
    EXPECT_EQ(d.FormatarAliquota(17.5), "17,50");
}

TEST(DANFCeTextos, UmaOuDuasLinhasPorItem)
{
    TDanfeTextos d;
    // The two modes exclude each other: switching one on switches the other off, so the last call
    // wins.
    d.SetImprimeEmDuasLinhas(true);
    d.SetImprimeEmUmaLinha(true);
    EXPECT_TRUE(d.ImprimeEmUmaLinha());
    EXPECT_FALSE(d.ImprimeEmDuasLinhas());
    d.SetImprimeEmDuasLinhas(true);
    EXPECT_FALSE(d.ImprimeEmUmaLinha());
    EXPECT_TRUE(d.ImprimeEmDuasLinhas());
    d.SetImprimeEmDuasLinhas(false); // switching one off leaves the other as it was
    EXPECT_FALSE(d.ImprimeEmUmaLinha());
}

TEST(DANFCeTextos, CodigoNomeUnidadesEValores)
{
    TDanfeTextos d;
    // Both codes are trimmed. The EAN is ignored until ImprimeCodigoEan is set, and even then an
    // empty one or the text "SEM GTIN" falls back to the product's own code.
    EXPECT_EQ(d.ManterCodigo(" 7891000100103 ", " 1001 "), "1001");
    d.ImprimeCodigoEan = true;
    EXPECT_EQ(d.ManterCodigo(" 7891000100103 ", "1001"), "7891000100103");
    EXPECT_EQ(d.ManterCodigo("SEM GTIN", "1001"), "1001");
    EXPECT_EQ(d.ManterCodigo("", "1001"), "1001");

    EXPECT_EQ(d.ManterNomeImpresso("MERCADO LTDA", "MERCADO"), "MERCADO LTDA");
    d.ImprimeNomeFantasia = true;
    EXPECT_EQ(d.ManterNomeImpresso("MERCADO LTDA", "MERCADO"), "MERCADO");
    // An empty trade name falls back to the legal name, so the issuer line never comes out blank.
    EXPECT_EQ(d.ManterNomeImpresso("MERCADO LTDA", ""), "MERCADO LTDA");

    d.CasasDecimais.SetqCom(3);
    // The second unit is dropped when only blanks remain after trimming; otherwise it goes on a
    // second line. Quantities and unit prices follow the same rule, with zero meaning no second
    // value.
    EXPECT_EQ(d.ManterUnidades(" UN ", " "), "UN");
    EXPECT_EQ(d.ManterUnidades("CX", "UN"), "CX\r\nUN");
    // Unlike a plain FormatarQuantidade call, this one keeps the decimals of a whole quantity.
    EXPECT_EQ(d.ManterQuantidades(TCurrency(2), TCurrency(0)), "2,000");
    EXPECT_EQ(d.ManterQuantidades(TCurrency(1), TCurrency(12)), "1,000\r\n12,000");
    EXPECT_EQ(d.ManterValoresUnitarios(24, 2), "24,00\r\n2,00");
    EXPECT_EQ(d.ManterValoresUnitarios(24, 0), "24,00");

    EXPECT_EQ(d.ManterVprod(TCurrency(10), TCurrency(1)), "10,00");
    d.ImprimeTotalLiquido = true;
    // The net total takes the discount off: 10 - 1 = 9.
    EXPECT_EQ(d.ManterVprod(TCurrency(10), TCurrency(1)), "9,00");
    // While the option is off the result is a formatted zero, not an empty text.
    EXPECT_EQ(d.ManterdvTotTrib(TCurrency(1.5)), "0,00");
    d.ExibeTotalTributosItem = true;
    EXPECT_EQ(d.ManterdvTotTrib(TCurrency(1.5)), "1,50");

    // The tax regime picks the code: CST for the normal regime, CSOSN for Simples Nacional. CST 61
    // is the exception and is printed under Simples as well.
    EXPECT_EQ(d.ManterCst(TnfCRT::crtRegimeNormal, TnfCSOSNIcms::csosn102, TnfCSTIcms::cst00), "00");
    EXPECT_EQ(d.ManterCst(TnfCRT::crtSimplesNacional, TnfCSOSNIcms::csosn102, TnfCSTIcms::cst00), "102");
    EXPECT_EQ(d.ManterCst(TnfCRT::crtSimplesNacional, TnfCSOSNIcms::csosn102, TnfCSTIcms::cst61), "61");

    EXPECT_EQ(TVEZuNFeDANFCEClass::TrataDocumento(""), "");
    // The number of digits selects label and punctuation, 11 for CPF and 14 for CNPJ. The result
    // starts with a blank so that it can be appended to other text.
    EXPECT_EQ(TVEZuNFeDANFCEClass::TrataDocumento("11144477735"), " CPF: 111.444.777-35");
    EXPECT_EQ(TVEZuNFeDANFCEClass::TrataDocumento("11222333000181"), " CNPJ: 11.222.333/0001-81");
    // Every occurrence is wrapped, not just the first, and the closing tag is derived from the
    // opening one.
    EXPECT_EQ(TVEZuNFeDANFCEClass::EnvolverComTag("Total 10 de 10", "10", "<n>"), "Total <n>10</n> de <n>10</n>");
}

TEST(DANFCeTextos, DescricaoDoItemComSeusDetalhes)
{
    TDanfeTextos d;
    TNFe nfe = DocumentoDANFCe("online");
    auto& item = nfe.Det[0];
    // The outer blanks are trimmed and the semicolon marks a break, which becomes a new line or "
    // - " depending on QuebraLinhaEmDetalhamentos.
    item.infAdProd = " lote 12;val 03/27 ";
    item.Prod.xPed = "P-77";
    item.Prod.nItemPed = "3";
    const QString xProd = item.Prod.xProd;
    // The order number is already filled in but stays out until ImprimeXPedNItemPed is set.
    EXPECT_EQ(d.ManterXProd(nfe, 0), xProd + "\r\nlote 12\r\nval 03/27");
    d.QuebraLinhaEmDetalhamentos = false;
    d.ImprimeXPedNItemPed = true;
    EXPECT_EQ(d.ManterXProd(nfe, 0), xProd + " - lote 12 - val 03/27 - N.Pedido = P-77  N.Item = 3");
    d.ExibeInforAdicProduto = TExibeInforAdicProduto::infSeparadamente; // printed on a line of its own
    EXPECT_EQ(d.ManterXProd(nfe, 0), xProd + " - N.Pedido = P-77  N.Item = 3");
    // An index outside the item list, past the end or negative, gives an empty text instead of an
    // error.
    EXPECT_EQ(d.ManterXProd(nfe, 9), "");
    EXPECT_EQ(d.ManterinfAdProd(nfe, -1), "");
}

TEST(DANFCeTextos, InformacoesAdicionaisEProcessos)
{
    TDanfeTextos d;
    TNFe nfe = DocumentoDANFCe("online");
    nfe.InfAdic.infAdFisco = "ICMS diferido";
    nfe.InfAdic.infCpl = "Volte sempre";
    // The "; " separator is added only when the text does not already end in a semicolon, which
    // avoids a doubled one.
    EXPECT_EQ(d.ManterInfAdFisco(nfe), "ICMS diferido; ");
    nfe.InfAdic.infAdFisco = "ICMS diferido;";
    EXPECT_EQ(d.ManterInfAdFisco(nfe), "ICMS diferido;");
    EXPECT_EQ(d.ManterInfCompl(nfe), "Volte sempre");

    // Removes whatever the sample document brings, so that the expected text holds just the two
    // entries added here.
    nfe.InfAdic.obsCont.Clear();
    auto& caixa = nfe.InfAdic.obsCont.New();
    caixa.xCampo = "Caixa";
    caixa.xTexto = "01";
    auto& operador = nfe.InfAdic.obsCont.New();
    operador.xCampo = "Operador";
    operador.xTexto = "MARIA";
    // Entries are joined by a bare semicolon; the one with a blank comes once, at the end.
    EXPECT_EQ(d.ManterInfContr(nfe), "Caixa: 01;Operador: MARIA; ");
    d.ImprimeInfContr = false;
    EXPECT_EQ(d.ManterInfContr(nfe), "");
    auto& fisco = nfe.InfAdic.obsFisco.New();
    fisco.xCampo = "Regime";
    fisco.xTexto = "Especial";
    // ImprimeInfContr is still off here: it silences the taxpayer's notes only, not those of the
    // tax authority.
    EXPECT_EQ(d.ManterObsFisco(nfe), "Regime: Especial; ");

    // An empty list gives an empty text, without a stray separator.
    EXPECT_EQ(d.ManterProcreferenciado(nfe), "");
    auto& sefaz = nfe.InfAdic.procRef.New();
    sefaz.nProc = "123";
    sefaz.indProc = TnfIndicadorProcesso::ipSEFAZ;
    auto& justica = nfe.InfAdic.procRef.New();
    justica.nProc = "456";
    justica.indProc = TnfIndicadorProcesso::ipJusticaFederal;
    EXPECT_EQ(d.ManterProcreferenciado(nfe),
        "PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: SEFAZ;PROCESSO OU ATO CONCESSÓRIO Nº: 456 - ORIGEM: JUSTIÇA "
        "FEDERAL; ");
}

TEST(DANFCeTextos, PagamentosEValoresDosItens)
{
    TDanfeTextos d;
    TpagCollectionItem cartao;
    cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
    cartao.tBand = TnfBandeiraCartao::bcVisa;
    cartao.cAut = "A1B2";
    // By default only type and brand are printed, each followed by a blank; the authorization code
    // is filled in but left out.
    EXPECT_EQ(d.ManterDescricaoPagamentos(cartao), "Cartão de Crédito Visa ");
    d.DescricaoPagamentos = { icaTipo, icaAutorizacao };
    EXPECT_EQ(d.ManterDescricaoPagamentos(cartao), "Cartão de Crédito - Aut: A1B2");
    TpagCollectionItem dinheiro;
    d.DescricaoPagamentos = { icaTipo, icaBandeira };
    EXPECT_EQ(d.ManterDescricaoPagamentos(dinheiro), "Dinheiro  "); // no brand: its place stays blank

    TNFe nfe = DocumentoDANFCe("online");
    auto& p = nfe.Det[0].Prod;
    p.vProd = 10;
    p.vDesc = 1;
    p.vFrete = 2;
    p.vSeg = 0.5;
    p.vOutro = 0.25;
    // Without a list every component counts: 10 - 1 + 2 + 0.5 + 0.25 = 11.75.
    EXPECT_EQ(d.CalcularValorLiquidoItem(nfe, 0), TCurrency(11.75));
    // Insurance alone gives 10 + 2 + 0.5 = 12.5; the discount and other charges stay out.
    EXPECT_EQ(d.CalcularValorLiquidoItem(nfe, 0, { TVLSeguros }), TCurrency(12.5)); // freight comes along
    // 10 - 1 + 0.25 = 9.25, with neither freight nor insurance.
    EXPECT_EQ(d.CalcularValorLiquidoItem(nfe, 0, { TVLDesconto, TVLOutros }), TCurrency(9.25));
    EXPECT_EQ(d.CalcularValorLiquidoItem(nfe, 5), TCurrency(0));
    nfe.Det[0].Imposto.ICMS.vICMSDeson = 0.4;
    EXPECT_EQ(d.CalcularValorDescontoItem(nfe, 0), TCurrency(1));
    d.ExibeICMSDesoneradoComoDesconto = true;
    // The relieved ICMS is added to the item's own discount: 1 + 0.4 = 1.4.
    EXPECT_EQ(d.CalcularValorDescontoItem(nfe, 0), TCurrency(1.4));
    EXPECT_EQ(d.CalcularValorDescontoItem(nfe, -1), TCurrency(0));
}

} // namespace

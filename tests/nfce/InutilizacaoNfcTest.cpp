// Voiding number ranges of the terminal's series from the store, against the fake tax authority over
// real TLS: the range recorded with its proof, a refusal that records nothing, and the list mode
// that goes on past lines that are not numbers and past refusals.

#include "core/CatalogoEstrutura.h"
#include "core/TDMDados.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

namespace {

class InutilizacaoNfc : public TBancoFiscalTeste {
protected:
    void SetUp() override
    {
        TBancoFiscalTeste::SetUp();
        xml = DMConnect->dbXml;
        for (const TPassoEstrutura& passo : TabelasBancoXml())
            if (!passo.Coluna)
                xml->Execute(
                    "CREATE TABLE " + QString::fromLatin1(passo.Tabela) + " " + QString::fromLatin1(passo.Definicao));
        config->Serie_NF = 3;
        config->Empresa->CNPJ = CertificadosTeste().CnpjA1;
        AmbienteSefazTeste::ConfiguraComponente(GaranteComponenteNfc(*DMDados, DMDados->AcNFC), sefaz.TabelaServicos());
    }

    TResultadoSql Faixas()
    {
        return xml->Consulta("SELECT nf_serie, nf_ini, nf_fin, nf_modelo, protocolo, documento_xml, chk_exportado "
                             "FROM nfe_Inutiliza ORDER BY autonum");
    }

    TServidorSefazTeste sefaz;
    TConexaoBanco* xml = nullptr;
};

} // namespace

TEST_F(InutilizacaoNfc, FaixaInutilizadaEGuardadaComSeuProtocolo)
{
    ASSERT_TRUE(DMNfce->InutilizaNFCFaixa(10, 12, false));
    const TNFeInutilizacao& resposta = DMDados->AcNFC->WebServices().Inutilizacao();
    ASSERT_EQ(resposta.cStat, 102);
    ASSERT_EQ(resposta.Protocolo.size(), 15);

    const auto linhas = Faixas().Linhas;
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].value(0).toInt(), 3);
    EXPECT_EQ(linhas[0].value(1).toInt(), 10);
    EXPECT_EQ(linhas[0].value(2).toInt(), 12);
    EXPECT_EQ(linhas[0].value(3).toString(), "65");
    EXPECT_EQ(linhas[0].value(4).toString(), resposta.Protocolo);
    EXPECT_TRUE(linhas[0].value(5).toString().contains("<ProcInutNFe"));
    EXPECT_TRUE(linhas[0].value(5).toString().contains("<cStat>102</cStat>"));
    EXPECT_EQ(linhas[0].value(6).toString(), "F");

    // The request: the store's CNPJ, this year, model 65 of the terminal's series.
    const QString pedido = sefaz.Recebidas().at(0).Mensagem;
    EXPECT_TRUE(pedido.contains("<ano>26</ano>"));
    EXPECT_TRUE(pedido.contains("<serie>3</serie>"));
    EXPECT_TRUE(pedido.contains("<xJust>Quebra de sequencia de numeracao</xJust>"));

    ASSERT_EQ(operadorUi.Textos().size(), 1);
    const QString aviso = operadorUi.Textos().first();
    EXPECT_TRUE(aviso.startsWith("NFC-e inutilizada com sucesso!\rModelo.: 65   Serie..: 3   Numeros: 10 até 12\r"))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith("\rProtocolo...: " + resposta.Protocolo + "\r")) << aviso.toStdString();
}

TEST_F(InutilizacaoNfc, RecusaMostradaENadaGuardado)
{
    ASSERT_TRUE(DMNfce->InutilizaNFCFaixa(10, 12, true));
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
    EXPECT_FALSE(DMNfce->InutilizaNFCFaixa(12, 15, false));
    ASSERT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_EQ(
        operadorUi.Textos().first(), "Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização");
    EXPECT_EQ(Faixas().Linhas.size(), 1);

    // A store without a valid CNPJ: refused before anything is sent.
    config->Empresa->CNPJ = "11111111111111";
    sefaz.LimpaRecebidas();
    EXPECT_FALSE(DMNfce->InutilizaNFCFaixa(30, 30, true));
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);
    EXPECT_EQ(Faixas().Linhas.size(), 1);
}

TEST_F(InutilizacaoNfc, ListaSegueDepoisDeLinhasInvalidasERecusas)
{
    ASSERT_TRUE(DMNfce->InutilizaNFCFaixa(10, 12, true));
    EXPECT_EQ(DMNfce->InutilizaNFCLista({ "20", "vinte", "", "11", " 21 " }), 2);
    const auto linhas = Faixas().Linhas;
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[1].value(1).toInt(), 20);
    EXPECT_EQ(linhas[1].value(2).toInt(), 20);
    EXPECT_EQ(linhas[2].value(1).toInt(), 21);
    // Only the refusal of 11 (inside the voided range) was shown; no success text in list mode.
    ASSERT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_TRUE(operadorUi.Textos().first().startsWith("Rejeição"));
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 4);
}

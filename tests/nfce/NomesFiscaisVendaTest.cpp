// Product names pasted with characters outside the layouts' set (typographic quotes and dashes,
// "€", an emoji, odd spaces, decomposed accents, controls), sold: the sale's NFC-e is valid against
// the official schema and carries each name in the layout's set, accents kept; the sale's CF-e
// carries the same text, every text of it within the layouts' text type.

#include "core/RegistrosSistema.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConf.h"
#include "nfce/GeracaoCFe.h"
#include "platform/db/TConsultaBanco.h"
#include "sat/TCFe.h"

#include "tests/nfce/VendaNfceTeste.h"
#include "tests/support/NomesFiscaisTeste.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

class NomesFiscaisVenda : public TVendaNfceTeste, public ::testing::WithParamInterface<TNomeFiscalTeste> {
protected:
    // A sale of two products, the second with the name of the case; the fixed message of the
    // receipt goes into the additional information.
    void VendeNome(const QString& nome)
    {
        Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
        Produto(902, QStringLiteral("7891000100110"), QStringLiteral("T"));
        banco->Execute(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = :d WHERE COD_PROD = 902"), { "d" }, { nome });
        Item(901, 1, 2.00);
        Item(902, 1, 3.00);
        Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
        ParametrosSistema.MensagemFixa = nome;
    }
};

// The texts of every leaf element of a document, in order, as a reader gets them.
QStringList TextosDasFolhas(const QByteArray& xml, QStringList* nomes = nullptr)
{
    QXmlStreamReader r(xml);
    QStringList textos;
    QString nome, texto;
    bool folha = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            nome = r.name().toString();
            texto.clear();
            folha = true;
        } else if (r.isCharacters()) {
            texto += r.text();
        } else if (r.isEndElement()) {
            if (folha && !texto.isEmpty()) {
                textos << texto;
                if (nomes)
                    *nomes << nome;
            }
            folha = false;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return textos;
}

// Whether each text is of the layouts' text type (TString of the NF-e's basic types), judged by
// libxml2 with the official type.
void ValidaTextos(const QStringList& textos)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString schema = pasta.filePath(QStringLiteral("textos.xsd"));
    QFile arquivo(schema);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(
        QStringLiteral(
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\" "
            "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\">"
            "<xs:include schemaLocation=\"%1\"/><xs:element name=\"textos\"><xs:complexType><xs:sequence>"
            "<xs:element name=\"t\" type=\"nfe:TString\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType>"
            "</xs:element></xs:schema>")
            .arg(QUrl::fromLocalFile(PastaReferencia() + QStringLiteral("schemas/nfe-pl009/tiposBasico_v4.00.xsd"))
                     .toString())
            .toUtf8());
    arquivo.close();
    QString documento = QStringLiteral("<textos xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    for (const QString& texto : textos)
        documento += QStringLiteral("<t>") + EscaparTextoXML(texto) + QStringLiteral("</t>");
    documento += QStringLiteral("</textos>");
    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(documento, schema, mensagem)) << mensagem.toStdString();
}

TEST_P(NomesFiscaisVenda, TheSalesNfceIsValidWithTheNameInTheLayoutsSet)
{
    const TNomeFiscalTeste& caso = GetParam();
    VendeNome(caso.Nome);
    DMDados->AcNFC->Configuracoes().Geral().RetirarAcentos = false;
    Gera(QStringLiteral("nfce_nome_%1.xml").arg(QLatin1String(caso.Caso)));
    EXPECT_EQ(DecodificarTextoXML(Tag(QStringLiteral("xProd"), 1)), caso.NoDocumento);
    EXPECT_TRUE(DecodificarTextoXML(Tag(QStringLiteral("infCpl")))
                    .startsWith(QLatin1Char(';') + caso.NoDocumento + QLatin1Char(';')))
        << Tag(QStringLiteral("infCpl")).toStdString();
}

TEST_P(NomesFiscaisVenda, TheSalesCfeCarriesTheNameInTheLayoutsSet)
{
    const TNomeFiscalTeste& caso = GetParam();
    VendeNome(caso.Nome);
    DMDados->tbNota->SetSQL(QStringLiteral("SELECT * FROM VND_NOTA WHERE COD_VND_NOTA = :c"));
    DMDados->tbNota->ParamByName(QStringLiteral("c")).Value = Cupom;
    DMDados->tbNota->Open();
    DMDados->qrItem->SetSQL(
        QStringLiteral("SELECT VND_ITEM.COD_PROD, VND_ITEM.CHK_EXCLUIDO, VND_ITEM.QTDE_SAIDA, VND_ITEM.VLR_PRECO_UNIT, "
                       "VND_ITEM.VLR_PRECO_TOTAL, VND_ITEM.NF_CFOP, PRODUTO.CODIGO_BARRAS, PRODUTO.DESCRICAO, "
                       "PRODUTO.COD_NCM, PRODUTO.FLG_UNIDADE_VENDA, PRODUTO.FLG_SITUACAO_TRIB, PRODUTO.COD_PIS, "
                       "PRODUTO.COD_COFINS, ICMS.PERCENTUAL FROM VND_ITEM "
                       "LEFT JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
                       "LEFT JOIN ICMS ON ICMS.COD_ICMS = PRODUTO.COD_ICMS "
                       "WHERE VND_ITEM.COD_VND_NOTA = :c ORDER BY VND_ITEM.COD_VND_ITEM"));
    DMDados->qrItem->ParamByName(QStringLiteral("c")).Value = Cupom;
    DMDados->qrItem->Open();

    TCFe cfe;
    GeraCFeVenda(cfe, QString(), QString(), QStringLiteral("C"));
    ASSERT_EQ(cfe.Det.Count(), 2);
    cfe.RetirarAcentos = false;
    QStringList nomes;
    const QStringList textos = TextosDasFolhas(cfe.GerarXML(true), &nomes);
    EXPECT_EQ(textos.value(nomes.indexOf(QStringLiteral("xProd"), nomes.indexOf(QStringLiteral("xProd")) + 1)),
        caso.NoDocumento);
    EXPECT_TRUE(textos.value(nomes.indexOf(QStringLiteral("infCpl"))).endsWith(caso.NoDocumento))
        << textos.value(nomes.indexOf(QStringLiteral("infCpl"))).toStdString();
    ValidaTextos(textos);
}

INSTANTIATE_TEST_SUITE_P(CadaNome, NomesFiscaisVenda, ::testing::ValuesIn(kNomesFiscaisTeste),
    [](const ::testing::TestParamInfo<TNomeFiscalTeste>& caso) { return std::string(caso.param.Caso); });

} // namespace

/*
 * Checks the tables that link a web-service layout to its service name and XML schema, and those
 * that name schemas, recognise distributed documents and read the CSC, situation and
 * transport-mode codes. The main path runs from a layout to its schema and on to the schema's
 * name, with the service name read back to a layout. Most parsers here report failure through a
 * flag, but StrToSchemaDFe throws std::runtime_error with a message that is part of the contract.
 */
#include "fiscal/model/ConversaoServicos.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ConversaoTeste;

TEST(ConversaoServicos, ServicoEEsquemaDeCadaLeiaute)
{
    using enum TLayOut;
    using enum TSchemaNFe;
    // Layouts without a service have an empty name and schErro as schema. Different layouts may
    // share a schema: LayNfeRecepcao and LayNfeAutorizacao both use schNfe.
    const struct {
        TLayOut layout;
        const char* servico;
        TSchemaNFe esquema;
        const char* nomeEsquema;
    } linhas[] = {
        { LayNfeRecepcao, "NfeRecepcao", schNfe, "Nfe" },
        { LayNfeRetRecepcao, "NfeRetRecepcao", schconsReciNFe, "consReciNFe" },
        { LayNfeCancelamento, "NfeCancelamento", schcancNFe, "cancNFe" },
        { LayNfeInutilizacao, "NfeInutilizacao", schInutNFe, "InutNFe" },
        { LayNfeConsulta, "NfeConsultaProtocolo", schconsSitNFe, "consSitNFe" },
        { LayNfeStatusServico, "NfeStatusServico", schconsStatServ, "consStatServ" },
        { LayNfeCadastro, "NfeConsultaCadastro", schconsCad, "consCad" },
        { LayNFeCCe, "RecepcaoEvento", schenvEvento, "envEvento" },
        { LayNFeEvento, "RecepcaoEvento", schenvEvento, "envEvento" },
        { LayNFeEventoAN, "RecepcaoEvento", schenvEvento, "envEvento" },
        { LayNFeConsNFeDest, "NfeConsultaDest", schconsNFeDest, "consNFeDest" },
        { LayNFeDownloadNFe, "NfeDownloadNF", schdownloadNFe, "downloadNFe" },
        { LayNfeAutorizacao, "NfeAutorizacao", schNfe, "Nfe" },
        { LayNfeRetAutorizacao, "NfeRetAutorizacao", schretEnviNFe, "retEnviNFe" },
        { LayAdministrarCSCNFCe, "AdministrarCSCNFCe", schadmCscNFCe, "admCscNFCe" },
        { LayDistDFeInt, "NFeDistribuicaoDFe", schdistDFeInt, "distDFeInt" },
        { LayNFCeEPEC, "EventoEPEC", scheventoEPEC, "eventoEPEC" },
        { LayNFeURLQRCode, "", schErro, "Erro" },
        { LayURLConsultaNFe, "", schErro, "Erro" },
        { LayURLConsultaNFCe, "", schErro, "Erro" },
    };
    for (const auto& l : linhas) {
        // The ordinal identifies the row, since service names may be empty or repeated.
        SCOPED_TRACE(static_cast<int>(l.layout));
        EXPECT_EQ(Txt(LayOutToServico(l.layout)), l.servico);
        EXPECT_EQ(LayOutToSchema(l.layout), l.esquema);
        EXPECT_EQ(Txt(SchemaNFeToStr(LayOutToSchema(l.layout))), l.nomeEsquema);
        // An empty name is not readable: it counts as a failure, checked after the loop, so those
        // rows are tested in one direction only.
        if (*l.servico) {
            // The three event layouts share their name: it reads as the last of them.
            const TLayOut lido = l.esquema == schenvEvento ? LayNFeEventoAN : l.layout;
            EXPECT_EQ(Le(ServicoToLayOut, QString::fromLatin1(l.servico)), (TLido<TLayOut> { lido, true }));
        }
    }
    EXPECT_EQ(Le(ServicoToLayOut, QStringLiteral("nfeautorizacao")), (TLido<TLayOut> { LayNfeAutorizacao, true }));
    // The name must match in full. "NfeConsulta" is only the beginning of "NfeConsultaProtocolo",
    // "NfeConsultaCadastro" and "NfeConsultaDest".
    EXPECT_EQ(Le(ServicoToLayOut, QStringLiteral("NfeConsulta")), (TLido<TLayOut> { LayNfeRecepcao, false }));
    EXPECT_EQ(Le(ServicoToLayOut, QString()), (TLido<TLayOut> { LayNfeRecepcao, false }));
}

TEST(ConversaoServicos, NomesDosEsquemas)
{
    using enum TSchemaNFe;
    EXPECT_EQ(Txt(SchemaNFeToStr(schErro)), "Erro");
    EXPECT_EQ(Txt(SchemaNFeToStr(schadmCscNFCe)), "admCscNFCe");
    EXPECT_EQ(Txt(SchemaNFeToStr(schCancInsucessoEntregaNFe)), "CancInsucessoEntregaNFe");
    EXPECT_EQ(SchemaNFeToStr(static_cast<TSchemaNFe>(33)), QString());

    // Here a schema is named by its event code with an "e" in front, a different table from
    // SchemaNFeToStr: schcancNFe is "cancNFe" there and "e110111" here.
    const struct {
        TSchemaNFe esquema;
        const char* nome;
    } eventos[] = {
        { schEnvCCe, "e110110" },
        { schcancNFe, "e110111" },
        { schCancSubst, "e110112" },
        { schEnvEPEC, "e110140" },
        { schPedProrrog1, "e111500" },
        { schPedProrrog2, "e111501" },
        { schCanPedProrrog1, "e111502" },
        { schCanPedProrrog2, "e111503" },
        { schManifDestConfirmacao, "e210200" },
        { schManifDestCiencia, "e210210" },
        { schManifDestDesconhecimento, "e210220" },
        { schManifDestOperNaoRealizada, "e210240" },
        { schCompEntrega, "e110130" },
        { schCancCompEntrega, "e110131" },
        { schAtorInteressadoNFe, "e110150" },
        { schInsucessoEntregaNFe, "e110192" },
        { schCancInsucessoEntregaNFe, "e110193" },
    };
    int comNome = 0;
    // Sweeps the ordinals from 0 to the last schema and counts those with an event name. The total
    // of 17 equals the rows above, so a schema outside them that gained a name would be noticed. A
    // new event needs both its row and a higher count.
    for (int i = 0; i <= static_cast<int>(schCancInsucessoEntregaNFe); ++i)
        comNome += !SchemaEventoToStr(static_cast<TSchemaNFe>(i)).isEmpty();
    EXPECT_EQ(comNome, 17);
    for (const auto& e : eventos)
        EXPECT_EQ(Txt(SchemaEventoToStr(e.esquema)), e.nome);
    EXPECT_EQ(SchemaEventoToStr(schNfe), QString());
    EXPECT_EQ(SchemaEventoToStr(schEnvEventoCancNFe), QString());
}

TEST(ConversaoServicos, EsquemaDeUmDocumentoDistribuido)
{
    using enum TSchemaDFe;
    // The name ends at the first underscore, so "procCTeOS_v3.00_extra.xsd" is reduced to
    // "procCTeOS". The "sch" prefix is added unless already there, and the result is matched
    // without regard to ASCII case.
    const struct {
        const char* atributo;
        TSchemaDFe esquema;
    } validos[] = {
        { "resNFe_v1.01.xsd", schresNFe },
        { "procEventoNFe_v1.00.xsd", schprocEventoNFe },
        { "schresEvento", schresEvento },
        { "RESNFE_v1.01.xsd", schresNFe },
        { "procGTVe", schprocGTVe },
        { "procCTeOS_v3.00_extra.xsd", schprocCTeOS },
    };
    for (const auto& v : validos)
        EXPECT_EQ(StrToSchemaDFe(QString::fromLatin1(v.atributo)), v.esquema) << v.atributo;

    // The prefix itself is recognised only in lower case: "SCHresNFe" gets a second one and
    // becomes "schSCHresNFe". The message quotes the text after cutting and prefixing, which is
    // why an empty attribute is reported as "sch".
    const struct {
        const char* atributo;
        const char* mensagem;
    } invalidos[] = {
        { "SCHresNFe_v1.01.xsd", "\"schSCHresNFe\" não é um valor TSchemaDFe válido." },
        { "resXYZ_v1.00.xsd", "\"schresXYZ\" não é um valor TSchemaDFe válido." },
        { "", "\"sch\" não é um valor TSchemaDFe válido." },
        { "reſNFe", "\"schreſNFe\" não é um valor TSchemaDFe válido." }, // only ASCII letters fold
    };
    for (const auto& i : invalidos) {
        try {
            // UTF-8 is required here because the last row contains a long s, which Unicode case
            // folding would equate with "s".
            StrToSchemaDFe(QString::fromUtf8(i.atributo));
            // Reached only when nothing was thrown; without it an accepted name would let the test
            // pass.
            ADD_FAILURE() << "no exception for " << i.atributo;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), i.mensagem);
        }
    }
}

TEST(ConversaoServicos, MensagensDoCscEDaDistribuicao)
{
    {
        using enum TnfIndOperacao;
        ConfereTabela(IndOperacaoToStr, StrToIndOperacao,
            { { ioConsultaCSC, "1" }, { ioNovoCSC, "2" }, { ioRevogaCSC, "3" } }, ioConsultaCSC);
    }
    using enum TSituacaoDFe;
    const TSituacaoDFe situacoes[] = { snAutorizado, snDenegado, snCancelado, snEncerrado };
    // The array is in code order, so index 0 stands for "1" and index 3 for "4".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Le(StrToSituacaoDFe, QString::number(i + 1)), (TLido<TSituacaoDFe> { situacoes[i], true }));
    EXPECT_EQ(Le(StrToSituacaoDFe, QStringLiteral("5")), (TLido<TSituacaoDFe> { snAutorizado, false }));

    using enum TpcteModal;
    const TpcteModal modais[] = { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
    // Builds "01" to "06"; the leading zero belongs to the code, and the bare "1" below must fail.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Le(StrToModal, QStringLiteral("0%1").arg(i + 1)), (TLido<TpcteModal> { modais[i], true }));
    EXPECT_EQ(Le(StrToModal, QStringLiteral("1")), (TLido<TpcteModal> { mdRodoviario, false }));
}

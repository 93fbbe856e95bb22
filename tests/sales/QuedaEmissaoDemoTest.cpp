// The issue of a demo sale's NFC-e ended at each of its steps (on line, after a time-out, and off
// line), then the program started again on the same home and the movement start's recovery: a
// sale is never confirmed without its stored document, never has two documents authorised, and no
// NFC-e number is used by two sales. The recovered sale is then closed to its one document.

#include "nfce/EtapaEmissao.h"
#include "nfce/TDMNfce.h"

#include "tests/sales/EmissaoDemoTeste.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The exception that ends the issue at a step: no step catches it.
struct TQuedaEmissao {
    TEtapaEmissao Etapa;
};

class QuedaEmissao : public EmissaoDemoTeste, public ::testing::WithParamInterface<TEtapaEmissao> {
protected:
    void TearDown() override
    {
        DefineObservadorEmissao(nullptr);
        EmissaoDemoTeste::TearDown();
    }

    // Every sale row with its number confirmed only with a stored document, at most one of its
    // documents authorised, and no number of two sales.
    void ConfereVendas()
    {
        const TResultadoSql vendas = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT COD_VND_NOTA, FLG_CONFIRMADA, NF_NUMERO FROM VND_NOTA WHERE NF_NUMERO > 0"));
        QSet<int> numeros;
        for (const auto& v : vendas.Linhas) {
            const int cupom = v.value(0).toInt();
            const QList<TDocumento> docs = Documentos(cupom);
            if (v.value(1).toString() == QLatin1String("T")) {
                bool guardado = false;
                for (const TDocumento& d : docs)
                    guardado = guardado || QStringList({ "C", "F", "?" }).contains(d.Status);
                EXPECT_TRUE(guardado) << "sale " << cupom << " confirmed without its stored document";
            }
            QSet<QString> chaves;
            for (const TDocumento& d : docs)
                chaves << d.Chave << DMNfce->ChaveNfeOfToChaveNfeOn(d.Chave);
            int autorizadas = 0;
            for (const QString& chave : chaves)
                autorizadas += sefaz && sefaz->Autorizada(chave);
            EXPECT_LE(autorizadas, 1) << "sale " << cupom;
            if (!docs.isEmpty()) {
                const int numero = v.value(2).toInt();
                EXPECT_FALSE(numeros.contains(numero)) << "number " << numero << " of two sales";
                numeros << numero;
            }
        }
    }
};

TEST_P(QuedaEmissao, TheIssueEndedAtAnyStepIsRecoveredWithOneDocument)
{
    const TEtapaEmissao etapa = GetParam();
    const bool contingencia = static_cast<int>(etapa) >= static_cast<int>(TEtapaEmissao::GeraContingencia);
    const bool consulta = etapa == TEtapaEmissao::ConsultaProtocolo || etapa == TEtapaEmissao::GravaConsultada;
    if (contingencia) {
        ParaSefaz();
        Acoes = { Tecla(Qt::Key_F11) };
    } else if (consulta) {
        // The answer of the first sending is lost; the second is a duplicate that the query settles.
        AtrasaRespostas(TCenarioSefaz(), Qt::Key_F10);
    }
    DefineObservadorEmissao([this, etapa](TEtapaEmissao atual) {
        if (atual == etapa && !Caiu) {
            Caiu = true;
            throw TQuedaEmissao { atual };
        }
    });
    const int cupom = VendeEFecha();
    DefineObservadorEmissao(nullptr);
    ASSERT_TRUE(Caiu) << "the issue of this sale has no step " << NomeEtapaEmissao(etapa) << ": "
                      << Mensagens().join(" / ").toStdString();
    ConfereVendas();

    Caiu = false;
    Acoes.clear();
    if (contingencia)
        IniciaSefaz(); // the authority is back
    ReiniciaTerminal();
    for (const TDocumento& d : Documentos(cupom)) {
        EXPECT_NE(d.Status, "G") << "a document left in generation";
        // Its authorised document stored before the end: the sale is confirmed with its key, as an
        // uninterrupted closing confirms it.
        if (d.Status == QLatin1String("C") && sefaz->Autorizada(d.Chave)) {
            EXPECT_EQ(Venda(cupom), (QStringList { "T", d.Chave })) << "sale left unconfirmed";
            EXPECT_FALSE(d.Protocolo.isEmpty());
        }
    }
    ConfereVendas();
    // Taken up again as an open receipt (nothing of it reached the store): closed now, it gets its
    // one document. Completed by the start (a document stored): the next sale has a number of its
    // own and its own document.
    if (SessaoVenda.iNota == cupom) {
        PagaEFecha();
        EXPECT_EQ(Venda(cupom).value(0), "T") << Mensagens().join(" / ").toStdString();
    } else {
        const int proxima = VendeEFecha();
        EXPECT_NE(proxima, cupom);
        EXPECT_EQ(Venda(proxima).value(0), "T") << Mensagens().join(" / ").toStdString();
    }
    ConfereVendas();
}

// The program killed right after the authorised document was stored, before the sale was
// confirmed: the disk holds the databases as they were at that moment (what the steps after would
// have written never reached it). The start after it confirms the sale with the document's key and
// number, its items' tax values and its payment forms, as an uninterrupted closing does.
class MorteEmissao : public EmissaoDemoTeste {
protected:
    void TearDown() override
    {
        DefineObservadorEmissao(nullptr);
        EmissaoDemoTeste::TearDown();
    }

    static void CopiaArquivos(const QString& de, const QString& para)
    {
        for (const QString& nome : QDir(de).entryList(QDir::Files)) {
            QFile::remove(para + u'/' + nome);
            ASSERT_TRUE(QFile::copy(de + u'/' + nome, para + u'/' + nome)) << nome.toStdString();
        }
    }
};

TEST_F(MorteEmissao, AVendaComODocumentoAutorizadoGuardadoTerminaConfirmada)
{
    const QString bancos = home.Caminho() + QStringLiteral("BancoDados");
    QTemporaryDir noDisco;
    DefineObservadorEmissao([&](TEtapaEmissao atual) {
        if (atual == TEtapaEmissao::ConfirmaVenda && !Caiu) {
            Caiu = true;
            CopiaArquivos(bancos, noDisco.path());
            throw TQuedaEmissao { atual };
        }
    });
    const int cupom = VendeEFecha();
    DefineObservadorEmissao(nullptr);
    ASSERT_TRUE(Caiu);
    const QList<TConexaoBanco*> conexoes { DMConnect->DBVenda, DMConnect->DBComanda, DMConnect->dbXml };
    for (TConexaoBanco* conexao : conexoes)
        conexao->Close();
    CopiaArquivos(noDisco.path(), bancos);
    for (TConexaoBanco* conexao : conexoes)
        conexao->Open();
    const QList<TDocumento> documentos = Documentos(cupom);
    ASSERT_EQ(documentos.size(), 1);
    const TDocumento autorizado = documentos.first();
    ASSERT_EQ(autorizado.Status, "C");
    ASSERT_TRUE(sefaz->Autorizada(autorizado.Chave));
    ASSERT_EQ(Venda(cupom).value(0), "F") << "the disk as the kill left it";

    Caiu = false;
    Acoes.clear();
    ReiniciaTerminal();
    EXPECT_EQ(Venda(cupom), (QStringList { "T", autorizado.Chave })) << Mensagens().join(" / ").toStdString();
    const TResultadoSql venda = DMConnect->DBVenda->Consulta(
        QStringLiteral("SELECT NF_NUMERO, NF_MODELO FROM VND_NOTA WHERE COD_VND_NOTA = :c"), { "c" }, { cupom });
    EXPECT_EQ(venda.Linhas.value(0).value(0).toInt(), autorizado.Chave.mid(25, 9).toInt());
    EXPECT_EQ(venda.Linhas.value(0).value(1).toString(), "65");
    EXPECT_GT(DMConnect->DBVenda
                  ->Consulta(QStringLiteral("SELECT COUNT(*) FROM vnd_item_imp_nf WHERE cod_vnd_nota = :c"), { "c" },
                      { cupom })
                  .Linhas.value(0)
                  .value(0)
                  .toInt(),
        0)
        << "the items' tax values";
    // The next sale has a number and a document of its own.
    const int proxima = VendeEFecha();
    EXPECT_NE(proxima, cupom);
    EXPECT_EQ(Venda(proxima).value(0), "T") << Mensagens().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Etapas, QuedaEmissao, ::testing::ValuesIn(EtapasEmissao()),
    [](const ::testing::TestParamInfo<TEtapaEmissao>& caso) { return std::string(NomeEtapaEmissao(caso.param)); });

} // namespace

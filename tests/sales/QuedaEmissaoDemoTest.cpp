// The issue of a demo sale's NFC-e ended at each of its steps (on line, after a time-out, and off
// line), then the program started again on the same home and the movement start's recovery: a
// sale is never confirmed without its stored document, never has two documents authorised, and no
// NFC-e number is used by two sales. The recovered sale is then closed to its one document.

#include "nfce/EtapaEmissao.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfcPendente.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/TDiscoObservado.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <tuple>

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

// The program ended abruptly while the issuing window worked: the databases as it left them, put
// back before the next start. Killed, the files hold all it wrote (copied at that moment); a power
// cut leaves what the disk was told to keep.
class FimEmissao : public EmissaoDemoTeste {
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
    QString Bancos() const { return home.Caminho() + QStringLiteral("BancoDados"); }
    // The connections closed, `volta` puts the files back as the end left them, those that were
    // open opened again.
    static void ReabreBancos(const std::function<void()>& volta)
    {
        QList<TConexaoBanco*> abertas;
        for (TConexaoBanco* conexao :
            { DMConnect->DBVenda, DMConnect->DBComanda, DMConnect->DBServer, DMConnect->DBSatFiscal, DMConnect->dbXml })
            if (conexao->Connected()) {
                abertas << conexao;
                conexao->Close();
            }
        volta();
        for (TConexaoBanco* conexao : abertas)
            conexao->Open();
    }

    // Every sale whose document the authority authorised is confirmed with an authorised key of its
    // own, its items' tax rows and its payment forms.
    void ConfereAutorizadasConfirmadas()
    {
        const TResultadoSql vendas = DMConnect->DBVenda->Consulta(QStringLiteral(
            "SELECT n.COD_VND_NOTA, COUNT(i.COD_VND_ITEM) FROM VND_NOTA n JOIN VND_ITEM i ON i.COD_VND_NOTA = "
            "n.COD_VND_NOTA AND COALESCE(i.CHK_EXCLUIDO, 'F') <> 'T' GROUP BY n.COD_VND_NOTA"));
        int autorizadas = 0;
        for (const auto& v : vendas.Linhas) {
            const int cupom = v.value(0).toInt();
            bool naSefaz = false;
            for (const TDocumento& d : Documentos(cupom))
                naSefaz = naSefaz || sefaz->Autorizada(d.Chave);
            if (!naSefaz)
                continue;
            ++autorizadas;
            const QStringList venda = Venda(cupom);
            EXPECT_EQ(venda.value(0), "T") << "sale " << cupom << " left unconfirmed";
            EXPECT_TRUE(sefaz->Autorizada(venda.value(1))) << "sale " << cupom;
            EXPECT_EQ(LinhasFiscais(cupom, "vnd_item_imp_nf"), v.value(1).toInt()) << "sale " << cupom;
            EXPECT_GE(LinhasFiscais(cupom, "vnd_nota_forma_pag"), 1) << "sale " << cupom;
        }
        EXPECT_GE(autorizadas, 2);
    }
};

// The program killed right after the authorised document was stored, before the sale was
// confirmed. The start after it confirms the sale with the document's key and number, its items'
// tax values and its payment forms, as an uninterrupted closing does.
using MorteEmissao = FimEmissao;

TEST_F(MorteEmissao, AVendaComODocumentoAutorizadoGuardadoTerminaConfirmada)
{
    QTemporaryDir noDisco;
    DefineObservadorEmissao([&](TEtapaEmissao atual) {
        if (atual == TEtapaEmissao::ConfirmaVenda && !Caiu) {
            Caiu = true;
            CopiaArquivos(Bancos(), noDisco.path());
            throw TQuedaEmissao { atual };
        }
    });
    const int cupom = VendeEFecha();
    DefineObservadorEmissao(nullptr);
    ASSERT_TRUE(Caiu);
    ReabreBancos([&] { CopiaArquivos(noDisco.path(), Bancos()); });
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
    EXPECT_GT(LinhasFiscais(cupom, "vnd_item_imp_nf"), 0) << "the items' tax values";
    // The next sale has a number and a document of its own.
    const int proxima = VendeEFecha();
    EXPECT_NE(proxima, cupom);
    EXPECT_EQ(Venda(proxima).value(0), "T") << Mensagens().join(" / ").toStdString();
}

// The program ends (killed, or the power cut) once the document travelled, before its answer is
// stored: the authority has it, the store holds it 'G'. The start completes the sale, another sale
// closes, then a sender (the sender program, or the pending-documents window) finds the document at
// the authority and stores it: every sale with an authorised document ends confirmed with its rows,
// and no document travelled twice.
enum class TFim { Morte, Energia };
enum class TEnviador { Programa, Janela };
using TCasoFim = std::tuple<TFim, TEnviador>;

class FimAntesDaResposta : public FimEmissao, public ::testing::WithParamInterface<TCasoFim> {
protected:
    void SetUp() override
    {
        if (std::get<0>(GetParam()) == TFim::Energia)
            disco = std::make_unique<TDiscoObservado>();
        FimEmissao::SetUp();
    }
    void TearDown() override
    {
        FimEmissao::TearDown();
        disco.reset();
    }
    std::unique_ptr<TDiscoObservado> disco;
};

TEST_P(FimAntesDaResposta, TheSenderConfirmsTheSaleWithItsRows)
{
    const auto [fim, enviador] = GetParam();
    QTemporaryDir noDisco;
    DefineObservadorEmissao([&](TEtapaEmissao atual) {
        if (atual == TEtapaEmissao::GravaAutorizada && !Caiu) {
            Caiu = true;
            if (disco)
                disco->CortaEnergia();
            else
                CopiaArquivos(Bancos(), noDisco.path());
            throw TQuedaEmissao { atual };
        }
    });
    const int cupom = VendeEFecha();
    DefineObservadorEmissao(nullptr);
    ASSERT_TRUE(Caiu);
    ReabreBancos([&] {
        if (disco)
            disco->VoltaEnergia();
        else
            CopiaArquivos(noDisco.path(), Bancos());
    });
    ASSERT_EQ(Documentos(cupom).value(0).Status, "G");
    ASSERT_TRUE(sefaz->Autorizada(Documentos(cupom).value(0).Chave));

    Caiu = false;
    Acoes.clear();
    ReiniciaTerminal();
    const int proxima = VendeEFecha();
    ASSERT_NE(proxima, cupom);
    ASSERT_EQ(Venda(proxima).value(0), "T") << Mensagens().join(" / ").toStdString();
    if (enviador == TEnviador::Programa) {
        const TExecucao e = Enviador();
        EXPECT_TRUE(e.Saida.contains("1 autorizado(s), 0 pendente(s), 0 falha(s)")) << e.Saida.toStdString();
    } else {
        TfmNfcPendente pendentes;
        pendentes.btNfcClick();
    }
    ConfereAutorizadasConfirmadas();
    QMap<QString, int> envios;
    for (const TRequisicaoSefaz& r : sefaz->Recebidas())
        if (r.Servico == QLatin1String("NFeAutorizacao4"))
            ++envios[r.Mensagem.section(QStringLiteral("Id=\"NFe"), 1, 1).left(44)];
    for (auto e = envios.cbegin(); e != envios.cend(); ++e)
        EXPECT_EQ(e.value(), 1) << "key " << e.key().toStdString() << " sent more than once";
}

INSTANTIATE_TEST_SUITE_P(Fins, FimAntesDaResposta,
    ::testing::Combine(
        ::testing::Values(TFim::Morte, TFim::Energia), ::testing::Values(TEnviador::Programa, TEnviador::Janela)),
    [](const ::testing::TestParamInfo<TCasoFim>& caso) {
        return std::string(std::get<0>(caso.param) == TFim::Morte ? "Morte" : "Energia")
            + (std::get<1>(caso.param) == TEnviador::Programa ? "Programa" : "Janela");
    });

INSTANTIATE_TEST_SUITE_P(Etapas, QuedaEmissao, ::testing::ValuesIn(EtapasEmissao()),
    [](const ::testing::TestParamInfo<TEtapaEmissao>& caso) { return std::string(NomeEtapaEmissao(caso.param)); });

} // namespace

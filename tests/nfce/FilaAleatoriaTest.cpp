// A randomised run of the send queue: many sales of the demo store issued while the way to the
// fake tax authority fails at random (time-outs before and after the authority stored the
// document, the port closed, 5xx answers, answers that are not XML, rejections, denials, and the
// duplicates that resending brings), with passes of the queue in between and at the end with the
// way healthy. Every sale must end with exactly one document at the authority, authorised or
// denied, recorded as such in its rows; every number used once; no sale left pending. The number
// of sales is NORVA_VENDAS_ALEATORIAS (10,000 by default; fewer under the sanitizers).

#include "fiscal/model/TProcNFe.h"
#include "platform/net/TRequisicaoHttp.h"

#include "tests/nfce/FilaNfcTeste.h"

#include <QHash>
#include <QSet>

#include <cstdio>
#include <random>

namespace {

struct TProdutoDemo {
    QString Codigo, Barras, Descricao, Ncm;
    double Preco = 0;
};

// The run is made by four terminals of their own (database, fake authority, seed), each with a
// quarter of the sales, so that the test program's shards run them side by side.
constexpr int kTerminais = 4;

class FilaAleatoria : public TFilaNfcTeste, public ::testing::WithParamInterface<int> {
protected:
    TLinhasBancoTeste LinhasBanco() const override { return TLinhasBancoTeste::Demo; }

    // The sale's document with one to three items of the demo store, paid in cash.
    TNFe Nota(int numero, std::mt19937& sorte)
    {
        TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
        nfe.Ide.nNF = numero;
        nfe.Ide.cNF = 20000000 + numero;
        nfe.Det.Clear();
        TCurrency total;
        const int itens = 1 + static_cast<int>(sorte() % 3);
        for (int i = 0; i < itens; ++i) {
            const TProdutoDemo& p = produtos.at(static_cast<int>(sorte() % produtos.size()));
            const TCurrency valor(p.Preco);
            ConstrutorNFeTeste::AdicionaItem(nfe, p.Codigo, p.Barras, p.Descricao, p.Ncm, "UN", 1, p.Preco, valor);
            total += valor;
        }
        nfe.Total.ICMSTot = TICMSTot();
        nfe.Total.ICMSTot.vProd = total;
        nfe.Total.ICMSTot.vNF = total;
        nfe.pag.Clear();
        TpagCollectionItem& dinheiro = nfe.pag.Add();
        dinheiro.tPag = TnfFormaPagamento::fpDinheiro;
        dinheiro.vPag = total;
        nfe.InfAdic.infCpl.clear();
        return nfe;
    }

    QString Assina(const TNFe& nfe)
    {
        emissor.NotasFiscais().Clear();
        NotaFiscal& nota = emissor.NotasFiscais().Add();
        nota.NFe() = nfe;
        nota.Assinar();
        return nota.XMLAssinado();
    }

    QList<TProdutoDemo> produtos;
};

const char* NomeFalha(TFalhaSefaz f)
{
    switch (f) {
    case TFalhaSefaz::TempoAntes:
        return "tempo esgotado antes";
    case TFalhaSefaz::TempoDepois:
        return "tempo esgotado depois";
    case TFalhaSefaz::PortaFechada:
        return "porta fechada";
    case TFalhaSefaz::Erro500:
        return "erro 500";
    case TFalhaSefaz::Lixo:
        return "resposta ilegivel";
    case TFalhaSefaz::Denegada:
        return "denegacao";
    case TFalhaSefaz::Rejeitada:
        return "rejeicao";
    case TFalhaSefaz::Nenhuma:
        break;
    }
    return "nenhuma";
}

TEST_P(FilaAleatoria, CadaVendaTerminaComUmDocumentoSo)
{
    const int todas = qEnvironmentVariableIsSet("NORVA_VENDAS_ALEATORIAS")
        ? qEnvironmentVariableIntValue("NORVA_VENDAS_ALEATORIAS")
        : 10000;
    const int terminal = GetParam();
    const int vendas = todas / kTerminais + (terminal < todas % kTerminais ? 1 : 0);
    for (const QVariantList& l : banco
                                     ->Consulta("select cod_prod, codigo_barras, descricao, cod_ncm, vlr_preco from "
                                                "produto where vlr_preco > 0")
                                     .Linhas)
        produtos.append({ l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
            l.value(3).toString().remove('.'), l.value(4).toDouble() });
    ASSERT_FALSE(produtos.isEmpty());
    fiscal->EsperaFalha = 0;

    std::mt19937 sorte(20261227 + terminal);
    TFalhasSefaz falhas(sefaz);
    falhas.cStatRejeicao = 882; // corrected from the product register on the next attempt
    bool comFalhas = true;
    QHash<int, int> porFalha;
    falhas.Sorteio = [&](const TRequisicaoHttp&) {
        if (!comFalhas || sorte() % 100 >= 18)
            return TFalhaSefaz::Nenhuma;
        static const TFalhaSefaz tipos[]
            = { TFalhaSefaz::TempoAntes, TFalhaSefaz::TempoDepois, TFalhaSefaz::PortaFechada, TFalhaSefaz::Erro500,
                  TFalhaSefaz::Lixo, TFalhaSefaz::Rejeitada, TFalhaSefaz::Denegada };
        const TFalhaSefaz f = tipos[sorte() % 7];
        ++porFalha[static_cast<int>(f)];
        return f;
    };

    QHash<int, QStringList> chaves; // the keys of each sale's documents
    QHash<QString, int> issue; // how each sale was closed
    int passagens = 0;
    // The sales of a stretch between two passes are written in one transaction of each database, so
    // that the run measures the queue and not the disk.
    auto abre = [&] {
        banco->BeginTrans();
        xml->BeginTrans();
    };
    auto fecha = [&] {
        xml->CommitTrans();
        banco->CommitTrans();
    };
    abre();
    for (int i = 1; i <= vendas; ++i) {
        const int cupom = 3000000 + i;
        Venda(cupom);
        const TNFe nfe = Nota(i, sorte);
        const QString on = Assina(nfe);
        chaves[cupom] << Chave(on);
        Grava(cupom, 1, on, "G");
        bool respondeu = false;
        try {
            emissor.WebServices().Envia(QString::number(cupom), true);
            respondeu = true;
        } catch (const std::exception&) {
            // No answer, one of the outcomes drawn: the document stays to be sent.
            respondeu = false;
        }
        const NotaFiscal& enviada = emissor.NotasFiscais().Items(0);
        if (respondeu && enviada.Confirmada() && !enviada.Denegada()) {
            Grava(cupom, 1, enviada.XMLOriginal(), "C", enviada.NFe().procNFe().nProt);
            ++issue["on-line autorizada"];
        } else if (respondeu && enviada.Denegada()) {
            Grava(cupom, 1, enviada.XMLOriginal(), "D", enviada.NFe().procNFe().nProt);
            ++issue["on-line denegada"];
        } else if (sorte() % 4 == 0) {
            // The answer did not tell: the issuing records the outcome as unknown.
            Grava(cupom, 1, on, "?");
            ++issue["resultado incerto (?)"];
        } else {
            TNFe off = nfe;
            off.Ide.tpEmis = TnfTipoEmissao::teOffLine;
            off.Ide.dhCont = off.Ide.dEmi;
            off.Ide.xJust = "Problemas tecnicos de conexao";
            const QString xmlOff = Assina(off);
            chaves[cupom] << Chave(xmlOff);
            Grava(cupom, 9, xmlOff, "F", "OFF");
            fiscal->AtualizaStatusNFC(cupom, 1, "F");
            ++issue["contingencia off-line"];
        }
        if (i % 250 == 0 || i == vendas) {
            fecha();
            fiscal->EnviaNotasPendentes(0, QDateTime(), true);
            ++passagens;
            if (i < vendas)
                abre();
        }
    }
    comFalhas = false;
    const int falhasInjetadas = falhas.FalhasAplicadas;
    int finais = 0;
    while (fiscal->QtdeNotasPendente() > 0 && finais < 10) {
        EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), true), 0);
        ++finais;
    }
    // Off-line twins made by the queue.
    for (const QVariantList& l :
        xml->Consulta("select cod_vnd_nota, nf_chave from nfe_documento where modo_emissao = 9").Linhas)
        if (!chaves[l.value(0).toInt()].contains(l.value(1).toString()))
            chaves[l.value(0).toInt()] << l.value(1).toString();

    QHash<QString, int> desfecho;
    QSet<int> numeros;
    int problemas = 0;
    for (int i = 1; i <= vendas; ++i) {
        const int cupom = 3000000 + i;
        int naSefaz = 0;
        QString chaveFinal;
        for (const QString& c : chaves.value(cupom)) {
            const int s = sefaz.SituacaoChave(c);
            if (s == 100 || s == 301) {
                ++naSefaz;
                chaveFinal = c;
                ++desfecho[s == 100 ? (c.at(34) == '9' ? "autorizada off-line" : "autorizada on-line") : "denegada"];
            }
        }
        const auto linhas = xml->Consulta("select flg_enviada, nf_chave, modo_emissao from nfe_documento where "
                                          "cod_vnd_nota = :c",
                                   { "c" }, { cupom })
                                .Linhas;
        int finaisNaBase = 0;
        for (const QVariantList& l : linhas) {
            const QString letra = l.value(0).toString();
            if (letra == "C" || letra == "D") {
                ++finaisNaBase;
                if (l.value(1).toString() != chaveFinal)
                    ++problemas;
            }
            if (letra == "F" || letra == "G" || letra == "?" || letra == "R")
                ++problemas;
        }
        if (naSefaz != 1 || finaisNaBase != 1) {
            ++problemas;
            if (problemas < 10)
                ADD_FAILURE() << "sale " << cupom << ": " << naSefaz << " at the authority, " << finaisNaBase
                              << " settled rows";
        }
        const int numero = chaveFinal.mid(25, 9).toInt();
        if (numero != i || numeros.contains(numero))
            ++problemas;
        numeros.insert(numero);
    }
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(numeros.size(), vendas);

    std::printf("terminal %d de %d: vendas: %d, passagens: %d + %d finais, requisicoes: %d, falhas injetadas: %d\n",
        terminal + 1, kTerminais, vendas, passagens, finais, falhas.Requisicoes, falhasInjetadas);
    for (auto it = porFalha.cbegin(); it != porFalha.cend(); ++it)
        std::printf("  falha %s: %d\n", NomeFalha(static_cast<TFalhaSefaz>(it.key())), it.value());
    for (auto it = issue.cbegin(); it != issue.cend(); ++it)
        std::printf("  fechamento %s: %d\n", qPrintable(it.key()), it.value());
    for (auto it = desfecho.cbegin(); it != desfecho.cend(); ++it)
        std::printf("  desfecho %s: %d\n", qPrintable(it.key()), it.value());
    std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Terminais, FilaAleatoria, ::testing::Range(0, kTerminais));

} // namespace

#pragma once
// A till started on the demo terminal home, the demo operator logged on, with the store's
// promotion and loyalty discounts and its loyalty partners in use, the issuing window of the tests
// and, when a test wants them, the fake cloud and partners on loopback HTTPS. Promotions are written
// as the back office writes them; the sale is rung up, its closing started and issued.

#include "tests/fakes/parceiros/TParceirosFalsos.h"
#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TfmNfce.h"
#include "payments/TFidelidadeParceiros.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDescontosLoja.h"
#include "sales/TFVendas.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

class DescontosDemoTeste : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        operador.DefineRegra([](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            return TRespostaOperador { p.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
        });
        janela = std::make_unique<TfmNfceDuplo>();
        CriaModulos();
        fmNfce = janela.get();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        FVendas = tela.get();
        DefineDescontosVenda(&descontos);
        DefineServicosFidelidade(&fidelidade);
        ParametrosSistema.DescontoItemAItem = true;
        operador.Limpa();
    }
    void TearDown() override
    {
        DefineDescontosVenda(nullptr);
        DefineServicosFidelidade(nullptr);
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
        parceiros.reset();
    }

    // The fake cloud and partners, and the settings of the home pointing at them.
    TParceirosFalsos& Parceiros()
    {
        if (!parceiros) {
            parceiros = std::make_unique<TParceirosFalsos>();
            parceiros->Configura();
            ConexaoRest->PacoteCa = TParceirosFalsos::PacoteCa();
        }
        return *parceiros;
    }

    void Sql(const QString& sql, const QStringList& nomes = {}, const QVariantList& valores = {})
    {
        DMConnect->DBVenda->Execute(sql, nomes, valores);
    }
    // An agenda valid from `inicio` to `fim` on the weekdays of `dias` (7 letters "T"/"F", Sunday
    // first).
    void Agenda(int id, const QDate& inicio, const QDate& fim, const QString& dias = QStringLiteral("TTTTTTT"))
    {
        QVariantList valores { id, QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(0, 0)) };
        for (const QChar dia : dias)
            valores << QString(dia);
        Sql("INSERT INTO promocao_agenda (id_agenda, descricao, data_ini, data_fin, dom, seg, ter, qua, qui, sex, sab) "
            "VALUES (:a, 'agenda', :i, :f, :d0, :d1, :d2, :d3, :d4, :d5, :d6)",
            { "a", "i", "f", "d0", "d1", "d2", "d3", "d4", "d5", "d6" }, valores);
    }
    // A promotion of the back office on agenda 1 (every day of this year unless the test made its
    // own agenda 1), with its products.
    void Promocao(int id, const char* tipo, double conjunto, double desconto, double preco,
        std::initializer_list<int> produtos, int limite = 0, int agenda = 1)
    {
        if (DMConnect->DBVenda->Consulta("SELECT COUNT(*) FROM promocao_agenda WHERE id_agenda = 1")
                .Linhas.value(0)
                .value(0)
                .toInt()
            == 0)
            Agenda(1, QDate(2026, 1, 1), QDate(2026, 12, 31));
        Sql("INSERT INTO promocao_qtde (id_promo, id_agenda, descricao, qtde_limite, qtde_prod, perc_desconto, "
            "vlr_preco, flg_tipo, chk_ativo, flg_origem) VALUES (:p, :a, 'promo', :l, :q, :d, :v, :t, 'T', 'b')",
            { "p", "a", "l", "q", "d", "v", "t" }, { id, agenda, limite, conjunto, desconto, preco, tipo });
        for (const int produto : produtos)
            Sql("INSERT INTO promocao_qtde_item (id, id_promo, cod_prod, chk_ativo, flg_origem) VALUES "
                "(:i, :p, :c, 'T', 'b')",
                { "i", "p", "c" }, { id * 100 + produto, id, produto });
    }
    void Registra(const QString& barras, double quantidade = 1)
    {
        ASSERT_TRUE(tela->LocalizaProduto(barras));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
    }
    // The sale's items in recording order: "product|discount|price|letter".
    QStringList Itens(const char* colunas = "COD_PROD, VLR_VALOR_LIST, VLR_PRECO_CLI, FLG_TIPO_PRECO")
    {
        QStringList linhas;
        const TResultadoSql r = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT %1 FROM VND_ITEM WHERE COD_VND_NOTA = :c ORDER BY COD_VND_ITEM")
                .arg(QLatin1String(colunas)),
            { "c" }, { Cupom });
        for (const auto& linha : r.Linhas) {
            QStringList valores;
            for (const QVariant& v : linha)
                valores << v.toString();
            linhas << valores.join('|');
        }
        return linhas;
    }
    double Nota(const char* coluna) const { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat(); }
    QVariant DaNota(const char* coluna)
    {
        return DMConnect->DBVenda
            ->Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :c").arg(QLatin1String(coluna)),
                { "c" }, { Cupom })
            .Linhas.value(0)
            .value(0);
    }
    // Pays what the panel says is due in cash and closes the sale.
    void PagaEmDinheiroEFecha()
    {
        TConsultaBanco& nota = *DMDados->tbNota;
        if (nota.State() == dsBrowse)
            nota.Edit();
        nota.FieldByName("VLR_DINHEIRO").SetValue(Nota("VLR_TROCO"));
        nota.FieldByName("VLR_TROCO").SetValue(0.0);
        tela->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
    }

    // The bodies of the points credits that the loyalty partner received.
    std::vector<nlohmann::ordered_json> Pontuacoes() const
    {
        std::vector<nlohmann::ordered_json> corpos;
        for (const TRequisicaoRecebida& r : parceiros->Recebidas("/max/api/Integracao/PontuaConsumidor"))
            corpos.push_back(nlohmann::ordered_json::parse(r.Corpo.toStdString()));
        return corpos;
    }

    static constexpr int Cupom = 1000001;
    std::unique_ptr<TfmNfceDuplo> janela;
    std::unique_ptr<TParceirosFalsos> parceiros;
    TDescontosLoja descontos;
    TFidelidadeParceiros fidelidade;
};

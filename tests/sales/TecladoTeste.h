#pragma once
// The sales screen shown (offscreen) over the test sales database with an open receipt, worked
// with the keyboard through Qt Test: a few products of every kind the keys meet, and the routines
// of the areas that the keys open replaced by recorders.

#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TServicosConfiguracao.h"
#include "nfce/TServicosDocumentos.h"
#include "payments/TServicosPagamento.h"
#include "platform/db/TConsultaBanco.h"
#include "restaurant/TServicosComandas.h"
#include "sales/TGradeDados.h"
#include "sales/TServicosCaixa.h"

#include "tests/core/AutorizacaoBanco.h"
#include "tests/sales/ItensTelaTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The areas that the keys open, as a store that has them: each call is recorded by its name.
class TAreasGravadas final : public TServicosComandas,
                             public TServicosDocumentos,
                             public TServicosCaixa,
                             public TServicosConfiguracao {
public:
    bool Ativo() const override { return true; }
    void ShowPageComanda() override { Acoes << "ShowPageComanda"; }
    void ImportaCartao(const QString& cartao) override { Acoes << "ImportaCartao " + cartao; }
    void ImportaPedido() override { Acoes << "ImportaPedido"; }
    void MostraComandas(int modo) override { Acoes << QStringLiteral("MostraComandas %1").arg(modo); }
    void ImportaCesta(int produto, int quantidade) override
    {
        Acoes << QStringLiteral("ImportaCesta %1 %2").arg(produto).arg(quantidade);
    }
    void ReimprimeDocumento(int venda) override
    {
        Acoes << QStringLiteral("ReimprimeDocumento %1 %2").arg(venda).arg(SessaoVenda.NFCE.REIMPRIME_DANFE);
    }
    void CancelaVenda() override { Acoes << "CancelaVenda"; }
    void MovimentoCaixa(bool suprimento, bool fiscais) override
    {
        Acoes << QStringLiteral("MovimentoCaixa %1 %2").arg(suprimento).arg(fiscais);
    }
    void MostraConfiguracao(const QString& pagina) override { Acoes << "Configuracao " + pagina; }

    // Puts every area in use.
    void Define()
    {
        DefineServicosComandas(this);
        DefineServicosDocumentos(this);
        DefineServicosCaixa(this);
        DefineServicosConfiguracao(this);
    }

    QStringList Acoes;
};

class TTecladoTeste : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
        InsereProduto(*banco, ProdutoComum(20, "7891000200209", "FEIJAO", 10.0));
        auto queijo = ProdutoComum(30, "7891000300305", "QUEIJO", 20.0);
        queijo["FLG_UNIDADE_VENDA"] = "KG";
        InsereProduto(*banco, queijo);
        auto cesta = ProdutoComum(40, "7891000400401", "CESTA BASICA", 50.0);
        cesta["CHK_CESTA"] = "T";
        InsereProduto(*banco, cesta);
        InsereProduto(*banco, ProdutoComum(50, "7891000500507", "BRINDE", 0.0));
        // The users of the authorization tests (EDU, 25, password "e25", has every right) and a
        // seller with a badge.
        CriaUsuariosTeste(*banco);
        banco->Execute(
            "INSERT INTO FUNCIONARIO (COD_FUNC, NOME, CODIGO_BARRAS) VALUES (12, 'JOAO VENDEDOR', '1234567')");
        DireitosUsuario = TDireitosUsuario();
        LimpaAreas();
        tela->dsGrItem.DataSet = DMDados->qrItem;
        tela->DsTot.DataSet = DMDados->qrTotal;
        tela->InsereNovoCupom();
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        tela->activateWindow();
        tela->FocusBarras();
        QApplication::processEvents();
        operadorUi.Limpa();
    }
    void TearDown() override
    {
        LimpaAreas();
        DireitosUsuario = TDireitosUsuario();
        TItensTelaTeste::TearDown();
    }
    // The other areas as a store without them has them.
    static void LimpaAreas()
    {
        DefineServicosComandas(nullptr);
        DefineServicosDocumentos(nullptr);
        DefineServicosCaixa(nullptr);
        DefineServicosConfiguracao(nullptr);
        DefineServicosPagamento(nullptr);
    }

    // Types the text in the code field and presses Enter, as a scanner does.
    void Le(const QString& codigo)
    {
        tela->EdBarras->setFocus();
        QTest::keyClicks(tela->EdBarras, codigo);
        QTest::keyClick(tela->EdBarras, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Types a product code, then the quantity and Enter in the quantity field.
    void Digita(const QString& codigo, const QString& quantidade)
    {
        Le(codigo);
        tela->dbQtde->selectAll();
        QTest::keyClicks(tela->dbQtde, quantidade);
        QTest::keyClick(tela->dbQtde, Qt::Key_Return);
        QApplication::processEvents();
    }
    void Tecla(QWidget* componente, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(componente, tecla, modificadores);
        QApplication::processEvents();
    }
    int Itens() { return Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(); }
    // The grid's row of the item numbered `item`.
    int LinhaDoItem(int item)
    {
        const TConsultaBanco* itens = DMDados->qrItem;
        const int coluna = itens->FieldNames().indexOf(QStringLiteral("ITEM"));
        for (int i = 0; i < itens->RecordCount(); ++i)
            if (itens->Linhas().at(i).value(coluna).toInt() == item)
                return i;
        return -1;
    }
    // The grid has the focus with the cursor on the item numbered `item`.
    void NoItem(int item)
    {
        tela->dbgItem->setFocus();
        QApplication::processEvents();
        tela->dbgItem->selectRow(LinhaDoItem(item));
    }

    // The texts of the message windows shown, in order (not those of the other windows).
    // The answer of a supervisor who grants what is asked.
    static constexpr const char* Supervisor = "25\ne25";

    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TPedidoOperador& pedido : operadorUi.Pedidos())
            if (pedido.Janela.startsWith(QStringLiteral("Mensagem")))
                textos << pedido.Texto;
        return textos;
    }
    QStringList Janelas() const
    {
        QStringList janelas;
        for (const TPedidoOperador& pedido : operadorUi.Pedidos())
            janelas << pedido.Janela;
        return janelas;
    }
};

#pragma once
// The closing of a sale on the sales screen, on a real SQLite sales database with the tables the
// closing writes, the XML database of the half-year, the fake TEF manager, the receipt printer on a
// recording port and the issuing window of the tests. A sale is rung up through the screen and paid
// by setting the payment columns as the payment panel does; the records the closing touches are
// given back as they were.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "core/TfmConfirmaVenda.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TModulosVenda.h"

#include "tests/fakes/tef/TAmbienteTef.h"
#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/CupomTabelasTeste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>

#include <functional>

#include <initializer_list>
#include <memory>
#include <utility>

class TFechamentoTeste : public TAmbienteTef {
protected:
    void SetUp() override
    {
        // A window of the closing (the TEF window) is often the only one shown: closing it must not
        // end the test's program, nor may an earlier test's request to end it end these windows.
        fechaNaUltimaJanela_ = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
        TAmbienteTef::SetUp();
        parametros_ = ParametrosSistema;
        sessao_ = SessaoVenda;
        totais_ = TotaisDesconto;
        voucher_ = Voucher;
        troco_ = TrocoSolidario;
        pix_ = CobrancaPix;
        pense_ = ConfigPense;
        prePago_ = SessaoPrePago;
        senha_ = ImpressaoSenha;
        promocao_ = Promocao;
        IniciaBanco();
        IniciaImpressora();
        banco = DMConnect->DBVenda;
        CriaTabelasVenda(*banco);
        for (const char* tabela : { "vnd_item_imp_nf", "vnd_nota_forma_pag", "nfe_terminal_status" })
            CriaTabelaCatalogo(banco, tabela);
        CriaDocumentosXml(DMConnect->dbXml);
        banco->Execute("INSERT INTO ICMS VALUES (1, 18)");
        banco->Execute("INSERT INTO DEPARTAMENTO VALUES (1, 'MERCEARIA', 'F', 'F')");
        InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ 5KG", 10.00));
        InsereProduto(*banco, ProdutoComum(2, "7891000100110", "FEIJAO 1KG", 7.50));

        config.Serie_NF = 2;
        config.Regime_Trib = 3;
        config.Empresa->CNPJ = QStringLiteral("11.222.333/0001-81");
        config.Empresa->Razao = QStringLiteral("MERCADO DEMONSTRACAO LTDA");
        config.Imp_Forma = 0;
        ParametrosSistema.NF_Config = &config;
        SessaoVenda.Empresa = config.Empresa.get();
        ParametrosSistema.Loja = 1;
        ParametrosSistema.Caixa = 2;
        ParametrosSistema.Decimais = 2;
        ParametrosSistema.iArredonda = 2;
        ParametrosSistema.LimiteQtde = 1000;
        ParametrosSistema.IdentificaTicket = false;
        ParametrosSistema.DescontoItemAItem = false;
        operadorVenda.Codigo = 15;
        operadorVenda.Nome = QStringLiteral("MARIA");
        SessaoVenda.FuncLogon = &operadorVenda;
        SessaoVenda.dDataMov = relogio.Agora();
        SessaoVenda.sDn = QStringLiteral("01");
        SessaoVenda.sCh = QStringLiteral("02");

        modulos.DefineSuperiores(&fiscais_);
        modulos.CriaAte(TEtapaModulos::Fiscal);
        janela = std::make_unique<TfmNfceDuplo>();
        fmNfce = janela.get();
        FVendas = new TFVendas(nullptr, false);
        CriaModulo(janelaConfirmacao_, fmConfirmaVenda);
        FVendas->ListNcm->addItems({ "22030000" });
        SessaoVenda.iNota = 2000001;
        FVendas->InsereNovoCupom();
        // The operator confirms the sale unless a test says otherwise.
        operador.DefineRegra([this](const TPedidoOperador& pedido) {
            if (pedido.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { confirmacao, {} };
            return TRespostaOperador { mrOk, {} };
        });
    }

    void TearDown() override
    {
        LiberaModulo(janelaConfirmacao_, fmConfirmaVenda);
        delete FVendas;
        FVendas = nullptr;
        fmNfce = nullptr;
        janela.reset();
        temporizadorTef_.stop();
        TAmbienteTef::TearDown();
        QGuiApplication::setQuitOnLastWindowClosed(fechaNaUltimaJanela_);
        ParametrosSistema = parametros_;
        SessaoVenda = sessao_;
        TotaisDesconto = totais_;
        Voucher = voucher_;
        TrocoSolidario = troco_;
        CobrancaPix = pix_;
        ConfigPense = pense_;
        SessaoPrePago = prePago_;
        ImpressaoSenha = senha_;
        Promocao = promocao_;
    }

    // One item rung up by the screen.
    void Registra(const QString& codigo, double quantidade = 1)
    {
        ASSERT_TRUE(FVendas->LocalizaProduto(codigo));
        FVendas->InsereNovoItem();
        ASSERT_TRUE(FVendas->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
    }

    // The payment columns as the panel leaves them: the total of the items, the payments given (the
    // others 0) and what is still due (negative: the change).
    void Paga(std::initializer_list<std::pair<const char*, double>> pagamentos)
    {
        TDMDados& dados = *DMDados;
        DMVendas->AtualizaTotal();
        TConsultaBanco& nota = *dados.tbNota;
        if (nota.State() == dsBrowse)
            nota.Edit();
        const double total = dados.qrTotal->FieldByName("Total").AsFloat();
        nota.FieldByName("VLR_TOTAL").SetValue(total);
        for (const char* coluna : { "VLR_DINHEIRO", "VLR_CHEQUE", "VLR_TICKETS", "VLR_CARTAO", "VLR_VALE", "VLR_PRAZO",
                 "VLR_DESCONTO", "VLR_ACRESCIMO", "VLR_TAXA_ENTREGA", "VLR_TROCO_SOLIDARIO" })
            nota.FieldByName(coluna).SetValue(0.0);
        double devido = total;
        for (const auto& [coluna, valor] : pagamentos) {
            nota.FieldByName(coluna).SetValue(valor);
            const QString nome = QLatin1String(coluna);
            if (nome == "VLR_DESCONTO")
                devido -= valor;
            else if (nome == "VLR_ACRESCIMO" || nome == "VLR_TAXA_ENTREGA")
                devido += valor;
            else if (nome != "VLR_PRAZO")
                devido -= valor;
        }
        nota.FieldByName("VLR_TROCO").SetValue(std::round(devido * 100) / 100);
    }

    // What the operator does in the TEF window once the closing shows it (a pending action is
    // dropped when the closing ends, so that it never reaches a later window).
    void NoTef(std::function<void()> acao)
    {
        acaoTef_ = std::move(acao);
        QObject::disconnect(&temporizadorTef_, nullptr, nullptr, nullptr);
        temporizadorTef_.setSingleShot(true);
        // Only once the window is open: the closing may let events run before it shows it.
        QObject::connect(&temporizadorTef_, &QTimer::timeout, [this] {
            if (fmTef && fmTef->isVisible() && acaoTef_)
                acaoTef_();
            else
                temporizadorTef_.start(5);
        });
        temporizadorTef_.start(0);
    }
    // The payment of the whole card amount at once.
    void PagaNoTef()
    {
        NoTef([] { fmTef->btExecClick(); });
    }

    void Fecha()
    {
        struct TParaTef {
            QTimer& Temporizador;
            ~TParaTef() { Temporizador.stop(); }
        } para { temporizadorTef_ };
        FVendas->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
    }

    QVariant DaNota(int cupom, const char* coluna)
    {
        return banco
            ->Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :c").arg(QLatin1String(coluna)),
                { "c" }, { cupom })
            .Linhas.value(0)
            .value(0);
    }
    QVariant Valor(const QString& sql) { return banco->Consulta(sql).Linhas.value(0).value(0); }

    static constexpr int Cupom = 2000001;
    TConexaoBanco* banco = nullptr;
    TConfigNFE config;
    TUsuario operadorVenda;
    std::unique_ptr<TfmNfceDuplo> janela;
    int confirmacao = mrYes;

private:
    TModulosVenda fiscais_;
    std::unique_ptr<TfmConfirmaVenda> janelaConfirmacao_; // fmConfirmaVenda, as the sales stage makes it
    bool fechaNaUltimaJanela_ = true;
    QTimer temporizadorTef_;
    std::function<void()> acaoTef_;
    TParametrosSistema parametros_;
    TSessaoVenda sessao_;
    TTotaisDesconto totais_;
    TVoucher voucher_;
    TTrocoSolidario troco_;
    TCobrancaPix pix_;
    TConfigPense pense_;
    TSessaoPrePago prePago_;
    TImpressaoSenha senha_;
    TPromocao promocao_;
};

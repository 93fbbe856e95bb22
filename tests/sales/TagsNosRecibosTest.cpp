// The text receipts of the areas above printing with every text of their data holding each kind
// of printer tag: the comanda conference and budget, the till's count and summary, the prepaid
// receipts and statement, the voucher, and a TEF receipt saved and printed again. Each prints the
// commands of its own layout only, and the data as text.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "payments/RecibosPrePago.h"
#include "payments/Vouchers.h"
#include "payments/tef/TDMTef.h"
#include "platform/os/CodePage.h"
#include "restaurant/ConferenciaComanda.h"
#include "restaurant/ItensConferencia.h"
#include "sales/RelatoriosCaixa.h"
#include "tests/fakes/escpos/TagsNosDados.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

namespace {

class TagsNosRecibos : public ::testing::Test {
protected:
    void SetUp() override
    {
        sessao_ = SessaoVenda;
        emitente_ = DadosEmitente;
        prePago_ = SessaoPrePago;
        voucher_ = Voucher;
        config_ = ParametrosSistema.NF_Config;
        config.Impressao_Esc_Pos = true;
        ParametrosSistema.NF_Config = &config;
        SessaoVenda.Empresa = &empresa;
        SessaoVenda.FuncLogon = &operador;
    }
    void TearDown() override
    {
        SessaoVenda = sessao_;
        DadosEmitente = emitente_;
        SessaoPrePago = prePago_;
        Voucher = voucher_;
        ParametrosSistema.NF_Config = config_;
    }

    // The receipt's lines on a printer of its own: the bytes sent.
    static QByteArray Imprime(const QStringList& linhas)
    {
        TImpressoraTeste t;
        t.impressora.Ativar();
        t.impressora.Imprimir(linhas.join(QStringLiteral("\r\n")), true);
        return t.Escrito();
    }
    // The store, the operator and the records the receipts read, with `dado` in each text.
    void PoeDado(const QString& dado)
    {
        // The test printer of the last print put the machine's clock back when it ended.
        DefineRelogio(&relogio);
        empresa.Fantasia = empresa.Razao = empresa.CNPJ = dado;
        operador.Nome = dado;
        DadosEmitente.RAZAO = dado;
        SessaoPrePago.Nome = SessaoPrePago.CnpJCpf = SessaoPrePago.Cartao = SessaoPrePago.FormaPag = dado;
        SessaoPrePago.Hash = dado;
        Voucher.Nome = Voucher.Doc = Voucher.Rg = Voucher.Id = dado;
    }
    static QList<TItemConferencia> Itens(const QString& dado)
    {
        TItemConferencia item;
        item.Produto = 12;
        item.Barras = item.Descricao = item.Unidade = item.Atendente = dado;
        item.Quantidade = 2;
        item.Preco = 3.5;
        item.PrecoTotal = 7;
        return { item };
    }

    TRelogioTeste relogio; // the receipts' time stamps read the same in every print
    TConfigNFE config;
    TEmpresa empresa;
    TUsuario operador;

private:
    TSessaoVenda sessao_;
    TDadosEmitente emitente_;
    TSessaoPrePago prePago_;
    TVoucher voucher_;
    TConfigNFE* config_ = nullptr;
};

TEST_F(TagsNosRecibos, CadaReciboImprimeOsDadosComoTexto)
{
    ConfereTagsNosDados("conferência", [this](const QString& dado) {
        PoeDado(dado);
        return Imprime(LinhasConferencia(Itens(dado), true, dado, 2));
    });
    ConfereTagsNosDados("orçamento", [this](const QString& dado) {
        PoeDado(dado);
        TCabecalhoOrcamento cabecalho;
        cabecalho.Funcionario = 3;
        cabecalho.Vendedor = cabecalho.Obs = cabecalho.Telefone = cabecalho.CnpjCpf = cabecalho.Contato = dado;
        return Imprime(LinhasOrcamento(cabecalho, Itens(dado)));
    });
    ConfereTagsNosDados("valores do caixa", [this](const QString& dado) {
        PoeDado(dado);
        return Imprime(MontaComprovanteCaixa(TContagemCaixa {}));
    });
    ConfereTagsNosDados("apuração de vendas", [this](const QString& dado) {
        PoeDado(dado);
        TResumoVendas resumo;
        resumo.Nome = dado;
        return Imprime(MontaResumoVendas(resumo));
    });
    ConfereTagsNosDados("recarga pré-pago", [this](const QString& dado) {
        PoeDado(dado);
        return Imprime(ReciboRecargaPrePago());
    });
    ConfereTagsNosDados("compra pré-pago", [this](const QString& dado) {
        PoeDado(dado);
        return Imprime(ReciboCompraPrePago());
    });
    ConfereTagsNosDados("extrato pré-pago", [this](const QString& dado) {
        PoeDado(dado);
        TLinhaExtrato linha;
        linha.descricao = linha.identificacao = dado;
        return Imprime(ReciboExtratoPrePago({ linha }, QDate(2026, 12, 1), QDate(2026, 12, 21)));
    });
    ConfereTagsNosDados("voucher", [this](const QString& dado) {
        PoeDado(dado);
        return Imprime(LinhasVoucher());
    });
    ConfereTagsNosDados(
        "comprovante TEF guardado",
        [this](const QString& dado) {
            QByteArray salvo;
            {
                const TPastaTesteTerminal pasta;
                TDMTef tef;
                tef.SalvaComprovanteTef(7, 0, { dado, QStringLiteral("VIA ESTABELECIMENTO") }, { dado });
                salvo = pasta.LeArquivo(QStringLiteral("LogTef/7.cpv"));
            }
            EXPECT_FALSE(salvo.isEmpty());
            return Imprime(DeWindows1252(salvo).split(QStringLiteral("\r\n")));
        },
        // The file is written in Windows-1252.
        [](const QString& texto) { return DeWindows1252(ParaWindows1252(texto)); });
}

} // namespace

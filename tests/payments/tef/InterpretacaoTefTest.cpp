// What an answer of the manager becomes: approval, receipt lines and the card data of the item.

#include "tests/support/ImpressaoQt.h"
#include "payments/tef/InterpretacaoTef.h"
#include "payments/tef/RedesTef.h"
#include "nfce/TAdquirentes.h"
#include "payments/tef/TItemTEF.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

QString Resposta(const QMap<QString, QString>& campos)
{
    QString texto = "000-000 = CRT\r\n001-000 = 4512\r\n";
    for (auto campo = campos.cbegin(); campo != campos.cend(); ++campo)
        texto += campo.key() + " = " + campo.value() + "\r\n";
    return texto + "999-999 = 0\r\n";
}

TItemTEF Item(
    const QMap<QString, QString>& campos, const QString& comando = "CRT", double valor = 10.0, int tipoTef = 0)
{
    TItemTEF item;
    PreencheItemTef(Resposta(campos), comando, valor, tipoTef, item);
    return item;
}

} // namespace

TEST(InterpretacaoTef, AprovacaoELinhasDoComprovante)
{
    struct Caso {
        QMap<QString, QString> campos;
        QString comando;
        bool aprovada;
        int linhas;
        const char* recusado = nullptr; // the count that refuses the receipt
    };
    const Caso casos[] = {
        { { { "009-000", "0" }, { "028-000", "12" } }, "CRT", true, 12 },
        { { { "009-000", "0" }, { "028-000", "0" }, { "710-000", "8" } }, "CRT", true, 8 },
        { { { "009-000", "0" }, { "712-000", "5" } }, "CRT", true, 5 },
        { { { "009-000", "0" }, { "028-000", "0" }, { "710-000", "0" } }, "CRT", true, 0 },
        { { { "009-000", "FF" }, { "028-000", "3" } }, "CRT", false, 3 },
        { { { "009-000", "0" }, { "030-000", " Finalizado pelo Operador " } }, "DOTZ", false, 0 },
        { { { "009-000", "0" }, { "030-000", "Finalizado pelo Operador" } }, "CRT", true, 0 },
        // A count beyond the protocol's three digits: still approved, its receipt refused.
        { { { "009-000", "0" }, { "028-000", "2147483647" } }, "CRT", true, 0, "028-000" },
        { { { "009-000", "0" }, { "028-000", "12" }, { "028-001", "2000000000" } }, "CRT", true, 0, "028-001" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(Resposta(caso.campos).toStdString());
        const TResultadoTef resultado = AvaliaRespostaTef(Resposta(caso.campos), caso.comando);
        EXPECT_EQ(resultado.Aprovada, caso.aprovada);
        EXPECT_EQ(resultado.LinhasCupom, caso.linhas);
        EXPECT_EQ(resultado.Erro.isEmpty(), !caso.recusado);
        if (caso.recusado) {
            EXPECT_TRUE(resultado.Erro.contains(QLatin1String(caso.recusado))) << resultado.Erro.toStdString();
        }
    }
}

TEST(InterpretacaoTef, LetraDoTipoDeCartao)
{
    for (int tipo : { 1, 10, 11, 12, 48, 50, 56 })
        EXPECT_EQ(LetraTipoCartaoTef(tipo), "C") << tipo;
    for (int tipo : { 2, 20, 21, 22, 24, 32, 33, 34, 36, 38, 42, 60 })
        EXPECT_EQ(LetraTipoCartaoTef(tipo), "D") << tipo;
    EXPECT_EQ(LetraTipoCartaoTef(220), "P");
    EXPECT_EQ(LetraTipoCartaoTef(240), "Z");
    for (int tipo : { 0, 3, 99, 221 })
        EXPECT_EQ(LetraTipoCartaoTef(tipo), "") << tipo;
}

TEST(InterpretacaoTef, DadosDoCartao)
{
    const TItemTEF item = Item({ { "009-000", "0" }, { "010-000", " VISA " }, { "010-001", "04" },
        { "010-004", "4011" }, { "010-005", "1234" }, { "011-000", "10" }, { "012-000", "123456" },
        { "013-000", "AB12" }, { "018-000", "3" }, { "030-000", "APROVADA" }, { "200-000", "1050" } });
    EXPECT_EQ(item.Bandeira, "VISA");
    EXPECT_EQ(item.Rede, "VISA");
    EXPECT_EQ(item.CodRede, "04");
    EXPECT_EQ(item.Adquirente, "Visa"); // from the network table
    EXPECT_EQ(item.CNPJ, ""); // neither 600-000 nor a known acquirer key
    EXPECT_EQ(item.NumCartao, "4011********1234");
    EXPECT_EQ(item.TipoCartao, 10);
    EXPECT_EQ(item.DC, "C");
    EXPECT_EQ(item.NSU, "123456");
    EXPECT_EQ(item.Autorizacao, "AB12");
    EXPECT_EQ(item.Parcelas, 3);
    EXPECT_EQ(item.Mensagem, "APROVADA");
    EXPECT_DOUBLE_EQ(item.Saque, 10.50);
    EXPECT_DOUBLE_EQ(item.Valor, 10.0);
    EXPECT_EQ(item.Lines.first(), "000-000 = CRT");
    EXPECT_EQ(item.Lines.last(), "999-999 = 0");
}

TEST(InterpretacaoTef, CasosDosCampos)
{
    // BANRISUL takes the card type; a full number is masked to its first six and last four digits.
    TItemTEF item = Item(
        { { "010-000", "BANRISUL" }, { "011-000", " 20" }, { "010-004", "4011781234567890" }, { "010-005", "7890" } });
    EXPECT_EQ(item.Rede, "BANRISUL-20");
    EXPECT_EQ(item.DC, "D");
    EXPECT_EQ(item.NumCartao, "401178******7890");
    EXPECT_EQ(item.CNPJ, ""); // the lookup goes by the network code, absent here

    // Card type and instalments that are no numbers; the acquirer CNPJ by the network code.
    item = Item({ { "010-001", "82" }, { "011-000", "X" }, { "018-000", "0" } });
    EXPECT_EQ(item.TipoCartao, 99);
    EXPECT_EQ(item.Parcelas, 1);
    EXPECT_EQ(item.CNPJ, "10440482000154");
    EXPECT_EQ(item.Adquirente, "Getnet/ Goodcard");

    // An unknown code leaves the acquirer name empty; 600-000 wins over the lookup.
    item = Item({ { "010-001", "27" }, { "600-000", "12345678000199" } });
    EXPECT_EQ(item.Adquirente, "");
    EXPECT_EQ(item.CNPJ, "12345678000199");

    // A digital wallet: its name, the acquirer of 010-000 and the wallet's reference.
    item = Item({ { "040-000", " PicPay " }, { "010-000", "CIELO" }, { "740-000", " REF-99 " }, { "010-001", "05" } });
    EXPECT_EQ(item.Bandeira, "PicPay");
    EXPECT_EQ(item.Rede, "PicPay");
    EXPECT_EQ(item.Adquirente, "CIELO");
    EXPECT_EQ(item.CNPJ, "01027058000191");
    EXPECT_EQ(item.NumCartao, "REF-99");
    EXPECT_EQ(item.CodRede, "");
}

TEST(InterpretacaoTef, SaqueDescontoEPontos)
{
    // 210-081 is the amount charged; 708/709 hold cash-back and discount when TipoTef is 1.
    EXPECT_DOUBLE_EQ(Item({ { "210-081", "900" } }).Desconto, 1.0);
    EXPECT_DOUBLE_EQ(Item({ { "210-081", "0" } }).Desconto, 0.0);
    TItemTEF item = Item({ { "708-000", "2000" }, { "709-000", "1,50" }, { "200-000", "999" } }, "CRT", 10.0, 1);
    EXPECT_DOUBLE_EQ(item.Saque, 20.0);
    EXPECT_DOUBLE_EQ(item.Desconto, 1.5);
    EXPECT_DOUBLE_EQ(ValorCampoTef("1.250,00"), 1250.0);
    EXPECT_DOUBLE_EQ(ValorCampoTef("abc"), 0.0);

    item = Item({ { "210-067", "2500" }, { "701-060", "120" } }, "DOTZ", 30.0);
    EXPECT_DOUBLE_EQ(item.Valor, 25.0);
    EXPECT_DOUBLE_EQ(item.ValorDotz, 25.0);
    EXPECT_DOUBLE_EQ(item.PontosDotz, 120.0);
    EXPECT_DOUBLE_EQ(Item({ { "210-067", "2500" } }, "CRT", 30.0).Valor, 30.0);
}

TEST(InterpretacaoTef, TabelaDeRedesEAdquirentes)
{
    EXPECT_EQ(QuantidadeRedesTef(), 203);
    EXPECT_EQ(NomeRedeTef("04"), "Visa");
    EXPECT_EQ(NomeRedeTef(" 04 "), "Visa");
    EXPECT_EQ(NomeRedeTef("27"), "");
    EXPECT_EQ(NomeRedeTef("B9"), " CompreCard");
    EXPECT_EQ(NomeRedeTef("BA"), "OrgCard ");
    EXPECT_EQ(NomeRedeTef("CW"), "Redecard América Latina");

    const TAdquirentes adquirentes;
    EXPECT_EQ(adquirentes.AchaCnpjAdquirente("visanet"), "01027058000191");
    EXPECT_EQ(adquirentes.AchaCnpjAdquirente("82"), "10440482000154");
    EXPECT_EQ(adquirentes.AchaCnpjAdquirente("16501555000157"), "16501555000157");
    EXPECT_EQ(adquirentes.AchaCnpjAdquirente("Visa"), "");
    EXPECT_EQ(adquirentes.AchaAdquirente("bin"), 8);
    EXPECT_EQ(adquirentes.AchaAdquirente("DL"), 9);
}

// The demo terminal on a small file system of its own (a tmpfs of a few megabytes mounted over
// its home) that fills up while a sale is open: the operator is told that the disk is full and
// where, asked again a bounded number of times, the sale stays open with what was recorded, and
// once space is back the same sale goes on and closes.

#include "tests/sales/FechamentoDemoTeste.h"

#include "core/TDMConnect.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "tests/support/TDiscoPequeno.h"

#include <memory>

namespace {

class DiscoCheio : public FechamentoDemoTeste {
protected:
    void SetUp() override
    {
        disco = std::make_unique<TDiscoPequeno>(home.Caminho(), 8 << 20);
        if (!disco->Montado())
            GTEST_SKIP() << "no small file system here: " << disco->Erro().toStdString();
        FechamentoDemoTeste::SetUp();
        // Every question is answered yes, as an operator who keeps trying would (up to a point far
        // beyond the bound, so that a loop without end shows as too many questions).
        operador.DefineRegra([sins = 0](const TPedidoOperador& p) mutable {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { ++sins <= 20 ? mrYes : mrNo, {} };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { mrYes, {} };
            return TRespostaOperador { mrOk, {} };
        });
    }
    void TearDown() override
    {
        if (disco && disco->Montado()) {
            disco->Libera();
            FechamentoDemoTeste::TearDown();
        }
        disco.reset();
    }

    QStringList Perguntas() const
    {
        QStringList textos;
        for (const TPedidoOperador& p : operador.Pedidos())
            textos << p.Janela + QStringLiteral(": ") + p.Texto;
        return textos;
    }

    std::unique_ptr<TDiscoPequeno> disco;
};

TEST_F(DiscoCheio, DizOndeLimitaAsPerguntasEGuardaAVendaAteHaverEspaco)
{
    Registra(QStringLiteral("7891000100103"));
    const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
    auto linhas = [cupom](const char* sql) {
        return DMConnect->DBVenda->Consulta(QString::fromLatin1(sql), { "c" }, { cupom }).Linhas;
    };
    const QString onde = QStringLiteral("Disco cheio em ") + home.Caminho() + QStringLiteral("BancoDados");
    ASSERT_GT(disco->Enche(), 0);

    // An item rung up on the full disk is not recorded, and the operator hears why and where.
    operador.Limpa();
    ASSERT_TRUE(tela->LocalizaProduto(QStringLiteral("7891000100110")));
    tela->InsereNovoItem();
    EXPECT_FALSE(tela->GrvItem(0, 1, 0, 0, 0, 0, "F", 0));
    EXPECT_TRUE(Perguntas().join(QLatin1Char('\n')).contains(onde)) << Perguntas().join('\n').toStdString();

    // Closing asks again a bounded number of times, then leaves the sale open and unconfirmed.
    operador.Limpa();
    Paga({ { "VLR_DINHEIRO", 50.0 } });
    Fecha();
    const QStringList perguntas = Perguntas().filter(QStringLiteral("Tenta Novamente?"));
    EXPECT_GE(perguntas.size(), 1);
    EXPECT_LE(perguntas.size(), TDMDados::PerguntasGravacao) << Perguntas().join('\n').toStdString();
    for (const QString& p : perguntas)
        EXPECT_TRUE(p.contains(onde)) << p.toStdString();
    disco->Libera();
    const auto nota = linhas("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = :c");
    ASSERT_EQ(nota.size(), 1);
    EXPECT_NE(nota.first().value(0).toString(), QStringLiteral("T"));
    EXPECT_EQ(linhas("SELECT COD_VND_ITEM FROM VND_ITEM WHERE COD_VND_NOTA = :c").size(), 1);

    // Space is back: the same sale takes the item and closes.
    operador.Limpa();
    Registra(QStringLiteral("7891000100110"));
    EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), cupom);
    Paga({ { "VLR_DINHEIRO", 50.0 } });
    Fecha();
    EXPECT_EQ(linhas("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = :c").value(0).value(0).toString(),
        QStringLiteral("T"))
        << log.join('\n').toStdString();
    EXPECT_EQ(linhas("SELECT COD_VND_ITEM FROM VND_ITEM WHERE COD_VND_NOTA = :c").size(), 2);
}

} // namespace

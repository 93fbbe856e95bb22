// The terminal's sending status row, one per terminal, and the fiscal data module's own routines:
// the pending count it publishes, its visible log and its statements.

#include "core/RegistrosSistema.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"

#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

#include <QPlainTextEdit>

namespace {

// StatusTerminal is a global record that the base fixture does not save, so this one keeps it and
// gives it back.
class StatusTerminalNfc : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        // The base comes first because it sets banco, which the lines below use.
        TBancoTerminalTeste::SetUp();
        status_ = StatusTerminal;
        // The table is created only when the copied sales database lacks it, then emptied, so each
        // test starts with no terminal's row.
        if (!banco->TabelaExiste("nfe_terminal_status"))
            CriaTabelaCatalogo(banco, "nfe_terminal_status");
        banco->Execute("DELETE FROM nfe_terminal_status");
    }
    void TearDown() override
    {
        StatusTerminal = status_;
        TBancoTerminalTeste::TearDown();
    }
    // Makes the program act as the given terminal. The record is rebuilt from nothing, so a last
    // online time set for one terminal does not carry over to the next.
    void Terminal(const char* token32, int modo, int tempo)
    {
        StatusTerminal = TStatusTerminal {};
        StatusTerminal.token32 = token32;
        StatusTerminal.modo_envio_atual = modo;
        StatusTerminal.ultimo_tempo_transmissao = tempo;
    }
    // Column order matters to the callers: 0 is the mode, 1 the last transmission time, 2 the last
    // online note, 3 the pending count. A terminal without a row gives an empty list.
    QVariantList Linha(const char* token32)
    {
        const auto linhas = banco
                                ->Consulta("SELECT modo_envio_atual, ultimo_tempo_transmissao, ultima_nota_online, "
                                           "qtde_pendente FROM nfe_terminal_status WHERE token32 = :t",
                                    { "t" }, { token32 })
                                .Linhas;
        return linhas.isEmpty() ? QVariantList {} : linhas.first();
    }

private:
    TStatusTerminal status_;
};

TEST_F(StatusTerminalNfc, CadaTerminalComSuaLinha)
{
    Terminal("TERMINALA", 1, 7);
    StatusTerminal.ultima_nota_online = QDateTime(QDate(2026, 12, 21), QTime(9, 0));
    DMNfce->AtualizaStatusTerminal();
    Terminal("TERMINALB", 9, 20);
    DMNfce->AtualizaStatusTerminal();
    EXPECT_EQ(banco->Consulta("SELECT count(*) FROM nfe_terminal_status").Linhas.first().value(0).toInt(), 2);
    EXPECT_FALSE(DMNfce->VerificaNotaOnLine()); // B reads its own row, not A's

    // Back to terminal A, whose row exists by now: the update must change that row and not add
    // another.
    Terminal("TERMINALA", 1, 8);
    StatusTerminal.ultima_nota_online = QDateTime(QDate(2026, 12, 20), QTime(18, 0)); // yesterday: kept
    DMNfce->AtualizaStatusTerminal();
    EXPECT_FALSE(DMNfce->VerificaNotaOnLine());
    // The row still has 09:00 of the 21st, since the older time did not replace it.
    EXPECT_EQ(Linha("TERMINALA").value(2).toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    // Two values change together, the transmission time from 8 to 7 and the last online note to
    // one minute before the clock's 10:00; with both, the terminal counts as on line.
    StatusTerminal.ultimo_tempo_transmissao = 7;
    StatusTerminal.ultima_nota_online = QDateTime(QDate(2026, 12, 21), QTime(9, 59));
    DMNfce->AtualizaStatusTerminal();
    EXPECT_TRUE(DMNfce->VerificaNotaOnLine());
    EXPECT_EQ(Linha("TERMINALA").value(2).toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(9, 59)));
    // B's mode is still 9 after two more updates made as A.
    EXPECT_EQ(Linha("TERMINALB").value(0).toInt(), 9);
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
}

TEST_F(StatusTerminalNfc, ModuloFiscalPublicaOsPendentesDaFila)
{
    TConexaoBanco* xml = DMConnect->dbXml;
    CriaDocumentosXml(xml);
    // Two sales are pending here: sale 1, counted once for its two modes, and sale 2 with flag R.
    // Flag G and model 59 stay out.
    xml->Execute("INSERT INTO nfe_documento (cod_vnd_nota, flg_enviada, nf_modelo, modo_emissao) VALUES "
                 "(1, 'F', '65', 1), (1, 'F', '65', 9), (2, 'R', '65', 1), (3, 'G', '65', 1), (4, 'F', '59', 1)");
    TDMFiscal fiscal;
    // The XML connection goes first and the sales connection second; the pending count is read
    // from one and published in the other.
    fiscal.IniciaConexao(xml, banco);
    Terminal("TERMINALA", 9, 0);
    fiscal.AtualizaStatusTerminal();
    EXPECT_EQ(Linha("TERMINALA").value(3).toInt(), 2);
    xml->Execute("UPDATE nfe_documento SET flg_enviada = 'C' WHERE cod_vnd_nota = 2");
    fiscal.AtualizaStatusTerminal();
    EXPECT_EQ(Linha("TERMINALA").value(3).toInt(), 1);

    // Sale 1 has documents in modes 1 and 9 and none in mode 2.
    EXPECT_TRUE(fiscal.AchaDocNfc(1, 9));
    EXPECT_FALSE(fiscal.AchaDocNfc(1, 2));
    EXPECT_FALSE(fiscal.CarregaXmlBco(9, 1));
    EXPECT_TRUE(fiscal.ExecutaComandoSqlXml("UPDATE nfe_documento SET cod_status = 1"));
    // A statement that the database refuses comes back as false, not as an exception.
    EXPECT_FALSE(fiscal.ExecutaComandoSqlVenda("UPDATE tabela_que_nao_existe SET x = 1"));
}

TEST(ModuloFiscal, LogVisivelEBancoNoComando)
{
    TDMFiscal fiscal;
    // The second argument is the line to continue, and -1 starts a new one. The result is the
    // index of the line written, or -1 when there is no memo.
    EXPECT_EQ(fiscal.AppendLog("sem memo", -1), -1);
    {
        QPlainTextEdit memo;
        fiscal.IniciaControles(nullptr, &memo);
        EXPECT_EQ(fiscal.AppendLog("Enviando", -1), 0);
        EXPECT_EQ(fiscal.AppendLog("ok", 0), 0);
        EXPECT_EQ(memo.toPlainText(), "Enviando ok");
        EXPECT_EQ(fiscal.AppendLog("Seguinte", -1), 1);
        fiscal.AddLog("Fim");
        // Three blocks are three lines: the joined one, Seguinte and the one from AddLog.
        EXPECT_EQ(memo.document()->blockCount(), 3);
    }
    // The memo died with the inner block while the module lives on; logging must notice that and
    // not touch the destroyed widget.
    EXPECT_EQ(fiscal.AppendLog("memo liberado", -1), -1);
    // Both sides of the union must get the database name, not just the first table found.
    EXPECT_EQ(
        TDMFiscal::ADDBancoXmlSql("select a from nfe_documento union select b from nfe_documento", "BancoXML_2026_07"),
        "select a from BancoXML_2026_07.dbo.nfe_documento union select b from BancoXML_2026_07.dbo.nfe_documento");
}

} // namespace

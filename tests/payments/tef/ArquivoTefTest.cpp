// The TEF field file: typed values, lines, files of lines in key order, and the common answer.

#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuInformacao.h"
#include "payments/tef/TVEZuTEFArquivo.h"
#include "payments/tef/TVEZuTEFParametros.h"
#include "payments/tef/TVEZuTEFResp.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Both numbers are padded with zeros to three digits, but a longer one is not cut: 1234 and 5 give
// 1234-005.
TEST(ArquivoTef, ChaveTemTresDigitosOuMais)
{
    EXPECT_EQ(TEFLineKey(1, 0), "001-000");
    EXPECT_EQ(TEFLineKey(1234, 5), "1234-005");
}

// The value is kept as text: the setters write the form used in the file and the getters parse it
// back. One object serves the whole test, so each step replaces the text of the step before.
TEST(ArquivoTef, ValoresTipadosLidosEEscritos)
{
    TRelogioTeste relogio;
    TVEZuInformacao valor;
    // An amount is written in cents without a separator, padded to at least three digits: 12.5
    // becomes 1250 and 0.05 becomes 005. Zero is written as an empty text.
    valor.SetAsFloat(12.5);
    EXPECT_EQ(valor.AsString(), "1250");
    EXPECT_EQ(valor.Tipo(), tiFloat);
    valor.SetAsFloat(0.05);
    EXPECT_EQ(valor.AsString(), "005");
    valor.SetAsFloat(0);
    EXPECT_EQ(valor.AsString(), "");
    // As a double, 1.005 lies slightly below the half cent, so simply multiplying by 100 and
    // rounding would give 100.
    valor.SetAsFloat(1.005);
    EXPECT_EQ(valor.AsString(), "101"); // half away from zero on the typed value
    // A text with separators is read as it is written, while digits alone are taken as cents.
    valor.SetAsString("1.250,00");
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 1250.00);
    // Text that is not a number reads as zero instead of raising an error.
    valor.SetAsString(" abc ");
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 0);
    EXPECT_EQ(valor.AsInteger(), 0);
    // A negative number of decimals is taken without its sign.
    valor.SetDecimaisFloat(-3);
    EXPECT_EQ(valor.DecimaisFloat(), 3);

    // Integer zero leaves the text empty, as the zero amount does, whereas boolean false is
    // written as "0".
    valor.SetAsInteger(0);
    EXPECT_EQ(valor.AsString(), "");
    valor.SetAsString(" 42 ");
    EXPECT_EQ(valor.AsInteger(), 42);
    valor.SetAsBoolean(false);
    EXPECT_EQ(valor.AsString(), "0");
    // AsBoolean does not take S as true, so a field answered with S or N has to be compared as
    // text.
    valor.SetAsString("S");
    EXPECT_FALSE(valor.AsBoolean());

    // Six digits take the current century.
    valor.SetAsString("311224");
    EXPECT_EQ(valor.AsDate(), QDate(2024, 12, 31));
    valor.SetAsString("31/12/2025");
    EXPECT_EQ(valor.AsDate(), QDate(2025, 12, 31));
    // 31 February gives an invalid date; it is not carried over into March.
    valor.SetAsString("310299");
    EXPECT_FALSE(valor.AsDate().isValid());
    // Dates are written day first with a four-digit year, and an invalid date is written as an
    // empty text.
    valor.SetAsDate(QDate(2026, 3, 5));
    EXPECT_EQ(valor.AsString(), "05032026");
    valor.SetAsDate(QDate());
    EXPECT_EQ(valor.AsString(), "");
    valor.SetAsTime(QTime(9, 5, 7));
    EXPECT_EQ(valor.AsString(), "090507");
    EXPECT_EQ(valor.AsTime(), QTime(9, 5, 7));
    // These ten digits are day, month, hour, minute and second. The text has no year, so the
    // expected 2026 depends on the current date, which is why the test clock exists in this test.
    valor.SetAsString("2512093015");
    EXPECT_EQ(valor.AsTimeStamp(), QDateTime(QDate(2026, 12, 25), QTime(9, 30, 15)));
    // The SQL form puts the year first and has all fourteen digits, so it needs no current date to
    // be read back.
    valor.SetAsTimeStampSQL(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(valor.AsString(), "20260102030405");
    EXPECT_EQ(valor.AsTimeStampSQL(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
}

TEST(ArquivoTef, LinhaSeparaChaveESequencia)
{
    struct TCaso {
        QString Linha;
        int Identificacao;
        int Sequencia;
        QString Valor;
        QString Chave;
    };
    // The split is at the first " = ", so the value of the third case keeps its own equals sign.
    // Numbers that cannot be read come out as 0.
    const TCaso casos[] = {
        { "001-000 = 123", 1, 0, "123", "001-000" },
        { "000-000 = CRT", 0, 0, "CRT", "000-000" },
        { "1234-005 = x = y", 1234, 5, "x = y", "1234-005" },
        { "029-002 =", 29, 2, "", "029-002 =" }, // no " = ": the key is the whole line
        { "sem igual", 0, 0, "", "sem igual" },
    };
    for (const TCaso& caso : casos) {
        TVEZuTEFLinha linha;
        linha.SetLinha(caso.Linha);
        EXPECT_EQ(linha.Identificacao, caso.Identificacao) << caso.Linha.toStdString();
        EXPECT_EQ(linha.Sequencia, caso.Sequencia) << caso.Linha.toStdString();
        EXPECT_EQ(linha.Informacao.AsString(), caso.Valor) << caso.Linha.toStdString();
        EXPECT_EQ(linha.Chave(), caso.Chave) << caso.Linha.toStdString();
        // The stored line comes back unchanged, even where no value could be split from it.
        EXPECT_EQ(linha.Linha(), caso.Linha);
    }
    // Without a stored line, the key and value come from the numbers.
    TVEZuTEFLinha montada;
    montada.Identificacao = 12;
    montada.Sequencia = 1;
    montada.Informacao.SetAsString("N");
    EXPECT_EQ(montada.Linha(), "012-001 = N");
}

TEST(ArquivoTef, ArquivoMantemAsChavesEmOrdemEUmaLinhaPorChave)
{
    TPastaTesteTerminal home;
    TVEZuTEFArquivo arquivo;
    // Written out of order on purpose: the file sorts by key, which leaves 999-999 last whatever
    // the order of the calls.
    arquivo.GravaInformacao(999, 999, "0");
    arquivo.GravaInformacao(3, 0, "1000");
    arquivo.GravaInformacao(0, 0, "CRT");
    arquivo.GravaInformacao(1, 0, "7");
    // A second write to the same key replaces the value, so 1000 is gone and 2500 stands alone.
    arquivo.GravaInformacao(3, 0, "2500");
    EXPECT_EQ(arquivo.Linhas(), QStringList({ "000-000 = CRT", "001-000 = 7", "003-000 = 2500", "999-999 = 0" }));
    // Writing an empty value removes the line, and a search for the key then gives -1.
    arquivo.GravaInformacao(1, 0, "");
    EXPECT_EQ(arquivo.AchaLinha(1, 0), -1);
    // An absent key reads empty, with its numbers.
    const TVEZuTEFLinha& ausente = arquivo.LeLinha(27, 0);
    EXPECT_EQ(ausente.Informacao.AsString(), "");
    EXPECT_EQ(ausente.Chave(), "027-000");
    EXPECT_EQ(ausente.Identificacao, 27);
    // The stored 2500 has no separator and reads as 25.00.
    EXPECT_DOUBLE_EQ(arquivo.LeInformacao(3, 0).AsFloat(), 25.0);

    const QString caminho = home.Caminho() + "req.tmp";
    arquivo.GravarArquivo(caminho, true);
    const QByteArray gravado("000-000 = CRT\r\n003-000 = 2500\r\n999-999 = 0\r\n");
    // Each line ends in CR LF, the last one included, and the removed 001-000 leaves no trace.
    EXPECT_EQ(home.LeArquivo("req.tmp"), gravado);
    TVEZuTEFArquivo vazio;
    vazio.GravarArquivo(caminho);
    EXPECT_EQ(home.LeArquivo("req.tmp"), gravado) << "no lines leave the file as it is";

    // The input mixes LF and CR LF endings, has an empty line and an accented letter as the single
    // byte C9. Reading drops the empty line, decodes the letter and sorts the keys.
    home.EscreveArquivo("resp.001", "999-999 = 0\n012-000 = 000123\r\n\r\n030-000 = APROVADA \xC9\r\n");
    TVEZuTEFArquivo lido;
    lido.LeArquivo(home.Caminho() + "resp.001");
    EXPECT_EQ(lido.Linhas(), QStringList({ "012-000 = 000123", "030-000 = APROVADA É", "999-999 = 0" }));
    try {
        lido.LeArquivo(home.Caminho() + "falta.001");
        FAIL() << "a missing file reads";
    } catch (const EVEZuTEFArquivo& erro) {
        EXPECT_EQ(erro.Mensagem(), "Arquivo: " + home.Caminho() + "falta.001 não encontrado");
    }
    // The lines of the earlier file are gone after the failed read, so a caller that catches the
    // error cannot take an old answer for the new one.
    EXPECT_EQ(lido.Count(), 0);
}

TEST(ArquivoTef, ParametrosPorNumero)
{
    TVEZuTEFParametros parametros;
    parametros.SetValueInfo(5, "a");
    parametros.SetValueInfo(5, "b");
    parametros.SetValueInfo(12, "c");
    // Setting number 5 twice leaves one line with the last value. A number never set reads as
    // empty.
    EXPECT_EQ(parametros.Linhas, QStringList({ "5=b", "12=c" }));
    EXPECT_EQ(parametros.ValueInfo(12), "c");
    EXPECT_EQ(parametros.ValueInfo(1), "");
}

TEST(ArquivoTef, RespostaComumLeCamposInternosELimpaMenosVoucher)
{
    TVEZuTEFResp resposta;
    resposta.Voucher = true;
    // Each internal line fills one field of the answer. A lower-case s is enough to mark
    // CNFEnviado, and 899-103 is in cents, so 1000 counts as 10.00.
    for (const char* linha : { "899-001 = s", "899-100 = CRT", "899-101 = 17", "899-102 = 555", "899-103 = 1000",
             "899-104 = REDE", "899-500 = 3", "899-501 = 4", "899-502 = POS1", "899-503 = LOJA" }) {
        TVEZuTEFLinha lida;
        lida.SetLinha(QString::fromLatin1(linha));
        resposta.ProcessarTipoInterno(lida);
    }
    // The amount of a second 899-103 line is added: 10.00 + 2.50 = 12.50. Processing the same line
    // twice would therefore count it twice.
    TVEZuTEFLinha outra;
    outra.SetLinha("899-103 = 250");
    resposta.ProcessarTipoInterno(outra);
    EXPECT_TRUE(resposta.CNFEnviado);
    EXPECT_EQ(resposta.Header, "CRT");
    EXPECT_EQ(resposta.ID, 17);
    EXPECT_EQ(resposta.DocumentoVinculado, "555");
    EXPECT_DOUBLE_EQ(resposta.ValorTotal, 12.50) << "899-103 adds";
    EXPECT_EQ(resposta.Rede, "REDE");
    EXPECT_EQ(resposta.IdPagamento, 3);
    EXPECT_EQ(resposta.IdRespostaFiscal, 4);
    EXPECT_EQ(resposta.SerialPOS, "POS1");
    EXPECT_EQ(resposta.Estabelecimento, "LOJA");

    resposta.SetCNFEnviado(false);
    EXPECT_EQ(resposta.Conteudo.LeInformacao(899, 1).AsString(), "N");
    resposta.SetArqBackup("  /tmp/x.tef ");
    EXPECT_EQ(resposta.ArqBackup, "/tmp/x.tef");
    resposta.CorrespBancarios.Add().NSUCancelamento = "9";
    resposta.Parcelas.Add().Valor = 3;
    TVEZuTEFResp copia;
    // The copy has its own lists: clearing the original further down leaves the copy's instalment
    // with its value of 3.
    copia.Assign(resposta);
    EXPECT_EQ(copia.Header, "CRT");
    EXPECT_EQ(copia.Parcelas.Count(), 1);
    EXPECT_FALSE(copia.Voucher) << "Voucher is not copied";
    resposta.Clear();
    EXPECT_TRUE(resposta.Voucher) << "Voucher is kept";
    EXPECT_EQ(resposta.Header, "");
    EXPECT_EQ(resposta.TipoPessoa, QChar(' '));
    EXPECT_EQ(resposta.Conteudo.Count(), 0);
    EXPECT_EQ(resposta.CorrespBancarios.Count(), 0);
    EXPECT_EQ(copia.Parcelas.Item(0).Valor, 3);
}

// Since neither Assign nor Clear touches NSUCancelamento, an item used again keeps the old number
// until a new one is set.
TEST(ArquivoTef, ItemDeCorrespondenteNaoLimpaNemCopiaONsuDeCancelamento)
{
    TVEZuTEFRespCB item;
    item.Documento = "D";
    item.ValorPago = 10;
    item.NSUCancelamento = "C1";
    TVEZuTEFRespCB outro;
    outro.NSUCancelamento = "C2";
    outro.Assign(item);
    EXPECT_EQ(outro.Documento, "D");
    EXPECT_EQ(outro.NSUCancelamento, "C2");
    item.Clear();
    EXPECT_EQ(item.Documento, "");
    EXPECT_EQ(item.NSUCancelamento, "C1");
}

TEST(ArquivoTef, TotaisDasRespostasPendentes)
{
    TVEZuTEFRespostasPendentes pendentes;
    auto primeira = std::make_unique<TVEZuTEFResp>();
    primeira->ValorTotal = 50;
    primeira->Saque = 10;
    primeira->Desconto = 1.25;
    auto segunda = std::make_unique<TVEZuTEFResp>();
    segunda->ValorTotal = 20.005;
    segunda->Desconto = 2;
    // The list takes ownership, and both local pointers are empty after the moves.
    pendentes.Add(std::move(primeira));
    pendentes.Add(std::move(segunda));
    // Discounts are summed and returned negative: 1.25 + 2 gives -3.25. They do not enter the
    // total paid, which takes the withdrawal off: 50 - 10 + 20.005 = 60.005, rounded to 60.01.
    EXPECT_DOUBLE_EQ(pendentes.TotalDesconto(), -3.25);
    EXPECT_DOUBLE_EQ(pendentes.TotalPago(), 60.01);
}

} // namespace

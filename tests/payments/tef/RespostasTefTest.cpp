// The requests and answers of the TEF interfaces: the request's lines, the file-exchange answer and
// the pinpad client's answer read into their properties, and the balance still to pay.

#include "tests/support/ImpressaoQt.h"
#include "tests/support/TRelogioTeste.h"

#include "payments/tef/TVEZuTEFDReq.h"
#include "payments/tef/TVEZuTEFDRespCliSiTef.h"
#include "payments/tef/TVEZuTEFDRespTXT.h"

#include <gtest/gtest.h>

namespace {

// Feeds numbered lines or pinpad codes to the TEF request and answer classes and checks the
// properties derived from them, with neither a manager nor a pinpad running. A request writes its
// lines as its setters are called; an answer is filled first and gets its properties when
// ConteudoToProperty runs, so that call must follow the last line. This helper clears the answer
// before loading it, which lets one object serve several cases without values left over from the
// previous one.
void Linhas(TVEZuTEFResp& resposta, const QStringList& linhas)
{
    resposta.Clear();
    for (const QString& linha : linhas)
        resposta.Conteudo.AdicionaLinha(linha);
    resposta.ConteudoToProperty();
}

TEST(RespostasTef, RequisicaoEscreveCadaPropriedadeEmSuaLinha)
{
    TVEZuTEFDReq req;
    // The default person type is readable but writes no line, so a new request is still empty.
    EXPECT_EQ(req.TipoPessoa(), QChar('F'));
    EXPECT_EQ(req.Conteudo.Count(), 0);
    req.SetHeader("CRT");
    req.SetID(41);
    // The property keeps the text as typed, while its line carries digits only: "12.345-6" becomes
    // 123456.
    req.SetDocumentoVinculado("12.345-6");
    // Amounts travel in cents without a separator: 25.9 becomes 2590.
    req.SetValorTotal(25.9);
    req.SetMoeda(0);
    req.SetNSU("  0099 ");
    // One date and time fills two lines, 022 as day, month and year and 023 as hour, minute and
    // second.
    req.SetDataHoraTransacaoComprovante(QDateTime(QDate(2026, 12, 21), QTime(10, 2, 3)));
    EXPECT_EQ(req.DocumentoVinculado(), "12.345-6");
    EXPECT_EQ(req.Conteudo.Linhas(),
        QStringList({ "000-000 = CRT", "001-000 = 41", "002-000 = 123456", "003-000 = 2590", "004-000 = 0",
            "012-000 = 0099", "022-000 = 21122026", "023-000 = 100203" }));
    req.Clear();
    EXPECT_EQ(req.Conteudo.Count(), 0);
    EXPECT_EQ(req.Header(), "");
    EXPECT_EQ(req.TipoPessoa(), QChar('F'));
}

TEST(RespostasTef, RespostaDeArquivoComViasParcelasEStatus)
{
    TRelogioTeste relogio;
    TVEZuTEFDRespTXT resposta;
    Linhas(resposta,
        { "000-000 = CRT", "001-000 = 7", "003-000 = 10000", "009-000 = 0", "010-000 = REDECARD", "010-001 = 111",
            "010-004 = 401178", "010-005 = 1234", "011-000 = 11", "012-000 = 00042", "017-000 = 1", "018-000 = 2",
            "019-001 = 10012027", "019-002 = 10022027", "020-001 = 5000", "020-002 = 5000", "022-000 = 21122026",
            "023-000 = 101500", "028-000 = 2", "029-001 = \"VIA 1 A\"", "029-002 = \"VIA 1 B\"",
            "029-003 = \"VIA 2 A\" ", "029-004 = VIA 2 B", "300-002 = FULANO", "565-010 = xx05ABCDEFG", "899-002 = 03",
            "999-999 = 0" });
    EXPECT_EQ(resposta.Header, "CRT");
    EXPECT_DOUBLE_EQ(resposta.ValorTotal, 100);
    EXPECT_EQ(resposta.NFCeSAT.CNPJCredenciadora, "111");
    EXPECT_EQ(resposta.BIN, "401178");
    EXPECT_EQ(resposta.NFCeSAT.UltimosQuatroDigitos, "1234");
    EXPECT_EQ(resposta.NFCeSAT.DonoCartao, "FULANO");
    // After two leading characters comes a two-digit length, then the document: "xx05ABCDEFG" has
    // length 05, so ABCDE is taken and FG left out.
    EXPECT_EQ(resposta.DocumentoPessoa, "ABCDE");
    EXPECT_EQ(resposta.ImagemComprovante1aVia, QStringList({ "VIA 1 A", "VIA 1 B" }));
    EXPECT_EQ(resposta.ImagemComprovante2aVia, QStringList({ "VIA 2 A", "VIA 2 B" }));
    EXPECT_TRUE(resposta.Confirmar);
    EXPECT_TRUE(resposta.Sucesso);
    EXPECT_TRUE(resposta.Credito);
    EXPECT_EQ(resposta.TipoOperacao, opParcelado);
    EXPECT_EQ(resposta.ParceladoPor, parcADM);
    ASSERT_EQ(resposta.Parcelas.Count(), 2);
    // Item counts from zero while the lines count from one, so Item(1) comes from 019-002 and
    // 020-002: 10022027 is 10 February 2027 and 5000 is 50.00.
    EXPECT_EQ(resposta.Parcelas.Item(1).Vencimento.date(), QDate(2027, 2, 10));
    EXPECT_DOUBLE_EQ(resposta.Parcelas.Item(1).Valor, 50);
    EXPECT_EQ(resposta.DataHoraTransacaoComprovante, QDateTime(QDate(2026, 12, 21), QTime(10, 15)));
    EXPECT_EQ(resposta.IndiceFPG_ECF(), "03");
    EXPECT_TRUE(resposta.TrailerOk());

    // With only the first copy, the second is the same.
    Linhas(resposta, { "028-000 = 2", "029-001 = A", "029-002 = B", "009-000 = 1" });
    // Two lines with a count of 2 are used up by the first copy, so the second is filled from it
    // instead of staying empty.
    EXPECT_EQ(resposta.ImagemComprovante2aVia, resposta.ImagemComprovante1aVia);
    // The 999-999 line is absent here, which marks the answer as incomplete.
    EXPECT_FALSE(resposta.TrailerOk());

    struct TCaso {
        const char* Status;
        bool Aprovada;
        bool Sucesso;
    };
    // Case and surrounding spaces do not matter for P1. It counts as approved without setting
    // Sucesso, so the two checks are not interchangeable; "0" satisfies both.
    for (const TCaso& caso : { TCaso { "0", true, true }, TCaso { "p1", true, false }, TCaso { " P1 ", true, false },
             TCaso { "1", false, false }, TCaso { "FF", false, false } }) {
        Linhas(resposta, { QStringLiteral("009-000 = ") + QLatin1String(caso.Status) });
        EXPECT_EQ(resposta.TransacaoAprovada(), caso.Aprovada) << caso.Status;
        EXPECT_EQ(resposta.Sucesso, caso.Sucesso) << caso.Status;
    }
    Linhas(resposta, { "011-000 = 24", "024-000 = 05012027" });
    EXPECT_EQ(resposta.TipoOperacao, opPreDatado);
    EXPECT_TRUE(resposta.Debito);
    EXPECT_EQ(resposta.DataPreDatado.date(), QDate(2027, 1, 5));
}

TEST(RespostasTef, RespostaDoPinpadDesescapaESomaSaqueEDesconto)
{
    TRelogioTeste relogio;
    TVEZuTEFDRespCliSiTef resposta;
    // The pinpad sends a receipt as one text with mixed line ends and a Windows-1252 byte. Stored
    // raw it would break the one-line format, so control and accented bytes are kept as \x codes
    // and restored when the properties are read.
    resposta.GravaInformacao(121, "VIA CLIENTE\r\nCART\xc3O 1234\nFIM");
    resposta.GravaInformacao(130, "10,00");
    // No other amount is given, so the total is the 10.00 withdrawal less this 2.00 discount,
    // 8.00, while Saque keeps the full 10.00.
    resposta.GravaInformacao(4029, "2,00");
    resposta.GravaInformacao(133, "778899");
    // This single value yields three results below: credit, instalments, and instalments by the
    // administrator.
    resposta.GravaInformacao(100, "0203");
    resposta.GravaInformacao(501, "0");
    resposta.GravaInformacao(105, "20261221103000");
    resposta.GravaInformacao(613, "1234567890123456789012345678");
    EXPECT_EQ(resposta.Conteudo.LeInformacao(121, 0).AsString(), "VIA CLIENTE\\x0D\\x0ACART\\xC3O 1234\\x0AFIM");
    resposta.ConteudoToProperty();
    EXPECT_DOUBLE_EQ(resposta.ValorTotal, 8.00);
    EXPECT_DOUBLE_EQ(resposta.Saque, 10.00);
    EXPECT_EQ(resposta.ImagemComprovante1aVia, QStringList({ "VIA CLIENTE", "CARTÃO 1234", "FIM" }));
    // The count is taken after splitting, where CR LF and a lone LF each end one line.
    EXPECT_EQ(resposta.QtdLinhasComprovante, 3);
    EXPECT_TRUE(resposta.Sucesso);
    EXPECT_TRUE(resposta.Credito);
    EXPECT_EQ(resposta.ParceladoPor, parcADM);
    EXPECT_EQ(resposta.TipoOperacao, opParcelado);
    EXPECT_EQ(resposta.TipoPessoa, QChar('J'));
    EXPECT_EQ(resposta.DataHoraTransacaoHost, QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
    EXPECT_EQ(resposta.Cheque, "123456");

    // Repeated codes of a list accumulate at the sequences 1, 2, 3.
    for (const char* data : { "01012027", "01022027", "01032027" })
        resposta.GravaInformacao(600, data);
    EXPECT_EQ(resposta.Conteudo.LeInformacao(600, 3).AsString(), "01032027");
    // Code 133 is not a list, so a repeat replaces 778899 at sequence 0 instead of adding a second
    // entry.
    resposta.GravaInformacao(133, "1");
    EXPECT_EQ(resposta.Conteudo.LeInformacao(133, 0).AsString(), "1");
}

TEST(RespostasTef, ParcelasDoPinpadSemValoresDividemOTotal)
{
    TRelogioTeste relogio;
    TVEZuTEFDRespCliSiTef resposta;
    resposta.GravaInformacao(130, "100,00");
    // Three instalments are announced without amounts or dates, so both must be calculated.
    resposta.GravaInformacao(505, "3");
    resposta.GravaInformacao(134, "4455");
    resposta.GravaInformacao(105, "20261221100000");
    resposta.ConteudoToProperty();
    ASSERT_EQ(resposta.Parcelas.Count(), 3);
    // 100.00 / 3 is rounded to 33.33 and the last instalment takes the remainder, 100.00 - 66.66 =
    // 33.34, so the parts add up to the total again.
    EXPECT_DOUBLE_EQ(resposta.Parcelas.Item(0).Valor, 33.33);
    EXPECT_DOUBLE_EQ(resposta.Parcelas.Item(1).Valor, 33.33);
    EXPECT_DOUBLE_EQ(resposta.Parcelas.Item(2).Valor, 33.34);
    EXPECT_EQ(resposta.Parcelas.Item(2).NSUParcela, "4455");
    // Due dates are counted from the transaction in steps of 30 days, so the second instalment
    // falls after 60.
    EXPECT_EQ(resposta.Parcelas.Item(1).Vencimento, QDateTime(QDate(2026, 12, 21), QTime(10, 0)).addDays(60));
    EXPECT_FALSE(resposta.Sucesso) << "no NSU_TEF and no receipt";
}

TEST(RespostasTef, SaldoRestanteNaoContaOsConfirmados)
{
    TVEZuTEFDRespostasPendentes pendentes;
    pendentes.SaldoAPagar = 100;
    auto paga = std::make_unique<TVEZuTEFDRespTXT>();
    paga->ValorTotal = 30;
    paga->Desconto = 1;
    paga->Saque = 5;
    auto confirmada = std::make_unique<TVEZuTEFDRespTXT>();
    confirmada->ValorTotal = 50;
    // Marks the answer as already confirmed, which excludes its 50 from the sum.
    confirmada->SetCNFEnviado(true);
    // Ownership moves into the list, so the values have to be set before this and paga is empty
    // afterwards.
    pendentes.Add(std::move(paga));
    pendentes.Add(std::move(confirmada));
    // The unconfirmed answer covers 30 - 1 discount + 5 withdrawal = 34, and 100 - 34 leaves 66.
    // Counting the confirmed one as well would give 16.
    EXPECT_DOUBLE_EQ(pendentes.SaldoRestante(), 66);
}

} // namespace

// The terminal configuration on the demo home: the defaults, the ini Booleans of trimmed and
// untrimmed sections, the rounding, the fixed message's move, the guarded group of layout values,
// the promotion's dates, the older installation's files, NorvaTef.ini and the CONFIGURACAO row.

#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// Writes ini files and table rows into a demo home, runs the terminal's configuration loading over
// them and compares what lands in the shared globals, such as ParametrosSistema, SessaoVenda and
// Promocao. Each test prepares its files first, because Carrega creates the modules and reads the
// configuration in one go. NorvaIni replaces the whole Norva.ini, while GravaIni changes one key
// and leaves the demo settings around it. A test that loads twice calls TearDown in between; the
// home's files and database must outlive that call.
class CarregaConfig : public InicioCaixaTeste {
protected:
    // Norva.ini replaced by this text (lines ended by CR LF, Windows-1252).
    void NorvaIni(const QString& texto)
    {
        QString linhas = texto;
        // The texts passed in must use a bare line feed, since one that already had CR LF would
        // end up with two carriage returns.
        linhas.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        home.EscreveArquivo(QStringLiteral("Norva.ini"), ParaWindows1252(linhas));
    }
    // Returns the loader's own answer, so false stands for a start that has to stop. CriaModulos
    // goes first because tela, used right after it, is created there.
    bool Carrega()
    {
        CriaModulos();
        tela->VerificaCfgNorva();
        return tela->CarregaConfig();
    }
};

} // namespace

// Norva.ini holds a single [DATABASE] section here, so the keys of [NFC], [CAIXA], [CARTAO] and
// the others are missing and their fallbacks show.
TEST_F(CarregaConfig, ValoresPadraoSemAsSecoes)
{
    NorvaIni(QStringLiteral("[DATABASE]\nSistemaServidor=1\n"));
    ASSERT_TRUE(Carrega());
    // Taken after loading, because NF_Config is a pointer and the reference must follow the object
    // that the loader filled.
    const TConfigNFE& c = *ParametrosSistema.NF_Config;
    const TParametrosSistema& p = ParametrosSistema;
    EXPECT_EQ(c.Impressora_Danfe, QStringLiteral("ImpressoraDanfe"));
    // The demo home's own ini turns this on, as the test of the renamed files shows, so false also
    // proves that the replaced file was the one read.
    EXPECT_FALSE(c.Impressao_Esc_Pos);
    EXPECT_TRUE(c.Cortar_Cupom);
    EXPECT_TRUE(c.IgnoraPrimeiraViaTef);
    EXPECT_EQ(c.LinhasFinalCupom, 1);
    EXPECT_EQ(c.LinhasEntreItens, 8);
    EXPECT_EQ(c.ResolucaoDanfe, 295);
    EXPECT_EQ(c.TamanhoQrCode, 3);
    EXPECT_DOUBLE_EQ(c.MargemDanfe, 0);
    EXPECT_EQ(c.MetodoContingenciaSat, 3);
    EXPECT_EQ(c.WSCep, 10);
    EXPECT_EQ(p.TamanhoMaximoArquivoZip, 20000000);
    EXPECT_EQ(p.Loja, 1);
    EXPECT_EQ(p.Decimais, 2);
    EXPECT_TRUE(p.Arredonda);
    // Goes in a pair with Arredonda: 2 places when rounding is on, 0 when it is off.
    EXPECT_EQ(p.iArredonda, 2);
    EXPECT_TRUE(p.Recupera);
    EXPECT_TRUE(p.OcultaLogon);
    EXPECT_FALSE(p.LogonBarras);
    EXPECT_TRUE(p.AtivaCpfPinpad);
    EXPECT_TRUE(p.IdentificaTicket);
    EXPECT_TRUE(p.CupAdic);
    EXPECT_TRUE(p.EnviaENQ);
    EXPECT_EQ(p.ModeloGaveta, QStringLiteral("BEMATECH"));
    EXPECT_EQ(p.PortaGaveta, QStringLiteral("COMPARTILHADA"));
    EXPECT_EQ(p.ComandoGaveta, QStringLiteral("0204001B163100"));
    EXPECT_TRUE(p.PreAtendimento);
    EXPECT_TRUE(p.AgrupaItem);
    EXPECT_EQ(p.CaptionServico, QStringLiteral("Total servico"));
    EXPECT_EQ(p.TamanhoReferenciaComanda, 10);
    EXPECT_DOUBLE_EQ(p.TaxaServico, 10.0);
    EXPECT_TRUE(p.StsProcMsg);
    EXPECT_EQ(LeitorLM.Porta, QStringLiteral("COM"));
    EXPECT_TRUE(ImpressaoSenha.GerarSenha);
    EXPECT_TRUE(ConfigPense.ImprimeQrCode);
    EXPECT_EQ(SessaoVenda.sDn, QStringLiteral("01"));
    EXPECT_EQ(SessaoVenda.sVl, QStringLiteral("03"));
    EXPECT_EQ(SessaoVenda.sNmTk, QStringLiteral("Cartão POS"));
    EXPECT_EQ(SessaoVenda.sNmPz, QStringLiteral("Convênio"));
    // A promotion date without a key becomes 1 January 1900, not an empty date.
    EXPECT_EQ(Promocao.DataFinal.date(), QDate(1900, 1, 1));
    EXPECT_EQ(p.LineFeed, 10);
    EXPECT_TRUE(p.GravaLog);
    EXPECT_TRUE(p.ImportarCesta);
    EXPECT_EQ(p.LocalImage, home.Caminho() + QStringLiteral("Imagens/"));
    EXPECT_EQ(SessaoVenda.TipoPesquisa, QStringLiteral("REFERENCIA"));
    EXPECT_EQ(SessaoVenda.CodVersaoAPP, 3350);
    // Only the prefix is fixed here, and ComputerID merely has to hold something; neither full
    // value is pinned.
    EXPECT_TRUE(p.SerialID.startsWith(QStringLiteral("PLS")));
    EXPECT_FALSE(p.ComputerID.isEmpty());
    EXPECT_TRUE(QDir(home.Caminho() + QStringLiteral("DANFE_PDF")).exists());
    // The demo printer is not a printer of the system: the DANFE would print as a report there.
    EXPECT_EQ(operador.Textos(),
        QStringList({ QStringLiteral("Erro ao configurar impressora!\rImpressora não encontrada: ImpressoraDanfe") }));
}

TEST_F(CarregaConfig, SimNaoApaginadoSoNasSecoesQueApagam)
{
    // The ini reader trims every value, as the Windows profile routines do; only a value in quotes
    // keeps its blanks, and only there does the section's rule show.
    NorvaIni(
        QStringLiteral("[NFC]\nImpressaoDireta=Sim\n"
                       "[CAIXA]\nLogonBarras=sim\nSenhaReimprime=\" Sim \"\nSemConsulta=nao\nQtdeSemPonto=   SIM   \n"
                       "[BALANCA]\nAtivo=\" Sim \"\nEnviaPco=Sim\nProtocoloW=  Sim  \n"
                       "[GAVETA]\nAtivo=\" sim \"\nComandoGaveta=\" 1b70 \"\nModelo=\"epson \"\n"
                       "[CARTAO]\nAtivo=\" Sim \"\nCartDefault=SIM\n"
                       "[REST]\nDebitoCliRestAtivo=\" Sim \"\n"
                       "[TEF]\nTefCartao=\" sim \"\n"));
    // Loading succeeds whatever the blanks or the case of these values: a Boolean that is not
    // recognised counts as false and raises no error.
    ASSERT_TRUE(Carrega());
    const TParametrosSistema& p = ParametrosSistema;
    // Lower case is accepted in this section, so the comparison ignores case.
    EXPECT_TRUE(p.LogonBarras);
    // The quotes carry " Sim " with its blanks to the program, and [CAIXA] trims them before
    // comparing.
    EXPECT_TRUE(p.SenhaReimprime);
    EXPECT_FALSE(p.SemConsulta);
    EXPECT_TRUE(p.QtdeSemPonto);
    // The same " Sim " is false here, because [BALANCA] compares the value with its blanks.
    EXPECT_FALSE(p.Balanca);
    EXPECT_TRUE(p.EnviaPco);
    // Also in [BALANCA], but without quotes: the reader has already cut the blanks, so the value
    // is true.
    EXPECT_TRUE(p.BalancaProtocoloW);
    EXPECT_FALSE(p.Gaveta);
    // " 1b70 " is both trimmed and put in upper case, while the model below is only put in upper
    // case and keeps its final blank.
    EXPECT_EQ(p.ComandoGaveta, QStringLiteral("1B70"));
    EXPECT_EQ(p.ModeloGaveta, QStringLiteral("EPSON "));
    EXPECT_FALSE(p.Cartao);
    EXPECT_TRUE(p.CartDefault);
    EXPECT_FALSE(p.DebitoCliRestAtivo);
    // [TEF] trims as [CAIXA] does, so the quoted " sim " is true.
    EXPECT_TRUE(p.TefCartao);
    // With ImpressaoDireta=Sim the message about the missing printer, seen in the test of the
    // defaults, does not come up.
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(CarregaConfig, ArredondamentoPorValor)
{
    // Only "0" and "Nao" written exactly so turn rounding off. "nao" in lower case leaves it on,
    // and "3" still gives 2 places, so the number is not taken as the count of places.
    const struct {
        const char* Valor;
        bool Arredonda;
        int Casas;
    } casos[] = { { "0", false, 0 }, { "Nao", false, 0 }, { "nao", true, 2 }, { "2", true, 2 }, { "3", true, 2 } };
    for (const auto& caso : casos) {
        NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[CAIXA]\nArredonda=%1\n").arg(QLatin1String(caso.Valor)));
        ASSERT_TRUE(Carrega()) << caso.Valor;
        EXPECT_EQ(ParametrosSistema.Arredonda, caso.Arredonda) << caso.Valor;
        EXPECT_EQ(ParametrosSistema.iArredonda, caso.Casas) << caso.Valor;
        // Takes the modules down before the next round creates them again. The framework calls
        // TearDown once more after the last round, so it must bear being repeated.
        TearDown();
    }
}

// A Nao in [CAIXA] is not final: the key of the same name in [FISCAL] is still consulted, and its
// Sim wins.
TEST_F(CarregaConfig, CupomAdicionalDoFiscalQuandoOCaixaDizNao)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[CAIXA]\nCupAdic=Nao\n[FISCAL]\nCupAdic=Sim\n"));
    ASSERT_TRUE(Carrega());
    EXPECT_TRUE(ParametrosSistema.CupAdic);
}

TEST_F(CarregaConfig, MensagemFixaPassaDoCaixaParaONfcUmaVez)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[CAIXA]\nLoja=01\nMensagemFixa=Volte sempre!\n"));
    ASSERT_TRUE(Carrega());
    EXPECT_EQ(ParametrosSistema.MensagemFixa, QStringLiteral("Volte sempre!"));
    // Latin-1 is enough to read the file back, since the texts compared below are plain ASCII.
    const QString arquivo = QString::fromLatin1(home.LeArquivo(QStringLiteral("Norva.ini")));
    // The message must follow the last key of [NFC] directly, with CR LF between them, and not
    // land at the end of the file.
    EXPECT_TRUE(arquivo.contains(QStringLiteral("[NFC]\r\nImpressaoDireta=Sim\r\nMensagemFixa=Volte sempre!")));
    // section(..., 1) keeps what comes after "[CAIXA]", so the copy now in [NFC], which is earlier
    // in the file, does not count.
    EXPECT_FALSE(arquivo.section(QStringLiteral("[CAIXA]"), 1).contains(QStringLiteral("MensagemFixa")));
    // The move takes out one key only; its neighbour in [CAIXA] stays.
    EXPECT_TRUE(arquivo.contains(QStringLiteral("Loja=01")));
    TearDown();
    // The next start reads it from [NFC]; the table's message stays unused while the ini has one.
    ASSERT_TRUE(Carrega());
    EXPECT_EQ(ParametrosSistema.MensagemFixa, QStringLiteral("Volte sempre!"));
}

// Neither [NFC] nor [CAIXA] has the key, which leaves the table as the source of the text.
TEST_F(CarregaConfig, MensagemFixaDaTabelaQuandoOIniNaoTem)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n"));
    ASSERT_TRUE(Carrega());
    EXPECT_EQ(ParametrosSistema.MensagemFixa, QStringLiteral("Obrigado pela preferência!"));
}

// The layout values are read in order under one guard: "abc" in the second ends the group, but
// neither the section nor the loading.
TEST_F(CarregaConfig, GrupoDeInteirosParaNoPrimeiroQueNaoENumero)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\nLinhasFinalCupom=4\nLinhasEntreItens=abc\nResolucaoDanfe=200\n"
                            "TamanhoQrCode=5\nMargemDanfe=2\nMetodoContingenciaSat=1\nWSCep=3\n"
                            "ModeloDocumentoDelivery=65\nTamanhoMaximoArquivoZip=1000\n"));
    ASSERT_TRUE(Carrega());
    const TConfigNFE& c = *ParametrosSistema.NF_Config;
    // Read before the bad value, so it is kept; the group is not undone.
    EXPECT_EQ(c.LinhasFinalCupom, 4);
    // LinhasEntreItens and the five values after it keep what they had.
    EXPECT_EQ(c.LinhasEntreItens, 0);
    // Neither the ini's valid 200 nor the 295 of a missing key is applied: the field was never
    // reached.
    EXPECT_EQ(c.ResolucaoDanfe, 0);
    EXPECT_EQ(c.TamanhoQrCode, 0);
    EXPECT_DOUBLE_EQ(c.MargemDanfe, 0);
    EXPECT_EQ(c.MetodoContingenciaSat, 0);
    EXPECT_EQ(c.WSCep, 0);
    // The rest of the section loads.
    EXPECT_EQ(ParametrosSistema.ModeloDocumentoDelivery, 65);
    EXPECT_EQ(ParametrosSistema.TamanhoMaximoArquivoZip, 1000);
    // RTec has no line in this ini, so it shows that the reading went on past the group.
    EXPECT_TRUE(c.RTec);
}

// The comma is the decimal separator, so "1,5" is 1.5 and no error. The two values after it in the
// group prove that reading continued.
TEST_F(CarregaConfig, MargemDanfeDecimalNaoInterrompeOGrupo)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\nMargemDanfe=1,5\nMetodoContingenciaSat=1\nWSCep=3\n"));
    ASSERT_TRUE(Carrega());
    const TConfigNFE& c = *ParametrosSistema.NF_Config;
    EXPECT_DOUBLE_EQ(c.MargemDanfe, 1.5);
    EXPECT_EQ(c.MetodoContingenciaSat, 1);
    EXPECT_EQ(c.WSCep, 3);
}

TEST_F(CarregaConfig, PromocaoComCadaDataNoSeuCampo)
{
    // Only the final date is given, so a date stored in the wrong field would show in DataInicial.
    NorvaIni(QString::fromUtf8("[NFC]\nImpressaoDireta=Sim\n[PROMOCAO]\nAtivo=Sim\nFrequencia=10\nValor=50,5\n"
                               "DataFinal=31/12/2026\nImprimeCupom=Sim\nTituloPromocao= Natal premiado \n"));
    ASSERT_TRUE(Carrega());
    EXPECT_TRUE(Promocao.Ativo);
    EXPECT_EQ(Promocao.Frequencia, 10);
    EXPECT_DOUBLE_EQ(Promocao.Valor, 50.5);
    EXPECT_EQ(Promocao.DataFinal.date(), QDate(2026, 12, 31));
    EXPECT_EQ(Promocao.DataInicial.date(), QDate(1900, 1, 1));
    EXPECT_EQ(Promocao.TituloPromocao, QStringLiteral("Natal premiado"));
    // There is no TextoPromocao in the ini, so this is the fallback, compared letter for letter.
    EXPECT_EQ(Promocao.TextoPromocao, QStringLiteral("Cupom Promocinal"));
    TearDown();

    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[PROMOCAO]\nDataInicial=01/12/2026\nDataFinal=31/12/2026\n"));
    ASSERT_TRUE(Carrega());
    // Day comes before month: 01/12/2026 is 1 December, not 12 January.
    EXPECT_EQ(Promocao.DataInicial.date(), QDate(2026, 12, 1));
    EXPECT_EQ(Promocao.DataFinal.date(), QDate(2026, 12, 31));
}

// "x" in Frequencia ends the reading of [PROMOCAO]: Ativo, read earlier, stays true, Valor keeps 0
// although the ini says 7, and [BIOMETRIA] loads as usual.
TEST_F(CarregaConfig, ErroNaPromocaoDeixaORestoDaSecaoSemLer)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[PROMOCAO]\nAtivo=Sim\nFrequencia=x\nValor=7\n"
                            "[BIOMETRIA]\nAtivo=Sim\nSoBioFun=Sim\n"));
    ASSERT_TRUE(Carrega());
    EXPECT_TRUE(Promocao.Ativo);
    EXPECT_DOUBLE_EQ(Promocao.Valor, 0);
    EXPECT_TRUE(ParametrosSistema.Biometria);
    EXPECT_TRUE(ParametrosSistema.SoBioFun);
}

// A bad rate falls back to 10 on its own, the same value as a missing key, without ending the
// loading.
TEST_F(CarregaConfig, TaxaDeServicoQueNaoENumeroValeDez)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[CARTAO]\nTaxaServico=dez\n"));
    ASSERT_TRUE(Carrega());
    EXPECT_DOUBLE_EQ(ParametrosSistema.TaxaServico, 10.0);
}

// Unlike a bad layout value or service rate, letters in Loja make CarregaConfig return false,
// after this one message.
TEST_F(CarregaConfig, LetrasNumaChaveInteiraEncerramOCarregamento)
{
    NorvaIni(QStringLiteral("[NFC]\nImpressaoDireta=Sim\n[CAIXA]\nLoja=AB\n"));
    EXPECT_FALSE(Carrega());
    EXPECT_EQ(operador.Textos(),
        QStringList({ QStringLiteral("Problemas com o arquivo de Configuração!\rO programa será encerrado.") }));
}

TEST_F(CarregaConfig, ArquivosDaInstalacaoAntigaRenomeadosEApagados)
{
    // With the demo ini under the older name there is no Norva.ini at the start, which is the
    // state the renaming needs.
    QFile::rename(home.Caminho() + QStringLiteral("Norva.ini"), home.Caminho() + QStringLiteral("DravoEcf.ini"));
    home.EscreveArquivo(QStringLiteral("DravoTef.ini"), "[GERAL]\r\nTipoTef=2\r\n[TEF1]\r\nAtivo=Sim\r\n");
    // One byte will do, since the test only asks whether the two files still exist.
    home.EscreveArquivo(QStringLiteral("DravoFls.dll"), "x");
    home.EscreveArquivo(QStringLiteral("DravoApi.dll"), "x");
    // Edits the file under its old name, so the key has to travel through the renaming.
    GravaIni(QStringLiteral("DravoEcf.ini"), QStringLiteral("TEF"), QStringLiteral("TefCartao"), QStringLiteral("Sim"));
    ASSERT_TRUE(Carrega());
    EXPECT_TRUE(QFile::exists(home.Caminho() + QStringLiteral("Norva.ini")));
    EXPECT_TRUE(QFile::exists(home.Caminho() + QStringLiteral("NorvaTef.ini")));
    EXPECT_FALSE(QFile::exists(home.Caminho() + QStringLiteral("DravoFls.dll")));
    EXPECT_FALSE(QFile::exists(home.Caminho() + QStringLiteral("DravoApi.dll")));
    EXPECT_TRUE(ParametrosSistema.NF_Config->Impressao_Esc_Pos); // the demo settings, from the renamed file
    // The 2 was written to DravoTef.ini, so its contents came along with the new name.
    EXPECT_EQ(ParametrosSistema.TipoTef, 2);
    EXPECT_EQ(SessaoVenda.ATef.size(), 1);
}

TEST_F(CarregaConfig, GerenciadoresTefAtivosNaOrdemDoArquivo)
{
    // Both tests that expect entries in ATef turn this key on first.
    GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("TEF"), QStringLiteral("TefCartao"), QStringLiteral("Sim"));
    home.EscreveArquivo(QStringLiteral("NorvaTef.ini"),
        "[GERAL]\r\nTipoTef=x\r\n[TEF1]\r\nAtivo=Nao\r\nNome=Primeiro\r\n"
        "[TEF2]\r\nAtivo= Sim \r\nNome=Segundo\r\nPasta=C:\\TefDois\r\nCupomTef2V=Sim\r\nSeparadorDecimal=.\r\n"
        "[TEF11]\r\nAtivo=Sim\r\n");
    ASSERT_TRUE(Carrega());
    // "x" gives 0 here and does not end the loading, unlike letters in Loja.
    EXPECT_EQ(ParametrosSistema.TipoTef, 0);
    // Of three sections only [TEF2] is listed: [TEF1] is not active, and [TEF11] is left out
    // although it is. The check must be an ASSERT, because first() needs a non-empty list.
    ASSERT_EQ(SessaoVenda.ATef.size(), 1);
    const ConfigTEF& tef = SessaoVenda.ATef.first();
    EXPECT_EQ(tef.Caption, QStringLiteral("Segundo"));
    EXPECT_EQ(tef.Path, QStringLiteral("C:\\TefDois"));
    // [TEF2] has no key for this, nor for SuprimeBco and InfoRede below, so the three show their
    // fallbacks.
    EXPECT_EQ(tef.Gerenciador, QStringLiteral("ClientSitef.exe"));
    EXPECT_TRUE(tef.CupomTef2v);
    EXPECT_FALSE(tef.SuprimeBco);
    EXPECT_EQ(tef.SeparadorDecimal, QStringLiteral("."));
    EXPECT_EQ(tef.InfoRede, QStringLiteral("010-000"));
}

TEST_F(CarregaConfig, LinhaDaTabelaDeConfiguracao)
{
    // 1.75 days: a time of day of 18:00 stored with a date part.
    ExecutaSql(
        QStringLiteral("UPDATE CONFIGURACAO SET COD_BAL = 0, Limite_Qtde = 0, Mostra_Saldo = 'T', Vale_Valor = 'T', "
                       "Sem_F10 = 'T', CHK_NAO_DESMEMBRAR_KIT = 'T', Cxa_24 = '1899-12-31 18:00:00.000'"));
    GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("BALANCA"), QStringLiteral("VerificaValidadeBalanca"),
        QStringLiteral("Sim"));
    GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("CARTAO"), QStringLiteral("NaoMostraInfoCmd"),
        QStringLiteral("Sim"));
    ASSERT_TRUE(Carrega());
    const TParametrosSistema& p = ParametrosSistema;
    // A 0 in the table counts as not set: COD_BAL becomes 4 and Limite_Qtde becomes 1000.
    EXPECT_EQ(p.CodBalanca, 4);
    EXPECT_DOUBLE_EQ(p.LimiteQtde, 1000);
    EXPECT_DOUBLE_EQ(p.ValorSangria, 500);
    EXPECT_TRUE(p.MostraSaldo);
    EXPECT_TRUE(p.ValeValor);
    EXPECT_TRUE(p.SemF10);
    EXPECT_TRUE(p.RecebeCheque);
    EXPECT_FALSE(p.RecebePrazo);
    EXPECT_FALSE(p.ImportarCesta);
    EXPECT_DOUBLE_EQ(p.PercCOFINS, 3);
    EXPECT_EQ(p.Cxa24.time(), QTime(18, 0));
    // The date part is dropped: of the 1.75 days stored, 0.75 is left, which is 18 of 24 hours.
    EXPECT_LT(DateTimeParaDias(p.Cxa24), 1.0);
    EXPECT_EQ(tela->EdBarras->maxLength(), 20);
    // isVisibleTo asks whether the grid would show along with the form, so the answer does not
    // depend on the form being on screen.
    EXPECT_FALSE(tela->GridCart->isVisibleTo(tela.get()));
    EXPECT_FALSE(SessaoVenda.IsChkNeg);
    ExecutaSql(QStringLiteral("UPDATE DEPARTAMENTO SET CHK_NAO_VENDER_NEGATIVO = 'T' WHERE COD_DEPART = 2"));
    // The department's flag is read while loading, so the changed row only counts after a new
    // start.
    TearDown();
    ASSERT_TRUE(Carrega());
    EXPECT_TRUE(SessaoVenda.IsChkNeg);
}

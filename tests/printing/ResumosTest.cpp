// The period sales summary and the preparation summary, read from a real SQLite sales database.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressoraTexto.h"
#include "printing/TVEZuPosPrinter.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/support/AreasTeste.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TPortaGravadora.h"
#include "tests/support/TRelogioTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh copy of the sales database, the real data modules on top of it and a
// fixed clock. Tests insert receipts with Nota and Item, then ask DMImpressao for the text and
// compare its lines.
class Resumos : public ::testing::Test {
protected:
    // The login fields and the database copy are ready before CriaAte creates the modules that use
    // them. If the copy fails, the fatal check ends SetUp and googletest skips the test body, but
    // TearDown still runs.
    void SetUp() override
    {
        // Assigning a new value resets every field, so nothing set by an earlier test remains in
        // this global.
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sPassWord = QStringLiteral("pw-teste");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        modulos.CriaAte(TEtapaModulos::Dados);
        empresa.CNPJ = QStringLiteral("12345678000199");
        empresa.Razao = QStringLiteral("MERCADO NORVA COMERCIO DE ALIMENTOS LTDA");
        SessaoVenda.Empresa = &empresa;
        SessaoVenda.Codigo_Autorizacao = 7;
        // While this is off, the summary has its cheque line; when on, the same amount is shown as
        // Pix.
        ConfigPense.Ativo = false;
    }
    // Takes the session's pointer away from the fixture's company and releases the modules while
    // the database folder still exists.
    void TearDown() override
    {
        SessaoVenda.Empresa = nullptr;
        SessaoVenda.Codigo_Autorizacao = 0;
        modulos.Libera();
    }
    // Binds nomes and valores by position, so both lists need the same length and order. The check
    // is fatal only for this helper: after a failed statement the test is marked as failed but
    // goes on with its next line.
    void Executa(const QString& sql, const QStringList& nomes = {}, const QVariantList& valores = {})
    {
        ASSERT_TRUE(DMDados->ExecutaComandoSql(sql, nomes, valores, false)) << sql.toStdString();
    }
    // Inserts one receipt. The list valores must hold exactly 12 amounts in the order of the
    // columns from VLR_TOTAL to VLR_TROCO_SOLIDARIO, because they are appended to the four leading
    // values to match the 16 names. The fiscal number is derived from the code: receipt 1 gets
    // 101.
    void Nota(int codigo, const QDateTime& emissao, const QString& excluido, const QVariantList& valores)
    {
        Executa(
            QStringLiteral("INSERT INTO VND_NOTA (COD_VND_NOTA, DATA_EMISSAO, CHK_CUPOM_EXCLUIDO, NF_NUMERO, NF_SERIE, "
                           "VLR_TOTAL, VLR_DINHEIRO, VLR_TROCO, VLR_CHEQUE, VLR_CARTAO, VLR_TICKETS, VLR_VALE, "
                           "VLR_VALE_GERADO, VLR_DESCONTO, VLR_ACRESCIMO, VLR_PRAZO, VLR_TROCO_SOLIDARIO, FICHA) "
                           "VALUES (:c, :e, :x, :n, 1, :t, :d, :tr, :ch, :ca, :ti, :v, :vg, :de, :ac, :pr, :ts, 33)"),
            { "c", "e", "x", "n", "t", "d", "tr", "ch", "ca", "ti", "v", "vg", "de", "ac", "pr", "ts" },
            QVariantList { codigo, emissao, excluido, 100 + codigo } + valores);
    }
    // Inserts one item and lets the database number it, so tests that need COD_VND_ITEM look it up
    // or sort by it. No receipt has to exist for the item, and a negative rateio lowers its
    // amount.
    void Item(int nota, int produto, const QString& trib, double icms, double total, double rateio,
        const QString& excluido = QStringLiteral("F"), double qtde = 1)
    {
        Executa(QStringLiteral(
                    "INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, FLG_SITUACAO_TRIB, VLR_ICMS, VLR_PRECO_TOTAL, "
                    "VLR_RATEIO, CHK_EXCLUIDO, QTDE_SAIDA) VALUES (:n, :p, :s, :i, :t, :r, :x, :q)"),
            { "n", "p", "s", "i", "t", "r", "x", "q" }, { nota, produto, trib, icms, total, rateio, excluido, qtde });
    }
    // Reads the expected text as lines. One final line break is removed first, otherwise split
    // would add an empty last line that the summary does not have. A file that cannot be opened
    // fails the test but still returns, with a single empty line.
    static QStringList Golden(const QString& nome)
    {
        QFile f(PastaFonte() + QStringLiteral("tests/data/printing/") + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        QString texto = QString::fromUtf8(f.readAll());
        if (texto.endsWith(u'\n'))
            texto.chop(1);
        return texto.split(u'\n');
    }
    // Keeps the produced text for inspection. It is called before the comparison, so the text is
    // there when that fails; a file that cannot be written does not change the test's result.
    static void Artefato(const QString& nome, const QStringList& linhas)
    {
        QDir().mkpath(PastaArtefatos() + QStringLiteral("resumos"));
        QFile f(PastaArtefatos() + QStringLiteral("resumos/") + nome);
        if (f.open(QIODevice::WriteOnly))
            f.write(linhas.join(u'\n').toUtf8() + '\n');
    }

    // Declared first and so destroyed last, after the modules that work on the database in this
    // folder.
    TPastaTesteTerminal home;
    // The same day on which the preparation tests issue their receipts.
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 27), QTime(9, 30, 15)) };
    TModulosSistema modulos { CriaAreasDoTeste };
    TEmpresa empresa;
};

// Builds a moment in 2026, day before month; without a time it is midnight, the first instant of
// the day.
QDateTime Em(int dia, int mes, int hora = 0, int minuto = 0)
{
    return QDateTime(QDate(2026, mes, dia), QTime(hora, minuto));
}

} // namespace

TEST_F(Resumos, ResumoDoPeriodoIgualAoTextoDeReferencia)
{
    // Amounts: total, cash, change (negative), cheque/Pix, TEF card, POS card, voucher received,
    // voucher given as change, discount, surcharge, credit, change donation.
    Nota(1, Em(1, 12), "F", { 30.0, 50.0, -20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.5, 0.0, 0.0, 0.0 });
    // The two items add up to the receipt: 20.00 - 1.00 + 11.50 - 0.50 = 30.00, and the shares of
    // -1.00 and -0.50 make its discount of 1.50.
    Item(1, 10, "T", 18, 20.0, -1.0);
    Item(1, 11, "F", 0, 11.5, -0.5);
    // The last day, with a time: still in the period.
    Nota(2, Em(2, 12, 18, 30), "F", { 45.0, 0.0, 0.0, 10.0, 25.0, 5.0, 12.0, 2.0, 0.0, 2.0, 0.0, 0.5 });
    // Here 40.00 + 3.00 and the surcharge of 2.00 give the total of 45.00; the 99.00 item below is
    // not part of it.
    Item(2, 10, "T", 18, 40.0, 0.0);
    Item(2, 12, "I", 7, 3.0, 0.0); // not taxed: its rate counts as 0
    Item(2, 11, "F", 0, 99.0, 0.0, "T"); // item taken out of the sale
    // Its date lies inside the period, so only the exclusion flag "T" can keep its 15.00 out.
    Nota(3, Em(2, 12, 20), "T", { 15.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });
    // Midnight of 3 December is the first instant after the period. It guards the upper limit,
    // which has to take in all of 2 December but nothing of the next day.
    Nota(4, Em(3, 12), "F", { 100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });
    Item(4, 10, "T", 18, 100.0, 0.0);
    // One minute before the period begins, to guard the lower limit.
    Nota(5, Em(30, 11, 23, 59), "F", { 9.0, 9.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });

    const QStringList texto = DMImpressao->TextoResumoContabel(QDate(2026, 12, 1), QDate(2026, 12, 2));
    Artefato(QStringLiteral("resumo-vendas.txt"), texto);
    EXPECT_EQ(texto.join(u'\n').toStdString(), Golden(QStringLiteral("resumo-vendas.txt")).join(u'\n').toStdString());

    // With the bank Pix service the cheque line is the Pix line.
    ConfigPense.Ativo = true;
    // The 10,00 is the cheque amount of receipt 2, the only one in the period that has any. Only
    // the label changes with the setting.
    EXPECT_TRUE(DMImpressao->TextoResumoContabel(QDate(2026, 12, 1), QDate(2026, 12, 2))
                    .contains(QStringLiteral("      PIX:       ") + QStringLiteral("10,00").rightJustified(14)));
    // Put back because the setting is global and TearDown leaves it alone.
    ConfigPense.Ativo = false;
}

// With no receipts the count is 0 and the total 0,00, while series and first and last number stay
// blank. The change donation line is left out altogether.
TEST_F(Resumos, PeriodoSemVendas)
{
    const QStringList texto = DMImpressao->TextoResumoContabel(QDate(2026, 12, 1), QDate(2026, 12, 1));
    EXPECT_TRUE(texto.contains(QStringLiteral("Serie.....:           Qtde NFC-e: 0")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NF Inicial:             NF Final: ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL DO PERIODO: ") + QStringLiteral("0,00").rightJustified(12)));
    EXPECT_FALSE(texto.join(u'\n').contains(QStringLiteral("TROCO SOLIDARIO")));
}

TEST_F(Resumos, ResumoGravadoEmPdf)
{
    EXPECT_EQ(
        TDMImpressao::NomeArquivoResumo(QDate(2026, 12, 1), QDate(2026, 12, 31)), "ResumoVendas01122026_31122026.pdf");
    // The extension is added only when it is not there yet, and upper or lower case makes no
    // difference.
    EXPECT_EQ(TDMImpressao::ComExtensaoPdf(QStringLiteral("/tmp/resumo")), "/tmp/resumo.pdf");
    EXPECT_EQ(TDMImpressao::ComExtensaoPdf(QStringLiteral("/tmp/RESUMO.PDF")), "/tmp/RESUMO.PDF");

    // The operator's dialog gets the filter and the proposed name; the lines go to the PDF layer.
    struct TPdfGravado : TImpressoraTexto {
        // Writes into a list owned by the test, because the object itself belongs to the code that
        // prints and may be gone when the result is checked.
        explicit TPdfGravado(QStringList& s)
            : saida(s)
        {
        }
        void IniciaDocumento(const QString&) override { }
        // A fixed height makes the positions predictable: the first line is drawn at 0, the second
        // at 10.
        int AlturaTexto(const QString&) override { return 10; }
        // Keeps the vertical position in front of the text, so one comparison checks both.
        void DesenhaTexto(int, int y, const QString& texto) override { saida << QString::number(y) + u' ' + texto; }
        void EncerraDocumento() override { saida << QStringLiteral("fim"); }
        QStringList& saida;
    };
    QStringList saida;
    QString arquivo;
    // Replaces the PDF layer for the whole program. The function refers to local variables of this
    // test, so it has to be removed again before they go out of scope.
    DefineFabricaPdfTexto([&](const QString& nome) {
        arquivo = nome;
        return std::make_unique<TPdfGravado>(saida);
    });
    TOperadorRoteirizado operador;
    // The answer has no extension, so the name that reaches the PDF layer shows whether ".pdf" was
    // added.
    operador.Responde(mrOk, home.Caminho() + QStringLiteral("resumo"));
    DMImpressao->ImprimeResumoContabel(true, QDate(2026, 12, 1), QDate(2026, 12, 2));
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos().first().Titulo, "Arquivos PDF|*.pdf");
    EXPECT_EQ(operador.Pedidos().first().Valor, "ResumoVendas01122026_02122026.pdf");
    EXPECT_EQ(arquivo, home.Caminho() + QStringLiteral("resumo.pdf"));
    ASSERT_FALSE(saida.isEmpty());
    // The ruler is 44 columns wide, and so is the title below it: 11 spaces, 19 letters and
    // spaces, 14 spaces.
    EXPECT_EQ(saida.first(), "0 " + QString(44, u'='));
    EXPECT_TRUE(saida.contains(
        QStringLiteral("10 ") + QString(11, u' ') + QStringLiteral("Relatorio de vendas") + QString(14, u' ')));
    // Printer tags must be taken out before the lines are drawn, or they would appear as text in
    // the PDF.
    EXPECT_FALSE(saida.join(u'\n').contains(QStringLiteral("</c>")));
    EXPECT_EQ(saida.last(), "fim");

    // A cancelled dialog writes nothing.
    saida.clear();
    operador.Responde(mrCancel, QString());
    DMImpressao->ImprimeResumoContabel(true, QDate(2026, 12, 1), QDate(2026, 12, 2));
    // Not even the closing "fim" is there, so no document was finished.
    EXPECT_TRUE(saida.isEmpty());
    DefineFabricaPdfTexto(nullptr);
}

TEST_F(Resumos, ResumoDeItensParaPreparo)
{
    Executa(QStringLiteral("CREATE TABLE IF NOT EXISTS vnd_item_obs (cod_vnd_item INTEGER, observacao VARCHAR(200))"));
    Executa(QStringLiteral("INSERT INTO PRODUTO (COD_PROD, DESCRICAO, FLG_UNIDADE_VENDA) VALUES "
                           "(7, 'X-SALADA ESPECIAL COM BACON E OVO E QUEIJO CHEDDAR DUPLO', 'UN'), (8, 'SUCO', 'LT')"));
    Nota(1, Em(27, 12), "F", { 30.0, 30.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });
    Item(1, 7, "T", 18, 20.0, 0.0, "F", 2);
    // A fractional quantity, next to the whole one above, covers both ways of writing it.
    Item(1, 8, "T", 18, 10.0, 0.0, "F", 1.5);
    Item(1, 8, "T", 18, 10.0, 0.0, "T", 4); // cancelled: the kitchen does not make it
    // The item's number was given by the database, so the observation finds it through the
    // product; MIN returns a single row.
    Executa(QStringLiteral("INSERT INTO vnd_item_obs (cod_vnd_item, observacao) "
                           "SELECT MIN(COD_VND_ITEM), 'SEM CEBOLA' FROM VND_ITEM WHERE COD_PROD = 7"));
    const QStringList texto = DMImpressao->TextoResumoItensSenha(1);
    Artefato(QStringLiteral("resumo-preparo.txt"), texto);
    EXPECT_EQ(texto.join(u'\n').toStdString(), Golden(QStringLiteral("resumo-preparo.txt")).join(u'\n').toStdString());
}

TEST_F(Resumos, DadosDoPreparoSaemComoTexto)
{
    // A product name or an observation typed with tags prints as written, never as commands.
    Executa(QStringLiteral("CREATE TABLE IF NOT EXISTS vnd_item_obs (cod_vnd_item INTEGER, observacao VARCHAR(200))"));
    // The name contains the printer's own cut tag, and the observation below the tag that opens
    // the drawer.
    Executa(QStringLiteral("INSERT INTO PRODUTO (COD_PROD, DESCRICAO, FLG_UNIDADE_VENDA) VALUES "
                           "(9, 'BOLO</corte_total>', 'UN')"));
    Nota(1, Em(27, 12), "F", { 5.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0 });
    Item(1, 9, "T", 18, 5.0, 0.0);
    Executa(QStringLiteral("INSERT INTO vnd_item_obs (cod_vnd_item, observacao) "
                           "SELECT MIN(COD_VND_ITEM), '</abre_gaveta>' FROM VND_ITEM"));
    TFabricaPortaTeste portas;
    // The text goes through a real Epson printer component, because only the bytes on the port
    // show whether a tag was obeyed or printed. The port factory is created before it, so the
    // component opens the recording port.
    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta(QStringLiteral("COM1"));
    impressora.Ativar();
    impressora.Imprimir(DMImpressao->TextoResumoItensSenha(1).join(u'\n'));
    const TDecodificadorEscPos lido(portas.Escrito(QStringLiteral("COM1")));
    EXPECT_TRUE(lido.DoTipo("corte_total").isEmpty());
    EXPECT_TRUE(lido.DoTipo("gaveta").isEmpty());
    const QString texto = lido.Textos().join(u'\n');
    // Product 9 appears with four digits, then the name with its tag intact, then quantity and
    // unit.
    EXPECT_TRUE(texto.contains(QStringLiteral("0009-BOLO</corte_total>  1UN"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("** </abre_gaveta>"))) << texto.toStdString();
}

TEST_F(Resumos, SituacaoDeImpressaoDosItensDoCupom)
{
    // Two items of receipt 1, one of them excluded, and one of receipt 2. Both items of receipt 1
    // must be marked, and the other receipt's must not.
    Item(1, 7, "T", 18, 20.0, 0.0);
    Item(1, 8, "T", 18, 10.0, 0.0, "T");
    Item(2, 7, "T", 18, 20.0, 0.0);
    DMImpressao->GravaStatusImpressao(1, QStringLiteral("P"));
    // COALESCE turns an item never marked into an empty text, and the order by item number gives
    // back the order of insertion.
    const TResultadoSql linhas = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT COD_VND_NOTA, COALESCE(FLG_IMP, '') FROM VND_ITEM ORDER BY COD_VND_ITEM"));
    ASSERT_EQ(linhas.Linhas.size(), 3);
    EXPECT_EQ(linhas.Linhas[0].value(1).toString(), "P");
    EXPECT_EQ(linhas.Linhas[1].value(1).toString(), "P");
    EXPECT_EQ(linhas.Linhas[2].value(1).toString(), "");

    // A statement that fails leaves the sale going and says so in the log.
    Executa(QStringLiteral("DROP TABLE VND_ITEM"));
    QStringList log;
    CapturaLog(&log);
    // An exception leaving this call would fail the test, so the error has to be handled inside
    // it.
    DMImpressao->GravaStatusImpressao(1, QStringLiteral("P"));
    CapturaLog(nullptr);
    EXPECT_TRUE(log.join('|').contains(QStringLiteral("não gravada"))) << log.join('|').toStdString();
}

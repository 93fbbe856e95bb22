/*
 * Reads and writes the till's cash movements and sums up an operator's day, over the SAIDA_CAIXA,
 * VALE, VND_NOTA, GRUPO_PAG and FUNCIONARIO tables of the sales connection. Recording goes through
 * one write closure, which turns the operation into a status letter, inserts the movement and
 * numbers it with its own key. The totals then read those rows back by operator, movement day and
 * that letter, so writer and readers must agree on the letters. Session and parameter globals
 * supply the operator, the authorization, the store and the movement date. Failures are handled
 * unevenly: two queries log and fall back, while the others let an exception reach the caller.
 */
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/RelatoriosCaixa.h"
#include "sales/TDMVendas.h"
#include "sales/TSaidaCaixa.h"

#include <QDate>

QString StatusSaidaCaixa(const QString& operacao)
{
    if (operacao == QLatin1String("SUP"))
        return QStringLiteral("I");
    if (operacao == QLatin1String("SAN"))
        return QStringLiteral("S");
    if (operacao == QLatin1String("PAG"))
        return QStringLiteral("P");
    return QStringLiteral("V");
}

namespace {

// DMConnect and its DBVenda must already exist when a query is made, as both are dereferenced here
// on each call.
TConexaoBanco& Venda()
{
    return *DMConnect->DBVenda;
}

double Soma(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    return Venda().Consulta(sql, nomes, valores).Linhas.value(0).value(0).toDouble();
}

// Midnight of the day, used both as an exact value for MOVIMENTO and as the bounds of half-open
// ranges, where the next day's midnight is excluded.
QDateTime InicioDoDia(const QDate& data)
{
    return QDateTime(data, QTime(0, 0));
}

} // namespace

void TDMVendas::DadosPag(QStringList& Lista)
{
    // Added before the query, so that the list has this entry even when the groups cannot be read.
    // The list is appended to, not cleared.
    Lista << QStringLiteral("000-GERAL");
    TResultadoSql grupos;
    try {
        grupos = Venda().Consulta(QStringLiteral("SELECT COD_GRUPO, DESCRICAO FROM GRUPO_PAG ORDER BY DESCRICAO"));
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Grupos de pagamento: consulta falhou, somente o geral"));
    }
    // Group 7 becomes "007-" and its description; the fixed width lets the code be taken from the
    // first three characters.
    for (const auto& grupo : grupos.Linhas)
        Lista << FormatFloat(QStringLiteral("000"), grupo.value(0).toInt()) + QLatin1Char('-')
                + grupo.value(1).toString();
}

double TDMVendas::ValorSangria(int operador, int FormaPag, const QDate& Data)
{
    // Stays empty for any form outside 0 to 4, so the sum then covers all forms;
    // ResumoVendasOperador passes -1 for that.
    QString forma;
    if (FormaPag == 0 || FormaPag == 1)
        forma = QStringLiteral(" AND (FORMA_PAG IS NULL OR FORMA_PAG IN (0, 1))");
    else if (FormaPag == 2)
        forma = QStringLiteral(" AND FORMA_PAG = 2");
    else if (FormaPag == 3 || FormaPag == 4)
        forma = QStringLiteral(" AND FORMA_PAG IN (3, 4)");
    return Soma(QStringLiteral("SELECT SUM(VALOR) FROM SAIDA_CAIXA WHERE COD_FUNC = :piFun AND MOVIMENTO = :pdDat "
                               "AND STATUS <> 'I'")
            + forma,
        { QStringLiteral("piFun"), QStringLiteral("pdDat") }, { operador, InicioDoDia(Data) });
}

double TDMVendas::ValorSuprimento(int operador, const QDate& Data)
{
    return Soma(QStringLiteral("SELECT SUM(VALOR) FROM SAIDA_CAIXA WHERE COD_FUNC = :piFun AND MOVIMENTO = :pdDat "
                               "AND STATUS = 'I'"),
        { QStringLiteral("piFun"), QStringLiteral("pdDat") }, { operador, InicioDoDia(Data) });
}

double TDMVendas::SaldoVendas(int operador, int FormaPag, const QDate& Data)
{
    // COALESCE is needed because a NULL in either column would make the sum of the two NULL and
    // drop the sale from SUM. With 50.00 in cash and -12.00 in change, a sale adds 38.00.
    QString soma = QStringLiteral("COALESCE(VLR_TICKETS, 0) + COALESCE(VLR_CARTAO, 0)");
    // A negative form means cash here, unlike in ValorSangria, where it means every form.
    if (FormaPag < 2)
        soma = QStringLiteral("COALESCE(VLR_DINHEIRO, 0) + COALESCE(VLR_TROCO, 0)");
    else if (FormaPag == 2)
        soma = QStringLiteral("VLR_CHEQUE");
    return Soma(QStringLiteral("SELECT SUM(") + soma
            + QStringLiteral(") FROM VND_NOTA WHERE COD_FUNC = :piFun AND DATA_MOVIMENTO = :pdDat "
                             "AND CHK_CUPOM_EXCLUIDO <> 'T'"),
        { QStringLiteral("piFun"), QStringLiteral("pdDat") }, { operador, InicioDoDia(Data) });
}

double TDMVendas::LimiteSangria()
{
    return SessaoVenda.nTotalSangria;
}

bool TDMVendas::TemMovimentoTurnoEspecial(int cod_func)
{
    // Read once, so that the four bounds come from the same day even if midnight passes. On the
    // 10th, a sale counts when issued from the 10th at 00:00 to before the 11th and its movement
    // falls on the 9th. Cancelled sales count too.
    const QDate hoje = Hoje();
    try {
        const TResultadoSql vendas = Venda().Consulta(
            QStringLiteral("SELECT COUNT(*) FROM VND_NOTA WHERE COD_FUNC = :piFun AND DATA_EMISSAO >= :pdHoje "
                           "AND DATA_EMISSAO < :pdAmanha AND DATA_MOVIMENTO >= :pdOntem AND DATA_MOVIMENTO < :pdHoje"),
            { QStringLiteral("piFun"), QStringLiteral("pdHoje"), QStringLiteral("pdAmanha"),
                QStringLiteral("pdOntem") },
            { cod_func, InicioDoDia(hoje), InicioDoDia(hoje.addDays(1)), InicioDoDia(hoje.addDays(-1)) });
        return vendas.Linhas.value(0).value(0).toInt() > 0;
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Turno especial: consulta falhou, considerado sem movimento"));
        return false;
    }
}

int TDMVendas::GravaSaidaCaixa(const TSaidaCaixa& Saida)
{
    // Series 12 gives "NFC012"; without a fiscal configuration the series is 0 and the text
    // "NFC000".
    const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
    const QString serieEcf = QStringLiteral("NFC") + FormatFloat(QStringLiteral("000"), serie);
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    const QDateTime hoje = InicioDoDia(Hoje());
    // Kept outside the closure because the stamp and the result need it after the write ends.
    int codigo = 0;
    const bool gravou
        = DMDados->GravaComTentativas(QStringLiteral("tbPgto"), QStringLiteral("Sangria/Suprimento"), [&] {
              TConexaoBanco& venda = Venda();
              // Names and values are paired by position, so a new column needs its entry at the
              // same place in both lists. DATA takes the calendar day and MOVIMENTO the session's
              // movement date, which may differ after midnight. Form 0 is stored as NULL, which
              // ValorSangria counts as cash, but group 0 is kept, being the general group; only a
              // negative group becomes NULL.
              venda.Execute(
                  QStringLiteral(
                      "INSERT INTO SAIDA_CAIXA (COD_LOJA, DATA, MOVIMENTO, HORA, COD_FUNC, VALOR, DESCRICAO, "
                      "STATUS, FUNC_AUTORIZADO, SERIE_ECF, FORMA_PAG, GRUPO_PAG) VALUES (:piLoja, :pdData, "
                      ":pdMov, :pdHora, :piFun, :pnValor, :psDesc, :psSts, :piAut, :psSerie, :piForma, :piGrupo)"),
                  { QStringLiteral("piLoja"), QStringLiteral("pdData"), QStringLiteral("pdMov"),
                      QStringLiteral("pdHora"), QStringLiteral("piFun"), QStringLiteral("pnValor"),
                      QStringLiteral("psDesc"), QStringLiteral("psSts"), QStringLiteral("piAut"),
                      QStringLiteral("psSerie"), QStringLiteral("piForma"), QStringLiteral("piGrupo") },
                  { ParametrosSistema.Loja, hoje, SessaoVenda.dDataMov, Agora(), operador, Saida.Valor,
                      Saida.Descricao.left(35).toUpper(), StatusSaidaCaixa(Saida.Operacao),
                      SessaoVenda.Codigo_Autorizacao, serieEcf,
                      Saida.FormaPag > 0 ? QVariant(Saida.FormaPag) : QVariant(),
                      Saida.GrupoPag >= 0 ? QVariant(Saida.GrupoPag) : QVariant() });
              // Must be read straight after the insert, before another insert on this connection
              // changes the last id. The update and the VALE row both depend on it.
              codigo = venda.UltimoId().toInt();
              venda.Execute(QStringLiteral("UPDATE SAIDA_CAIXA SET COO = :piCoo, GNF = :piCoo WHERE COD_SCAI = :piCoo"),
                  { QStringLiteral("piCoo") }, { codigo });
              // COD_FUNC here is the employee who receives the advance, while in SAIDA_CAIXA it is
              // the logged operator. The due date equals the issue date, as both take :pdData.
              if (Saida.Operacao == QLatin1String("VAL"))
                  venda.Execute(
                      QStringLiteral("INSERT INTO VALE (COD_LOJA, COD_FUNC, DESCRICAO, DATA, VENCIMENTO, VALOR, "
                                     "RESPONSAVEL, SERIEECF, COO) VALUES (:piLoja, :piFun, :psDesc, :pdData, "
                                     ":pdData, :pnValor, :psResp, :psSerie, :piCoo)"),
                      { QStringLiteral("piLoja"), QStringLiteral("piFun"), QStringLiteral("psDesc"),
                          QStringLiteral("pdData"), QStringLiteral("pnValor"), QStringLiteral("psResp"),
                          QStringLiteral("psSerie"), QStringLiteral("piCoo") },
                      { ParametrosSistema.Loja, Saida.Funcionario, QStringLiteral("Vale Realizado no Caixa"), hoje,
                          Saida.Valor, QString::number(SessaoVenda.Codigo_Autorizacao), serieEcf, codigo });
          });
    // Success is judged by this flag and not by codigo, which may already hold a code from a run
    // that then failed.
    if (!gravou)
        return 0;
    DMDados->AutenticaSaida(codigo);
    return codigo;
}

bool TDMVendas::AchaFuncionarioVale(int Codigo, const QString& Barras, int& Funcionario, QString& Nome)
{
    const TResultadoSql linha = Venda().Consulta(
        QStringLiteral("SELECT COD_FUNC, NOME FROM FUNCIONARIO WHERE COD_FUNC = :piCod OR CODIGO_BARRAS = :psBar"),
        { QStringLiteral("piCod"), QStringLiteral("psBar") }, { Codigo, Barras });
    // Returning here leaves both output arguments as the caller set them.
    if (linha.Linhas.isEmpty())
        return false;
    Funcionario = linha.Linhas.first().value(0).toInt();
    Nome = linha.Linhas.first().value(1).toString();
    return true;
}

bool TDMVendas::ResumoVendasOperador(int operador, const QDate& Dia, TResumoVendas& Resumo)
{
    const QStringList nomes { QStringLiteral("piFun"), QStringLiteral("pdIni"), QStringLiteral("pdFim") };
    const QVariantList valores { operador, InicioDoDia(Dia), InicioDoDia(Dia.addDays(1)) };
    // Shared tail of three queries; it does not filter cancelled sales, so each query adds its own
    // condition, starting with a space, where it needs one.
    const QString doDia = QStringLiteral(
        " FROM VND_NOTA WHERE COD_FUNC = :piFun AND DATA_MOVIMENTO >= :pdIni AND DATA_MOVIMENTO < :pdFim");
    // Cleared first, so nothing of an earlier summary survives. When the result is false, the
    // operator, day, supplies, withdrawals and cancelled total are filled and the rest keeps its
    // defaults.
    Resumo = TResumoVendas();
    Resumo.Operador = operador;
    Resumo.Dia = Dia;
    Resumo.Suprimento = ValorSuprimento(operador, Dia);
    Resumo.Sangria = ValorSangria(operador, -1, Dia);
    Resumo.Cancelado
        = Soma(QStringLiteral("SELECT SUM(VLR_TOTAL)") + doDia + QStringLiteral(" AND CHK_CUPOM_EXCLUIDO = 'T'"), nomes,
            valores);
    // COUNT(NF_NUMERO) skips sales without a number, but cancelled ones are included. Sales 101,
    // 102 and a cancelled 104, plus one unnumbered, give a quantity of 3 and the range 101 to 104.
    const auto numeros = Venda()
                             .Consulta(QStringLiteral("SELECT MIN(NF_NUMERO), MAX(NF_NUMERO), COUNT(NF_NUMERO), "
                                                      "MAX(NF_SERIE)")
                                     + doDia,
                                 nomes, valores)
                             .Linhas.value(0);
    Resumo.Quantidade = numeros.value(2).toInt();
    if (Resumo.Quantidade == 0)
        return false;
    Resumo.NumeroInicial = numeros.value(0).toInt();
    Resumo.NumeroFinal = numeros.value(1).toInt();
    Resumo.Serie = numeros.value(3).toInt();
    Resumo.Nome = Venda()
                      .Consulta(QStringLiteral("SELECT NOME FROM FUNCIONARIO WHERE COD_FUNC = :piFun"),
                          { QStringLiteral("piFun") }, { operador })
                      .Linhas.value(0)
                      .value(0)
                      .toString();
    const auto somas
        = Venda()
              .Consulta(QStringLiteral(
                            "SELECT SUM(COALESCE(VLR_DINHEIRO, 0) + COALESCE(VLR_TROCO, 0)), SUM(VLR_TROCO_SOLIDARIO), "
                            "SUM(VLR_CHEQUE), SUM(VLR_CARTAO), SUM(VLR_TICKETS), SUM(VLR_VALE), "
                            "SUM(VLR_DESCONTO), SUM(VLR_ACRESCIMO), SUM(VLR_PRAZO)")
                      + doDia + QStringLiteral(" AND CHK_CUPOM_EXCLUIDO = 'F'"),
                  nomes, valores)
              .Linhas.value(0);
    // The order must follow the columns of the SELECT above, since the loop pairs them by index; a
    // new total needs a column, a pointer and a higher loop limit. A NULL sum becomes 0.
    double* campos[] = { &Resumo.Dinheiro, &Resumo.TrocoSolidario, &Resumo.Cheque, &Resumo.Cartao, &Resumo.Tickets,
        &Resumo.Vale, &Resumo.Desconto, &Resumo.Acrescimo, &Resumo.Prazo };
    for (int i = 0; i < 9; ++i)
        *campos[i] = somas.value(i).toDouble();
    return true;
}

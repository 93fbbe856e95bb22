/*
 * Decides whether a customer may buy on credit and works out how much a worker can still draw in
 * vales. NewSaldoPrazo clears the shared debt state, then either lets SaldoPrazo judge or takes
 * the REST path. There CarregaDebitosRest fills DebitoCliente, the cdsDeb table and the session
 * totals, and SaldoPrazoRest compares them with the customer's limits. The vales query stands
 * apart and opens a connection of its own.
 */
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/ServidorDataSnap.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaPzo.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "sales/DebitoCliente.h"
#include "sales/TDMVendas.h"
#include "sales/ValoresDigitados.h"

#include <nlohmann/json.hpp>

namespace {

// A database error carries its text in Message(); for other exceptions what() is read as UTF-8.
QString TextoDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

// A closed or empty total counts as a sale of 0, so the credit check then looks at the debts
// alone.
double TotalDaVenda(TConsultaBanco* total)
{
    return total && total->Active() && !total->IsEmpty() ? total->FieldByName(QStringLiteral("Total")).AsFloat() : 0.0;
}

// Takes a JSON number or a number sent as text; null and other types give 0.
double Numero(const nlohmann::ordered_json& valor)
{
    if (valor.is_number())
        return valor.get<double>();
    if (valor.is_string()) {
        const QString texto = QString::fromStdString(valor.get<std::string>()).trimmed();
        bool ok = false;
        const double numero = texto.toDouble(&ok);
        return ok ? numero : StrToFloatDef(texto, 0.0);
    }
    return 0.0;
}

// A date of the server's answer: the days since 30/12/1899, an ISO text or dd/mm/yyyy; invalid for
// 0 or anything else.
QDateTime Data(const nlohmann::ordered_json& valor)
{
    if (valor.is_number())
        return valor.get<double>() > 0 ? DiasParaDateTime(valor.get<double>()) : QDateTime();
    if (!valor.is_string())
        return {};
    const QString texto = QString::fromStdString(valor.get<std::string>()).trimmed();
    QDateTime data = QDateTime::fromString(texto, Qt::ISODate);
    // Only the first ten characters count here, so "31/12/2023 10:00" becomes midnight of that
    // day.
    if (!data.isValid())
        data = QDateTime(QDate::fromString(texto.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    return data.isValid() ? data : QDateTime();
}

// The value of a member named without regard to letter case.
nlohmann::ordered_json Membro(const nlohmann::ordered_json& objeto, const char* nome)
{
    for (auto it = objeto.begin(); it != objeto.end(); ++it)
        if (QString::fromStdString(it.key()).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return it.value();
    // A missing member comes back as JSON null, which Numero turns into 0 and Data into an invalid
    // date.
    return nullptr;
}

} // namespace

bool TDMVendas::NewSaldoPrazo(bool Status)
{
    const int cliente
        = DMDados->qrCli->Active() ? DMDados->qrCli->FieldByName(QStringLiteral("COD_CLI")).AsInteger() : 0;
    // The debt state is shared, so the previous customer's values must go before loading;
    // CarregaDebitosRest can return early without setting new ones.
    LimpaDebitoCliente();
    DebitoCliente.Cliente = cliente;
    SessaoVenda.nTotalDebito = 0.0;
    SessaoVenda.dDataPrimeiroCupom = QDateTime();
    // The REST path sets the session totals itself and makes no use of Status.
    if (ParametrosSistema.DebitoCliRestAtivo)
        return SaldoPrazoRest(cliente);
    double debito = 0.0;
    QDateTime primeiro;
    const bool permitido = SaldoPrazo(cliente, TotalDaVenda(DMDados->qrTotal), Hoje(), debito, primeiro, Status);
    SessaoVenda.nTotalDebito = debito;
    SessaoVenda.dDataPrimeiroCupom = primeiro;
    return permitido;
}

void TDMVendas::CarregaDebitosRest(int Cliente)
{
    // Set before the first step that can fail, so that the early returns below leave it true and
    // SaldoPrazoRest refuses the sale.
    DebitoCliente.SemConexao = true;
    // The address is looked up once and kept for later calls; the answer "E" is not kept, so the
    // next call asks again.
    if (ParametrosSistema.UrlRest.isEmpty()) {
        try {
            const QString cnpj = SessaoVenda.Empresa ? SoNumeros(SessaoVenda.Empresa->CNPJ) : QString();
            const QString endereco = GetUrlServidorDataSnapClient(cnpj);
            if (endereco != QLatin1String("E"))
                ParametrosSistema.UrlRest = endereco;
        } catch (const std::exception& erro) {
            MensagemEsc(QStringLiteral("Erro ao consultar servidor web remoto\r") + TextoDoErro(erro));
            return;
        }
    }
    if (ParametrosSistema.UrlRest.isEmpty()) {
        MensagemEsc(QString::fromUtf8("Erro ao consultar servidor rest remoto\rVerifique conexões!"));
        return;
    }
    QString resposta;
    try {
        resposta = GetDadosServidorDataSnap(
            ParametrosSistema.UrlRest + QStringLiteral("/SaldoCliLojas/") + QString::number(Cliente));
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao consultar servidor rest remoto\r") + TextoDoErro(erro));
        return;
    }
    resposta = resposta.trimmed();
    nlohmann::ordered_json lojas = nlohmann::ordered_json::array();
    // "[]" is a good answer meaning no debts: the list stays empty and the customer still counts
    // as connected.
    if (resposta != QLatin1String("[]")) {
        // With exceptions switched off, parse returns a discarded value for broken text; that is
        // no array and ends in the error below.
        if (resposta != QLatin1String("E"))
            lojas = nlohmann::ordered_json::parse(resposta.toStdString(), nullptr, false);
        // An answer that is no list of stores counts as no answer.
        if (resposta == QLatin1String("E") || !lojas.is_array()) {
            MensagemEsc(QStringLiteral("Erro ao consultar servidor rest remoto!"));
            return;
        }
    }
    DebitoCliente.SemConexao = false;
    if (!lojas.empty()) {
        DebitoCliente.Cliente = Cliente;
        DebitoCliente.DataDebito = QDateTime();
        DebitoCliente.ValorDebito = 0.0;
        DMDados->cdsDeb->CreateDataSet(
            { QStringLiteral("Loja"), QStringLiteral("MenorData"), QStringLiteral("SomaDeTotal") });
        for (const auto& loja : lojas) {
            const double total = Numero(Membro(loja, "SomaDeTotal"));
            const QDateTime menor = Data(Membro(loja, "MenorData"));
            DMDados->cdsDeb->Append();
            DMDados->cdsDeb->FieldByName(QStringLiteral("Loja"))
                .SetValue(static_cast<int>(Numero(Membro(loja, "Loja"))));
            DMDados->cdsDeb->FieldByName(QStringLiteral("MenorData")).SetValue(menor);
            DMDados->cdsDeb->FieldByName(QStringLiteral("SomaDeTotal")).SetValue(total);
            DMDados->cdsDeb->Post();
            // A store with nothing owed is listed in cdsDeb but does not reduce the debt of the
            // others: 100, -30 and 50 add up to 150.
            if (total <= 0)
                continue;
            DebitoCliente.ValorDebito += total;
            // Keeps the earliest date among the stores that are owed money; an unreadable date
            // can't replace a valid one.
            if (!DebitoCliente.DataDebito.isValid() || (menor.isValid() && menor < DebitoCliente.DataDebito))
                DebitoCliente.DataDebito = menor;
        }
    }
    SessaoVenda.nTotalDebito = DebitoCliente.ValorDebito;
    const QDateTime data = DebitoCliente.DataDebito;
    // A missing date or one before 2000 becomes the current moment in the session only;
    // DebitoCliente keeps the date as received, and SaldoPrazoRest judges by that.
    SessaoVenda.dDataPrimeiroCupom = data.isValid() && data.date() >= QDate(2000, 1, 1) ? data : Agora();
}

bool TDMVendas::SaldoPrazoRest(int Cliente)
{
    CarregaDebitosRest(Cliente);
    const double limite = DMDados->qrCli->FieldByName(QStringLiteral("VLR_LIMITE_COMPRAS")).AsFloat();
    const int dias = DMDados->qrCli->FieldByName(QStringLiteral("LIMITE_PAGAMENTO_DIAS")).AsInteger();
    const TDebitoCliente& debito = DebitoCliente;
    bool permitido = false;
    // The limit itself is allowed: with a limit of 500 and debts of 300, a sale of 200 passes and
    // 200.01 does not.
    if (TotalDaVenda(DMDados->qrTotal) + debito.ValorDebito <= limite) {
        // Without a debt date there is nothing overdue. With 30 days allowed, a debt 30 days old
        // passes and one of 31 days is refused.
        const bool noPrazo = !debito.DataDebito.isValid() || debito.DataDebito.date().daysTo(Hoje()) <= dias;
        permitido = noPrazo && !debito.SemConexao;
    }
    if (permitido)
        return true;
    if (debito.SemConexao) {
        MensagemEsc(QString::fromUtf8("Não conectou no servidor!\rTente Novamente ou autorize com senha!"));
        return false;
    }
    // The balance shown leaves out the current sale: limit 500 and debts 300 show 200, even if the
    // sale is 250.
    QString texto = QString::fromUtf8("Não autorizado!\r Saldo disponivel: ") + MoedaTela(limite - debito.ValorDebito);
    if (debito.DataDebito.isValid())
        texto = QLatin1Char('\r') + texto + QString::fromUtf8(" Data Débito: ")
            + FormatDateTime(QStringLiteral("dd/mm/yyyy"), debito.DataDebito);
    MensagemEsc(texto);
    return false;
}

// Returns 0 when the query fails, which a real balance can also be; consultou, which may be null,
// tells the two apart.
double TDMVendas::SVR_ConsultaSaldoVales(int Funcionario, bool* consultou)
{
    if (consultou)
        *consultou = false;
    const double percentual = ParametrosSistema.PercVale / 100.0;
    try {
        TConexaoBanco servidor(QStringLiteral("ConexaoVales"));
        servidor.DefineConnectionString(ParametrosSistema.StringSrv);
        const TResultadoSql linha = servidor.Consulta(
            QStringLiteral("SELECT VLR_SALARIO_REAL, (SELECT SUM(VALOR) FROM VALE WHERE COD_FUNC = :piFun AND "
                           "DT_BAIXA IS NULL) AS ABERTOS FROM FUNCIONARIO WHERE COD_FUNC = :piFun"),
            { QStringLiteral("piFun") }, { Funcionario });
        servidor.Close();
        // No open vales (a null sum) or no such worker reads as 0. A salary of 2000 at 40 percent
        // with 300 open gives 500; the result may be negative.
        const double salario = linha.Linhas.value(0).value(0).toDouble();
        const double abertos = linha.Linhas.value(0).value(1).toDouble();
        if (consultou)
            *consultou = true;
        return salario * percentual - abertos;
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8("Não foi possível consultar vales no servidor!\r") + TextoDoErro(erro));
        return 0.0;
    }
}

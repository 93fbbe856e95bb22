#include "platform/maker/TNorvaPzoDinamica.h"

#include "platform/os/FormatoRegional.h"

#include <stdexcept>

namespace {

enum TFuncao : size_t { fSaldoPrazo, fFaturaAberta, fCuponsAbertos, fBaixaDebitos, fProgessoDebito };

double Dia(const QDate& dia)
{
    return dia.isValid() ? DateTimeParaDias(QDateTime(dia, QTime(0, 0))) : 0.0;
}

} // namespace

TNorvaPzoDinamica::TNorvaPzoDinamica()
{
    biblioteca_.Carrega(QStringLiteral("VENDAPRAZO"), QStringLiteral("Biblioteca de vendas a prazo"),
        { "SaldoPrazo", "FaturaAberta", "CuponsAbertos", "BaixaDebitos", "ProgessoDebito" });
}

bool TNorvaPzoDinamica::SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
{
    using F = int (*)(int, double, double, double*, double*, int);
    double debito = Debito;
    double primeiro = DateTimeParaDias(DataPrimeiroCupom);
    const int credito
        = biblioteca_.Funcao<F>(fSaldoPrazo)(Cliente, ValorCompra, Dia(Data), &debito, &primeiro, Status ? 1 : 0);
    Debito = debito;
    DataPrimeiroCupom = DiasParaDateTime(primeiro);
    return credito != 0;
}

TFaturaAberta TNorvaPzoDinamica::FaturaAberta(const QString& conexaoServidor, int cliente)
{
    using F = int (*)(const char*, int, double*, double*, double*, double*);
    double vencimento = 0;
    TFaturaAberta fatura;
    if (!biblioteca_.Funcao<F>(fFaturaAberta)(conexaoServidor.toUtf8().constData(), cliente, &vencimento, &fatura.Valor,
            &fatura.Juros, &fatura.PagamentoMinimo))
        throw std::runtime_error("A biblioteca de vendas a prazo não leu a fatura em aberto");
    fatura.Vencimento = vencimento > 0 ? DiasParaDateTime(vencimento).date() : QDate();
    return fatura;
}

TCuponsAbertos TNorvaPzoDinamica::CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato)
{
    using F = int (*)(int, double, double*, double*, double*, const char**);
    TCuponsAbertos cupons;
    const char* texto = nullptr;
    if (!biblioteca_.Funcao<F>(fCuponsAbertos)(
            cliente, DateTimeParaDias(limite), &cupons.Valor, &cupons.Juros, &cupons.Outro, extrato ? &texto : nullptr))
        throw std::runtime_error("A biblioteca de vendas a prazo não leu os cupons em aberto");
    if (extrato && texto) {
        QString linhas = QString::fromUtf8(texto);
        linhas.remove(QLatin1Char('\r'));
        if (linhas.endsWith(QLatin1Char('\n')))
            linhas.chop(1);
        *extrato = linhas.split(QLatin1Char('\n'));
    }
    return cupons;
}

bool TNorvaPzoDinamica::BaixaDebitos(const QDate& data, int cliente, int operador, double valor)
{
    using F = int (*)(double, int, int, double);
    return biblioteca_.Funcao<F>(fBaixaDebitos)(Dia(data), cliente, operador, valor) != 0;
}

int TNorvaPzoDinamica::ProgessoDebito()
{
    using F = int (*)();
    return biblioteca_.Funcao<F>(fProgessoDebito)();
}

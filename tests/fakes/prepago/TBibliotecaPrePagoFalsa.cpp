#include "tests/fakes/prepago/TBibliotecaPrePagoFalsa.h"

#include <cmath>
#include <utility>

namespace {

QString Item(const QString& chave, const QString& valor)
{
    return QLatin1Char('{') + chave + QLatin1Char(':') + valor + QLatin1Char('}');
}

qint64 Centavos(double valor)
{
    return std::llround(valor * 100.0);
}

QString SoDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// The check digit that makes a 12-digit text a valid EAN-13.
QChar DigitoEan13(const QString& doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += doze.at(i).digitValue() * (i % 2 ? 3 : 1);
    return QChar(u'0' + (10 - soma % 10) % 10);
}

} // namespace

TBibliotecaPrePagoFalsa::TTitular* TBibliotecaPrePagoFalsa::DonoDoCartao(const QString& cartao)
{
    const QString digitos = SoDigitos(cartao);
    for (TTitular& titular : Titulares)
        if (!titular.Cartao.isEmpty() && titular.Cartao == digitos)
            return &titular;
    return nullptr;
}

QString TBibliotecaPrePagoFalsa::Sucesso(qint64 saldo)
{
    const QString hash = QStringLiteral("H%1").arg(++hashes_, 31, 10, QLatin1Char('0'));
    return QStringLiteral("777") + Item(QStringLiteral("hash"), hash)
        + Item(QStringLiteral("saldo"), QString::number(saldo))
        + Item(QStringLiteral("autentica"), QStringLiteral("AUT") + QString::number(hashes_));
}

QString TBibliotecaPrePagoFalsa::GetCfgCpp(const QString& cnpj)
{
    Chamadas << QStringLiteral("GetCfgCpp");
    return Item(QStringLiteral("cnpj_master"), cnpj);
}

QString TBibliotecaPrePagoFalsa::DadosCartaoTxt(const QString& cpf)
{
    Chamadas << QStringLiteral("DadosCartaoTxt");
    const auto titular = Titulares.constFind(cpf);
    if (titular == Titulares.constEnd() || titular->Cartao.isEmpty())
        return QStringLiteral("-777 Cartão não encontrado");
    return Item(QStringLiteral("cartao"), titular->Cartao) + Item(QStringLiteral("nome"), titular->Nome)
        + Item(QStringLiteral("saldo"), QString::number(titular->SaldoCentavos));
}

QString TBibliotecaPrePagoFalsa::DadosUsuario(const QString& cpf)
{
    Chamadas << QStringLiteral("DadosUsuario");
    const auto titular = Titulares.constFind(cpf);
    if (titular == Titulares.constEnd())
        return QStringLiteral("-777error: Usuário não cadastrado!");
    return Item(QStringLiteral("nome"), titular->Nome) + Item(QStringLiteral("email"), titular->Email)
        + Item(QStringLiteral("telefone"), titular->Telefone)
        + Item(QStringLiteral("cnpj_convenio"), QStringLiteral("11222333000181"))
        + Item(QStringLiteral("cnpj_origem"), QStringLiteral("11222333000181"))
        + Item(QStringLiteral("data_nascimento"), QStringLiteral("1980-05-17"));
}

double TBibliotecaPrePagoFalsa::SaldoPrePago(const QString& cartao)
{
    Chamadas << QStringLiteral("SaldoPrePago");
    const TTitular* titular = DonoDoCartao(cartao);
    return titular ? titular->SaldoCentavos / 100.0 : -777;
}

QString TBibliotecaPrePagoFalsa::ExtratoPrePago(const QString&, const QDate&, const QDate&)
{
    Chamadas << QStringLiteral("ExtratoPrePago");
    return Extrato;
}

QString TBibliotecaPrePagoFalsa::RecargaPrePago(
    const QString& cartao, double valor, int, int, int, const QString&, const QString&)
{
    Chamadas << QStringLiteral("RecargaPrePago");
    if (!RecusaProxima.isEmpty())
        return std::exchange(RecusaProxima, QString());
    TTitular* titular = DonoDoCartao(cartao);
    if (!titular)
        return QStringLiteral("-777 Cartão inválido");
    titular->SaldoCentavos += Centavos(valor);
    return Sucesso(titular->SaldoCentavos);
}

QString TBibliotecaPrePagoFalsa::GetNovoCartao()
{
    Chamadas << QStringLiteral("GetNovoCartao");
    return QStringLiteral("6055%1").arg(++cartoes_, 12, 10, QLatin1Char('0'));
}

QString TBibliotecaPrePagoFalsa::AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString&,
    const QString&, const QString&, const QString&, const QString&, double valor, int, int, int, const QDate&)
{
    Chamadas << QStringLiteral("AtivaCartaoNovo");
    if (!RecusaProxima.isEmpty())
        return std::exchange(RecusaProxima, QString());
    const auto titular = Titulares.find(cpf);
    if (titular == Titulares.end())
        return QStringLiteral("-777 Usuário não cadastrado");
    titular->Cartao = SoDigitos(cartao);
    titular->SaldoCentavos = Centavos(valor);
    return Sucesso(titular->SaldoCentavos);
}

QString TBibliotecaPrePagoFalsa::PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone,
    const QString& email, const QString&, const QDate&)
{
    Chamadas << QStringLiteral("PreCadastraUser");
    if (Titulares.contains(cpf))
        return QStringLiteral("-777 Usuário já cadastrado");
    Titulares.insert(cpf, TTitular { nome, email, telefone, QString(), 0 });
    return QStringLiteral("Cadastro realizado!");
}

QString TBibliotecaPrePagoFalsa::DebitoPrePago(const QString& cartao, double valor, int, int, const QString&)
{
    Chamadas << QStringLiteral("DebitoPrePago");
    if (!RecusaProxima.isEmpty())
        return std::exchange(RecusaProxima, QString());
    TTitular* titular = DonoDoCartao(cartao);
    if (!titular)
        return QStringLiteral("-777 Cartão inválido");
    if (titular->SaldoCentavos < Centavos(valor))
        return QStringLiteral("-777 Saldo insuficiente");
    titular->SaldoCentavos -= Centavos(valor);
    return Sucesso(titular->SaldoCentavos);
}

QString TBibliotecaPrePagoFalsa::LogUsuario(const QString& usuario, const QString& senha)
{
    Chamadas << QStringLiteral("LogUsuario");
    const auto salva = Usuarios.constFind(usuario);
    if (salva == Usuarios.constEnd() || *salva != senha)
        return QStringLiteral("-777 Usuário ou senha inválidos");
    return Item(QStringLiteral("usuario"), usuario);
}

int TBibliotecaPrePagoFalsa::GravaKeyAutoriza(const QString&, int, int, int)
{
    Chamadas << QStringLiteral("GravaKeyAutoriza");
    return 777;
}

QString TBibliotecaPrePagoFalsa::GetKeyAutoriza(int)
{
    Chamadas << QStringLiteral("GetKeyAutoriza");
    return QStringLiteral("-777");
}

QString TBibliotecaPrePagoFalsa::ValorRecargaPrePago()
{
    Chamadas << QStringLiteral("ValorRecargaPrePago");
    return Recargas;
}

QString TBibliotecaPrePagoFalsa::DadosConvenios()
{
    Chamadas << QStringLiteral("DadosConvenios");
    return Convenios;
}

QString TBibliotecaPrePagoFalsa::ProdutoPromoPrePago()
{
    Chamadas << QStringLiteral("ProdutoPromoPrePago");
    return Promocoes;
}

void TBibliotecaPrePagoFalsa::IniciaServidorLocal(const QString&, const QString&, const QString&)
{
    Chamadas << QStringLiteral("IniciaServidorLocal");
}

QString TBibliotecaPrePagoFalsa::GerarVoucher(
    int tipo, int, double valor, const QDate& validade, const QString& nome, const QString& cpf, const QString& rg)
{
    Chamadas << QStringLiteral("GerarVoucher");
    if (valor <= 0)
        return QStringLiteral("-777 Valor inválido");
    const QString doze = QStringLiteral("789%1").arg(ProximoVoucher++, 9, 10, QLatin1Char('0'));
    const QString id = doze + DigitoEan13(doze);
    Vouchers.insert(id, TVoucherFalso { tipo, valor, validade, nome, cpf, rg, QString() });
    return GetVoucher(id);
}

QString TBibliotecaPrePagoFalsa::GetVoucher(const QString& identificador)
{
    Chamadas << QStringLiteral("GetVoucher");
    const auto voucher = Vouchers.constFind(identificador);
    if (voucher == Vouchers.constEnd())
        return QStringLiteral("-1 Voucher não encontrado");
    return QStringLiteral("{\"IDENTIFICADOR\":\"%1\",\"CPF\":\"%2\",\"RG\":\"%3\",\"CONSUMIDOR\":\"%4\","
                          "\"MODO_VOUCHER\":\"%5\",\"VLR_VALOR\":\"%6\",\"VENC_VOUCHER\":\"%7\",\"DATA_BAIXA\":\"%8\"}")
        .arg(identificador, voucher->Cpf, voucher->Rg, voucher->Nome, QString::number(voucher->Tipo),
            QString::number(voucher->Valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')),
            voucher->Validade.toString(QStringLiteral("dd\\/MM\\/yyyy")), voucher->DataBaixa);
}

bool TBibliotecaPrePagoFalsa::BaixarVoucher(const QString& identificador, int)
{
    Chamadas << QStringLiteral("BaixarVoucher");
    const auto voucher = Vouchers.find(identificador);
    if (RecusaBaixa || voucher == Vouchers.end() || !voucher->DataBaixa.isEmpty())
        return false;
    voucher->DataBaixa = QStringLiteral("01/01/2027 10:00:00");
    return true;
}

QString TBibliotecaPrePagoFalsa::GetUrlServidorDataSnapClient(const QString&)
{
    return QStringLiteral("E");
}

QString TBibliotecaPrePagoFalsa::GetDadosServidorDataSnap(const QString&)
{
    return QStringLiteral("E");
}

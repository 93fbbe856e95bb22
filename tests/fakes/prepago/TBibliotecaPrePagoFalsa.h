#pragma once
// The prepaid library of the tests, put in use for the object's life: holders by CPF (with or
// without a card), card balances in cents, the top-up values, the entities, the product discounts,
// the users that may authorise a debit and the vouchers. Money calls change the balances as the
// service does; `RecusaProxima` makes the next top-up, activation or debit fail with its text.
// Every call is recorded by name in `Chamadas`.

#include "platform/maker/Qelprepago.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

class TBibliotecaPrePagoFalsa final : public TBibliotecaPrePago {
public:
    struct TTitular {
        QString Nome, Email, Telefone, Cartao; // Cartao empty: no card yet
        qint64 SaldoCentavos = 0;
    };
    struct TVoucherFalso {
        int Tipo = 1;
        double Valor = 0;
        QDate Validade;
        QString Nome, Cpf, Rg;
        QString DataBaixa; // "dd/MM/yyyy hh:mm:ss" once redeemed
    };

    TBibliotecaPrePagoFalsa() { DefineBibliotecaPrePago(this); }
    ~TBibliotecaPrePagoFalsa() override { DefineBibliotecaPrePago(nullptr); }

    QMap<QString, TTitular> Titulares; // by CPF
    QMap<QString, QString> Usuarios; // code -> password of those who authorise debits
    QMap<QString, TVoucherFalso> Vouchers; // by 13-digit identifier
    QString Extrato; // the statement answer
    QString Recargas = QStringLiteral("[{\"valor\":1000},{\"valor\":5000}]");
    QString Convenios = QStringLiteral("[{\"cnpj\":\"11222333000181\",\"nome\":\"CONVENIO DEMO\",\"status\":true}]");
    QString Promocoes = QStringLiteral("-777");
    QString RecusaProxima; // the next money call answers this
    bool RecusaBaixa = false; // BaixarVoucher answers false
    int ProximoVoucher = 1;
    QStringList Chamadas;

    QString GetCfgCpp(const QString& cnpj) override;
    QString DadosCartaoTxt(const QString& cpf) override;
    QString DadosUsuario(const QString& cpf) override;
    double SaldoPrePago(const QString& cartao) override;
    QString ExtratoPrePago(const QString& cartao, const QDate& inicio, const QDate& fim) override;
    QString RecargaPrePago(const QString& cartao, double valor, int operador, int recarga, int forma,
        const QString& cnpjEntidade, const QString& cnpjLoja) override;
    QString GetNovoCartao() override;
    QString AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString& nome, const QString& telefone,
        const QString& email, const QString& cnpjOrigem, const QString& cnpjEntidade, double valor, int operador,
        int recarga, int forma, const QDate& nascimento) override;
    QString PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone, const QString& email,
        const QString& cnpjEntidade, const QDate& nascimento) override;
    QString DebitoPrePago(
        const QString& cartao, double valor, int operador, int venda, const QString& cnpjLoja) override;
    QString LogUsuario(const QString& usuario, const QString& senha) override;
    int GravaKeyAutoriza(const QString& texto, int token, int venda, int centavos) override;
    QString GetKeyAutoriza(int token) override;
    QString ValorRecargaPrePago() override;
    QString DadosConvenios() override;
    QString ProdutoPromoPrePago() override;
    void IniciaServidorLocal(const QString& cnpj, const QString& endereco, const QString& porta) override;
    QString GerarVoucher(int tipo, int operador, double valor, const QDate& validade, const QString& nome,
        const QString& cpf, const QString& rg) override;
    QString GetVoucher(const QString& identificador) override;
    bool BaixarVoucher(const QString& identificador, int operador) override;
    QString GetUrlServidorDataSnapClient(const QString& cnpj) override;
    QString GetDadosServidorDataSnap(const QString& endereco) override;

    // The titular of a card; nullptr when no holder has it.
    TTitular* DonoDoCartao(const QString& cartao);

private:
    int hashes_ = 0;
    int cartoes_ = 0;
    QString Sucesso(qint64 saldo);
};

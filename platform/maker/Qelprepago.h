#pragma once
// The maker's prepaid-card library: the start of its session and the operations of its services.
// The program asks the library for a key for a text (the master CNPJ of the prepaid service), turns the key into the
// answer with the substitution that the program and the service share, and starts the session with the text and that
// answer. The substitution's tables are installation data ([PREPAGO] TabelaOrigem and TabelaDestino of Instalacao.ini),
// never built into the program.

#include <QDate>
#include <QString>

// A new key for the text from the library in use (the program's own without one); each call gives
// another one.
QString GetKey(const QString& texto);
// Opens the session of the text when the library in use accepts the answer (without one: when it is
// the shared substitution of the last key given for it); false (and the session closed) otherwise.
// A key answers one start only.
bool IniciaSistemaPrepago(const QString& texto, const QString& resposta);
// Whether a session is open, and for which text.
bool SistemaPrepagoIniciado();
QString TextoSistemaPrepago();
// Closes the session and forgets the keys given.
void EncerraSistemaPrepago();

// The key with every character found in the origin table replaced by the character at the same
// position of the destination table; empty when the tables are missing, differ in length or the
// key holds a character that the origin table lacks.
QString TransformaChavePrepago(const QString& chave);

// The operations of the prepaid-card, voucher and store-server services, as the library offers
// them. Texts travel as short strings (at most 255 characters; longer ones are cut). A text answer
// that begins with "-777" is an error or "nothing" (its rest says why), one that begins with "777" a
// success of a top-up, activation or debit; other answers are rows of key-value items ({key:value})
// or, for lists, a JSON array. Values are amounts unless said otherwise; CNPJs travel as digits.
// The library is a component of the installation reached through the one in use: without one every
// operation answers that the service is not installed.
class TBibliotecaPrePago {
public:
    virtual ~TBibliotecaPrePago() = default;

    // The key of a session start and the start itself. By default the program's own: a new random
    // key per call, and a start that opens when the answer is the shared substitution of the last
    // key given for the text (the library loaded from the installation asks its own).
    virtual QString GetKey(const QString& texto);
    virtual bool IniciaSistemaPrepago(const QString& texto, const QString& resposta);

    // The service configuration of the store: items, cnpj_master among them.
    virtual QString GetCfgCpp(const QString& cnpj) = 0;
    // The card of a CPF: cartao, nome, saldo (cents); "-777": no card.
    virtual QString DadosCartaoTxt(const QString& cpf) = 0;
    // The holder of a CPF: nome, email, telefone, cnpj_convenio, cnpj_origem, data_nascimento
    // (year first); "-777": the error text.
    virtual QString DadosUsuario(const QString& cpf) = 0;
    // The balance of a card; -777: none.
    virtual double SaldoPrePago(const QString& cartao) = 0;
    // The statement of a card over a period.
    virtual QString ExtratoPrePago(const QString& cartao, const QDate& inicio, const QDate& fim) = 0;
    // A top-up (forma 0 cash, 1 debit, 2 credit): "777" with hash and saldo (cents), else the error.
    virtual QString RecargaPrePago(const QString& cartao, double valor, int operador, int recarga, int forma,
        const QString& cnpjEntidade, const QString& cnpjLoja)
        = 0;
    // A new card number.
    virtual QString GetNovoCartao() = 0;
    // The first top-up of a holder, which gives the holder the new card; answered as a top-up.
    virtual QString AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString& nome,
        const QString& telefone, const QString& email, const QString& cnpjOrigem, const QString& cnpjEntidade,
        double valor, int operador, int recarga, int forma, const QDate& nascimento)
        = 0;
    // Registers a holder without a card; "-777": refused, the text says why.
    virtual QString PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone,
        const QString& email, const QString& cnpjEntidade, const QDate& nascimento)
        = 0;
    // Debits a sale: "777" with hash and autentica, else the error text.
    virtual QString DebitoPrePago(const QString& cartao, double valor, int operador, int venda, const QString& cnpjLoja)
        = 0;
    // A user's code and password; "-777": refused.
    virtual QString LogUsuario(const QString& usuario, const QString& senha) = 0;
    // Registers the automation token of a sale (its amount in cents); 777: registered.
    virtual int GravaKeyAutoriza(const QString& texto, int token, int venda, int centavos) = 0;
    // What a registered token was claimed with: cpf, token_app.
    virtual QString GetKeyAutoriza(int token) = 0;
    // The lists: top-up values (valor, cents), entities (cnpj, nome, status), product discounts
    // (cod_produto, desconto, dia_semana, validade); "-777": none.
    virtual QString ValorRecargaPrePago() = 0;
    virtual QString DadosConvenios() = 0;
    virtual QString ProdutoPromoPrePago() = 0;
    // Starts the library's local server for the store.
    virtual void IniciaServidorLocal(const QString& cnpj, const QString& endereco, const QString& porta) = 0;
    // A voucher (tipo 1 payment, 2 discount) as a JSON text; "-777": the error.
    virtual QString GerarVoucher(int tipo, int operador, double valor, const QDate& validade, const QString& nome,
        const QString& cpf, const QString& rg)
        = 0;
    // A voucher by its 13-digit identifier: "error:" inside, no connection; "-7" first, an error;
    // "-1" first, not found; else the voucher as a JSON text.
    virtual QString GetVoucher(const QString& identificador) = 0;
    // Redeems a voucher; true when redeemed.
    virtual bool BaixarVoucher(const QString& identificador, int operador) = 0;
    // The store server's base address; "E": error.
    virtual QString GetUrlServidorDataSnapClient(const QString& cnpj) = 0;
    // The data at an address of the store server; "E": error, "[]": none.
    virtual QString GetDadosServidorDataSnap(const QString& endereco) = 0;
};

// Puts a library in use (nullptr: none); the caller keeps ownership.
void DefineBibliotecaPrePago(TBibliotecaPrePago* biblioteca);
// Whether a library is in use.
bool BibliotecaPrePagoInstalada();
// Loads the library that the installation names ([PREPAGO] Biblioteca of Instalacao.ini; see
// TBibliotecaPrePagoDinamica.h) and puts it in use; false, and none in use, when the setting is
// empty, the file is missing or it lacks a function. The program calls it once at start.
bool CarregaBibliotecaPrePago();
// Takes the loaded library out of use and unloads it.
void DescarregaBibliotecaPrePago();

QString GetCfgCpp(const QString& cnpj);
QString DadosCartaoTxt(const QString& cpf);
QString DadosUsuario(const QString& cpf);
double SaldoPrePago(const QString& cartao);
QString ExtratoPrePago(const QString& cartao, const QDate& inicio, const QDate& fim);
QString RecargaPrePago(const QString& cartao, double valor, int operador, int recarga, int forma,
    const QString& cnpjEntidade, const QString& cnpjLoja);
QString GetNovoCartao();
QString AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString& nome, const QString& telefone,
    const QString& email, const QString& cnpjOrigem, const QString& cnpjEntidade, double valor, int operador,
    int recarga, int forma, const QDate& nascimento);
QString PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone, const QString& email,
    const QString& cnpjEntidade, const QDate& nascimento);
QString DebitoPrePago(const QString& cartao, double valor, int operador, int venda, const QString& cnpjLoja);
QString LogUsuario(const QString& usuario, const QString& senha);
int GravaKeyAutoriza(const QString& texto, int token, int venda, int centavos);
QString GetKeyAutoriza(int token);
QString ValorRecargaPrePago();
QString DadosConvenios();
QString ProdutoPromoPrePago();
void IniciaServidorLocal(const QString& cnpj, const QString& endereco, const QString& porta);
QString GerarVoucher(int tipo, int operador, double valor, const QDate& validade, const QString& nome,
    const QString& cpf, const QString& rg);
QString GetVoucher(const QString& identificador);
bool BaixarVoucher(const QString& identificador, int operador);
// The store server's data service (GetUrlServidorDataSnapClient, GetDadosServidorDataSnap) is the
// program's own, over verified https (core/ServidorDataSnap.h).

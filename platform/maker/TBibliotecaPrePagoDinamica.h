#pragma once
// The maker's prepaid-card library loaded from the file named by [PREPAGO] Biblioteca of the
// installation settings. The library exports, with C linkage, the functions below; texts travel as
// UTF-8 zero-terminated texts (the program cuts its own to 255 characters), dates as the count of
// days since 30/12/1899 (a double; 0 for none), Booleans as int (non-zero true). A text answer is
// the library's own and stays valid until its next call; a null answer is an empty text.
//
//   const char* GetKey(const char* texto);
//   int IniciaSistemaPrepago(const char* texto, const char* resposta);
//   const char* GetCfgCpp(const char* cnpj);
//   const char* DadosCartaoTxt(const char* cpf);
//   const char* DadosUsuario(const char* cpf);
//   double SaldoPrePago(const char* cartao);
//   const char* ExtratoPrePago(const char* cartao, double inicio, double fim);
//   const char* RecargaPrePago(const char* cartao, double valor, int operador, int recarga, int forma,
//       const char* cnpjEntidade, const char* cnpjLoja);
//   const char* GetNovoCartao(void);
//   const char* AtivaCartaoNovo(const char* cartao, const char* cpf, const char* nome, const char* telefone,
//       const char* email, const char* cnpjOrigem, const char* cnpjEntidade, double valor, int operador,
//       int recarga, int forma, double nascimento);
//   const char* PreCadastraUser(const char* cpf, const char* nome, const char* telefone, const char* email,
//       const char* cnpjEntidade, double nascimento);
//   const char* DebitoPrePago(const char* cartao, double valor, int operador, int venda, const char* cnpjLoja);
//   const char* LogUsuario(const char* usuario, const char* senha);
//   int GravaKeyAutoriza(const char* texto, int token, int venda, int centavos);
//   const char* GetKeyAutoriza(int token);
//   const char* ValorRecargaPrePago(void);
//   const char* DadosConvenios(void);
//   const char* ProdutoPromoPrePago(void);
//   void IniciaServidorLocal(const char* cnpj, const char* endereco, const char* porta);
//   const char* GerarVoucher(int tipo, int operador, double valor, double validade, const char* nome,
//       const char* cpf, const char* rg);
//   const char* GetVoucher(const char* identificador);
//   int BaixarVoucher(const char* identificador, int operador);
//   const char* GetUrlServidorDataSnapClient(const char* cnpj);
//   const char* GetDadosServidorDataSnap(const char* endereco);
//
// The program reaches the store server's data service through its own client over verified https
// (core/ServidorDataSnap.h), not through the last two.

#include "platform/maker/Qelprepago.h"
#include "platform/maker/TBibliotecaFabricante.h"

class TBibliotecaPrePagoDinamica final : public TBibliotecaPrePago {
public:
    // Loads the library of the setting; Carregada() tells whether it is in a state to be used.
    TBibliotecaPrePagoDinamica();
    bool Carregada() const { return biblioteca_.Carregada(); }

    QString GetKey(const QString& texto) override;
    bool IniciaSistemaPrepago(const QString& texto, const QString& resposta) override;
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

private:
    TBibliotecaFabricante biblioteca_;
};

#pragma once
// Global records of the payment means and of the payment and loyalty partners.

#include <QDateTime>
#include <QString>

class Tcresce;

// The answer of a card payment made on a POS terminal.
struct TRespostaPos {
    int Codigo = 0;
    QString Serial;
    QString Codigo_Estabelecimento;
    QString Rede;
    int IDPagamento = 0;
    QString NSU;
    int Codigo_Autorizacao = 0;
    QString Resposta_Fiscal;
    bool TranzacaoCancelada = false;
};
extern TRespostaPos RespostaPos;

// The card data of a stand-alone terminal.
struct TDadosCartaoPos {
    QString Serie;
    QString DebCred;
    QString Bandeira;
    QString Nsu;
    QString Status;
};
extern TDadosCartaoPos DadosCartaoPos;

// The wallet Pix provider.
struct TConfigMinaCash {
    bool Ativo = false;
    bool PermiteCancelar = false;
    QString Servidor;
    QString Token;
    bool ImprimeQrCode = false;
    QString QrCode;
    QString Status;
    QString Resposta;
};
extern TConfigMinaCash ConfigMinaCash;

// The bank's Pix provider.
struct TConfigPense {
    bool Ativo = false;
    bool Producao = false;
    bool PermiteCancelar = false;
    QString Servidor;
    QString Token;
    double TaxaMinima = 0.0;
    double Percentual = 0.0;
    double TaxaMaxima = 0.0;
    bool Avulso = false;
    bool Carteira = false;
    bool ImprimeQrCode = false;
};
extern TConfigPense ConfigPense;

// The Pix charge of the sale.
struct TCobrancaPix {
    int Id = 0;
    int Cupom = 0;
    QString Hash;
    int idPagamento = 0;
    QString Alias;
    QString materaTransactionId;
    double Valor = 0.0;
    double ValorPago = 0.0;
    double TarifaSh = 0.0;
    bool Confirmado = false;
    bool Pago = false;
    bool Devolvido = false;
    QDateTime DataGeracao;
    QDateTime TempoExpiracao;
    QString QrCode;
};
extern TCobrancaPix CobrancaPix;

// The voucher of the sale.
struct TVoucher {
    QString Id;
    int Tipo = 0;
    QString Nome;
    QString Doc;
    QString Rg;
    double Valor = 0.0;
    QDateTime Validade;
    QDateTime DataBaixa;
    bool Confirmado = false;
    bool GerarVoucher = false;
    bool ServidorIniciado = false;
    int ModeloVoucher = 0;
    int Recompensa = 0;
};
extern TVoucher Voucher;

// The automatic voucher settings, from table adm_voucher_auto.
struct TVoucherAuto {
    int id = 0;
    int tipo_voucher = 0;
    double valor_minimo = 0.0;
    double perc_voucher = 0.0;
    double valor_maximo_voucher = 0.0;
    int validade = 0;
    QString chk_prazo;
    QString chk_cartao;
    QString chk_ativo;
};
extern TVoucherAuto VoucherAuto;

// The points partner.
struct TConfigDotz {
    QString ClientId;
    QString ClientSecret;
    QString cpf;
    double valor = 0.0;
    int pontos = 0;
    QString token;
};
extern TConfigDotz ConfigDotz;

// The prepaid-card session.
struct TSessaoPrePago {
    int Inicializacao = 0;
    QString CNPJ;
    QString CNPJ_Convenio;
    QString CNPJ_Origem;
    QString CNPJ_Master;
    QString Razao;
    QString Cartao;
    QString User;
    QString KeyApp;
    QString Nome;
    QString Email;
    QString Telefone;
    QDateTime DataNasc;
    QString TokenApp;
    int TokenAut = 0;
    QString CnpJCpf;
    QString Hash;
    QString FormaPag;
    int Funcao = 0;
    int Doc_Venda = 0;
    int Cod_Bloqueio = 0;
    int Autentica = 0;
    bool LogadoApp = false;
    bool AtualizarSaldo = false;
    bool MostrarRecibo = false;
    bool DebitoAutorizado = false;
    bool VendaConfirmada = false;
    bool PagamentoRealizado = false;
    double ValorDebito = 0.0;
    double ValorCredito = 0.0;
    double ValorDesconto = 0.0;
    double Saldo = 0.0;
    QString LinhaRecibo;
};
extern TSessaoPrePago SessaoPrePago;

// Change donation.
struct TTrocoSolidario {
    bool Ativo = false;
    QString CNPJ;
    QString Nome;
    int Cupom = 0;
    double ValorTroco = 0.0;
    double ValorDoado = 0.0;
    bool Enviado = false;
};
extern TTrocoSolidario TrocoSolidario;

// The discount partner.
struct TSessaoCresce {
    bool Ativo = false;
    double TotalDesconto = 0.0;
    double TotalVale = 0.0;
    Tcresce* Cresce = nullptr;
    QString Documento;
    QString user;
    QString psw;
};
extern TSessaoCresce SessaoCresce;

// Clears CobrancaPix but idPagamento, Alias and TarifaSh.
void LimpaCobrancaPix();
// Clears Voucher but Rg, ServidorIniciado, ModeloVoucher and Recompensa.
void LimpaVoucher();
// Clears the card, the consumer and the amounts of SessaoPrePago.
void LimpaCartaoPrePago();

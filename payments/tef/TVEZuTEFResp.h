#pragma once
// The answer of a TEF transaction as every interface keeps it: the answer's lines (Conteudo) and
// the properties read from them. The descendants fill the properties from the lines
// (ConteudoToProperty); the program-internal fields 899-xxx are read here.

#include "payments/tef/TVEZuTEFArquivo.h"
#include "payments/tef/TVEZuTEFRespItens.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum TVEZuTEFRespParceladoPor : int { parcNenhum, parcLoja, parcADM };
enum TVEZuTEFRespTipoOperacao : int { opOutras, opAvista, opParcelado, opPreDatado };

// The plain properties of an answer, reset and copied as one.
struct TVEZuTEFRespDados {
    TVEZuTEFArquivo Conteudo;
    TVEZuTEFRespParcelas Parcelas;
    TVEZuTEFRespListaCB CorrespBancarios;
    QStringList ImagemComprovante1aVia;
    QStringList ImagemComprovante2aVia;
    TVEZuTEFRespNFCeSAT NFCeSAT;

    QString Header; // read by the answer, not set by callers
    int ID = 0; // read by the answer, not set by callers
    QString DocumentoVinculado;
    double ValorTotal = 0.0;
    double ValorOriginal = 0.0;
    double Saque = 0.0;
    double Desconto = 0.0;
    double TaxaServico = 0.0;
    int Moeda = 0;
    QString CMC7;
    QChar TipoPessoa = QLatin1Char(' ');
    QString DocumentoPessoa;
    QDateTime DataCheque;
    QString Rede;
    QString NSU;
    QString Finalizacao;
    QString StatusTransacao;
    int TipoTransacao = 0;
    QString CodigoAutorizacaoTransacao;
    qint64 NumeroLoteTransacao = 0;
    QDateTime DataHoraTransacaoHost;
    QDateTime DataHoraTransacaoLocal;
    int TipoParcelamento = 0;
    int QtdParcelas = 0;
    QDateTime DataPreDatado;
    QString NSUTransacaoCancelada;
    QDateTime DataHoraTransacaoCancelada;
    int QtdLinhasComprovante = 0;
    QString TextoEspecialOperador;
    QString TextoEspecialCliente;
    QString Autenticacao;
    QString Banco;
    QString Agencia;
    QString AgenciaDC;
    QString Conta;
    QString ContaDC;
    QString Cheque;
    QString ChequeDC;
    QString NomeAdministradora;
    QDateTime DataHoraTransacaoComprovante;
    QString Trailer;
    QString BIN;
    QString CodigoBandeiraPadrao;
    QString CodigoOperadoraCelular;
    QString NomeOperadoraCelular;
    double ValorRecargaCelular = 0.0;
    QString NumeroRecargaCelular;
    QString ArqBackup; // set through SetArqBackup
    QString ArqRespPendente;
    bool Confirmar = false;
    bool CNFEnviado = false; // set through SetCNFEnviado
    bool ViaClienteReduzida = false;
    QDateTime DataVencimento;
    QString Instituicao;
    QString ModalidadePagto;
    QString ModalidadePagtoDescrita;
    QString ModalidadePagtoExtenso;
    QString CodigoRedeAutorizada;
    bool Debito = false;
    bool Credito = false;
    bool Digitado = false;
    TVEZuTEFRespParceladoPor ParceladoPor = parcNenhum;
    double ValorEntradaCDC = 0.0;
    QDateTime DataEntradaCDC;
    TVEZuTEFRespTipoOperacao TipoOperacao = opOutras;
    QString QRCode;
    QString IdCarteiraDigital;
    QString NomeCarteiraDigital;
    QString CodigoPSP;
    QString NSU_TEF;
    int IdPagamento = 0;
    int IdRespostaFiscal = 0;
    QString SerialPOS;
    QString Estabelecimento;
    bool Sucesso = false;
};

class TVEZuTEFResp : public TVEZuTEFRespDados {
public:
    TVEZuTEFResp();
    virtual ~TVEZuTEFResp() = default;
    TVEZuTEFResp(const TVEZuTEFResp&) = delete;
    TVEZuTEFResp& operator=(const TVEZuTEFResp&) = delete;

    // Kept by Clear and Assign.
    bool Voucher = false;

    virtual bool TransacaoAprovada() const { return Sucesso; }
    // The lines and every property but Voucher, then ConteudoToProperty.
    virtual void Assign(const TVEZuTEFResp& origem);
    virtual void ConteudoToProperty() { }
    // Reads one program-internal field 899-xxx into its property; other keys are ignored.
    virtual void ProcessarTipoInterno(const TVEZuTEFLinha& linha);
    // Everything empty, 0, false, parcNenhum, opOutras, a blank TipoPessoa; Voucher unchanged.
    virtual void Clear();

    void LeArquivo(const QString& arquivo);
    const TVEZuInformacao& LeInformacao(int identificacao, int sequencia)
    {
        return Conteudo.LeInformacao(identificacao, sequencia);
    }
    void SetArqBackup(const QString& arquivo) { ArqBackup = arquivo.trimmed(); }
    // Also writes the line 899-001, "S" or "N".
    void SetCNFEnviado(bool enviado);
};

// Answers, each held by the list.
class TVEZuTEFRespostas {
public:
    virtual ~TVEZuTEFRespostas() = default;
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }
    TVEZuTEFResp* Add(std::unique_ptr<TVEZuTEFResp> resposta);
    void Insert(int indice, std::unique_ptr<TVEZuTEFResp> resposta);
    TVEZuTEFResp* Item(int indice) const { return itens_.at(static_cast<size_t>(indice)).get(); }
    void SetItem(int indice, std::unique_ptr<TVEZuTEFResp> resposta);
    void Delete(int indice) { itens_.erase(itens_.begin() + indice); }

private:
    std::vector<std::unique_ptr<TVEZuTEFResp>> itens_;
};

class TVEZuTEFRespostasPendentes : public TVEZuTEFRespostas {
public:
    // Sum of ValorTotal - Saque, rounded to 2 decimals.
    double TotalPago() const;
    // Sum of Desconto, rounded to 2 decimals, with the sign reversed.
    double TotalDesconto() const;
};

// Rounded to 2 decimals, half away from zero.
double ArredondaTef(double valor);

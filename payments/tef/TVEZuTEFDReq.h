/*
 * Holds one outgoing request in two forms: typed members that the getters return, and the numbered
 * lines in Conteudo that the setters write. Data flows one way, from a setter to its member and
 * its line; nothing here reads the lines back into the members. Creating the object or calling
 * Clear brings both forms to the same empty start.
 */
#pragma once
// The request of a TEF interface: every property written at once as its line of Conteudo (the
// command in 000-000, the identification in 001-000, ...).

#include "payments/tef/TVEZuTEFArquivo.h"

#include <QChar>
#include <QDateTime>
#include <QString>

class TVEZuTEFDReq {
public:
    TVEZuTEFDReq() { Clear(); }

    // Public, so lines can also be written directly; such a write bypasses the members, and the
    // getters go on returning their old values.
    TVEZuTEFArquivo Conteudo;

    // Empties Conteudo and resets the properties (TipoPessoa 'F') without writing lines.
    void Clear();
    // For fields without a property of their own. Writing a number that has a setter, such as 3,
    // changes the line but not ValorTotal().
    void GravaInformacao(int identificacao, int sequencia, const TVEZuInformacao& informacao)
    {
        Conteudo.GravaInformacao(identificacao, sequencia, informacao);
    }

    const QString& Header() const { return header_; }
    void SetHeader(const QString& valor); // 000-000: ATV, ADM, CRT, CHQ, CNC, CNF, NCN, PRE, CDP
    int ID() const { return id_; }
    void SetID(int valor); // 001-000
    const QString& DocumentoVinculado() const { return documentoVinculado_; }
    void SetDocumentoVinculado(const QString& valor); // 002-000, its digits only
    double ValorTotal() const { return valorTotal_; }
    void SetValorTotal(double valor); // 003-000
    int Moeda() const { return moeda_; }
    void SetMoeda(int valor); // 004-000
    const QString& CMC7() const { return cmc7_; }
    void SetCMC7(const QString& valor); // 005-000
    QChar TipoPessoa() const { return tipoPessoa_; }
    void SetTipoPessoa(QChar valor); // 006-000
    const QString& DocumentoPessoa() const { return documentoPessoa_; }
    void SetDocumentoPessoa(const QString& valor); // 007-000
    const QDateTime& DataCheque() const { return dataCheque_; }
    void SetDataCheque(const QDateTime& valor); // 008-000
    const QString& Rede() const { return rede_; }
    void SetRede(const QString& valor); // 010-000
    const QString& NSU() const { return nsu_; }
    void SetNSU(const QString& valor); // 012-000, trimmed
    const QString& CodigoAutorizacaoTransacao() const { return autorizacao_; }
    void SetCodigoAutorizacaoTransacao(const QString& valor); // 013-000, trimmed
    const QDateTime& DataHoraTransacaoComprovante() const { return dataHoraComprovante_; }
    void SetDataHoraTransacaoComprovante(const QDateTime& valor); // date 022-000, time 023-000
    const QString& Finalizacao() const { return finalizacao_; }
    void SetFinalizacao(const QString& valor); // 027-000
    // 033-000 to 039-000.
    void SetBanco(const QString& valor) { Texto(33, banco_, valor); }
    // The check digit travels apart from its number: the branch goes to 034 and its digit to 035,
    // and likewise 036 with 037 and 038 with 039. Neither setter fills the other's line.
    void SetAgencia(const QString& valor) { Texto(34, agencia_, valor); }
    void SetAgenciaDC(const QString& valor) { Texto(35, agenciaDC_, valor); }
    void SetConta(const QString& valor) { Texto(36, conta_, valor); }
    void SetContaDC(const QString& valor) { Texto(37, contaDC_, valor); }
    void SetCheque(const QString& valor) { Texto(38, cheque_, valor); }
    void SetChequeDC(const QString& valor) { Texto(39, chequeDC_, valor); }
    const QString& Banco() const { return banco_; }
    const QString& Agencia() const { return agencia_; }
    const QString& AgenciaDC() const { return agenciaDC_; }
    const QString& Conta() const { return conta_; }
    const QString& ContaDC() const { return contaDC_; }
    const QString& Cheque() const { return cheque_; }
    const QString& ChequeDC() const { return chequeDC_; }

private:
    // Keeps the text in destino and writes it unchanged at sequence 0 of campo; any clean-up, such
    // as trimming, has to be done by the caller.
    void Texto(int campo, QString& destino, const QString& valor);

    // Scratch value for the setters that convert a number, date or time. It holds whatever was
    // converted last, so it must be set again before each write, and it carries no state of the
    // request.
    TVEZuInformacao informacao_;
    QString header_;
    int id_ = 0;
    QString documentoVinculado_;
    double valorTotal_ = 0.0;
    int moeda_ = 0;
    QString cmc7_;
    QChar tipoPessoa_ = QLatin1Char('F');
    QString documentoPessoa_;
    QDateTime dataCheque_;
    QString rede_;
    QString nsu_;
    QString autorizacao_;
    QDateTime dataHoraComprovante_;
    QString finalizacao_;
    QString banco_, agencia_, agenciaDC_, conta_, contaDC_, cheque_, chequeDC_;
};

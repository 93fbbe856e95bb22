#pragma once
// The SAT area of the data module: the CF-e hand-off through the database and the card payments
// of the MF-e.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class TTabelaMemoria;
class TfmStatusSat;

class TModulosSistema;

class TDMSat : public QObject {
public:
    explicit TDMSat(QObject* parent = nullptr);
    ~TDMSat() override;
    TDMSat(const TDMSat&) = delete;
    TDMSat& operator=(const TDMSat&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The SAT hand-off through the database: the terminal never talks to
    // the SAT itself. It writes a request row into nfe_sat_documento on DBSatFiscal (a CF-e, its
    // cancellation, a status request or a step of a card paid on an MF-e payment terminal), the SAT
    // hand-off service carries it out and answers in the same row, and the terminal polls the row. The
    // SAT settings come from nfe_sat_cfg; the card payments of the MF-e travel in nfe_sat_pagamento.
public:
    // Loads the first nfe_sat_cfg row into ConfigSat; "Configuração S@T não encontrada!" and
    // nothing changed when there is none.
    void CarregaConfigSAT();
    // Points DBSatFiscal at the database of the SAT machine (ConfigSat.IpSat); not opened here.
    void ConfiguraBancoSAT();
    // Starts the local hand-off service when it is stopped; True when it runs afterwards.
    bool VerificaServicoSat();
    // The set-up of the SAT states, run when the fiscal configuration is loaded: the settings, then
    // the remote database, or (a local SAT) the check of the local service.
    void ConfiguraSat();
    // Hands the CF-e ("V") or its cancellation ("X") of the SAT holder over and waits for the
    // answer. A sale whose CF-e (or cancellation) was already issued is never handed over again:
    // "Documento já emitido!" and the stored answer loaded; a request of the same kind still
    // pending is waited for again instead of being written anew. The request is claimed in one
    // statement, so that an answer arriving meanwhile is never overwritten.
    bool EnviarNotaSat(const QString& Tipo, int Cupom);
    // Polls the sale's row (75 times, one second apart) and copies the answer into SessaoVenda.NFCE;
    // True when the service concluded ('C').
    bool ProcessaRespostaSAT(int Cupom);
    // Writes a short request ("S" status with -777, "2"/"3"/"4" for the MF-e card steps); does not
    // wait. Its kind and answer columns change; the CF-e as issued (XML, key, number, series) stays.
    void GeraSatDocumento(int Cupom, int Sessao, const QString& Tipo);
    // True, with "Documento já emitido!", when the sale's CF-e was issued.
    bool VerificaNotaSat(int Cupom);
    // True when the sale's CF-e was issued (also after a card step of the MF-e rewrote the row).
    bool CFeEmitidoSat(int Cupom);
    // The sale's stored CF-e (the XML database of its half-year) into the SAT holder.
    bool CarregaXmlSat(int Cupom);
    // Opens DMDados->qrStsSat again: the status columns of every nfe_sat_cfg row that the SAT
    // service keeps (the settings' codes stay out), with the date and time of the sale of its last
    // CF-e (data_cupom, hora_cupom).
    void AbreStatusSat();
    // The test environment's activation code and AC signature (settings); production leaves them.
    void AcSATGetcodigoDeAtivacao(QByteArray& valor);
    void AcSATGetsignAC(QByteArray& valor);

    // MF-e card payments (nfe_sat_pagamento, cad_pos).
    void CarregaDadosPos(TTabelaMemoria* lista);
    void CarregaRPos(int Codigo);
    void EnviarPagamentoSAT(int Cupom, int CodigoPos, double Valor, const QString& Tef);
    void CarregaPagSat(int Cupom);
    void InicializaDadosPOS(int Cupom);
    void InicializaPagamentoPOS(int Cupom);
    void GravarDadosPos(int Cupom, const QString& Nsu, const QString& Autorizacao, const QString& Bandeira,
        const QString& Rede, const QString& Documento);
    void EnviarStatusPagamentoSAT(int Cupom);
    void VerificarStatusPagamentoSAT(int Cupom);
    void EnviarRespostaFiscalSAT(int Cupom);
    void GravarChavePos(int Cupom, const QString& Chave);
    // The first n card payments still waiting for their fiscal answer (qrCartaoSatPendente).
    bool VerificaCartaoSatPendente(int Quantidade);

    // The SAT status panel while it is shown (MostraStatusSat makes it, FechaStatusSat frees it, and
    // it goes with this object when the start-up ended before); fmStatusSat points to it.
    std::unique_ptr<TfmStatusSat> StatusSat;

private:
    // Polls the sale's row `Vezes` times and copies the answer; False after a time-out or 'E'.
    bool AguardaRespostaSat(int Cupom, int Vezes, bool CopiaCancelamento);
};

extern TDMSat* DMSat;

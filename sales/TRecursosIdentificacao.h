#pragma once
// What the consumer identification needs of the fingerprint program, of the stored consumers and of
// the card pinpad when it takes the consumer from a finger or from the pinpad: open, close and enrol
// on the biometric program (its index of consumers), read, enrol and update a stored consumer, and
// the pinpad's capture of a CPF or telephone. The resources in use by default are those of a till
// without them: nothing opens, nothing is found or captured. The till's own (or a test's) are put in
// their place with DefineRecursosIdentificacao.

#include <QString>

#include <functional>

class TRecursosIdentificacao {
public:
    virtual ~TRecursosIdentificacao() = default;

    // False: the resources in use are those of a till without them.
    virtual bool Ativo() const;

    // The biometric program's reader on its consumers' index (Open, Close), and the enrolment of
    // the finger last read (Grava).
    virtual void AbreLeitor();
    // Where the biometric program's answers go while its reader is open: the id (0 or less: no
    // one) and quality of each reading, and the program's messages.
    virtual void DefineRespostasLeitor(
        std::function<void(int id, int qualidade)> identificacao, std::function<void(const QString&)> mensagem);
    virtual void FechaLeitor();
    virtual void GravaDigital();
    // The stored consumer of the biometric id (TDMVendas.AchaConsumidor); false when none.
    virtual bool AchaConsumidor(int id, QString& documento, QString& nome, QString& email);
    // The enrolment request of a new finger (TDMVendas.GravaTmpConsumidor); true when written.
    virtual bool GravaTmpConsumidor(const QString& documento, const QString& nome, const QString& email);
    // The recognised consumer updated (TDMVendas.AtualizaConsumidor).
    virtual void AtualizaConsumidor(int id, const QString& documento, const QString& email, const QString& nome);

    // The value the consumer typed on the pinpad: "F" the CPF, "T" the telephone
    // (TDMTef.CapturaCpfPinpad); empty when nothing was captured.
    virtual QString CapturaCpfPinpad(const QString& tipo);
    // Ends the pinpad's interactive mode (TDMTef.DesiniciaTefInterativo).
    virtual void DesiniciaTefInterativo();
};

// The resources in use.
TRecursosIdentificacao& RecursosIdentificacao();
// Puts resources in use (nullptr: the default ones); the caller keeps ownership.
void DefineRecursosIdentificacao(TRecursosIdentificacao* recursos);

#pragma once
// What the SAT component asks of a receipt (extrato) component: print the sale, its short form and
// the cancellation of the documents held by the linked SAT component. Linking is both ways; an
// extrato that goes away unlinks itself.

class TVEZuSAT;

// What an extract prints: the sale complete, its summary, or the cancellation.
enum class TVEZuSATExtratoLayOut { lCompleto, lResumido, lCancelamento };

class TVEZuSATExtratoClass {
public:
    virtual ~TVEZuSATExtratoClass();

    virtual void ImprimirExtrato() = 0;
    virtual void ImprimirExtratoResumido() = 0;
    virtual void ImprimirExtratoCancelamento() = 0;

    TVEZuSAT* VEZuSAT() const { return sat_; }

private:
    friend class TVEZuSAT;
    TVEZuSAT* sat_ = nullptr;
};

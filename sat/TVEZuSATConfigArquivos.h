#pragma once
// Where the SAT component saves the XML it sends and receives: the three folders (an empty one
// reads as the program's folder and a default name) and how a folder is split into CNPJ, model,
// year, month and day sub-folders.

#include <QDateTime>
#include <QString>

#include <functional>

class TVEZuSATConfigArquivos {
public:
    bool SalvarCFe = false;
    bool SalvarCFeCanc = false;
    bool SalvarEnvio = false;
    bool SepararPorCNPJ = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    QString PrefixoArqCFe = "AD";
    QString PrefixoArqCFeCanc = "ADC";

    bool SepararPorMes() const { return porMes_; }
    bool SepararPorDia() const { return porDia_; }
    // Switching the day on switches the month on; switching the month off switches the day off.
    void SetSepararPorMes(bool valor);
    void SetSepararPorDia(bool valor);

    // Written trimmed and without trailing delimiters; an empty one reads as the program's folder
    // followed by "Vendas", "Cancelamentos" or "Enviado".
    QString PastaCFeVenda();
    QString PastaCFeCancelamento();
    QString PastaEnvio();
    void SetPastaCFeVenda(const QString& valor) { pastaVenda_ = SemDelimitador(valor); }
    void SetPastaCFeCancelamento(const QString& valor) { pastaCanc_ = SemDelimitador(valor); }
    void SetPastaEnvio(const QString& valor) { pastaEnvio_ = SemDelimitador(valor); }

    // The folder of a document of that issuer and date (a null date: now), ending in one delimiter.
    // PrefixoModelo is the model folder's name; emitCNPJ the issuer used when CNPJ has no digits.
    QString CalcPath(const QString& APath, const QString& CNPJ, const QDateTime& Data) const;

    QString PrefixoModelo = "CFe";
    QString emitCNPJ;
    // Last word on a computed folder (folder, CNPJ digits, date).
    std::function<void(QString&, const QString&, const QDateTime&)> OnCalcPath;

private:
    static QString SemDelimitador(const QString& valor);
    static QString Padrao(QString& pasta, const char* nome);
    QString pastaVenda_, pastaCanc_, pastaEnvio_;
    bool porMes_ = false;
    bool porDia_ = false;
};

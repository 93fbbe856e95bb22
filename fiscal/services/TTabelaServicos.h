#pragma once
// The table of the tax authorities' service addresses, and the one resolver of an address from it.
//
// The table is ini text. A section is named model, "_", state or authoriser, "_", "P" (production)
// or "H" (homologation): "NFCe_SP_H", "NFe_SVC-AN_P". Its keys are services with their version
// ("NfeAutorizacao_4.00"; a key without version is accepted too) whose values are the addresses;
// "Usar", the section to use for every service the section does not hold; "WSDL" and "SoapAction",
// sections whose key for the service gives its namespace and its SOAP action; and, for the NFC-e,
// "URL-QRCode" and "URL-ConsultaNFCe" (also versioned), the addresses printed on the document.
// Keys are compared ignoring letter case. A lookup returns every value it found; nothing is kept
// from one lookup to the next.

#include "platform/os/TIniFile.h"

#include <QString>
#include <QStringList>

// What one lookup found.
struct TServicoTabela {
    QString URL;
    QString Servico; // empty: the service's own namespace
    QString SoapAction; // empty: the service's own action
    double Versao = 0; // the version of the key found; 0 for a key without version
    QString Secao; // the section that held the address
};

class TTabelaServicos {
public:
    bool Carregada() const { return carregada_; }
    void Carrega(const QStringList& linhas);
    void Descarrega();
    const TIniFile& Ini() const { return ini_; }

    // The value of the service's key in the section: the key of the version asked for, else the
    // highest version above 0 and not above it, else the key without version. `Versao` becomes the
    // version of the key found (0 for the key without version); it stays as it is when the section
    // does not exist.
    QString LerServicoChave(const QString& secao, const QString& servico, double& Versao) const;

    // The address of the service in the section, following "Usar" from section to section. Raises
    // EVEZuDFeException for a redirection that comes back to a section already visited, a section
    // that does not exist, and a section that neither holds the service nor names another one;
    // `NomeArquivo` (the table's name) completes those messages.
    TServicoTabela Resolver(
        const QString& secao, const QString& servico, double Versao, const QString& NomeArquivo) const;

    // The reason to refuse a table read from a file, empty when it is accepted: every address of a
    // service must be https; the addresses printed on the NFC-e (URL-QRCode, URL-ConsultaNFCe) are
    // kept as the states publish them but may only be http or https ones without characters that
    // would change the document's text. The sections named by "WSDL" and "SoapAction" hold names,
    // not addresses.
    static QString VerificaEnderecos(const QStringList& linhas);

private:
    // The three lookups of one section with the working version.
    void LerSecao(const QString& secao, const QString& servico, double& Versao, TServicoTabela& achado) const;

    TIniFile ini_ = TIniFile::DeTexto(QString());
    bool carregada_ = false;
};

// "4.00": the version with two decimals and a point; empty for 0 or less.
QString FormatarVersaoServico(double Versao);
// The number written with a point or a comma; 0 when it is not a number.
double StrToVersaoServico(const QString& texto);

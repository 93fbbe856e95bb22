#pragma once
// The settings of the loyalty partners, kept in the installation settings (Instalacao.ini,
// platform/os/ConfigInstalacao.h); none is built into the program, and the credentials are never
// logged or shown:
//
//   [CRESCEVENDAS] Url (base address of the discount partner's API), UrlDemo (its demo API),
//                  CnpjDemo (the store CNPJ that selects the demo), EmailDemo and TokenDemo (the
//                  admin credentials of the demo)
//   [DOTZ]         Url (base address of the points partner's API)
//   [FIDELIMAX]    Url (base address of the loyalty partner's integration API)
//
// A partner address must be https: the partners receive the store's credentials and the consumers'
// data, so an address in the clear counts as not configured.

#include <QString>

struct TConfigCresce {
    QString Url;
    QString UrlDemo;
    QString CnpjDemo;
    QString EmailDemo;
    QString TokenDemo;
};
TConfigCresce ConfigCresceVendas();
// The base addresses without a trailing "/"; empty when not set or not https.
QString UrlDotzApi();
QString UrlFidelimaxApi();
// The address when it is https (without a trailing "/"), else empty (and the refusal logged).
QString EnderecoParceiro(const QString& endereco, const QString& parceiro);

// A JSON text of a partner exchange as the logs keep it: the values of the consumer's personal
// data (CPF, name, e-mail, telephone, birth date) replaced by "***".
QString TextoLogParceiro(const QString& json);

#pragma once
// The root and intermediate certificates of the tax authority's servers in the states whose chains
// the usual bundles lack (AM and CE): downloaded from the certificate address ([CERTIFICADOS]
// Endereco of the installation settings) + the file's path, checked against the SHA-256 digest of
// the installation settings ([CERTIFICADOS] <path>, hexadecimal) and kept in the program's own CA
// bundle (PacoteCaSefaz). The trust store of the machine and of its user is never touched.

#include <QList>
#include <QString>
#include <QStringList>

struct TCertificadoRaiz {
    QString Caminho; // "AM/Autoridade_Certificadora_Raiz_Brasileira_v5.cer"
    QString Repositorio; // "Root" or "CA": what the certificate is
};

// The certificates of the state; none for the other states.
QList<TCertificadoRaiz> CertificadosRaizDoEstado(const QString& uf);
// The program's CA bundle of the tax authority's servers (PEM), the one their connections trust:
// [SEFAZ] PacoteCA of the installation settings (PacoteCAInstalacao); empty when it is emptied.
QString PacoteCaSefaz();

struct TResultadoCertificados {
    bool Baixados = false; // false: a download failed and the operation ended
    QString Erro; // the download's error text
    int Instalados = 0; // added to the bundle now (already present ones not counted)
    QStringList Recusados; // paths whose digest was missing or wrong, or that held no CA certificate
};
// Downloads, checks and adds the state's certificates to the bundle.
TResultadoCertificados AtualizaCertificadosRaiz(const QString& uf);

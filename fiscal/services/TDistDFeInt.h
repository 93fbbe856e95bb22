#pragma once
// The distribution request (distDFeInt): the documents of interest to a CNPJ or CPF from the last
// NSU received, one NSU, or one access key.

#include "fiscal/model/TiposIdentificacao.h"

#include <QString>

#include <memory>

class TGerador;

class TDistDFeInt {
public:
    // ANameSpace: the namespace attribute text ("xmlns=\"...\""); AtagGrupoMsg: the optional
    // wrapping group; AtagconsChDFe/AtagchDFe: the key-query group and its field.
    TDistDFeInt(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
        const QString& AtagconsChDFe, const QString& AtagchDFe, bool AGerarcUFAutor);
    ~TDistDFeInt();
    TDistDFeInt(const TDistDFeInt&) = delete;
    TDistDFeInt& operator=(const TDistDFeInt&) = delete;

    TGerador& Gerador() const { return *gerador_; }
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString Chave;

    // One query: NSU when set, else Chave when set, else from ultNSU. True without alerts.
    bool GerarXML();
    QString ObterNomeArquivo() const;

private:
    QString versao_;
    QString nameSpace_;
    QString tagGrupoMsg_;
    QString tagconsChDFe_;
    QString tagchDFe_;
    bool gerarcUFAutor_;
    std::unique_ptr<TGerador> gerador_;
};

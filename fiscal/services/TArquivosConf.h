#pragma once
// The files part of the fiscal configuration: the folders of saved files, of the schemas and of the
// services table file, what is saved, and the rules of the folder layout (levels by CNPJ, state
// registration, model, date and a literal name).
//
// Paths are paths of this machine: a Windows path of a configuration written elsewhere
// ("C:\NorvaNFC\Docs") and a bare folder name lie under the terminal's home folder.

#include "fiscal/model/TiposEventos.h"
#include "fiscal/services/TOrdenacaoPath.h"

#include <QDateTime>
#include <QString>

class TConfiguracoes;
class TIniFile;

// The folders of downloaded documents.
struct TDownloadConf {
    QString PathDownload;
    bool SepararPorNome = false;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes& AConfiguracoes);
    virtual ~TArquivosConf() = default;
    TArquivosConf(const TArquivosConf&) = delete;
    TArquivosConf& operator=(const TArquivosConf&) = delete;

    TConfiguracoes& Configuracoes() const { return fpConfiguracoes; }

    // The defaults (the home folder's "Docs" and "Schemas", and its file named after the services
    // table) are filled in on the first read when the configuration belongs to a component. The two
    // folders are returned trimmed, ending with "/".
    QString PathSalvar() const;
    void SetPathSalvar(const QString& valor) { fPathSalvar = valor; }
    QString PathSchemas() const;
    void SetPathSchemas(const QString& valor) { fPathSchemas = valor; }
    QString IniServicos() const;
    void SetIniServicos(const QString& valor) { fIniServicos = valor; }

    bool Salvar = true; // save the documents' files
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    // Switching it off switches SepararPorDia off.
    bool SepararPorMes() const { return fSepararPorMes; }
    void SetSepararPorMes(bool valor);
    // Switching it on switches SepararPorMes on.
    bool SepararPorDia() const { return fSepararPorDia; }
    void SetSepararPorDia(bool valor);
    TOrdenacaoPath OrdenacaoPath;
    TDownloadConf DownloadDFe;

    // The folder of saved files: APath (PathSalvar when empty) and one level per item of
    // OrdenacaoPath; the folder is created. CNPJ and IE give only their digits.
    // An invalid Data means now.
    virtual QString GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ = QString(),
        const QString& IE = QString(), const QDateTime& Data = QDateTime(), const QString& ModeloDescr = QString());
    // Under DownloadDFe.PathDownload (PathSalvar when empty, which it then keeps), with a level of the
    // ASCII letters and digits of xNome when DownloadDFe.SepararPorNome is set.
    QString GetPathDownload(const QString& xNome = QString(), const QString& CNPJ = QString(),
        const QString& IE = QString(), const QDateTime& Data = QDateTime());
    QString GetPathDownloadEvento(TnfTpEvento tipoEvento, const QString& xNome = QString(),
        const QString& CNPJ = QString(), const QString& IE = QString(), const QDateTime& Data = QDateTime());

    virtual void Assign(const TArquivosConf& DeArquivosConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

    // A folder or file name of the configuration as a path of this machine (trimmed; empty stays empty).
    static QString CaminhoLocal(const QString& caminho);
    // The path with one trailing "/".
    static QString ComBarra(const QString& caminho);

protected:
    // The folder with one level of the event type's short name when AdicionarLiteral is set; created.
    QString ComNivelEvento(const QString& pasta, TnfTpEvento tipoEvento) const;
    QString BaseDownload(const QString& xNome);

    TConfiguracoes& fpConfiguracoes;

private:
    // The value, or the default stored on the first read when the configuration has a component.
    QString Preenchido(QString& campo, const QString& padrao) const;

    // Filled in by the getters, for which that is no change of the configuration.
    mutable QString fPathSalvar;
    mutable QString fPathSchemas;
    mutable QString fIniServicos;
    bool fSepararPorMes = false;
    bool fSepararPorDia = false;
};

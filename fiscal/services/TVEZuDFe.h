#pragma once
// The base of the fiscal-document components. It owns the configuration, the SSL adapter, the table
// of the tax authorities' service addresses and the list of schema files; it resolves the address
// of a service (the one lookup every SOAP call uses), finds a schema file, saves XML files, sends a
// document by mail and carries the log and exception path of the fiscal components.

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TTabelaServicos.h"
#include "platform/security/TDFeSSL.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class TConfiguracoes;
class TVEZuDFe;
class TIntegradorDFe;
class TVEZuMail;

// The application transmits the SOAP envelope itself.
using TVEZuDFeOnTransmit = std::function<void(const QString& Dados, const QString& URL, const QString& SoapAction,
    const QString& MimeType, QString& Resposta, int& HTTPResultCode, int& InternalErrorCode)>;
// A transmission failed; the handler may ask for a retry or mark the failure handled.
using TVEZuDFeOnTransmitError = std::function<void(int HttpError, int InternalError, const QString& URL,
    const QString& DadosEnviados, const QString& SoapAction, bool& Retentar, bool& Tratado)>;
// Receives every log line; may mark it handled.
using TVEZuGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;
using TVEZuDFeNotify = std::function<void(TVEZuDFe& Sender)>;

class TVEZuDFe {
public:
    // The configuration class of a component; the NF-e component gives its own.
    using TCreateConfiguracoes = std::unique_ptr<TConfiguracoes> (*)(TVEZuDFe& AOwner);

    TVEZuDFe();
    virtual ~TVEZuDFe();
    TVEZuDFe(const TVEZuDFe&) = delete;
    TVEZuDFe& operator=(const TVEZuDFe&) = delete;

    // The SSL adapter (its `AntesDeAssinar` is the component's handler before signing).
    TDFeSSL SSL;
    TConfiguracoes& Configuracoes() const { return *configuracoes_; }

    // The linked mail sender; the link drops by itself when the sender is destroyed.
    std::weak_ptr<TVEZuMail> MAIL;
    // The linked Integrador (not owned; none by default: the program never links one).
    TIntegradorDFe* Integrador() const { return integrador_; }
    void SetIntegrador(TIntegradorDFe* AIntegrador) { integrador_ = AIntegrador; }
    TVEZuDFeOnTransmit OnTransmit;
    TVEZuDFeOnTransmitError OnTransmitError;
    TVEZuDFeNotify OnStatusChange;
    TVEZuGravarLog OnGerarLog;

    virtual QString GetNomeModeloDFe() const;
    virtual QString GetNameSpaceURI() const;
    // The schema name of a service's request; empty in the base.
    virtual QString NomeServicoToNomeSchema(const QString& NomeServico) const;

    // Loads the services table (WebServices.Params, filled from the file or the program's table
    // when empty). With `SomenteSeNecessario` a table already loaded is kept.
    virtual void LerParamsIni(bool SomenteSeNecessario = true);

    // The value of one key of one section of the table (see TTabelaServicos::LerServicoChave).
    void LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao, QString& URL);
    void LerDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao, QString& URL);

    // The address of a service: section ModeloDFe + "_" + UF + "_" + "P"/"H", "Usar" followed. Versao
    // becomes the version settled on (that of the schema file of the service's request when there
    // is one, else that of the key found), and stays as asked when both are 0. Raises
    // EVEZuDFeException.
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
        const QString& NomeServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction);
    void LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
        const QString& NomeServico, double& Versao, QString& URL);
    virtual double LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
        const QString& NomeServico, double VersaoBase);
    virtual QString LerURLDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
        const QString& NomeServico, double VersaoBase);

    // "xxx_v4.00.xsd" gives "4.00"; empty without "_v".
    virtual QString ExtrairVersaoSchema(const QString& NomeArquivo) const;
    virtual QString FormatarVersao(double Versao) const;
    virtual double StrToVersao(const QString& texto) const;
    // The schema file of that name and version in Arquivos.PathSchemas (letter case ignored): the
    // exact file, else the highest version above 0 and not above Versao (Versao becomes it), else
    // empty with Versao 0. Raises EVEZuDFeException when the folder holds no schema file.
    virtual QString LocalizarSchema(const QString& NomeSchema, double& Versao);

    // Writes an XML file (declared UTF-8) in the name's folder, else aPath, else Arquivos.PathSalvar;
    // readable by the terminal's user only. The CSC administration messages are never written: they
    // carry the store's CSC. A failure goes through GerarException ("Erro ao salvar."): false when
    // the log handler marked it handled.
    bool Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath = QString(),
        bool ConteudoEhUTF8 = true);
    // The bytes as UTF-8 when ConteudoEhUTF8 is set, otherwise as single-byte (Windows-1252) text.
    bool Gravar(const QString& NomeArquivo, const QByteArray& ConteudoXML, const QString& aPath = QString(),
        bool ConteudoEhUTF8 = true);
    // The same for a text file: the bytes are written unchanged.
    bool GravarBytes(const QString& NomeArquivo, const QByteArray& Conteudo, const QString& aPath = QString());

    // Raises EVEZuDFeException "Componente VEZuMail não associado" without a linked mail sender.
    virtual void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
        const QStringList& sCC = {}, const QStringList& Anexos = {}, const QByteArray* StreamNFe = nullptr,
        const QString& NomeArq = QString(), const QStringList& sReplyTo = {}, const QStringList& sBCC = {});

    void FazerLog(const QString& Msg, bool& Tratado);
    // Logs "ERRO: " + the text (Msg, and E's message after a line break) and raises
    // EVEZuDFeException with the text, unless the log handler marked it handled.
    void GerarException(const QString& Msg, const std::exception* E = nullptr);

protected:
    explicit TVEZuDFe(TCreateConfiguracoes CreateConfiguracoes);

private:
    std::unique_ptr<TConfiguracoes> configuracoes_;
    TIntegradorDFe* integrador_ = nullptr;
    TTabelaServicos tabela_;
    QStringList schemas_;
    QString pastaSchemas_;
};

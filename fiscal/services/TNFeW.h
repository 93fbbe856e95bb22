#pragma once
// The NF-e / NFC-e XML writer: it turns one document tree into the NFe element of its layout
// (4.00, with the rules of 2.00, 3.00 and 3.10 kept by the document's version), computing the
// access key and the Id first, and adds the NFC-e supplement, the signature block when the options
// ask for it and, once the document has its authorisation protocol, the nfeProc wrapper. Bad data
// never stops the writing: every rule a value breaks is one line of the tag writer's alert list,
// and GerarXml is true only when that list is empty.
//
// The writer lives beside the access-key and field-check routines it calls; it reads the tree and
// changes only what it computes (infNFe.ID, Ide.cDV, Ide.cNF, the "SEM GTIN" codes, the IPI's "999"
// enquadramento and, before layout 3.10, Dest.indIEDest).

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposImpostos.h"
#include "platform/security/AssinaturaXml.h"

#include <QString>

#include <functional>
#include <memory>

class QDateTime;
class TGerador;
class TNFe;
class TValorCampo;
struct TCamposLocal;

class TNFeW {
public:
    // The options of the document writer (not those of its tag writer), with their first values.
    class TGeradorOpcoes {
    public:
        bool GerarTagIPIparaNaoTributado() const { return true; } // items with a not-taxed IPI CST get IPINT
        bool GerarTXTSimultaneamente = false;
        bool NormatizarMunicipios = false; // complete municipality codes or names from the IBGE list
        TnfTagAssinatura GerarTagAssinatura = TnfTagAssinatura::taSomenteSeAssinada;
        QString PathArquivoMunicipios;
        bool ValidarInscricoes() const { return false; } // no state registration is checked
        bool ValidarListaServicos() const { return false; } // no service-list item is checked
        bool CamposFatObrigatorios = true;
        TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
        TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
    };

    explicit TNFeW(TNFe* AOwner);
    ~TNFeW();
    TNFeW(const TNFeW&) = delete;
    TNFeW& operator=(const TNFeW&) = delete;

    std::unique_ptr<TGerador> Gerador; // the writer's own tag writer: output and alerts
    TNFe* NFe; // not owned
    TGeradorOpcoes Opcoes;
    int IdCSRT = 0; // the technical responsible's security code and its id,
    QString CSRT; // a secret: only its hash is written
    // Chosen by the caller; the writer itself reads the document.
    TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;
    TnfModeloDF ModeloDF = TnfModeloDF::moNFe;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taProducao;
    TnfTipoEmissao tpEmis = TnfTipoEmissao::teNormal;

    // When set, GerarXml hands it the text from its beginning to the end of infNFe while it writes,
    // in order, some whole groups at a time (nothing when the document carries its protocol); the
    // view is the writer's and lasts for the call only.
    std::function<void(QStringView)> AoEscreverInfNFe;

    // Writes the document into Gerador->ArquivoFormatoXML; true when no alert arose.
    bool GerarXml();
    // Writes again only what follows infNFe in the text GerarXml wrote last (the QR supplement and
    // the signature, as the document now has them), the same text a whole GerarXml would write when
    // infNFe has not changed; the alerts are those of the whole. False, with nothing changed, when
    // that text has changed since, carries the protocol or a TXT rendering: then only GerarXml
    // writes it.
    bool CompletarXml();
    // The hand-over of infNFe for the signer (see TElementoCanonico) of the text GerarXml wrote last;
    // empty when that text is not in the plain form, carries the protocol, or has changed since.
    TElementoCanonico ElementoAssinado() const;
    // The digits of infNFe.ID followed by "-nfe.xml".
    QString ObterNomeArquivo() const;

private:
    // Frame and header.
    void GerarInfNFe();
    // Hands what was written since the last time to AoEscreverInfNFe: once there is enough of it,
    // or all of it at the end of infNFe.
    void EntregaEscrito(bool fimInfNFe);
    void GerarInfNFeSupl();
    void GerarAssinatura();
    QString ProtocoloNFe() const;
    void GerarGrupoIde();
    void GerarGrupoNFref();
    void GerarGrupoRefNFe(int i);
    void GerarGrupoRefNF(int i);
    void GerarGrupoRefNFP(int i);
    void GerarCamposUFAnoMes(const char* idUF, const char* idAnoMes, int cUF, const QString& AAMM);
    void GerarGrupoRefCTe(int i);
    void GerarGrupoRefECF(int i);
    void GerarGrupoEmit();
    void GerarGrupoEnderEmit();
    void GerarGrupoAvulsa();
    void GerarGrupoDest();
    void GerarGrupoEnderDest();
    void GerarGrupoRetirada();
    void GerarGrupoEntrega();
    void GerarGrupoLocal(const TCamposLocal& local, QChar letra, int cMun, const QString& xMun, const QString& UF);
    void GerarGrupoAutXML();
    void GerarGrupoDet();
    void GerarCamposEndereco(QChar letra, int primeiro, const QString& xLgr, const QString& nro, const QString& xCpl,
        const QString& xBairro, int minimoBairro, int cMun, const QString& xMun, const QString& UF);
    void AjustarEndereco(int cPais, int& cMun, QString& xMun, QString& UF) const;

    // Product.
    void GerarGrupoProd(int i);
    void GerarGrupoCodigoBarras(QString& codigo, const char* id, const char* tag, const QString& descricao);
    void GerarGrupoCredPresumido(int i);
    void GerarGrupoDI(int i);
    void GerarGrupoDetExport(int i);
    void GerarGrupoRastro(int i);
    void GerarGrupoVeicProd(int i);
    void GerarGrupoMed(int i);
    void GerarGrupoArma(int i);
    void GerarGrupoComb(int i);
    void GerarGrupoCombOrdemAtual(int i);
    void GerarGrupoCombOrdemAntiga(int i);
    void GerarGrupoCIDE(int i);
    // The alert of a group that repeats more often than the layout allows.
    void AlertaOcorrencias(int quantidade, int maximo, const QString& id, const QString& tag, const QString& descricao);

    // Taxes.
    void GerarGrupoImposto(int i);
    void GerarGrupoICMS(int i);
    void GerarGrupoICMSNormal(int i);
    void GerarGrupoICMSSN(int i);
    void GerarGrupoICMSMonofasico(int i);
    void GerarGrupoICMS00(int i);
    void GerarGrupoICMS10(int i);
    void GerarGrupoICMS20(int i);
    void GerarGrupoICMS30(int i);
    void GerarGrupoICMS40(int i);
    void GerarGrupoICMS51(int i);
    void GerarGrupoICMS60(int i);
    void GerarGrupoICMS70(int i);
    void GerarGrupoICMS90(int i);
    void GerarGrupoICMSST(int i);
    // Runs of fields that several ICMS groups share.
    void GerarGrupoICMSFCP(int i, int ocorrencia, const char* idBase, const char* idPercentual, const char* idValor);
    void GerarGrupoICMSST_Base(int i, bool pMVASTDuasCasas);
    void GerarGrupoICMSFCPST(int i, int ocorrencia);
    void GerarGrupoICMSDeson(int i, int versaoMinima, const char* idValor, const char* idMotivo, const char* idDeduz);
    void GerarGrupoICMSSTDeson(int i);
    void GerarGrupoICMSPartilha(int i);
    void GerarGrupoICMSRetido(int i, const char* idPercentual);
    void GerarGrupoICMSFCPRetido(int i, const char* idBase);
    void GerarGrupoICMSEfetivo(int i);
    void GerarGrupoICMSProprio(int i);
    bool ForcarTag938() const;
    bool ForcarTag906() const;
    void GerarGrupoIPI(int i);
    void GerarGrupoII(int i);
    void GerarGrupoPIS(int i);
    void GerarGrupoPISST(int i);
    void GerarGrupoCOFINS(int i);
    void GerarGrupoCOFINSST(int i);
    void GerarGrupoISSQN(int i);
    void GerarGrupoICMSUFDest(int i);
    void GerarGrupoImpostoDevol(int i);
    void GerarGrupoObsItem(int i);

    // Totals, transport, billing and the closing groups.
    void GerarGrupoTotal();
    void GerarGrupoICMSTot();
    void GerarGrupoISSQNtot();
    void GerarGrupoRetTrib();
    void GerarGrupoTransp();
    void GerarGrupoTransporta();
    void GerarGrupoRetTransp();
    void GerarGrupoVeicTransp();
    void GerarGrupoReboque();
    void GerarGrupoVeiculo(const QString& tag, const char* id, const char* idPlaca, const char* idUF,
        const char* idRNTC, const QString& placa, const QString& UF, const QString& RNTC);
    void GerarGrupoVol();
    void GerarGrupoCobr();
    void GerarGrupoPag();
    void GerarGrupoInfIntermed();
    void GerarGrupoInfAdic();
    void GerarGrupoObservacao(const QString& tag, const char* id, const char* idCampo, const char* idTexto,
        const QString& xCampo, const QString& xTexto);
    void GerarGrupoExporta();
    void GerarGrupoCompra();
    void GerarGrupoCana();
    void GerarGrupoInfRespTec();

    // Field helpers shared by the groups.
    void Campo(TnfTipoCampo tipo, const char* id, const char* tag, int min, int max, int ocorrencias,
        const TValorCampo& valor, const QString& descricao = QString());
    void CampoValor(const char* id, const char* tag, int ocorrencias, TCurrency valor, const QString& descricao);
    void CampoPercentual(
        const char* id, const char* tag, int ocorrencias, const TValorCampo& valor, const QString& descricao);
    void Alerta(const char* id, const char* tag, const QString& descricao, const QString& mensagem);
    // ICMS fields with the description of their tag (the override, when given).
    void IcmsValor(const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao = nullptr);
    void IcmsPercentual(
        const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao = nullptr);
    void IcmsTexto(const char* id, const char* tag, int min, int max, int ocorrencias, const QString& valor);
    static QString DescricaoICMS(const char* tag);
    // A date-time with the UTC offset of the document's state (2024-03-05T14:07:09-03:00).
    QString DataHoraUTC(const QDateTime& momento) const;
    bool Desde(int versaoCentesimos) const { return versaoCent_ >= versaoCentesimos; }

    QString chave_; // the 44 digits computed by GerarXml
    QString escrito_; // the text GerarXml wrote last, when it is in the plain form
    qsizetype infInicio_ = -1, infConteudo_ = -1, infFimConteudo_ = -1; // infNFe in it
    qsizetype entregue_ = -1; // how much of the text went to AoEscreverInfNFe; -1: none goes
    QString ultimo_; // the text GerarXml or CompletarXml wrote last, in any form
    TGerador::TMarca fimInfNFe_; // the writer just after infNFe, in that text
    QString versao_; // "4.00"
    int versaoCent_ = 0;
    TnfTipoCampo formatoPercentual_ = TnfTipoCampo::tcDe4;
    int maximoPercentual_ = 7;
    TnfTipoCampo formatoPrecoUnitario_ = TnfTipoCampo::tcDe10;
};

// The suffix of the inner ICMS group of a CST of the normal regime or of single-phase fuel ("00",
// "40" for CST 41 and 50, "Part", "ST", ...); empty for a CST that has no group.
QString CSTIcmsToGrupo(TnfCSTIcms valor, double versao);

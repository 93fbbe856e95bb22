#pragma once
// The sale in progress and the session of the till: one global record, and the record
// types it is made of.

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

class QWidget;
class TEmpresa;
class TTef;
class TUsuario;

// One configured TEF manager, in the order of NorvaTef.ini.
struct ConfigTEF {
    QString Caption;
    QString Path; // the manager's exchange folder, holding Resp/IntPos.001
    QString Gerenciador;
    int ImagemIndex = 0;
    bool SuprimeBco = false;
    bool CupomTef2v = false;
    QString SeparadorDecimal;
    QString InfoRede; // the answer field that names the card network, such as "010-000"
};

// The card payment of the sale.
struct TCartTef {
    double Valor = 0.0; // amount
    QString Rede; // card network
    QString Tipo; // kind, at most 3 characters: credit or debit
    QString CNPJ; // acquirer CNPJ
};

// The consumer identified for the fiscal document.
struct TClienteNF {
    int Cod_Cli = 0;
    QString Codigo_Barras;
    QString Documento; // CPF or CNPJ
    QString Nome;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Cep;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString Email;
    int Cod_Cidade = 0;
    int Cod_Uf = 0;
    double Taxa_Entrega = 0.0;
};

// How the fiscal document of the sale is issued.
enum class TTipoNFC { NFC, SAT, OFF };

// One SAT document row.
struct TSatXml {
    int COD_VND_NOTA = 0;
    int SAT_CFE = 0;
    int COD_RESPOSTA = 0;
    QDateTime DATA_EMISSAO;
    QDateTime DATA_RESPOSTA;
    QString FLG_ENVIADA;
    QString DOCUMENTO_XML;
    QString RESPOSTA;
    QString SAT_SERIE;
    QString PROT_CANCEL;
    int COD_VERSAO_SAT = 0;
};

// The fiscal-document state of the sale.
struct TNFCE {
    QString CHAVE; // access key
    int MODELO = 0; // 65 or 59
    int DOCUMENTO = 0; // number
    bool GERADA = false;
    bool CONFIRMADA = false;
    TTipoNFC MODO = TTipoNFC::NFC;
    bool OFF_NET = false;
    bool OFF_SEF = false;
    bool IGNOROU_DANFE = false;
    bool REIMPRIME_DANFE = false;
    bool CONTINGENCIA = false;
    QDateTime CONTINGENCIA_TEMPO;
    bool EMAIL_ENVIADO = false;
    TSatXml SAT_DOCUMENTO;
    int TEMPO_PROCESSO = 0;
    bool INTERROMPER_PROCESSO = false;
    int ULTIMO_ERRO = 0;
    bool CFG_CARREGADA = false;
    QString PROTOCO_AUT;
    QString PROTOCO_CANC;
    int MODO_EMISSAO = 0;
};

// A postal address found by CEP.
struct TREnderecoCep {
    QString CEP;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Municipio;
    QString Bairro;
    QString UF;
    QString CodUF;
    QString CodMuni;
};

struct TSessaoVenda {
    TTef* TEF = nullptr; // the TTef transaction data of the sale (made and owned by GaranteTefVenda)
    bool InCapturaPinpad = false; // a CPF capture on the pinpad is running
    QList<ConfigTEF> ATef; // the configured TEF managers (Caption, Path, Gerenciador, ImagemIndex, SuprimeBco,
                           // CupomTef2v, SeparadorDecimal, InfoRede;)
    TCartTef VCartTef; // the card payment of the sale (see below)
    TClienteNF VClienteNF; // the consumer identified for the document (see below)
    TNFCE NFCE; // the fiscal-document state of the sale (see below)
    int QtdeErroEnvio = 0; // consecutive sending failures of the NFC-e
    bool TimeOut = false; // time-out flag (not set by this program)
    QString TipoPesquisa; // kind of the current product lookup
    bool TefAprovado = false; // a TEF payment of the sale was approved
    bool VerificarSat = false; // the SAT service must be checked
    bool ForcarFechamento = false; // the sale taken over from the previous run must be closed before anything else
    int CodCesta = 0;
    QString NomeCesta; // basket being imported
    bool UF_CFe = false; // the store's state issues CF-e (SAT) instead of NFC-e
    bool FinalizaOperador = false;
    bool VoltarOperador = false; // operator change flags (not set by this program)
    int VersaoMinima = 0; // lowest program version the cloud accepts
    bool ForcaAtualizacao = false; // the program must update itself
    int DiasSat = 0; // days since the SAT service last answered
    QString TipoDesconto; // kind of the discount applied
    bool DescontoFidelidade = false; // a loyalty discount is applied
    bool EcfOffLine = false; // the fiscal printer is off line (not set by this program)
    bool IsFormEcfOffLine = false;
    bool GravarMovimento = false; // printer off-line window shown; record the movement (not set by this program)
    int iCancelAguardaZ = 0; // cancellation waiting for the day closing
    int NumeroDocsPendentes = 0; // pending documents (not set by this program)
    quint32 ColorTef = 0; // colour of the TEF status
    QWidget* FormAtiva = nullptr; // the form that was active before a modal step
    TUsuario* FuncLogon = nullptr; // the logged operator, a TUsuario (GaranteOperadorLogon)
    TEmpresa* Empresa = nullptr; // the store, a TEmpresa (GaranteEmpresaVenda)
    QDateTime dDataMov; // movement (business) date of the till
    QDateTime dDataPrimeiroCupom; // date of the first receipt of the credit customer
    QDateTime dDataValidade; // validity date read from the last scale label
    quint8 iAbort = 0; // 1 when the operator abandoned the till at logon
    double nTribEst = 0.0;
    double nTribFed = 0.0; // state and federal tax amounts of the sale printed on the document
    double nTotalVenda = 0.0; // total of the sale
    double nTotalSangria
        = 0.0; // the operator's cash in the drawer for the withdrawal alarm: set at movement start, raised by each
               // closed sale and supply, lowered by each withdrawal and by a cancelled sale's total
    double nQuant = 0.0; // quantity typed for the next item
    double nValCli = 0.0;
    double nValPzo = 0.0;
    double nValTkt = 0.0;
    double nTotalDebito = 0.0; // customer, credit-sale, ticket and debit amounts of the payment
    int Reg_trib_tmp = 0; // tax regime kept while a document is issued (not set by this program)
    int Cliente_Identificado_Ini = 0; // customer identified before the sale closed
    int Codigo_Autorizacao = 0; // code of the supervisor who authorized the last operation
    int iVales = 0; // voucher count; 0 at configuration loading
    int iItem = 0; // number of the last item of the receipt
    int iNota = 0; // code of the open sale (VND_NOTA)
    int iMaxCupSer = 0;
    int iMaxCupPdv = 0; // receipt number limits (not set by this program)
    int iQtde = 0; // item quantity counter
    int iMesa = 0; // table number; 0 at configuration loading
    int CodVersaoAPP
        = 0; // version code of the program as an integer, recorded on the sale; -2 when the version cannot be read
    QString sSerieECF;
    QString sNomeTEF;
    QString sNumCMD; // printer series, TEF name, comanda number (sSerieECF and sNomeTEF are not set by this program)
    QString sDn;
    QString sCh;
    QString sTk;
    QString sCt;
    QString sPz;
    QString sVl; // payment-means codes of cash, cheque, ticket, card, credit sale and voucher: [RECEBIMENTOS] Dinheiro
                 // ("01"), Cheque ("02"), Ticket ("03"), Cartao ("04"), Prazo ("05"), Vale ("03")
    QString sNmDn;
    QString sNmCh;
    QString sNmTk;
    QString sNmCt;
    QString sNmPz;
    QString sNmVl; // their captions: [RECEBIMENTOS] LabDinheiro ("Dinheiro"), LabCheque ("Cheque"), LabTicket ("Cartão
                   // POS"), LabCartao ("Cartão TEF"), LabPrazo ("Convênio"), LabVale ("Voucher")
    QString sTaxas;
    QString sVersao;
    QString sPathSrv;
    QString
        sKey; // fee text, version text, server folder, key text (sTaxas, sPathSrv and sKey are not set by this program)
    QString sSttSen; // status text of the cash movement
    QString sSeek; // text searched by the current product lookup
    QString TelefSuporte;
    QString CNPJ_ECF;
    QString IE_ECF; // support phone, printer CNPJ and state registration (not set by this program)
    bool IsZEmitido = false;
    bool IsSerieD = false;
    bool IsPreVend = false;
    bool IsJaImp = false; // day closing issued, series D, pre-sale, already printed (IsZEmitido and IsSerieD are not
                          // set by this program)
    bool IsImportComanda = false; // the sale came from a comanda
    bool IsDocCup = false; // the cash movement has a document
    bool IsChkNeg = false; // some department forbids selling below zero stock (table Departamento)
    bool IsBarras = false;
    bool IsBarrasBalanca = false; // the item came from a barcode, from a scale label
    bool IsIniVale = false; // voucher entry started
    bool IsExit = false;
    bool IsTroca = false;
    bool Aberto = false; // customer field left, exchange sale, receipt open (Aberto are not set by this program)
    bool lCart = false;
    bool lMenVl = false;
    bool lHaveDic
        = false; // comanda mode, voucher message shown, language library present beside the program ("Language.dll")
    bool IsChangeDesc = false; // the discount was changed at closing
    std::array<QString, 20>
        vIcms; // ICMS rate texts indexed by ICMS code, filled at till start-up by TDMNfce.CarregaIcms
    QString MD5APP; // digest of the program file (not set by this program)
    QString StatusNFE; // status line of the NFC-e service (not set by this program)
    int iCCF = 0;
    int iCRO = 0;
    int iCRZ = 0;
    int CRZ_MOV = 0; // fiscal printer counters (not set by this program)
    double nVda = 0.0; // sales total of the printer (not set by this program)
    bool ReducaoZEmitida = false; // day closing issued (not set by this program)
    bool CpfNota = false; // the consumer's CPF goes on the document
};

extern TSessaoVenda SessaoVenda;

// Clears SessaoVenda.NFCE.SAT_DOCUMENTO, keeping PROT_CANCEL and COD_VERSAO_SAT.
void LimpaSatDocumento();

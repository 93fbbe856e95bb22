#pragma once
// The main settings of the terminal, read at till start-up from Norva.ini and the
// configuration tables; one global record for the whole process.

#include <QDateTime>
#include <QString>

class TConfigNFE;

struct TParametrosSistema {
    bool NaoMostrarPrecoTotal = false; // hide the total-price display; [CAIXA] NaoMostrarPrecoTotal ("Nao")
    bool ImprimeFichaProduto = false; // print a product slip; [CAIXA] ImprimeFichaProduto ("Nao")
    bool SenhaReimprime = false; // reprinting a document asks for a supervisor password; [CAIXA] SenhaReimprime ("Nao")
    QString MensagemAdicionalConferencia; // extra message printed on the comanda conference; [CARTAO]
                                          // MensagemAdicionalConferencia
    QString sBits; // operating-system bitness text ("64" or "32") set by the settings form
    int VersaoWin = 0; // operating-system bitness as a number, set with sBits
    bool ZapInteracao = false; // customer messaging interaction on; [CAIXA] ZapInteracao ("Nao")
    QString LinkInteracao; // the messaging link with the store's number that the interaction's QR code opens
                           // (e.g. "https://wa.me/5511999990000"); [CAIXA] LinkInteracao ("")
    bool CFG_NFC_CARREGADA = false; // the fiscal configuration was loaded
    bool IsEnviandoPendente = false; // pending fiscal documents are being sent
    bool IsCancelaEnvioPendente = false; // the operator asked to stop sending pending documents
    bool TransmiteDireto = false; // send the NFC-e directly on closing; [NFC] TransmiteDireto ("Nao")
    bool AtivaDotz = false; // points partner on; [CAIXA] AtivaDotz ("Nao")
    bool AtivaScanntech = false; // promotion partner on; [CAIXA] AtivaScanntech ("Nao")
    bool AtivaCresceVendas = false; // discount partner on; [CAIXA] AtivaCresceVendas ("Nao")
    bool AtivaFideliMax = false; // loyalty partner on; [CAIXA] AtivaFideliMax ("Nao")
    bool AtivaMinaCash = false; // wallet Pix provider on; [CAIXA] AtivaMinaCash ("Nao")
    bool AtivaCpfPinpad = false; // CPF typed on the card pinpad; [CAIXA] AtivaCpfPinpad ("Sim")
    bool ControleImpressaoPedido = false; // order-printing control; [CAIXA] ControleImpressaoPedido ("Nao")
    bool SairNaoPadrao = false; // leave the logon in the non-default way; [CAIXA] SairNaoPadrao ("Sim")
    bool HabilitaTaxaEntrega = false; // delivery fee field enabled; [CAIXA] HabilitaTaxaEntrega ("Sim")
    bool ImportarCesta = false; // baskets are broken into their items when imported into the sale: True before loading,
                                // cleared when table CONFIGURACAO, column CHK_NAO_DESMEMBRAR_KIT holds "T"
    QString UltimaMsg; // last error text answered by the maker's menu, delivery and loyalty services
    int ModeloDocumentoDelivery = 0; // document model used for delivery orders; [NFC] ModeloDocumentoDelivery (0)
    bool ImprimeComprovantePOS = false; // print the stand-alone terminal voucher; [CAIXA] ImprimeComprovantePOS ("Nao")
    bool ImprimeComprovanteVendedor
        = false; // print the salesperson voucher; [CAIXA] ImprimeComprovanteVendedor ("Nao")
    bool ImprimeComprovanteComanda = false; // print the comanda voucher; [CAIXA] ImprimeComprovanteComanda ("Nao")
    bool IniciaPesquisaReferencia
        = false; // product lookup starts in the reference field; [CAIXA] IniciaPesquisaReferencia ("Sim")
    bool ContingenciaUF = false; // the state's tax authority is in contingency (set by the till start-up)
    bool DadosEntregaAutomatico = false; // ask the delivery data automatically; [CAIXA] DadosEntregaAutomatico ("Nao")
    bool VerificaSaldoSangria = false; // a withdrawal checks the cash balance; [CAIXA] VerificaSaldoSangria ("Nao")
    int LarguraTela = 0; // screen width in pixels
    bool CartaoPrePago = false; // prepaid cards on; [CAIXA] CartaoPrePago ("Nao")
    bool ColetarDados = false; // data collection (not set by this program)
    QString IPServerRest; // address of the store server's REST service; [CAIXA] IPServerRest
    QString PortaServerRest; // its port; [CAIXA] PortaServerRest
    TConfigNFE* NF_Config = nullptr; // the terminal's TConfigNFE, owned by the sales screen (not by this record)
    QString NomeComputer; // the computer name (set by the till start-up)
    QString Fabricante; // manufacturer (not set by this program)
    QString UrlService; // address of an outside service; [CAIXA] UrlService
    bool MonitorCxa = false; // till monitor; [CAIXA] MonitorCxa ("Nao")
    bool SemConsulta = false; // no product lookup list; [CAIXA] SemConsulta ("Nao")
    bool SemConsultaHabilitaBarras
        = false; // without the lookup list, keep the barcode field enabled; [CAIXA] SemConsultaHabilitaBarras ("Nao")
    bool NaoCalcularPrecoTotal
        = false; // do not compute the total price from the quantity; [CAIXA] NaoCalcularPrecoTotal ("Nao")
    bool NaoCalcularDesconto = false; // do not compute customer discounts; [CAIXA] NaoCalcularDesconto ("Nao")
    bool ApenasCfopRevenda = false; // only resale CFOP codes are accepted (from the company settings, column
                                    // CHK_APENAS_CFOP_REV equal to "T")
    QString IdApp; // application identifier (not set by this program)
    QString CupomLegal; // legal receipt marker (not set by this program)
    bool BaixaDocPendentes = false; // settle pending documents; [CAIXA] BaixaDocPendentes ("Nao")
    int Loja = 0; // store number; [CAIXA] Loja ("01")
    int SequencialECF = 0; // printer sequence number (not set by this program)
    int Caixa = 0; // till number (set by the till start-up)
    int CodBalanca = 0; // prefix digit of scale labels; 0 at loading becomes 4; table CONFIGURACAO, column COD_BAL
    int LineFeed = 0; // line feeds after a printout; set to 10 before the configuration is read
    int Decimais = 0; // decimals of quantities and prices; [CAIXA] Decimais (2)
    bool SemiLocal = false; // semi-local operation (not set by this program)
    bool AtalhoAtivo = false; // product shortcut keys on (not set by this program)
    bool ContactLess = false; // contactless card reader on; [CAIXA] ContactLess ("Nao")
    bool LMReader = false; // serial customer terminal on (not set by this program)
    bool RestauraCrt = false; // when a cancelled sale had closed comandas, the cancellation asks "Restauras as
                              // comandas?" and on Yes reopens them; [CAIXA] RestauraCrt ("Nao")
    bool OcultaLogon = false; // hide the user-code field at logon and authorization; [CAIXA] OcultaLogon ("Sim")
    bool LogonBarras = false; // the password field accepts a badge barcode; [CAIXA] LogonBarras ("Nao")
    bool IdentificaAuto
        = false; // identify the customer automatically with the first item; [CAIXA] IdentificaAuto ("Nao")
    bool BloqueiaIdentificaFim
        = false; // no identification at the end of the sale; [CAIXA] BloqueiaIdentificaFim ("Nao")
    bool VendPadraoIdentifica
        = false; // default salesperson in the identification; [CAIXA] VendPadraoIdentifica ("Nao")
    bool NaoIdentificaVendedor = false; // do not ask the salesperson; [CAIXA] NaoIdentificaVendedor ("Nao")
    bool ClientePadraoIdentifica
        = false; // default customer in the identification; [CAIXA] ClientePadraoIdentifica ("Nao")
    bool ValidaDoc = false; // validate the CPF/CNPJ typed; [CAIXA] ValidaDoc ("Sim")
    bool ConnServerADO = false; // the store-server connection may be closed and reopened; [CAIXA] ConServerADO ("Nao")
    bool UsaCupomCCF = false; // receipt counter numbering; [CAIXA] UsaCupomCCF ("Nao")
    bool DescontoItemAItem = false; // discounts are applied item by item; [CAIXA] DescontoItemAItem ("Sim")
    bool AcrescimoPrecoDiferenciado
        = false; // a differentiated price is applied as a surcharge; [CAIXA] AcrescimoPrecoDiferenciado ("Sim")
    bool RelGer2V = false; // management report in two copies; [PGTO] RelGer2V ("Nao")
    bool NaoAutenticaVale = false; // no authentication of vouchers; [CAIXA] NaoAutenticaVale ("Nao")
    double ValorSangria = 0.0; // cash amount above which a withdrawal is due: the withdrawal alarm compares
                               // SessaoVenda.nTotalSangria with it; table CONFIGURACAO, column Sangria
    double LimiteQtde
        = 0.0; // largest quantity of one item; 0 at loading becomes 1000; table CONFIGURACAO, column Limite_Qtde
    double PercVale = 0.0; // voucher percentage; table CONFIGURACAO, column Perc_Vale
    bool ImportarItemCancelado = false; // import cancelled comanda items; [CARTAO] ImportarItemCancelado ("Nao")
    int TamanhoMaximoArquivoZip = 0; // largest zip archive in bytes; [NFC] TamanhoMaximoArquivoZip (20000000)
    QDateTime Cxa24; // time of day of the 24-hour till (only the fraction of the day is kept); table CONFIGURACAO,
                     // column Cxa_24
    QDateTime DataEntradaSistema; // program start
    QString LocalImage; // folder of the product pictures: the program folder plus "Imagens\"
    QString MensagemFixa; // fixed message printed on the document; [NFC] MensagemFixa ( moves a value found under
                          // [CAIXA] there), otherwise table CONFIGURACAO, column Mensagem_Cxa
    QString DataBaseFun; // employee database (not set by this program)
    QString DataBaseCli; // customer database (not set by this program)
    QString PathServ; // server folder (not set by this program)
    QString PastaXML; // XML folder (not set by this program)
    QString SerialID; // serial identifier of the till, built from the machine's MAC address at configuration loading
    QString ComputerID; // user identifier of the computer, set at configuration loading
    QString SerieDefault; // default series (not set by this program)
    QString SubSerieDefault; // default sub-series (not set by this program)
    QString StringVda; // connection string of the sales database
    QString StringXml; // connection string of the XML database
    QString StringCmd; // connection string of the comanda database
    QString StringSrv; // connection string of the store-server database
    QString StringSatFiscal; // connection string of the SAT database
    bool ExportaXML = false; // export XML (not set by this program)
    bool Recupera = false; // recover an unconfirmed previous sale at start; [CAIXA] Recupera ("Sim")
    bool Imprime = false; // print (not set by this program)
    bool Reimprime = false; // reprint (not set by this program)
    bool Arredonda
        = false; // amounts are rounded by ABNT NBR 5891 rather than truncated (the rounding itself takes iArredonda, ;
                 // the product data show the mode); False when [CAIXA] Arredonda ("2") is "0" or "Nao"
    int iArredonda = 0; // decimals to which item amounts are rounded: 2, or 0 when [CAIXA] Arredonda is "0" or "Nao"
    bool Local = false; // local operation (not set by this program)
    bool GravaFicha = false; // record the product slip; table CONFIGURACAO, column Ficha
    bool IdentificaVend = false; // ask the salesperson per item; table CONFIGURACAO, column Vendedor
    bool MostraSaldo = false; // show the customer balance; table CONFIGURACAO, column Mostra_Saldo
    bool RecebeCheque = false; // cheque payment field enabled; table CONFIGURACAO, column Cheque
    bool RecebeTicket
        = false; // ticket (stand-alone card terminal) payment field enabled; table CONFIGURACAO, column Tickets
    bool RecebeCartao = false; // card payment field enabled; table CONFIGURACAO, column Cartao
    bool RecebeVale = false; // voucher payment field enabled; table CONFIGURACAO, column Vale
    bool RecebePrazo = false; // credit-sale payment field enabled; table CONFIGURACAO, column Recebe_Prazo
    bool DescontoPzo = false; // discount on credit sales; table CONFIGURACAO, column Desconto_Pzo
    bool DescontoTot = false; // discount on the total enabled; table CONFIGURACAO, column Desconto_Tot
    bool DescontoItem = false; // discount on the item enabled; table CONFIGURACAO, column Desconto_Item
    bool DescontoVendItem = false; // salesperson discount per item; [CAIXA] DescontoVendItem ("Nao")
    bool AcrescimoTot = false; // surcharge on the total enabled; table CONFIGURACAO, column Acrescimo_Tot
    bool AcrescimoItem = false; // surcharge on the item enabled; table CONFIGURACAO, column Acrescimo_Item
    bool ExcluiCupom = false; // receipt cancellation key enabled; table CONFIGURACAO, column Exclusao
    bool ExcluiItem = false; // item exclusion key enabled; table CONFIGURACAO, column Exc_Item
    bool Calculadora = false; // calculator key enabled; table CONFIGURACAO, column Calculadora
    bool IdentificaCheque = false; // identify the customer on cheque payments; [CAIXA] IdCheque ("Nao")
    bool IdentificaTicket = false; // identify on ticket payments; [CAIXA] IdTicket ("Sim")
    bool IdentificaCartao = false; // identify on card payments; [CAIXA] IdCartao ("Nao")
    bool IdentificaCliente = false; // identify the customer; [CAIXA] IdCliente ("Nao")
    bool SemF10 = false; // quick close key disabled; table CONFIGURACAO, column Sem_F10
    bool ValeValor = false; // voucher by value; table CONFIGURACAO, column Vale_Valor
    bool Biometria = false; // fingerprint reader on; [BIOMETRIA] Ativo ("Nao"); cleared by the till start-up when the
                            // reader cannot start
    bool SoBioFun = false; // operators log on by fingerprint only; [BIOMETRIA] SoBioFun ("Nao")
    bool SoBioCli = false; // customers are authorized by fingerprint only; [BIOMETRIA] SoBioCli ("Nao")
    bool SoBioGer = false; // supervisors authorize by fingerprint only; [BIOMETRIA] SoBioGer ("Nao")
    bool SoBioIni = false; // the fingerprint capture starts as soon as the dialog opens; [BIOMETRIA] SoBioIni ("Nao")
    bool DescontoPromo = false; // promotional discounts on; [CAIXA] DescontoPromo ("Sim")
    bool Fala = false; // spoken messages (not set by this program)
    bool TecladoVirtual = false; // on-screen keyboard; [CAIXA] TecladoVirtual ("Nao")
    bool MostraMenu = false; // show the menu; [CAIXA] MostraMenu ("Nao")
    bool QtdeSemPonto = false; // quantities typed without a decimal point; [CAIXA] QtdeSemPonto ("Nao")
    double PercPIS = 0.0; // PIS percentage printed on the document; table CONFIGURACAO, column perc_pis
    double PercCOFINS = 0.0; // COFINS percentage printed on the document; table CONFIGURACAO, column perc_cofins
    double PercIPI = 0.0; // IPI percentage (not set by this program)
    bool Gaveta = false; // cash drawer on; [GAVETA] Ativo ("Nao")
    bool GavetaDinheiro = false; // open the drawer on cash payments only; [GAVETA] SomenteDinheiro ("Nao")
    QString ModeloGaveta; // drawer or printer brand; [GAVETA] Modelo ("Bematech")
    QString PortaGaveta; // drawer port; [GAVETA] Porta ("Compartilhada")
    int TimerGaveta = 0; // drawer timer; 0
    QString ComandoGaveta; // drawer command in hexadecimal; [GAVETA] ComandoGaveta ("0204001B163100")
    bool BotaoAbreGaveta = false; // a button opens the drawer; [GAVETA] BotaoAbreGaveta ("Nao")
    bool VerificarStatusGaveta = false; // check that the drawer is closed; [GAVETA] VerificarStatusGaveta ("Nao")
    bool StatusGavetaInvertido = false; // the drawer status signal is inverted; [GAVETA] StatusGavetaInvertido ("Nao")
    bool Balanca = false; // serial scale on; [BALANCA] Ativo ("Nao")
    bool EnviaENQ = false; // send ENQ to the scale; [BALANCA] ENQ ("Sim")
    bool EnviaPco = false; // send the price to the scale; [BALANCA] EnviaPco ("Nao")
    bool VerificaValidadeBalanca
        = false; // check the validity date of scale labels; [BALANCA] VerificaValidadeBalanca ("Nao")
    bool BalancaProtocoloW = false; // scale protocol W; [BALANCA] ProtocoloW ("Nao")
    bool NaoAlterarQtdeBalanca
        = false; // the weighed quantity cannot be changed; [BALANCA] NaoAlterarQtdeBalanca ("Nao")
    bool ImprimeCheque = false; // print cheques (not set by this program)
    bool ChequeAuto = false; // automatic cheque (not set by this program)
    bool CartDefault = false; // comanda mode by default; [CARTAO] CartDefault ("Nao")
    bool PreAtendimento = false; // pre-attendance ticket; [CARTAO] ImpPre ("SIM")
    bool AgrupaItem = false; // group equal items of a comanda; [CARTAO] AgrupaItem ("Sim")
    bool ChecaAberto = false; // check that a comanda is open; [CARTAO] ChecaAberto ("Nao")
    bool PrecoCartConfig = false; // comanda price configured; [CARTAO] PrecoCart ("Nao")
    bool IsPrecoCart = false; // comanda price in use
    bool BlockItem = false; // block comanda items; [CARTAO] BlockItem ("Nao")
    bool PreVenda = false; // pre-sale; [CARTAO] PreVenda ("Nao")
    bool DivideConta = false; // bill splitting; [CARTAO] DivideConta ("Nao")
    bool DesbloqueiaAcServico = false; // the service charge can be changed; [CARTAO] DesbloqueiaAcServico ("Nao")
    QString CaptionServico; // caption of the service charge; [CARTAO] CaptionServico ("Total servico")
    bool NaoMostraInfoCmd = false; // hide comanda information; [CARTAO] NaoMostraInfoCmd ("Nao")
    int TamanhoReferenciaComanda = 0; // length of a comanda reference; [CARTAO] TamanhoReferenciaComanda (10)
    bool NaoMostrarBotaoServico = false; // hide the service button; [CARTAO] NaoMostrarBotaoServico ("Nao")
    bool ValidaComanda = false; // validate comandas; [CARTAO] ValidaComanda ("Nao")
    double TaxaServico = 0.0; // service charge percentage; [CARTAO] TaxaServico (10)
    bool NaoImportarAcrescimoCMD = false; // do not import comanda surcharges; [CARTAO] NaoImportarAcrescimo ("Nao")
    QString sEcf;
    QString PortaEcf;
    QString ModeloImp;
    QString VelocidadeEcf; // fiscal printer identification, port, model and speed (not set by this program)
    bool GravaLog = false; // write operator messages and database retries to the log; set to True before the
                           // configuration is read
    bool CupAdic = false; // additional receipt copy; [CAIXA] CupAdic ("Sim") or [FISCAL] CupAdic ("Nao"), as  says
    bool Cartao = false; // comandas (tab cards) on; [CARTAO] Ativo ("Nao")
    bool RegMesa = false; // table registration (not set by this program)
    bool NChkSR = false;
    bool NChkGT = false;
    bool ErroExtendido = false; // fiscal printer checks (not set by this program)
    bool ImpDadosFisica = false; // print the data of an identified person (not set by this program)
    bool ImpDadosJuridica = false; // print the data of an identified company (not set by this program)
    bool SintAntesZ = false; // summary before the day closing (not set by this program)
    QString NumLaudo; // report number of the software-house record
    int GerCfm = 0;
    int GerDav = 0; // document counters (not set by this program)
    bool TefConfigurado = false; // TEF configured (not set by this program)
    bool TefCartao = false; // card payments through the TEF manager; [TEF] TefCartao ("Nao")
    bool TefCheque = false; // cheque consultation through the TEF manager; [TEF] TefCheque ("Nao")
    bool FastTEF = false; // fast TEF (not set by this program)
    QString sPathCRT;
    QString sPathCHQ;
    QString sNomeCRT;
    QString sNomeCHQ;
    QString JanelaTEF;
    QString Resp;
    QString Mens; // TEF exchange folders, names, window and texts (not set by this program)
    bool TefDedicado = false; // dedicated TEF (not set by this program)
    bool SuprimeBco = false; // suppress the bank line (not set by this program)
    int TimerTef = 0; // TEF timer (not set by this program)
    QString SeparadorDecimal; // decimal separator of the TEF exchange files
    bool ExternalStsTef = false; // the TEF status comes from outside; [TEF] ExternalStsTef ("Nao")
    bool StsProcMsg = false; // process messages while waiting for TEF; [TEF] HabilitaTimer ("Sim")
    int TipoTef = 0; // TEF kind: [GERAL] TipoTef ("0") of the TEF ini file
    QString ModeloTEF; // TEF model; [TEF] ModeloTef
    int Capacidades = 0;
    int Moeda = 0; // TEF capabilities and currency code (from the TEF ini file)
    bool Configurado = false;
    bool GravaTransacoes = false;
    bool TefNaoParcela = false; // TEF configured, record transactions, no instalments
    int SistemaServidor = 0; // server system number; [DATABASE] SistemaServidor ("1")
    bool StatusTef = false; // TEF status (not set by this program)
    QString UrlRest; // address of the credit-sale REST service
    bool DebitoCliRestAtivo = false; // customer credit through REST; [REST] DebitoCliRestAtivo ("Nao")
    QString TokenAppCardapio; // session token of the maker's menu service
    QString TokenAppDelivery_x; // delivery token (not set by this program)
    QString TokenAppQuelto; // session token of the maker's delivery service
    QString TokenQueltoPoint; // session token of the maker's delivery endpoints
    QString TokenQueltoFidelidade; // session token of the maker's loyalty service
    QString UrlQueltoDelivery; // delivery endpoint address answered by the endpoint directory
};

extern TParametrosSistema ParametrosSistema;

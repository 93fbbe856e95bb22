#pragma once
// The enumerations of the TEF component, in the order of their values, and their names as the
// component's log writes them.

#include <QString>

// The acquirer kind of an interface.
enum TVEZuTEFDTipo : int {
    gpNenhum,
    gpTefDial,
    gpTefDisc,
    gpHiperTef,
    gpCliSiTef,
    gpTefGpu,
    gpVeSPague,
    gpBanese,
    gpTefAuttar,
    gpGoodCard,
    gpFoxWin,
    gpCliDTEF,
    gpPetrocard,
    gpCrediShop,
    gpTicketCar,
    gpConvCard,
    gpCappta,
    gpPayGo,
    gpPayGoWeb,
    gpCliSiTefModular,
    gpTefDirecao,
    gpTefDialScopeGetcard,
    gpTefElgin,
};

enum TVEZuTEFDOperacaoMensagem : int {
    opmOK,
    opmYesNo,
    opmExibirMsgOperador,
    opmRemoverMsgOperador,
    opmExibirMsgCliente,
    opmRemoverMsgCliente,
    opmDestaqueVia,
};

enum TVEZuTEFDOperacaoECF : int {
    opeAbreGerencial,
    opeFechaGerencial,
    opePulaLinhas,
    opeSubTotalizaCupom,
    opeFechaCupom,
    opeFechaVinculado,
    opeCancelaCupom,
    opeImprimePagamentos,
};

enum TVEZuTEFDTipoRelatorio : int { trGerencial, trVinculado };

enum TVEZuTEFDInfoECF : int { ineSubTotal, ineEstadoECF, ineTotalAPagar };

enum TVEZuTEFDReqEstado : int {
    reqNenhum,
    reqIniciando,
    reqCriandoArquivo,
    reqAguardandoResposta,
    reqConferindoResposta,
    reqFinalizada,
};

enum TVEZuTEFDRespEstado : int { respNenhum, respAguardandoResposta, respProcessando, respConcluida };

// How a field asked by the pinpad client is typed.
enum TVEZuTEFDCliSiTefOperacaoCampo : int { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };

// The names of the values ("gpCliSiTef", "opmOK", "opeFechaCupom", "ineEstadoECF").
QString NomeTipoTef(TVEZuTEFDTipo tipo);
QString NomeOperacaoMensagem(TVEZuTEFDOperacaoMensagem operacao);
QString NomeOperacaoECF(TVEZuTEFDOperacaoECF operacao);
QString NomeInfoECF(TVEZuTEFDInfoECF operacao);

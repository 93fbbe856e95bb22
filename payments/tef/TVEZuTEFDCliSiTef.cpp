/*
 * Carries out TEF operations through calls to the CliSiTef library instead of exchanged files.
 * Inicializar builds the parameters, configures the library and settles what an earlier run left
 * pending. Each operation resets the prepared replies in Respostas, runs ExecutaFuncao and, on
 * status 0, either prints the receipts or registers the payment through the base class. CNF and
 * NCN meet in FinalizarTransacao, which settles a document once and remembers it. The remaining
 * methods give access to the PIN pad and to other library functions.
 */
#include "payments/tef/TVEZuTEFDCliSiTef.h"

#include "core/ErroIgnorado.h"
#include "core/RotinasTexto.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDRespCliSiTef.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QFile>

namespace {

QByteArray Data(const QDateTime& momento)
{
    return FormatDateTime(QStringLiteral("yyyymmdd"), momento).toLatin1();
}

QByteArray Hora(const QDateTime& momento)
{
    // In this format nn stands for minutes, as mm is the month: five past two and nine seconds in
    // the afternoon gives 140509.
    return FormatDateTime(QStringLiteral("hhnnss"), momento).toLatin1();
}

// Trimmed digits, zero-padded on the left to that width.
QString Preenche(const QString& texto, int largura)
{
    // "12-3" with width 6 gives "000123". Longer input is not cut, so a field wider than its
    // column would shift the ones after it.
    return SoNumeros(texto.trimmed()).rightJustified(largura, QLatin1Char('0'));
}

} // namespace

TVEZuTEFDCliSiTef::TVEZuTEFDCliSiTef(TVEZuTEFD* dono)
    : TVEZuTEFDClass(dono, gpCliSiTef, QStringLiteral("CliSiTef"))
{
    // Errors reported by the library wrapper end up in this interface's log.
    api_.OnErro = [this](const QString& erro) { GravaLog(erro); };
}

TVEZuTEFDRespCliSiTef& TVEZuTEFDCliSiTef::RespCliSiTef()
{
    // The cast is unchecked: it relies on the current answer having been created for gpCliSiTef.
    return static_cast<TVEZuTEFDRespCliSiTef&>(Resp());
}

QString TVEZuTEFDCliSiTef::DeBiblioteca(const QByteArray& texto) const
{
    // UsaUTF8 governs only the text received; ParaBiblioteca sends Windows-1252 in either case.
    return UsaUTF8 ? QString::fromUtf8(texto) : DeWindows1252(texto);
}

QByteArray TVEZuTEFDCliSiTef::ParaBiblioteca(const QString& texto) const
{
    return ParaWindows1252(texto);
}

bool TVEZuTEFDCliSiTef::TrataDescontos() const
{
    // Discounts need all three: an identified software house, a handler that can subtotal the
    // coupon, and payments that the component does not register by itself.
    return !Dono().Identificacao.SoftwareHouse().isEmpty() && Dono().OnComandaECFSubtotaliza
        && !Dono().AutoEfetuarPagamento();
}

// SetInicializado comes last, so an exception on the way leaves the interface uninitialised and
// the next call goes through every step again.
void TVEZuTEFDCliSiTef::Inicializar()
{
    if (Inicializado())
        return;
    // Both events are required up front, before the library is touched, because the interactive
    // operations depend on them to ask the operator.
    if (!OnExibeMenu)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnExibeMenu\" não programado"));
    if (!OnObtemCampo)
        throw EVEZuTEFDErro(QStringLiteral("Evento \"OnObtemCampo\" não programado"));
    api_.SetInicializada(true);
    if (PortaPinPad > 0) {
        bool achou = false;
        // An existing entry is rewritten in place, so calling this again with another port does
        // not leave two PortaPinPad entries.
        for (QString& linha : ParametrosAdicionais) {
            if (linha.startsWith(QStringLiteral("PortaPinPad="))) {
                linha = QStringLiteral("PortaPinPad=") + QString::number(PortaPinPad);
                achou = true;
            }
        }
        if (!achou)
            ParametrosAdicionais << QStringLiteral("PortaPinPad=") + QString::number(PortaPinPad);
    }
    bool temVersao = false;
    for (const QString& linha : ParametrosAdicionais)
        temVersao = temVersao || linha.startsWith(QStringLiteral("VersaoAutomacaoCielo="));
    // The name is padded or cut to exactly 8 characters before the 10 is added: "ABC" gives "ABC",
    // five spaces and "10". An entry supplied by the application takes precedence.
    if (!temVersao && TrataDescontos())
        ParametrosAdicionais << QStringLiteral("VersaoAutomacaoCielo=")
                + Dono().Identificacao.SoftwareHouse().leftJustified(8, QLatin1Char(' '), true) + QStringLiteral("10");
    QStringList partes;
    for (const QString& linha : ParametrosAdicionais) {
        if (!linha.trimmed().isEmpty())
            partes << linha.trimmed();
    }
    // Entries are joined in one bracketed group: "PortaPinPad=3" and "X=1" give
    // "[PortaPinPad=3;X=1]". The two CNPJs, used only when both are present, follow in a group of
    // their own after a semicolon.
    QString parametros
        = partes.isEmpty() ? QString() : QLatin1Char('[') + partes.join(QLatin1Char(';')) + QLatin1Char(']');
    if (!CNPJEstabelecimento.isEmpty() && !CNPJSoftwareHouse.isEmpty())
        parametros += (parametros.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("[ParmsClient=1=")
            + QString::fromLatin1(CNPJEstabelecimento) + QStringLiteral(";2=") + QString::fromLatin1(CNPJSoftwareHouse)
            + QLatin1Char(']');
    GravaLog(QStringLiteral("*** ConfiguraIntSiTefInterativoEx. EnderecoIP: ") + QString::fromLatin1(EnderecoIP)
        + QStringLiteral(" CodigoLoja: ") + QString::fromLatin1(CodigoLoja) + QStringLiteral(" NumeroTerminal: ")
        + QString::fromLatin1(NumeroTerminal) + QStringLiteral(" Resultado: 0")
        + QStringLiteral(" ParametrosAdicionais: ") + parametros);
    const int status
        = api_.ConfiguraIntSiTefInterativo(EnderecoIP, CodigoLoja, NumeroTerminal, 0, ParaBiblioteca(parametros));
    // An empty translation is how success is recognised; a text stops the initialisation.
    const QString erro = TVEZuTEFCliSiTefAPI::TraduzirErroInicializacao(status);
    if (!erro.isEmpty())
        throw EVEZuTEFDErro(erro);
    GravaLog(QStringLiteral(" Inicializado CliSiTEF"));
    // Only possible after the configuration above, since confirming and undoing pending
    // transactions call the library.
    VerificarTransacoesPendentesClass(true);
    SetInicializado(true);
}

void TVEZuTEFDCliSiTef::DesInicializar()
{
    api_.SetInicializada(false);
    TVEZuTEFDClass::DesInicializar();
}

void TVEZuTEFDCliSiTef::AtivarGP()
{
    // The manager here is a library loaded by this program, so there is no separate program to
    // start.
    throw EVEZuTEFDErro(QStringLiteral("CliSiTef não pode ser ativado localmente"));
}

void TVEZuTEFDCliSiTef::VerificarIniciouRequisicao()
{
    // The base class looks for a header in req_; here requests are library calls, so a flag tells
    // whether one is under way.
    if (!iniciouRequisicao_)
        throw EVEZuTEFDErro(QStringLiteral("Nenhuma Requisição Iniciada"));
}

void TVEZuTEFDCliSiTef::CopiarResposta(QString& arquivoBackup)
{
    // The backup remembered from before is removed before a new one is made. If it cannot be
    // deleted the method throws, so the same transaction is not left with two backups to be
    // settled at the next start.
    if (!arqBackUp_.isEmpty() && QFile::exists(arqBackUp_) && !QFile::remove(arqBackUp_))
        throw EVEZuTEFArquivo(QStringLiteral("Não foi possivel apagar o arquivo \"%1\" de backup!").arg(arqBackUp_));
    arqBackUp_.clear();
    TVEZuTEFDClass::CopiarResposta(arquivoBackup);
}

// Differs from the base method in that no request needs to be open and an answer without receipt
// lines ends here silently, with no operator text shown.
void TVEZuTEFDCliSiTef::ProcessarResposta()
{
    GravaLog(QStringLiteral(" ProcessarResposta: ") + Resp().Header);
    Dono().SetEstadoResp(respProcessando);
    if (Resp().QtdLinhasComprovante <= 0)
        return;
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    auto copia = CriarResposta(Tipo());
    copia->Assign(Resp());
    pendentes.Add(std::move(copia));
    try {
        ImprimirRelatorio();
        if (Dono().OnDepoisConfirmarTransacoes)
            Dono().OnDepoisConfirmarTransacoes(pendentes);
    } catch (...) {
        // The list is emptied on failure as well, so a report that did not print is not taken for
        // a pending payment.
        pendentes.Clear();
        throw;
    }
    pendentes.Clear();
}

bool TVEZuTEFDCliSiTef::ProcessarRespostaPagamento(const QString& indiceFPG_ECF, double valor)
{
    // There is no answer file to wait for: CRT and CHQ come here after status 0, with the answer
    // already in Resp(). Passing false keeps that answer in place instead of clearing it.
    RegistraPagamentoAprovado(indiceFPG_ECF, valor, false);
    return true;
}

// Runs a library function to its end and returns its status, where 0 is success. Starting it may
// already finish it.
int TVEZuTEFDCliSiTef::ExecutaFuncao(
    int funcao, const QString& nomeOperacao, double valor, const QByteArray& documento, const QByteArray& restricoes)
{
    int status = IniciarFuncaoInterativa(funcao, nomeOperacao, valor, documento, restricoes);
    // 10000 is not a result but the sign that the dialogue goes on; the continuation then gives
    // the final status.
    if (status == 10000)
        status = ContinuarFuncaoInterativa();
    // A status without a translation shows nothing, so callers must rely on the returned value and
    // not on the message.
    if (status != 0 && ExibirErroRetorno) {
        const QString erro = TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(status);
        if (!erro.isEmpty())
            Dono().DoExibeMsg(opmOK, erro);
    }
    return status;
}

void TVEZuTEFDCliSiTef::ATV()
{
    // Replies prepared for an earlier CHQ or CNC must not answer the questions of this operation.
    Respostas.clear();
    if (ExecutaFuncao(OperacaoATV, QStringLiteral("ATV"), 0, QByteArray(), QByteArray()) == 0)
        ProcessarResposta();
}

bool TVEZuTEFDCliSiTef::ADM()
{
    Respostas.clear();
    const bool ok = ExecutaFuncao(OperacaoADM, QStringLiteral("ADM"), 0, QByteArray(), Restricoes) == 0;
    if (ok)
        ProcessarResposta();
    return ok;
}

bool TVEZuTEFDCliSiTef::CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, int)
{
    // A zero amount skips the check, which would refuse it and also needs an open coupon.
    if (valor != 0)
        VerificarValorTransacao(valor);
    Respostas.clear();
    const QByteArray documento = documentoVinculado.isEmpty() ? DocumentoFiscal : ParaBiblioteca(documentoVinculado);
    // The built-in restriction applies only when the application sets none; Restricoes replaces it
    // and is not added to it.
    const bool ok = ExecutaFuncao(OperacaoCRT, QStringLiteral("CRT"), valor, documento,
                        Restricoes.isEmpty() ? QByteArrayLiteral("[10]") : Restricoes)
        == 0;
    if (ok)
        ProcessarRespostaPagamento(indiceFPG_ECF, valor);
    return ok;
}

bool TVEZuTEFDCliSiTef::CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado,
    const QString& cmc7, QChar tipoPessoa, const QString& documentoPessoa, const QDateTime& dataCheque,
    const QString& banco, const QString& agencia, const QString& agenciaDC, const QString& conta,
    const QString& contaDC, const QString& cheque, const QString& chequeDC, const QString& compensacao)
{
    // The balance check applies only to a cheque tied to a document and with an amount, so a
    // cheque can also be handled outside a sale.
    if (!documentoVinculado.isEmpty() && valor != 0)
        VerificarValorTransacao(valor);
    Respostas.clear();
    // Replies are prepared as "field=value" entries from the data the caller already has. A person
    // type other than 'J' gives 0.
    Respostas << QStringLiteral("501=") + (tipoPessoa == QLatin1Char('J') ? QStringLiteral("1") : QStringLiteral("0"));
    if (!documentoPessoa.isEmpty())
        Respostas << QStringLiteral("502=") + SoNumeros(documentoPessoa);
    if (dataCheque.isValid())
        Respostas << QStringLiteral("506=") + FormatDateTime(QStringLiteral("ddmmyyyy"), dataCheque);
    // With a CMC7 the reply starts with "1:" and carries it whole. Otherwise "0:" is followed by
    // the typed data in fixed columns of 3, 3, 4, 1, 10, 1, 6 and 1, which makes 29 digits; an
    // empty part becomes zeros.
    if (!cmc7.isEmpty())
        Respostas << QStringLiteral("517=1:") + cmc7;
    else
        Respostas << QStringLiteral("517=0:") + Preenche(compensacao, 3) + Preenche(banco, 3) + Preenche(agencia, 4)
                + Preenche(agenciaDC, 1) + Preenche(conta, 10) + Preenche(contaDC, 1) + Preenche(cheque, 6)
                + Preenche(chequeDC, 1);
    const QByteArray documento = documentoVinculado.isEmpty() ? DocumentoFiscal : ParaBiblioteca(documentoVinculado);
    const bool ok = ExecutaFuncao(OperacaoCHQ, QStringLiteral("CHQ"), valor, documento,
                        Restricoes.isEmpty() ? QByteArrayLiteral("[15;25]") : Restricoes)
        == 0;
    if (ok)
        ProcessarRespostaPagamento(indiceFPG_ECF, valor);
    return ok;
}

bool TVEZuTEFDCliSiTef::CNC()
{
    const TVEZuTEFDResp& resposta = Resp();
    // Copied out first, because the other CNC takes references and the operation it runs can
    // change the answer they would point into.
    const QString rede = resposta.Rede, nsu = resposta.NSU, autorizacao = resposta.CodigoAutorizacaoTransacao;
    const QDateTime quando = resposta.DataHoraTransacaoComprovante;
    return CNC(rede, nsu, quando, resposta.ValorTotal, autorizacao);
}

bool TVEZuTEFDCliSiTef::CNC(
    const QString&, const QString& nsu, const QDateTime& dataHoraTransacao, double valor, const QString&)
{
    Respostas.clear();
    // The original amount, date and NSU are prepared as replies to identify the transaction. The
    // network and authorisation code received are not used.
    Respostas << QStringLiteral("146=") + FormatFloat(QStringLiteral("0.00"), valor)
              << QStringLiteral("147=") + FormatFloat(QStringLiteral("0.00"), valor)
              << QStringLiteral("515=") + FormatDateTime(QStringLiteral("ddmmyyyy"), dataHoraTransacao)
              << QStringLiteral("516=") + nsu;
    const bool ok = ExecutaFuncao(OperacaoCNC, QStringLiteral("CNC"), valor, QByteArray(),
                        Restricoes.isEmpty() ? QByteArrayLiteral("[10]") : Restricoes)
        == 0;
    if (ok)
        ProcessarResposta();
    return ok;
}

bool TVEZuTEFDCliSiTef::PRE(double valor, const QString&, int)
{
    Respostas.clear();
    const bool ok = ExecutaFuncao(OperacaoPRE, QStringLiteral("PRE"), valor, QByteArray(), Restricoes) == 0;
    // Only prints the receipts: unlike CRT, no payment is registered on the coupon.
    if (ok)
        ProcessarResposta();
    return ok;
}

void TVEZuTEFDCliSiTef::CNF(
    const QString&, const QString&, const QString& finalizacao, const QString& documentoVinculado)
{
    FinalizarTransacao(true, documentoVinculado, ParaBiblioteca(finalizacao));
}

void TVEZuTEFDCliSiTef::NCN(
    const QString&, const QString&, const QString& finalizacao, double, const QString& documentoVinculado)
{
    FinalizarTransacao(false, documentoVinculado, ParaBiblioteca(finalizacao));
}

// Common end of CNF and NCN: tells the library the outcome and, when undoing, tells the operator.
void TVEZuTEFDCliSiTef::FinalizarTransacao(
    bool confirma, const QString& documentoVinculado, const QByteArray& paramAdic)
{
    Respostas.clear();
    iniciouRequisicao_ = false;
    // Whole entries are compared, so with "123|" recorded, document "12" still goes through. Empty
    // parts are skipped, so an empty document never counts as processed. A repeat returns without
    // reaching the library or the operator.
    if (reimpressao_ || documentosProcessados_.split(QLatin1Char('|'), Qt::SkipEmptyParts).contains(documentoVinculado))
        return;
    documentosProcessados_ += documentoVinculado + QLatin1Char('|');
    QDateTime quando;
    // A fiscal date set by the application serves one transaction only and is cleared, so the next
    // one does not inherit it.
    if (DataHoraFiscal.isValid()) {
        quando = DataHoraFiscal;
        DataHoraFiscal = QDateTime();
    } else {
        quando = Resp().DataHoraTransacaoComprovante;
        // The receipt's own moment is used while it is less than three days old: one from two days
        // ago is kept, one from three days ago or an invalid one gives way to the current time.
        if (!quando.isValid() || quando.date().daysTo(Hoje()) >= 3)
            quando = Agora();
    }
    // With cancelamento_ set, a request to undo is sent as a confirmation too; the operator is
    // then told that the transaction went through and to reprint the coupon.
    const bool confirmar = confirma || cancelamento_;
    GravaLog(QStringLiteral("*** FinalizaTransacaoSiTefInterativo. Confirma: ")
        + (confirmar ? QStringLiteral("SIM") : QStringLiteral("NAO")) + QStringLiteral(" Documento: ")
        + documentoVinculado + QStringLiteral(" Data: ") + QString::fromLatin1(Data(quando)) + QStringLiteral(" Hora: ")
        + QString::fromLatin1(Hora(quando)));
    api_.FinalizaFuncaoSiTefInterativo(
        confirmar ? 1 : 0, ParaBiblioteca(documentoVinculado), Data(quando), Hora(quando), paramAdic);
    if (confirma)
        return;
    if (cancelamento_) {
        Dono().DoExibeMsg(opmOK,
            QStringLiteral("Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\n%1\r\n(Para Cielo utilizar os "
                           "6 últimos dígitos.)")
                .arg(Resp().NSU));
        return;
    }
    // The state only picks the message: 'O', also assumed when the ECF cannot be read, leaves out
    // the request to hold back the coupon.
    QChar estado = QLatin1Char('O');
    try {
        estado = Dono().EstadoECF();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("FinalizarTransacao: estado do ECF não lido, tomado como livre"));
        estado = QLatin1Char('O');
    }
    Dono().DoExibeMsg(opmOK,
        estado == QLatin1Char('O') ? QStringLiteral("Transação não efetuada.")
                                   : QStringLiteral("Transação não efetuada.\r\nFavor reter o Cupom"));
}

bool TVEZuTEFDCliSiTef::CDP(const QString& entidadeCliente, QString& resposta)
{
    // "F" asks for a CPF, "J" for a CNPJ and anything else for a mobile number. An empty resposta,
    // returned as false, stands for an error or an unknown type alike.
    const int tipo = entidadeCliente == QLatin1String("F") ? 1 : entidadeCliente == QLatin1String("J") ? 2 : 3;
    resposta = QString::fromLatin1(ObtemDadoPinPadDiretoEx(tipo, PinPadChaveAcesso, PinPadIdentificador));
    return !resposta.isEmpty();
}

QByteArray TVEZuTEFDCliSiTef::ObtemDadoPinPadDiretoEx(
    int tipoDocumento, const QByteArray& chaveAcesso, const QByteArray& identificador)
{
    QByteArray entrada;
    switch (tipoDocumento) {
    case 1:
        entrada = "011111DIGITE O CPF                    CONFIRME O CPF  |xxx.xxx.xxx-xx  ";
        break;
    case 2:
        entrada = "020808CNPJ Entre os 8 digitos iniciais Confirma os 8 ?|xx.xxx.xxx/     0606CNPJ Entre os 6 digitos "
                  "finais  Confirma os 6 ? |xxxx-xx         ";
        break;
    case 3:
        entrada = "011111NUMERO CELULAR                  CONFIRME NUMERO |(xx) xxxxx-xxxx  ";
        break;
    default:
        return {};
    }
    int status = -1;
    const QByteArray lido = api_.ObtemDadoPinPadDiretoEx(chaveAcesso, identificador, entrada, &status);
    if (status != 0)
        return {};
    // The first four characters returned are not part of the data. For type 2, a slice that starts
    // 1234567806000199 becomes 12345678000199 once the two characters at position 8 are removed.
    QByteArray resultado = lido.mid(4, tipoDocumento == 2 ? 19 : 14);
    // The CNPJ's two entries are separated by the length of the second.
    if (tipoDocumento == 2)
        resultado.remove(8, 2);
    return resultado;
}

// Throwing counterpart of DefineMensagemPermanentePinPad, which hands the status back for the
// caller to judge.
void TVEZuTEFDCliSiTef::ExibirMensagemPinPad(const QString& mensagem)
{
    const int status = DefineMensagemPermanentePinPad(mensagem);
    if (status != 0)
        throw EVEZuTEFDErro(TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(status));
}

int TVEZuTEFDCliSiTef::DefineMensagemPermanentePinPad(const QString& mensagem)
{
    return api_.DefineMensagemPermanentePinPad(ParaBiblioteca(mensagem));
}

int TVEZuTEFDCliSiTef::ObtemQuantidadeTransacoesPendentes(const QDate& data, const QByteArray& cupomFiscal)
{
    // The formatter takes a date with a time, so midnight is added; the format leaves the time
    // out.
    return api_.ObtemQuantidadeTransacoesPendentes(
        FormatDateTime(QStringLiteral("yyyymmdd"), QDateTime(data, QTime(0, 0))).toLatin1(), cupomFiscal);
}

int TVEZuTEFDCliSiTef::EnviaRecebeSiTefDireto(int redeDestino, int funcaoSiTef, int offsetCartao,
    const QByteArray& dadosTx, QByteArray& dadosRx, int& codigoResposta, int tempoEsperaRx,
    const QByteArray& cupomFiscal, bool confirmar)
{
    GravaLog(QStringLiteral("EnviaRecebeSiTefDireto -> Rede:%1, Funcao:%2, OffSetCartao:%3, DadosTX:%4, TimeOut:%5, "
                            "Cupom:%6, %7")
                 .arg(redeDestino)
                 .arg(funcaoSiTef)
                 .arg(offsetCartao)
                 .arg(DeBiblioteca(dadosTx))
                 .arg(tempoEsperaRx)
                 .arg(QString::fromLatin1(cupomFiscal),
                     confirmar ? QStringLiteral("Confirmar") : QStringLiteral("NAO Confirmar")),
        true);
    // Read once, so date and time belong to the same instant even when the call falls at midnight.
    const QDateTime agora = Agora();
    return api_.EnviaRecebeSiTefDireto(redeDestino, funcaoSiTef, offsetCartao, dadosTx, dadosRx, codigoResposta,
        tempoEsperaRx, cupomFiscal, Data(agora), Hora(agora), confirmar, Operador);
}

int TVEZuTEFDCliSiTef::ValidaCampoCodigoEmBarras(const QByteArray& dados, int& tipo)
{
    GravaLog(QStringLiteral("ValidaCampoCodigoEmBarras -> Dados:") + DeBiblioteca(dados));
    return api_.ValidaCampoCodigoEmBarras(dados, tipo);
}

bool TVEZuTEFDCliSiTef::VerificaPresencaPinPad()
{
    GravaLog(QStringLiteral("VerificaPresencaPinpad"));
    return api_.VerificaPresencaPinPad();
}

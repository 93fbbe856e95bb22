/*
 * Runs the request and answer cycle that acquirer interfaces share with an outside TEF manager. An
 * operation begins a request with a three-letter header, fills req_, finishes the request and,
 * where an answer is expected, reads it into resp_. Both objects are reused from one operation to
 * the next, so values needed across a new request must be copied first. Inicializar comes before
 * normal use: it clears leftover exchange files, deals with pending transactions and checks that
 * the manager answers. Most steps are virtual, so a derived interface can replace one and keep the
 * sequence.
 */
#include "payments/tef/TVEZuTEFDClass.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDRespCliSiTef.h"
#include "payments/tef/TVEZuTEFDRespTXT.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Control characters as readable tags.
QString Traduz(const QString& linha)
{
    // Indexed by character code, so the order must not change: a carriage return has code 13,
    // picks the entry "CR" and comes out as "[CR]".
    static const char* const nomes[32] = { "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "TAB", "LF",
        "VT", "FF", "CR", "SO", "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC",
        "FS", "GS", "RS", "US" };
    QString saida;
    for (const QChar c : linha) {
        if (c.unicode() < 32)
            saida += QLatin1Char('[') + QLatin1String(nomes[c.unicode()]) + QLatin1Char(']');
        else
            saida += c;
    }
    return saida;
}

} // namespace

// The answer object is built before the body runs, from the kind alone; the owner is checked first
// in the body because the state resets below go through it.
TVEZuTEFDClass::TVEZuTEFDClass(TVEZuTEFD* dono, TVEZuTEFDTipo tipo, const QString& nome)
    : dono_(dono)
    , tipo_(tipo)
    , nome_(nome)
    , resp_(CriarResposta(tipo))
{
    if (!dono_)
        throw EVEZuTEFDErro(QStringLiteral("TVEZuTEFDClass deve ser criado por TVEZuTEFD"));
    resp_->TipoGP = tipo;
    // Integer division drops the milliseconds: 08:30:15.900 gives 30615. The value lies between 0
    // and 86399.
    IDSeq = Agora().time().msecsSinceStartOfDay() / 1000;
    dono_->SetEstadoReq(reqNenhum);
    dono_->SetEstadoResp(respNenhum);
}

TVEZuTEFDClass::~TVEZuTEFDClass() = default;

// Static and dependent only on the kind, so it serves both the constructor, for the working
// answer, and CNC, for a scratch copy of the same concrete class.
std::unique_ptr<TVEZuTEFDResp> TVEZuTEFDClass::CriarResposta(TVEZuTEFDTipo tipo)
{
    if (tipo == gpCliSiTef)
        return std::make_unique<TVEZuTEFDRespCliSiTef>();
    auto resposta = std::make_unique<TVEZuTEFDRespTXT>();
    resposta->TipoGP = tipo;
    return resposta;
}

QString TVEZuTEFDClass::Local(const QString& nome)
{
    return nome.isEmpty() ? QString() : CaminhoTerminal(nome);
}

void TVEZuTEFDClass::ApagaArquivo(const QString& nome)
{
    if (nome.isEmpty())
        return;
    const QString caminho = Local(nome);
    if (!QFileInfo::exists(caminho))
        return;
    // The result of the removal is not used; the second existence check decides, so a file that
    // vanished in the meantime counts as deleted.
    QFile::remove(caminho);
    if (QFileInfo::exists(caminho))
        throw EVEZuTEFArquivo(QStringLiteral("Erro ao apagar o arquivo:\r\n") + nome);
}

// Only names of the form VEZu_<nome_>_<anything>.tef match, which keeps the backups of differently
// named interfaces apart. A folder that does not exist yields an empty list.
QStringList TVEZuTEFDClass::ArquivosBackup() const
{
    const QDir pasta(Dono().PastaBackup());
    QStringList arquivos;
    const QStringList nomes
        = pasta.entryList({ QStringLiteral("VEZu_") + nome_ + QStringLiteral("_*.tef") }, QDir::Files, QDir::Name);
    for (const QString& nome : nomes)
        arquivos << pasta.filePath(nome);
    return arquivos;
}

void TVEZuTEFDClass::GravaLog(const QString& linha, bool traduz)
{
    const QString texto = traduz ? Traduz(linha) : linha;
    bool tratado = false;
    // The event runs even when no log file is set. If it sets tratado, the line is taken as dealt
    // with and is not written to the file.
    if (dono_->OnGravarLog)
        dono_->OnGravarLog(tipo_, texto, tratado);
    if (tratado || ArqLOG.isEmpty())
        return;
    QFile arquivo(Local(ArqLOG));
    // A log that cannot be written is left alone.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Reapplied at each write, so a file just created by the open above is also limited to its
    // owner.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    arquivo.write(ParaWindows1252(
        QStringLiteral("-- %1 - %2\r\n").arg(FormatDateTime(QStringLiteral("dd/mm hh:nn:ss:zzz"), Agora()), texto)));
}

void TVEZuTEFDClass::VerificaInicializado() const
{
    if (!inicializado_)
        throw EVEZuTEFDGPNaoInicializado(
            QStringLiteral("Gerenciador Padrão: ") + nome_ + QStringLiteral(" não foi inicializado"));
}

bool TVEZuTEFDClass::TransacaoPagamento(const QString& header) const
{
    // The empty test is needed because contains() is true for an empty string, which would make a
    // missing header count as a payment.
    return !header.isEmpty() && QStringLiteral("CRT|CHQ").contains(header);
}

void TVEZuTEFDClass::Inicializar()
{
    if (inicializado_)
        return;
    // These three go before the interface is marked as initialized, so a file that cannot be
    // deleted raises and leaves it uninitialized. The answer file is kept for the inspection
    // below.
    ApagaArquivo(arqTmp_);
    ApagaArquivo(arqReq_);
    ApagaArquivo(arqSTS_);
    // Set before the remaining steps because VerificaAtivo may call AtivarGP, which refuses to run
    // on an uninitialized interface.
    inicializado_ = true;
    GravaLog(nome_ + QStringLiteral(" Inicializado"));
    // An answer left by a manager that refused or timed out is discarded.
    if (!arqResp_.isEmpty() && QFileInfo::exists(Local(arqResp_))) {
        resp_->LeArquivo(Local(arqResp_));
        // Field 9-0 holds the status. Trimming and upper case make " ff" equal to "FF"; an answer
        // with another status stays on disk.
        const QString status = resp_->LeInformacao(9, 0).AsString().trimmed().toUpper();
        if (status == QLatin1String("FF") || status == QLatin1String("101"))
            ApagaArquivo(arqResp_);
    }
    // The leftover was loaded into the working answer, so it is emptied before the pending
    // transactions are examined.
    resp_->Clear();
    VerificarTransacoesPendentesClass(Dono().ConfirmarAntesDosComprovantes);
    VerificaAtivo();
}

void TVEZuTEFDClass::DesInicializar()
{
    inicializado_ = false;
    GravaLog(nome_ + QStringLiteral(" DesInicializado"));
}

// Only the "does not respond" error leads to an automatic start; other errors pass straight
// through. The second ATV is outside the try, so a manager that is still silent after being
// started raises to the caller.
void TVEZuTEFDClass::VerificaAtivo()
{
    try {
        ATV();
    } catch (const EVEZuTEFDGPNaoResponde&) {
        if (!AutoAtivarGP)
            throw;
        Dono().DoExibeMsg(opmOK, QStringLiteral("O Gerenciador Padrão não está ativo e será ativado automaticamente!"));
        AtivarGP();
        ATV();
    }
}

void TVEZuTEFDClass::AtivarGP()
{
    if (gpExeName_.isEmpty())
        throw EVEZuTEFDErro(QStringLiteral("Nome do executável do Gerenciador Padrão não definido"));
    VerificaInicializado();
    const QString programa = Local(gpExeName_);
    // Started detached, so it keeps running independently of this process, with its own folder as
    // working directory.
    QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
    // The pause precedes the focus call because a program that is starting can still take the
    // focus.
    Espera(2000);
    Dono().RestaurarFocoAplicacao();
}

// No answer is read here. A silent manager shows up as the exception that VerificaAtivo catches.
void TVEZuTEFDClass::ATV()
{
    IniciarRequisicao(QStringLiteral("ATV"));
    FinalizarRequisicao();
}

bool TVEZuTEFDClass::OperacaoComResposta(const QString& header, const std::function<void()>& preenche)
{
    IniciarRequisicao(header);
    // ADM has no fields of its own and passes an empty function; calling that would throw.
    if (preenche)
        preenche();
    ComplementarRequisicao();
    FinalizarRequisicao();
    LerRespostaRequisicao();
    // Taken before processing and finishing, which may change the answer, so the result reflects
    // what was read.
    const bool aprovada = resp_->TransacaoAprovada();
    try {
        ProcessarResposta();
    } catch (...) {
        // A failure while processing still finishes the answer and asks for its file to be
        // deleted; the original exception then continues to the caller.
        FinalizarResposta(true);
        throw;
    }
    FinalizarResposta(true);
    return aprovada;
}

bool TVEZuTEFDClass::ADM()
{
    return OperacaoComResposta(QStringLiteral("ADM"), {});
}

bool TVEZuTEFDClass::PRE(double valor, const QString& documentoVinculado, int moeda)
{
    return OperacaoComResposta(QStringLiteral("PRE"), [&] {
        req_.SetDocumentoVinculado(documentoVinculado);
        req_.SetValorTotal(valor);
        req_.SetMoeda(moeda);
    });
}

bool TVEZuTEFDClass::CNC(const QString& rede, const QString& nsu, const QDateTime& dataHoraTransacao, double valor,
    const QString& codigoAutorizacaoTransacao)
{
    return OperacaoComResposta(QStringLiteral("CNC"), [&] {
        req_.SetValorTotal(valor);
        req_.SetRede(rede);
        req_.SetNSU(nsu);
        req_.SetDataHoraTransacaoComprovante(dataHoraTransacao);
        if (!codigoAutorizacaoTransacao.isEmpty())
            req_.SetCodigoAutorizacaoTransacao(codigoAutorizacaoTransacao);
    });
}

bool TVEZuTEFDClass::CNC()
{
    // The fields of the current answer, kept before the request clears it.
    auto copia = CriarResposta(tipo_);
    copia->Assign(*resp_);
    // The lambda reads only from the copy, since it runs after IniciarRequisicao.
    return OperacaoComResposta(QStringLiteral("CNC"), [&] {
        req_.SetDocumentoVinculado(copia->DocumentoVinculado);
        req_.SetValorTotal(copia->ValorTotal);
        req_.SetCMC7(copia->CMC7);
        // A blank means that no person type was given, so the field is left out of the request.
        if (copia->TipoPessoa != QLatin1Char(' '))
            req_.SetTipoPessoa(copia->TipoPessoa);
        req_.SetDocumentoPessoa(copia->DocumentoPessoa);
        req_.SetDataCheque(copia->DataCheque);
        req_.SetRede(copia->Rede);
        req_.SetNSU(copia->NSU);
        req_.SetDataHoraTransacaoComprovante(copia->DataHoraTransacaoComprovante);
        req_.SetCodigoAutorizacaoTransacao(copia->CodigoAutorizacaoTransacao);
        req_.SetBanco(copia->Banco);
        req_.SetAgencia(copia->Agencia);
        req_.SetAgenciaDC(copia->AgenciaDC);
        req_.SetConta(copia->Conta);
        req_.SetContaDC(copia->ContaDC);
        req_.SetCheque(copia->Cheque);
        req_.SetChequeDC(copia->ChequeDC);
        req_.SetMoeda(copia->Moeda);
    });
}

bool TVEZuTEFDClass::CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, int moeda)
{
    // Runs before the request begins. It returns nothing, so a value can be refused only by an
    // exception, and then no request has been started.
    VerificarValorTransacao(valor);
    IniciarRequisicao(QStringLiteral("CRT"));
    req_.SetDocumentoVinculado(documentoVinculado);
    req_.SetValorTotal(valor);
    req_.SetMoeda(moeda);
    ComplementarRequisicao();
    FinalizarRequisicao();
    return ProcessarRespostaPagamento(indiceFPG_ECF, valor);
}

bool TVEZuTEFDClass::CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado,
    const QString& cmc7, QChar tipoPessoa, const QString& documentoPessoa, const QDateTime& dataCheque,
    const QString& banco, const QString& agencia, const QString& agenciaDC, const QString& conta,
    const QString& contaDC, const QString& cheque, const QString& chequeDC, const QString&)
{
    VerificarValorTransacao(valor);
    IniciarRequisicao(QStringLiteral("CHQ"));
    req_.SetDocumentoVinculado(documentoVinculado);
    req_.SetValorTotal(valor);
    req_.SetCMC7(cmc7);
    if (tipoPessoa != QLatin1Char(' '))
        req_.SetTipoPessoa(tipoPessoa);
    req_.SetDocumentoPessoa(documentoPessoa);
    req_.SetDataCheque(dataCheque);
    req_.SetBanco(banco);
    req_.SetAgencia(agencia);
    req_.SetAgenciaDC(agenciaDC);
    req_.SetConta(conta);
    req_.SetContaDC(contaDC);
    req_.SetCheque(cheque);
    req_.SetChequeDC(chequeDC);
    req_.SetMoeda(0);
    ComplementarRequisicao();
    FinalizarRequisicao();
    LerRespostaRequisicao();
    // An answer with status "0" and no receipt lines gets the general processing first; one with,
    // say, 12 lines goes directly to the payment step.
    if (resp_->QtdLinhasComprovante == 0 && resp_->StatusTransacao == QLatin1String("0"))
        ProcessarResposta();
    return ProcessarRespostaPagamento(indiceFPG_ECF, valor);
}

// Sends the confirmation without ComplementarRequisicao and without reading an answer.
void TVEZuTEFDClass::CNF(
    const QString& rede, const QString& nsu, const QString& finalizacao, const QString& documentoVinculado)
{
    IniciarRequisicao(QStringLiteral("CNF"));
    req_.SetDocumentoVinculado(documentoVinculado);
    req_.SetRede(rede);
    req_.SetNSU(nsu);
    req_.SetFinalizacao(finalizacao);
    FinalizarRequisicao();
}

// The overload takes references, so passing the fields of resp_ directly would hand it strings
// that are emptied before they reach the request.
void TVEZuTEFDClass::CNF()
{
    // Copies: the request clears the answer.
    const QString rede = resp_->Rede, nsu = resp_->NSU, finalizacao = resp_->Finalizacao;
    const QString documento = resp_->DocumentoVinculado;
    CNF(rede, nsu, finalizacao, documento);
}

void TVEZuTEFDClass::NCN(const QString& rede, const QString& nsu, const QString& finalizacao, double valor,
    const QString& documentoVinculado)
{
    IniciarRequisicao(QStringLiteral("NCN"));
    req_.SetDocumentoVinculado(documentoVinculado);
    req_.SetRede(rede);
    req_.SetNSU(nsu);
    req_.SetFinalizacao(finalizacao);
    FinalizarRequisicao();
    // For this kind the request is sent but the operator gets no message from here.
    if (tipo_ == gpTefAuttar)
        return;
    QString detalhes;
    if (!rede.isEmpty())
        detalhes += QStringLiteral("Rede: ") + rede + QStringLiteral("\r\n");
    if (!nsu.isEmpty())
        detalhes += QStringLiteral("NSU: ") + nsu + QStringLiteral("\r\n");
    // Zero, the component's default, means that the value is unknown, so the line is omitted.
    if (valor != 0.0)
        detalhes += QStringLiteral("Valor: ") + FormatFloat(QStringLiteral("0.00"), valor);
    Dono().DoExibeMsg(opmOK,
        QStringLiteral("Última Transação TEF foi cancelada")
            + (detalhes.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + detalhes));
}

void TVEZuTEFDClass::NCN()
{
    const QString rede = resp_->Rede, nsu = resp_->NSU, finalizacao = resp_->Finalizacao;
    const QString documento = resp_->DocumentoVinculado;
    // ValorTotal needs no local copy because it is passed by value.
    NCN(rede, nsu, finalizacao, resp_->ValorTotal, documento);
}

bool TVEZuTEFDClass::CDP(const QString& entidadeCliente, QString& resposta)
{
    // Cleared first, so the caller does not find an earlier document if a later step raises.
    resposta.clear();
    IniciarRequisicao(QStringLiteral("CDP"));
    req_.Conteudo.GravaInformacao(6, 0, entidadeCliente);
    ComplementarRequisicao();
    FinalizarRequisicao();
    LerRespostaRequisicao();
    // Copied out before FinalizarResposta, which ends the use of this answer.
    resposta = resp_->DocumentoPessoa;
    const bool aprovada = resp_->TransacaoAprovada();
    FinalizarResposta(true);
    return aprovada;
}

// The base has no pinpad access, so the call raises unless a derived interface overrides it.
void TVEZuTEFDClass::ExibirMensagemPinPad(const QString&)
{
    throw EVEZuTEFDErro(QStringLiteral("ExibirMensagemPinPad não disponível para: ") + NomeClasse());
}

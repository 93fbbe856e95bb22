// The card rows of a sale (Cad_TEF) and of payments outside a sale (CAD_TEF_AVULSO), and the
// printing and saving of TEF receipts.

#include "payments/tef/TDMTef.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/RotinasCodigo.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "core/TextoImpressao.h"
#include "nfce/TDMNfce.h"
#include "payments/TDMPagamentos.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/IdentidadeTef.h"
#include "payments/tef/TTef.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "printing/TImpressao.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>

TDMTef* DMTef = nullptr;

TDMTef::TDMTef(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMTef"));
}

TDMTef::~TDMTef() = default;

void TDMTef::CriaAreas(TModulosSistema& modulos)
{
    TDMNfce::CriaAreas(modulos);
    TDMPagamentos::CriaAreas(modulos);
    modulos.CriaArea(DMTef);
}

namespace {

// Prints the lines, receipt lines in the printer tag language, on the default receipt printer
// through the text front end; a failure is shown to the operator and gives false.
bool ImprimeLinhasTef(const QStringList& linhas, int avanco)
{
    if (!Impressao) {
        MensagemEsc(QStringLiteral("Erro ao iniciar a impressão!\rImpressora não configurada"));
        return false;
    }
    try {
        Impressao->IniciaImpressao(QString());
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
        return false;
    }
    bool impresso = true;
    try {
        int posicao = 0;
        for (const QString& linha : linhas) {
            // Keeps the windows painting during a long receipt while key and mouse events wait;
            // timers and queued calls may still run inside this call.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            Impressao->ImprimeLinha(linha, posicao);
            posicao += Impressao->AlturaTexto(QStringLiteral("A"));
        }
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
        impresso = false;
    }
    try {
        // Runs after a failed line too, so that a started job is closed; `impresso` keeps the
        // earlier failure.
        Impressao->EncerraImpressao(avanco);
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
        impresso = false;
    }
    return impresso;
}

// The widths of the card row's text columns: a longer value would make the insert fail and the
// card, confirmed to the manager, would have no row.
QString Corta(const QString& valor, int largura)
{
    return valor.left(largura);
}

} // namespace

// Inserts one card row and reports a failure itself, so a caller may ignore the result as
// GerarCadTEF does. The coupon number goes to COD_VND_NOTA, the key by which AtualizaStatusTEF and
// TipoTef find the row again.
bool TDMTef::GravaTEF(int Cupom, int Ccd, int Grg, int TipoCartao, double Valor, const QString& Rede,
    const QString& CodRede, const QString& DebCre, const QString& Nsu, const QString& Aut, const QString& Adquirente,
    const QString& status, const QString& cnpj, const QString& numcartao, int Parcelas)
{
    const QString sql = QStringLiteral(
        "INSERT INTO Cad_TEF (COD_VND_NOTA, CCD, GRG, TIPO_CARTAO, VLR_VALOR, REDE_CARTAO, COD_REDE, FLG_DC, NSU, "
        "AUTORIZACAO, REDE_ADQUIRENTE, STS_TRANSACAO, CNPJ, NUM_CARTAO, PARCELAS, ID) VALUES (:piCupom, :piCcd, "
        ":piGrg, :piTipo, :pnValor, :psRede, :psCodRede, :psDc, :psNsu, :psAut, :psAdquirente, :psSts, :psCnpj, "
        ":psCartao, :piParcelas, :piId)");
    const QStringList nomes { QStringLiteral("piCupom"), QStringLiteral("piCcd"), QStringLiteral("piGrg"),
        QStringLiteral("piTipo"), QStringLiteral("pnValor"), QStringLiteral("psRede"), QStringLiteral("psCodRede"),
        QStringLiteral("psDc"), QStringLiteral("psNsu"), QStringLiteral("psAut"), QStringLiteral("psAdquirente"),
        QStringLiteral("psSts"), QStringLiteral("psCnpj"), QStringLiteral("psCartao"), QStringLiteral("piParcelas"),
        QStringLiteral("piId") };
    // The values pair with `nomes` by position, sixteen of each, so a new column needs its entry
    // at the same place in both lists. A masked number of 6 digits, 6 asterisks and 4 digits fits
    // the 16 characters exactly.
    const QVariantList valores { Cupom, Ccd, Grg, TipoCartao, Valor, RemoveAcentos(Rede.trimmed()), CodRede,
        Corta(DebCre, 1), Corta(Nsu, 25), Corta(Aut, 10), Corta(Adquirente, 30), status, Corta(cnpj, 14),
        Corta(numcartao, 16), Parcelas, CodigoHoraCiclo() };
    if (DMDados->ExecutaComandoSql(sql, nomes, valores, false))
        return true;
    MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + sql);
    return false;
}

// Writes a row with status "P" for each card of the session's TEF payment, taking the item's ID as
// coupon number, so those IDs must be set beforehand; a failed row does not stop the following
// ones.
void TDMTef::GerarCadTEF()
{
    if (!SessaoVenda.TEF)
        return;
    for (const auto& item : SessaoVenda.TEF->Itens)
        GravaTEF(item->ID, item->CcdImp, item->GrgImp, item->TipoCartao, item->Valor, item->Rede, item->CodRede,
            item->DC, item->NSU, item->Autorizacao, item->Adquirente, QStringLiteral("P"), item->CNPJ, item->NumCartao,
            item->Parcelas);
}

void TDMTef::AtualizaStatusTEF(int Cupom, const QString& Sts, const QString& Nsu)
{
    QString sql = QStringLiteral("UPDATE cad_tef SET sts_transacao = :psSts WHERE cod_vnd_nota = :piCupom");
    QStringList nomes { QStringLiteral("psSts"), QStringLiteral("piCupom") };
    QVariantList valores { Sts, Cupom };
    // "T" stands for the whole coupon: the NSU filter is left out and each card row of it gets the
    // status.
    if (Nsu != QLatin1String("T")) {
        sql += QStringLiteral(" AND nsu = :psNsu");
        nomes << QStringLiteral("psNsu");
        // Cut as in GravaTEF: a 30-character NSU is stored with 25 and would not match if compared
        // whole.
        valores << Corta(Nsu, 25);
    }
    // A failure is logged and shown to the operator by the statement.
    (void)DMDados->ExecutaComandoSql(sql, nomes, valores, true);
}

// Records a card payment that belongs to no sale; the row has no coupon number, and a failure is
// shown but not returned to the caller.
void TDMTef::GravaTEFAvulso(int TipoCartao, const QString& Rede, const QString& Adquirente, const QString& Nsu,
    const QString& DebCre, const QString& CodRede, double Valor)
{
    const QString sql = QStringLiteral(
        "INSERT INTO CAD_TEF_AVULSO (COD_LOJA, DATA_LANCAMENTO, DATA_OPERACAO, DATAHORA, COD_FUNC_LANCAMENTO, "
        "COD_FUNC_OPERACAO, VLR_VALOR, NSU, TIPO_CARTAO, REDE_CARTAO, COD_REDE, FLG_DC, REDE_ADQUIRENTE) VALUES "
        "(:piLoja, :pdLancamento, :pdOperacao, :pdDataHora, :piFuncLancamento, :piFuncOperacao, :pnValor, :psNsu, "
        ":piTipo, :psRede, :psCodRede, :psDc, :psAdquirente)");
    const QStringList nomes { QStringLiteral("piLoja"), QStringLiteral("pdLancamento"), QStringLiteral("pdOperacao"),
        QStringLiteral("pdDataHora"), QStringLiteral("piFuncLancamento"), QStringLiteral("piFuncOperacao"),
        QStringLiteral("pnValor"), QStringLiteral("psNsu"), QStringLiteral("piTipo"), QStringLiteral("psRede"),
        QStringLiteral("psCodRede"), QStringLiteral("psDc"), QStringLiteral("psAdquirente") };
    // One reading of the clock feeds the three date columns, so near midnight they cannot fall on
    // different days: the day at 00:00, the date alone and the full moment.
    const QDateTime agora = Agora();
    const int operador = CodigoOperadorTef();
    const QVariantList valores { ParametrosSistema.Loja, QDateTime(agora.date(), QTime(0, 0)), agora.date(), agora,
        operador, operador, Valor, Corta(Nsu, 25), TipoCartao, Corta(Rede.trimmed(), 30), Corta(CodRede, 2),
        Corta(DebCre, 1), Corta(Adquirente, 30) };
    if (!DMDados->ExecutaComandoSql(sql, nomes, valores, false))
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + sql);
}

// Gives the FLG_DC letter of the coupon's first row returned, or "F" without a connection or a
// row. The query sets no order, so with several cards on a coupon the letter may come from any of
// them.
QString TDMTef::TipoTef(int Cupom)
{
    if (!DMConnect || !DMConnect->DBVenda)
        return QStringLiteral("F");
    const TResultadoSql linhas
        = DMConnect->DBVenda->Consulta(QStringLiteral("SELECT flg_dc FROM cad_tef WHERE cod_vnd_nota = :piCupom"),
            { QStringLiteral("piCupom") }, { Cupom });
    if (linhas.Linhas.isEmpty())
        return QStringLiteral("F");
    return linhas.Linhas.first().value(0).toString();
}

// Takes the answer from Resp/IntPos.001 and leaves the rest to PrintTEF_NF_Texto, so it must run
// while that file still holds the wanted transaction; an unreadable file is logged without a box.
bool TDMTef::PrintTEF_NF(const QString& PathTEF, bool DuasVias, int ViaTef)
{
    QString resposta;
    if (!LeArquivoTef(CaminhoPastaTef(PathTEF) + QStringLiteral("Resp/IntPos.001"), resposta)) {
        GravaLog(QStringLiteral("TEF sem resposta para imprimir: ") + PathTEF);
        return false;
    }
    return PrintTEF_NF_Texto(resposta, DuasVias, ViaTef);
}

bool TDMTef::PrintTEF_NF_Texto(const QString& Resposta, bool DuasVias, int ViaTef)
{
    GravaLog(QStringLiteral("Imprimindo TEF..."));
    QString erro;
    if (!ConfereContagensTef(Resposta, erro)) {
        MensagemEsc(erro + QStringLiteral("\rO comprovante desta transação não será impresso."));
        return false;
    }
    QStringList linhas;
    MontaViasTextoTef(Resposta, linhas, static_cast<TViaTEF>(ViaTef));
    // An answer without receipt lines is a success: nothing had to be printed, so nothing failed.
    if (linhas.isEmpty())
        return true;
    // The whole set is printed twice in one job with a blank line between: 20 lines become 41.
    if (DuasVias)
        linhas = linhas + QStringList { QString() } + linhas;
    ApagaStsCupom();
    return ImprimeLinhasTef(linhas, 4);
}

bool TDMTef::PrintTEF_NF_TK(int Index, const QString& PathTEF, int ViaTef)
{
    Q_UNUSED(PathTEF);
    GravaLog(QStringLiteral("Gerando impressão TEF..."));
    // The work is queued on this object's thread, so the method returns true before anything is
    // printed, and the result says nothing about the printer. With `this` as context Qt drops the
    // call if the object is destroyed first. The session is read when the call runs, so it must
    // still hold this payment then.
    QMetaObject::invokeMethod(
        this,
        [this, Index, ViaTef] {
            QStringList cliente;
            QStringList estabelecimento;
            SeparaViasTef(Index, cliente, estabelecimento);
            ApagaStsCupom();
            GravaLog(QStringLiteral("Imprimindo TEF..."));
            // The customer's copy is left out when the DANFE already carried it or when the
            // store's copy alone is asked for.
            if (!cliente.isEmpty() && !ViasTef.ImprimiuNoDanfe && ViaTef != vESTABELECIMENTO)
                ImprimeLinhasTef(EscapaTagsImpressao(cliente), 4);
            // A null configuration counts as permission to print; `ViaTef` plays no part in the
            // store's copy.
            const TConfigNFE* config = ParametrosSistema.NF_Config;
            if (!estabelecimento.isEmpty() && !(config && config->NaoImprimirViaTefEstabelecimento))
                ImprimeLinhasTef(EscapaTagsImpressao(estabelecimento), 4);
            // Saved whatever was printed: a copy skipped above or failed at the printer still goes
            // to the file.
            SalvaComprovanteTef(SessaoVenda.TEF ? SessaoVenda.TEF->Numero : 0, Index, estabelecimento, cliente);
        },
        Qt::QueuedConnection);
    return true;
}

void TDMTef::SalvaComprovanteTef(
    int Documento, int Index, const QStringList& Estabelecimento, const QStringList& Cliente)
{
    // Named after the whole document number: receipts of different sales never replace each other.
    const QString pasta = PastaTerminal() + QStringLiteral("LogTef/");
    QString nome = QString::number(Documento);
    // Document 1234 gives 1234.cpv for index 0 and 1234_2.cpv for index 2.
    if (Index > 0)
        nome += QLatin1Char('_') + QString::number(Index);
    QStringList linhas { QStringLiteral("Referente ao cupom ") + QString::number(Documento),
        QString(40, QLatin1Char('-')) };
    // The file is tag text, printed again as it stands: the receipt's lines go in escaped, in a form
    // that needs no resolving later, and only the cut between the copies is a tag.
    const auto texto = [](const QStringList& dados) {
        QStringList escapadas;
        for (const QString& linha : dados)
            escapadas << ResolveDadosImpressao(EscapaTagsImpressao(linha), true);
        return escapadas;
    };
    // The store's copy comes first and the customer's after the cut; the cut is written even when
    // one of them is empty.
    linhas << texto(Estabelecimento) << QString() << QString() << QStringLiteral("</corte_total>") << QString()
           << texto(Cliente) << QString();
    // If the folder cannot be made no write is tried; either failure is logged and the caller is
    // not told.
    if (!CriaPastaPrivadaTef(pasta) || !GravaLinhasTef(pasta + nome + QStringLiteral(".cpv"), linhas, nullptr, true))
        GravaLog(QStringLiteral("Não gravou o comprovante TEF: ") + nome);
}

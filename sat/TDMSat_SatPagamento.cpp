// The card payments of an MF-e: the payment row of the sale in nfe_sat_pagamento, the POS terminals
// of cad_pos and the card steps "2", "3" and "4" handed to the SAT service.

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "sat/ComponenteSat.h"
#include "sat/TDMSat.h"
#include "sat/TServicosSat.h"

namespace {

// Number of polling passes for a card step, with a one-second wait in each, so at least 15 seconds
// go by before a time-out.
constexpr int kEsperaCartao = 15;

// A text as the payment table keeps it: without single quotes and commas.
QString TextoPagamento(const QString& texto)
{
    // Example: "D'OR, 1" becomes "DOR 1". The values are bound as parameters, so this concerns the
    // stored content and not the quoting of the SQL.
    QString t = texto;
    t.remove(QLatin1Char('\'')).remove(QLatin1Char(','));
    return t;
}

// The same, a text that is empty after that kept as one blank (the service's convention).
QString TextoPagamentoOuBranco(const QString& texto)
{
    // Example: "'," loses both characters and is stored as " ". Queries that look for a missing
    // value must therefore trim first, as VerificaCartaoSatPendente does.
    const QString t = TextoPagamento(texto);
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

bool ExistePagamento(int cupom)
{
    // Chooses between update and insert in EnviarPagamentoSAT and serves as the entry check of the
    // card steps.
    return !ConexaoSatFiscal()
                .Consulta(QStringLiteral("select cod_vnd_nota from nfe_sat_pagamento where cod_vnd_nota = :piCup"),
                    { QStringLiteral("piCup") }, { cupom })
                .Linhas.isEmpty();
}

void MostraErroBanco(const std::exception& erro)
{
    // Only reports: the callers return normally afterwards, so their own callers get no sign of
    // the failure.
    GravaLog(MensagemErro(erro));
    MensagemEsc(MensagemErro(erro));
}

} // namespace

void TDMSat::CarregaDadosPos(TTabelaMemoria* lista)
{
    // Queried before the list is touched, so a database error leaves the caller's list as it was.
    const TResultadoSql pos = ConexaoSatFiscal().Consulta(
        QStringLiteral("select cod_pos, rede_pos, serial_pos from cad_pos where chk_ativo = 'T' order by cod_pos"));
    lista->Close();
    lista->CreateDataSet({ QStringLiteral("Codigo"), QStringLiteral("Serial"), QStringLiteral("Rede") });
    lista->Open();
    // The same list may be filled more than once; emptying it keeps terminals of an earlier load
    // from appearing twice.
    lista->EmptyDataSet();
    // The arguments follow the SELECT (code, network, serial), not the field order of the list
    // (code, serial, network). Both texts are QString, so swapping them would compile. They are
    // cut to 20 and 15 characters.
    auto acrescenta = [lista](const QVariant& codigo, const QString& rede, const QString& serial) {
        lista->Append();
        lista->FieldByName(QStringLiteral("Codigo")).SetValue(codigo.toInt());
        lista->FieldByName(QStringLiteral("Serial")).SetValue(serial.left(20));
        lista->FieldByName(QStringLiteral("Rede")).SetValue(rede.left(15));
        lista->Post();
    };
    for (const QVariantList& l : pos.Linhas)
        acrescenta(l.value(0), l.value(1).toString(), l.value(2).toString());
    // This closing entry with code 0 means the list is never empty, so First() below finds a row
    // even when no terminal is active.
    acrescenta(0, QStringLiteral("INDEFINIDO"), QStringLiteral("INDEFINIDO"));
    lista->First();
    // Brings RespostaPos in line with the entry the list now stands on.
    CarregaRPos(lista->FieldByName(QStringLiteral("Codigo")).AsInteger());
}

void TDMSat::CarregaRPos(int Codigo)
{
    const TResultadoSql pos = ConexaoSatFiscal().Consulta(
        QStringLiteral(
            "select cod_pos, serial_pos, rede_pos, codigo_estabelecimento from cad_pos where cod_pos = :piPos"),
        { QStringLiteral("piPos") }, { Codigo });
    // When the code has no row, as is likely for the undefined entry 0, value(0) gives an empty
    // list, and the code becomes 0 and the texts empty. The terminal loaded before is thus not
    // kept.
    const QVariantList l = pos.Linhas.value(0);
    RespostaPos.Codigo = l.value(0).toInt();
    RespostaPos.Serial = l.value(1).toString();
    RespostaPos.Rede = l.value(2).toString();
    RespostaPos.Codigo_Estabelecimento = l.value(3).toString();
}

void TDMSat::EnviarPagamentoSAT(int Cupom, int CodigoPos, double Valor, const QString& Tef)
{
    const QStringList nomes { QStringLiteral("piCup"), QStringLiteral("piPos"), QStringLiteral("pfVlr"),
        QStringLiteral("psSer"), QStringLiteral("psEst"), QStringLiteral("psTef") };
    // Serial and establishment come from RespostaPos, not from CodigoPos, so CarregaRPos must have
    // run for the same terminal beforehand.
    const QVariantList valores { Cupom, CodigoPos, Valor, TextoPagamentoOuBranco(RespostaPos.Serial),
        TextoPagamentoOuBranco(RespostaPos.Codigo_Estabelecimento), TextoPagamentoOuBranco(Tef) };
    try {
        // Keeps one payment row per sale: a second call for the same sale replaces the terminal
        // and the amount. The amount goes into both icms_base and valor_pagamento. Nothing is
        // asked of the service here; the card steps do that later.
        if (ExistePagamento(Cupom))
            ConexaoSatFiscal().Execute(
                QStringLiteral("update nfe_sat_pagamento set cod_pos = :piPos, icms_base = :pfVlr, valor_pagamento = "
                               ":pfVlr, serial_pos = :psSer, codigo_estabelecimento = :psEst, chk_tef = :psTef "
                               "where cod_vnd_nota = :piCup"),
                nomes, valores);
        else
            ConexaoSatFiscal().Execute(
                QStringLiteral("insert into nfe_sat_pagamento (cod_vnd_nota, cod_pos, icms_base, valor_pagamento, "
                               "serial_pos, codigo_estabelecimento, chk_tef) values (:piCup, :piPos, :pfVlr, :pfVlr, "
                               ":psSer, :psEst, :psTef)"),
                nomes, valores);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviarPagamentoSAT: ") + MensagemErro(erro));
        MensagemEsc(QStringLiteral("Erro ao gravar dados para o S@T Fiscal!"));
    }
}

void TDMSat::CarregaPagSat(int Cupom)
{
    // Emptied before the query, so a sale without a payment row does not keep the terminal and
    // authorisation of the previous one.
    RespostaPos.Serial.clear();
    RespostaPos.Rede.clear();
    RespostaPos.Codigo_Estabelecimento.clear();
    RespostaPos.IDPagamento = 0;
    RespostaPos.Codigo_Autorizacao = 0;
    const TResultadoSql r = ConexaoSatFiscal().Consulta(
        QStringLiteral("select serial_pos, rede_cartao, codigo_estabelecimento, id_pagamento, nsu, "
                       "codigo_autorizacao from nfe_sat_pagamento where cod_vnd_nota = :piCup"),
        { QStringLiteral("piCup") }, { Cupom });
    if (r.Linhas.isEmpty())
        return;
    const QVariantList& l = r.Linhas.first();
    RespostaPos.Serial = l.value(0).toString();
    // Here the network is the card's, from the payment row, whereas CarregaRPos fills the same
    // field with the terminal's network from cad_pos.
    RespostaPos.Rede = l.value(1).toString();
    RespostaPos.Codigo_Estabelecimento = l.value(2).toString();
    RespostaPos.IDPagamento = l.value(3).toInt();
    RespostaPos.NSU = l.value(4).toString();
    bool numero = false;
    // The column is text but the field is a number: "012345" gives 12345, while a blank, "A1B2" or
    // a number too large for an int gives 0.
    const int autorizacao = l.value(5).toString().trimmed().toInt(&numero);
    RespostaPos.Codigo_Autorizacao = numero ? autorizacao : 0;
}

void TDMSat::InicializaDadosPOS(int)
{
    RespostaPos.Codigo = 0;
    RespostaPos.IDPagamento = 0;
    RespostaPos.Serial.clear();
    RespostaPos.Rede.clear();
    RespostaPos.Codigo_Estabelecimento.clear();
    RespostaPos.NSU.clear();
    RespostaPos.Resposta_Fiscal.clear();
}

void TDMSat::InicializaPagamentoPOS(int Cupom)
{
    // Memory is reset first, so RespostaPos is cleared even when the delete fails. Once the row is
    // gone, steps "2" and "3" are refused until EnviarPagamentoSAT writes a new one.
    InicializaDadosPOS(Cupom);
    try {
        ConexaoSatFiscal().Execute(QStringLiteral("delete from nfe_sat_pagamento where cod_vnd_nota = :piCup"),
            { QStringLiteral("piCup") }, { Cupom });
    } catch (const std::exception& erro) {
        MostraErroBanco(erro);
    }
}

void TDMSat::GravarDadosPos(int Cupom, const QString& Nsu, const QString& Autorizacao, const QString& Bandeira,
    const QString& Rede, const QString& Documento)
{
    try {
        // An update only: EnviarPagamentoSAT must have made the row. Without it nothing is stored,
        // and no error is raised.
        ConexaoSatFiscal().Execute(
            QStringLiteral("update nfe_sat_pagamento set nsu = :psNsu, codigo_autorizacao = :psAut, bandeira = :psBan, "
                           "rede_cartao = :psRed, documento = :psDoc where cod_vnd_nota = :piCup"),
            { QStringLiteral("psNsu"), QStringLiteral("psAut"), QStringLiteral("psBan"), QStringLiteral("psRed"),
                QStringLiteral("psDoc"), QStringLiteral("piCup") },
            { TextoPagamentoOuBranco(Nsu), TextoPagamentoOuBranco(Autorizacao), TextoPagamentoOuBranco(Bandeira),
                TextoPagamentoOuBranco(Rede), TextoPagamentoOuBranco(Documento), Cupom });
    } catch (const std::exception& erro) {
        MostraErroBanco(erro);
    }
}

void TDMSat::EnviarStatusPagamentoSAT(int Cupom)
{
    try {
        // Only the copy of the card data depends on the payment row; step "4" is sent either way.
        if (ExistePagamento(Cupom)) {
            TCartaoTefSat cartao;
            ServicosSat().PrimeiroCartaoTef(cartao);
            // The document stored is the sale's number, unlike GravarDadosPos, which stores the
            // one it is given. The update must come before the request, because the service can
            // pick the request up as soon as it is written.
            ConexaoSatFiscal().Execute(
                QStringLiteral("update nfe_sat_pagamento set rede_cartao = :psRed, nsu = :psNsu, documento = :psDoc, "
                               "codigo_autorizacao = :psAut, bandeira = :psBan where cod_vnd_nota = :piCup"),
                { QStringLiteral("psRed"), QStringLiteral("psNsu"), QStringLiteral("psDoc"), QStringLiteral("psAut"),
                    QStringLiteral("psBan"), QStringLiteral("piCup") },
                { TextoPagamentoOuBranco(cartao.Rede), TextoPagamentoOuBranco(cartao.NSU), QString::number(Cupom),
                    TextoPagamentoOuBranco(cartao.Autorizacao), TextoPagamentoOuBranco(cartao.Bandeira), Cupom });
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviarStatusPagamentoSAT: ") + MensagemErro(erro));
        MensagemEsc(QStringLiteral("Erro ao gravar dados para o S@T Fiscal!"));
        // Stops here so the service is not asked to work on a row whose card data was not saved.
        return;
    }
    GeraSatDocumento(Cupom, 0, QStringLiteral("4"));
    AguardaRespostaSat(Cupom, kEsperaCartao, false);
}

void TDMSat::VerificarStatusPagamentoSAT(int Cupom)
{
    if (!ExistePagamento(Cupom)) {
        MensagemEnter(QStringLiteral("Pagamento não encontrado!"));
        return;
    }
    GeraSatDocumento(Cupom, 0, QStringLiteral("2"));
    // Reloads after any answer, also a refusal: 'E' with code 5000 returns False but is not -1, so
    // the row is read. After a time-out the code is -1 and RespostaPos stays as it was.
    if (AguardaRespostaSat(Cupom, kEsperaCartao, false) || SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA != -1)
        CarregaPagSat(Cupom);
}

void TDMSat::EnviarRespostaFiscalSAT(int Cupom)
{
    if (!ExistePagamento(Cupom)) {
        MensagemEsc(QStringLiteral("Erro ao enviar Resposta Fiscal!"));
        return;
    }
    GeraSatDocumento(Cupom, 0, QStringLiteral("3"));
    AguardaRespostaSat(Cupom, kEsperaCartao, false);
    // Code and text are tested together: a refusal that itself carries -1 has another text and
    // still goes on to read the fiscal answer. Only a time-out leaves Resposta_Fiscal untouched.
    if (SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA == -1
        && SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA == QLatin1String("Tempo esgotado aguardando resposta!"))
        return;
    const TResultadoSql r = ConexaoSatFiscal().Consulta(
        QStringLiteral("select resposta_fiscal from nfe_sat_pagamento where cod_vnd_nota = :piCup"),
        { QStringLiteral("piCup") }, { Cupom });
    // A missing row or a NULL column gives an empty text here.
    RespostaPos.Resposta_Fiscal = r.Linhas.value(0).value(0).toString().trimmed();
}

void TDMSat::GravarChavePos(int Cupom, const QString& Chave)
{
    try {
        // An empty key is stored as empty, not as one blank; the pending query trims, so it treats
        // both as no key.
        ConexaoSatFiscal().Execute(
            QStringLiteral("update nfe_sat_pagamento set chave_nfe = :psChv where cod_vnd_nota = :piCup"),
            { QStringLiteral("psChv"), QStringLiteral("piCup") }, { TextoPagamento(Chave), Cupom });
    } catch (const std::exception& erro) {
        MostraErroBanco(erro);
    }
}

bool TDMSat::VerificaCartaoSatPendente(int Quantidade)
{
    // A card is pending when it has its card answer and the CF-e key but no fiscal answer yet. An
    // empty NSU is kept as one blank (the service's convention): a blank is no card answer.
    TConsultaBanco& q = *DMDados->qrCartaoSatPendente;
    // The limit is part of the SQL text, not a parameter, and is at least 1: a request for 0 or -3
    // cards still reads one.
    q.SetSQL(QStringLiteral("select top %1 * from nfe_sat_pagamento where (resposta_fiscal is null or "
                            "ltrim(rtrim(resposta_fiscal)) = '') and nsu is not null and ltrim(rtrim(nsu)) <> '' and "
                            "chave_nfe is not null and ltrim(rtrim(chave_nfe)) <> ''")
                 .arg(std::max(Quantidade, 1)));
    // The query stays open, so the caller can read the pending rows from it after a True result.
    q.Open();
    return !q.Eof();
}

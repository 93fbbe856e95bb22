/*
 * Supplies the supervisor's part of the shared authorization dialog: which row to open, which
 * rules it must pass and how an outcome is written down. The right asked for, the mode, the value,
 * the sale and the item are read from the shared EstadoAutorizacao, so they must be set before the
 * dialog runs. The base class drives the steps and leaves the outcome in Situacao, which Registra
 * then copies into the record.
 */
#include "core/TfmAutoriza.h"

#include "core/Autorizacao.h"
#include "core/AutorizacaoTentativas.h"
#include "core/ParametrosSistema.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"

namespace {
constexpr int UsuarioMestre = 1000;
}

TfmAutoriza::TfmAutoriza(QWidget* parent)
    : TfmAutorizacao(QStringLiteral("fmAutoriza"), QString::fromUtf8("Senha de Autorização"),
        QStringLiteral("EdFunCod"), QStringLiteral("EdFunSen"), ParametrosSistema.SoBioGer, parent)
{
    // The base constructor has already created both edits; these public pointers are only second
    // names for the same objects.
    EdFunCod = EdicaoCodigo();
    EdFunSen = EdicaoSenha();
}

TConsultaBanco* TfmAutoriza::Consulta() const
{
    return DMDados->qrSenha;
}

bool TfmAutoriza::AbreConsulta(const QString& texto)
{
    return DMDados->AbreSenhaUsuario(texto);
}

bool TfmAutoriza::AceitaUsuario()
{
    TConsultaBanco* q = Consulta();
    const int codigo = q->FieldByName(QStringLiteral("CODIGO")).AsInteger();
    // Code 1000 passes this test so that the next one refuses it with its own outcome, N1 instead
    // of ND.
    if (DMDados->UsuarioAfastado() && codigo != UsuarioMestre) {
        Recusa(QStringLiteral("Acesso Negado!"), QStringLiteral("ND"));
        return false;
    }
    // The master user authorizes nothing: neither another operator's operation nor its own.
    if (codigo == UsuarioMestre) {
        Recusa(QStringLiteral("Acesso Negado!"), QStringLiteral("N1"));
        return false;
    }
    const QString permissao = EstadoAutorizacao.Permissao;
    // An empty Permissao asks for no particular right, so a user who got this far is accepted.
    if (permissao.isEmpty())
        return true;
    QString valor;
    // Permissao is used as a field name. A lookup that throws becomes the outcome NE instead of
    // leaving the dialog.
    try {
        valor = q->FieldByName(permissao).AsString();
    } catch (const std::exception&) {
        Recusa(QString::fromUtf8("Nível inexistente!"), QStringLiteral("NE"));
        return false;
    }
    if (valor != QLatin1String("T")) {
        Recusa(QStringLiteral("Acesso Negado!"), QStringLiteral("NN"));
        return false;
    }
    return true;
}

void TfmAutoriza::Registra()
{
    TDMDados::TAutorizacao autorizacao;
    autorizacao.tipo = EstadoAutorizacao.Modo;
    autorizacao.status = EstadoAutorizacao.Situacao;
    autorizacao.valor = EstadoAutorizacao.Valor;
    // The outcomes AS, AB and AR keep the authorizer's code; NS, NN or D write 0.
    autorizacao.cod_autoriza
        = EstadoAutorizacao.Situacao.startsWith(QLatin1Char('A')) ? EstadoAutorizacao.CodigoAutorizador : 0;
    // This is the operator logged on, not the one who authorizes; it is 0 when nobody is.
    autorizacao.cod_func = CodigoLogado();
    // The authorization is logged before its row is written, and a row that could not be written is
    // logged by the statement: the authorization stands either way.
    (void)DMDados->GravaAutorizacao(EstadoAutorizacao.Venda, EstadoAutorizacao.Item, autorizacao);
}

TTentativasAcesso& TfmAutoriza::Tentativas() const
{
    return TentativasSupervisor();
}

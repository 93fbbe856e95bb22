#include "core/TDMDados.h"

#include "core/CargaTabela.h"
#include "core/ErroIgnorado.h"
#include "core/RotinasTexto.h"
#include "core/TDMConnect.h"
#include "core/TabelasFiscaisPadrao.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"

namespace {

TConexaoBanco* Venda()
{
    return DMConnect ? DMConnect->DBVenda : nullptr;
}

// Whether the table has no row; raises when it cannot be read.
bool TabelaVazia(const QString& tabela, const QString& coluna)
{
    TConexaoBanco* venda = Venda();
    if (!venda)
        throw std::runtime_error("conexão de vendas inexistente");
    return venda->Consulta(QStringLiteral("SELECT TOP 1 ") + coluna + QStringLiteral(" FROM ") + tabela)
        .Linhas.isEmpty();
}

// The rows of a data file, all in one transaction: a statement that fails is logged and shown, and
// the table stays as it was.
bool GravaCarga(TDMDados& dados, const TCargaTabela& carga, const QString& tabela)
{
    TConexaoBanco* venda = Venda();
    if (!venda)
        return false;
    venda->BeginTrans();
    bool gravou = true;
    if (!carga.CriaTabela.isEmpty() && !venda->TabelaExiste(tabela))
        gravou = dados.ExecutaComandoSql(carga.CriaTabela, true);
    for (int i = 0; gravou && i < carga.Linhas.size(); ++i) {
        const TLinhaCarga& linha = carga.Linhas[i];
        QStringList nomes;
        for (int v = 0; v < linha.Valores.size(); ++v)
            nomes << QStringLiteral("pv%1").arg(v);
        QString sql = QStringLiteral("INSERT INTO ") + tabela;
        if (!linha.Colunas.isEmpty())
            sql += QStringLiteral(" (") + linha.Colunas.join(QStringLiteral(", ")) + QLatin1Char(')');
        sql += QStringLiteral(" VALUES (:") + nomes.join(QStringLiteral(", :")) + QLatin1Char(')');
        gravou = dados.ExecutaComandoSql(sql, nomes, linha.Valores, true);
    }
    if (gravou)
        venda->CommitTrans();
    else
        venda->RollbackTrans();
    return gravou;
}

} // namespace

void TDMDados::VerificaCest()
{
    GravaLog(QStringLiteral("Verificando cest..."));
    bool vazia = true;
    try {
        vazia = TabelaVazia(QStringLiteral("produto_cest"), QStringLiteral("ncm"));
    } catch (const std::exception&) {
        // No table yet (a new database): the list of the file makes it.
        vazia = true;
    }
    if (!vazia)
        return;
    GravaLog(QStringLiteral("Gravando cest..."));
    const TCargaTabela carga = LeArquivoCarga(QStringLiteral("NorvaCest.dll"), QStringLiteral("produto_cest"));
    GravaLog(QStringLiteral("Gravando cest..."));
    GravaCarga(*this, carga, QStringLiteral("produto_cest"));
    GravaLog(QStringLiteral("Finalizado cest!"));
}

void TDMDados::CarregaNCM0104()
{
    GravaLog(QStringLiteral("Verificando ncm_list..."));
    try {
        if (!TabelaVazia(QStringLiteral("ncm_list"), QStringLiteral("ncm")))
            return;
        GravaCarga(*this, LeArquivoCarga(QStringLiteral("ncmlist.dll"), QStringLiteral("ncm_list")),
            QStringLiteral("ncm_list"));
    } catch (const std::exception& erro) {
        // Nothing is shown; a refused file is worth a line in the log.
        GravaLog(QStringLiteral("ncm_list: ") + QString::fromUtf8(erro.what()));
    }
}

void TDMDados::AtualizaIcmsUF()
{
    double icms = -1;
    double fcp = -1;
    AchaIcmsUF(QStringLiteral("AL"), icms, fcp);
    if (icms == 17.0)
        return;
    // The rows are written again only over an emptied table; a failure is logged and shown by the
    // statement, and the next start tries again.
    if (ExecutaComandoSql(QStringLiteral("delete icms_uf"), true))
        (void)ExecutaComandoSql(ComandoIcmsUfPadrao(), true);
}

void TDMDados::AtualizaFcpNcm()
{
    if (AchaFcpNcm(QStringLiteral("1"), QStringLiteral("AL")) == 1.0)
        return;
    if (ExecutaComandoSql(QStringLiteral("delete fcp_ncm"), true))
        (void)ExecutaComandoSql(ComandoFcpNcmPadrao(), true);
}

void TDMDados::AchaIcmsUF(const QString& uf, double& icms, double& fcp)
{
    try {
        TConexaoBanco* venda = Venda();
        if (!venda)
            return;
        const TResultadoSql r = venda->Consulta(
            QStringLiteral("SELECT icms, fcp FROM icms_uf WHERE uf = :psUf"), { QStringLiteral("psUf") }, { uf });
        icms = r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(0).toDouble();
        fcp = r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(1).toDouble();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("AchaIcmsUF %1: aliquotas não lidas").arg(uf));
    }
}

double TDMDados::AchaFcpNcm(const QString& ncm, const QString& uf)
{
    // The state names a column: only the 27 of the table reach the statement.
    const int indice = EstadosFcp().indexOf(uf.trimmed().toUpper());
    TConexaoBanco* venda = Venda();
    if (indice < 0 || !venda)
        return 0;
    const QString sql = QStringLiteral("SELECT [%1] FROM fcp_ncm WHERE ncm = :psNcm").arg(EstadosFcp()[indice]);
    const QString digitos = SoNumeros(ncm);
    QString anterior;
    for (int n = 8; n >= 1; --n) {
        const QString prefixo = digitos.left(n);
        if (n < 8 && prefixo == anterior)
            continue; // a shorter NCM gives the same prefix again
        anterior = prefixo;
        try {
            const TResultadoSql r = venda->Consulta(sql, { QStringLiteral("psNcm") }, { prefixo });
            if (!r.Linhas.isEmpty())
                return r.Linhas.first().value(0).toDouble();
        } catch (const std::exception&) {
            // a failed select counts as no row
            GravaErroIgnorado(QStringLiteral("AchaFcpNcm %1 %2: consulta falhou").arg(prefixo, uf));
        }
    }
    return 0;
}

/*
 * Holds the document services in use: emUso when one was put in place, otherwise the static
 * padrao, whose windows do nothing. An installed object must stay alive until
 * DefineServicosDocumentos replaces it or receives nullptr.
 */
#include "nfce/TServicosDocumentos.h"

#include "platform/maker/NorvaFls.h"

#include <QString>

namespace {

TServicosDocumentos padrao;
TServicosDocumentos* emUso = nullptr;

} // namespace

bool TServicosDocumentos::Ativo() const
{
    return false;
}

void TServicosDocumentos::ReimprimeDocumento(int) { }

void TServicosDocumentos::CancelaVenda() { }

void TServicosDocumentos::AbreImprimeDanfe(bool)
{
    GravaLog(QStringLiteral("Impressão do DANFE não disponível"));
}

void TServicosDocumentos::MostraNfcPendentes(QWidget*) { }

TServicosDocumentos& ServicosDocumentos()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosDocumentos(TServicosDocumentos* servicos)
{
    emUso = servicos;
}

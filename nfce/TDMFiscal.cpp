#include "nfce/TDMFiscal.h"

#include "core/ParametrosSistema.h"
#include "nfce/ConfigFiscalNfe.h"
#include "platform/db/EErroBanco.h"
#include "platform/maker/NorvaFls.h"

TDMFiscal* DMFiscal = nullptr;

TDMFiscal::TDMFiscal(QObject* parent)
    : QObject(parent)
{
}

TDMFiscal::~TDMFiscal()
{
    DataModuleDestroy();
}

void TDMFiscal::IniciaConexao(TConexaoBanco* ConnectionXml, TConexaoBanco* ConectionVenda)
{
    ConexaoXml = ConnectionXml;
    ConexaoVenda = ConectionVenda;
}

void TDMFiscal::DataModuleDestroy()
{
    ConexaoXml = nullptr;
    ConexaoVenda = nullptr;
}

void TDMFiscal::CarregaConfigFiscal()
{
    if (!ParametrosSistema.NF_Config || !ConexaoVenda)
        return;
    try {
        if (!LeConfigFiscal(ConexaoVenda, *ParametrosSistema.NF_Config, false))
            GravaLog(QStringLiteral("Configuração fiscal (nfe_cfg) não encontrada!"));
    } catch (const EErroBanco& erro) {
        GravaLog(erro.Message());
    } catch (const std::exception& erro) {
        GravaLog(QString::fromLocal8Bit(erro.what()));
    }
}

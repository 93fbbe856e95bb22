#include "core/TModulosSistema.h"

#include "core/TConexaoRest.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/maker/NorvaFls.h"

TModulosSistema::TModulosSistema(TModulosSuperiores* superiores)
    : superiores_(superiores)
{
}

TModulosSistema::TModulosSistema(TCriaAreas areas)
    : criaAreas_(areas)
{
}

TModulosSistema::~TModulosSistema()
{
    Libera();
}

void TModulosSistema::DefineSuperiores(TModulosSuperiores* superiores)
{
    superiores_ = superiores;
    if (DadosCriados())
        CriaAreas();
}

void TModulosSistema::DefineAreas(TCriaAreas areas)
{
    criaAreas_ = areas;
    if (DadosCriados())
        CriaAreas();
}

void TModulosSistema::CriaAreas()
{
    if (criaAreas_)
        criaAreas_(*this);
    if (superiores_)
        superiores_->CriaAreas(*this);
}

void TModulosSistema::LiberaAreas()
{
    while (!areas_.empty()) {
        TArea area = std::move(areas_.back());
        areas_.pop_back();
        area.esquece();
        area.objeto.reset();
    }
}

void TModulosSistema::CriaAte(TEtapaModulos ultima)
{
    while (criadas_ <= static_cast<int>(ultima)) {
        const auto etapa = static_cast<TEtapaModulos>(criadas_);
        if (etapa > TEtapaModulos::Dados && !superiores_)
            return;
        Cria(etapa);
        ++criadas_;
    }
}

void TModulosSistema::Libera()
{
    while (criadas_ > 0) {
        --criadas_;
        Libera(static_cast<TEtapaModulos>(criadas_));
    }
}

void TModulosSistema::Cria(TEtapaModulos etapa)
{
    switch (etapa) {
    case TEtapaModulos::Rest:
        GravaLog(QStringLiteral("Criando RST"));
        CriaModulo(rest_, ConexaoRest);
        CriaModulo(bancoXml_, DMBancoXml);
        break;
    case TEtapaModulos::Conexao:
        GravaLog(QStringLiteral("Criando ADO"));
        CriaModulo(connect_, DMConnect);
        break;
    case TEtapaModulos::Dados:
        GravaLog(QStringLiteral("Criando DMD"));
        CriaModulo(dados_, DMDados);
        CriaAreas();
        break;
    case TEtapaModulos::Fiscal:
        GravaLog(QStringLiteral("Criando FIS"));
        superiores_->Cria(etapa);
        break;
    case TEtapaModulos::Vendas:
        GravaLog(QStringLiteral("Criando VND"));
        superiores_->Cria(etapa);
        break;
    }
}

void TModulosSistema::Libera(TEtapaModulos etapa)
{
    switch (etapa) {
    case TEtapaModulos::Rest:
        LiberaModulo(bancoXml_, DMBancoXml);
        LiberaModulo(rest_, ConexaoRest);
        break;
    case TEtapaModulos::Conexao:
        LiberaModulo(connect_, DMConnect);
        break;
    case TEtapaModulos::Dados:
        LiberaAreas();
        LiberaModulo(dados_, DMDados);
        break;
    case TEtapaModulos::Fiscal:
    case TEtapaModulos::Vendas:
        if (superiores_)
            superiores_->Libera(etapa);
        break;
    }
}

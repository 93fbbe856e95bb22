#pragma once
// The technical-responsible part of the fiscal configuration: the identifier and the value of its
// security code (CSRT, a secret kept in the ini file only enciphered).

#include <QString>

class TConfiguracoes;
class TIniFile;

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes& AConfiguracoes);
    virtual ~TRespTecConf();
    TRespTecConf(const TRespTecConf&) = delete;
    TRespTecConf& operator=(const TRespTecConf&) = delete;

    TConfiguracoes& Configuracoes() const { return fpConfiguracoes; }

    int IdCSRT = 0;
    QString CSRT;

    virtual void Assign(const TRespTecConf& DeRespTecConf);
    virtual void GravarIni(TIniFile& AIni) const;
    virtual void LerIni(const TIniFile& AIni);

protected:
    TConfiguracoes& fpConfiguracoes;
};

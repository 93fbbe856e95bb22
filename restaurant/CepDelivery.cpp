#include "restaurant/CepDelivery.h"

#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TVEZuCEP.h"

bool ConsultaCepDelivery(const QString& cep, TEnderecoEncontrado& endereco)
{
    const int servico = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->WSCep : 0;
    if (servico <= 0)
        return false;
    TVEZuCEP consulta;
    consulta.WebService = servico;
    try {
        if (consulta.BuscarPorCEP(DigitosDelivery(cep)) < 1)
            return false;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Consulta CEP: ") + QString::fromUtf8(erro.what()));
        return false;
    }
    endereco = consulta.Enderecos.first();
    return true;
}

QString DigitosDelivery(const QString& texto)
{
    QString d;
    for (const QChar c : texto) {
        if (c.isDigit())
            d += c;
    }
    return d;
}

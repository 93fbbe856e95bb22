#include "tests/printing/ImpressoraTeste.h"

#include "printing/EPosPrinterException.h"

TImpressoraTeste::TImpressoraTeste(TVEZuPosPrinterModelo modelo)
{
    impressora.OnGravarLog = [this](const QByteArray& linha, bool&) { log << linha; };
    impressora.SetModelo(modelo);
    impressora.SetPorta(QStringLiteral("COM1"));
}

QByteArray TImpressoraTeste::Traduz(const QByteArray& tags)
{
    return impressora.TagProcessor().DecodificarTagsFormatacao(tags);
}

QByteArray Hex(const char* hexa)
{
    return QByteArray::fromHex(QByteArray(hexa).replace(' ', ""));
}

QString MensagemDe(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EPosPrinterException& e) {
        return e.Mensagem();
    }
    return QString();
}

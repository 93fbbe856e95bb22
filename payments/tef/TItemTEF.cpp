#include "payments/tef/TItemTEF.h"

#include "core/RespostaTef.h"

bool TItemTEF::LoadFile(const QString& fileName)
{
    QString texto;
    if (!LeArquivoTef(fileName, texto))
        return false;
    DefineTexto(texto);
    return true;
}

void TItemTEF::DefineTexto(const QString& texto)
{
    QString linhas = texto;
    linhas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (linhas.endsWith(QLatin1Char('\n')))
        linhas.chop(1);
    Lines = linhas.isEmpty() ? QStringList() : linhas.split(QLatin1Char('\n'));
}

QString TItemTEF::Texto() const
{
    QString texto;
    for (const QString& linha : Lines)
        texto += linha + QLatin1String("\r\n");
    return texto;
}

void CarregaRespostaItemTef(TItemTEF& item)
{
    TItemTEF lido;
    if (!lido.LoadFile(CaminhoPastaTef(item.Path) + QStringLiteral("Resp/IntPos.001")))
        return;
    const QString nsu = LeCampoTef(QStringLiteral("012-000"), lido.Texto()).trimmed();
    if (item.Lines.isEmpty() || nsu == item.NSU.trimmed())
        item.Lines = lido.Lines;
}

/*
 * Runs the text as UTF-8 through one tag processor shared by all calls, whose events drop or keep
 * content instead of producing printer commands. The result goes back to QString and then through
 * ResolveDadosImpressao.
 */
#include "printing/TextoSemTags.h"

#include "core/TextoImpressao.h"
#include "printing/RegistroTags.h"
#include "printing/TVEZuTagProcessor.h"

namespace {

bool BlocoDeTexto(const QByteArray& tag)
{
    // Names are compared exactly, in the lower-case form with brackets that the processor passes.
    // "<ignorar_tags>" is absent because the processor returns its content before calling the
    // block event.
    static const QList<QByteArray> texto = { "<ad>", "<ae>", "<ce>", "<ean8>", "<ean13>", "<std>", "<inter>",
        "<code11>", "<code39>", "<code93>", "<code128>", "<upca>", "<upce>", "<codabar>", "<msi>", "<code128a>",
        "<code128b>", "<code128c>", "<qrcode>" };
    return texto.contains(tag);
}

TVEZuTagProcessor& Processador()
{
    static TVEZuTagProcessor processador;
    static const bool pronto = [] {
        RegistraTagsPosPrinter(processador);
        processador.OnTraduzirTag = [](const QByteArray&, QByteArray& traduzido) { traduzido.clear(); };
        processador.OnTraduzirTagBloco = [](const QByteArray& tag, const QByteArray& conteudo, QByteArray& traduzido) {
            traduzido = BlocoDeTexto(tag) ? conteudo : QByteArray();
        };
        return true;
    }();
    Q_UNUSED(pronto);
    return processador;
}

} // namespace

QString TextoSemTags(const QString& texto)
{
    return ResolveDadosImpressao(QString::fromUtf8(Processador().DecodificarTagsFormatacao(texto.toUtf8())), false);
}

/*
 * Keeps one list of event-code converters, keyed by document kind, and sends each conversion to
 * the converter of its kind. Registration and lookup pass the kind through the same key function,
 * so "nfe" and "NFe" both become "NFE".
 */
#include "fiscal/model/ConversaoRegistroEventos.h"

#include "fiscal/model/ConversaoEventos.h"

#include <vector>

namespace {

// Filled only at start-up, before any other thread exists, and only read afterwards.
std::vector<TStrToTpEventoDFe>& Registro()
{
    static std::vector<TStrToTpEventoDFe> registro;
    return registro;
}

QString ChaveTipo(const QString& tipo)
{
    QString chave = tipo;
    for (QChar& c : chave)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return chave;
}

} // namespace

void RegistrarStrToTpEventoDFe(TStrToTpEvento conversor, const QString& tipo)
{
    // A null converter is never stored, so the lookup can call what it finds without a check.
    if (!conversor)
        return;
    const QString chave = ChaveTipo(tipo);
    for (const TStrToTpEventoDFe& r : Registro())
        if (r.NomeDFe == chave)
            return;
    Registro().push_back({ conversor, chave });
}

TnfTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& tipo)
{
    const QString chave = ChaveTipo(tipo);
    for (const TStrToTpEventoDFe& r : Registro())
        if (r.NomeDFe == chave)
            return r.StrToTpEventoMethod(ok, s);
    return TnfTpEvento::teNaoMapeado;
}

void RegistraConversoresFiscais()
{
    RegistrarStrToTpEventoDFe(StrToTpEventoNFe, QStringLiteral("NFe"));
}

void LiberaConversoresFiscais()
{
    // From here on each kind gives teNaoMapeado until it is registered again.
    Registro().clear();
}

#include "tests/fakes/maker/TBibliotecaFabricanteFalsa.h"

TBibliotecaFabricanteFalsa::TBibliotecaFabricanteFalsa(TTipo tipo, const QString& pasta, const QString& nome)
    : biblioteca_(QString::fromUtf8(tipo == TTipo::PrePago ? NORVA_FAKE_QELPREPAGO : NORVA_FAKE_NORVAPZO), pasta, nome)
{
    // Resetting calls into the library, so it has to be loaded first.
    if (biblioteca_.Carregada())
        Reinicia();
}

void TBibliotecaFabricanteFalsa::Responde(const QString& funcao, const QString& resposta)
{
    // The temporary UTF-8 buffers last until this call ends, which is enough because the export
    // copies both texts.
    biblioteca_.Funcao<void (*)(const char*, const char*)>("Falso_Responde")(
        funcao.toUtf8().constData(), resposta.toUtf8().constData());
}

QStringList TBibliotecaFabricanteFalsa::Registro() const
{
    return QString::fromUtf8(biblioteca_.Funcao<const char* (*)()>("Falso_Registro")())
        .split(u'\n', Qt::SkipEmptyParts);
}

void TBibliotecaFabricanteFalsa::Reinicia()
{
    biblioteca_.Funcao<void (*)()>("Falso_Reinicia")();
}

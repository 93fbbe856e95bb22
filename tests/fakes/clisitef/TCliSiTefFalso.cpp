#include "tests/fakes/clisitef/TCliSiTefFalso.h"

template <typename F> F TCliSiTefFalso::Funcao(const char* nome) const
{
    return biblioteca_.Funcao<F>(nome);
}

TCliSiTefFalso::TCliSiTefFalso(const QString& pasta, TVariante variante)
    : biblioteca_(
        QString::fromUtf8(variante == TVariante::Completa ? NORVA_FAKE_CLISITEF : NORVA_FAKE_CLISITEF_INCOMPLETA),
        pasta, QStringLiteral("libCliSiTef32I.so"))
{
    if (biblioteca_.Carregada())
        Reinicia();
}

TCliSiTefFalso::~TCliSiTefFalso() = default;

void TCliSiTefFalso::Reinicia()
{
    Funcao<void (*)()>("FalsoCliSiTef_Reinicia")();
}

void TCliSiTefFalso::StatusConfigura(int status)
{
    Funcao<void (*)(int)>("FalsoCliSiTef_StatusConfigura")(status);
}

void TCliSiTefFalso::StatusInicio(int status)
{
    Funcao<void (*)(int)>("FalsoCliSiTef_StatusInicio")(status);
}

void TCliSiTefFalso::Passo(int status, int comando, int campo, const QByteArray& buffer, int minimo, int maximo)
{
    Funcao<void (*)(int, int, int, int, int, const char*)>("FalsoCliSiTef_Passo")(
        status, comando, campo, minimo, maximo, buffer.constData());
}

void TCliSiTefFalso::ExcedeContinua(int bytes)
{
    Funcao<void (*)(int)>("FalsoCliSiTef_ExcedeContinua")(bytes);
}

void TCliSiTefFalso::DadoPinPad(int status, const QByteArray& saida, int tamanho)
{
    Funcao<void (*)(int, const char*, int)>("FalsoCliSiTef_DadoPinPad")(status, saida.constData(), tamanho);
}

void TCliSiTefFalso::DigitoPinPad(int status, const QByteArray& saida, int tamanho)
{
    Funcao<void (*)(int, const char*, int)>("FalsoCliSiTef_DigitoPinPad")(status, saida.constData(), tamanho);
}

void TCliSiTefFalso::Pendentes(int quantidade)
{
    Funcao<void (*)(int)>("FalsoCliSiTef_Pendentes")(quantidade);
}

QStringList TCliSiTefFalso::Registro() const
{
    const QString texto = QString::fromLatin1(Funcao<const char* (*)()>("FalsoCliSiTef_Registro")());
    return texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<QStringList> TCliSiTefFalso::Chamadas(const QString& funcao) const
{
    QList<QStringList> chamadas;
    for (const QString& linha : Registro()) {
        QStringList partes = linha.split(QLatin1Char('|'));
        if (partes.takeFirst() == funcao)
            chamadas << partes;
    }
    return chamadas;
}

/*
 * Keeps up to three fingerprint contexts and gives numbered access to them. Bio_Inicializa must
 * succeed for a number before the other calls have an effect on it; until then, and after
 * Bio_Finaliza, they return false, do nothing or report ErroSemServico. Numbers outside 1 to 3 get
 * the same answers.
 */
#include "sales/BiometriaDigital.h"

#include "platform/devices/TSdkBiometrico.h"
#include "platform/ui/InterfaceOperador.h"

#include <array>
#include <memory>

namespace {

std::array<std::unique_ptr<TSdkBiometrico>, 3> contextos;

// Number 1 is slot 0 and number 3 is slot 2; null covers both a number out of range and an empty
// slot.
TSdkBiometrico* Contexto(int n)
{
    if (n < 1 || n > static_cast<int>(contextos.size()))
        return nullptr;
    return contextos[static_cast<size_t>(n - 1)].get();
}

} // namespace

bool Bio_Inicializa(int n)
{
    if (n < 1 || n > static_cast<int>(contextos.size()))
        return false;
    auto contexto = std::make_unique<TSdkBiometrico>();
    QString erro;
    if (!contexto->Cria(erro)) {
        CaixaMensagem(QStringLiteral("Erro ao inicializar biometria!\r") + erro);
        return false;
    }
    // Stored only after Cria succeeded, so a failure leaves the slot as it was; a context already
    // there is destroyed.
    contextos[static_cast<size_t>(n - 1)] = std::move(contexto);
    return true;
}

bool Bio_AbreDispositivo(int n)
{
    TSdkBiometrico* contexto = Contexto(n);
    if (!contexto)
        return false;
    contexto->Close(contexto->OpenedDeviceID());
    contexto->Open(255);
    return contexto->ErrorCode() == 0;
}

bool Bio_Captura(int n)
{
    TSdkBiometrico* contexto = Contexto(n);
    if (!contexto)
        return false;
    contexto->Capture(1);
    return contexto->ErrorCode() == 0;
}

int Bio_Identifica(int n, int& erro)
{
    // Cleared first, so that a code left from an earlier call is not taken for this one's.
    erro = 0;
    TSdkBiometrico* contexto = Contexto(n);
    if (!contexto) {
        erro = TSdkBiometrico::ErroSemServico;
        return 0;
    }
    contexto->IdentifyUser(contexto->TextEncodeFIR(), 5);
    if (contexto->ErrorCode() != 0) {
        erro = contexto->ErrorCode();
        return 0;
    }
    return contexto->UserID();
}

void Bio_LimpaBase(int n)
{
    if (TSdkBiometrico* contexto = Contexto(n))
        contexto->ClearDB();
}

void Bio_AdicionaDigital(int n, const QString& modelo, int id)
{
    if (TSdkBiometrico* contexto = Contexto(n))
        contexto->AddFIR(modelo, id);
}

void Bio_Finaliza(int n)
{
    if (n >= 1 && n <= static_cast<int>(contextos.size()))
        contextos[static_cast<size_t>(n - 1)].reset();
}

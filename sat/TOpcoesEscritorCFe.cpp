/*
 * Decides whether the CF-e writers put out a signature block, and shapes the key, the Id and the
 * IE they write. The key and Id helpers reduce their input to digits first, so a prefixed and a
 * bare key give the same result. CampoIECFe borrows two switches of the generator's shared options
 * and puts back the values it found.
 */
#include "sat/TOpcoesEscritorCFe.h"

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"

bool EscreveAssinaturaCFe(
    TnfTagAssinatura opcao, const QString& digest, const QString& valor, const QString& certificado)
{
    switch (opcao) {
    case TnfTagAssinatura::taNunca:
        return false;
    case TnfTagAssinatura::taSempre:
        return true;
    case TnfTagAssinatura::taSomenteSeAssinada:
        return !digest.isEmpty() && !valor.isEmpty() && !certificado.isEmpty();
    case TnfTagAssinatura::taSomenteParaNaoAssinada:
        // A partly filled signature fails this test and the one above: with a digest alone,
        // neither conditional option writes the block.
        return digest.isEmpty() && valor.isEmpty() && certificado.isEmpty();
    }
    return false;
}

QString DigitosChaveCFe(const QString& id)
{
    return ApenasDigitos(id);
}

QString IdAssinadoCFe(const QString& id)
{
    const QString digitos = DigitosChaveCFe(id);
    return digitos.isEmpty() ? QString() : QStringLiteral("CFe") + digitos;
}

// The IE: checked padded on the right with blanks to 12 characters, so that a short or empty one
// raises no alert, and written trimmed.
void CampoIECFe(TGerador& gerador, const QString& ID, const QString& IE)
{
    const QString digitos = ApenasDigitos(AparaTexto(IE));
    const QString descricao = QStringLiteral("Inscrição Estadual");
    const bool somenteValidar = gerador.Opcoes->SomenteValidar;
    gerador.Opcoes->SomenteValidar = true;
    // An IE of five digits is checked as those five plus seven blanks; the second call below
    // writes the five alone.
    gerador.wCampo(TnfTipoCampo::tcStrOrig, ID, QStringLiteral("IE"), 2, 14, 1,
        digitos.size() < 12 ? digitos.leftJustified(12, ' ') : digitos, descricao);
    gerador.Opcoes->SomenteValidar = somenteValidar;
    const bool resumido = gerador.Opcoes->TagVaziaNoFormatoResumido;
    gerador.Opcoes->TagVaziaNoFormatoResumido = false;
    gerador.wCampo(TnfTipoCampo::tcStr, ID, QStringLiteral("IE"), 0, 14, 1, digitos, descricao);
    gerador.Opcoes->TagVaziaNoFormatoResumido = resumido;
}

#include "platform/security/BibliotecasSeguranca.h"

#include <libxml/parser.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <QStringList>

#include <cstdlib>
#include <mutex>

namespace {

QStringList& ErrosColetados()
{
    static QStringList erros;
    return erros;
}

// xmlsec reports through this callback instead of writing to stderr.
void ColetaErroXmlSec(const char* /*file*/, int /*line*/, const char* func, const char* errorObject,
    const char* errorSubject, int reason, const char* msg)
{
    QString texto = QString::fromUtf8(msg ? msg : "");
    if (texto.isEmpty()) {
        for (xmlSecSize i = 0; xmlSecErrorsGetMsg(i) != nullptr; ++i)
            if (xmlSecErrorsGetCode(i) == reason) {
                texto = QString::fromUtf8(xmlSecErrorsGetMsg(i));
                break;
            }
    }
    QString linha = QString::fromUtf8(func ? func : "");
    if (errorObject && *errorObject)
        linha += QStringLiteral(" (%1)").arg(QString::fromUtf8(errorObject));
    if (errorSubject && *errorSubject)
        linha += QStringLiteral(" [%1]").arg(QString::fromUtf8(errorSubject));
    linha += QStringLiteral(": ") + texto;
    QStringList& erros = ErrosColetados();
    if (erros.size() < 50)
        erros.append(linha);
}

void Inicia()
{
    // Loading one provider turns off the implicit default one: load both. They are unloaded when the
    // program ends, before the library's own clean-up, so that nothing of them is left behind.
    static OSSL_PROVIDER* padrao = nullptr;
    static OSSL_PROVIDER* legado = nullptr;
    padrao = OSSL_PROVIDER_load(nullptr, "default");
    legado = OSSL_PROVIDER_load(nullptr, "legacy"); // absent module: modern files still open
    std::atexit([] {
        if (legado)
            OSSL_PROVIDER_unload(legado);
        if (padrao)
            OSSL_PROVIDER_unload(padrao);
    });
    ERR_clear_error();

    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
        ErrosColetados().append(QStringLiteral("xmlsec não pôde ser iniciado"));
    xmlSecErrorsSetCallback(ColetaErroXmlSec);
    // Base64 values on one line, as the tax authorities' documents carry them (xmlsec wants a
    // positive line size: one far beyond any certificate).
    xmlSecBase64SetDefaultLineSize(1 << 24);
    xmlSecSetDefaultLineFeed(BAD_CAST "");
}

} // namespace

void IniciaBibliotecasSeguranca()
{
    static std::once_flag feito;
    std::call_once(feito, Inicia);
}

const EVP_MD* AlgoritmoSha1()
{
    static EVP_MD* sha1 = [] {
        IniciaBibliotecasSeguranca();
        EVP_MD* md = EVP_MD_fetch(nullptr, "SHA1", nullptr);
        if (md)
            std::atexit([] { EVP_MD_free(sha1); }); // before the providers are unloaded
        return md;
    }();
    return sha1;
}

QString ErrosOpenSSL()
{
    QStringList linhas;
    unsigned long codigo;
    while ((codigo = ERR_get_error()) != 0) {
        char texto[256];
        ERR_error_string_n(codigo, texto, sizeof texto);
        linhas.append(QString::fromLatin1(texto));
    }
    return linhas.join(QStringLiteral("; "));
}

QString ErrosXmlSec()
{
    QStringList& erros = ErrosColetados();
    const QString texto = erros.join(QStringLiteral("; "));
    erros.clear();
    return texto;
}

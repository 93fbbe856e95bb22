#include "core/CertificadosRaiz.h"

#include "core/ArquivosIni.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/TDFeSSL.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

using TX509 = std::unique_ptr<X509, decltype(&X509_free)>;

// The certificate of a .cer file, DER or PEM.
TX509 LeCertificado(const QByteArray& dados)
{
    const auto* inicio = reinterpret_cast<const unsigned char*>(dados.constData());
    TX509 certificado(d2i_X509(nullptr, &inicio, static_cast<long>(dados.size())), &X509_free);
    if (certificado)
        return certificado;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size())), &BIO_free);
    return TX509(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
}

QByteArray Pem(X509* certificado)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_X509(bio.get(), certificado) != 1)
        return {};
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio.get(), &dados);
    return QByteArray(dados, static_cast<int>(tamanho));
}

} // namespace

QList<TCertificadoRaiz> CertificadosRaizDoEstado(const QString& uf)
{
    if (uf == QLatin1String("AM"))
        return { { QStringLiteral("AM/Autoridade_Certificadora_do_SERPRO_Final_SSL.cer"), QStringLiteral("CA") },
            { QStringLiteral("AM/Autoridade_Certificadora_Raiz_Brasileira_v5.cer"), QStringLiteral("Root") },
            { QStringLiteral("AM/Autoridade_Certificadora_SERPRO_v4.cer"), QStringLiteral("CA") } };
    if (uf == QLatin1String("CE"))
        return { { QStringLiteral("CE/ac_soluti_ssl_ev.cer"), QStringLiteral("CA") },
            { QStringLiteral("CE/Raiz-icp-brasil_v10.cer"), QStringLiteral("Root") } };
    return {};
}

QString PacoteCaSefaz()
{
    return PacoteCAInstalacao();
}

TResultadoCertificados AtualizaCertificadosRaiz(const QString& uf)
{
    TResultadoCertificados resultado;
    QString base = ValorInstalacao(QStringLiteral("CERTIFICADOS"), QStringLiteral("Endereco")).trimmed();
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Without the program's bundle the SEFAZ connections would trust nothing kept here.
    if (PacoteCaSefaz().isEmpty()) {
        resultado.Erro = QString::fromUtf8("Pacote de certificados não configurado");
        return resultado;
    }
    QFile pacote(PacoteCaSefaz());
    QByteArray conteudo;
    if (pacote.open(QIODevice::ReadOnly))
        conteudo = pacote.readAll();
    pacote.close();
    for (const TCertificadoRaiz& certificado : CertificadosRaizDoEstado(uf)) {
        TRequisicaoHttp requisicao;
        requisicao.Url = base + certificado.Caminho;
        const TRespostaHttp resposta = base.isEmpty() ? TRespostaHttp() : ExecutaHttp(requisicao);
        if (base.isEmpty() || resposta.Falhou() || resposta.Status != 200) {
            resultado.Erro = base.isEmpty() ? QString::fromUtf8("Endereço dos certificados não configurado")
                : resposta.Falhou()         ? resposta.TextoErro
                                    : QStringLiteral("%1: status %2").arg(certificado.Caminho).arg(resposta.Status);
            return resultado;
        }
        QFile baixado(PastaPrograma() + QFileInfo(certificado.Caminho).fileName());
        if (baixado.open(QIODevice::WriteOnly | QIODevice::Truncate))
            baixado.write(resposta.Corpo);
        baixado.close();
        const QString esperado = ValorInstalacao(QStringLiteral("CERTIFICADOS"), certificado.Caminho).trimmed();
        const QString digest
            = QString::fromLatin1(QCryptographicHash::hash(resposta.Corpo, QCryptographicHash::Sha256).toHex());
        TX509 x509 = LeCertificado(resposta.Corpo);
        if (esperado.isEmpty() || esperado.compare(digest, Qt::CaseInsensitive) != 0 || !x509
            || X509_check_ca(x509.get()) <= 0) {
            GravaLog(QStringLiteral("Certificado recusado: ") + certificado.Caminho);
            resultado.Recusados << certificado.Caminho;
            continue;
        }
        const QByteArray pem = Pem(x509.get());
        if (pem.isEmpty() || conteudo.contains(pem))
            continue;
        conteudo += pem;
        ++resultado.Instalados;
    }
    resultado.Baixados = true;
    if (resultado.Instalados > 0) {
        QDir().mkpath(QFileInfo(PacoteCaSefaz()).absolutePath());
        if (!pacote.open(QIODevice::WriteOnly | QIODevice::Truncate) || pacote.write(conteudo) != conteudo.size()) {
            resultado.Baixados = false;
            resultado.Erro = pacote.fileName() + QStringLiteral(": ") + pacote.errorString();
            resultado.Instalados = 0;
        }
    }
    return resultado;
}

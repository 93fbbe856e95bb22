/*
 * Turns the ini text of service addresses into lookups by section, service and version. Resolver
 * runs LerSecao on one section after another until an address turns up, and LerSecao calls
 * LerServicoChave for the address and then for the two names that go with it. The lookups only
 * read ini_, which Carrega and Descarrega replace as a whole. VerificaEnderecos parses its own
 * copy of the lines; Carrega does not call it, so a caller that wants the check has to run it
 * first.
 */
#include "fiscal/services/TTabelaServicos.h"

#include "platform/security/EVEZuDFeException.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cmath>

namespace {

// Versions compared in hundredths, as they are written.
int Centesimos(double versao)
{
    // Rounded, not cut: 4.35 * 100 is slightly below 435 in binary and a plain cast would give
    // 434.
    return static_cast<int>(std::lround(versao * 100.0));
}

QString Aspas(const QString& texto)
{
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

bool EhNomeDeSecao(const QString& chave)
{
    return chave.compare(QLatin1String("Usar"), Qt::CaseInsensitive) == 0
        || chave.compare(QLatin1String("WSDL"), Qt::CaseInsensitive) == 0
        || chave.compare(QLatin1String("SoapAction"), Qt::CaseInsensitive) == 0;
}

bool EnderecoHttps(const QString& valor)
{
    // The ampersand is among the refused characters, so a service address with two query
    // parameters ("?a=1&b=2") does not pass.
    static const QRegularExpression proibidos(QStringLiteral("[\\s\"'<>&\\\\]"));
    if (proibidos.match(valor).hasMatch())
        return false;
    const QUrl url(valor, QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty() && url.userInfo().isEmpty();
}

// An address printed on the NFC-e: as the state publishes it, with or without scheme.
bool EnderecoImpresso(const QString& valor)
{
    // A query is accepted only after a slash: "host.br/qr?p=1" matches, "host.br?p=1" does not.
    static const QRegularExpression forma(QStringLiteral(
        "^(?:[Hh][Tt][Tt][Pp][Ss]?://)?[A-Za-z0-9.-]+(?::[0-9]{1,5})?(?:/[A-Za-z0-9._~!$()*+,;=:@%/?-]*)?$"));
    return forma.match(valor).hasMatch();
}

} // namespace

QString FormatarVersaoServico(double Versao)
{
    if (Versao <= 0)
        return QString();
    return QString::number(Versao, 'f', 2);
}

double StrToVersaoServico(const QString& texto)
{
    QString numero = texto.trimmed();
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0;
}

void TTabelaServicos::Carrega(const QStringList& linhas)
{
    ini_ = TIniFile::DeTexto(linhas.join(QLatin1Char('\n')));
    carregada_ = true;
}

void TTabelaServicos::Descarrega()
{
    ini_ = TIniFile::DeTexto(QString());
    carregada_ = false;
}

QString TTabelaServicos::LerServicoChave(const QString& secao, const QString& servico, double& Versao) const
{
    if (!ini_.SectionExists(secao))
        return QString();
    // The underscore belongs to the prefix, so that a service is not taken for a longer name that
    // begins with it.
    const QString prefixo = servico.toUpper() + QLatin1Char('_');
    const QString exata = ini_.ReadString(secao, prefixo + QString::number(Versao, 'f', 2), QString());
    if (Versao > 0 && !exata.isEmpty())
        return exata;

    int achada = 0;
    QString chaveAchada;
    // Looks for the closest lower version: asked for 4.00 with keys 2.00, 3.10 and 5.00, achada
    // goes to 200 and then 310, 500 is above the limit, and Versao leaves as 3.1. A suffix that is
    // no number counts as 0 and is passed over.
    const int pedida = Centesimos(Versao);
    if (Versao > 0) {
        for (const QString& chave : ini_.ReadSection(secao)) {
            if (!chave.toUpper().startsWith(prefixo))
                continue;
            const int versaoChave = Centesimos(StrToVersaoServico(chave.mid(prefixo.size())));
            if (versaoChave > 0 && versaoChave <= pedida && versaoChave > achada) {
                achada = versaoChave;
                chaveAchada = chave;
            }
        }
    }
    // Becomes 0 when no versioned key fits, even if the key without version turns out to be absent
    // too.
    Versao = achada / 100.0;
    return ini_.ReadString(secao, achada == 0 ? servico : chaveAchada, QString());
}

void TTabelaServicos::LerSecao(
    const QString& secao, const QString& servico, double& Versao, TServicoTabela& achado) const
{
    achado.URL = LerServicoChave(secao, servico, Versao);
    achado.Secao = secao;
    // The names are looked up from the version found for the address, not from the one asked for.
    // Each lookup gets a fresh copy because LerServicoChave overwrites its version argument.
    double versaoNome = Versao;
    achado.Servico = LerServicoChave(ini_.ReadString(secao, QStringLiteral("WSDL"), QString()), servico, versaoNome);
    versaoNome = Versao;
    achado.SoapAction
        = LerServicoChave(ini_.ReadString(secao, QStringLiteral("SoapAction"), QString()), servico, versaoNome);
}

TServicoTabela TTabelaServicos::Resolver(
    const QString& secao, const QString& servico, double Versao, const QString& NomeArquivo) const
{
    TServicoTabela achado;
    double versaoTrabalho = Versao;
    LerSecao(secao, servico, versaoTrabalho, achado);
    QString atual = secao;
    QStringList visitadas;
    // Each pass records its section before moving on, so a chain such as A, B, a stops with the
    // circular message instead of running forever. The comparison ignores case, as section names
    // do.
    while (achado.URL.isEmpty()) {
        if (!atual.isEmpty() && visitadas.contains(atual, Qt::CaseInsensitive))
            throw EVEZuDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão ") + Aspas(atual)
                + QStringLiteral(" no arquivo ") + Aspas(NomeArquivo));
        visitadas << atual;
        if (!ini_.SectionExists(atual))
            throw EVEZuDFeException(QStringLiteral("Sessão ") + Aspas(atual)
                + QStringLiteral(", não encontrada no arquivo ") + Aspas(NomeArquivo));
        const QString usar = ini_.ReadString(atual, QStringLiteral("Usar"), QString());
        if (usar.isEmpty())
            throw EVEZuDFeException(QStringLiteral("URL para o serviço ") + Aspas(servico)
                + QStringLiteral(" não encontrada na sessão ") + Aspas(atual) + QStringLiteral(" no arquivo ")
                + Aspas(NomeArquivo));
        atual = usar;
        // The failed lookup may have lowered the version, to 0 for instance; without this reset
        // the next section would be searched only for its key without version.
        versaoTrabalho = Versao;
        LerSecao(atual, servico, versaoTrabalho, achado);
    }
    achado.Versao = versaoTrabalho;
    return achado;
}

QString TTabelaServicos::VerificaEnderecos(const QStringList& linhas)
{
    const TIniFile ini = TIniFile::DeTexto(linhas.join(QLatin1Char('\n')));
    const QStringList secoes = ini.ReadSections();
    // Sections of addresses: those a lookup names (model, authoriser, environment) and those "Usar"
    // leads to. Only the other sections that "WSDL" or "SoapAction" name hold names, not addresses.
    static const QRegularExpression secaoLookup(
        QStringLiteral("^[^_]+_[^_]+_[PH]$"), QRegularExpression::CaseInsensitiveOption);
    // Collected in a first pass over the whole table, because a section may be named by one that
    // comes later. Names are kept in upper case so that references written in another case still
    // meet.
    QSet<QString> deEnderecos;
    QSet<QString> deNomes;
    for (const QString& secao : secoes) {
        if (secaoLookup.match(secao).hasMatch())
            deEnderecos.insert(secao.toUpper());
        const QString usar = ini.ReadString(secao, QStringLiteral("Usar"), QString());
        if (!usar.isEmpty())
            deEnderecos.insert(usar.toUpper());
        for (const char* chave : { "WSDL", "SoapAction" }) {
            const QString nomeada = ini.ReadString(secao, QLatin1String(chave), QString());
            if (!nomeada.isEmpty())
                deNomes.insert(nomeada.toUpper());
        }
    }
    for (const QString& secao : secoes) {
        // A section used both for names and for addresses is still checked, and so is one that no
        // other section mentions.
        if (deNomes.contains(secao.toUpper()) && !deEnderecos.contains(secao.toUpper()))
            continue;
        for (const QString& chave : ini.ReadSection(secao)) {
            const QString valor = ini.ReadString(secao, chave, QString());
            if (valor.isEmpty() || EhNomeDeSecao(chave))
                continue;
            // The key chooses the test: "URL-" keys may hold http or no scheme at all, the others
            // need https. The first refused value ends the check and its section and key go into
            // the message.
            const bool impresso = chave.startsWith(QLatin1String("URL-"), Qt::CaseInsensitive);
            if (impresso ? !EnderecoImpresso(valor) : !EnderecoHttps(valor))
                return QStringLiteral("[%1] %2: endereço recusado (%3)")
                    .arg(secao, chave,
                        impresso ? QStringLiteral("endereço impresso inválido") : QStringLiteral("não é https"));
        }
    }
    return QString();
}

/*
 * Finds municipalities by code or by name in two lists read by the same parser: the cache file of
 * a chosen folder first, then the built-in table. The free functions at the end set the folder on
 * the shared lookup and then search it, so that folder stays set until the next call changes it.
 * Both searches run from the first record to the last and stop at the first match, which lets a
 * cache file record take precedence over the built-in one.
 */
#include "fiscal/services/MunicipiosIBGE.h"

#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "platform/os/CodePage.h"
#include "platform/os/PastaTerminal.h"
#include "platform/security/EVEZuDFeException.h"
#include "resources/TabelaMunicipios.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace {

using Lista = std::vector<TMunicipiosIBGE::Municipio>;

QString TextoDoArquivo(const QByteArray& bytes)
{
    // Files written on Windows tills are in the ANSI code page; ours are UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion to QString runs the decoder, so it must come before hasError is asked. One
    // invalid sequence, such as the single byte E3 of an ANSI "São", sends the whole file to the
    // Windows-1252 reading.
    QString texto = utf8(bytes);
    return utf8.hasError() ? DeWindows1252(bytes) : texto;
}

Lista LeRegistros(const QByteArray& bytes)
{
    Lista lista;
    const QStringList linhas = TextoDoArquivo(bytes).split(u'\n');
    for (const QString& bruta : linhas) {
        const QString linha = bruta.trimmed();
        // A bar at index 2 means a two-character first field: "35|SP" is skipped, while
        // "3550308|São Paulo|35|SP" goes on and gives code 3550308, state code 35 and UF "SP".
        if (linha.isEmpty() || linha.startsWith(u'#') || linha.indexOf(u'|') == 2)
            continue; // blank, comment or state record
        const QStringList campos = linha.split(u'|');
        if (campos.size() < 4)
            continue;
        bool ok = false;
        TMunicipiosIBGE::Municipio municipio;
        municipio.codigo = campos.at(0).trimmed().toInt(&ok);
        if (!ok)
            continue;
        municipio.nome = campos.at(1).trimmed();
        // Unlike the municipality code, a state code that is not a number does not drop the
        // record; it becomes 0.
        municipio.codigoUF = campos.at(2).trimmed().toInt();
        municipio.UF = campos.at(3).trimmed().toUpper();
        lista.push_back(municipio);
    }
    return lista;
}

// Both sides of a name comparison must pass through here: " são  paulo" and "São Paulo" both
// become "SAO PAULO".
QString NomeComparavel(const QString& nome)
{
    return TiraAcentos(nome).toUpper().simplified();
}

} // namespace

struct TMunicipiosIBGE::Dados {
    // Unset until the first search, which tells a table not yet read from one that gave no
    // records.
    std::optional<Lista> embutida;
    QString pasta;
    QString arquivoLido;
    QDateTime modificadoEm;
    Lista cache;

    const Lista& Embutida()
    {
        if (!embutida)
            embutida = LeRegistros(TabelaMunicipiosIBGE());
        return *embutida;
    }

    // The municipalities of the cache file of the folder, reread when the file changes.
    const Lista& Cache(const QString& nomeArquivo)
    {
        const QString caminho = QDir(pasta).filePath(nomeArquivo);
        const QFileInfo info(caminho);
        const QDateTime modificado = info.exists() ? info.lastModified() : QDateTime();
        // A missing file counts as an invalid time, so deleting the file also shows as a change
        // and empties the list. The path is compared too, because the folder can change between
        // calls.
        if (caminho != arquivoLido || modificado != modificadoEm) {
            arquivoLido = caminho;
            modificadoEm = modificado;
            cache.clear();
            QFile arquivo(caminho);
            if (info.exists() && arquivo.open(QIODevice::ReadOnly))
                cache = LeRegistros(arquivo.readAll());
        }
        return cache;
    }
};

TMunicipiosIBGE::TMunicipiosIBGE()
    : dados_(std::make_unique<Dados>())
{
}

// Defined here because unique_ptr needs the complete Dados to destroy it, and the header only
// declares that type.
TMunicipiosIBGE::~TMunicipiosIBGE() = default;

void TMunicipiosIBGE::DefinePasta(const QString& pasta)
{
    dados_->pasta = pasta;
}

bool TMunicipiosIBGE::BuscarPorCodigo(int codigo, Municipio& municipio)
{
    // Both lists are fetched before the loop starts, so each search looks at the cache file's time
    // again, and the first one parses the built-in table even if the cache file has the answer.
    for (const Lista* lista : { &dados_->Cache(NomeArquivoCache), &dados_->Embutida() })
        for (const Municipio& m : *lista)
            if (m.codigo == codigo) {
                municipio = m;
                return true;
            }
    return false;
}

bool TMunicipiosIBGE::BuscarPorNome(const QString& nome, const QString& UF, Municipio& municipio)
{
    const QString procurado = NomeComparavel(nome);
    const QString uf = UF.trimmed().toUpper();
    // The state is compared first, which spares normalising the names of other states.
    for (const Lista* lista : { &dados_->Cache(NomeArquivoCache), &dados_->Embutida() })
        for (const Municipio& m : *lista)
            if (m.UF == uf && NomeComparavel(m.nome) == procurado) {
                municipio = m;
                return true;
            }
    return false;
}

TMunicipiosIBGE& MunicipiosIBGE()
{
    static TMunicipiosIBGE compartilhado;
    return compartilhado;
}

namespace {

void ApontaPasta(const QString& APath)
{
    // The folder is set on every call, blank path included, so that a folder given by an earlier
    // call does not carry over.
    MunicipiosIBGE().DefinePasta(APath.trimmed().isEmpty() ? PastaTerminal() : APath);
}

} // namespace

QString ObterNomeMunicipio(int ACodMun, QString& xUF, const QString& APath, bool ARaiseException)
{
    // Cleared before the checks so that no failure leaves the caller's old state in it.
    xUF.clear();
    if (!ValidarCodigoUF(QString::number(ACodMun).left(2).toInt()))
        return QString();
    ApontaPasta(APath);
    TMunicipiosIBGE::Municipio municipio;
    if (!MunicipiosIBGE().BuscarPorCodigo(ACodMun, municipio)) {
        if (ARaiseException)
            throw EVEZuDFeException(
                QStringLiteral("Município de código %1 não encontrado na tabela do IBGE.").arg(ACodMun));
        return QString();
    }
    xUF = municipio.UF;
    return municipio.nome;
}

int ObterCodigoMunicipio(const QString& xMun, const QString& xUF, const QString& APath)
{
    ApontaPasta(APath);
    TMunicipiosIBGE::Municipio municipio;
    return MunicipiosIBGE().BuscarPorNome(xMun, xUF, municipio) ? municipio.codigo : 0;
}

/*
 * Puts an SQLite VFS in front of the default one and keeps, per file, what is needed to rebuild
 * its last synced contents. Opened files are wrapped; a write or truncation first saves the old
 * blocks it touches, and a successful sync drops them and takes the current size as the new
 * baseline. CortaEnergia turns these records into full images, and VoltaEnergia writes the images
 * over the files once the connections are closed. The objects share one state, reached through the
 * global pointer and through pAppData, whose mutex guards the records.
 */
#include "tests/support/TDiscoObservado.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace {

// Unit in which old contents are kept. It need not match the engine's page size, since a write is
// widened to the blocks it touches.
constexpr qint64 kBloco = 4096;

// What a watched file held at its last sync: its size then, and the old contents of each block
// written since (the blocks not written still hold what was synced).
struct TArquivoDuravel {
    qint64 TamanhoSincronizado = 0;
    // The last block is short when the synced size is no multiple of kBloco: with 10000 bytes
    // synced, block 2 starts at 8192 and holds 1808.
    QMap<qint64, QByteArray> BlocosAntigos; // block number -> its synced bytes
};

} // namespace

// Trava guards Arquivos, Cortada and Imagem. Ativo and Sincronias are atomic because the file
// calls use them without holding it.
struct TDiscoObservado::TEstado {
    sqlite3_vfs Vfs {};
    sqlite3_vfs* Real = nullptr;
    std::atomic<bool> Ativo { false };
    std::atomic<int> Sincronias { 0 };
    std::mutex Trava;
    QHash<QString, TArquivoDuravel> Arquivos; // by the engine's full path
    bool Cortada = false;
    QHash<QString, QByteArray> Imagem; // the files at the cut, as the disk kept them
};

namespace {

// The layer, made by the first object and kept for the program's life (connections may outlive any
// object).
TDiscoObservado::TEstado* camada = nullptr;

bool Observando()
{
    return camada && camada->Ativo.load();
}

// Base has to stay the first member, because the engine's sqlite3_file pointer is cast to this
// type. The real layer's file object lies right behind, in the same allocation, which szOsFile
// makes large enough for both.
struct TArquivoObservado {
    sqlite3_file Base; // pMethods: Metodos
    // Owned by the open file: made in Abre, deleted in Fecha.
    QString* Caminho; // null: a file not watched (temporary files)
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// The file as the disk keeps it: its synced size, each block written since as it was synced.
QByteArray ImagemDe(const QString& caminho, const TArquivoDuravel& duravel)
{
    // The callers hold Trava. Example: 8192 bytes were synced, then block 1 was rewritten and 4096
    // bytes appended; block 0 comes from the file, block 1 from the kept copy, and the appended
    // bytes are cut off.
    QFile atual(caminho);
    QByteArray bytes;
    if (atual.open(QIODevice::ReadOnly))
        bytes = atual.readAll();
    const qint64 tamanho = duravel.TamanhoSincronizado;
    // A truncation since the sync may have left the file shorter than its synced size; the padding
    // makes room for the kept blocks copied below.
    if (bytes.size() < tamanho)
        bytes.append(QByteArray(static_cast<int>(tamanho - bytes.size()), '\0'));
    // Kept blocks end within the synced size, so these copies stay inside the buffer.
    for (auto bloco = duravel.BlocosAntigos.cbegin(); bloco != duravel.BlocosAntigos.cend(); ++bloco)
        std::memcpy(bytes.data() + bloco.key() * kBloco, bloco.value().constData(), bloco.value().size());
    bytes.truncate(static_cast<int>(tamanho));
    return bytes;
}

TArquivoObservado* De(sqlite3_file* arquivo)
{
    return reinterpret_cast<TArquivoObservado*>(arquivo);
}

int Fecha(sqlite3_file* arquivo)
{
    TArquivoObservado* a = De(arquivo);
    const int rc = a->Real()->pMethods->xClose(a->Real());
    delete a->Caminho;
    a->Caminho = nullptr;
    return rc;
}

int Le(sqlite3_file* arquivo, void* destino, int quantos, sqlite3_int64 inicio)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xRead(a->Real(), destino, quantos, inicio);
}

// Keeps the synced bytes of the blocks of [inicio, fim) that were not kept since the last sync; false
// when they could not be read.
bool GuardaBlocos(TArquivoObservado* a, qint64 inicio, qint64 fim)
{
    // Callers make sure that Caminho is set and an object is watching, so both pointers are valid
    // here.
    TDiscoObservado::TEstado& estado = *camada;
    const std::lock_guard trava(estado.Trava);
    if (!estado.Arquivos.contains(*a->Caminho)) {
        // A file first written while watched: what it held is on the disk.
        sqlite3_int64 tamanho = 0;
        a->Real()->pMethods->xFileSize(a->Real(), &tamanho);
        estado.Arquivos[*a->Caminho].TamanhoSincronizado = tamanho;
    }
    TArquivoDuravel& duravel = estado.Arquivos[*a->Caminho];
    // Bytes past the synced size were not on the disk, so there is nothing old to keep there. With
    // 10000 synced, a write of 5000 at 8200 is limited to 10000 and keeps block 2 alone.
    fim = std::min(fim, duravel.TamanhoSincronizado);
    for (qint64 bloco = inicio / kBloco; bloco * kBloco < fim; ++bloco) {
        // The first copy since the sync is the durable one; reading the block again would pick up
        // bytes that were written but not synced.
        if (duravel.BlocosAntigos.contains(bloco))
            continue;
        const qint64 de = bloco * kBloco;
        const qint64 tamanho = std::min(kBloco, duravel.TamanhoSincronizado - de);
        QByteArray antigo(static_cast<int>(tamanho), '\0');
        const int rc = a->Real()->pMethods->xRead(a->Real(), antigo.data(), static_cast<int>(tamanho), de);
        // A short read is accepted because the buffer is already zero-filled.
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return false;
        duravel.BlocosAntigos.insert(bloco, antigo);
    }
    return true;
}

// The old bytes must be saved before the real write replaces them. When they cannot be read the
// write is refused, so the record never lacks a block that was changed.
int Escreve(sqlite3_file* arquivo, const void* origem, int quantos, sqlite3_int64 inicio)
{
    TArquivoObservado* a = De(arquivo);
    if (a->Caminho && Observando() && !GuardaBlocos(a, inicio, inicio + quantos))
        return SQLITE_IOERR_WRITE;
    return a->Real()->pMethods->xWrite(a->Real(), origem, quantos, inicio);
}

// A truncation loses everything from the new size on, so the range is open-ended and GuardaBlocos
// limits it to the synced size. Cutting 10000 synced bytes to 5000 keeps blocks 1 and 2.
int Trunca(sqlite3_file* arquivo, sqlite3_int64 tamanho)
{
    TArquivoObservado* a = De(arquivo);
    if (a->Caminho && Observando() && !GuardaBlocos(a, tamanho, std::numeric_limits<qint64>::max()))
        return SQLITE_IOERR_TRUNCATE;
    return a->Real()->pMethods->xTruncate(a->Real(), tamanho);
}

int Sincroniza(sqlite3_file* arquivo, int modo)
{
    TArquivoObservado* a = De(arquivo);
    // The real sync goes first: if it fails, the baseline and the kept blocks stay as they were.
    const int rc = a->Real()->pMethods->xSync(a->Real(), modo);
    if (rc == SQLITE_OK && Observando()) {
        // Counts syncs of unwatched files too, and those made after a cut.
        ++camada->Sincronias;
        if (a->Caminho) {
            sqlite3_int64 tamanho = 0;
            a->Real()->pMethods->xFileSize(a->Real(), &tamanho);
            const std::lock_guard trava(camada->Trava);
            // After the cut nothing reaches the disk any more.
            if (!camada->Cortada) {
                TArquivoDuravel& duravel = camada->Arquivos[*a->Caminho];
                // What the file holds now becomes the durable state, so the older blocks no longer
                // matter.
                duravel.TamanhoSincronizado = tamanho;
                duravel.BlocosAntigos.clear();
            }
        }
    }
    return rc;
}

// From here to Desmapeia the calls go to the real file unchanged, as they do not alter what the
// records describe.
int Tamanho(sqlite3_file* arquivo, sqlite3_int64* tamanho)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xFileSize(a->Real(), tamanho);
}

int Trava(sqlite3_file* arquivo, int nivel)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xLock(a->Real(), nivel);
}

int Destrava(sqlite3_file* arquivo, int nivel)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xUnlock(a->Real(), nivel);
}

int TravaReservada(sqlite3_file* arquivo, int* saida)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xCheckReservedLock(a->Real(), saida);
}

int Controle(sqlite3_file* arquivo, int operacao, void* argumento)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xFileControl(a->Real(), operacao, argumento);
}

int TamanhoSetor(sqlite3_file* arquivo)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xSectorSize(a->Real());
}

int Caracteristicas(sqlite3_file* arquivo)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xDeviceCharacteristics(a->Real());
}

// The shared-memory calls and the two mapping calls after them exist only in later versions of the
// method table; Abre refuses real files without them, so no pointer is checked here.
int MapeiaIndice(sqlite3_file* arquivo, int regiao, int tamanho, int estende, void volatile** saida)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xShmMap(a->Real(), regiao, tamanho, estende, saida);
}

int TravaIndice(sqlite3_file* arquivo, int inicio, int quantos, int modo)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xShmLock(a->Real(), inicio, quantos, modo);
}

void BarreiraIndice(sqlite3_file* arquivo)
{
    TArquivoObservado* a = De(arquivo);
    a->Real()->pMethods->xShmBarrier(a->Real());
}

int DesmapeiaIndice(sqlite3_file* arquivo, int apaga)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xShmUnmap(a->Real(), apaga);
}

int Mapeia(sqlite3_file* arquivo, sqlite3_int64 inicio, int quantos, void** saida)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xFetch(a->Real(), inicio, quantos, saida);
}

int Desmapeia(sqlite3_file* arquivo, sqlite3_int64 inicio, void* endereco)
{
    TArquivoObservado* a = De(arquivo);
    return a->Real()->pMethods->xUnfetch(a->Real(), inicio, endereco);
}

// Filled by position, so the order must follow the fields of sqlite3_io_methods.
const sqlite3_io_methods Metodos
    = { 3, Fecha, Le, Escreve, Trunca, Sincroniza, Tamanho, Trava, Destrava, TravaReservada, Controle, TamanhoSetor,
          Caracteristicas, MapeiaIndice, TravaIndice, BarreiraIndice, DesmapeiaIndice, Mapeia, Desmapeia };

int Abre(sqlite3_vfs* vfs, sqlite3_filename nome, sqlite3_file* arquivo, int flags, int* saida)
{
    auto* estado = static_cast<TDiscoObservado::TEstado*>(vfs->pAppData);
    TArquivoObservado* a = De(arquivo);
    // The engine closes a file whose pMethods is set, even after a failed open. It stays null
    // until the real file is open and usable.
    a->Base.pMethods = nullptr;
    a->Caminho = nullptr;
    const int rc = estado->Real->xOpen(estado->Real, nome, a->Real(), flags, saida);
    if (rc != SQLITE_OK || !a->Real()->pMethods)
        return rc;
    if (a->Real()->pMethods->iVersion < 3) {
        // The engine will not close this file, as Base.pMethods is still null, so the real one is
        // closed here.
        a->Real()->pMethods->xClose(a->Real());
        return SQLITE_CANTOPEN;
    }
    a->Base.pMethods = &Metodos;
    const int duraveis = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
    // The path is set even while no object watches, so that a connection opened then is tracked
    // once a later object lives.
    if (nome && (flags & duraveis))
        a->Caminho = new QString(QString::fromUtf8(nome));
    return SQLITE_OK;
}

// Before a cut, a deletion counts as durable at once: the record goes and the file is not put
// back. After a cut, the image is taken before the real deletion, while the contents can still be
// read.
int Apaga(sqlite3_vfs* vfs, const char* nome, int sincroniza)
{
    auto* estado = static_cast<TDiscoObservado::TEstado*>(vfs->pAppData);
    if (estado->Ativo) {
        const std::lock_guard trava(estado->Trava);
        const QString caminho = QString::fromUtf8(nome);
        // After the cut a file that goes was still on the disk: kept as the disk kept it.
        if (estado->Cortada && !estado->Imagem.contains(caminho))
            estado->Imagem.insert(
                caminho, ImagemDe(caminho, estado->Arquivos.value(caminho, { QFileInfo(caminho).size(), {} })));
        // A file made again under this name starts a new record at its first write.
        estado->Arquivos.remove(caminho);
    }
    return estado->Real->xDelete(estado->Real, nome, sincroniza);
}

// The calls below pass the real layer as their first argument, not this one, since a layer finds
// its own data through that pointer.
sqlite3_vfs* Real(sqlite3_vfs* vfs)
{
    return static_cast<TDiscoObservado::TEstado*>(vfs->pAppData)->Real;
}

int Acessa(sqlite3_vfs* vfs, const char* nome, int flags, int* saida)
{
    return Real(vfs)->xAccess(Real(vfs), nome, flags, saida);
}
int CaminhoCompleto(sqlite3_vfs* vfs, const char* nome, int tamanho, char* saida)
{
    return Real(vfs)->xFullPathname(Real(vfs), nome, tamanho, saida);
}
void* AbreBiblioteca(sqlite3_vfs* vfs, const char* nome)
{
    return Real(vfs)->xDlOpen(Real(vfs), nome);
}
void ErroBiblioteca(sqlite3_vfs* vfs, int tamanho, char* saida)
{
    Real(vfs)->xDlError(Real(vfs), tamanho, saida);
}
void (*SimboloBiblioteca(sqlite3_vfs* vfs, void* biblioteca, const char* simbolo))(void)
{
    return Real(vfs)->xDlSym(Real(vfs), biblioteca, simbolo);
}
void FechaBiblioteca(sqlite3_vfs* vfs, void* biblioteca)
{
    Real(vfs)->xDlClose(Real(vfs), biblioteca);
}
int Aleatorio(sqlite3_vfs* vfs, int tamanho, char* saida)
{
    return Real(vfs)->xRandomness(Real(vfs), tamanho, saida);
}
int Dorme(sqlite3_vfs* vfs, int microssegundos)
{
    return Real(vfs)->xSleep(Real(vfs), microssegundos);
}
int Agora(sqlite3_vfs* vfs, double* saida)
{
    return Real(vfs)->xCurrentTime(Real(vfs), saida);
}
int UltimoErro(sqlite3_vfs* vfs, int tamanho, char* saida)
{
    return Real(vfs)->xGetLastError(Real(vfs), tamanho, saida);
}
int Agora64(sqlite3_vfs* vfs, sqlite3_int64* saida)
{
    return Real(vfs)->xCurrentTimeInt64(Real(vfs), saida);
}
int DefineChamada(sqlite3_vfs* vfs, const char* nome, sqlite3_syscall_ptr chamada)
{
    return Real(vfs)->xSetSystemCall(Real(vfs), nome, chamada);
}
sqlite3_syscall_ptr Chamada(sqlite3_vfs* vfs, const char* nome)
{
    return Real(vfs)->xGetSystemCall(Real(vfs), nome);
}
const char* ProximaChamada(sqlite3_vfs* vfs, const char* nome)
{
    return Real(vfs)->xNextSystemCall(Real(vfs), nome);
}

} // namespace

TDiscoObservado::TDiscoObservado()
{
    if (!camada) {
        sqlite3_initialize();
        // Taken before the registration below, after which the default would be this layer itself.
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        // The layer announces version 3 and forwards the calls that came with versions 2 and 3, so
        // the real one must have them.
        if (!real || real->iVersion < 3)
            throw std::runtime_error("the engine has no default file layer to watch");
        camada = new TEstado;
        camada->Real = real;
        sqlite3_vfs& vfs = camada->Vfs;
        vfs.iVersion = 3;
        // The engine allocates this many bytes per open file: the wrapper, then the real layer's
        // part.
        vfs.szOsFile = static_cast<int>(sizeof(TArquivoObservado)) + real->szOsFile;
        vfs.mxPathname = real->mxPathname;
        vfs.zName = "norva_disco_observado";
        vfs.pAppData = camada;
        vfs.xOpen = Abre;
        vfs.xDelete = Apaga;
        vfs.xAccess = Acessa;
        vfs.xFullPathname = CaminhoCompleto;
        vfs.xDlOpen = AbreBiblioteca;
        vfs.xDlError = ErroBiblioteca;
        vfs.xDlSym = SimboloBiblioteca;
        vfs.xDlClose = FechaBiblioteca;
        vfs.xRandomness = Aleatorio;
        vfs.xSleep = Dorme;
        vfs.xCurrentTime = Agora;
        vfs.xGetLastError = UltimoErro;
        vfs.xCurrentTimeInt64 = Agora64;
        vfs.xSetSystemCall = DefineChamada;
        vfs.xGetSystemCall = Chamada;
        vfs.xNextSystemCall = ProximaChamada;
        // The 1 makes it the default, so connections that name no layer go through it.
        sqlite3_vfs_register(&vfs, 1);
    }
    // When this throws, the destructor does not run, so the object already watching keeps its
    // state.
    if (camada->Ativo.exchange(true))
        throw std::logic_error("only one watched disk at a time");
    const std::lock_guard trava(camada->Trava);
    camada->Sincronias = 0;
    camada->Arquivos.clear();
    camada->Imagem.clear();
    camada->Cortada = false;
}

TDiscoObservado::~TDiscoObservado()
{
    // Switched off before the records are cleared, so that later calls on open connections add
    // nothing.
    camada->Ativo = false;
    const std::lock_guard trava(camada->Trava);
    camada->Arquivos.clear();
    camada->Imagem.clear();
    camada->Cortada = false;
}

int TDiscoObservado::Sincronias() const
{
    return camada->Sincronias.load();
}

void TDiscoObservado::CortaEnergia()
{
    const std::lock_guard trava(camada->Trava);
    camada->Imagem.clear();
    // Taken from the files as they stand, with unsynced changes undone in the copy; the files
    // themselves are not touched until VoltaEnergia.
    for (auto arquivo = camada->Arquivos.cbegin(); arquivo != camada->Arquivos.cend(); ++arquivo)
        camada->Imagem.insert(arquivo.key(), ImagemDe(arquivo.key(), arquivo.value()));
    // From here the records describe only writes made after the cut, and Sincroniza no longer
    // moves their baseline.
    camada->Arquivos.clear();
    camada->Cortada = true;
}

void TDiscoObservado::VoltaEnergia()
{
    const std::lock_guard trava(camada->Trava);
    if (!camada->Cortada)
        return;
    // The files first written after the cut held then what they held before those writes.
    for (auto arquivo = camada->Arquivos.cbegin(); arquivo != camada->Arquivos.cend(); ++arquivo)
        if (!camada->Imagem.contains(arquivo.key()))
            camada->Imagem.insert(arquivo.key(), ImagemDe(arquivo.key(), arquivo.value()));
    // Deleted files are created again by the open. A file first created after the cut had size 0
    // at its first write, so it comes back empty.
    for (auto arquivo = camada->Imagem.cbegin(); arquivo != camada->Imagem.cend(); ++arquivo) {
        QFile destino(arquivo.key());
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || destino.write(arquivo.value()) != arquivo.value().size())
            throw std::runtime_error("the watched disk could not put a file back");
        // The index is named after the database, not the log: for "a.db-wal" the suffix is cut and
        // "a.db-shm" removed.
        const QString banco = arquivo.key().endsWith(QLatin1String("-wal")) ? arquivo.key().chopped(4) : arquivo.key();
        QFile::remove(banco + QStringLiteral("-shm"));
    }
    camada->Arquivos.clear();
    camada->Imagem.clear();
    camada->Cortada = false;
}

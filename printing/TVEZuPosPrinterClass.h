#pragma once
// The printer dialect: turns the component's requests (a font change, a barcode, a QR code, an
// image, a status query) into the bytes of one printer family. This base class is the plain-text
// printer: no command bytes at all. Bytes are returned, never sent; the component sends them.

#include "printing/PosPrinterTipos.h"
#include "printing/TVEZuPosComandos.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

class TVEZuPosPrinter;

class TVEZuPosPrinterClass {
public:
    explicit TVEZuPosPrinterClass(TVEZuPosPrinter* dono);
    virtual ~TVEZuPosPrinterClass();
    TVEZuPosPrinterClass(const TVEZuPosPrinterClass&) = delete;
    TVEZuPosPrinterClass& operator=(const TVEZuPosPrinterClass&) = delete;

    TVEZuPosComandos Cmd;
    TVEZuPosRazaoColunaFonte RazaoColunaFonte;
    QStringList TagsNaoSuportadas; // tags the dialect refuses; compared ignoring case
    QList<QPair<QString, QString>> Info; // name and value lines filled by LerInfo
    QString ModeloStr = QStringLiteral("Texto");
    TVEZuPosPrinter* PosPrinter; // the owning component, read for its settings

    bool RecusaTag(const QByteArray& tag) const;

    virtual void AntesDecodificar(QByteArray& texto);
    virtual void AdicionarBlocoResposta(const QByteArray& bloco);
    virtual void DepoisDecodificar(QByteArray& texto);
    // True when the dialect translated the tag itself (the component's tables then do not apply).
    virtual bool TraduzirTag(const QByteArray& tag, QByteArray& bytes);
    virtual bool TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo, QByteArray& bytes);
    virtual QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo);
    virtual QByteArray ComandoQrCode(const QByteArray& codigo);
    virtual QByteArray ComandoEspacoEntreLinhas(quint8 espaco);
    virtual QByteArray ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina);
    virtual QByteArray ComandoGaveta(int numero);
    virtual QByteArray ComandoInicializa();
    virtual QByteArray ComandoPuloLinhas(int linhas);
    virtual QByteArray ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar);
    virtual QByteArray ComandoConfiguraModoPagina();
    virtual QByteArray ComandoPosicionaModoPagina(const QPoint& posicao);
    // Run when the component is activated.
    virtual void Configurar();
    virtual void LerStatus(TVEZuPosStatus& status);
    virtual QString LerInfo();
    virtual QByteArray ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura);
    virtual QByteArray ComandoLogo();
    virtual QByteArray ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura);
    virtual QByteArray ComandoApagarLogo();

    QByteArray ComandoImprimirImagemArquivo(const QString& arquivo);
    QByteArray ComandoGravarLogoArquivo(const QString& arquivo);
    // `stream`: a monochrome BMP file in memory.
    QByteArray ComandoImprimirImagemStream(const QByteArray& stream);
    QByteArray ComandoGravarLogoStream(const QByteArray& stream);
    // An empty path gives an empty raster; a missing file raises "Arquivo: %s não encontrado".
    void ArquivoImagemToRasterStr(const QString& arquivo, QByteArray& raster, int& largura, int& altura);

    void AddInfo(const QString& nome, const QString& valor);
    void AddInfo(const QString& nome, bool valor);
    void AddInfo(const QString& nome, const char* valor) = delete; // would pick the Boolean form
    QString TextoInfo() const;
};

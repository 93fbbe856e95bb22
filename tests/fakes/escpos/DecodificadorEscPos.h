#pragma once
// A small ESC/POS reader for tests, written from Epson's ESC/POS command reference and kept
// apart from the program's encoder: bytes in; printed lines with their alignment and font, and
// the commands met on the way (cuts, drawer pulses, barcodes, QR codes, images, page mode...).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TLinhaEscPos {
    QString Texto;
    int Alinhamento = 0; // 0 left, 1 centre, 2 right (as set when the line ends)
    bool Negrito = false;
    bool Sublinhado = false;
    bool LarguraDupla = false;
    bool AlturaDupla = false;
    bool FonteB = false; // the small font (ESC ! bit 0 or ESC M 1)
    bool Condensado = false; // SI ... DC2
    bool Invertido = false;
};

struct TEventoEscPos {
    QString Tipo; // "inicializa", "corte_total", "corte_parcial", "gaveta", "barras", "qrcode", ...
    QList<int> Parametros;
    QByteArray Dados; // barcode or QR data
    QStringList Imagem; // rows of "0"/"1" of a printed image
};

// Epson's command set, or Bematech's ESC/POS mode (its own fonts, cuts, drawer, QR and code pages).
enum class TLeituraEscPos { Epson, Bematech };

class TDecodificadorEscPos {
public:
    explicit TDecodificadorEscPos(const QByteArray& bytes, TLeituraEscPos leitura = TLeituraEscPos::Epson);

    QList<TLinhaEscPos> Linhas;
    QList<TEventoEscPos> Eventos;
    // Lines and events in the order met: "T:<text>" for a line, else the event's type with its
    // parameters ("gaveta 0 50 200", "qrcode m2 s4 e48 <data>", "barras 67 <data>").
    QStringList Roteiro;
    QStringList Desconhecidos; // commands this reader does not know, in hexadecimal

    QStringList Textos() const;
    // The events of one type.
    QList<TEventoEscPos> DoTipo(const QString& tipo) const;

private:
    void Decodifica();
    // A Bematech command at the position, read and consumed; false when there is none.
    bool ComandoBematech();
    void FechaLinha();
    void Evento(const QString& tipo, const QList<int>& parametros = {}, const QByteArray& dados = {});
    void ImagemEmFaixas(int colunas, int bytesPorColuna, const QByteArray& dados);
    void ImagemRaster(int largura, int altura, const QByteArray& dados, const QString& tipo);
    bool Tem(int quantos) const { return pos_ + quantos <= bytes_.size(); }
    quint8 B(int deslocamento = 0) const { return static_cast<quint8>(bytes_[pos_ + deslocamento]); }

    QByteArray bytes_;
    TLeituraEscPos leitura_;
    int pos_ = 0;
    QByteArray texto_;
    TLinhaEscPos estado_;
    QByteArray codePage_ = "CP437";
    bool linhaAberta_ = false;
    QStringList faixaImagem_; // rows of ESC * bands met so far
};

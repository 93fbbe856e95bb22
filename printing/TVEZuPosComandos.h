#pragma once
// The fixed command strings of one printer dialect, and the ratios that turn the normal column
// count into the condensed and the expanded one.

#include <QByteArray>

class TVEZuPosComandos {
public:
    TVEZuPosComandos() { Clear(); }
    // Empties every command but PuloDeLinha (LF) and PuloDePagina (FF).
    void Clear();

    QByteArray Zera;
    QByteArray EspacoEntreLinhas; // prefix; the spacing byte is appended
    QByteArray EspacoEntreLinhasPadrao;
    QByteArray LigaNegrito;
    QByteArray DesligaNegrito;
    QByteArray LigaExpandido;
    QByteArray DesligaExpandido;
    QByteArray LigaAlturaDupla;
    QByteArray DesligaAlturaDupla;
    QByteArray LigaSublinhado;
    QByteArray DesligaSublinhado;
    QByteArray LigaItalico;
    QByteArray DesligaItalico;
    QByteArray LigaCondensado;
    QByteArray DesligaCondensado;
    QByteArray LigaInvertido;
    QByteArray DesligaInvertido;
    QByteArray FonteNormal;
    QByteArray FonteA;
    QByteArray FonteB;
    QByteArray AlinhadoEsquerda;
    QByteArray AlinhadoDireita;
    QByteArray AlinhadoCentro;
    QByteArray Beep;
    QByteArray CorteTotal;
    QByteArray CorteParcial;
    QByteArray PuloDeLinha;
    QByteArray PuloDePagina;
    QByteArray LigaModoPagina;
    QByteArray DesligaModoPagina;
    QByteArray ImprimePagina;
};

struct TVEZuPosRazaoColunaFonte {
    double Condensada = 0.75;
    double Expandida = 2.0;
};

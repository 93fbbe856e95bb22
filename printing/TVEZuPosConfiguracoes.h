#pragma once
// The settings objects of the receipt-printer component: barcodes, QR codes, logo, drawer pulse
// and the page-mode region. Values at creation as the component starts them.

#include "printing/PosPrinterTipos.h"

#include <QtGlobal>

class TVEZuECFConfigBarras {
public:
    bool MostrarCodigo = false;
    int LarguraLinha = 0; // 0: the dialect's default
    int Altura = 0; // 0: the dialect's default
    int Margem = 0;
};

// Its setters keep the values in range: Tipo 1..2, LarguraModulo 1..16, ErrorLevel 0..3.
class TVEZuConfigQRCode {
public:
    int Tipo() const { return tipo_; }
    int LarguraModulo() const { return larguraModulo_; }
    int ErrorLevel() const { return errorLevel_; }
    void SetTipo(int valor) { tipo_ = qBound(1, valor, 2); }
    void SetLarguraModulo(int valor) { larguraModulo_ = qBound(1, valor, 16); }
    void SetErrorLevel(int valor) { errorLevel_ = qBound(0, valor, 3); }

private:
    int tipo_ = 2;
    int larguraModulo_ = 4;
    int errorLevel_ = 0;
};

class TVEZuConfigLogo {
public:
    quint8 KeyCode1 = 32;
    quint8 KeyCode2 = 32;
    quint8 FatorX = 1;
    quint8 FatorY = 1;
    bool IgnorarLogo = false;
};

class TVEZuConfigGaveta {
public:
    bool SinalInvertido = false;
    quint8 TempoON = 50;
    quint8 TempoOFF = 200;
};

class TVEZuConfigModoPagina {
public:
    int Largura = 0;
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    TVEZuPosDirecao Direcao = dirEsquerdaParaDireita;
    quint8 EspacoEntreLinhas = 0;
};

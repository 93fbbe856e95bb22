#pragma once
// The geometry of the message windows, computed from font measurements only, so that it can be
// checked without a screen.

#include <QList>
#include <QString>
#include <QStringList>

enum class TTeclaMensagem { Enter, Esc };

// What the window measured.
struct TMetricasMensagem {
    QList<int> LargurasLinhas; // text width of each piece of the message (LinhasMensagem), in the window's font
    int LarguraMediaCaractere = 0; // TamanhoMedioCaractere of the window before its font is set
    int AlturaCaractere = 0; // the height given by the same measure
    int AlturaLinha = 0; // text height of "A" in the window's font
};

struct TMedidasMensagem {
    int Largura = 0; // client width
    int Altura = 0; // client height
    int AlturaFaixaBranca = 0; // the white band under the title band
    int RotuloEsquerda = 0;
    int RotuloTopo = 0;
    int BotaoLargura = 0;
    int BotaoAltura = 0;
    int BotaoEsquerda = 0;
    int BotaoTopo = 0;
};

// The pieces of the message and a final carriage return, split after each carriage return (each
// piece keeps its own): one piece per line of the window.
QStringList LinhasMensagem(const QString& mensagem);
// The window of MensagemEnter and MensagemEsc.
TMedidasMensagem MedidasMensagem(const TMetricasMensagem& metricas, TTeclaMensagem tecla);

// Left positions of the two buttons of the question window; a hidden button's own position is
// returned unchanged but has no meaning.
struct TPosicaoBotoesSat {
    int Esquerda1 = 21;
    int Esquerda2 = 141;
};
TPosicaoBotoesSat PosicaoBotoesSat(bool visivel1, bool visivel2);

#include "core/MedidasMensagem.h"

#include <algorithm>
#include <cmath>

namespace {

// a x b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

QStringList LinhasMensagem(const QString& mensagem)
{
    QStringList linhas;
    const QString texto = mensagem + QLatin1Char('\r');
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        const qsizetype fim = texto.indexOf(QLatin1Char('\r'), inicio);
        linhas << texto.mid(inicio, fim - inicio + 1);
        inicio = fim + 1;
    }
    return linhas;
}

TMedidasMensagem MedidasMensagem(const TMetricasMensagem& metricas, TTeclaMensagem tecla)
{
    TMedidasMensagem m;
    int maior = 0;
    for (int largura : metricas.LargurasLinhas)
        maior = std::max(maior, largura);
    m.Largura = std::clamp(maior + 30, 200, 800);

    const int linhas = static_cast<int>(metricas.LargurasLinhas.size());
    const int divisor = 10 - linhas;
    int altura = 0;
    if (divisor != 0) {
        // Rounded to the nearest integer with halves to the even one, as the original windows did.
        altura = static_cast<int>(std::lrint(63.0 * metricas.AlturaCaractere / divisor)) + 35;
        if (altura == 0)
            altura = 320;
    }
    if (divisor == 0 || altura > 400 || altura < 100)
        altura = linhas * metricas.AlturaLinha + 75;
    m.Altura = altura;
    m.AlturaFaixaBranca = altura - 75;

    m.RotuloEsquerda = 2 * metricas.LarguraMediaCaractere;
    m.RotuloTopo = metricas.AlturaCaractere + 30;

    m.BotaoLargura = MulDiv(tecla == TTeclaMensagem::Enter ? 75 : 70, metricas.LarguraMediaCaractere, 3);
    m.BotaoAltura = MulDiv(14, metricas.AlturaCaractere, 8);
    m.BotaoEsquerda = (m.Largura - m.BotaoLargura) / 2;
    m.BotaoTopo = m.Altura - static_cast<int>(std::lround(1.6 * m.BotaoAltura)) + 10;
    return m;
}

TPosicaoBotoesSat PosicaoBotoesSat(bool visivel1, bool visivel2)
{
    TPosicaoBotoesSat p;
    if (!visivel1)
        p.Esquerda2 = 81;
    if (!visivel2)
        p.Esquerda1 = 81;
    return p;
}

#include "tests/fakes/escpos/DecodificadorEscPos.h"

#include "platform/os/CodePage.h"

namespace {

QString Hexa(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

QByteArray CodePageEscT(int n)
{
    switch (n) {
    case 0:
        return "CP437";
    case 2:
        return "CP850";
    case 3:
        return "CP860";
    case 16:
        return "CP1252";
    case 18:
        return "CP852";
    default:
        return "CP437";
    }
}

} // namespace

TDecodificadorEscPos::TDecodificadorEscPos(const QByteArray& bytes, TLeituraEscPos leitura)
    : bytes_(bytes)
    , leitura_(leitura)
{
    Decodifica();
    if (linhaAberta_ || !texto_.isEmpty())
        FechaLinha();
}

QStringList TDecodificadorEscPos::Textos() const
{
    QStringList textos;
    for (const TLinhaEscPos& linha : Linhas)
        textos << linha.Texto;
    return textos;
}

QList<TEventoEscPos> TDecodificadorEscPos::DoTipo(const QString& tipo) const
{
    QList<TEventoEscPos> achados;
    for (const TEventoEscPos& e : Eventos) {
        if (e.Tipo == tipo)
            achados << e;
    }
    return achados;
}

void TDecodificadorEscPos::FechaLinha()
{
    TLinhaEscPos linha = estado_;
    linha.Texto = DeCodePage(texto_, codePage_.constData());
    Linhas << linha;
    Roteiro << QStringLiteral("T:") + linha.Texto;
    texto_.clear();
    linhaAberta_ = false;
}

void TDecodificadorEscPos::Evento(const QString& tipo, const QList<int>& parametros, const QByteArray& dados)
{
    TEventoEscPos e;
    e.Tipo = tipo;
    e.Parametros = parametros;
    e.Dados = dados;
    Eventos << e;
    QString linha = tipo;
    for (int p : parametros)
        linha += QLatin1Char(' ') + QString::number(p);
    if (!dados.isEmpty())
        linha += QLatin1Char(' ') + QString::fromLatin1(dados);
    Roteiro << linha;
}

void TDecodificadorEscPos::ImagemEmFaixas(int colunas, int bytesPorColuna, const QByteArray& dados)
{
    // Column-major: each column holds bytesPorColuna bytes from the top, MSB the upper dot.
    const int altura = bytesPorColuna * 8;
    QStringList linhas(altura, QString(colunas, QLatin1Char('0')));
    for (int c = 0; c < colunas; ++c) {
        for (int b = 0; b < bytesPorColuna; ++b) {
            const quint8 v = static_cast<quint8>(dados[c * bytesPorColuna + b]);
            for (int bit = 0; bit < 8; ++bit) {
                if (v & (0x80 >> bit))
                    linhas[b * 8 + bit][c] = QLatin1Char('1');
            }
        }
    }
    faixaImagem_ << linhas;
}

void TDecodificadorEscPos::ImagemRaster(int largura, int altura, const QByteArray& dados, const QString& tipo)
{
    const int porLinha = (largura + 7) / 8;
    TEventoEscPos e;
    e.Tipo = tipo;
    e.Parametros = { largura, altura };
    for (int y = 0; y < altura; ++y) {
        QString linha;
        for (int x = 0; x < largura; ++x) {
            const int i = y * porLinha + x / 8;
            const quint8 v = i < dados.size() ? static_cast<quint8>(dados[i]) : 0;
            linha += (v & (0x80 >> (x % 8))) ? QLatin1Char('1') : QLatin1Char('0');
        }
        e.Imagem << linha;
    }
    Eventos << e;
    Roteiro << QStringLiteral("%1 %2x%3").arg(tipo).arg(largura).arg(altura);
}

void TDecodificadorEscPos::Decodifica()
{
    const auto conhecido = [&](int tamanho) {
        Desconhecidos << Hexa(bytes_.mid(pos_, tamanho));
        pos_ += tamanho;
    };
    while (pos_ < bytes_.size()) {
        const quint8 c = B();
        if (c == 0x0A) {
            FechaLinha();
            ++pos_;
            // Bands of ESC * end with a line feed; a feed that follows no band ends the image.
            continue;
        }
        if (!faixaImagem_.isEmpty() && c != 0x1B) {
            TEventoEscPos e;
            e.Tipo = QStringLiteral("imagem_faixas");
            e.Imagem = faixaImagem_;
            Eventos << e;
            Roteiro << QStringLiteral("imagem_faixas %1x%2").arg(faixaImagem_.first().size()).arg(faixaImagem_.size());
            faixaImagem_.clear();
        }
        if (leitura_ == TLeituraEscPos::Bematech && ComandoBematech())
            continue;
        if (c == 0x0D) {
            ++pos_;
            continue;
        }
        if (c == 0x0C) {
            Evento(QStringLiteral("pagina"));
            ++pos_;
            continue;
        }
        if (c == 0x0F) {
            estado_.Condensado = true;
            ++pos_;
            continue;
        }
        if (c == 0x12) {
            estado_.Condensado = false;
            ++pos_;
            continue;
        }
        if (c == 0x10 && Tem(3) && B(1) == 0x04) {
            Evento(QStringLiteral("status"), { B(2) });
            pos_ += 3;
            continue;
        }
        if (c == 0x1B && Tem(2)) {
            const quint8 cmd = B(1);
            if (cmd == '@') {
                if (linhaAberta_ || !texto_.isEmpty())
                    FechaLinha();
                estado_ = TLinhaEscPos();
                codePage_ = "CP437";
                Evento(QStringLiteral("inicializa"));
                pos_ += 2;
                continue;
            }
            if (cmd == '2') {
                Evento(QStringLiteral("espaco_padrao"));
                pos_ += 2;
                continue;
            }
            if (cmd == 'L') {
                Evento(QStringLiteral("modo_pagina"));
                pos_ += 2;
                continue;
            }
            if (cmd == 'S') {
                Evento(QStringLiteral("modo_padrao"));
                pos_ += 2;
                continue;
            }
            if (cmd == 0x0C) {
                Evento(QStringLiteral("imprime_pagina"));
                pos_ += 2;
                continue;
            }
            if (!Tem(3)) {
                conhecido(static_cast<int>(bytes_.size()) - pos_);
                continue;
            }
            const quint8 n = B(2);
            switch (cmd) {
            case '3':
                Evento(QStringLiteral("espaco"), { n });
                pos_ += 3;
                continue;
            case 'E':
                estado_.Negrito = n & 1;
                pos_ += 3;
                continue;
            case '-':
                estado_.Sublinhado = (n & 3) != 0;
                pos_ += 3;
                continue;
            case 'M':
                estado_.FonteB = (n & 1);
                pos_ += 3;
                continue;
            case 'a':
                estado_.Alinhamento = n % 48 <= 2 ? n % 48 : 0;
                pos_ += 3;
                continue;
            case 't':
                codePage_ = CodePageEscT(n);
                Evento(QStringLiteral("pagina_codigo"), { n });
                pos_ += 3;
                continue;
            case 'T':
                Evento(QStringLiteral("direcao"), { n });
                pos_ += 3;
                continue;
            case 'd':
                for (int i = 0; i < n; ++i)
                    FechaLinha();
                pos_ += 3;
                continue;
            case 'J':
                Evento(QStringLiteral("avanco"), { n });
                pos_ += 3;
                continue;
            case '!':
                estado_.FonteB = n & 0x01;
                estado_.Negrito = n & 0x08;
                estado_.AlturaDupla = n & 0x10;
                estado_.LarguraDupla = n & 0x20;
                estado_.Sublinhado = n & 0x80;
                pos_ += 3;
                continue;
            case 'p':
                if (Tem(5)) {
                    Evento(QStringLiteral("gaveta"), { B(2), B(3), B(4) });
                    pos_ += 5;
                    continue;
                }
                break;
            case '$':
                if (Tem(4)) {
                    Evento(QStringLiteral("posicao_x"), { B(2) + B(3) * 256 });
                    pos_ += 4;
                    continue;
                }
                break;
            case 'W':
                if (Tem(10)) {
                    Evento(QStringLiteral("area"),
                        { B(2) + B(3) * 256, B(4) + B(5) * 256, B(6) + B(7) * 256, B(8) + B(9) * 256 });
                    pos_ += 10;
                    continue;
                }
                break;
            case '*':
                if (Tem(5)) {
                    const int colunas = B(3) + B(4) * 256;
                    const int porColuna = (n == 32 || n == 33) ? 3 : 1;
                    if (Tem(5 + colunas * porColuna)) {
                        pos_ += 5;
                        ImagemEmFaixas(colunas, porColuna, bytes_.mid(pos_, colunas * porColuna));
                        pos_ += colunas * porColuna;
                        if (pos_ < bytes_.size() && B() == 0x0A)
                            ++pos_; // the feed that ends the band is no text line
                        continue;
                    }
                }
                break;
            case '(':
                if (n == 'A' && Tem(5)) {
                    const int p = B(3) + B(4) * 256;
                    Evento(QStringLiteral("beep"));
                    pos_ += 5 + p;
                    continue;
                }
                break;
            default:
                break;
            }
            conhecido(2);
            continue;
        }
        if (c == 0x1C && Tem(4) && B(1) == 'p') {
            Evento(QStringLiteral("logo_legado"), { B(2), B(3) });
            pos_ += 4;
            continue;
        }
        if (c == 0x1C && Tem(7) && B(1) == 'q') {
            // FS q n [xL xH yL yH d1...dk]: x and y in units of 8 dots, k = x * y * 8, column-major.
            const int x = B(3) + B(4) * 256;
            const int y = B(5) + B(6) * 256;
            Evento(QStringLiteral("grava_logo_legado"), { B(2), x, y });
            pos_ += 7 + x * y * 8;
            continue;
        }
        if (c == 0x1D && Tem(3)) {
            const quint8 cmd = B(1);
            const quint8 n = B(2);
            switch (cmd) {
            case '!':
                estado_.LarguraDupla = (n >> 4) > 0;
                estado_.AlturaDupla = (n & 0x0F) > 0;
                pos_ += 3;
                continue;
            case 'B':
                estado_.Invertido = n & 1;
                pos_ += 3;
                continue;
            case 'w':
                Evento(QStringLiteral("barras_largura"), { n });
                pos_ += 3;
                continue;
            case 'h':
                Evento(QStringLiteral("barras_altura"), { n });
                pos_ += 3;
                continue;
            case 'H':
                Evento(QStringLiteral("barras_texto"), { n });
                pos_ += 3;
                continue;
            case 'V':
                if (n == 0 || n == 48) {
                    Evento(QStringLiteral("corte_total"));
                    pos_ += 3;
                    continue;
                }
                if (n == 1 || n == 49) {
                    Evento(QStringLiteral("corte_parcial"));
                    pos_ += 3;
                    continue;
                }
                if ((n == 65 || n == 66) && Tem(4)) {
                    Evento(n == 65 ? QStringLiteral("corte_total") : QStringLiteral("corte_parcial"), { B(3) });
                    pos_ += 4;
                    continue;
                }
                break;
            case '$':
                if (Tem(4)) {
                    Evento(QStringLiteral("posicao_y"), { B(2) + B(3) * 256 });
                    pos_ += 4;
                    continue;
                }
                break;
            case 'I':
                Evento(QStringLiteral("info"), { n });
                pos_ += 3;
                continue;
            case 'k':
                if (n >= 65 && Tem(4)) {
                    const int tamanho = B(3);
                    Evento(QStringLiteral("barras"), { n }, bytes_.mid(pos_ + 4, tamanho));
                    pos_ += 4 + tamanho;
                    continue;
                }
                if (n <= 6) {
                    const int fim = static_cast<int>(bytes_.indexOf('\0', pos_ + 3));
                    if (fim > 0) {
                        Evento(QStringLiteral("barras"), { n }, bytes_.mid(pos_ + 3, fim - pos_ - 3));
                        pos_ = fim + 1;
                        continue;
                    }
                }
                break;
            case '(':
                if ((n == 'k' || n == 'L') && Tem(5)) {
                    const int p = B(3) + B(4) * 256;
                    if (!Tem(5 + p))
                        break;
                    const QByteArray param = bytes_.mid(pos_ + 5, p);
                    pos_ += 5 + p;
                    if (n == 'k' && param.size() >= 2 && static_cast<quint8>(param[0]) == 49) {
                        const int fn = static_cast<quint8>(param[1]);
                        if (fn == 65)
                            Evento(QStringLiteral("qr_modelo"), { static_cast<quint8>(param[2]) });
                        else if (fn == 67)
                            Evento(QStringLiteral("qr_tamanho"), { static_cast<quint8>(param[2]) });
                        else if (fn == 69)
                            Evento(QStringLiteral("qr_nivel"), { static_cast<quint8>(param[2]) });
                        else if (fn == 80)
                            Evento(QStringLiteral("qr_dados"), {}, param.mid(3));
                        else if (fn == 81)
                            Evento(QStringLiteral("qr_imprime"));
                        else
                            Desconhecidos << QStringLiteral("GS ( k fn %1").arg(fn);
                        continue;
                    }
                    if (n == 'L' && param.size() >= 2) {
                        const int fn = static_cast<quint8>(param[1]);
                        if (fn == 112 && param.size() >= 10)
                            ImagemRaster(static_cast<quint8>(param[6]) + static_cast<quint8>(param[7]) * 256,
                                static_cast<quint8>(param[8]) + static_cast<quint8>(param[9]) * 256, param.mid(10),
                                QStringLiteral("grafico_buffer"));
                        else if (fn == 50)
                            Evento(QStringLiteral("grafico_imprime"));
                        else if (fn == 69 && param.size() >= 6)
                            Evento(QStringLiteral("logo_nv"),
                                { static_cast<quint8>(param[2]), static_cast<quint8>(param[3]),
                                    static_cast<quint8>(param[4]), static_cast<quint8>(param[5]) });
                        else if (fn == 66 && param.size() >= 4)
                            Evento(QStringLiteral("apaga_logo_nv"),
                                { static_cast<quint8>(param[2]), static_cast<quint8>(param[3]) });
                        else if (fn == 67)
                            Evento(QStringLiteral("grava_logo_nv"),
                                { static_cast<quint8>(param[3]), static_cast<quint8>(param[4]) });
                        else
                            Desconhecidos << QStringLiteral("GS ( L fn %1").arg(fn);
                        continue;
                    }
                    Desconhecidos << Hexa(param.left(4));
                    continue;
                }
                break;
            default:
                break;
            }
            conhecido(2);
            continue;
        }
        if (c < 0x20) {
            conhecido(1);
            continue;
        }
        texto_ += static_cast<char>(c);
        linhaAberta_ = true;
        ++pos_;
    }
    if (!faixaImagem_.isEmpty()) {
        TEventoEscPos e;
        e.Tipo = QStringLiteral("imagem_faixas");
        e.Imagem = faixaImagem_;
        Eventos << e;
        faixaImagem_.clear();
    }
}

#pragma once
// The customer display: a borderless window that stays on top, usually on the second screen, with
// a title, a central picture (the QR code of the sale's interaction link) and a footer.

#include <QByteArray>
#include <QWidget>

class QLabel;

class TfmDisplay : public QWidget {
public:
    explicit TfmDisplay(QWidget* parent = nullptr);

    QLabel* LabelTitulo = nullptr;
    QLabel* ImageCentral = nullptr;
    QLabel* LabelRodape = nullptr;

    // F4 tells the window's position; F6 and F7 move it to the upper and the lower place of the
    // second screen. True when the key was handled.
    bool FormKeyDown(int tecla);

protected:
    void keyPressEvent(class QKeyEvent* evento) override;
};

extern TfmDisplay* fmDisplay;

// Clears the picture and shows in it the QR code of the text, 350 x 350, error correction level 2.
// The code is drawn here: the text never leaves the terminal.
void ExibeQrCode(const QString& texto, QLabel* imagem);
// A PNG picture of the QR code of the text in the stream, the code centred in `largura` x `altura`
// with its quiet zone; `nivel` 0 to 3 is the error correction L, M, Q or H. False (the stream left
// untouched) when the text cannot be encoded.
bool GeraQrCode(int largura, int altura, int nivel, const QString& texto, QByteArray& stream);

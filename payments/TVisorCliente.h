#pragma once
// The customer display as the Pix window reaches it: a picture in its centre and a footer text. The
// display belongs to the sales screen; without one in use nothing is shown. The program's own is
// put in place with DefineVisorCliente.

#include <QImage>
#include <QString>

class TVisorCliente {
public:
    virtual ~TVisorCliente() = default;
    // False: no display.
    virtual bool Ativo() const;
    // Shows the picture and the footer. Not active: nothing.
    virtual void MostraImagem(const QImage& imagem, const QString& rodape);
};

TVisorCliente& VisorCliente();
void DefineVisorCliente(TVisorCliente* visor);

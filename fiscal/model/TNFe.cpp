/*
 * Builds a document and deep-copies its two pointer-held groups, and fills it from XML text
 * through the reader.
 */
#include "fiscal/model/TNFe.h"

#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFeR.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"

template <class T>
TParteExterna<T>::TParteExterna()
    : parte_(new T())
{
}

template <class T>
TParteExterna<T>::TParteExterna(const TParteExterna& outra)
    : parte_(new T())
{
    parte_->Assign(*outra.parte_);
}

template <class T> TParteExterna<T>& TParteExterna<T>::operator=(const TParteExterna& outra)
{
    // The values go into the object already held, so references obtained from signature() or
    // procNFe() stay valid.
    if (this != &outra)
        parte_->Assign(*outra.parte_);
    return *this;
}

template <class T> TParteExterna<T>::~TParteExterna()
{
    delete parte_;
}

// The template bodies are visible only here, so a further part type needs its own line or linking
// fails.
template class TParteExterna<TSignature>;
template class TParteExterna<TProcNFe>;

TNFe::TNFe()
{
    Emit.EnderEmit.cPais = 1058;
    Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    Dest.EnderDest.cPais = 1058;
    Dest.EnderDest.xPais = QStringLiteral("BRASIL");
}

TNFe::TNFe(const TNFe&) = default;
TNFe& TNFe::operator=(const TNFe&) = default;
TNFe::~TNFe() = default;

void TNFe::SetXMLString(const QByteArray& AValue)
{
    TNFeR leitor(this);
    leitor.Leitor->Arquivo = QString::fromUtf8(AValue);
    leitor.LerXml();
}

#include "fiscal/model/TNFe.h"

// The signature block and the protocol come with the XML layer; without it the document has none.
#if __has_include("fiscal/model/TSignature.h") && __has_include("fiscal/model/TProcNFe.h")
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#define NORVA_TEM_ASSINATURA 1
#else
#define NORVA_TEM_ASSINATURA 0
#endif

#include <utility>

#if NORVA_TEM_ASSINATURA
template <class T>
TParteExterna<T>::TParteExterna() : parte_(new T())
{
}

template <class T>
TParteExterna<T>::TParteExterna(const TParteExterna& outra) : parte_(new T(*outra.parte_))
{
}

template <class T>
TParteExterna<T>& TParteExterna<T>::operator=(const TParteExterna& outra)
{
    if (this != &outra)
        *parte_ = *outra.parte_;
    return *this;
}

template <class T>
TParteExterna<T>::~TParteExterna()
{
    delete parte_;
}
#else
template <class T>
TParteExterna<T>::TParteExterna() = default;

template <class T>
TParteExterna<T>::TParteExterna(const TParteExterna&)
{
}

template <class T>
TParteExterna<T>& TParteExterna<T>::operator=(const TParteExterna&)
{
    return *this;
}

template <class T>
TParteExterna<T>::~TParteExterna() = default;
#endif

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

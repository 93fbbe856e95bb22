/*
 * Holds the folder settings and builds the folder path for a document. CalcPath starts from the
 * given folder, or from the sale folder when that is empty, and appends the enabled levels in a
 * fixed order: CNPJ, model, year, month, day. The OnCalcPath callback may then change the result
 * before the final delimiter is added.
 */
#include "sat/TVEZuSATConfigArquivos.h"

#include "platform/os/Relogio.h"
#include "platform/security/VEZuValidador.h"

#include <QCoreApplication>

namespace {

void AcrescentaPasta(QString& pasta, const QString& nome)
{
    if (!pasta.isEmpty() && !pasta.endsWith(u'/'))
        pasta += u'/';
    pasta += nome;
}

} // namespace

// Keeps the rule that porDia_ implies porMes_; CalcPath tests the day only inside its month
// branch.
void TVEZuSATConfigArquivos::SetSepararPorMes(bool valor)
{
    porMes_ = valor;
    if (!valor)
        porDia_ = false;
}

void TVEZuSATConfigArquivos::SetSepararPorDia(bool valor)
{
    porDia_ = valor;
    if (valor)
        porMes_ = true;
}

QString TVEZuSATConfigArquivos::SemDelimitador(const QString& valor)
{
    QString r = valor.trimmed();
    while (r.endsWith(u'/') || r.endsWith(u'\\'))
        r.chop(1);
    return r;
}

// Writes the default back into the member, so the first read fixes it; this is why CalcPath needs
// its const_cast.
QString TVEZuSATConfigArquivos::Padrao(QString& pasta, const char* nome)
{
    if (pasta.isEmpty())
        pasta = QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(nome);
    return pasta;
}

QString TVEZuSATConfigArquivos::PastaCFeVenda()
{
    return Padrao(pastaVenda_, "Vendas");
}
QString TVEZuSATConfigArquivos::PastaCFeCancelamento()
{
    return Padrao(pastaCanc_, "Cancelamentos");
}
QString TVEZuSATConfigArquivos::PastaEnvio()
{
    return Padrao(pastaEnvio_, "Enviado");
}

QString TVEZuSATConfigArquivos::CalcPath(const QString& APath, const QString& CNPJ, const QDateTime& Data) const
{
    QString pasta = APath.isEmpty() ? const_cast<TVEZuSATConfigArquivos*>(this)->PastaCFeVenda() : APath;
    QString digitos = VEZuValidador::Digitos(CNPJ);
    if (SepararPorCNPJ) {
        if (digitos.isEmpty())
            digitos = VEZuValidador::Digitos(emitCNPJ);
        if (!digitos.isEmpty())
            AcrescentaPasta(pasta, digitos);
    }
    if (SepararPorModelo)
        AcrescentaPasta(pasta, PrefixoModelo);
    const QDateTime data = Data.isValid() ? Data : Agora();
    if (SepararPorAno)
        AcrescentaPasta(pasta, data.toString("yyyy"));
    if (porMes_) {
        // Without a year folder the month carries the year: March 2024 gives "202403", otherwise
        // "2024/03".
        AcrescentaPasta(pasta, SepararPorAno ? data.toString("MM") : data.toString("yyyyMM"));
        if (porDia_)
            AcrescentaPasta(pasta, data.toString("dd"));
    }
    if (OnCalcPath)
        OnCalcPath(pasta, digitos, data);
    pasta = pasta.trimmed();
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

/*
 * Turns a vendor and product ID into a manufacturer, model, device type and protocol. Both IDs are
 * checked and brought to four lower-case digits first, so a bad one throws before the table is
 * loaded. The table is then loaded once and kept for later lookups.
 */
#include "printing/TVEZuUSBID.h"

#include "platform/os/PastaTerminal.h"
#include "platform/os/TIniFile.h"
#include "printing/EPosPrinterException.h"
#include "resources/RecursosVEZuUSBID.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Lookups use four-digit keys, so "4B8" becomes "04b8".
QString IdHexadecimal(const QString& id, const QString& nome)
{
    static const QRegularExpression hexa(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    const QString valor = id.trimmed();
    if (!hexa.match(valor).hasMatch())
        throw EPosPrinterException(QStringLiteral("%1 inválido [%2]").arg(nome, id));
    return valor.toLower().rightJustified(4, QLatin1Char('0'));
}

// A missing field, or one that is no number, counts as 0.
int Numero(const QStringList& campos, int indice)
{
    bool ok = false;
    const int valor = indice < campos.size() ? campos[indice].trimmed().toInt(&ok) : 0;
    return ok ? valor : 0;
}

} // namespace

TVEZuUSBID::TVEZuUSBID() = default;
TVEZuUSBID::~TVEZuUSBID() = default;

void TVEZuUSBID::Carrega()
{
    const QString arquivo = PastaTerminal() + QStringLiteral("VEZuUSBID.ini");
    // An existing file replaces the built-in table entirely; the two are not merged.
    if (QFile::exists(arquivo)) {
        tabela_ = std::make_unique<TIniFile>(arquivo);
        return;
    }
    IniciaRecursoVEZuUSBID();
    QFile recurso(QStringLiteral(":/VEZuUSBID"));
    // A failed open gives an empty text; tabela_ is still set, so later lookups do not try again.
    const QString texto = recurso.open(QIODevice::ReadOnly) ? QString::fromLatin1(recurso.readAll()) : QString();
    tabela_ = std::make_unique<TIniFile>(TIniFile::DeTexto(texto));
}

TVEZuUSBID::TResultado TVEZuUSBID::FindDeviceByID(const QString& vendorId, const QString& productId)
{
    const QString vendor = IdHexadecimal(vendorId, QStringLiteral("VendorID"));
    const QString produto = IdHexadecimal(productId, QStringLiteral("ProductID"));
    if (!tabela_)
        Carrega();

    TResultado r;
    r.Fabricante = tabela_->ReadString(QStringLiteral("Vendors"), vendor, QString());
    // An entry "X;1;3" gives model X, type field 1 and protocol 3. split returns at least one
    // field even for an empty string, so first() is valid.
    const QStringList campos = tabela_->ReadString(vendor, produto, QString()).split(QLatin1Char(';'));
    r.Modelo = campos.first().trimmed();
    const int tipo = Numero(campos, 1);
    r.Tipo = tipo >= htUnknown && tipo <= htFiscal ? static_cast<TVEZuUSBHardwareType>(tipo) : htUnknown;
    r.Protocolo = Numero(campos, 2);
    r.Encontrado = !r.Fabricante.isEmpty() || !r.Modelo.isEmpty();
    return r;
}

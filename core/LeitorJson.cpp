#include "core/LeitorJson.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <limits>

const nlohmann::ordered_json* AchaMembro(const nlohmann::ordered_json& objeto, const char* nome)
{
    if (!objeto.is_object())
        return nullptr;
    const auto membro = objeto.find(nome);
    if (membro == objeto.end() || membro->is_null())
        return nullptr;
    return &*membro;
}

namespace {

bool NumeroDeTexto(const nlohmann::ordered_json& valor, double& numero)
{
    if (valor.is_number()) {
        numero = valor.get<double>();
        return std::isfinite(numero);
    }
    if (!valor.is_string())
        return false;
    QString texto = QString::fromStdString(valor.get<std::string>()).trimmed();
    if (!texto.contains(QLatin1Char('.')))
        texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool certo = false;
    numero = QLocale::c().toDouble(texto, &certo);
    return certo && std::isfinite(numero);
}

} // namespace

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, QString& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro)
        return;
    if (membro->is_string())
        campo = QString::fromStdString(membro->get<std::string>());
    else
        campo = QString::fromStdString(membro->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, int& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro)
        return;
    if (membro->is_number_unsigned()) {
        const auto inteiro = membro->get<std::uint64_t>();
        if (inteiro <= std::uint64_t(std::numeric_limits<int>::max()))
            campo = static_cast<int>(inteiro);
        return;
    }
    if (membro->is_number_integer()) {
        const auto inteiro = membro->get<std::int64_t>();
        if (inteiro >= std::numeric_limits<int>::min() && inteiro <= std::numeric_limits<int>::max())
            campo = static_cast<int>(inteiro);
        return;
    }
    double numero = 0;
    if (NumeroDeTexto(*membro, numero) && numero >= std::numeric_limits<int>::min()
        && numero <= std::numeric_limits<int>::max())
        campo = static_cast<int>(numero);
}

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, double& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    double numero = 0;
    if (membro && NumeroDeTexto(*membro, numero))
        campo = numero;
}

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, bool& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro)
        return;
    if (membro->is_boolean()) {
        campo = membro->get<bool>();
    } else if (membro->is_number()) {
        campo = membro->get<double>() != 0;
    } else if (membro->is_string()) {
        const QString texto = QString::fromStdString(membro->get<std::string>()).trimmed();
        if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            campo = true;
        else if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            campo = false;
    }
}

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, QDateTime& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro || !membro->is_string())
        return;
    const QString texto = QString::fromStdString(membro->get<std::string>()).trimmed();
    QDateTime momento = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!momento.isValid()) {
        const QDate dia = QDate::fromString(texto, Qt::ISODate);
        if (!dia.isValid())
            return;
        momento = QDateTime(dia, QTime(0, 0), QTimeZone::utc());
    }
    if (momento.timeSpec() == Qt::LocalTime)
        momento = QDateTime(momento.date(), momento.time(), QTimeZone::utc());
    campo = momento.toUTC();
}

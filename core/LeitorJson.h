#pragma once
// How the cloud data classes read themselves from JSON. Each class reads the members it lists, by
// their exact names; a member that is missing, null or of a kind that does not fit leaves the field
// at its default (0, empty text, false, no object, empty list), and members a class does not list are
// ignored. Numbers written as text fill numeric fields; date-times are ISO 8601 texts taken as UTC.
// Only the classes' own sources include this header; callers read a class with JsonParaObjeto()
// (TObjetoJson.h).

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, QString& campo);
void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, int& campo);
void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, double& campo);
void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, bool& campo);
void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, QDateTime& campo);

// The member itself when the object has it and it is not null.
const nlohmann::ordered_json* AchaMembro(const nlohmann::ordered_json& objeto, const char* nome);

template <class T> void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, std::optional<T>& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (membro && membro->is_object())
        campo = T::DeJson(*membro);
}

// The elements that are objects; others are skipped.
template <class T> void LeMembro(const nlohmann::ordered_json& objeto, const char* nome, QList<T>& campo)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro || !membro->is_array())
        return;
    for (const nlohmann::ordered_json& elemento : *membro) {
        if (elemento.is_object())
            campo.push_back(T::DeJson(elemento));
    }
}

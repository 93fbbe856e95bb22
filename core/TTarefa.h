#pragma once
// The scheduled tasks of the terminal, answer of the cloud path "norva/tarefa" (after the caller
// turned its "(" and ")" into "[" and "]").

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <optional>

// One more recipient of a task's mail.
struct Tdestino {
    QString email;

    static Tdestino DeJson(const nlohmann::ordered_json& origem);
};

// The mail settings of a task.
struct TTarefasParametro {
    QString email;
    QString emailcopia1;
    QString emailcopia2;
    QString emailcopia3;
    QList<Tdestino> destino;

    static TTarefasParametro DeJson(const nlohmann::ordered_json& origem);
};

// One task and when it runs.
struct TTarefas {
    QString tarefa;
    QString recorrencia;
    QString dia;
    QString horario;
    bool smtpnorva = false;
    int tempociclo = 0;
    std::optional<TTarefasParametro> parametros;

    static TTarefas DeJson(const nlohmann::ordered_json& origem);
};

// The tasks of one store.
struct TConfigTarefa {
    int id = 0;
    int cod_cli = 0;
    QString cnpj;
    QList<TTarefas> js_tarefas;

    static TConfigTarefa DeJson(const nlohmann::ordered_json& origem);
};

// The whole answer.
struct TTarefa {
    std::optional<TConfigTarefa> trf;

    static TTarefa DeJson(const nlohmann::ordered_json& origem);
};

#pragma once
// The twelve kinds of account a group keeps in each company: the number the user types and
// the account id written, the history code typed and its id, and the messages of the
// checks before the row is posted, in the order in which they run.
#include <QStringList>
#include <array>

struct TipoContaGrupo {
    const char* conta;            // account id column
    const char* numero;           // account number the user types
    const char* historico;        // history id column
    const char* codigoHistorico;  // history code the user types
    const char* painel;           // panel and label of the window
    const char* rotulo;
    const char* invalida;  // account not found in the company's scope
    const char* nivel;     // account with children
    const char* historicoInvalido;
    bool despesa;  // must be an expense account (type D)
};

extern const std::array<TipoContaGrupo, 12> kTiposContaGrupo;

// The statement of ZELTA_MAT.GRUPO_CONTA_CONTABIL for a group (:CODIGO_FAMILIA,
// :CODIGO_GRUPO): the row, its company's name, each account's number and description and
// each history's code and description, and the adjustment's cost object.
QStringList SqlGrupoConta();
// The columns both write statements carry (the company only on insert).
QStringList ColunasGrupoConta();

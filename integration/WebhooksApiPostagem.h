#pragma once
// The posting of one record, shared by the posting modules (Familia, Grupo, Produtos):
// each describes how it reads its record, and this path does the rest.
#include "integration/WebhooksApiConn.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace plat {
class Query;
}

namespace integracao {

// Key text as the number the queries take: a text that is not a whole number counts as 0.
qint64 ChaveNumerica(const QString& texto);
// A key text written as a JSON number; a text that is not a number gives 0.
nlohmann::ordered_json NumeroJson(const QString& texto);
// The current row of an open query as the document's dados: one member per column, named
// by its alias in lower case; text as string (null ""), numbers as numbers (null 0).
nlohmann::ordered_json DadosDaLinha(plat::Query& q);

// How a posting module reads its record.
struct Registro {
    QString recurso;                            // the resource and the document's documento
    plat::Query* consulta = nullptr;            // the module's query: one row per key
    QList<std::pair<QString, QString>> chaves;  // each parameter with its key text
    QString naoEncontrado;                      // the message when there is no row
    // The texts of the document's id_integracao and of the log's chave: the module's
    // argument, or a column of the row read.
    std::function<QString(plat::Query&)> id;
    std::function<QString(plat::Query&)> chave;
};

// Posts the record: checks that "Data_Base" is connected, creates the connection in
// `conexao` (freed again on every path), checks that the resource is configured, reads the
// record, builds the document and sends it. "OK" when posted and accepted or not
// configured; otherwise the cause of the failure. Only a failure to open the connection
// or of the configuration test is raised.
QString Posta(std::unique_ptr<TConexao>& conexao, QObject* dono, const Registro& registro,
              const QString& AOperacao, const QString& AJsonRetorno);

}  // namespace integracao

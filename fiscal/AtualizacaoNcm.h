#pragma once
// The fiscal service's NCM table: the request (its base URL from the configuration, its
// credentials from the installation settings) and the storing of its answer in the local
// table ZELTA_FIS.NCM_WS.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace AtualizacaoNcm {

// The GET of the service. A 2xx answer gives its body; anything else has been told to the
// user (missing URL or settings key, 403, another status, no answer) and gives nothing.
std::optional<QByteArray> ChamaServico();

// One NCM of the answer, as it is stored.
struct Ncm {
    QString ncm, formatado, descricao, situacao;
    QVariant inicio, fim, alteracao;  // QDateTime or null
    double pis = 0, cofins = 0;
};

// The answer read whole before anything is written: the valid objects before the first bad
// one, repeated NCMs merged (the first one's code and description, the last one's values),
// in the order they first came. `erro`: the answer was not all valid.
struct Leitura {
    std::vector<Ncm> ncms;
    bool erro = false;
    bool json = true;  // false: not JSON at all
};
// `ultima` and `quantos`: the latest change date stored and how many rows carry it; an
// element of "result" that holds exactly that many objects and begins with that date is
// the table as it is.
Leitura LeResposta(const QByteArray& texto, const QDateTime& ultima, int quantos);

// A date-time by its characters' positions (year 1-4, month 6-7, day 9-10, hour 12-13,
// minute 15-16, second 18-19); "null" is no date (a null variant). nullopt: no date-time.
std::optional<QVariant> DataPorPosicao(const QString& texto);

// Stores the rows in committed chunks of `lote` rows; a failed chunk is undone and its rows
// written one by one, so that every row before a bad one stays. Returns the rows stored;
// `falhou` tells whether a row was refused.
int Grava(const std::vector<Ncm>& ncms, bool& falhou, int lote = 1000);

// The whole step: reads the latest stored date, reads the answer, stores it; any error
// shows "Erro ao ler o arquivo json.". Returns the rows stored.
int ArmazenaResposta(const QByteArray& texto);

}  // namespace AtualizacaoNcm

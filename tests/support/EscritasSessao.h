#pragma once
// The rights sweep's fixture: what one database session wrote and committed, and the
// rights profile of the session's user.
//
// Installs in the test program's clone (as the DBA) a log table and, on every table of the
// suite's schemas, a row trigger that writes (table, operation, key) into it in the same
// transaction: a write that is rolled back leaves no row, so only committed writes count.
// Session-private tables and the integration log are left out; so are the writes of every
// other session (the test's own, the integration log's).
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace supr::test {

struct Escrita {
    QString tabela;    // schema.table, lower case
    QString operacao;  // INSERT, UPDATE, DELETE
    QString chave;     // the primary key's values, comma-separated
    qint64 momentoUs;  // when it was written, microseconds since the epoch
};

// The rights profiles of the sweep: the flags of the user's ZELTA.PERMISSAO_PROGRAMA row.
enum class Perfil { SemDireitos, SemIncluir, SemExcluir, SemAlterar };
QString nomePerfil(Perfil p);

class EscritasSessao {
public:
    // `sessao`: the connection whose writes count (the module's host session).
    EscritasSessao(TestDatabase& tdb, const QSqlDatabase& sessao);
    ~EscritasSessao();

    // The session user's only PERMISSAO_PROGRAMA row (for every program) becomes the profile.
    void perfil(Perfil p);
    // Forgets what was logged so far.
    void limpa();
    // The session's committed writes since the last limpa(), in order.
    QList<Escrita> escritas() const;

private:
    QString admin_;
    QString outra_;
    QString usuario_;
    int pid_ = 0;
};

}  // namespace supr::test

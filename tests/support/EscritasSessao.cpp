/*
 * Records row changes in the suite's tables through triggers and reads back those of one server
 * session. The constructor opens a DBA connection, which installs, empties and reads the log, and
 * a separate session that changes the user's permission row. It also notes the watched session's
 * process id, by which the log is filtered. The installation uses plain CREATE statements, so a
 * database takes one instance; a second would fail. An SQL error ends the whole program with
 * status 2.
 */
#include "tests/support/EscritasSessao.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace supr::test {

namespace {

// The statement is put on one line and cut to 200 characters, since the installation scripts are
// long. Exiting does not unwind the stack, so destructors of local objects do not run.
[[noreturn]] void falha(const QString& sql, const QSqlError& e) {
    std::fprintf(stderr, "EscritasSessao: %s failed: %s\n", qPrintable(sql.simplified().left(200)),
                 qPrintable(e.text()));
    std::fflush(stderr);
    std::exit(2);
}

// Values fill the question marks in list order. The returned query stands before its first row, so
// a caller has to call next() before reading.
QSqlQuery executa(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(db);
    // Without values, as it stands (a DO block cannot be prepared).
    const bool ok = valores.isEmpty() ? q.exec(sql) : [&] {
        q.prepare(sql);
        for (const QVariant& v : valores) q.addBindValue(v);
        return q.exec();
    }();
    if (!ok) falha(sql, q.lastError());
    return q;
}

// The log and its trigger function belong to the DBA, in the clone's public schema (which
// the database's owner holds): the module's login may neither read nor change the log, and
// the function (security definer) writes for whoever fired it.
const char* const instalacao[] = {R"SQL(
CREATE TABLE public.varredura_escrita (
  ordem    bigserial PRIMARY KEY,
  momento  timestamptz NOT NULL DEFAULT clock_timestamp(),
  pid      integer NOT NULL DEFAULT pg_backend_pid(),
  tabela   text NOT NULL,
  operacao text NOT NULL,
  chave    text
))SQL",
                                  R"SQL(
CREATE FUNCTION public.varredura_anota() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  linha jsonb := to_jsonb(CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END);
  chave text;
BEGIN
  IF TG_NARGS > 0 THEN
    SELECT string_agg(coalesce(linha ->> c, 'null'), ',' ORDER BY n) INTO chave
      FROM unnest(TG_ARGV) WITH ORDINALITY AS k(c, n);
  ELSE
    chave := left(linha::text, 300);
  END IF;
  INSERT INTO public.varredura_escrita (tabela, operacao, chave)
  VALUES (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, TG_OP, chave);
  RETURN NULL;
END $$)SQL",
                                  R"SQL(
DO $$
DECLARE
  t record;
  colunas text;
BEGIN
  FOR t IN
    SELECT c.oid, n.nspname, c.relname
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE c.relkind IN ('r', 'p') AND n.nspname LIKE 'zelta%'
       AND (n.nspname, c.relname) NOT IN (('zelta', 'zelta_session_dados'),
                                          ('zelta', 'clausula_in_dados'),
                                          ('zelta_mat', 'integracao_log'))
  LOOP
    SELECT string_agg(quote_literal(a.attname), ', ' ORDER BY k.n) INTO colunas
      FROM pg_index i
      CROSS JOIN LATERAL unnest(i.indkey) WITH ORDINALITY AS k(attnum, n)
      JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum
     WHERE i.indrelid = t.oid AND i.indisprimary;
    EXECUTE format('CREATE TRIGGER zz_varredura AFTER INSERT OR UPDATE OR DELETE ON %I.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public.varredura_anota(%s)',
                   t.nspname, t.relname, coalesce(colunas, ''));
  END LOOP;
END $$)SQL"};

}  // namespace

// The names are those of the flags that the profile sets to 1.
QString nomePerfil(Perfil p) {
    switch (p) {
        case Perfil::SemDireitos:
            return QStringLiteral("NO_INSERT+NO_UPDATE+NO_DELETE");
        case Perfil::SemIncluir:
            return QStringLiteral("NO_INSERT");
        case Perfil::SemExcluir:
            return QStringLiteral("NO_DELETE");
        case Perfil::SemAlterar:
            return QStringLiteral("NO_UPDATE");
    }
    // Reached only with a value outside the enumeration; without a default case the compiler can
    // warn about an enumerator that is not handled.
    return {};
}

EscritasSessao::EscritasSessao(TestDatabase& tdb, const QSqlDatabase& sessao) {
    // Qt's connection names are global to the program, and adding one that exists replaces the old
    // connection; the random number keeps the two names distinct from others.
    const quint32 n = QRandomGenerator::global()->generate();
    admin_ = QStringLiteral("supr_escritas_dba_%1").arg(n);
    outra_ = QStringLiteral("supr_escritas_perfil_%1").arg(n);

    QSqlDatabase dba = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), admin_);
    dba.setDatabaseName(tdb.databaseName());
    dba.setUserName(qEnvironmentVariable("SUPRIMENTOS_DBA_USER"));
    if (!dba.open()) falha(QStringLiteral("connect as the DBA"), dba.lastError());
    // The order matters: the triggers need the function to exist. The last script covers the
    // tables present at this moment, so a table created later is not logged.
    for (const char* sql : instalacao) executa(dba, QString::fromUtf8(sql));

    // Permission changes go through this session, so they carry another process id and stay out of
    // escritas().
    tdb.openSession(outra_);
    // Asked on the watched connection itself. The id holds for as long as that connection lasts;
    // after a reconnect the server assigns another and the session's writes would no longer be
    // found.
    QSqlQuery q = executa(sessao, QStringLiteral("select pg_backend_pid(), zelta.db_user()"));
    q.next();
    pid_ = q.value(0).toInt();
    usuario_ = q.value(1).toString();
}

EscritasSessao::~EscritasSessao() {
    // The temporary handle is gone at the end of this statement, as Qt requires before a
    // connection is removed. The false keeps the lookup from opening it again.
    QSqlDatabase::database(admin_, false).close();
    QSqlDatabase::removeDatabase(admin_);
}

void EscritasSessao::perfil(Perfil p) {
    const QSqlDatabase db = QSqlDatabase::database(outra_, false);
    // Removes all of the user's rows, including those for single programs, so that the one
    // inserted below decides alone.
    executa(db, QStringLiteral("delete from zelta.permissao_programa where usuario = ?"),
            {usuario_});
    // True means that the operation is forbidden, as the columns are no_insert, no_update and
    // no_delete. SemAlterar, for example, stores 0, 1, 0, and SemDireitos stores 1, 1, 1.
    const bool inclui = p == Perfil::SemDireitos || p == Perfil::SemIncluir;
    const bool altera = p == Perfil::SemDireitos || p == Perfil::SemAlterar;
    const bool exclui = p == Perfil::SemDireitos || p == Perfil::SemExcluir;
    executa(db,
            QStringLiteral("insert into zelta.permissao_programa "
                           "(usuario, programa, no_insert, no_update, no_delete) "
                           "values (?, null, ?, ?, ?)"),
            {usuario_, inclui ? 1 : 0, altera ? 1 : 0, exclui ? 1 : 0});
}

// Empties the log for every session, not just the watched one. The numbering goes on from where it
// was, so later entries still sort correctly.
void EscritasSessao::limpa() {
    executa(QSqlDatabase::database(admin_, false),
            QStringLiteral("delete from public.varredura_escrita"));
}

// Reads from the DBA's connection, which does not see the uncommitted work of the watched session.
// The time is taken per row, not per transaction, and turned into whole microseconds: 1.5 seconds
// becomes 1500000. A two-column key with the values 2 and 10001 arrives as 2,10001.
QList<Escrita> EscritasSessao::escritas() const {
    QSqlQuery q =
        executa(QSqlDatabase::database(admin_, false),
                QStringLiteral("select tabela, operacao, coalesce(chave, ''), "
                               "floor(extract(epoch from momento) * 1000000)::bigint from "
                               "public.varredura_escrita where pid = ? order by ordem"),
                {pid_});
    QList<Escrita> r;
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                  q.value(3).toLongLong()});
    return r;
}

}  // namespace supr::test

// Two users on one row: a save locks the row it modifies or deletes and compares the columns
// its update object writes with the values read; another user's saved change refuses the
// save, nothing of it is written, and cancelling the cache shows the other user's values.
// What the server itself makes of a value (rounding, padding, null for empty text, a
// trigger's audit column) is not taken for another user's change.
#include "platform/ChangeCheck.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Query.h"
#include "platform/QueryRefresh.h"
#include "platform/Transaction.h"

#include "platform/tests/scratch_support.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

namespace scratch = supr::test::scratch;

using namespace plat;

namespace {

const QString kAlterado = QStringLiteral(
    "O registro foi alterado por outro usuário. Feche e abra novamente para ver as alterações.");
const QString kSumiu = QStringLiteral("Record not found or changed by another user");

}  // namespace

class TstQueryConcorrencia : public QObject {
    Q_OBJECT
    scratch::Sessions sessions;
    QSqlDatabase& host = sessions.host;
    QSqlDatabase& other = sessions.other;
    Database*& db = sessions.db;
    UpdateSql upd;

    std::unique_ptr<Query> fichas(bool cached = true) {
        auto q = std::make_unique<Query>();
        q->setSql({QStringLiteral("SELECT id, codigo, nome, valor, dia, quando, obs, extra,"),
                   QStringLiteral("       usuario_alteracao"),
                   QStringLiteral("  FROM public.scratch_ficha ORDER BY id")});
        q->setCachedUpdates(cached);
        q->setUpdateObject(&upd);
        q->open();
        return q;
    }
    Field& f(Query& q, const char* name) { return q.fieldByName(QLatin1String(name)); }
    bool moveTo(Query& q, int id) {
        for (q.first(); !q.eof(); q.next())
            if (f(q, "ID").asInteger() == id) return true;
        return false;
    }

    // A save as the record editors run it; the refusal's text, empty when saved.
    QString save(Query& q) {
        try {
            Transaction t(*db);
            q.applyUpdates();
            t.commit();
        } catch (const Exception& e) {
            return e.message();
        }
        q.commitUpdates();
        return {};
    }
    QString setName(Query& q, int id, const QString& name) {
        if (!moveTo(q, id)) return QStringLiteral("no row %1").arg(id);
        q.edit();
        f(q, "NOME").setValue(name);
        q.post();
        return save(q);
    }
    QVariant stored(const QString& column, int id = 1) {
        return scratch::scalar(other, QStringLiteral("SELECT %1 FROM public.scratch_ficha WHERE "
                                                     "id = %2")
                                          .arg(column)
                                          .arg(id));
    }
    void byOther(const QString& set, int id = 1) {
        scratch::exec(
            other,
            QStringLiteral("UPDATE public.scratch_ficha SET %1 WHERE id = %2").arg(set).arg(id));
    }

private slots:
    void initTestCase() { sessions.open(); }
    void cleanupTestCase() { sessions.close(); }
    void init() {
        // Written in the suite's dialect, as the windows write theirs: a hint comment, a table
        // alias, a delete without FROM.
        upd = UpdateSql();
        upd.insertSql = QStringList{
            QStringLiteral("INSERT INTO public.scratch_ficha (id, codigo, nome, valor, dia, "
                           "quando, obs)"),
            QStringLiteral("VALUES (:ID, :CODIGO, :NOME, COALESCE(:VALOR, 0), :DIA, :QUANDO, "
                           ":OBS)")};
        upd.modifySql = QStringList{
            QStringLiteral("UPDATE /*PRG# 1*/ public.scratch_ficha F SET"),
            QStringLiteral("  id = :ID, codigo = :CODIGO, nome = :NOME,"),
            QStringLiteral("  valor = COALESCE(:VALOR, 0), dia = :DIA, quando = :QUANDO,"),
            QStringLiteral("  obs = :OBS, usuario_alteracao = :USUARIO_ALTERACAO"),
            QStringLiteral(" WHERE F.id = :OLD_ID -- the key as read")};
        upd.deleteSql = QStringList{
            QStringLiteral("DELETE /*PRG# 1*/ public.scratch_ficha WHERE id = :OLD_ID")};
        scratch::exec(host, QStringLiteral("DELETE FROM public.scratch_ficha"));
        scratch::exec(host,
                      QStringLiteral("INSERT INTO public.scratch_ficha (id, codigo, nome, valor, "
                                     "dia, quando, obs, extra) VALUES (1, 'AB', 'UM', 12.5, "
                                     "'2024-03-01', '2024-03-01 10:00:00', NULL, 'x'), (2, 'CD', "
                                     "'DOIS', 3, NULL, NULL, 'obs', NULL)"));
    }

    // Another user's save between the read and the write: a change of a column the update
    // object writes refuses the save; the same value as the server keeps it, a column it does
    // not write or the audit column a trigger fills does not.
    void outroUsuarioAntesDaGravacao_data() {
        QTest::addColumn<QString>("outro");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("nome") << "nome = 'OUTRO'" << true;
        QTest::newRow("número") << "valor = 13" << true;
        QTest::newRow("número com outra escala") << "valor = 12.500" << false;
        QTest::newRow("nulo por texto vazio") << "obs = ''" << false;
        QTest::newRow("nulo por texto") << "obs = 'NOVA'" << true;
        QTest::newRow("data") << "dia = '2024-03-02'" << true;
        QTest::newRow("instante") << "quando = quando + interval '1 second'" << true;
        QTest::newRow("mesmo instante") << "quando = '2024-03-01 10:00:00.4'" << false;
        QTest::newRow("texto preenchido") << "codigo = 'AB    '" << false;
        QTest::newRow("texto alterado") << "codigo = 'ABC'" << true;
        QTest::newRow("coluna não escrita") << "extra = 'y'" << false;
        QTest::newRow("coluna da auditoria") << "nome = nome" << false;
    }
    void outroUsuarioAntesDaGravacao() {
        QFETCH(QString, outro);
        QFETCH(bool, recusa);
        auto q = fichas();
        moveTo(*q, 1);
        q->edit();
        f(*q, "VALOR").setValue(20);
        q->post();
        byOther(outro);
        const QString erro = save(*q);
        if (!recusa) {
            QCOMPARE(erro, QString());
            QCOMPARE(stored(QStringLiteral("valor")).toDouble(), 20.0);
            return;
        }
        QCOMPARE(erro, kAlterado);
        // Nothing of the save was written.
        QCOMPARE(stored(QStringLiteral("valor")).toDouble(),
                 outro.startsWith(QLatin1String("valor")) ? 13.0 : 12.5);
        // The change waits in the cache, and a second try is refused as well.
        QVERIFY(q->updatesPending());
        QCOMPARE(f(*q, "VALOR").asFloat(), 20.0);
        QCOMPARE(save(*q), kAlterado);
    }

    // Cancelled after the refusal, the row shows what the other user saved; saved from there
    // it is not refused.
    void recusadaMostraOValorDoOutro() {
        auto q = fichas();
        byOther(QStringLiteral("nome = 'OUTRO', valor = 7.25"));
        QCOMPARE(setName(*q, 1, QStringLiteral("MEU")), kAlterado);
        QCOMPARE(f(*q, "NOME").asString(), QStringLiteral("MEU"));
        q->cancelUpdates();
        QVERIFY(moveTo(*q, 1));
        QCOMPARE(f(*q, "NOME").asString(), QStringLiteral("OUTRO"));
        QCOMPARE(f(*q, "VALOR").asFloat(), 7.25);
        QCOMPARE(f(*q, "NOME").oldValue().toString(), QStringLiteral("OUTRO"));
        QCOMPARE(setName(*q, 1, QStringLiteral("MEU")), QString());
        QCOMPARE(stored(QStringLiteral("nome||'/'||valor")).toString(), QStringLiteral("MEU/7.25"));
    }

    // A row another user deleted gets the refusal of a write that finds no row.
    void linhaExcluidaPorOutro_data() {
        QTest::addColumn<bool>("exclui");
        QTest::newRow("alteração") << false;
        QTest::newRow("exclusão") << true;
    }
    void linhaExcluidaPorOutro() {
        QFETCH(bool, exclui);
        auto q = fichas();
        scratch::exec(other, QStringLiteral("DELETE FROM public.scratch_ficha WHERE id = 1"));
        moveTo(*q, 1);
        if (exclui) {
            q->deleteRecord();
            QCOMPARE(save(*q), kSumiu);
        } else {
            QCOMPARE(setName(*q, 1, QStringLiteral("MEU")), kSumiu);
        }
        QCOMPARE(scratch::scalar(other, QStringLiteral("SELECT count(*) FROM public.scratch_ficha"))
                     .toInt(),
                 1);
    }

    // A delete of a row another user changed is refused the same way and deletes nothing.
    void exclusaoDeLinhaAlteradaPorOutro() {
        auto q = fichas();
        byOther(QStringLiteral("nome = 'OUTRO'"));
        moveTo(*q, 1);
        q->deleteRecord();
        QCOMPARE(save(*q), kAlterado);
        QCOMPARE(stored(QStringLiteral("nome")).toString(), QStringLiteral("OUTRO"));
        q->cancelUpdates();
        QVERIFY(moveTo(*q, 1));
        QCOMPARE(f(*q, "NOME").asString(), QStringLiteral("OUTRO"));
    }

    // One refused row refuses the whole save: the rows before it are not written either.
    void recusaDesfazAGravacaoInteira() {
        auto q = fichas();
        moveTo(*q, 1);
        q->edit();
        f(*q, "NOME").setValue(QStringLiteral("MEU UM"));
        q->post();
        moveTo(*q, 2);
        q->edit();
        f(*q, "NOME").setValue(QStringLiteral("MEU DOIS"));
        q->post();
        byOther(QStringLiteral("valor = 4"), 2);
        QCOMPARE(save(*q), kAlterado);
        QCOMPARE(stored(QStringLiteral("nome"), 1).toString(), QStringLiteral("UM"));
        QCOMPARE(stored(QStringLiteral("nome"), 2).toString(), QStringLiteral("DOIS"));
    }

    // The same user saving again: what the server made of the values written (rounded,
    // padded, a null stored as zero, a timestamp to the second, empty text as null, the key
    // changed) is what the next save compares with; a new row likewise.
    void mesmoUsuarioGravaDeNovo_data() {
        QTest::addColumn<bool>("nova");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        const QDateTime comMilissegundos(QDate(2024, 5, 6), QTime(7, 8, 9, 600));
        for (bool nova : {false, true}) {
            const char* tipo = nova ? "nova" : "lida";
            QTest::addRow("%s: arredondado", tipo) << nova << "VALOR" << QVariant(12.555);
            QTest::addRow("%s: nulo gravado zero", tipo) << nova << "VALOR" << QVariant();
            QTest::addRow("%s: preenchido", tipo) << nova << "CODIGO" << QVariant("X");
            QTest::addRow("%s: segundo inteiro", tipo)
                << nova << "QUANDO" << QVariant(comMilissegundos);
            QTest::addRow("%s: data por instante", tipo)
                << nova << "DIA" << QVariant(QDateTime(QDate(2024, 7, 1), QTime(15, 0)));
            QTest::addRow("%s: texto vazio", tipo) << nova << "OBS" << QVariant(QString());
            QTest::addRow("%s: chave", tipo) << nova << "ID" << QVariant(40);
        }
    }
    void mesmoUsuarioGravaDeNovo() {
        QFETCH(bool, nova);
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        auto q = fichas();
        int id = 1;
        if (nova) {
            q->append();
            id = 30;
            f(*q, "ID").setValue(id);
        } else {
            moveTo(*q, 1);
            q->edit();
        }
        q->fieldByName(campo).setValue(valor);
        if (campo == QLatin1String("ID")) id = valor.toInt();
        q->post();
        QCOMPARE(save(*q), QString());
        QCOMPARE(setName(*q, id, QStringLiteral("SEGUNDA")), QString());
        QCOMPARE(setName(*q, id, QStringLiteral("TERCEIRA")), QString());
        QCOMPARE(stored(QStringLiteral("nome"), id).toString(), QStringLiteral("TERCEIRA"));
    }

    // A row read again after our own save (the list refreshes what it shows) compares with
    // what was read then, not with what our save stored before another user's change.
    void lidaDeNovoDepoisDeGravar() {
        auto q = fichas();
        QCOMPARE(setName(*q, 1, QStringLiteral("NOSSA")), QString());
        byOther(QStringLiteral("obs = 'do outro'"));
        Query fresca;
        fresca.setSql({QStringLiteral("SELECT id, codigo, nome, valor, dia, quando, obs, extra,"),
                       QStringLiteral("       usuario_alteracao"),
                       QStringLiteral("  FROM public.scratch_ficha WHERE id = 1")});
        fresca.open();
        QCOMPARE(refreshRows(*q, {QStringLiteral("ID")}, fresca), 1);
        QVERIFY(moveTo(*q, 1));
        QCOMPARE(f(*q, "OBS").asString(), QStringLiteral("do outro"));
        QCOMPARE(setName(*q, 1, QStringLiteral("DEPOIS")), QString());
        QCOMPARE(stored(QStringLiteral("nome||'/'||obs")).toString(),
                 QStringLiteral("DEPOIS/do outro"));
    }

    // A row written ahead in the save's transaction (applyCurrent) and written again by the
    // same save is not another user's change; nor is it after the save rolled back and is
    // tried again.
    void escritaAdiantadaNaoConflitaConsigo() {
        auto q = fichas();
        moveTo(*q, 1);
        q->edit();
        f(*q, "VALOR").setValue(1.005);
        for (int tentativa = 0; tentativa < 2; ++tentativa) {
            try {
                Transaction t(*db);
                q->applyCurrent();
                q->edit();
                f(*q, "NOME").setValue(QStringLiteral("DE NOVO"));
                q->post();
                q->applyUpdates();
                if (tentativa == 0) throw Exception(QStringLiteral("hook refused"));
                t.commit();
            } catch (const Exception& e) {
                QCOMPARE(e.message(), QStringLiteral("hook refused"));
                QCOMPARE(stored(QStringLiteral("nome")).toString(), QStringLiteral("UM"));
                continue;
            }
            q->commitUpdates();
        }
        QCOMPARE(stored(QStringLiteral("nome||'/'||valor")).toString(),
                 QStringLiteral("DE NOVO/1.01"));
        QCOMPARE(setName(*q, 1, QStringLiteral("DEPOIS")), QString());
    }

    // A data set without cached updates writes each post at once, checked the same way.
    void semCacheRecusaOPost() {
        auto q = fichas(false);
        byOther(QStringLiteral("nome = 'OUTRO'"));
        moveTo(*q, 1);
        q->edit();
        f(*q, "VALOR").setValue(99);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->post());
        QCOMPARE(stored(QStringLiteral("valor")).toDouble(), 12.5);
        q->cancel();
        moveTo(*q, 2);
        q->edit();
        f(*q, "VALOR").setValue(99);
        q->post();
        QCOMPARE(stored(QStringLiteral("valor"), 2).toDouble(), 99.0);
    }

    // An update object may leave the check, wholly or for columns its save writes otherwise.
    void objetoQueDispensaAVerificacao_data() {
        QTest::addColumn<bool>("verifica");
        QTest::addColumn<QStringList>("fora");
        QTest::addColumn<bool>("recusa");
        QTest::newRow("verifica") << true << QStringList() << true;
        QTest::newRow("dispensa") << false << QStringList() << false;
        QTest::newRow("coluna fora") << true << QStringList{QStringLiteral("nome")} << false;
        QTest::newRow("outra coluna fora") << true << QStringList{QStringLiteral("OBS")} << true;
    }
    void objetoQueDispensaAVerificacao() {
        QFETCH(bool, verifica);
        QFETCH(QStringList, fora);
        QFETCH(bool, recusa);
        auto q = fichas();
        setChangeCheck(*q, verifica);
        setUncheckedColumns(*q, fora);
        byOther(QStringLiteral("nome = 'OUTRO'"));
        moveTo(*q, 1);
        q->edit();
        f(*q, "VALOR").setValue(5);
        q->post();
        QCOMPARE(save(*q), recusa ? kAlterado : QString());
    }
};

QTEST_GUILESS_MAIN(TstQueryConcorrencia)
#include "tst_queryconcorrencia.moc"

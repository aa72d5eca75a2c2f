// The material data set's own statements: what the list reads and what a saved row writes
// into ZELTA_MAT.MATERIAL (the editor saves through them).
#include "materials/Q_Material.h"

#include "materials/tests/material_support.h"

// Drives the material data set through an insert, an update and a delete on the test database, and
// checks the statement texts and display formats as plain strings. The row test keeps one cached
// record through all three steps: each change is posted, applied and committed, and then the row
// is read back from the table rather than from the data set. The statement test looks for column
// names in the generated insert and update, so a column in the wrong statement is caught even
// where the stored row would look right.
class TestDadosMaterial : public QObject {
    Q_OBJECT
    supr::test::AmbienteMateriais amb;

    // Joins the columns into one string so that a single comparison covers them. In SQL a null
    // operand makes the whole concatenation null, so the zeros expected below also prove that
    // those columns were not stored as null; ABC is the one allowed to be null and shows as "-".
    QString linha(int codigo) {
        return amb
            .valor(QStringLiteral("select tipo_material || '/' || situacao || '/' || lead_time || "
                                  "'/' || preco_vista || '/' || custo_mercado || '/' || "
                                  "durabilidade_epi || '/' || lote_economico || '/' || "
                                  "coalesce(abc, '-') || '/' || nome || '/' || usuario_criacao "
                                  "from zelta_mat.material where codigo_material = %1")
                       .arg(codigo))
            .toString();
    }

private slots:
    void initTestCase() { amb.inicia(); }
    void cleanupTestCase() { amb.termina(); }

    // Empty kind and empty zero-for-null columns; LOTE_ECONOMICO only on insert, ABC only
    // on update; the situation and the audit columns from the database.
    void gravaAlteraExclui() {
        plat::Query q;
        plat::UpdateSql upd;
        materiais::ConfiguraQ_Material(q, upd);
        QCOMPARE(q.objectName(), QString("Q_Material"));
        QVERIFY(q.cachedUpdates());
        QCOMPARE(q.updateObject(), &upd);
        q.paramByName("tipo_material").setAsString("M");
        q.paramByName("SITUACAO").setAsString("D");
        q.open();

        q.append();
        q.fieldByName("CODIGO_MATERIAL").setValue(95001);
        q.fieldByName("NOME").setValue("MATERIAL NOVO");
        q.fieldByName("CODIGO_FAMILIA").setValue(1);
        q.fieldByName("CODIGO_GRUPO").setValue(1);
        q.fieldByName("LOTE_ECONOMICO").setValue(5);
        q.fieldByName("ABC").setValue("A");
        // Set on purpose to a value that must not reach the table: the row read back below still
        // has situation D.
        q.fieldByName("SITUACAO").setValue("B");
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        // TIPO_MATERIAL was not filled in, yet M is stored; the lot of 5 is kept, while the "A"
        // given for ABC is left out and reads "-".
        QCOMPARE(linha(95001), QString("M/D/0/0/0/0/5/-/MATERIAL NOVO/MARIA"));

        q.edit();
        q.fieldByName("TIPO_MATERIAL").clear();
        q.fieldByName("LOTE_ECONOMICO").setValue(9);
        q.fieldByName("ABC").setValue("B");
        q.fieldByName("NOME").setValue("MATERIAL D'AGUA");
        q.fieldByName("PRECO_VISTA").clear();
        q.post();
        q.applyUpdates();
        q.commitUpdates();
        // The lot stays 5 although the field now holds 9, ABC takes the new "B", and the cleared
        // kind and price are stored as M and 0 again.
        QCOMPARE(linha(95001), QString("M/D/0/0/0/0/5/B/MATERIAL D'AGUA/MARIA"));

        q.deleteRecord();
        q.applyUpdates();
        q.commitUpdates();
        QCOMPARE(amb.valor("select count(*) from zelta_mat.material where codigo_material = 95001")
                     .toInt(),
                 0);
    }

    // The written columns: none that the database or the suite's other routines own.
    void colunasGravadas() {
        const QString insere = materiais::SqlInsereMaterial().join('\n');
        const QString altera = materiais::SqlAlteraMaterial().join('\n');
        for (const QString& c :
             {"SITUACAO", "DATA_CRIACAO", "USUARIO_CRIACAO", "DATA_ALTERACAO", "USUARIO_ALTERACAO",
              "CONSUMO_ABC", "AGENDAMENTO_COMPRA", "USUARIO_VISTO", "NCM,", "ANTIGO_PRECO_VISTA"}) {
            QVERIFY2(!insere.contains(c), qPrintable(c));
            QVERIFY2(!altera.contains(c + " ="), qPrintable(c));
        }
        QVERIFY(insere.contains("LOTE_ECONOMICO"));
        // The leading space limits the match to a name that begins with ABC, so a name that merely
        // ends in it does not count.
        QVERIFY(!insere.contains(" ABC"));
        QVERIFY(altera.contains("ABC = :ABC"));
        QVERIFY(!altera.contains("LOTE_ECONOMICO"));
        QVERIFY(altera.contains("WHERE CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"));
    }

    void formatos_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("formato");
        QTest::newRow("estoque") << "estoque_minimo"
                                 << "##,###,##0.00";
        QTest::newRow("icms") << "REDUCAO_ICMS"
                              << "##0.00 %";
        QTest::newRow("custo") << "custo_mercado"
                               << ",0.00000";
        QTest::newRow("peso") << "PESO_BRUTO"
                              << "#0.000";
        QTest::newRow("largura") << "largura"
                                 << ",0.00";
        // A field without a format of its own gives an empty string, not a default format.
        QTest::newRow("sem formato") << "NOME"
                                     << "";
    }
    void formatos() {
        QFETCH(QString, campo);
        QFETCH(QString, formato);
        QCOMPARE(materiais::FormatoExibicao(campo), formato);
    }
};

QTEST_MAIN(TestDadosMaterial)
#include "tst_dados_material.moc"

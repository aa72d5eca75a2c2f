// The material's small editors on the suite database, each over a data set the test owns
// (prepared as the material editor prepares its lists) and driven inside its real modal
// window: fields, first field, lookups by button and F3, exit steps with their messages,
// defaults, each refusal (which keeps the editor open with what was typed) and the save.
#include "materials/U_Detalhe_Material_Enderecamento.h"
#include "materials/U_Material_Detalhe_Fornecimento.h"
#include "materials/U_Material_Detalhe_Observacao.h"
#include "materials/U_Material_Detalhe_Tabela_Preco.h"
#include "materials/U_Material_Detalhe_Unidade_Equivalente.h"
#include "materials/U_Material_Receituario_Detalhe.h"
#include "materials/tests/subeditor_support.h"
#include "platform/Nomes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The warning on leaving the warehouse field. It covers several causes: novoEnderecamento gets the
// same text for a warehouse without permission as for the other refused codes.
const QString kAlmoxInativo =
    QStringLiteral("Almoxarifado não cadastrado ou não esta ativo no Sistema!");
// The warning at the save, for a warehouse that got into the row without passing the exit check.
const QString kAlmoxSemPermissao =
    QStringLiteral("ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !");
// Used both for an address that does not exist and for one that belongs to another warehouse.
const QString kEnderecoInexistente = QStringLiteral("Endereçamento não cadastrado no Sistema!");

}  // namespace

// Runs each editor against real tables. A test opens the material, prepares a list on it, builds
// the editor over that list and passes `amb.noEditor` one lambda that opens the window and one
// that acts in it; afterwards it reads the tables to see what was written. The environment, the
// material query and the database are shared by the tests, so changed settings and permissions are
// put back by guards, while saved rows remain.
class TstSubeditores : public QObject {
    Q_OBJECT
    supr::test::AmbienteSubeditores amb;
    // Owned here and reopened by the tests that need a material. DS_Material points to a source
    // over this query, so it must not be used once the query has been reset.
    std::unique_ptr<plat::Query> Q_Material;
    plat::DataSource* DS_Material = nullptr;

    // The material's row, as the material editor has it.
    void abreMaterial(int codigo) {
        // Closed first so that the following open runs the statement again with the new code
        // instead of keeping the previous material's row.
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsInteger(codigo);
        Q_Material->open();
    }
    // A list of the material prepared by `prepara`, opened on the material.
    template <class Prepara>
    std::unique_ptr<plat::Query> lista(Prepara prepara, plat::UpdateSql& upd) {
        // The order matters: `prepara` supplies the statement, so its parameter can be set only
        // afterwards, and the open needs both. `upd` belongs to the caller, and `prepara` receives
        // its address; callers declare it before the list, so it is destroyed after it.
        auto q = std::make_unique<plat::Query>();
        q->setDatabaseName(plat::AliasDataBase());
        prepara(q.get(), &upd);
        // The code comes from the row now open in Q_Material, so abreMaterial has to be called
        // first.
        q->paramByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        q->open();
        return q;
    }
    // The equivalent units of the boxes' material 1006 and their editor.
    auto unidadesEquivalentes(plat::UpdateSql& upd) {
        abreMaterial(1006);
        auto q = lista(
            [this](plat::Query* l, plat::UpdateSql* u) {
                TF_Material_Detalhe_Unidade_Equivalente::Prepara(l, u, DS_Material);
            },
            upd);
        auto* ds = new plat::DataSource(q.get(), q.get());
        JanelaPtr<TF_Material_Detalhe_Unidade_Equivalente> ed(
            CriaJanela<TF_Material_Detalhe_Unidade_Equivalente>(DS_Material, ds));
        // The order in the pair matters: members are destroyed in reverse, so the editor goes
        // before the query whose data it shows.
        return std::make_pair(std::move(q), std::move(ed));
    }
    // Main products only in price tables, or any product, until the guard goes.
    auto produtoPrincipal(int valor) {
        // The old value is read before the update and copied into the guard, since this local is
        // gone by the time the guard runs.
        const QVariant antes =
            amb.valor("SELECT produto_principal_tab_preco FROM zelta.config_zelta");
        amb.executa(
            QString("UPDATE zelta.config_zelta SET produto_principal_tab_preco = %1").arg(valor));
        // The caller must keep the guard in a named variable; a discarded one would restore the
        // setting at once, before the test had used it.
        return qScopeGuard([this, antes] {
            amb.executa(QString("UPDATE zelta.config_zelta SET produto_principal_tab_preco = %1")
                            .arg(antes.toInt()));
        });
    }
    // `sql` starts with the table name and may go on with a WHERE clause, as it is appended right
    // after FROM.
    int conta(const QString& sql) {
        return amb.valor(QStringLiteral("SELECT count(*) FROM ") + sql).toInt();
    }

private slots:
    void initTestCase() {
        amb.inicia();
        Q_Material = std::make_unique<plat::Query>();
        Q_Material->setDatabaseName(plat::AliasDataBase());
        // The left join keeps a material that has no identification; its description is then null,
        // whereas an inner join would drop the row.
        Q_Material->setSql({QStringLiteral("SELECT M.*, I.DESCRICAO DESCRICAO_IDENTIFICACAO"),
                            QStringLiteral("  FROM ZELTA_MAT.MATERIAL M"),
                            QStringLiteral("  LEFT JOIN ZELTA_MAT.IDENTIFICACAO I ON "
                                           "I.CODIGO_IDENTIFICACAO = M.CODIGO_IDENTIFICACAO"),
                            QStringLiteral(" WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL")});
        // Changes to the material stay in the query's cache, which lets a test edit it through an
        // editor and lets cleanup throw the change away.
        Q_Material->setCachedUpdates(true);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
    }
    void cleanupTestCase() {
        // The query is released while the environment is still up, because it works on the
        // environment's database.
        Q_Material.reset();
        amb.termina();
    }
    void init() { amb.respondeTodas(); }
    void cleanup() {
        amb.respondeCaixas.reset();
        // Drops what a test left pending in the material, such as the classification changed in
        // novoEnderecamento, so that it cannot reach the next test. The price table and
        // prescription tests do not open this query, so it may be closed when one of them runs
        // alone.
        if (Q_Material->active()) Q_Material->cancelUpdates();
    }

    // A new supplier: its defaults, the lookup by F3, the save; the same supplier and
    // supplier code again is refused with the editor open and the text kept; an unknown
    // supplier clears the name and is refused at the save.
    void fornecedor() {
        abreMaterial(1003);
        plat::UpdateSql upd;
        auto q = lista(
            [this](plat::Query* l, plat::UpdateSql* u) {
                TF_Material_Detalhe_Fornecimento::Prepara(l, u, DS_Material);
            },
            upd);
        auto* ds = new plat::DataSource(q.get(), q.get());
        JanelaPtr<TF_Material_Detalhe_Fornecimento> ed(
            CriaJanela<TF_Material_Detalhe_Fornecimento>(DS_Material, ds, nullptr));

        // `noEditor` takes the window, the call that opens it and the steps to do inside. A failed
        // check in the steps leaves only that lambda, so the bool it returns is verified here as
        // well.
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(q.get()); },
            [&] {
                QCOMPARE(QApplication::focusWidget(), ed->CODIGO_FORNECEDOR);
                // The key is already there before anything is saved.
                QVERIFY(q->fieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").asFloat() > 0);
                QCOMPARE(q->fieldByName("CODIGO_MATERIAL").asInteger(), 1003);
                // The supplier's code for the material defaults to the material's own code. That
                // is why the second record below clashes: it too would be supplier 4 with code
                // 1003.
                QCOMPARE(q->fieldByName("CODIGO_MATERIAL_FORNECEDOR").asString(), QString("1003"));
                // The choice is arranged before F3, as the lookup is modal and the key press would
                // otherwise wait in it.
                amb.escolhe("F_PesquisaGlobal2", "Código", 4);
                QTest::keyClick(ed->CODIGO_FORNECEDOR, Qt::Key_F3);
                QCOMPARE(ed->CODIGO_FORNECEDOR->text(), QString("4"));
                QCOMPARE(ed->RAZAO_SOCIAL_FORNECEDOR->text(),
                         QString("Química Industrial Campo Grande Ltda"));
                // `digitaESai` types into the first field, moves to the last one given and tells
                // whether the focus really left; a field that refuses its text makes it false.
                QVERIFY(amb.digitaESai(ed->DESCRICAO, "SAL GROSSO", ed->CATEGORIA));
                ed->B_Grava->click();
            }));
        QCOMPARE(conta("zelta_mat.material_fornecedor WHERE codigo_material = 1003 AND "
                       "codigo_fornecedor = 4 AND descricao = 'SAL GROSSO'"),
                 1);

        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(q.get()); },
            [&] {
                // An unknown supplier shows no name and lets the focus go; the save is
                // refused by the database, the editor stays open with what was typed.
                QVERIFY(amb.digitaESai(ed->CODIGO_FORNECEDOR, "4", ed->DESCRICAO));
                // Supplier 4 was entered just before so that there is a name to clear; with 999
                // alone an empty name would prove nothing.
                QVERIFY(amb.digitaESai(ed->CODIGO_FORNECEDOR, "999", ed->DESCRICAO));
                QVERIFY2(amb.caixas.isEmpty(), qPrintable(amb.diagnostico()));
                QCOMPARE(ed->RAZAO_SOCIAL_FORNECEDOR->text(), QString());
                QVERIFY(amb.digitaESai(ed->DESCRICAO, "OUTRA DESCRICAO", ed->CATEGORIA));
                ed->B_Grava->click();
                QVERIFY(ed->isVisible());
                QCOMPARE(amb.erros.size(), 1);
                // The name of the foreign key in the error shows that the database made the
                // refusal, not a check in the editor.
                QVERIFY2(amb.erros.value(0).contains("fk_material_fornecedor_fornecedor"),
                         qPrintable(amb.diagnostico()));
                QCOMPARE(ed->CODIGO_FORNECEDOR->text(), QString("999"));
                QCOMPARE(ed->DESCRICAO->text(), QString("OUTRA DESCRICAO"));
                QVERIFY(amb.digitaESai(ed->CODIGO_FORNECEDOR, "4", ed->DESCRICAO));
                QCOMPARE(ed->RAZAO_SOCIAL_FORNECEDOR->text(),
                         QString("Química Industrial Campo Grande Ltda"));
                ed->B_Grava->click();
                QVERIFY(ed->isVisible());
                // `value(0)` gives an empty string when no box appeared, so a missing warning
                // fails the comparison instead of reading outside the list.
                QCOMPARE(amb.caixas.value(0),
                         QString("Atenção! Este material já está cadastrado para este fornecedor! "
                                 "Por favor, verifique!"));
                QCOMPARE(ed->DESCRICAO->text(), QString("OUTRA DESCRICAO"));
                // Another supplier code of the same supplier is another row.
                QVERIFY(amb.digitaESai(ed->CODIGO_MATERIAL_FORNECEDOR, "SAL-4", ed->CATEGORIA));
                ed->B_Grava->click();
                QVERIFY2(!ed->isVisible(), qPrintable(amb.diagnostico()));
            }));
        // The description is left out of this count so that both rows of supplier 4 are found:
        // code 1003 from the first save and SAL-4 from the second.
        QCOMPARE(conta("zelta_mat.material_fornecedor WHERE codigo_material = 1003 AND "
                       "codigo_fornecedor = 4"),
                 2);
    }

    // Leaving the address: each text against the warehouse's addresses.
    void enderecoNaSaida_data() {
        // `sai` tells whether the focus may leave, `id` which address id the row then holds,
        // `fica` the text left in the field and `mensagem` the first box, empty when none is
        // expected.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("sai");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ativo") << "RUA A - PRATELEIRA 02" << true << QVariant(2)
                               << "RUA A - PRATELEIRA 02" << QString();
        // An inactive address keeps both the focus and its text, so the user can correct it; the
        // two unknown ones below are cleared and let the focus go.
        QTest::newRow("inativo")
            << "RUA B - PRATELEIRA 01 (DESATIVADA)" << false << QVariant()
            << "RUA B - PRATELEIRA 01 (DESATIVADA)"
            << "ATENÇÃO: Endereçamento RUA B - PRATELEIRA 01 (DESATIVADA), não está ativo no "
               "Sistema. Por favor verifique!";
        QTest::newRow("inexistente")
            << "RUA Z" << true << QVariant() << QString() << kEnderecoInexistente;
        // The stock row is of warehouse 1, so an address of another warehouse is answered just
        // like one that does not exist.
        QTest::newRow("de outro almoxarifado")
            << "GALPÃO 1 - BOX 01" << true << QVariant() << QString() << kEnderecoInexistente;
    }
    void enderecoNaSaida() {
        QFETCH(QString, texto);
        QFETCH(bool, sai);
        QFETCH(QVariant, id);
        QFETCH(QString, fica);
        QFETCH(QString, mensagem);
        abreMaterial(1003);
        plat::UpdateSql upd;
        auto q = lista(
            [this](plat::Query* l, plat::UpdateSql* u) {
                TF_Detalhe_Material_Enderecamento::Prepara(l, u, DS_Material);
            },
            upd);
        // The address rows are written for warehouse 1; this stops the test early if the list
        // opens on another one.
        QCOMPARE(q->fieldByName("CODIGO_ALMOXARIFADO").asInteger(), 1);
        auto* ds = new plat::DataSource(q.get(), q.get());
        JanelaPtr<TF_Detalhe_Material_Enderecamento> ed(
            CriaJanela<TF_Detalhe_Material_Enderecamento>(DS_Material, ds));
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->AlteraRegistro(q.get()); },
            [&] {
                // Altering: the address first, the warehouse no longer editable.
                QCOMPARE(QApplication::focusWidget(), ed->ENDERECAMENTO);
                QVERIFY(ed->CODIGO_ALMOXARIFADO->isReadOnly());
                QVERIFY(!ed->Pesquisa_CODIGO_ALMOXARIFADO->isEnabled());
                QCOMPARE(amb.digitaESai(ed->ENDERECAMENTO, texto, ed->ESTOQUE_MINIMO), sai);
                QCOMPARE(amb.caixas.value(0), mensagem);
                // Compared as text, so the integer type of the column does not matter and a null
                // id equals the null QVariant of the refused rows, both being empty strings.
                QCOMPARE(q->fieldByName("ID_ENDERECO_ALMOXARIFADO").value().toString(),
                         id.toString());
                QCOMPARE(ed->ENDERECAMENTO->text(), fica);
            }));
    }

    // A new stock row: the warehouse first, refused on exit when inactive or not permitted,
    // refused at the save when it slipped past the exit; saved with the material's defaults
    // and no address id when the address is empty. "Classificação" edits the material.
    void novoEnderecamento() {
        abreMaterial(1006);
        // The classification buttons write to the material and not to the stock row, so the
        // material has to be in edit state before the editor uses them.
        Q_Material->edit();
        plat::UpdateSql upd;
        // Built by hand instead of with `lista`, because Prepara here gets a callback that uses
        // the editor, and the editor needs the source over this query. Hence the order: query,
        // source, editor, Prepara, parameter, open.
        auto q = std::make_unique<plat::Query>();
        q->setDatabaseName(plat::AliasDataBase());
        auto* ds = new plat::DataSource(q.get(), q.get());
        JanelaPtr<TF_Detalhe_Material_Enderecamento> ed(
            CriaJanela<TF_Detalhe_Material_Enderecamento>(DS_Material, ds));
        TF_Detalhe_Material_Enderecamento::Prepara(q.get(), &upd, DS_Material,
                                                   [&] { ed->CODIGO_ALMOXARIFADO->setFocus(); });
        q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsInteger(1006);
        q->open();
        // Company 2 is no longer the user's.
        amb.executa(
            "DELETE FROM zelta.usuario_empresa WHERE usuario = 'MARIA' AND codigo_empresa = 2");
        // Gives the company back even when a check below returns early; otherwise later tests
        // would run with one permitted company fewer.
        auto devolve = qScopeGuard(
            [this] { amb.executa("INSERT INTO zelta.usuario_empresa VALUES ('MARIA', 2)"); });
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(q.get()); },
            [&] {
                QCOMPARE(QApplication::focusWidget(), ed->CODIGO_ALMOXARIFADO);
                QCOMPARE(q->fieldByName("ATIVO").asInteger(), 1);
                // The classification is copied from the material, where the buttons of this editor
                // also write it.
                QCOMPARE(q->fieldByName("XYZ").asString(),
                         Q_Material->fieldByName("XYZ").asString());
                // Warehouse 3 belongs to company 2, whose permission was just removed. The boxes
                // are cleared on each turn so that `value(0)` is the answer to this code and not
                // to the one before.
                for (const char* codigo : {"5", "3", "99"}) {
                    amb.caixas.clear();
                    QVERIFY2(!amb.digitaESai(ed->CODIGO_ALMOXARIFADO, codigo, ed->ENDERECAMENTO),
                             codigo);
                    QCOMPARE(amb.caixas.value(0), kAlmoxInativo);
                    QCOMPARE(ed->CODIGO_ALMOXARIFADO->text(), QString());
                    QVERIFY(q->fieldByName("NOME").isNull());
                }
                // Past the exit (the value set as a program would): the save refuses it.
                amb.caixas.clear();
                // Setting the field directly skips the exit check of the control, which leaves the
                // check at the save as the only one to catch warehouse 3.
                q->fieldByName("CODIGO_ALMOXARIFADO").setValue(3);
                ed->ESTOQUE_MINIMO->setFocus();
                QVERIFY(amb.digitaESai(ed->ESTOQUE_MAXIMO, "50", ed->ESTOQUE_MINIMO));
                ed->B_Grava->click();
                QVERIFY(ed->isVisible());
                QCOMPARE(amb.caixas.value(0), kAlmoxSemPermissao);
                // Polled, because the focus may reach the warehouse only after the click on save
                // has returned.
                QTRY_COMPARE(ed->focusWidget(), ed->CODIGO_ALMOXARIFADO);
                // The refused save must not lose what was typed: the maximum of 50 is still in the
                // field and is found in the table at the end.
                QCOMPARE(ed->ESTOQUE_MAXIMO->field()->asFloat(), 50.0);
                // The lookup offers the permitted warehouses.
                amb.escolhe("F_PesquisaGlobal", "Código", 2);
                ed->Pesquisa_CODIGO_ALMOXARIFADO->click();
                QCOMPARE(q->fieldByName("NOME").asString(), QString("Câmara Fria - Laticínio"));
                // Choosing warehouse 2 fills in its company as well as its name, replacing what
                // came with warehouse 3.
                QCOMPARE(q->fieldByName("CODIGO_EMPRESA").asInteger(), 1);
                ed->XYZ->button(2)->click();
                // Read from the material's query on purpose, as the stock row is not where this
                // choice is kept.
                QCOMPARE(Q_Material->fieldByName("XYZ").asString(), QString("Z"));
                ed->B_Grava->click();
                QVERIFY2(!ed->isVisible(), qPrintable(amb.diagnostico()));
            }));
        // No address was typed, so its id must be null, not zero or an empty value.
        QCOMPARE(
            conta("zelta_mat.estoque WHERE codigo_material = 1006 AND codigo_almoxarifado = 2 "
                  "AND id_endereco_almoxarifado IS NULL AND ativo = 1 AND estoque_maximo = 50"),
            1);
        // The list stays open after the save and holds two rows: the new one and the one this
        // material already had.
        QVERIFY(q->active());
        QCOMPARE(q->recordCount(), 2);
    }

    // The proportion of an equivalent unit for both methods.
    void proporcao_data() {
        // `metodo` is the id of the radio button to click. With a factor of 12, button 1 reads "1
        // CX = 12 UN" and button 0 swaps the units but keeps the number: "1 UN = 12 CX".
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Unidade Maior") << 1 << "1 CX = 12 UN";
        QTest::newRow("Unidade Menor") << 0 << "1 UN = 12 CX";
    }
    void proporcao() {
        QFETCH(int, metodo);
        QFETCH(QString, texto);
        plat::UpdateSql upd;
        auto [q, ed] = unidadesEquivalentes(upd);
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->AlteraRegistro(q.get()); },
            [&] {
                // Both rows start from this text. It holds for the second row too because the test
                // never saves, so the stored method stays as it was.
                QCOMPARE(ed->L_Proporcao->text(), QString("1 CX = 12 UN"));
                ed->METODO_CONVERSAO_UNIDADE->button(metodo)->click();
                QCOMPARE(ed->L_Proporcao->text(), texto);
            }));
    }

    // A new equivalent unit: its defaults, the unit by F3, the proportion following the
    // factor, the save.
    void novaUnidadeEquivalente() {
        plat::UpdateSql upd;
        auto [q, ed] = unidadesEquivalentes(upd);
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(q.get()); },
            [&] {
                QCOMPARE(QApplication::focusWidget(), ed->CODIGO_UNIDADE_MEDIDA);
                // With method E the new unit stands on the right of the proportion: factor 6 and
                // unit FD give "1 UN = 6 FD", the same form that button 0 gives in proporcao.
                QCOMPARE(q->fieldByName("METODO_CONVERSAO_UNIDADE").asString(), QString("E"));
                QCOMPARE(q->fieldByName("FATOR_CONVERSAO").asFloat(), 0.0);
                amb.escolhe("F_PesquisaGlobal", "Código", "FD");
                QTest::keyClick(ed->CODIGO_UNIDADE_MEDIDA, Qt::Key_F3);
                QCOMPARE(ed->DESCRICAO_UNIDADE_MEDIDA->text(), QString("Fardo"));
                // The proportion is read after the factor field has been left, so the typed 6 is
                // already in the record.
                QVERIFY(amb.digitaESai(ed->FATOR_CONVERSAO, "6", ed->CODIGO_UNIDADE_MEDIDA));
                QCOMPARE(ed->L_Proporcao->text(), QString("1 UN = 6 FD"));
                ed->B_Grava->click();
                QVERIFY2(!ed->isVisible(), qPrintable(amb.diagnostico()));
            }));
        QCOMPARE(conta("zelta_mat.unidade_equivalente WHERE codigo_material = 1006 AND "
                       "codigo_unidade_medida = 'FD' AND fator_conversao = 6 AND "
                       "metodo_conversao_unidade = 'E'"),
                 1);
    }

    // An observation: the text focused, 200 characters at most, dated and signed by the
    // database, which the list shows once the editor has closed.
    void observacao() {
        abreMaterial(1003);
        plat::UpdateSql upd;
        auto q = lista(
            [this](plat::Query* l, plat::UpdateSql* u) {
                TF_Material_Detalhe_Observacao::Prepara(l, u, DS_Material);
            },
            upd);
        auto* ds = new plat::DataSource(q.get(), q.get());
        JanelaPtr<TF_Material_Detalhe_Observacao> ed(
            CriaJanela<TF_Material_Detalhe_Observacao>(ds));
        // Declared outside the lambda because the id, known as soon as the record is new, is
        // needed after the editor has closed to find the saved row.
        QVariant id;
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(q.get()); },
            [&] {
                QCOMPARE(QApplication::focusWidget(), ed->OBSERVACAO);
                id = q->fieldByName("ID_OBSERVACAO_MATERIAL").value();
                QCOMPARE(ed->ID_OBSERVACAO_MATERIAL->text(), id.toString());
                QTest::keyClicks(ed->OBSERVACAO, QString(210, QChar('a')));
                // Of the 210 characters typed the last ten are dropped by the field itself, so the
                // save has nothing to cut or refuse.
                QCOMPARE(ed->OBSERVACAO->toPlainText().size(), 200);
                ed->B_Grava->click();
            }));
        QCOMPARE(conta(QString("zelta_mat.observacao_material WHERE id_observacao_material = %1 "
                               "AND codigo_material = 1003 AND length(observacao) = 200")
                           .arg(id.toString())),
                 1);
        // The new observation has to be the first row of the list. Its user and date were not
        // entered by the test, so finding them here shows that the list holds what the database
        // filled in.
        q->first();
        QCOMPARE(q->fieldByName("ID_OBSERVACAO_MATERIAL").value().toString(), id.toString());
        QCOMPARE(q->fieldByName("USUARIO").asString(), QString("MARIA"));
        QVERIFY(!q->fieldByName("DATA").isNull());
    }

    // "Todas": every non-cancelled table of a company of the material's warehouses that
    // lacks the product, with the price and flags typed.
    void tabelaPrecoTodas() {
        // Material 2001 is also stocked by the meat plant (company 2).
        amb.executa(
            "INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, "
            "2001)");
        // The guard needs a name to live until the end of the test, although nothing reads it.
        auto qualquer = produtoPrincipal(0);
        TF_Material_Detalhe_Tabela_Preco dlg;
        // The dialog works on a product and not on a list: the key and the code are given before
        // the show, and the code is the one quoted in its messages.
        dlg.SEQUENCIAL_PRODUTO = 2;
        dlg.CODIGO_PRODUTO = QStringLiteral("2001-F");
        QVERIFY(amb.noEditor(
            &dlg, [&] { dlg.ShowModal(); },
            [&] {
                QVERIFY(!dlg.B_Novo->isVisible());
                QVERIFY(dlg.RB_Todas->isChecked());
                // With "Todas" a single price and one set of flags serve all the tables, so the
                // grid with a price per table stays hidden.
                QVERIFY(!dlg.DBGrid_Tabela_Preco->isVisible());
                QVERIFY(!dlg.PERMITE_DESCONTO->isChecked());
                QVERIFY(dlg.VENDA_LIBERADA->isChecked());
                QVERIFY(!dlg.PERMITE_ALTERAR_PRECO->isChecked());
                QVERIFY(!dlg.SOB_CONSULTA->isChecked());
                dlg.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&dlg));
                dlg.PRECO->setFocus();
                // Selected so that the typed digits replace the number already shown instead of
                // being added to it.
                dlg.PRECO->selectAll();
                // The price is typed with a decimal comma and must be read as 9.5.
                QTest::keyClicks(dlg.PRECO, "9,5");
                QCOMPARE(dlg.PRECO->value(), 9.5);
                dlg.SOB_CONSULTA->click();
                dlg.B_Grava->click();
                QVERIFY2(!dlg.isVisible(), qPrintable(amb.diagnostico()));
            }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.erros.join('\n')));
        // One entry per table: its key, the price, then the two flags side by side. "1:9.5:11" is
        // table 1 at 9.5, released for sale and on request. The ORDER BY inside the aggregate
        // keeps the text the same on each run.
        QCOMPARE(amb.valor("SELECT string_agg(sequencial_tabela_preco::text || ':' || preco || ':' "
                           "|| venda_liberada || sob_consulta, ',' ORDER BY "
                           "sequencial_tabela_preco) FROM zelta_ven.item_preco WHERE "
                           "sequencial_produto = 2")
                     .toString(),
                 QString("1:9.5:11,2:9.5:11,3:9.5:11"));
    }

    // "Específica": the tables that may take the product; rows without a price are skipped,
    // so with no price typed nothing is written and the dialog closes. A title click orders
    // the tables until a price is typed.
    void tabelaPrecoEspecifica() {
        auto qualquer = produtoPrincipal(0);
        TF_Material_Detalhe_Tabela_Preco dlg;
        dlg.SEQUENCIAL_PRODUTO = 4;
        dlg.CODIGO_PRODUTO = QStringLiteral("2002-CX");
        // Counted over the whole table, so a row written for any product would show up in the
        // comparison after the first show.
        const int antes = conta("zelta_ven.item_preco");
        QVERIFY(amb.noEditor(
            &dlg, [&] { dlg.ShowModal(); },
            [&] {
                dlg.RB_Especifica->click();
                QVERIFY(dlg.DBGrid_Tabela_Preco->isVisible());
                // The single price gives way to the grid, where each table has its own.
                QVERIFY(!dlg.PRECO->isVisible());
                plat::Query* q = dlg.Q_Tabela_Preco;
                QStringList tabelas;
                for (q->first(); !q->eof(); q->next())
                    tabelas << q->fieldByName("NUMERO_TABELA").asString();
                // 099 is cancelled, 010 belongs to the meat plant.
                QCOMPARE(tabelas, (QStringList{"001", "002"}));
                dlg.B_Grava->click();
                QVERIFY2(!dlg.isVisible(), qPrintable(amb.diagnostico()));
            }));
        QCOMPARE(conta("zelta_ven.item_preco"), antes);
        // The same dialog is shown again, so "Específica" is chosen anew before its tables are
        // used.
        QVERIFY(amb.noEditor(
            &dlg, [&] { dlg.ShowModal(); },
            [&] {
                dlg.RB_Especifica->click();
                plat::Query* q = dlg.Q_Tabela_Preco;
                // A title click orders the tables by the column.
                amb.clicaTitulo(dlg.DBGrid_Tabela_Preco, "DESCRICAO");
                // By description table 002 comes before 001, the reverse of the order in which the
                // tables opened, so the click has visibly sorted them.
                QCOMPARE(amb.valores(q, "NUMERO_TABELA"), (QStringList{"002", "001"}));
                // After the sort the first row is table 002, and that is the one that gets the
                // price.
                q->first();
                q->edit();
                q->fieldByName("PRECO").setValue(12.3);
                q->fieldByName("PERMITE_DESCONTO").setValue(1);
                q->post();
                // With a price typed the order stays: reading the tables again would lose it.
                amb.clicaTitulo(dlg.DBGrid_Tabela_Preco, "NUMERO_TABELA");
                // Sorting by number would give 001, 002; the unchanged order shows that the click
                // was ignored.
                QCOMPARE(amb.valores(q, "NUMERO_TABELA"), (QStringList{"002", "001"}));
                q->first();
                // The price is still in the query but not yet in the database, so a new read of
                // the tables would have dropped it.
                QCOMPARE(q->fieldByName("PRECO").asFloat(), 12.3);
                dlg.B_Grava->click();
                QVERIFY2(!dlg.isVisible(), qPrintable(amb.diagnostico()));
            }));
        // Only table 2 is expected, since 001 had no price. Its flags read 11: the discount was
        // set above, while the release for sale was not touched and so comes from its default.
        // With a single row the aggregate needs no order.
        QCOMPARE(amb.valor("SELECT string_agg(sequencial_tabela_preco || ':' || preco || ':' || "
                           "permite_desconto || venda_liberada, ',') FROM zelta_ven.item_preco "
                           "WHERE sequencial_produto = 4")
                     .toString(),
                 QString("2:12.3:11"));
    }

    // With main products required, a box of twelve is refused and the dialog stays open.
    void tabelaPrecoProdutoPrincipal() {
        // The same product as in tabelaPrecoEspecifica, accepted there with the setting at 0, so
        // the setting alone decides the refusal.
        auto principal = produtoPrincipal(1);
        const int antes = conta("zelta_ven.item_preco");
        TF_Material_Detalhe_Tabela_Preco dlg;
        dlg.SEQUENCIAL_PRODUTO = 4;
        dlg.CODIGO_PRODUTO = QStringLiteral("2002-CX");
        QVERIFY(amb.noEditor(
            &dlg, [&] { dlg.ShowModal(); },
            [&] {
                dlg.B_Grava->click();
                QVERIFY(dlg.isVisible());
            }));
        QCOMPARE(amb.caixas.value(0), QString("\"2002-CX\" - não é um produto principal.!"));
        // The refusal must come before anything is written, so the count is unchanged.
        QCOMPARE(conta("zelta_ven.item_preco"), antes);
    }

    // A prescription of a product row on a list the test owns: the lookups by F3 and by
    // typed code, the codes turned into keys by the statements, an empty area written as 0;
    // F3 does nothing while its button is disabled.
    void receituario() {
        plat::Query produto;
        produto.setDatabaseName(plat::AliasDataBase());
        produto.setSql(
            {QStringLiteral("SELECT * FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1")});
        produto.open();
        plat::DataSource dsProduto(&produto);
        plat::Query q;
        q.setDatabaseName(plat::AliasDataBase());
        plat::UpdateSql upd;
        // Prepara gives the query its statement, so it has to run before the parameter is set and
        // the query is opened.
        TF_Material_Receituario_Detalhe::Prepara(&q, &upd, &dsProduto);
        q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsInteger(1);
        q.open();
        QCOMPARE(q.fieldByName("DESCRICAO_CULTURA").asString(), QString("Soja"));
        QCOMPARE(q.fieldByName("DESCRICAO_PRAGA").asString(), QString("Ferrugem asiática"));
        // `simplified` collapses runs of spaces, so padding in the formatted dose does not matter.
        QCOMPARE(q.fieldByName("DOSAGEM").asString().simplified(), QString("0.500 LT/UN"));
        auto* ds = new plat::DataSource(&q, &q);
        JanelaPtr<TF_Material_Receituario_Detalhe> ed(
            CriaJanela<TF_Material_Receituario_Detalhe>(ds));
        QVariant id;
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->NovoRegistro(&q); },
            [&] {
                QCOMPARE(QApplication::focusWidget(), ed->CODIGO_CULTURA);
                // Kept for the two checks in the table, which look for this prescription by its
                // key.
                id = q.fieldByName("ID_RECEITUARIO").value();
                QCOMPARE(q.fieldByName("SEQUENCIAL_PRODUTO").asInteger(), 1);
                amb.escolhe("F_PesquisaGlobal", "Código", 20);
                QTest::keyClick(ed->CODIGO_CULTURA, Qt::Key_F3);
                QCOMPARE(ed->DESCRICAO_CULTURA->text(), QString("Milho"));
                QVERIFY(amb.digitaESai(ed->CODIGO_PRAGA, "200", ed->FORMULACAO));
                QCOMPARE(ed->DESCRICAO_PRAGA->text(), QString("Lagarta-do-cartucho"));
                QVERIFY(amb.digitaESai(ed->CODIGO_FORMA_APLICACAO, "2", ed->FORMULACAO));
                QCOMPARE(ed->DESCRICAO_FORMA_APLICACAO->text(), QString("Pulverização aérea"));
                QVERIFY(amb.digitaESai(ed->CODIGO_UNIDADE_MEDIDA, "LT", ed->FORMULACAO));
                QCOMPARE(ed->DESCRICAO_UNIDADE_MEDIDA->text(), QString("Litro"));
                QVERIFY(amb.digitaESai(ed->DOSE, "1,5", ed->FORMULACAO));
                // A disabled button takes F3 with it.
                ed->Pesquisa_UNIDADE_MEDIDA_AREA->setEnabled(false);
                ed->UNIDADE_MEDIDA_AREA->setFocus();
                QTest::keyClick(ed->UNIDADE_MEDIDA_AREA, Qt::Key_F3);
                // Had F3 opened the lookup, that window and not the editor would be the active
                // modal one.
                QCOMPARE(QApplication::activeModalWidget(), ed.get());
                ed->B_Grava->click();
                QVERIFY2(!ed->isVisible(), qPrintable(amb.diagnostico()));
            }));
        // The row holds keys, not the codes that were entered: crop 20, pest 200 and application
        // form 2 are stored as 2, 2 and 2. The area left empty is written as 0, and the dose typed
        // as 1,5 is 1.5.
        QCOMPARE(amb.valor(QString("SELECT id_cultura || ':' || id_praga || ':' || "
                                   "id_forma_aplicacao || ':' || area || ':' || dose FROM "
                                   "zelta_agr.receituario WHERE id_receituario = %1")
                               .arg(id.toString()))
                     .toString(),
                 QString("2:2:2:0:1.5"));
        // Altered: another crop.
        QVERIFY(amb.noEditor(
            ed.get(), [&] { ed->AlteraRegistro(&q); },
            [&] {
                QVERIFY(amb.digitaESai(ed->CODIGO_CULTURA, "30", ed->FORMULACAO));
                QCOMPARE(ed->DESCRICAO_CULTURA->text(), QString("Pastagem"));
                ed->B_Grava->click();
            }));
        // Code 30 is stored as key 3. Searching by the id kept earlier shows that the change went
        // to the prescription just created and not to the one that was there at the start.
        QCOMPARE(amb.valor(QString("SELECT id_cultura FROM zelta_agr.receituario WHERE "
                                   "id_receituario = %1")
                               .arg(id.toString()))
                     .toInt(),
                 3);
    }
};

QTEST_MAIN(TstSubeditores)
#include "tst_subeditores.moc"

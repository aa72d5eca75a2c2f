// The material editor's sub-record lists on the suite database, driven through the editor's
// own modal window and the sub-editors it opens: an observation of a new material, supplier
// deletion by supplier, the address editor's "Classificação", an address with stock
// movements, and the change history search.
#include "framework/C_PesquisaGlobal5.h"
#include "materials/Historico_Material.h"
#include "materials/Q_Material.h"
#include "materials/U_Detalhe_Material_Enderecamento.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Detalhe_Fornecimento.h"
#include "materials/U_Material_Detalhe_Observacao.h"
#include "materials/U_Material_Detalhe_Tabela_Preco.h"
#include "materials/tests/subeditor_support.h"
#include "tests/support/HttpTestServer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

using supr::test::HttpTestServer;

// One editor window, built once over a query of materials, serves all the tests: each positions
// that query on a material, opens the editor and acts in a callback while the window is up, then
// compares what it collected with the database. Modal windows opened by a click are answered by
// handlers armed beforehand. The slots run in the order they are declared and share one database,
// so rows written by one test are seen by later ones unless a scope guard removes them. A fresh
// HTTP server and a reopened list start each test, while the window and the sort orders chosen in
// it stay.
class TstMaterialSublistas : public QObject {
    Q_OBJECT
    supr::test::AmbienteSubeditores amb;
    // Owned here but reset by hand in cleanupTestCase, after the window that works on it through
    // DS_Material has gone.
    std::unique_ptr<plat::Query> Q_Material;
    // Given to ConfiguraQ_Material along with the query; cleanupTestCase drops the query while
    // this member still exists.
    plat::UpdateSql Upd_Material;
    plat::DataSource* DS_Material = nullptr;
    // Created in initTestCase and released through LiberaJanela in cleanupTestCase. What a test
    // leaves in the window, such as a sort order, is still there for the next one.
    TF_Material_Detalhe* ed = nullptr;
    // Lives for one test or one data row: init starts it and writes its address to the database,
    // cleanup drops it.
    std::unique_ptr<HttpTestServer> server;

    // Takes everything that follows FROM, so a condition goes in the same string, as in
    // "zelta_mat.estoque WHERE codigo_material = 1007". The text is joined as it stands, without
    // quoting.
    int conta(const QString& sql) {
        return amb.valor(QStringLiteral("SELECT count(*) FROM ") + sql).toInt();
    }
    // Reopens the list for one kind of material, "P" or "M" in these tests. localiza searches only
    // the rows read here, so a test must call this before it alters a material of another kind.
    // The query is closed first so that the new parameters apply to a fresh read.
    void abreLista(const QString& tipo) {
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("tipo_material")).setAsString(tipo);
        Q_Material->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        Q_Material->open();
    }
    // Walks the list from its first row and stops on the match, leaving the cursor there. That
    // position is the result that counts, since AlteraRegistro is then given the query and no
    // code.
    bool localiza(int codigo) {
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next())
            if (Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger() == codigo)
                return true;
        return false;
    }
    // The material `codigo` altered in its editor.
    bool altera(int codigo, const std::function<void()>& fn) {
        // When the material is not in the open list the editor never opens and `fn` never runs.
        // Callers wrap the call in QVERIFY, so assertions inside `fn` cannot be skipped silently.
        if (!localiza(codigo)) return false;
        return amb.noEditor(
            ed, [this] { ed->AlteraRegistro(Q_Material.get()); }, fn);
    }
    // Puts a value in the field behind the control, then calls the control's exit handler by hand,
    // because no focus really moves here. Whatever the editor does on leaving the control
    // therefore happens as after typing. OnExit may be unset, hence the test before the call.
    void digita(plat::DBEdit* edit, const QVariant& v) {
        edit->field()->setValue(v);
        if (edit->OnExit) edit->OnExit();
    }
    // The history of the material as the tab shows it, one "TABELA CAMPO: old > new" a line.
    QStringList historico(plat::Query* q = nullptr) {
        QStringList r;
        // Without an argument the editor's own history query is read. A test that runs the search
        // without a window passes its own query.
        if (!q) q = ed->Q_Historico;
        // Leaves the query past its last row. The four values go in through a single arg call,
        // which fills them in one pass, so a logged text that itself contains "%1" is not replaced
        // by the next value.
        for (q->first(); !q->eof(); q->next())
            r << QStringLiteral("%1 %2: %3 > %4")
                     .arg(q->fieldByName("NOME_TABELA").asString(),
                          q->fieldByName("NOME_CAMPO").asString(),
                          q->fieldByName("VALOR_ANTERIOR").asString(),
                          q->fieldByName("VALOR_ATUAL").asString());
        return r;
    }

    // The cheese 2001 (product rows 1, "2001", and 2, "2001-F") with two or more rows in
    // every list, each list's own order differing from the order of the column the tests
    // click.
    void preparaQueijo() {
        // The flag is static and set before any insert runs, so the rows are written once per run,
        // whichever test needs them first. They are not removed afterwards: the counts and lists
        // expected for material 2001 in later tests include them.
        static bool feito = false;
        if (std::exchange(feito, true)) return;
        // The statements run in this order on purpose: the quota link takes the quota's key from
        // currval, which holds only after the nextval of the insert before it in the same session.
        // Row order matters too: supplier 6 is written before supplier 1, so the list reads 6, 1
        // until it is sorted.
        for (const char* sql :
             {"INSERT INTO zelta_mat.unidade_equivalente (id_unidade_equivalente, "
              "codigo_material, codigo_unidade_medida, fator_conversao) VALUES "
              "(nextval('zelta_mat.sq_unidade_equivalente'), 2001, 'UN', 1)",
              "INSERT INTO zelta_mat.unidade_equivalente (id_unidade_equivalente, "
              "codigo_material, codigo_unidade_medida, fator_conversao) VALUES "
              "(nextval('zelta_mat.sq_unidade_equivalente'), 2001, 'CX', 12)",
              "INSERT INTO zelta_mat.saldo_estoque (codigo_almoxarifado, codigo_material, "
              "data_saldo, quantidade) VALUES (6, 2001, '2026-09-02', 10)",
              "INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material) VALUES "
              "(6, 2001)",
              "INSERT INTO zelta_mat.conversao_unidade (codigo_material, "
              "unidade_medida_conversao, fator_conversao, unidade_default) VALUES (2001, "
              "'CX', 12, 0), (2001, 'UN', 0.5, 0)",
              "INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, "
              "codigo_fornecedor, codigo_material, codigo_material_fornecedor) VALUES "
              "(nextval('zelta_mat.sq_material_fornecedor'), 6, 2001, '2001')",
              "INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, "
              "codigo_fornecedor, codigo_material, codigo_material_fornecedor) VALUES "
              "(nextval('zelta_mat.sq_material_fornecedor'), 1, 2001, '2001')",
              "INSERT INTO zelta_ven.cota_venda (id_cota_venda, codigo_cota, descricao, "
              "sequencial_linha) VALUES (nextval('zelta_ven.sq_cota_venda'), 'AA', 'Zeta "
              "Cota', 1)",
              "INSERT INTO zelta_ven.cota_venda_produto (id_cota_venda_produto, "
              "id_cota_venda, sequencial_produto) VALUES "
              "(nextval('zelta_ven.sq_cota_venda_produto'), "
              "currval('zelta_ven.sq_cota_venda'), 1)",
              "INSERT INTO zelta_mat.observacao_material (id_observacao_material, "
              "codigo_material, data, usuario, observacao) VALUES "
              "(nextval('zelta_mat.sq_observacao_material'), 2001, '2026-05-01', 'MARIA', "
              "'Zebra')",
              "INSERT INTO zelta_mat.observacao_material (id_observacao_material, "
              "codigo_material, data, usuario, observacao) VALUES "
              "(nextval('zelta_mat.sq_observacao_material'), 2001, '2026-06-01', 'MARIA', "
              "'Abacaxi')",
              "INSERT INTO zelta.parametro_log (nome_tabela, chave_tabela, nome_campo, "
              "valor_anterior, valor_atual, data_alteracao, usuario) VALUES "
              "('ZELTA_MAT.MATERIAL', '2001', 'PESO_BRUTO', '1', '2', '2026-01-10 10:00', "
              "'MARIA'), ('ZELTA_MAT.MATERIAL', '2001', 'NOME', 'A', 'B', "
              "'2026-01-11 09:00', 'JOAO')",
              "INSERT INTO zelta_mat.historico_bloqueio_material "
              "(id_historico_bloqueio_material, codigo_material, data, motivo, tipo, "
              "usuario) VALUES (nextval('zelta_mat.sq_historico_bloqueio_material'), 2001, "
              "'2026-01-05 08:00', 'Zinco acima do limite', 'B', 'MARIA'), "
              "(nextval('zelta_mat.sq_historico_bloqueio_material'), 2001, "
              "'2026-01-06 08:00', 'Analise liberada', 'D', 'MARIA')"})
            amb.executa(QString::fromUtf8(sql));
    }
    // The cheese altered in its editor.
    bool alteraQueijo(const std::function<void()>& fn) {
        // The rows go in before the editor opens, so that its lists find them. The list is
        // switched to "P" because init leaves it on "M", where localiza would not find 2001.
        preparaQueijo();
        abreLista(QStringLiteral("P"));
        return altera(2001, fn);
    }
    // The product row `seq` made current in the product grid, as a click on it does.
    void selecionaProduto(int seq) {
        // Looks the row up by the text of its code, not by its position, so it still works after a
        // test has sorted the grid by a title.
        plat::Grid* g = ed->DBGrid_Produto;
        const int coluna = g->gridModel()->columnOf(QStringLiteral("CODIGO_PRODUTO"));
        // Only two rows are known here: 1 is "2001", and any other number is taken as "2001-F". A
        // wrong number is caught by the comparison at the end.
        const QString codigo = seq == 1 ? QStringLiteral("2001") : QStringLiteral("2001-F");
        for (int r = 0; r < g->gridModel()->rowCount(); ++r)
            if (g->gridModel()->index(r, coluna).data().toString() == codigo) {
                g->setCurrentIndex(g->gridModel()->index(r, coluna));
                break;
            }
        // Confirms that the dataset followed the grid, and also catches the case where no row
        // matched and the current one stayed. A failure here marks the test as failed but returns
        // only from this helper, so the caller goes on.
        QCOMPARE(ed->Q_Produto->fieldByName("SEQUENCIAL_PRODUTO").asInteger(), seq);
    }
    // Lets the data tables name a page as text. The result is null when the editor has no widget
    // of that name.
    QWidget* aba(const QString& nome) { return ed->findChild<QWidget*>(nome); }

private slots:
    // The order is fixed by what each step uses: the environment first, then the query with its
    // update statements, then the data source over the query, and last the window, which takes the
    // data source.
    void initTestCase() {
        amb.inicia();
        amb.passaParametros();
        Q_Material = std::make_unique<plat::Query>();
        materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
        ed = CriaJanela<TF_Material_Detalhe>(DS_Material);
    }
    void cleanupTestCase() {
        // The reverse of initTestCase: the window goes first, while the query it shows is still
        // alive, and the environment ends last.
        LiberaJanela()(ed);
        Q_Material.reset();
        amb.termina();
    }
    // Runs before each test and before each row of a data table. If the server does not start, the
    // check fails here and Qt does not run the test function.
    void init() {
        server = std::make_unique<HttpTestServer>();
        QVERIFY2(server->start(), qPrintable(server->errorText()));
        // Has no WHERE, so each row of the table points at the local server. It is repeated for
        // each test because every server is new and its address may differ.
        amb.executa(QStringLiteral("UPDATE zelta_mat.integracao_api SET url = '%1/api/', usuario "
                                   "= 'u', senha = 's'")
                        .arg(server->baseUrl()));
        // From here on message boxes are answered without the test's help and their texts are kept
        // in amb.caixas. A test that wants to answer them itself resets this responder first.
        amb.respondeTodas();
        // Materials of kind "M" are the default; tests on the cheese switch the list to "P"
        // themselves.
        abreLista(QStringLiteral("M"));
    }
    void cleanup() {
        amb.respondeCaixas.reset();
        // Changes still pending in the list are dropped so that they cannot reach the next test,
        // which uses the same query. The list may be closed at this point, hence the check.
        if (Q_Material->active()) Q_Material->cancelUpdates();
        server.reset();
    }

    // An observation added to a material never saved: the material is saved first, and the
    // observation belongs to it.
    void observacaoDeMaterialNovoGravaOMaterialAntes() {
        QVariant codigo;
        // Starts at -1 so that the comparison tells the cases apart: -1 means the observation
        // window never opened, 0 that it opened before the material was saved.
        int gravadoAntes = -1;
        QVERIFY(amb.noEditor(
            ed, [this] { ed->NovoRegistro(Q_Material.get()); },
            [&] {
                // The new record already has its code before it is saved. It is kept outside the
                // callback because the checks after the editor closes look the rows up by it.
                codigo = Q_Material->fieldByName("CODIGO_MATERIAL").value();
                ed->NOME->field()->setValue(QStringLiteral("CAIXA COM OBSERVACAO"));
                digita(ed->CODIGO_FAMILIA, 2);
                digita(ed->CODIGO_GRUPO, 2);
                Q_Material->fieldByName("PESO_BRUTO").setValue(2);
                Q_Material->fieldByName("PESO_LIQUIDO").setValue(1.5);
                digita(ed->CODIGO_TIPO_EFD, QStringLiteral("02"));
                digita(ed->CODIGO_CLASSIFICACAO_FISCAL, QStringLiteral("4819"));
                ed->PageControl1->setCurrentWidget(ed->TS_Observacao);
                // Armed before the click further down, because that click opens a modal window and
                // does not return until it is closed. The same order holds for the other
                // sub-editors in these tests.
                supr::test::answerNextModal(
                    supr::test::isWindow(ed->F_Material_Detalhe_Observacao), [&](QWidget*) {
                        // Saved and committed before the observation is even typed.
                        gravadoAntes = conta("zelta_mat.material WHERE codigo_material = " +
                                             codigo.toString());
                        QTest::keyClicks(ed->F_Material_Detalhe_Observacao->OBSERVACAO,
                                         "Primeira compra");
                        auto* o = ed->F_Material_Detalhe_Observacao;
                        o->B_Grava->click();
                        // A refused save leaves it open: closed here, the rows are judged.
                        if (o->isVisible()) o->done(plat::mrCancel);
                    });
                // The only button of the editor pressed in this test. Its own save is never
                // clicked, so the material row has to come from this one.
                ed->Botao("B_Adiciona_Observacao")->click();
            }));
        QCOMPARE(gravadoAntes, 1);
        QVERIFY2(conta("zelta_mat.material WHERE codigo_material = " + codigo.toString()) == 1,
                 qPrintable(amb.diagnostico()));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        // Both the text and the code are in the condition: an observation written without the new
        // material's code would not be counted.
        QCOMPARE(conta("zelta_mat.observacao_material WHERE observacao = 'Primeira compra' AND "
                       "codigo_material = " +
                       codigo.toString()),
                 1);
    }

    // Two suppliers selected: every row of both goes, the third supplier stays.
    void exclusaoDeFornecedoresPorFornecedor() {
        // Material 1008 (boxes) has suppliers 1, 3 and 6; supplier 1 twice.
        amb.executa(
            "INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, "
            "codigo_fornecedor, codigo_material, codigo_material_fornecedor) VALUES "
            "(nextval('zelta_mat.sq_material_fornecedor'), 1, 1008, 'OUTRO')");
        QVERIFY(altera(1008, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Compra);
            plat::Grid* g = ed->DBGrid_Fornecimento;
            // The three suppliers of the material plus the second row of supplier 1 inserted
            // above.
            QCOMPARE(ed->Q_Fornecimento->recordCount(), 4);
            // Nothing selected: the information, nothing deleted.
            g->clearSelection();
            ed->Botao("B_Exclui_Fornecimento")->click();
            // The text looked for is the second one recorded. value() gives an empty string when
            // the list is shorter, so a box that never appeared shows up as a failed comparison
            // and not as an index out of range.
            QCOMPARE(amb.caixas.value(1),
                     QString("ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !"));
            QSet<QString> selecionados;
            for (int r = 0; r < g->gridModel()->rowCount(); ++r) {
                const QString f = g->gridModel()->index(r, 0).data().toString();
                // The set keeps a supplier from being selected twice. Supplier 1 has two rows and
                // only the first one met is selected, so the other can disappear only if the
                // button deletes by supplier code and not by selected row.
                if ((f == "1" || f == "3") && !selecionados.contains(f)) {
                    selecionados.insert(f);
                    // Select adds to the selection, so the row chosen for one supplier stays
                    // selected when the next is added; Rows extends it over all the columns.
                    g->selectionModel()->select(
                        g->gridModel()->index(r, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
            QCOMPARE(selecionados.size(), 2);  // one row of supplier 1 is enough
            ed->Botao("B_Exclui_Fornecimento")->click();
            // From 4 rows, two of supplier 1 and one of supplier 3 are gone, which leaves one.
            QCOMPARE(ed->Q_Fornecimento->recordCount(), 1);
        }));
        // Read from the table once the editor has closed, to show that the rows left the database
        // and not only the grid.
        QCOMPARE(amb.valor("SELECT string_agg(codigo_fornecedor::text, ',') FROM "
                           "zelta_mat.material_fornecedor WHERE codigo_material = 1008")
                     .toString(),
                 QString("6"));
    }

    // The address editor's "Classificação" is the material's class: saved with the material.
    void classificacaoDoEnderecoEOXYZDoMaterial() {
        QVERIFY(altera(1003, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Estoque);
            // A click on a disabled button does nothing, and the answer armed below would then
            // wait for a window that never comes.
            QVERIFY(ed->Botao("B_Modifica_Enderecamento")->isEnabled());
            auto* en = ed->F_Detalhe_Material_Enderecamento;
            supr::test::answerNextModal(supr::test::isWindow(en), [en](QWidget*) {
                // The buttons count from 0, so 2 is the third choice, expected to give "Z".
                en->XYZ->button(2)->click();
                en->B_Grava->click();
            });
            ed->Botao("B_Modifica_Enderecamento")->click();
            // Closing the address editor is enough to change the material's record in memory. The
            // save that follows takes it to the table, which the last comparison reads.
            QCOMPARE(Q_Material->fieldByName("XYZ").asString(), QString("Z"));
            ed->B_Grava->click();
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        QCOMPARE(
            amb.valor("SELECT xyz FROM zelta_mat.material WHERE codigo_material = 1003").toString(),
            QString("Z"));
    }

    // A stock row with movements is not deleted.
    void enderecoComMovimentoNaoEExcluido() {
        // Gives warehouse 1 a movement of material 1007 before the editor opens. This is what has
        // to stop the deletion.
        amb.executa(
            "INSERT INTO zelta_mat.conta_corrente_estoque (codigo_almoxarifado, "
            "codigo_material, tipo_movimento, quantidade) VALUES (1, 1007, 'E', 5)");
        QVERIFY(altera(1007, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Estoque);
            ed->Botao("B_Exclui_Enderecamento")->click();
        }));
        // The blank at the end belongs to the expected message, since the whole text is compared.
        QCOMPARE(amb.caixas.value(0), QString("Este item não pode ser excluido! "));
        // The refusal alone would not prove that the row is still there, so the table is counted
        // as well.
        QCOMPARE(conta("zelta_mat.estoque WHERE codigo_material = 1007"), 1);
    }

    // Every opening starts the history filter over: the last 30 days by the server's clock,
    // both tables for a product, only the material's own for the other kinds.
    void filtroDoHistoricoAoAbrir_data() {
        // `tabela` is the text the filter must show on opening, and `escolhe` tells whether the
        // user may change it. For "M" the choice is fixed on MATERIAL; for "P" it starts on all
        // the tables and is enabled.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("escolhe");
        QTest::newRow("material") << "M" << 1003 << "MATERIAL" << false;
        QTest::newRow("produto") << "P" << 2001 << "<<TODAS>>" << true;
    }
    void filtroDoHistoricoAoAbrir() {
        QFETCH(QString, tipo);
        QFETCH(int, codigo);
        QFETCH(QString, tabela);
        QFETCH(bool, escolhe);
        // Taken from the database because the filter is expected to follow the server's date,
        // which can differ from this machine's near midnight or in another time zone.
        const QDate hoje = amb.valor(QStringLiteral("SELECT current_date")).toDate();
        abreLista(tipo);
        // The second round is the one that proves the reset, as it opens the editor after the
        // first has changed all three filter controls.
        for (int vez = 0; vez < 2; ++vez) {
            QString visto;
            // Starts as the opposite of what is expected, so the comparison cannot pass unless the
            // callback has set it.
            bool habilitado = !escolhe;
            QDate inicio, fim;
            QVERIFY(altera(codigo, [&] {
                visto = ed->CB_Tabela_Historico->currentText();
                habilitado = ed->CB_Tabela_Historico->isEnabled();
                inicio = ed->DT_Inicial_Historico->date();
                fim = ed->DT_Final_Historico->date();
                // What the user picks lasts for this opening only.
                ed->CB_Tabela_Historico->setCurrentText(QStringLiteral("PRODUTO"));
                // 400 and 300 days back share no day with the expected range of 30 days back to
                // today, so a date left over from the first round cannot be taken for a correct
                // one.
                ed->DT_Inicial_Historico->setDate(hoje.addDays(-400));
                ed->DT_Final_Historico->setDate(hoje.addDays(-300));
            }));
            QCOMPARE(visto, tabela);
            QCOMPARE(habilitado, escolhe);
            QCOMPARE(inicio, hoje.addDays(-30));
            QCOMPARE(fim, hoje);
        }
    }

    // The history finds a change made through the editor, with its old and new values, and a
    // change of a product row by the product's material, not by a material whose code equals
    // the product's key or code; the dates are checked before anything is read.
    void pesquisaHistorico() {
        // Product row 7 (10004) belongs to material 10004; product row 1 to material 2001. A
        // product code equal to another material's code must not mix them.
        amb.executa(
            "UPDATE zelta_ven.produto SET descricao_faturamento = 'NOVA DESCRICAO' "
            "WHERE sequencial_produto = 1");
        // Product row 6 now has the code "1003", equal to the code of material 1003, which is
        // opened further down. A search that matched on the product's code would bring this row's
        // changes into that material's history, and the last check would fail.
        amb.executa(
            "UPDATE zelta_ven.produto SET codigo_produto = '1003' WHERE "
            "sequencial_produto = 6");
        abreLista(QStringLiteral("P"));
        QStringList doProduto;
        QVERIFY(altera(2001, [&] {
            ed->CB_Tabela_Historico->setCurrentText("PRODUTO");
            // Called directly, without entering the history page, after the table has been chosen.
            ed->PesquisaHistorico();
            doProduto = historico();
        }));
        QVERIFY2(doProduto.contains(QString("PRODUTO DESCRICAO_FATURAMENTO: QUEIJO MUSSARELA "
                                            "PECA > NOVA DESCRICAO")) ||
                     std::any_of(doProduto.cbegin(), doProduto.cend(),
                                 [](const QString& l) {
                                     // Accepts the change whatever the earlier description was;
                                     // the field and the new text are what must match.
                                     return l.startsWith("PRODUTO DESCRICAO_FATURAMENTO:") &&
                                            l.endsWith("> NOVA DESCRICAO");
                                 }),
                 qPrintable(doProduto.join('\n')));
        // Each change once, though both logs hold it.
        QCOMPARE(doProduto.filter("DESCRICAO_FATURAMENTO").size(), 1);

        // Back to the kind of material 1003, since the first half of the test left the list on
        // products.
        abreLista(QStringLiteral("M"));
        QStringList doMaterial;
        QVERIFY(altera(1003, [&] {
            // The new name holds both "#" and "»", the signs that separate entries and old from
            // new values in the audit log, as historicoLeOsDoisLogsAssim builds it. The history
            // must still give the name back whole.
            ed->NOME->field()->setValue(QStringLiteral("SAL REFINADO # TIPO 1»"));
            ed->B_Grava->click();
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        // A second opening, because the first one saves the change that this one has to find.
        QVERIFY(altera(1003, [&] {
            ed->CB_Tabela_Historico->setCurrentText("<<TODAS>>");
            ed->PageControl1->setCurrentWidget(ed->TS_Historico);  // entering it searches
            doMaterial = historico();
            // A start after the end reads nothing.
            amb.caixas.clear();
            // Entering the page has already run a search, so the query is closed first. Otherwise
            // an open query below could not be told apart from one read by the button.
            ed->Q_Historico->close();
            // The end of the range is still today, as set on opening, so starting tomorrow puts
            // the start one day after it.
            ed->DT_Inicial_Historico->setDate(QDate::currentDate().addDays(1));
            ed->B_Pesquisa_Historico->click();
            QCOMPARE(amb.caixas.value(0),
                     QString("A data inicial não pode ser maior que a data final."));
            QVERIFY(!ed->Q_Historico->active());
        }));
        // The old and the new name are compared in full, which a value cut at the "#" or the "»"
        // would not pass.
        QVERIFY2(
            doMaterial.contains(QString("MATERIAL NOME: SAL REFINADO > SAL REFINADO # TIPO 1»")),
            qPrintable(doMaterial.join('\n')));
        QCOMPARE(doMaterial.filter("MATERIAL NOME").size(), 1);
        // The other material's product code does not bring its product's changes here.
        QVERIFY2(doMaterial.filter("PRODUTO").isEmpty(), qPrintable(doMaterial.join('\n')));
    }

    // Either date of the history filter can be emptied from the keyboard; the search then
    // asks for both and reads nothing.
    void datasVaziasPedemAsDuas_data() {
        // `data` is the object name of the date control and `tecla` the key as an int, turned back
        // into Qt::Key when pressed. Each date is emptied with a different key, so both keys are
        // covered.
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("tecla");
        QTest::newRow("inicial por Delete") << "DT_Inicial_Historico" << int(Qt::Key_Delete);
        QTest::newRow("final por Backspace") << "DT_Final_Historico" << int(Qt::Key_Backspace);
    }
    void datasVaziasPedemAsDuas() {
        QFETCH(QString, data);
        QFETCH(int, tecla);
        abreLista(QStringLiteral("M"));
        // Starts true, so the final check holds only if the callback ran and found the query
        // closed.
        bool leu = true;
        QVERIFY(altera(1003, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Historico);
            auto* edit = ed->findChild<QDateEdit*>(data);
            QVERIFY(edit);
            edit->setFocus();
            // The whole date is selected, so the key acts on all of it and not on the section the
            // cursor is in.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key(tecla));
            // Entering the page searched with valid dates. The recorded boxes and the query's
            // state are both cleared so that what is read next comes from the button alone.
            amb.caixas.clear();
            ed->Q_Historico->close();
            ed->B_Pesquisa_Historico->click();
            leu = ed->Q_Historico->active();
        }));
        // The same message is expected whichever of the two dates is empty.
        QCOMPARE(amb.caixas.value(0), QString("Informe uma data inicial e final."));
        QVERIFY(!leu);
    }

    // Both logs read alike: a line break inside a logged text is one blank, every part is
    // trimmed, and a column logged with blanks around its name is still that column, so the
    // audit columns stay out.
    void historicoLeOsDoisLogsAssim_data() {
        // The log the entries are written to. Both rows of the table share one expected result,
        // which is how the two logs are shown to read alike.
        QTest::addColumn<QString>("log");
        QTest::newRow("log de colunas") << "PARAMETRO_LOG";
        QTest::newRow("log de auditoria") << "LOG_AUDITORIA";
    }
    void historicoLeOsDoisLogsAssim() {
        QFETCH(QString, log);
        // The CR LF in the first entry must give one blank, and " nova\\nlinha\\r " must come out
        // as "nova linha". The second is an audit column with blanks around its name and must not
        // appear. In the third, "NOME " is read as NOME and " SAL\\rGROSSO" as "SAL GROSSO", while
        // the two blanks inside "SAL  FINO " stay because only the ends are trimmed.
        const struct {
            const char* campo;
            const char* anterior;
            const char* atual;
        } entradas[] = {
            {"OBSERVACAO", "linha 1\r\nlinha 2", " nova\nlinha\r "},
            {" USUARIO_ALTERACAO ", "MARIA", "JOAO"},
            {"NOME ", " SAL\rGROSSO", "SAL  FINO "},
        };
        // Carries its own quotes because it is put into the SQL as a literal. The same moment is
        // used by the deletes in the scope guard to find these rows again.
        const QString quando = QStringLiteral("'2025-03-04 10:00'");
        QStringList auditoria;
        // The column log takes one row for each entry, written here. For the audit log the entries
        // are only gathered, as "field:old»new", and written after the loop.
        for (const auto& e : entradas) {
            if (log == u"PARAMETRO_LOG")
                amb.executa(QStringLiteral("INSERT INTO zelta.parametro_log (nome_tabela, "
                                           "chave_tabela, nome_campo, valor_anterior, "
                                           "valor_atual, data_alteracao, usuario) VALUES "
                                           "('ZELTA_MAT.MATERIAL', '1004', '%1', '%2', '%3', %4, "
                                           "'MARIA')")
                                .arg(QString::fromUtf8(e.campo), QString::fromUtf8(e.anterior),
                                     QString::fromUtf8(e.atual), quando));
            auditoria << QString::fromUtf8(e.campo) + u':' + QString::fromUtf8(e.anterior) +
                             u'\u00bb' + QString::fromUtf8(e.atual);
        }
        // One audit row holds all three changes, joined by "#", so the search has to split it to
        // list them one by one.
        if (log == u"LOG_AUDITORIA")
            amb.executa(QStringLiteral("INSERT INTO \"dalvessa$aud\".log_auditoria (dono, tabela, "
                                       "chave, data, usuario, valores1) VALUES ('ZELTA_MAT', "
                                       "'MATERIAL', '1004', %1, 'MARIA', '%2')")
                            .arg(quando, auditoria.join(u'#')));
        // Runs on every way out of the function, including the early return of a failed check, so
        // that neither log keeps these rows for material 1004.
        auto limpa = qScopeGuard([this] {
            amb.executa(
                QStringLiteral("DELETE FROM zelta.parametro_log WHERE chave_tabela = "
                               "'1004' AND data_alteracao = '2025-03-04 10:00'"));
            amb.executa(
                QStringLiteral("DELETE FROM \"dalvessa$aud\".log_auditoria WHERE chave = "
                               "'1004' AND data = '2025-03-04 10:00'"));
        });
        // A query configured apart from the editor's, so the search is tested without opening a
        // window.
        plat::Query q;
        materiais::ConfiguraQ_Historico(q);
        // Start and end are the same day and the change was logged at 10:00, so the row is found
        // only if the end date covers the day up to its end and not just midnight.
        QVERIFY(materiais::PesquisaHistorico(q, 1004, QStringLiteral("<<TODAS>>"),
                                             QDate(2025, 3, 4), QDate(2025, 3, 4)));
        QStringList linhas = historico(&q);
        // Sorted so that the check does not depend on the order of changes made at the same
        // moment.
        linhas.sort();
        QCOMPARE(linhas, QStringList({QStringLiteral("MATERIAL NOME: SAL GROSSO > SAL  FINO"),
                                      QStringLiteral("MATERIAL OBSERVACAO: linha 1 linha 2 > "
                                                     "nova linha")}));
    }

    // The quotas follow the selected product row: "Adiciona" offers the quotas of the
    // family's line not yet linked to the row and writes the chosen one at once; "&Exclui"
    // asks and deletes the selected link at once. A row by unit that is not the main unit's
    // takes no quota.
    void cotasDoProduto() {
        QStringList oferecidas;
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
            // Row 2 is by unit with 0.15 to the box, so it takes no quota: both buttons are off
            // and its list is empty. Going to row 1 afterwards shows that buttons and list follow
            // the selection.
            selecionaProduto(2);
            QVERIFY(!ed->Botao("B_Adiciona_Cota")->isEnabled());
            QVERIFY(!ed->Botao("B_Exclui_Cota")->isEnabled());
            QCOMPARE(amb.valores(ed->Q_Cota_Produto, "CODIGO_COTA"), QStringList());
            selecionaProduto(1);
            QVERIFY(ed->Botao("B_Adiciona_Cota")->isEnabled());
            QVERIFY(ed->Botao("B_Exclui_Cota")->isEnabled());
            QStringList antes = amb.valores(ed->Q_Cota_Produto, "CODIGO_COTA");
            antes.sort();
            // "AA" is the quota linked by preparaQueijo; "MI" was linked to the row already.
            QCOMPARE(antes, (QStringList{"AA", "MI"}));
            supr::test::answerNextModal(
                [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
                [&](QWidget* w) {
                    auto* p = static_cast<TF_PesquisaBase*>(w);
                    // The codes on offer are read before the choice is made and compared after the
                    // editor has closed.
                    oferecidas = amb.valores(p->Query, "Sequencial");
                    // Stops with the cursor on "EX", the row the OK button then takes.
                    for (p->Query->first(); !p->Query->eof(); p->Query->next())
                        if (p->Query->fieldByName("Código").asString() == "EX") break;
                    p->B_OK->click();
                });
            ed->Botao("B_Adiciona_Cota")->click();
            QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
            // Counted while the editor is still open and before any save, which shows that the
            // choice is written by the button itself.
            QCOMPARE(conta("zelta_ven.cota_venda_produto WHERE sequencial_produto = 1 AND "
                           "id_cota_venda = 2"),
                     1);
            // The list stands on the new link with its code and description filled in. The
            // deletion below acts on this current row.
            QCOMPARE(ed->Q_Cota_Produto->fieldByName("CODIGO_COTA").asString(), QString("EX"));
            QCOMPARE(ed->Q_Cota_Produto->fieldByName("DESCRICAO_COTA").asString(),
                     QString("Cota Exportação"));
            // Nothing is left waiting for the material's save.
            QVERIFY(!ed->Q_Cota_Produto->updatesPending());
            // The link just written goes: asked first.
            amb.caixas.clear();
            ed->Botao("B_Exclui_Cota")->click();
            QCOMPARE(amb.caixas, QStringList{"Deseja excluir registro?"});
            QVERIFY(!ed->Q_Cota_Produto->updatesPending());
            QStringList depois = amb.valores(ed->Q_Cota_Produto, "CODIGO_COTA");
            depois.sort();
            // Back to the two links of the start, so the deletion took the new one and no other.
            QCOMPARE(depois, (QStringList{"AA", "MI"}));
        }));
        // Only the line's quota not linked yet: not the linked ones, not the other line's.
        QCOMPARE(oferecidas, QStringList{"2"});
        // The same counts on the table: the two quotas of row 1 remain, and row 2 gained none.
        QCOMPARE(conta("zelta_ven.cota_venda_produto WHERE sequencial_produto = 1"), 2);
        QCOMPARE(conta("zelta_ven.cota_venda_produto WHERE sequencial_produto = 2"), 0);
    }

    // Which product rows take quotas: any row not by unit; by unit, only one per box.
    void cotasConformeOProduto_data() {
        // `caixa` goes to quantidade_caixa and `aceita` is whether quotas are allowed. The second
        // and third rows both have 2 to the box and differ only in the type, which shows that the
        // quantity counts for "U" alone.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("caixa");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("por unidade, uma por caixa") << "U" << 1.0 << true;
        QTest::newRow("por unidade, duas por caixa") << "U" << 2.0 << false;
        QTest::newRow("por tamanho, duas por caixa") << "T" << 2.0 << true;
    }
    void cotasConformeOProduto() {
        QFETCH(QString, tipo);
        QFETCH(double, caixa);
        QFETCH(bool, aceita);
        // Done before the editor opens, so that it reads product row 2 with the values of this
        // case.
        amb.executa(QString("UPDATE zelta_ven.produto SET tipo = '%1', quantidade_caixa = %2 "
                            "WHERE sequencial_produto = 2")
                        .arg(tipo)
                        .arg(caixa));
        // Puts back type "U" and 0.15 to the box even when a check fails, as cotasDoProduto and
        // later tests use the same product row.
        auto devolve = qScopeGuard([this] {
            amb.executa(
                "UPDATE zelta_ven.produto SET tipo = 'U', quantidade_caixa = 0.15 "
                "WHERE sequencial_produto = 2");
        });
        bool adiciona = false, exclui = false;
        int pesquisas = 0;
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
            selecionaProduto(2);
            adiciona = ed->Botao("B_Adiciona_Cota")->isEnabled();
            exclui = ed->Botao("B_Exclui_Cota")->isEnabled();
            // The popup's Insert acts as the button does.
            supr::test::ModalAnswer cancela(
                [](QWidget* w) { return w->objectName() == "F_PesquisaGlobal2"; },
                [&](QWidget* w) {
                    // Counts the search windows and cancels each, so that no quota is linked
                    // whatever the case.
                    ++pesquisas;
                    static_cast<TF_PesquisaBase*>(w)->B_Cancela->click();
                });
            ed->DBGrid_Cota_Produto->setFocus();
            QTest::keyClick(ed->DBGrid_Cota_Produto, Qt::Key_Insert);
        }));
        QCOMPARE(adiciona, aceita);
        QCOMPARE(exclui, aceita);
        // The key obeys the button: with the button off, no search window may open at all.
        QCOMPARE(pesquisas, aceita ? 1 : 0);
    }

    // The lists' popup keys and double click: Insert adds, Enter and a double click modify,
    // Ctrl+Delete deletes (after its question), each only while its button is enabled.
    void teclasDasListas_data() {
        // `pagina` and `grade` are object names looked up in the editor. `tecla` is a word the
        // test turns into an action, with "duplo" for the double click.
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("abre");  // the window or the question; empty: nothing
        const QString pergunta = "Deseja excluir registro?";
        const QString ue = "F_Material_Detalhe_Unidade_Equivalente";
        QTest::newRow("equivalente Insert") << "TS_Geral"
                                            << "DBGrid_Unidade_Equivalente"
                                            << "Insert" << ue;
        QTest::newRow("equivalente Enter") << "TS_Geral"
                                           << "DBGrid_Unidade_Equivalente"
                                           << "Enter" << ue;
        QTest::newRow("equivalente duplo clique") << "TS_Geral"
                                                  << "DBGrid_Unidade_Equivalente"
                                                  << "duplo" << ue;
        QTest::newRow("equivalente Ctrl+Delete") << "TS_Geral"
                                                 << "DBGrid_Unidade_Equivalente"
                                                 << "Ctrl+Delete" << pergunta;
        const QString cv = "F_Material_Detalhe_Conversao_Unidade";
        QTest::newRow("conversão Insert") << "TS_Compra"
                                          << "DBGrid_Conversao_Unidade"
                                          << "Insert" << cv;
        QTest::newRow("conversão Enter") << "TS_Compra"
                                         << "DBGrid_Conversao_Unidade"
                                         << "Enter" << cv;
        QTest::newRow("conversão duplo clique") << "TS_Compra"
                                                << "DBGrid_Conversao_Unidade"
                                                << "duplo" << cv;
        QTest::newRow("conversão Ctrl+Delete") << "TS_Compra"
                                               << "DBGrid_Conversao_Unidade"
                                               << "Ctrl+Delete" << pergunta;
        const QString fo = "F_Material_Detalhe_Fornecimento";
        QTest::newRow("fornecedor Insert") << "TS_Compra"
                                           << "DBGrid_Fornecimento"
                                           << "Insert" << fo;
        QTest::newRow("fornecedor Enter") << "TS_Compra"
                                          << "DBGrid_Fornecimento"
                                          << "Enter" << fo;
        // The suppliers ask with a text of their own, because their deletion works on a selection
        // of rows.
        QTest::newRow("fornecedor Ctrl+Delete") << "TS_Compra"
                                                << "DBGrid_Fornecimento"
                                                << "Ctrl+Delete"
                                                << "Deseja excluir o(s) registro(s)?";
        const QString en = "F_Detalhe_Material_Enderecamento";
        QTest::newRow("endereço Insert") << "TS_Estoque"
                                         << "DBGrid_Enderecamento"
                                         << "Insert" << en;
        QTest::newRow("endereço Enter") << "TS_Estoque"
                                        << "DBGrid_Enderecamento"
                                        << "Enter" << en;
        QTest::newRow("endereço duplo clique") << "TS_Estoque"
                                               << "DBGrid_Enderecamento"
                                               << "duplo" << en;
        QTest::newRow("endereço Ctrl+Delete") << "TS_Estoque"
                                              << "DBGrid_Enderecamento"
                                              << "Ctrl+Delete" << pergunta;
        // A warehouse of a company the user may not work for: its row is read only.
        QTest::newRow("endereço sem permissão Enter") << "TS_Estoque"
                                                      << "DBGrid_Enderecamento"
                                                      << "Enter" << QString();
        QTest::newRow("endereço sem permissão duplo clique") << "TS_Estoque"
                                                             << "DBGrid_Enderecamento"
                                                             << "duplo" << QString();
        QTest::newRow("endereço sem permissão Ctrl+Delete") << "TS_Estoque"
                                                            << "DBGrid_Enderecamento"
                                                            << "Ctrl+Delete" << QString();
        const QString ob = "F_Material_Detalhe_Observacao";
        QTest::newRow("observação Insert") << "TS_Observacao"
                                           << "DBGrid_Observacao"
                                           << "Insert" << ob;
        QTest::newRow("observação Enter") << "TS_Observacao"
                                          << "DBGrid_Observacao"
                                          << "Enter" << ob;
        QTest::newRow("observação Ctrl+Delete") << "TS_Observacao"
                                                << "DBGrid_Observacao"
                                                << "Ctrl+Delete" << pergunta;
        QTest::newRow("cota Insert") << "TS_Produtos"
                                     << "DBGrid_Cota_Produto"
                                     << "Insert"
                                     << "F_PesquisaGlobal2";
        QTest::newRow("cota Ctrl+Delete") << "TS_Produtos"
                                          << "DBGrid_Cota_Produto"
                                          << "Ctrl+Delete" << pergunta;
    }
    void teclasDasListas() {
        QFETCH(QString, pagina);
        QFETCH(QString, grade);
        QFETCH(QString, tecla);
        QFETCH(QString, abre);
        // The row's name is the switch: with "sem permissão" in it, the user loses company 2 and
        // the test acts on warehouse 3 instead of 6. Renaming those rows would change what they
        // test.
        const bool semPermissao = QString(QTest::currentDataTag()).contains("sem permissão");
        // The meat plant's warehouse 3 holds the cheese too; without the plant among the
        // user's companies its row cannot be changed.
        amb.executa(
            "INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material) "
            "SELECT 3, 2001 WHERE NOT EXISTS (SELECT 1 FROM zelta_mat.estoque WHERE "
            "codigo_almoxarifado = 3 AND codigo_material = 2001)");
        // Taken away before the editor opens, so that its address list is read without the
        // permission.
        if (semPermissao)
            amb.executa(
                "DELETE FROM zelta.usuario_empresa WHERE usuario = 'MARIA' AND "
                "codigo_empresa = 2");
        // Gives the company back and removes the warehouse row however the test ends; the other
        // tests expect material 2001 in warehouses 2 and 6 only.
        auto devolve = qScopeGuard([this, semPermissao] {
            if (semPermissao) amb.executa("INSERT INTO zelta.usuario_empresa VALUES ('MARIA', 2)");
            amb.executa(
                "DELETE FROM zelta_mat.estoque WHERE codigo_almoxarifado = 3 AND "
                "codigo_material = 2001");
        });
        // Taken after the row of warehouse 3 went in and compared before the guard removes it, so
        // both totals include it.
        const int linhas = conta("zelta_mat.estoque WHERE codigo_material = 2001") +
                           conta("zelta_mat.material_fornecedor WHERE codigo_material = 2001") +
                           conta("zelta_mat.observacao_material WHERE codigo_material = 2001");
        // Whatever opens is seen and left: windows closed, questions answered "No".
        QStringList visto;
        // The common responder is switched off, since here each box has to be recorded and
        // declined by the handler below. init sets it up again for the next row.
        amb.respondeCaixas.reset();
        // Takes every modal window except the editor itself, which has to stay open for the
        // callback to work. With `every` it goes on after the first window.
        supr::test::ModalAnswer deixa([this](QWidget* w) { return w != ed; },
                                      [&](QWidget* w) {
                                          if (auto* box = qobject_cast<QMessageBox*>(w)) {
                                              const auto caixa = supr::test::readBox(box);
                                              visto << caixa.text;
                                              // "No" keeps the record; a box without that button
                                              // is closed by its first one.
                                              supr::test::press(
                                                  box, caixa.buttons.contains(QMessageBox::No)
                                                           ? QMessageBox::No
                                                           : caixa.buttons.value(0));
                                          } else if (auto* p = qobject_cast<TF_PesquisaBase*>(w)) {
                                              visto << w->objectName();
                                              p->B_Cancela->click();
                                          } else {
                                              visto << w->objectName();
                                              static_cast<QDialog*>(w)->done(plat::mrCancel);
                                          }
                                      },
                                      supr::test::ModalOptions{.every = true});
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(aba(pagina));
            auto* g = ed->findChild<plat::Grid*>(grade);
            // The list must hold a row, otherwise an empty result could mean that there was
            // nothing to act on and not that the key was refused.
            QVERIFY(g && g->dataSet()->active() && !g->dataSet()->isEmpty());
            // Product row 1 is the one with quotas; row 2 would leave the list empty and its
            // buttons off.
            if (grade == "DBGrid_Cota_Produto") selecionaProduto(1);
            if (grade == "DBGrid_Enderecamento") {
                const int coluna = g->gridModel()->columnOf("CODIGO_ALMOXARIFADO");
                for (int r = 0; r < g->gridModel()->rowCount(); ++r)
                    if (g->gridModel()->index(r, coluna).data().toInt() == (semPermissao ? 3 : 6))
                        g->setCurrentIndex(g->gridModel()->index(r, coluna));
                // Confirms that the grid stands on the row meant for this case: 0 for warehouse 3
                // without the company, 1 for warehouse 6.
                QCOMPARE(g->dataSet()->fieldByName("PERMISSAO").asInteger(), semPermissao ? 0 : 1);
            } else if (g->gridModel()->rowCount() > 0) {
                g->setCurrentIndex(g->gridModel()->index(0, 0));
            }
            // The supplier deletion works on the selected rows, and making a row current is not
            // relied on to select it.
            if (grade == "DBGrid_Fornecimento")
                g->selectionModel()->select(
                    g->currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // Drops whatever was recorded while the editor was opening, so the first entry comes
            // from the action below.
            visto.clear();
            g->setFocus();
            // Keys go to the focused grid. The double click is not a mouse event: the grid's
            // signal is emitted for the current row, which is what the last branch does for
            // "duplo".
            if (tecla == "Insert")
                QTest::keyClick(g, Qt::Key_Insert);
            else if (tecla == "Enter")
                QTest::keyClick(g, Qt::Key_Return);
            else if (tecla == "Ctrl+Delete")
                QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
            else
                emit g->rowDoubleClicked(g->currentIndex().row());
        }));
        // value(0) is an empty string when nothing opened, which is what the rows without
        // permission expect.
        QCOMPARE(visto.value(0), abre);
        // Nothing was deleted.
        QCOMPARE(conta("zelta_mat.estoque WHERE codigo_material = 2001") +
                     conta("zelta_mat.material_fornecedor WHERE codigo_material = 2001") +
                     conta("zelta_mat.observacao_material WHERE codigo_material = 2001"),
                 linhas);
    }

    // "Tabela Preços" saves the material being edited, then puts the selected product row
    // into the price tables through its dialog.
    void tabelaPrecoDoProduto() {
        // Kept so that the guard can put the setting back after the test has worked with 0.
        const QVariant antes =
            amb.valor("SELECT produto_principal_tab_preco FROM zelta.config_zelta");
        amb.executa("UPDATE zelta.config_zelta SET produto_principal_tab_preco = 0");
        auto devolve = qScopeGuard([this, antes] {
            amb.executa(QString("UPDATE zelta.config_zelta SET produto_principal_tab_preco = %1")
                            .arg(antes.toInt()));
        });
        QString gravado;
        double produto = 0;
        QString codigo;
        bool todas = false;
        QVERIFY(alteraQueijo([&] {
            // Changed in the open record and not saved by the test. Reading 17 from the table
            // while the price dialog is up proves that the button saved the material before
            // opening it.
            Q_Material->fieldByName("LEAD_TIME").setValue(17);
            ed->PageControl1->setCurrentWidget(ed->TS_Produtos);
            selecionaProduto(2);
            supr::test::answerNextModal(
                [](QWidget* w) { return w->objectName() == "F_Material_Detalhe_Tabela_Preco"; },
                [&](QWidget* w) {
                    auto* dlg = static_cast<TF_Material_Detalhe_Tabela_Preco*>(w);
                    gravado = amb.valor(
                                     "SELECT lead_time FROM zelta_mat.material WHERE "
                                     "codigo_material = 2001")
                                  .toString();
                    // What the dialog received is copied here, because it is compared after both
                    // windows have closed.
                    produto = dlg->SEQUENCIAL_PRODUTO;
                    codigo = dlg->CODIGO_PRODUTO;
                    todas = dlg->RB_Todas->isChecked();
                    dlg->PRECO->setValue(7.25);
                    dlg->B_Grava->click();
                    // A refused save would leave the dialog open and the test waiting, so it is
                    // closed here and the comparisons below show the failure.
                    if (dlg->isVisible()) dlg->done(plat::mrCancel);
                });
            ed->B_Tabela_Preco->click();
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        QCOMPARE(gravado, QString("17"));
        QCOMPARE(produto, 2.0);
        QCOMPARE(codigo, QString("2001-F"));
        // Each entry is table, price and four flags in the order of the query: "1:7.25:0100" is
        // table 1 at 7.25 with only venda_liberada set. The ORDER BY keeps the two tables in a
        // fixed order.
        QVERIFY(todas);
        // Every table of the dairy that lacked the row, with the price and the default flags.
        QCOMPARE(amb.valor("SELECT string_agg(sequencial_tabela_preco || ':' || preco || ':' || "
                           "permite_desconto || venda_liberada || permite_alterar_preco || "
                           "sob_consulta, ',' ORDER BY sequencial_tabela_preco) FROM "
                           "zelta_ven.item_preco WHERE sequencial_produto = 2")
                     .toString(),
                 QString("1:7.25:0100,2:7.25:0100"));
        // The other product row of the same material must not receive the price.
        QCOMPARE(conta("zelta_ven.item_preco WHERE sequencial_produto = 1 AND preco = 7.25"), 0);
    }

    // A click on a column title orders the list by the column, ascending, and the list stays
    // on its material.
    void ordenaPeloTitulo_data() {
        // `antes` holds the order on opening and `depois` the order after the click, both as
        // values of `chave`. A chosen order outlives the editor's closing, so `antes` is right
        // only before a grid's title has been clicked: each row of the table uses a grid of its
        // own.
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("campo");  // the column clicked
        QTest::addColumn<QString>("chave");  // what tells the rows apart
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("depois");
        const QString peca = "Peça de 4 kg em média; fatiado em embalagem de 150 g.";
        QTest::newRow("unidades equivalentes")
            << "TS_Geral"
            << "DBGrid_Unidade_Equivalente"
            << "DESCRICAO_UNIDADE_MEDIDA"
            << "CODIGO_UNIDADE_MEDIDA" << QStringList{"UN", "CX"} << QStringList{"CX", "UN"};
        QTest::newRow("estoque") << "TS_Estoque"
                                 << "DBGrid_Estoque"
                                 << "NOME_ALMOXARIFADO"
                                 << "CODIGO_ALMOXARIFADO" << QStringList{"2", "6"}
                                 << QStringList{"6", "2"};
        QTest::newRow("almoxarifados")
            << "TS_Estoque"
            << "DBGrid_Enderecamento"
            << "NOME"
            << "CODIGO_ALMOXARIFADO" << QStringList{"2", "6"} << QStringList{"6", "2"};
        // The factors are numbers: 0.5 puts UN first and 12 puts CX last, with KG, already in the
        // database, between them.
        QTest::newRow("conversões") << "TS_Compra"
                                    << "DBGrid_Conversao_Unidade"
                                    << "FATOR_CONVERSAO"
                                    << "UNIDADE_MEDIDA_CONVERSAO" << QStringList{"CX", "KG", "UN"}
                                    << QStringList{"UN", "KG", "CX"};
        QTest::newRow("fornecedores")
            << "TS_Compra"
            << "DBGrid_Fornecimento"
            << "CODIGO_FORNECEDOR"
            << "CODIGO_FORNECEDOR" << QStringList{"6", "1"} << QStringList{"1", "6"};
        QTest::newRow("produtos") << "TS_Produtos"
                                  << "DBGrid_Produto"
                                  << "DESCRICAO_PRODUTO"
                                  << "CODIGO_PRODUTO" << QStringList{"2001", "2001-F"}
                                  << QStringList{"2001-F", "2001"};
        // Quota "AA" is described as "Zeta Cota", so ordering by description moves it behind "MI"
        // although its code comes first.
        QTest::newRow("cotas") << "TS_Produtos"
                               << "DBGrid_Cota_Produto"
                               << "DESCRICAO_COTA"
                               << "CODIGO_COTA" << QStringList{"AA", "MI"}
                               << QStringList{"MI", "AA"};
        // Opens with the note of June before the one of May. By text, the one already in the
        // database falls between "Abacaxi" and "Zebra".
        QTest::newRow("observações") << "TS_Observacao"
                                     << "DBGrid_Observacao"
                                     << "OBSERVACAO"
                                     << "OBSERVACAO" << QStringList{"Abacaxi", "Zebra", peca}
                                     << QStringList{"Abacaxi", peca, "Zebra"};
        // The list opens with the change of 11 January, NOME, before that of the 10th, PESO_BRUTO;
        // ascending by date turns them round.
        QTest::newRow("histórico") << "TS_Historico"
                                   << "DBGrid_Historico"
                                   << "DATA_ALTERACAO"
                                   << "NOME_CAMPO" << QStringList{"NOME", "PESO_BRUTO"}
                                   << QStringList{"PESO_BRUTO", "NOME"};
        QTest::newRow("histórico de bloqueio")
            << "TS_Bloqueio"
            << "DBGrid_Bloqueio"
            << "MOTIVO"
            << "MOTIVO" << QStringList{"Zinco acima do limite", "Analise liberada"}
            << QStringList{"Analise liberada", "Zinco acima do limite"};
    }
    void ordenaPeloTitulo() {
        QFETCH(QString, pagina);
        QFETCH(QString, grade);
        QFETCH(QString, campo);
        QFETCH(QString, chave);
        QFETCH(QStringList, antes);
        QFETCH(QStringList, depois);
        QStringList lidos, ordenados, reabertos;
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(aba(pagina));
            auto* g = ed->findChild<plat::Grid*>(grade);
            QVERIFY(g);
            // The filter opens on the last 30 days, so the range is set to the two days on which
            // preparaQueijo logged its changes and the search is run again.
            if (grade == "DBGrid_Historico") {
                ed->DT_Inicial_Historico->setDate(QDate(2026, 1, 10));
                ed->DT_Final_Historico->setDate(QDate(2026, 1, 11));
                ed->B_Pesquisa_Historico->click();
            }
            if (grade == "DBGrid_Cota_Produto") selecionaProduto(1);
            // Read three times: on opening, after one click and after two. The comparisons wait
            // until the editor has closed.
            lidos = amb.valores(g->dataSet(), chave);
            amb.clicaTitulo(g, campo);
            ordenados = amb.valores(g->dataSet(), chave);
            // A second click on the title keeps the order: ascending only.
            amb.clicaTitulo(g, campo);
            reabertos = amb.valores(g->dataSet(), chave);
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        QCOMPARE(lidos, antes);
        QCOMPARE(ordenados, depois);
        QCOMPARE(reabertos, depois);
    }

    // The order chosen stays when the list is read again: when the material is opened again
    // after a supplier was added, and for the next material the editor opens.
    void ordemFicaAoReabrir() {
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Compra);
            // Sets the order before the supplier is added, so the reopening below shows whether it
            // was kept.
            amb.clicaTitulo(ed->DBGrid_Fornecimento, "CODIGO_FORNECEDOR");
            auto* fo = ed->F_Material_Detalhe_Fornecimento;
            supr::test::answerNextModal(supr::test::isWindow(fo), [&](QWidget*) {
                // The code is set and the exit handler called by hand, as digita does for the
                // editor's own controls.
                fo->CODIGO_FORNECEDOR->field()->setValue(4);
                if (fo->CODIGO_FORNECEDOR->OnExit) fo->CODIGO_FORNECEDOR->OnExit();
                fo->B_Grava->click();
            });
            ed->Botao("B_Adiciona_Fornecimento")->click();
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        // Suppliers 6 and 1 from preparaQueijo plus the one just added. The count also relies on
        // teclasDasListas having left the suppliers as they were.
        QCOMPARE(conta("zelta_mat.material_fornecedor WHERE codigo_material = 2001"), 3);
        QStringList doQueijo;
        QVERIFY(alteraQueijo([&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Compra);
            // No title is clicked in this opening, so any order here comes from the earlier click.
            doQueijo = amb.valores(ed->Q_Fornecimento, "CODIGO_FORNECEDOR");
        }));
        // Written in the order 6, 1, 4.
        QCOMPARE(doQueijo, (QStringList{"1", "4", "6"}));
        // Material 10091 has suppliers 1, 3 and 6; supplier 2 comes last.
        amb.executa(
            "INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, "
            "codigo_fornecedor, codigo_material, codigo_material_fornecedor) VALUES "
            "(nextval('zelta_mat.sq_material_fornecedor'), 2, 10091, '10091')");
        // The kind is read from the table because localiza finds the material only if the list was
        // opened for its kind.
        abreLista(amb.valor("SELECT tipo_material FROM zelta_mat.material WHERE codigo_material "
                            "= 10091")
                      .toString());
        QStringList outro;
        QVERIFY(altera(10091, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Compra);
            outro = amb.valores(ed->Q_Fornecimento, "CODIGO_FORNECEDOR");
        }));
        // Supplier 2 was written last yet stands second, so the order is applied to this material
        // as well, although its titles were never clicked.
        QCOMPARE(outro, (QStringList{"1", "2", "3", "6"}));
    }
};

// Creates the application object the windows need and runs the test slots. The include after it
// brings in the meta-object code, which must be compiled here because the Q_OBJECT class is
// declared in this source and not in a header.
QTEST_MAIN(TstMaterialSublistas)
#include "tst_material_sublistas.moc"

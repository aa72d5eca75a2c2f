// The material editor's sub-record lists on the suite database, driven through the editor's
// own modal window and the sub-editors it opens: an observation of a new material, supplier
// deletion by supplier, the address editor's "Classificação", an address with stock
// movements, and the change history search.
#include "HttpTestServer.h"
#include "framework/C_PesquisaGlobal5.h"
#include "materials/Q_Material.h"
#include "materials/U_Detalhe_Material_Enderecamento.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Detalhe_Observacao.h"
#include "subeditor_support.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSet>
#include <QToolButton>

using supr::test::HttpTestServer;

class TstMaterialSublistas : public QObject {
    Q_OBJECT
    AmbienteSubeditores amb;
    std::unique_ptr<plat::Query> Q_Material;
    plat::UpdateSql Upd_Material;
    plat::DataSource* DS_Material = nullptr;
    TF_Material_Detalhe* ed = nullptr;
    std::unique_ptr<HttpTestServer> server;

    int conta(const QString& sql) {
        return amb.valor(QStringLiteral("SELECT count(*) FROM ") + sql).toInt();
    }
    void abreLista(const QString& tipo) {
        Q_Material->close();
        Q_Material->paramByName(QStringLiteral("tipo_material")).setAsString(tipo);
        Q_Material->paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        Q_Material->open();
    }
    bool localiza(int codigo) {
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next())
            if (Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger() == codigo)
                return true;
        return false;
    }
    // The material `codigo` altered in its editor.
    bool altera(int codigo, const std::function<void()>& fn) {
        if (!localiza(codigo)) return false;
        return amb.noEditor(
            ed, [this] { ed->AlteraRegistro(Q_Material.get()); }, fn);
    }
    void digita(plat::DBEdit* edit, const QVariant& v) {
        edit->field()->setValue(v);
        if (edit->OnExit) edit->OnExit();
    }
    // The history of the material as the tab shows it, one "TABELA CAMPO: old > new" a line.
    QStringList historico() {
        QStringList r;
        plat::Query* q = ed->Q_Historico;
        for (q->first(); !q->eof(); q->next())
            r << QStringLiteral("%1 %2: %3 > %4")
                     .arg(q->fieldByName("NOME_TABELA").asString(),
                          q->fieldByName("NOME_CAMPO").asString(),
                          q->fieldByName("VALOR_ANTERIOR").asString(),
                          q->fieldByName("VALOR_ATUAL").asString());
        return r;
    }

private slots:
    void initTestCase() {
        amb.inicia();
        const QSqlDatabase host = amb.tdb->connection();
        amb.db->setParams({QStringLiteral("SERVER NAME=") + host.hostName(),
                           QStringLiteral("PORT=") + QString::number(host.port()),
                           QStringLiteral("DATABASE NAME=") + amb.tdb->databaseName(),
                           QStringLiteral("USER NAME=") + host.userName(),
                           QStringLiteral("DEFAULT COMPANY=1")});
        Q_Material = std::make_unique<plat::Query>();
        materiais::ConfiguraQ_Material(*Q_Material, Upd_Material);
        DS_Material = new plat::DataSource(Q_Material.get(), Q_Material.get());
        ed = CriaJanela<TF_Material_Detalhe>(DS_Material);
    }
    void cleanupTestCase() {
        LiberaJanela()(ed);
        Q_Material.reset();
        amb.termina();
    }
    void init() {
        server = std::make_unique<HttpTestServer>();
        QVERIFY2(server->start(), qPrintable(server->errorText()));
        amb.executa(QStringLiteral("UPDATE zelta_mat.integracao_api SET url = '%1/api/', usuario "
                                   "= 'u', senha = 's'")
                        .arg(server->baseUrl()));
        amb.respondeTodas();
        abreLista(QStringLiteral("M"));
    }
    void cleanup() {
        amb.respondeCaixas.reset();
        if (Q_Material->active()) Q_Material->cancelUpdates();
        server.reset();
    }

    // An observation added to a material never saved: the material is saved first, and the
    // observation belongs to it.
    void observacaoDeMaterialNovoGravaOMaterialAntes() {
        QVariant codigo;
        QVERIFY(amb.noEditor(
            ed, [this] { ed->NovoRegistro(Q_Material.get()); },
            [&] {
                codigo = Q_Material->fieldByName("CODIGO_MATERIAL").value();
                ed->NOME->field()->setValue(QStringLiteral("CAIXA COM OBSERVACAO"));
                digita(ed->CODIGO_FAMILIA, 2);
                digita(ed->CODIGO_GRUPO, 2);
                Q_Material->fieldByName("PESO_BRUTO").setValue(2);
                Q_Material->fieldByName("PESO_LIQUIDO").setValue(1.5);
                digita(ed->CODIGO_TIPO_EFD, QStringLiteral("02"));
                digita(ed->CODIGO_CLASSIFICACAO_FISCAL, QStringLiteral("4819"));
                ed->PageControl1->setCurrentWidget(ed->TS_Observacao);
                supr::test::answerNextModal(
                    supr::test::isWindow(ed->F_Material_Detalhe_Observacao), [this](QWidget*) {
                        QTest::keyClicks(ed->F_Material_Detalhe_Observacao->OBSERVACAO,
                                         "Primeira compra");
                        auto* o = ed->F_Material_Detalhe_Observacao;
                        o->B_Grava->click();
                        // A refused save leaves it open: closed here, the rows are judged.
                        if (o->isVisible()) o->done(plat::mrCancel);
                    });
                ed->Botao("B_Adiciona_Observacao")->click();
            }));
        QVERIFY2(conta("zelta_mat.material WHERE codigo_material = " + codigo.toString()) == 1,
                 qPrintable(amb.diagnostico()));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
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
            QCOMPARE(ed->Q_Fornecimento->recordCount(), 4);
            // Nothing selected: the information, nothing deleted.
            g->clearSelection();
            ed->Botao("B_Exclui_Fornecimento")->click();
            QCOMPARE(amb.caixas.value(1),
                     QString("ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !"));
            QSet<QString> selecionados;
            for (int r = 0; r < g->gridModel()->rowCount(); ++r) {
                const QString f = g->gridModel()->index(r, 0).data().toString();
                if ((f == "1" || f == "3") && !selecionados.contains(f)) {
                    selecionados.insert(f);
                    g->selectionModel()->select(
                        g->gridModel()->index(r, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
            QCOMPARE(selecionados.size(), 2);  // one row of supplier 1 is enough
            ed->Botao("B_Exclui_Fornecimento")->click();
            QCOMPARE(ed->Q_Fornecimento->recordCount(), 1);
        }));
        QCOMPARE(amb.valor("SELECT string_agg(codigo_fornecedor::text, ',') FROM "
                           "zelta_mat.material_fornecedor WHERE codigo_material = 1008")
                     .toString(),
                 QString("6"));
    }

    // The address editor's "Classificação" is the material's class: saved with the material.
    void classificacaoDoEnderecoEOXYZDoMaterial() {
        QVERIFY(altera(1003, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Estoque);
            QVERIFY(ed->Botao("B_Modifica_Enderecamento")->isEnabled());
            auto* en = ed->F_Detalhe_Material_Enderecamento;
            supr::test::answerNextModal(supr::test::isWindow(en), [en](QWidget*) {
                en->XYZ->button(2)->click();
                en->B_Grava->click();
            });
            ed->Botao("B_Modifica_Enderecamento")->click();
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
        amb.executa(
            "INSERT INTO zelta_mat.conta_corrente_estoque (codigo_almoxarifado, "
            "codigo_material, tipo_movimento, quantidade) VALUES (1, 1007, 'E', 5)");
        QVERIFY(altera(1007, [&] {
            ed->PageControl1->setCurrentWidget(ed->TS_Estoque);
            ed->Botao("B_Exclui_Enderecamento")->click();
        }));
        QCOMPARE(amb.caixas.value(0), QString("Este item não pode ser excluido! "));
        QCOMPARE(conta("zelta_mat.estoque WHERE codigo_material = 1007"), 1);
    }

    // Every opening starts the history filter over: the last 30 days by the server's clock,
    // both tables for a product, only the material's own for the other kinds.
    void filtroDoHistoricoAoAbrir_data() {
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
        const QDate hoje = amb.valor(QStringLiteral("SELECT current_date")).toDate();
        abreLista(tipo);
        for (int vez = 0; vez < 2; ++vez) {
            QString visto;
            bool habilitado = !escolhe;
            QDate inicio, fim;
            QVERIFY(altera(codigo, [&] {
                visto = ed->CB_Tabela_Historico->currentText();
                habilitado = ed->CB_Tabela_Historico->isEnabled();
                inicio = ed->DT_Inicial_Historico->date();
                fim = ed->DT_Final_Historico->date();
                // What the user picks lasts for this opening only.
                ed->CB_Tabela_Historico->setCurrentText(QStringLiteral("PRODUTO"));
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
        amb.executa(
            "UPDATE zelta_ven.produto SET codigo_produto = '1003' WHERE "
            "sequencial_produto = 6");
        abreLista(QStringLiteral("P"));
        QStringList doProduto;
        QVERIFY(altera(2001, [&] {
            ed->CB_Tabela_Historico->setCurrentText("PRODUTO");
            ed->PesquisaHistorico();
            doProduto = historico();
        }));
        QVERIFY2(doProduto.contains(QString("PRODUTO DESCRICAO_FATURAMENTO: QUEIJO MUSSARELA "
                                            "PECA > NOVA DESCRICAO")) ||
                     std::any_of(doProduto.cbegin(), doProduto.cend(),
                                 [](const QString& l) {
                                     return l.startsWith("PRODUTO DESCRICAO_FATURAMENTO:") &&
                                            l.endsWith("> NOVA DESCRICAO");
                                 }),
                 qPrintable(doProduto.join('\n')));
        // Each change once, though both logs hold it.
        QCOMPARE(doProduto.filter("DESCRICAO_FATURAMENTO").size(), 1);

        abreLista(QStringLiteral("M"));
        QStringList doMaterial;
        QVERIFY(altera(1003, [&] {
            ed->NOME->field()->setValue(QStringLiteral("SAL REFINADO # TIPO 1»"));
            ed->B_Grava->click();
        }));
        QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.diagnostico()));
        QVERIFY(altera(1003, [&] {
            ed->CB_Tabela_Historico->setCurrentText("<<TODAS>>");
            ed->PageControl1->setCurrentWidget(ed->TS_Historico);  // entering it searches
            doMaterial = historico();
            // A start after the end reads nothing.
            amb.caixas.clear();
            ed->Q_Historico->close();
            ed->DT_Inicial_Historico->setDate(QDate::currentDate().addDays(1));
            ed->B_Pesquisa_Historico->click();
            QCOMPARE(amb.caixas.value(0),
                     QString("A data inicial não pode ser maior que a data final."));
            QVERIFY(!ed->Q_Historico->active());
        }));
        QVERIFY2(
            doMaterial.contains(QString("MATERIAL NOME: SAL REFINADO > SAL REFINADO # TIPO 1»")),
            qPrintable(doMaterial.join('\n')));
        QCOMPARE(doMaterial.filter("MATERIAL NOME").size(), 1);
        // The other material's product code does not bring its product's changes here.
        QVERIFY2(doMaterial.filter("PRODUTO").isEmpty(), qPrintable(doMaterial.join('\n')));
    }
};

QTEST_MAIN(TstMaterialSublistas)
#include "tst_material_sublistas.moc"

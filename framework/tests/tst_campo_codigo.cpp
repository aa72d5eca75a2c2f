// The code field and the sub-record list every editor is built from, over a row of units of
// measure edited in the cache: the lookup by button and by F3, the default exit check
// through BuscaValor, a rule of the field's own, and the list's keys, menu items, double
// click and rights.
#include "framework/CampoCodigo.h"
#include "framework/ListaSubregistros.h"
#include "platform/DataControls.h"
#include "platform/DataSource.h"
#include "platform/Grid.h"
#include "platform/Nomes.h"
#include "platform/Query.h"

#include "tests/support/SessaoTeste.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

const QString kDesconhecida = QStringLiteral("Unidade não cadastrada!");

// A window as an editor builds it: the code field over the row's unit and its description,
// another edit to leave it for, and a list of the same rows with its three buttons.
struct Janela {
    std::unique_ptr<QWidget> w{new QWidget};
    plat::Query* q = nullptr;
    plat::DataSource* ds = nullptr;
    CampoCodigo* campo = nullptr;
    QLineEdit* outro = nullptr;
    plat::Grid* grade = nullptr;
    QToolButton* botoes[3] = {};
    int cliques[3] = {0, 0, 0};
    int novo = 0;  // the window's own Insert
    ListaSubregistros* lista = nullptr;

    Janela() {
        w->setObjectName(QStringLiteral("Janela"));
        q = new plat::Query(w.get());
        q->setDatabaseName(plat::AliasDataBase());
        q->setSql({QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA CODIGO, DESCRICAO"),
                   QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA"),
                   QStringLiteral(" WHERE CODIGO_UNIDADE_MEDIDA IN ('KG', 'UN')"),
                   QStringLiteral(" ORDER BY 1")});
        q->setCachedUpdates(true);
        ds = new plat::DataSource(q, w.get());
        auto* l = new QVBoxLayout(w.get());
        campo = new CampoCodigo(w.get(), ds, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
        campo->verifica(QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), kDesconhecida);
        l->addWidget(campo->linha());
        outro = new QLineEdit(w.get());
        outro->setObjectName(QStringLiteral("outro"));
        l->addWidget(outro);
        const char* nomes[] = {"B_Adiciona", "B_Modifica", "B_Exclui"};
        for (int i = 0; i < 3; ++i) {
            botoes[i] = new QToolButton(w.get());
            botoes[i]->setObjectName(QLatin1String(nomes[i]));
            botoes[i]->setText(QLatin1String(nomes[i]).mid(2));
            QObject::connect(botoes[i], &QToolButton::clicked, w.get(),
                             [this, i] { ++cliques[i]; });
            l->addWidget(botoes[i]);
        }
        grade = new plat::Grid(w.get());
        grade->setObjectName(QStringLiteral("DBGrid_Lista"));
        grade->setDataSource(new plat::DataSource(q, grade));
        grade->setColumns(
            {{.fieldName = QStringLiteral("CODIGO"), .title = QStringLiteral("Código")},
             {.fieldName = QStringLiteral("DESCRICAO"), .title = QStringLiteral("Descrição")}});
        grade->setReadOnly(true);
        l->addWidget(grade);
        lista = new ListaSubregistros(grade, botoes[0], botoes[1], botoes[2],
                                      QStringLiteral("PopupMenu_Lista"));
        // Insert is also the window's "Novo": a list's key must not reach it.
        auto* a = new QAction(w.get());
        a->setShortcut(QKeySequence(Qt::Key_Insert));
        a->setShortcutContext(Qt::WindowShortcut);
        w->addAction(a);
        QObject::connect(a, &QAction::triggered, w.get(), [this] { ++novo; });
        q->open();
    }

    plat::DBEdit* edit() const { return campo->codigo(); }
    QString valor(const char* nome) const { return q->fieldByName(QLatin1String(nome)).asString(); }
};

}  // namespace

class TstCampoCodigo : public QObject {
    Q_OBJECT
    supr::test::SessaoTeste s;
    std::unique_ptr<Janela> j;

private slots:
    void initTestCase() { s.inicia(); }
    void cleanupTestCase() { s.termina(); }

    void init() {
        j = std::make_unique<Janela>();
        j->w->show();
        QVERIFY(QTest::qWaitForWindowActive(j->w.get()));
        s.respondeTodas();
    }
    void cleanup() {
        s.respondeCaixas.reset();
        j.reset();
    }

    // The lookup opens by the button and by F3 in the edit, only while the button is
    // enabled; the value chosen goes into the field and the exit check describes it.
    void pesquisa_data() {
        QTest::addColumn<bool>("porF3");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QVariant>("escolha");
        QTest::addColumn<int>("aberturas");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("botão") << false << true << QVariant("UN") << 1 << "UN"
                               << "Unidade";
        QTest::newRow("F3") << true << true << QVariant("CX") << 1 << "CX"
                            << "Caixa";
        QTest::newRow("F3, botão desabilitado") << true << false << QVariant("CX") << 0 << "KG"
                                                << "Quilograma";
        QTest::newRow("cancelada") << false << true << QVariant() << 1 << "KG"
                                   << "Quilograma";
    }
    void pesquisa() {
        QFETCH(bool, porF3);
        QFETCH(bool, habilitado);
        QFETCH(QVariant, escolha);
        int aberturas = 0;
        j->campo->escolhe([&] {
            ++aberturas;
            return escolha;
        });
        j->campo->botao()->setEnabled(habilitado);
        j->edit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), j->edit());
        if (porF3)
            QTest::keyClick(j->edit(), Qt::Key_F3);
        else
            QTest::mouseClick(j->campo->botao(), Qt::LeftButton);
        QTEST(aberturas, "aberturas");
        QTEST(j->valor("CODIGO"), "codigo");
        QTEST(j->valor("DESCRICAO"), "descricao");
        QVERIFY2(s.caixas.isEmpty() && s.erros.isEmpty(), qPrintable(s.diagnostico()));
    }

    // Leaving the edit runs the check: a known code brings its description, an empty one
    // clears it, an unknown one (quotes, ';' and '%' included, which are data) is refused
    // with the message, the code kept as typed and the focus left in the edit.
    void saida_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("descricao");
        QTest::newRow("conhecido") << "LT" << true << "Litro";
        QTest::newRow("vazio") << "" << true << "";
        QTest::newRow("desconhecido") << "ZZ" << false << "";
        QTest::newRow("aspas") << "K'G" << false << "";
        QTest::newRow("aspas sozinhas") << "'" << false << "";
        QTest::newRow("ponto e vírgula") << "KG;" << false << "";
        QTest::newRow("porcentagem") << "%" << false << "";
        QTest::newRow("porcentagem e sublinhado") << "K%_" << false << "";
    }
    void saida() {
        QFETCH(QString, digitado);
        QFETCH(bool, aceito);
        j->edit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), j->edit());
        j->edit()->selectAll();
        QTest::keyClick(j->edit(), Qt::Key_Delete);
        QTest::keyClicks(j->edit(), digitado);
        j->outro->setFocus();
        QTRY_COMPARE(s.caixas, aceito ? QStringList() : QStringList{kDesconhecida});
        QTRY_COMPARE(j->w->focusWidget(), aceito ? static_cast<QWidget*>(j->outro) : j->edit());
        QCOMPARE(j->edit()->text(), digitado);
        QCOMPARE(j->valor("CODIGO"), digitado);
        QTEST(j->valor("DESCRICAO"), "descricao");
        QVERIFY2(s.erros.isEmpty(), qPrintable(s.diagnostico()));
    }

    // A field with a rule of its own replaces the default check.
    void regraPropria() {
        int vezes = 0;
        j->campo->saida([&] { ++vezes; });
        j->edit()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), j->edit());
        j->edit()->selectAll();
        QTest::keyClicks(j->edit(), QStringLiteral("ZZ"));
        j->outro->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j->outro));
        QCOMPARE(vezes, 1);
        QCOMPARE(s.caixas, QStringList());
        QCOMPARE(j->valor("DESCRICAO"), QStringLiteral("Quilograma"));
    }

    // Insert, Enter and Ctrl+Delete in the grid, the menu's items and a double click press
    // their button only while it is enabled and the user has its right; the keys never
    // reach the window (its own Insert) even then.
    void lista_data() {
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<bool>("direito");
        QTest::addColumn<int>("cliques");
        const char* teclas[] = {"Insert", "Enter", "Ctrl+Delete"};
        for (int b = 0; b < 3; ++b) {
            for (const char* via : {teclas[b], "menu"}) {
                const QString nome = QString::fromLatin1(via) + QStringLiteral(" %1").arg(b);
                QTest::newRow(qPrintable(nome)) << via << b << true << true << 1;
                QTest::newRow(qPrintable(nome + " desabilitado")) << via << b << false << true << 0;
                QTest::newRow(qPrintable(nome + " sem direito")) << via << b << true << false << 0;
            }
        }
        QTest::newRow("duplo clique") << "duplo" << 1 << true << true << 1;
        QTest::newRow("duplo clique desabilitado") << "duplo" << 1 << false << true << 0;
        QTest::newRow("duplo clique sem direito") << "duplo" << 1 << true << false << 0;
    }
    void lista() {
        QFETCH(QString, via);
        QFETCH(int, botao);
        QFETCH(bool, habilitado);
        QFETCH(bool, direito);
        j->botoes[botao]->setEnabled(habilitado);
        if (!direito) {
            Direitos d;
            (botao == 0 ? d.NO_Insert : botao == 1 ? d.NO_Update : d.NO_Delete) = true;
            j->lista->setDireitos(d);
            QVERIFY(!j->botoes[botao]->isEnabled());
        }
        j->grade->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j->grade));
        if (via == u"menu") {
            QAction* item = j->lista->menu()->actions().value(botao);
            QCOMPARE(item, j->lista->item(botao));
            item->trigger();
        } else if (via == u"duplo") {
            const QRect r = j->grade->visualRect(j->grade->model()->index(0, 0));
            // As a user does it: the press of the first click, then the double click.
            QTest::mouseClick(j->grade->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(j->grade->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            const QKeySequence k = QKeySequence::fromString(via);
            QTest::keyClick(j->grade, k[0].key(), k[0].keyboardModifiers());
        }
        QTEST(j->cliques[botao], "cliques");
        for (int outro = 0; outro < 3; ++outro)
            if (outro != botao) QCOMPARE(j->cliques[outro], 0);
        QCOMPARE(j->novo, 0);
    }
};

QTEST_MAIN(TstCampoCodigo)
#include "tst_campo_codigo.moc"

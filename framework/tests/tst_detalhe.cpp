// The record editors as a list window drives them: a query of families handed over by the
// caller, its data source bound to the editor's edits, and the editor shown modally and
// driven with the keyboard. Saves and deletes are checked from a second session, so that
// only committed rows count.
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Language.h"

#include "tests/support/DataBase.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const int ProgramaSemAlteracao = 4242;
// Programs of one missing right each, and one that may only create.
const int ProgramaSemInclusao = 4243;
const int ProgramaSemExclusao = 4244;
const int ProgramaSoInclusao = 4245;

const QString kRecusaAlterar = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para alterar registros neste "
    "programa.");
const QString kRecusaIncluir = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para incluir registros neste "
    "programa.");
const QString kRecusaExcluir = QStringLiteral(
    "Operação não permitida! O usuário não tem permissão para excluir registros neste "
    "programa.");

// A small editor of one family, as a derived editor builds it: two bound edits and a
// sub-record grid; the name edit gets the first focus.
template <class Base>
class EditorFamilia : public Base {
public:
    explicit EditorFamilia(plat::DataSource* ds) {
        auto* l = new QVBoxLayout(this->Conteudo());
        DBEdit_Codigo = new plat::DBEdit(this->Conteudo());
        DBEdit_Codigo->setObjectName("DBEdit_Codigo");
        DBEdit_Nome = new plat::DBEdit(this->Conteudo());
        DBEdit_Nome->setObjectName("DBEdit_Nome");
        DBGrid1 = new TDBGrid(this->Conteudo());
        DBGrid1->setObjectName("DBGrid1");
        for (auto* e : {DBEdit_Codigo, DBEdit_Nome}) {
            e->setDataSource(ds);
            l->addWidget(e);
        }
        DBEdit_Codigo->setDataField("codigo_familia");
        DBEdit_Nome->setDataField("nome");
        l->addWidget(DBGrid1);
    }
    void FormShow() override {
        this->FirstTabField = DBEdit_Nome;
        ++mostras;
        Base::FormShow();
    }
    plat::DBEdit* DBEdit_Codigo;
    plat::DBEdit* DBEdit_Nome;
    TDBGrid* DBGrid1;
    int mostras = 0;
};

using Editor2 = EditorFamilia<TF_DetailGrid2>;
using Editor5 = EditorFamilia<TF_DetailGrid5>;

// An editor with a page control of more tabs than its width shows (the tab bar scrolls),
// a classic grid on one of the pages, and a sub-editor: a window of its own parented to
// the editor, as derived editors create theirs.
template <class Base>
class EditorComPaginas : public EditorFamilia<Base> {
public:
    explicit EditorComPaginas(plat::DataSource* ds) : EditorFamilia<Base>(ds) {
        PageControl1 = new QTabWidget(this->Conteudo());
        PageControl1->setObjectName("PageControl1");
        PageControl1->setUsesScrollButtons(true);
        PageControl1->setElideMode(Qt::ElideNone);
        for (int i = 0; i < Paginas; ++i) {
            auto* pagina = new QWidget;
            pagina->setObjectName(QString("TabSheet%1").arg(i + 1));
            PageControl1->addTab(pagina, QString("Página de dados %1").arg(i + 1));
        }
        DBGrid2 = new TDBGrid(PageControl1->widget(Paginas - 1));
        DBGrid2->setObjectName("DBGrid2");
        this->Conteudo()->layout()->addWidget(PageControl1);
        Subeditor = CriaJanela<EditorFamilia<TF_DetailGrid2>>(ds);
        Subeditor->setParent(this, Subeditor->windowFlags());
        this->resize(360, 420);
    }
    static constexpr int Paginas = 14;
    QTabWidget* PageControl1;
    TDBGrid* DBGrid2;
    EditorFamilia<TF_DetailGrid2>* Subeditor;  // freed with the editor
};

// A second-generation editor whose derived class never names its first field: a plain
// edit comes first in the window, the first data control after it.
class EditorSemFoco : public TF_DetailGrid5 {
public:
    explicit EditorSemFoco(plat::DataSource* ds) {
        auto* l = new QVBoxLayout(Conteudo());
        Filtro = new QLineEdit(Conteudo());
        Filtro->setObjectName("Filtro");
        DBEdit_Codigo = new plat::DBEdit(Conteudo());
        DBEdit_Codigo->setObjectName("DBEdit_Codigo");
        DBEdit_Codigo->setDataSource(ds);
        DBEdit_Codigo->setDataField("codigo_familia");
        l->addWidget(Filtro);
        l->addWidget(DBEdit_Codigo);
    }
    QLineEdit* Filtro;
    plat::DBEdit* DBEdit_Codigo;
};

using supr::test::answerNextBox;
using supr::test::answerNextModal;
using supr::test::isWindow;

void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    QTest::keyClick(alvo ? alvo : QApplication::activeModalWidget(), Qt::Key(key), mods);
}

void digita(plat::DBEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
}

}  // namespace

class TestDetalhe : public QObject {
    Q_OBJECT
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    std::unique_ptr<plat::Query> q;
    std::unique_ptr<plat::UpdateSql> upd;
    std::unique_ptr<plat::DataSource> ds;
    QStringList erros;
    int proximoCodigo = 900;
    // A test whose window never closes fails instead of hanging the program.
    QTimer vigia;

    // Rows of a family as a second session sees them.
    int linhas(int codigo, const QString& nome = {}) {
        QSqlQuery c(QSqlDatabase::database("outra"));
        c.prepare(QString("select count(*) from zelta_mat.familia where codigo_familia = ?") +
                  (nome.isEmpty() ? "" : " and nome = ?"));
        c.addBindValue(codigo);
        if (!nome.isEmpty()) c.addBindValue(nome);
        if (!c.exec() || !c.next()) qFatal("%s", qPrintable(c.lastError().text()));
        return c.value(0).toInt();
    }

    void programa(int n) {
        plat::Query p;
        p.setSqlText("BEGIN ZELTA.PKG_ZELTA.SET_PROGRAMA(:n); END;");
        p.paramByName("n").setAsInteger(n);
        p.execSql();
    }

    // Moves the caller's query to the family; false when it has no such row.
    bool localiza(int codigo) {
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName("codigo_familia").asInteger() == codigo) return true;
        return false;
    }

    void abre() {
        q->close();
        q->open();
    }

    template <class E>
    std::unique_ptr<E, LiberaJanela> cria() {
        return std::unique_ptr<E, LiberaJanela>(CriaJanela<E>(ds.get()));
    }

    // Runs fn on a new editor of either generation.
    template <class Fn>
    void comEditor(bool g5, Fn fn) {
        if (g5)
            fn(cria<Editor5>().get());
        else
            fn(cria<Editor2>().get());
    }

    static void geracoes() {
        QTest::addColumn<bool>("g5");
        QTest::newRow("TF_DetailGrid2") << false;
        QTest::newRow("TF_DetailGrid5") << true;
    }

private slots:
    void initTestCase() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        tdb->openSession("outra");
        db = supr::test::dataBase(*tdb);
        plat::setExceptionHandler([this](const std::exception& e) {
            const auto* pe = dynamic_cast<const plat::Exception*>(&e);
            erros << (pe ? pe->message() : QString::fromUtf8(e.what()));
        });

        QSqlQuery s(tdb->connection());
        QVERIFY2(
            s.exec(QString("insert into zelta.permissao_programa (usuario, programa, no_update) "
                           "values (zelta.db_user(), %1, 1)")
                       .arg(ProgramaSemAlteracao)),
            qPrintable(s.lastError().text()));
        QVERIFY2(s.exec(QString("insert into zelta.permissao_programa (usuario, programa, "
                                "no_insert, no_update, no_delete) values (zelta.db_user(), %1, 1, "
                                "0, 0), (zelta.db_user(), %2, 0, 0, 1), (zelta.db_user(), %3, 0, "
                                "1, 1)")
                            .arg(ProgramaSemInclusao)
                            .arg(ProgramaSemExclusao)
                            .arg(ProgramaSoInclusao)),
                 qPrintable(s.lastError().text()));
        QVERIFY(s.exec(
            "insert into zelta_mat.familia (codigo_familia, nome) values (800, 'Original')"));

        upd = std::make_unique<plat::UpdateSql>();
        upd->insertSql = QStringList{
            "INSERT INTO zelta_mat.familia (codigo_familia, nome) VALUES (:codigo_familia, :nome)"};
        upd->modifySql = QStringList{
            "UPDATE zelta_mat.familia SET nome = :nome WHERE codigo_familia = :OLD_codigo_familia"};
        upd->deleteSql =
            QStringList{"DELETE FROM zelta_mat.familia WHERE codigo_familia = :OLD_codigo_familia"};
        q = std::make_unique<plat::Query>();
        q->setSqlText("SELECT codigo_familia, nome FROM zelta_mat.familia ORDER BY codigo_familia");
        q->setCachedUpdates(true);
        q->setUpdateObject(upd.get());
        // The caller fills the defaults of a new row.
        q->afterInsert = [this](plat::Query& t) {
            t.fieldByName("codigo_familia").setAsInteger(proximoCodigo);
        };
        ds = std::make_unique<plat::DataSource>(q.get());

        vigia.setSingleShot(true);
        vigia.setInterval(15000);
        connect(&vigia, &QTimer::timeout, this, [this] {
            erros << "janela não fechou";
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->done(QDialog::Rejected);
        });
    }

    void init() {
        erros.clear();
        ++proximoCodigo;
        programa(1);
        abre();
        QVERIFY(!db->inTransaction());
        vigia.start();
    }

    void cleanup() {
        vigia.stop();
        QVERIFY(!db->inTransaction());
    }

    void cleanupTestCase() {
        plat::setExceptionHandler({});
        ds.reset();
        q.reset();
        db.reset();
        tdb.reset();
    }

    void partes_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<QStringList>("dicas");
        QTest::addColumn<QString>("modifica");
        QTest::newRow("TF_DetailGrid2") << false
                                        << QStringList{"Grava e insere um novo registro",
                                                       "Grava e fecha a tela", "Fechar a tela"}
                                        << "Alt+Return";
        QTest::newRow("TF_DetailGrid5") << true
                                        << QStringList{"Gravar e inserir um registro",
                                                       "Gravar e fechar a tela", "Fechar a janela"}
                                        << "Return";
    }

    void partes() {
        QFETCH(bool, g5);
        QFETCH(QStringList, dicas);
        QFETCH(QString, modifica);
        std::unique_ptr<TF_DetailGridBase, LiberaJanela> e(
            g5 ? static_cast<TF_DetailGridBase*>(CriaJanela<TF_DetailGrid5>())
               : CriaJanela<TF_DetailGrid2>());
        const QList<QToolButton*> botoes{e->B_Novo, e->B_Grava, e->B_Sair};
        QStringList titulos, vistas;
        for (int i = 0; i < botoes.size(); ++i) {
            titulos << botoes[i]->text();
            vistas << botoes[i]->toolTip();
        }
        QCOMPARE(titulos, (QStringList{"&Novo", "&Grava", "&Sair"}));
        QCOMPARE(vistas, dicas);
        QCOMPARE(e->Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(e->Grava1->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(e->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(e->Adiciona1->text(), QString("&Adiciona"));
        QCOMPARE(e->Modifica1->shortcut(), QKeySequence(modifica));
        QCOMPARE(e->Exclui1->shortcut(), QKeySequence("Ctrl+Del"));
        QCOMPARE(e->findChild<QAction*>("Template_Separator1") != nullptr, g5);
        QCOMPARE(e->findChild<QAction*>("Template_Separator2") != nullptr, g5);
        QVERIFY(e->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // New row, typed and saved with Ctrl+S from inside the edit: one committed row.
    void novoGrava_data() { geracoes(); }

    void novoGrava() {
        QFETCH(bool, g5);
        auto exec = [&](auto* e) {
            bool focoNoNome = false;
            plat::DataSetState estado{};
            answerNextModal(isWindow(e), [&](QWidget*) {
                focoNoNome = QApplication::focusWidget() == e->DBEdit_Nome;
                estado = q->state();
                QTest::keyClicks(e->DBEdit_Nome, "Ferragens");
                tecla(Qt::Key_S, Qt::ControlModifier);
            });
            e->NovoRegistro(q.get());
            QVERIFY(focoNoNome);
            QCOMPARE(estado, plat::DataSetState::Insert);
        };
        comEditor(g5, exec);
        QCOMPARE(erros, QStringList());
        QCOMPARE(linhas(proximoCodigo, "Ferragens"), 1);
        QCOMPARE(q->state(), plat::DataSetState::Browse);
        QVERIFY(!q->updatesPending());
        QCOMPARE(q->fieldByName("nome").asString(), QString("Ferragens"));
    }

    // "Novo" inside the editor saves the row and starts the next one in the same window.
    void novoDentroDoEditor() {
        auto e = cria<Editor2>();
        const int primeiro = proximoCodigo;
        int mostrasAntes = 0, mostrasDepois = 0;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            QTest::keyClicks(e->DBEdit_Nome, "Primeira");
            mostrasAntes = e->mostras;
            ++proximoCodigo;  // the code the next row takes
            tecla(Qt::Key_Insert);
            mostrasDepois = e->mostras;
            e->DBEdit_Nome->setFocus();
            QTest::keyClicks(e->DBEdit_Nome, "Segunda");
            e->B_Grava->click();
        });
        e->NovoRegistro(q.get());
        QCOMPARE(erros, QStringList());
        QCOMPARE(mostrasDepois, mostrasAntes + 1);
        QCOMPARE(linhas(primeiro, "Primeira"), 1);
        QCOMPARE(linhas(primeiro + 1, "Segunda"), 1);
    }

    void alteraGrava() {
        auto e = cria<Editor5>();
        QVERIFY(localiza(800));
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            digita(e->DBEdit_Nome, "Alterada");
            e->B_Grava->click();
        });
        e->AlteraRegistro(q.get());
        QCOMPARE(erros, QStringList());
        QCOMPARE(linhas(800, "Alterada"), 1);
        QSqlQuery(tdb->connection())
            .exec("update zelta_mat.familia set nome = 'Original' where codigo_familia = 800");
    }

    // The commit hook fails once: nothing reaches the database, the window stays open on
    // the user's values, and the next save writes the row exactly once.
    void falhaNoCommit_data() { geracoes(); }

    void falhaNoCommit() {
        QFETCH(bool, g5);
        auto exec = [&](auto* e) {
            int chamadas = 0;
            e->OnCommit = [&](bool excluindo) {
                QVERIFY(!excluindo);
                if (++chamadas == 1) throw plat::Exception("Integração recusou o registro");
            };
            bool aberto = false;
            int antes = -1;
            plat::DataSetState estado{};
            QString nome;
            answerNextModal(isWindow(e), [&](QWidget*) {
                QTest::keyClicks(e->DBEdit_Nome, "Tintas");
                tecla(Qt::Key_S, Qt::ControlModifier);
                aberto = e->isVisible();
                antes = linhas(proximoCodigo);
                estado = q->state();
                nome = e->DBEdit_Nome->text();
                tecla(Qt::Key_S, Qt::ControlModifier);
            });
            e->NovoRegistro(q.get());
            QVERIFY(aberto);
            QCOMPARE(antes, 0);
            QCOMPARE(estado, plat::DataSetState::Edit);
            QCOMPARE(nome, QString("Tintas"));
            QCOMPARE(chamadas, 2);
        };
        comEditor(g5, exec);
        QCOMPARE(erros, QStringList{"Integração recusou o registro"});
        QCOMPARE(linhas(proximoCodigo, "Tintas"), 1);
    }

    // A save refused by the server (duplicate key) keeps the window open; "Novo" starts
    // no new row then.
    void novoComFalhaNaoComecaOutro() {
        auto e = cria<Editor2>();
        bool aberto = false;
        int linhasNaConsulta = 0, depois = 0;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            digita(e->DBEdit_Codigo, "800");
            e->DBEdit_Nome->setFocus();
            QTest::keyClicks(e->DBEdit_Nome, "Duplicada");
            linhasNaConsulta = q->fetchedCount();
            tecla(Qt::Key_Insert);
            aberto = e->isVisible();
            depois = q->fetchedCount();
            answerNextBox(QMessageBox::No);
            tecla(Qt::Key_Escape);
        });
        e->NovoRegistro(q.get());
        QVERIFY(aberto);
        QCOMPARE(depois, linhasNaConsulta);
        QCOMPARE(erros.size(), 1);
        QCOMPARE(linhas(800, "Original"), 1);
        QVERIFY(!q->updatesPending());
    }

    void exclui_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno");   // the answer when not asking
        QTest::addColumn<int>("resposta");  // the button pressed when asked
        QTest::addColumn<bool>("exclui");
        QTest::newRow("2 sim") << false << true << 0 << int(QMessageBox::Yes) << true;
        QTest::newRow("2 não") << false << true << 0 << int(QMessageBox::No) << false;
        QTest::newRow("5 sim") << true << true << 0 << int(QMessageBox::Yes) << true;
        QTest::newRow("5 sem pergunta 6") << true << false << 6 << 0 << true;
        QTest::newRow("5 sem pergunta 7") << true << false << 7 << 0 << false;
    }

    void exclui() {
        QFETCH(bool, g5);
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(int, resposta);
        QFETCH(bool, exclui);
        QSqlQuery ins(tdb->connection());
        QVERIFY2(
            ins.exec(
                QString("insert into zelta_mat.familia values (%1, 'Apagar')").arg(proximoCodigo)),
            qPrintable(ins.lastError().text()));
        abre();
        QVERIFY(localiza(proximoCodigo));
        QString texto;
        QList<bool> hook;
        if (pergunta) answerNextBox(QMessageBox::StandardButton(resposta), &texto);
        if (g5) {
            auto e = cria<Editor5>();
            e->OnCommit = [&](bool excluindo) { hook << excluindo; };
            e->ExcluiRegistro(q.get(), pergunta, retorno);
        } else {
            auto e = cria<Editor2>();
            e->OnCommit = [&](bool excluindo) { hook << excluindo; };
            e->ExcluiRegistro(q.get());
        }
        QCOMPARE(erros, QStringList());
        QCOMPARE(texto, pergunta ? QString("Deseja excluir registro?") : QString());
        QCOMPARE(linhas(proximoCodigo), exclui ? 0 : 1);
        QCOMPARE(hook, exclui ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(localiza(proximoCodigo), !exclui);
        QVERIFY(!q->updatesPending());
    }

    // A sub-record editor runs inside its caller's transaction: it neither commits nor
    // rolls back, whether its hook succeeds or fails; the caller's end decides.
    void transacaoDoChamador_data() {
        QTest::addColumn<bool>("ganchoFalha");
        QTest::addColumn<bool>("chamadorConfirma");
        QTest::newRow("gancho passa, chamador confirma") << false << true;
        QTest::newRow("gancho passa, chamador desfaz") << false << false;
        QTest::newRow("gancho falha, chamador desfaz") << true << false;
    }

    void transacaoDoChamador() {
        QFETCH(bool, ganchoFalha);
        QFETCH(bool, chamadorConfirma);
        QSqlQuery ins(tdb->connection());
        QVERIFY(ins.exec(
            QString("insert into zelta_mat.familia values (%1, 'Apagar')").arg(proximoCodigo)));
        abre();
        QVERIFY(localiza(proximoCodigo));
        auto e = cria<Editor5>();
        e->OnCommit = [&](bool) {
            if (ganchoFalha) throw plat::Exception("Integração recusou o registro");
        };
        db->startTransaction();
        bool falhou = false;
        try {
            e->ExcluiRegistro(q.get(), false, plat::mrYes);
        } catch (const plat::Exception&) {
            falhou = true;
        }
        const bool aberta = db->inTransaction();
        const int antesDoFim = linhas(proximoCodigo);  // the other session: nothing committed
        if (aberta && chamadorConfirma) db->commit();
        if (aberta && !chamadorConfirma) db->rollback();
        QCOMPARE(falhou, ganchoFalha);
        QVERIFY(aberta);
        QCOMPARE(antesDoFim, 1);
        QCOMPARE(linhas(proximoCodigo), chamadorConfirma && !ganchoFalha ? 0 : 1);
    }

    // A save whose undo fails as well reports the first failure, the one that stopped the
    // save, and leaves nothing in the database.
    void falhaAoDesfazNaoEscondeACausa() {
        auto e = cria<Editor2>();
        QVERIFY(localiza(800));
        e->MainTable = q.get();
        e->OnCommit = [this](bool) {
            q->close();  // the undo (back into edit) cannot work on a closed query
            throw plat::Exception("Integração recusou o registro");
        };
        q->edit();
        q->fieldByName("nome").setAsString("Não gravada");
        QString falha;
        try {
            e->Grava();
        } catch (const plat::Exception& x) {
            falha = x.message();
        }
        abre();
        QCOMPARE(falha, QString("Integração recusou o registro"));
        QCOMPARE(linhas(800, "Original"), 1);
    }

    void excluiFalhaDesfaz() {
        QVERIFY(localiza(800));
        auto e = cria<Editor5>();
        e->OnCommit = [](bool) { throw plat::Exception("Não pode excluir"); };
        bool falhou = false;
        try {
            e->ExcluiRegistro(q.get(), false, 6);
        } catch (const plat::Exception& x) {
            falhou = x.message() == "Não pode excluir";
        }
        QVERIFY(falhou);
        QCOMPARE(linhas(800), 1);
        QVERIFY(localiza(800));
        QVERIFY(!q->updatesPending());
    }

    void consulta_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<bool>("novoDepois");  // B_Novo was disabled before the consultation
        QTest::newRow("TF_DetailGrid2 habilita os quatro") << false << true;
        QTest::newRow("TF_DetailGrid5 devolve os estados") << true << false;
    }

    void consulta() {
        QFETCH(bool, g5);
        QFETCH(bool, novoDepois);
        std::unique_ptr<TF_DetailGridBase, LiberaJanela> e(
            g5 ? static_cast<TF_DetailGridBase*>(CriaJanela<Editor5>(ds.get()))
               : CriaJanela<Editor2>(ds.get()));
        e->B_Novo->setEnabled(false);
        QList<bool> durante;
        plat::DataSetState estado{};
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            durante = {e->B_Grava->isEnabled(), e->B_Novo->isEnabled(), e->Grava1->isEnabled(),
                       e->Novo1->isEnabled(), e->B_Sair->isEnabled()};
            estado = q->state();
            tecla(Qt::Key_S, Qt::ControlModifier);  // disabled: nothing happens
            tecla(Qt::Key_Escape);
        });
        e->ConsultaRegistro(q.get());
        QCOMPARE(erros, QStringList());
        QCOMPARE(durante, (QList<bool>{false, false, false, false, true}));
        QCOMPARE(estado, plat::DataSetState::Browse);
        QCOMPARE(e->B_Novo->isEnabled(), novoDepois);
        QCOMPARE(e->Novo1->isEnabled(), true);
        QVERIFY(e->B_Grava->isEnabled() && e->Grava1->isEnabled());
    }

    // A user who may not alter: everything but the exits is switched off, the grid is
    // read-only, closing asks nothing and discards what was typed. A later new-record entry
    // gives everything back.
    void somenteLeitura() {
        auto e = cria<Editor2>();
        programa(ProgramaSemAlteracao);
        QVERIFY(localiza(800));
        QStringList desligados;
        bool sairLigado = false, gradeSoLeitura = false;
        int mostrasNaAlteracao = 0;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            for (QObject* o : e->findChildren<QObject*>()) {
                auto* b = qobject_cast<QToolButton*>(o);
                auto* a = qobject_cast<QAction*>(o);
                if (o->objectName().isEmpty() || o->objectName().startsWith("qt_")) continue;
                if ((b && !b->isEnabled()) || (a && !a->isEnabled())) desligados << o->objectName();
            }
            sairLigado = e->B_Sair->isEnabled() && e->Sair1->isEnabled();
            gradeSoLeitura = e->DBGrid1->readOnly();
            mostrasNaAlteracao = e->mostras;
            digita(e->DBEdit_Nome, "Nada");
            tecla(Qt::Key_Escape);
        });
        e->AlteraRegistro(q.get());
        QVERIFY(e->NO_Update);
        desligados.sort();
        QCOMPARE(desligados, (QStringList{"Adiciona1", "B_Grava", "B_Novo", "Exclui1", "Grava1",
                                          "Modifica1", "Novo1"}));
        QVERIFY(sairLigado);
        QVERIFY(gradeSoLeitura);
        QCOMPARE(mostrasNaAlteracao, 1);
        QCOMPARE(erros, QStringList());
        QCOMPARE(q->fieldByName("nome").asString(), QString("Original"));
        QCOMPARE(linhas(800, "Original"), 1);

        // The switch stays while the rights stay; a second read-only entry keeps the real
        // states for the new-record entry to restore.
        answerNextModal(isWindow(e.get()), [&](QWidget*) { tecla(Qt::Key_Escape); });
        e->AlteraRegistro(q.get());

        programa(1);
        QList<bool> ligados;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            ligados = {e->B_Novo->isEnabled(), e->B_Grava->isEnabled(),   e->Novo1->isEnabled(),
                       e->Grava1->isEnabled(), e->Adiciona1->isEnabled(), !e->DBGrid1->readOnly()};
            tecla(Qt::Key_Escape);
        });
        answerNextBox(QMessageBox::No);
        e->NovoRegistro(q.get());
        QCOMPARE(ligados, (QList<bool>{true, true, true, true, true, true}));
        QCOMPARE(e->mostras, 3);
        QCOMPARE(erros, QStringList());
    }

    // Each entry writes what its rights allow, whatever path the write takes: a save called
    // from code in a read-only use or a consultation, "&Novo" inside an editor entered to
    // alter without the insert right, deleting the record it was entered to alter without
    // the delete right. Refused before anything is written, with the message of its kind;
    // an editor entered for a new record rewrites and removes what it saved itself.
    void escritaNoUso_data() {
        QTest::addColumn<int>("prog");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("nome800");
        QTest::newRow("visualiza: grava") << ProgramaSemAlteracao << "altera"
                                          << "grava" << kRecusaAlterar << "Original";
        QTest::newRow("consulta: grava") << 1 << "consulta"
                                         << "grava" << kRecusaAlterar << "Original";
        QTest::newRow("altera sem inclusao: novo") << ProgramaSemInclusao << "altera"
                                                   << "novo" << kRecusaIncluir << "Original";
        QTest::newRow("altera sem exclusao: exclui") << ProgramaSemExclusao << "altera"
                                                     << "exclui" << kRecusaExcluir << "Original";
        QTest::newRow("altera sem inclusao: grava") << ProgramaSemInclusao << "altera"
                                                    << "grava"
                                                    << ""
                                                    << "Mudou";
        QTest::newRow("altera: novo") << 1 << "altera"
                                      << "novo"
                                      << ""
                                      << "Mudou";
        QTest::newRow("novo: regrava e exclui") << ProgramaSoInclusao << "novo"
                                                << "regrava e exclui"
                                                << ""
                                                << "Original";
    }
    void escritaNoUso() {
        QFETCH(int, prog);
        QFETCH(QString, entrada);
        QFETCH(QString, acao);
        QFETCH(QString, recusa);
        QFETCH(QString, nome800);
        auto e = cria<Editor2>();
        programa(prog);
        auto volta = qScopeGuard([this] {
            QSqlQuery(tdb->connection())
                .exec("update zelta_mat.familia set nome = 'Original' where codigo_familia = 800");
            QSqlQuery(tdb->connection())
                .exec("delete from zelta_mat.familia where codigo_familia > 900");
        });
        QVERIFY(localiza(800));
        const int novo = proximoCodigo;
        QStringList caixas;
        supr::test::ModalAnswer respostas(
            supr::test::isA<QMessageBox>(),
            [&](QWidget* w) {
                auto* box = static_cast<QMessageBox*>(w);
                const auto visto = supr::test::readBox(box);
                caixas << visto.text;
                supr::test::press(box, visto.buttons.contains(QMessageBox::Yes)
                                           ? QMessageBox::Yes
                                           : visto.buttons.value(0));
            },
            supr::test::ModalOptions{.every = true});
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            auto fecha = qScopeGuard([&] { e->done(plat::mrCancel); });
            digita(e->DBEdit_Nome, entrada == "novo" ? "Nova" : "Mudou");
            if (acao == "grava") {
                plat::guard([&] { e->Grava(); });
            } else if (acao == "novo") {
                e->B_Novo->click();
            } else if (acao == "exclui") {
                plat::guard([&] { e->ExcluiRegistro(q.get()); });
            } else {
                plat::guard([&] { e->Grava(); });
                digita(e->DBEdit_Nome, "Nova de novo");
                plat::guard([&] { e->Grava(); });
                plat::guard([&] { e->ExcluiRegistro(q.get()); });
            }
        });
        if (entrada == "altera")
            e->AlteraRegistro(q.get());
        else if (entrada == "consulta")
            e->ConsultaRegistro(q.get());
        else
            e->NovoRegistro(q.get());
        QStringList recusas;
        for (const QString& c : caixas)
            if (c.startsWith("Operação não permitida")) recusas << c;
        QCOMPARE(recusas, recusa.isEmpty() ? QStringList() : QStringList{recusa});
        QCOMPARE(erros, QStringList());
        QCOMPARE(linhas(800, nome800), 1);
        QCOMPARE(linhas(novo), 0);
        // The refusal left nothing pending for a later save of the caller to write.
        QVERIFY(!q->updatesPending());
    }

    // A read-only opening switches the editor's own controls only: the tab bar's scroll
    // buttons still take it to the last page, a sub-editor parented to the editor keeps its
    // exits, and the next writable entry gives everything back as it was.
    void somenteLeituraSoDaJanela_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<bool>("consulta");
        QTest::newRow("TF_DetailGrid2 sem direito de alterar") << false << false;
        QTest::newRow("TF_DetailGrid5 sem direito de alterar") << true << false;
        QTest::newRow("TF_DetailGrid2 consulta") << false << true;
    }

    void somenteLeituraSoDaJanela() {
        QFETCH(bool, g5);
        QFETCH(bool, consulta);
        auto exec = [&](auto* e) {
            QTabBar* barra = e->PageControl1->tabBar();
            auto* direita = barra->findChild<QAbstractButton*>("ScrollRightButton");
            auto* esquerda = barra->findChild<QAbstractButton*>("ScrollLeftButton");
            QVERIFY(direita && esquerda);
            const int ultima = e->Paginas - 1;
            auto* filho = e->Subeditor;
            filho->B_Novo->setEnabled(false);  // a state of its own, to be kept
            // The tab's middle is on the bar and not under its scroll buttons.
            auto visivel = [barra](int i) {
                QRegion area(barra->rect());
                for (auto* b : barra->findChildren<QAbstractButton*>())
                    if (b->isVisible()) area -= b->geometry();
                return area.contains(barra->tabRect(i).center());
            };
            bool escondida = false, alcancada = false, gradeSoLeitura = false, novo = true;
            int pagina = -1;
            QList<bool> filhoDurante;
            bool filhoFechou = false;
            programa(consulta ? 1 : ProgramaSemAlteracao);
            QVERIFY(localiza(800));
            answerNextModal(isWindow(e), [&](QWidget*) {
                novo = e->B_Novo->isEnabled();
                gradeSoLeitura = e->DBGrid2->readOnly();
                escondida = !visivel(ultima);
                for (int i = 0; i < 3 * e->Paginas && !visivel(ultima); ++i) direita->click();
                alcancada = visivel(ultima);
                if (alcancada)
                    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(ultima).center());
                pagina = e->PageControl1->currentIndex();

                answerNextModal(isWindow(filho), [&](QWidget*) {
                    filhoDurante = {filho->B_Sair->isEnabled(), filho->Sair1->isEnabled(),
                                    filho->B_Grava->isEnabled(), filho->Grava1->isEnabled()};
                    filho->B_Sair->click();
                    filhoFechou = !filho->isVisible();
                    if (!filhoFechou) filho->done(plat::mrCancel);
                });
                filho->ShowModal();
                e->B_Sair->click();
            });
            if (consulta)
                e->ConsultaRegistro(q.get());
            else
                e->AlteraRegistro(q.get());
            QCOMPARE(erros, QStringList());
            QVERIFY(!novo);
            QCOMPARE(gradeSoLeitura, !consulta);
            QVERIFY(escondida);
            QVERIFY(alcancada);
            QCOMPARE(pagina, ultima);
            QCOMPARE(filhoDurante, (QList<bool>{true, true, true, true}));
            QVERIFY(filhoFechou);

            // A writable entry: the editor's states back, the sub-editor's as it had them, and
            // the tab bar, scrolled to its end, lets the user scroll back.
            programa(1);
            auto estados = [&] {
                return QList<bool>{e->B_Novo->isEnabled(),      e->B_Grava->isEnabled(),
                                   e->Novo1->isEnabled(),       e->Grava1->isEnabled(),
                                   e->Adiciona1->isEnabled(),   e->Exclui1->isEnabled(),
                                   !e->DBGrid2->readOnly(),     !e->DBGrid1->readOnly(),
                                   esquerda->isEnabled(),       filho->B_Sair->isEnabled(),
                                   filho->B_Grava->isEnabled(), !filho->B_Novo->isEnabled()};
            };
            const QList<bool> todos(12, true);
            QList<bool> naEntrada;
            answerNextModal(isWindow(e), [&](QWidget*) {
                naEntrada = estados();
                q->cancel();  // nothing typed: leaves without a question
                e->B_Sair->click();
            });
            e->NovoRegistro(q.get());
            QCOMPARE(naEntrada, todos);
            QCOMPARE(estados(), todos);
            QCOMPARE(erros, QStringList());
        };
        if (g5)
            exec(cria<EditorComPaginas<TF_DetailGrid5>>().get());
        else
            exec(cria<EditorComPaginas<TF_DetailGrid2>>().get());
    }

    // A consultation saves nothing. Typing alone puts the caller's query into edit
    // (auto-edit); closing asks nothing, and the query is left browsing with the row as
    // read, so that no later scroll of the caller posts it.
    void consultaNaoDeixaEdicao_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<int>("prog");
        QTest::newRow("TF_DetailGrid2") << false << 1;
        QTest::newRow("TF_DetailGrid5") << true << 1;
        QTest::newRow("TF_DetailGrid2 sem direito de alterar") << false << ProgramaSemAlteracao;
    }

    void consultaNaoDeixaEdicao() {
        QFETCH(bool, g5);
        QFETCH(int, prog);
        // The row as read, whatever an earlier run left.
        QSqlQuery(tdb->connection())
            .exec("update zelta_mat.familia set nome = 'Original' where codigo_familia = 800");
        abre();
        programa(prog);
        QVERIFY(localiza(800));
        // A question would offer to save what a consultation must not: say Yes to it.
        supr::test::BoxSeen pergunta;
        auto caixa = supr::test::answerBox(QMessageBox::Yes, &pergunta);
        plat::DataSetState durante{};
        auto exec = [&](auto* e) {
            if (prog != 1) {  // the rights of the last entry
                answerNextModal(isWindow(e), [&](QWidget*) { e->B_Sair->click(); });
                e->AlteraRegistro(q.get());
            }
            answerNextModal(isWindow(e), [&](QWidget*) {
                digita(e->DBEdit_Nome, "Digitado");
                durante = q->state();
                e->B_Sair->click();
            });
            e->ConsultaRegistro(q.get());
        };
        comEditor(g5, exec);
        caixa.stop();
        const QString nome = q->fieldByName("nome").asString();
        const plat::DataSetState depois = q->state();
        q->next();
        q->prior();
        QCOMPARE(erros, QStringList());
        QCOMPARE(durante, plat::DataSetState::Edit);
        QVERIFY2(!pergunta.seen, qPrintable(pergunta.text));
        QCOMPARE(depois, plat::DataSetState::Browse);
        QCOMPARE(nome, QString("Original"));
        QVERIFY(!q->updatesPending());
        QCOMPARE(linhas(800, "Original"), 1);
    }

    // A caller may build its editor with plain new and set the commit hook before the
    // first show: that show must not replace it, or the save would skip the hook (the
    // integration posting) and report success. Here the hook refuses the row.
    void ganchoAntesDaPrimeiraMostra_data() { geracoes(); }

    void ganchoAntesDaPrimeiraMostra() {
        QFETCH(bool, g5);
        QList<bool> chamadas;
        bool aberto = false;
        auto exec = [&](auto* e) {
            e->OnCommit = [&](bool excluindo) {
                chamadas << excluindo;
                throw plat::Exception("Integração recusou o registro");
            };
            answerNextModal(isWindow(e), [&](QWidget*) {
                QTest::keyClicks(e->DBEdit_Nome, "Com gancho");
                e->B_Grava->click();
                aberto = e->isVisible();
                if (!aberto) return;
                e->Cancela();
                e->B_Sair->click();
            });
            e->NovoRegistro(q.get());
        };
        if (g5)
            exec(JanelaPtr<Editor5>(new Editor5(ds.get())).get());
        else
            exec(JanelaPtr<Editor2>(new Editor2(ds.get())).get());
        QCOMPARE(chamadas, QList<bool>{false});
        QCOMPARE(erros, QStringList{"Integração recusou o registro"});
        QVERIFY(aberto);
        QCOMPARE(linhas(proximoCodigo), 0);
    }

    // Without a first field chosen by the derived editor, the second generation focuses
    // its first data control in tab order.
    void primeiroCampoPadrao() {
        JanelaPtr<EditorSemFoco> e(CriaJanela<EditorSemFoco>(ds.get()));
        QWidget* foco = nullptr;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            foco = QApplication::focusWidget();
            e->B_Sair->click();
        });
        e->ConsultaRegistro(q.get());
        QCOMPARE(erros, QStringList());
        QCOMPARE(e->FirstTabField.data(), static_cast<QWidget*>(e->DBEdit_Codigo));
        QCOMPARE(foco, static_cast<QWidget*>(e->DBEdit_Codigo));
    }

    // The captions follow the module's language dispatcher; the delete question of the
    // first generation stays Portuguese, the second's follows.
    void idiomas_data() {
        QTest::addColumn<bool>("g5");
        QTest::addColumn<int>("idioma");
        // B_Novo, B_Grava, B_Sair, Novo1, Grava1, Sair1, Adiciona1, Modifica1, Exclui1
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QString>("pergunta");
        const QStringList es{"&Nuevo", "&Graba", "&Salir",    "&Nuevo", "&Graba",
                             "&Salir", "&Añade", "&Modifica", "&Borra"};
        const QStringList en{"&New",  "&Save", "E&xit",   "&New",   "&Save",
                             "E&xit", "&Adds", "&Modify", "&Delete"};
        QTest::newRow("TF_DetailGrid2 espanhol") << false << 2 << es << "Deseja excluir registro?";
        QTest::newRow("TF_DetailGrid2 inglês") << false << 3 << en << "Deseja excluir registro?";
        QTest::newRow("TF_DetailGrid5 espanhol") << true << 2 << es << "Desea borrar el registro?";
        QTest::newRow("TF_DetailGrid5 inglês") << true << 3 << en << "Do you delete record?";
    }

    void idiomas() {
        QFETCH(bool, g5);
        QFETCH(int, idioma);
        QFETCH(QStringList, titulos);
        QFETCH(QString, pergunta);
        std::unique_ptr<TF_DetailGridBase, LiberaJanela> e(
            g5 ? static_cast<TF_DetailGridBase*>(CriaJanela<TF_DetailGrid5>())
               : CriaJanela<TF_DetailGrid2>());
        auto textos = [&e] {
            return QStringList{e->B_Novo->text(),    e->B_Grava->text(),   e->B_Sair->text(),
                               e->Novo1->text(),     e->Grava1->text(),    e->Sair1->text(),
                               e->Adiciona1->text(), e->Modifica1->text(), e->Exclui1->text()};
        };
        const QStringList portugues = textos();
        const QString dicaSair = e->B_Sair->toolTip();

        // The module's own translation files, set up as its data module sets them up: a
        // framework test reaches no higher than the framework.
        plat::LanguageDispatcher despachante;
        despachante.setLanguages(
            {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
        despachante.addTranslationFile(2, QStringLiteral(SUPR_TRADUCOES "/suprimentos_es.qm"));
        despachante.addTranslationFile(3, QStringLiteral(SUPR_TRADUCOES "/suprimentos_en.qm"));
        plat::LanguageDispatcher* idiomas = &despachante;
        idiomas->setActiveLanguage(idioma);
        QCoreApplication::processEvents();
        const QStringList traduzidos = textos();
        const bool dicaTraduzida = e->B_Sair->toolTip() != dicaSair;
        QString texto;
        answerNextBox(QMessageBox::No, &texto);
        if (g5)
            static_cast<TF_DetailGrid5*>(e.get())->ExcluiRegistro(q.get());
        else
            static_cast<TF_DetailGrid2*>(e.get())->ExcluiRegistro(q.get());
        idiomas->setActiveLanguage(1);
        QCoreApplication::processEvents();

        QCOMPARE(traduzidos, titulos);
        QVERIFY(dicaTraduzida);
        QCOMPARE(texto, pergunta);
        QCOMPARE(textos(), portugues);
        QCOMPARE(erros, QStringList());
    }

    // Closing after a change asks "Dados alterados. Deseja gravar o registro?": Yes saves,
    // No discards, Cancel keeps the window open. A field changed back asks nothing.
    void fechar_data() {
        QTest::addColumn<QString>("novoNome");
        QTest::addColumn<int>("resposta");  // 0: no question expected
        QTest::addColumn<QString>("gravado");
        QTest::newRow("sim") << "Mudada" << int(QMessageBox::Yes) << "Mudada";
        QTest::newRow("não") << "Mudada" << int(QMessageBox::No) << "Original";
        QTest::newRow("cancela") << "Mudada" << int(QMessageBox::Cancel) << "Original";
        QTest::newRow("mudou e voltou") << "Original" << 0 << "Original";
    }

    void fechar() {
        QFETCH(QString, novoNome);
        QFETCH(int, resposta);
        QFETCH(QString, gravado);
        auto e = cria<Editor2>();
        QVERIFY(localiza(800));
        QString pergunta;
        bool abertoDepois = false;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            digita(e->DBEdit_Nome, "Outro");
            digita(e->DBEdit_Nome, novoNome);
            e->DBEdit_Codigo->setFocus();  // the edit writes its text
            if (resposta) answerNextBox(QMessageBox::StandardButton(resposta), &pergunta);
            tecla(Qt::Key_Escape);
            abertoDepois = e->isVisible();
            if (abertoDepois) {
                answerNextBox(QMessageBox::No);
                e->B_Sair->click();
            }
        });
        e->AlteraRegistro(q.get());
        QCOMPARE(erros, QStringList());
        QCOMPARE(pergunta,
                 resposta ? QString("Dados alterados. Deseja gravar o registro?") : QString());
        QCOMPARE(abertoDepois, resposta == QMessageBox::Cancel);
        QCOMPARE(linhas(800, gravado), 1);
        QCOMPARE(q->state(), plat::DataSetState::Browse);
        QSqlQuery(tdb->connection())
            .exec("update zelta_mat.familia set nome = 'Original' where codigo_familia = 800");
    }

    // The exit check of the focused edit runs before the save; a refusal stops the save
    // with the focus back on the edit and its check in place.
    void saidaAntesDeGravar() {
        auto e = cria<Editor2>();
        int saidas = 0;
        e->DBEdit_Nome->OnExit = [&] {
            ++saidas;
            if (e->DBEdit_Nome->text() == "Invalido") plat::Abort();
        };
        bool aberto = false, foco = false, checagem = false;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            QTest::keyClicks(e->DBEdit_Nome, "Invalido");
            tecla(Qt::Key_S, Qt::ControlModifier);
            QCoreApplication::processEvents();
            aberto = e->isVisible();
            foco = QApplication::focusWidget() == e->DBEdit_Nome;
            checagem = bool(e->DBEdit_Nome->OnExit);
            digita(e->DBEdit_Nome, "Valido");
            tecla(Qt::Key_S, Qt::ControlModifier);
        });
        e->NovoRegistro(q.get());
        QVERIFY(aberto);
        QVERIFY(foco);
        QVERIFY(checagem);
        QCOMPARE(saidas, 2);
        QCOMPARE(erros, QStringList());
        QCOMPARE(linhas(proximoCodigo, "Valido"), 1);
    }

    // Enter walks the columns of a classic grid, from the last back to the first.
    void enterNaGrade() {
        auto e = cria<Editor2>();
        e->DBGrid1->setDataSource(ds.get());
        int coluna = -1, ultima = 0;
        answerNextModal(isWindow(e.get()), [&](QWidget*) {
            e->DBGrid1->setFocus();
            ultima = e->DBGrid1->model()->columnCount() - 1;
            e->DBGrid1->setCurrentIndex(e->DBGrid1->model()->index(0, ultima));
            tecla(Qt::Key_Return);
            coluna = e->DBGrid1->currentIndex().column();
            tecla(Qt::Key_Escape);
        });
        e->ConsultaRegistro(q.get());
        QVERIFY(ultima > 0);
        QCOMPARE(coluna, 0);
        QCOMPARE(erros, QStringList());
    }

    void cliqueTitulo() {
        auto e = cria<Editor5>();
        plat::Query sub;
        sub.setSql({"SELECT codigo_familia, nome FROM zelta_mat.familia"});
        plat::DataSource dsSub(&sub);
        e->DBGrid1->setDataSource(&dsSub);
        sub.open();
        e->CliqueTitulo(e->DBGrid1, "nome");
        QCOMPARE(sub.sql(), (QStringList{"SELECT codigo_familia, nome FROM zelta_mat.familia",
                                         "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                         "ORDER BY \"nome\""}));
        QVERIFY(sub.active());
        QVERIFY(sub.recordCount() > 1);
        e->CliqueTitulo(e->DBGrid1, "codigo_familia");
        QCOMPARE(sub.sql(), (QStringList{"SELECT codigo_familia, nome FROM zelta_mat.familia",
                                         "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                         "ORDER BY \"codigo_familia\""}));
        double anterior = -1;
        for (sub.first(); !sub.eof(); sub.next()) {
            QVERIFY(sub.fieldByName("codigo_familia").asFloat() > anterior);
            anterior = sub.fieldByName("codigo_familia").asFloat();
        }
    }
};

QTEST_MAIN(TestDetalhe)
#include "tst_detalhe.moc"

// The lookup dialogs on the suite's demo database: the dialogs are shown for real and driven
// from a timer as a user would, and what the caller gets back is checked afterwards.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/Guard.h"

#include "tests/support/DataBase.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

using supr::test::answerNextModal;
using supr::test::anyModal;

// Values of one column of every row of the query (reads all of them).
QStringList coluna(plat::Query* q, int indice) {
    // An inactive query gives an empty list, the same answer as an active one without rows, so a
    // test that must tell them apart checks active() as well.
    QStringList r;
    if (!q->active()) return r;
    // The loop below leaves the query past its last row. The position is kept and put back,
    // because the dialogs answer with the current row and a test may press OK right after reading
    // a column.
    const int atual = q->recNo();
    for (q->first(); !q->eof(); q->next()) r << q->field(indice).asString();
    if (atual >= 0) q->moveTo(atual);
    return r;
}

// Leaves the query on the first row whose field, counted from 0, has that text, and this position
// is what the callers are after. When nothing matches the query stays at its end and the result is
// false, which most callers do not look at.
bool vaiPara(plat::Query* q, int indice, const QString& valor) {
    for (q->first(); !q->eof(); q->next())
        if (q->field(indice).asString() == valor) return true;
    return false;
}

// A mouse click in the selection column of the row with that code (second column).
void clicaNaMarca(TF_PesquisaGlobal5Report& dlg, const QString& codigo) {
    // A failing QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // lambda goes on to its next step and still closes the dialog.
    QVERIFY(vaiPara(dlg.Query, 1, codigo));
    // The column is looked up by field name in the grid's model, without regard to case, so the
    // click does not depend on where the grid places it. The last match wins, and -1 means there
    // is none.
    int coluna = -1;
    for (int c = 0; c < dlg.DBGrid1->model()->columnCount(); ++c)
        if (dlg.DBGrid1->gridModel()->fieldName(c).compare(QLatin1String("SEL"),
                                                           Qt::CaseInsensitive) == 0)
            coluna = c;
    QVERIFY(coluna >= 0);
    // The query's record number serves as the model's row, so both must count rows from the same
    // start.
    const QModelIndex indice = dlg.DBGrid1->model()->index(dlg.Query->recNo(), coluna);
    // Scrolling comes before visualRect(): a cell outside the visible part has no rectangle inside
    // the viewport, and the click would miss it.
    dlg.DBGrid1->scrollTo(indice);
    QTest::mouseClick(dlg.DBGrid1->viewport(), Qt::LeftButton, {},
                      dlg.DBGrid1->visualRect(indice).center());
}

// setChecked() also unchecks the other buttons of an auto-exclusive group. It emits toggled() but
// not clicked(), so a dialog reacting to clicked() alone would not notice this choice.
void escolhe(QRadioButton* a) {
    a->setChecked(true);
}

// Two columns, code first and name second, with neither WHERE nor ORDER BY, so that tests of
// TF_PesquisaGlobal can add their own clauses as further lines. The tests that pass column numbers
// count from 1: 1 is "Código" and 2 is "Nome".
const QString kUnidades = QStringLiteral(
    "SELECT codigo_unidade_medida AS \"Código\", descricao AS \"Nome\" FROM "
    "zelta_mat.unidade_medida");

}  // namespace

// Open() blocks until its dialog closes, so the tests register a lambda with answerNextModal()
// first, then call Open(), and the lambda runs while the dialog is up. It copies what it sees into
// locals and closes the dialog; the checks come after Open() returns. A failing QVERIFY inside the
// lambda would return from the lambda only and leave the dialog waiting. The database objects are
// shared by the whole run, and the rows added in initTestCase() are relied on by many
// expectations.
class TstPesquisa : public QObject {
    Q_OBJECT

    std::unique_ptr<supr::test::TestDatabase> tdb;
    // Built from *tdb, hence declared after it: members are destroyed in reverse order, so this
    // one goes first even when cleanupTestCase() did not reset it.
    std::unique_ptr<plat::Database> db;

    // QVERIFY2 returns from this function, not from its caller. Called from initTestCase(), a
    // failure is still recorded there, and Qt Test then skips the test functions.
    void executa(const QString& sql) {
        QSqlQuery q(tdb->connection());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

private slots:
    // Runs once before the tests. The five units inserted here bring the table to the 13 rows that
    // global_buscaPorPalavra() counts, so adding or removing one means changing that number, and a
    // new description may also match existing search texts.
    void initTestCase() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        db = supr::test::dataBase(*tdb);
        // Descriptions holding the characters a LIKE pattern or a literal would take as
        // syntax.
        executa(QStringLiteral(
            "INSERT INTO zelta_mat.unidade_medida VALUES ('Q1', 'MEIO 50% AGUA'), "
            "('Q2', 'D''AVILA X'), ('Q3', 'CINQUENTA 50X'), ('Q4', 'BARRA \\ INVERTIDA'), "
            "('Q5', 'TRACO_BAIXO')"));
    }
    // The order matters: db was made from *tdb and has to be released while that still exists.
    void cleanupTestCase() {
        db.reset();
        tdb.reset();
    }

    // ---- TF_PesquisaGlobal ------------------------------------------------------------

    void global_semBusca_devolveCodigoEResultados() {
        TF_PesquisaGlobal dlg;
        // The statement is a list of lines that must be in place before Open(), which runs it.
        dlg.Query->sql() = QStringList{kUnidades, QStringLiteral("ORDER BY 1")};
        // Result columns count from 1 here, while the field index given to vaiPara() counts from
        // 0: both 1 here and 0 there mean the unit's code.
        dlg.ResultField = 1;
        dlg.WordSearch = false;
        // Both flags start with the value the checks reject, so the test also fails if the lambda
        // does not run.
        bool painelVisivel = true, pesquisarHabilitado = true;
        QString titulo;
        answerNextModal(anyModal(), [&](QWidget*) {
            painelVisivel = dlg.Panel1->isVisible();
            pesquisarHabilitado = dlg.Pesquisar1->isEnabled();
            titulo = dlg.windowTitle();
            // OK returns the current row, so the query is moved to KG before the click.
            vaiPara(dlg.Query, 0, QStringLiteral("KG"));
            dlg.B_OK->click();
        });
        const QVariant r = dlg.Open();
        QCOMPARE(r.toString(), QStringLiteral("KG"));
        // The other values of the chosen row can still be read after Open() has closed the query.
        // Column 2 is the name; column 3 does not exist and gives an invalid QVariant instead of
        // an error.
        QCOMPARE(dlg.GetResults(2).toString(), QStringLiteral("Quilograma"));
        QVERIFY(!dlg.GetResults(3).isValid());
        QVERIFY(!painelVisivel);
        QVERIFY(!pesquisarHabilitado);
        QCOMPARE(titulo, QStringLiteral("Pesquisa "));
        QVERIFY(!dlg.Query->active());
    }

    void global_buscaPorPalavra_data() {
        QTest::addColumn<int>("opcao");  // 0 Conteúdo, 1 Iniciado por, 2 Finalizado por
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<QStringList>("codigos");
        // The surrounding blanks are trimmed and the text is put in upper case before the % signs
        // are added, matching the upper(descricao) of the statement: "  quilo " becomes %QUILO%.
        QTest::newRow("conteúdo") << 0 << "  quilo "
                                  << "%QUILO%" << QStringList{"KG"};
        QTest::newRow("iniciado, minúsculas") << 1 << "uni"
                                              << "UNI%" << QStringList{"UN"};
        QTest::newRow("finalizado") << 2 << "ma"
                                    << "%MA" << QStringList{"KG"};
        // The typed % and _ are wildcards, as the suite's users type them.
        QTest::newRow("percentual é curinga") << 0 << "a%b"
                                              << "%A%B%" << QStringList{"Q5"};
        // The typed % joins the two that the option adds, giving %50%%. It matches "CINQUENTA 50X"
        // as well as "MEIO 50% AGUA", since it stands for any text, an empty one included.
        QTest::newRow("percentual digitado") << 0 << "50%"
                                             << "%50%%" << QStringList{"Q1", "Q3"};
        // %A_A% finds the "AMA" in "Quilograma", with the underscore standing for the M.
        QTest::newRow("sublinhado é curinga") << 0 << "a_a"
                                              << "%A_A%" << QStringList{"KG"};
        // The text travels as a bound parameter, so the apostrophe arrives single; doubling it, as
        // a literal needs, would make the search miss "D'AVILA X".
        QTest::newRow("apóstrofo é dado") << 0 << "d'avila"
                                          << "%D'AVILA%" << QStringList{"Q2"};
        // The typed text holds one backslash and the parameter two, because a single one is the
        // default escape character of LIKE and would swallow the blank after it.
        QTest::newRow("barra invertida é dado") << 0 << "a \\ i"
                                                << "%A \\\\ I%" << QStringList{"Q4"};
        QTest::newRow("nada encontrado") << 0 << "zzz"
                                         << "%ZZZ%" << QStringList{};
    }
    void global_buscaPorPalavra() {
        QFETCH(int, opcao);
        QFETCH(QString, texto);
        QFETCH(QString, parametro);
        QFETCH(QStringList, codigos);
        TF_PesquisaGlobal dlg;
        dlg.Query->sql() = QStringList{
            kUnidades, QStringLiteral("WHERE upper(descricao) like :WordSearch ORDER BY 1")};
        // With WordSearch on, the dialog fills the :WordSearch parameter itself, so the statement
        // has to contain it.
        dlg.WordSearch = true;
        QStringList antes, depois;
        QString valor;
        bool painelVisivel = false;
        answerNextModal(anyModal(), [&](QWidget*) {
            painelVisivel = dlg.Panel1->isVisible();
            antes = coluna(dlg.Query, 0);  // empty text lists every row
            // The position in this list is the opcao number of the data rows, so its order must
            // follow them: 0 contains, 1 starts with, 2 ends with.
            escolhe(QList<QRadioButton*>{dlg.RB_Conteudo, dlg.RB_Iniciado, dlg.RB_Finalizado}.at(
                opcao));
            dlg.Word_Search->setText(texto);
            QTest::keyClick(dlg.Word_Search, Qt::Key_Return);
            // Asked for in lower case although the statement writes :WordSearch, since parameter
            // names are matched without regard to case.
            valor = dlg.Query->paramByName(QStringLiteral("wordsearch")).value().toString();
            depois = coluna(dlg.Query, 0);
            dlg.B_OK->click();
        });
        const QVariant r = dlg.Open();
        QVERIFY(painelVisivel);
        QCOMPARE(antes.size(), 13);
        QCOMPARE(valor, parametro);
        QCOMPARE(depois, codigos);
        // With two matches the dialog returns the first, Q1 for "50%". With none, value(0) gives
        // an empty string instead of failing on the empty list, and the next check makes sure the
        // result is really null and not merely empty text.
        QCOMPARE(r.toString(), codigos.value(0));
        QCOMPARE(r.isNull(), codigos.isEmpty());
    }

    void global_cancelaComEscape() {
        TF_PesquisaGlobal dlg;
        dlg.Query->sql() = QStringList{kUnidades};
        dlg.WordSearch = false;
        // The key goes to the modal widget itself, not to a control in it.
        answerNextModal(anyModal(), [&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(dlg.Open().isNull());
        QVERIFY(!dlg.Query->active());
    }

    void ordenaPeloTitulo_alternaEMantemCondicao() {
        // The title sort is tested without a dialog: a query, a data source and a grid are joined
        // by hand. The query is declared first and so outlives the two objects that refer to it.
        plat::Query q;
        q.setSql({QStringLiteral(
                      "SELECT codigo_unidade_medida, descricao FROM zelta_mat.unidade_medida"),
                  QStringLiteral("WHERE codigo_unidade_medida LIKE :p")});
        q.paramByName(QStringLiteral("p")).setAsString(QStringLiteral("Q%"));
        q.open();
        plat::DataSource ds(&q);
        plat::Grid grade;
        grade.setDataSource(&ds);

        OrdenaConsultaPeloTitulo(&grade, QStringLiteral("descricao"));
        QVERIFY2(
            q.sqlText().endsWith(QStringLiteral(" order by \"descricao\" ASC /* ORDER ASC */")),
            qPrintable(q.sqlText()));
        // By description: BARRA, CINQUENTA, D'AVILA, MEIO, TRACO, which are Q4, Q3, Q2, Q1 and Q5.
        // That just these five come back shows that the value of :p survived the change of
        // statement.
        QCOMPARE(coluna(&q, 0), (QStringList{"Q4", "Q3", "Q2", "Q1", "Q5"}));
        // A second click on the same title turns the direction round.
        OrdenaConsultaPeloTitulo(&grade, QStringLiteral("descricao"));
        QVERIFY(
            q.sqlText().endsWith(QStringLiteral(" order by \"descricao\" DESC /* ORDER DESC */")));
        QCOMPARE(coluna(&q, 0), (QStringList{"Q5", "Q1", "Q2", "Q3", "Q4"}));
        // The new ordering has to take the place of the former one; appending it would leave two
        // ORDER BY clauses and a statement the server refuses.
        QCOMPARE(q.sqlText().count(QStringLiteral("order by"), Qt::CaseInsensitive), 1);
        // The rewritten statement has its keyword in lower case, although it was set as WHERE. The
        // comparison is case sensitive, so it also fixes that spelling, while the condition behind
        // it stays as typed.
        QVERIFY(q.sqlText().contains(QStringLiteral(" where codigo_unidade_medida LIKE :p")));

        // A column the server does not know: the box, then the statement as it was.
        const QString antes = q.sqlText();
        QString mensagem;
        // The answer must be registered before the call, because the box blocks inside
        // OrdenaConsultaPeloTitulo() and EAbort reaches the caller only after it is closed.
        supr::test::answerNextBox(QMessageBox::Ok, &mensagem);
        QVERIFY_THROWS_EXCEPTION(plat::EAbort,
                                 OrdenaConsultaPeloTitulo(&grade, QStringLiteral("nao_existe")));
        QCOMPARE(mensagem, QStringLiteral("Erro no filtro!"));
        QCOMPARE(q.sqlText(), antes);
        // Getting the old text back is not enough: the query has to be open again with its five
        // rows, or the grid would be left empty after a refused sort.
        QVERIFY(q.active());
        QCOMPARE(coluna(&q, 0).size(), 5);
    }

    // ---- TF_PesquisaGlobal2 and TF_PesquisaGlobal5 ------------------------------------

    void predicado_data() {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // The value is trimmed, and the predicate ends with a blank that is part of the expected
        // text.
        QTest::newRow("contendo") << "Contendo"
                                  << " ab "
                                  << "LIKE '%ab%' ";
        QTest::newRow("iniciado") << "Iniciado"
                                  << "ab"
                                  << "LIKE 'ab%' ";
        QTest::newRow("finalizado") << "Finalizado"
                                    << "ab"
                                    << "LIKE '%ab' ";
        // Here the value is written into the statement as a literal, unlike the bound parameter of
        // TF_PesquisaGlobal, so an apostrophe has to be doubled.
        QTest::newRow("igual com apóstrofo") << "="
                                             << "O'B"
                                             << "= 'O''B' ";
        QTest::newRow("diferente") << "<>"
                                   << "x"
                                   << "<> 'x' ";
        QTest::newRow("curingas digitados") << "Contendo"
                                            << "a%b_c"
                                            << "LIKE '%a%b_c%' ";
        // One backslash is typed. LIKE needs two and an escape string doubles those to four;
        // predicado() halves them again before comparing, which leaves the two expected here.
        QTest::newRow("barra invertida é dado") << "Iniciado"
                                                << "a\\b"
                                                << "LIKE 'a\\\\b%' ";
        // With the four typed apostrophes doubled, the OR stays inside one literal and is compared
        // as text instead of becoming a condition.
        QTest::newRow("injeção") << "="
                                 << "x' OR '1'='1"
                                 << "= 'x'' OR ''1''=''1' ";
    }
    void predicado() {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        // The dialog is not opened: Predicado() builds its text from the two arguments alone.
        TF_PesquisaGlobal2 dlg;
        QString r = dlg.Predicado(operador, valor);
        // A backslash makes the literal an escape string; the rest reads the same.
        r.replace(QStringLiteral("E'"), QStringLiteral("'"))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        QCOMPARE(r, esperado);
    }

    // The two classes read the same operator number differently: both are opened with 3, which
    // selects "Finalizado" in class 2 and "Contendo" in class 5.
    void operadorPadrao_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("operador");
        QTest::newRow("classe 2") << 2 << "Finalizado";
        QTest::newRow("classe 5") << 5 << "Contendo";
    }
    void operadorPadrao() {
        QFETCH(int, classe);
        QFETCH(QString, operador);
        std::unique_ptr<TF_PesquisaCampos> dlg;
        if (classe == 2)
            dlg = std::make_unique<TF_PesquisaGlobal2>();
        else
            dlg = std::make_unique<TF_PesquisaGlobal5>();
        QString visto, campo;
        bool painel = false;
        answerNextModal(anyModal(), [&](QWidget*) {
            visto = dlg->ComboBox_Operador->currentText();
            campo = dlg->ComboBox_Campo->currentText();
            painel = dlg->Panel_Pesquisa->isVisible();
            dlg->B_Cancela->click();
        });
        // Open() is called on the concrete class, so the cast has to follow the same classe value
        // that chose the object above. The 2 preselects the second column, "Nome", as the search
        // field.
        QVariant r = classe == 2 ? static_cast<TF_PesquisaGlobal2*>(dlg.get())->Open(
                                       kUnidades, 1, 2, 3, pgWordSearch)
                                 : static_cast<TF_PesquisaGlobal5*>(dlg.get())->Open(
                                       kUnidades, 1, 2, 3, pgWordSearch);
        QVERIFY(r.isNull());
        QCOMPARE(visto, operador);
        QCOMPARE(campo, QStringLiteral("Nome"));
        QVERIFY(painel);
    }

    void classe2_duasBuscasDeixamSoAUltima() {
        TF_PesquisaGlobal2 dlg;
        QStringList primeira, segunda, sql;
        answerNextModal(anyModal(), [&](QWidget*) {
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("Contendo"));
            // The first search exists to leave a condition behind; the second must replace it. If
            // both stayed, no unit would hold "50" and "d'av" together and the second list would
            // be empty.
            dlg.Edit_Pesquisa->setText(QStringLiteral("50"));
            QTest::keyClick(dlg.Edit_Pesquisa, Qt::Key_Return);
            primeira = coluna(dlg.Query, 0);
            dlg.Edit_Pesquisa->setText(QStringLiteral("d'av"));
            // F3 starts the search just as Enter does. The lower case "d'av" finds "D'AVILA X", so
            // the class ignores case here without a button being chosen.
            QTest::keyClick(dlg.Edit_Pesquisa, Qt::Key_F3);
            segunda = coluna(dlg.Query, 0);
            sql = dlg.Query->sql();
            // Enter in the grid is OK.
            dlg.DBGrid1->setFocus();
            QTest::keyClick(dlg.DBGrid1, Qt::Key_Return);
        });
        const QVariant r = dlg.Open(kUnidades, 1, 2, 1, pgWordSearch);
        QCOMPARE(primeira, (QStringList{"Q1", "Q3"}));
        QCOMPARE(segunda, QStringList{"Q2"});
        // A single line starting with WHERE, and a single marker, show that the old condition was
        // taken out and not just overruled.
        QCOMPARE(sql.filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1);
        QCOMPARE(sql.filter(QStringLiteral("/* Clausula WHERE */")).size(), 1);
        QCOMPARE(r.toString(), QStringLiteral("Q2"));
    }

    void classe2_semBusca() {
        TF_PesquisaGlobal2 dlg;
        bool painel = true, menu = true;
        answerNextModal(anyModal(), [&](QWidget*) {
            painel = dlg.Panel_Pesquisa->isVisible();
            menu = dlg.Pesquisar1->isEnabled();
            // The grid's current cell follows the query, which is how the rectangle below comes to
            // be that of the CX row.
            vaiPara(dlg.Query, 0, QStringLiteral("CX"));
            const QPoint ponto = dlg.DBGrid1->visualRect(dlg.DBGrid1->currentIndex()).center();
            QTest::mouseClick(dlg.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(dlg.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
            if (dlg.isVisible())  // the double click did not reach the dialog
                dlg.B_Cancela->click();
        });
        // Result column 2 returns the name instead of the code. With pgSingle the search panel
        // stays hidden and its menu entry disabled.
        QCOMPARE(dlg.Open(kUnidades, 2, 1, 1, pgSingle).toString(), QStringLiteral("Caixa"));
        QVERIFY(!painel);
        QVERIFY(!menu);
    }

    void classe5_umaOcorrenciaFechaSozinha() {
        TF_PesquisaGlobal5 dlg;
        bool localizarVazio = true;
        answerNextModal(anyModal(), [&](QWidget*) {
            // With an empty search text the search button has to be disabled; the state is read
            // before the text is filled in.
            dlg.Edit_Pesquisa->clear();
            localizarVazio = dlg.B_Pesquisar->isEnabled();
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("Iniciado"));
            // In lower case mode the column and the typed text are both lowered, so "QUILO" still
            // finds "Quilograma".
            escolhe(dlg.RB_Minusculas);
            dlg.Edit_Pesquisa->setText(QStringLiteral("QUILO"));
            dlg.B_Pesquisar->click();  // closes with the only match, no OK click
        });
        QCOMPARE(dlg.Open(kUnidades, 1, 2, 3, pgWordSearch).toString(), QStringLiteral("KG"));
        QVERIFY(!localizarVazio);
    }

    void classe5_variasOcorrenciasFicamNaPrimeira() {
        TF_PesquisaGlobal5 dlg;
        bool aberto = false;
        QString atual;
        answerNextModal(anyModal(), [&](QWidget*) {
            escolhe(dlg.RB_Maiusculas);
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("Contendo"));
            // "50" is in Q1 and Q3. Two matches leave the choice to the user, so the dialog stays
            // open on the first row instead of closing by itself.
            dlg.Edit_Pesquisa->setText(QStringLiteral("50"));
            dlg.B_Pesquisar->click();
            aberto = dlg.isVisible();
            atual = dlg.Query->field(0).asString();
            dlg.B_Cancela->click();
        });
        // The last argument names the column to sort by, and the blanks around it must do no harm.
        // The result is null because cancelling discards the current row, Q1.
        QVERIFY(dlg.Open(kUnidades, 1, 2, 3, pgWordSearch, QStringLiteral(" Código ")).isNull());
        QVERIFY(aberto);
        QCOMPARE(atual, QStringLiteral("Q1"));
    }

    void classe5_campoNumericoOrdemERowid() {
        TF_PesquisaGlobal5 dlg;
        QStringList campos, ordemInicial, ordemTitulo, sql;
        QString titulo;
        bool rowidVisivel = true;
        answerNextModal(anyModal(), [&](QWidget*) {
            // The field list is read from the combo box to show that ROWID, though selected by the
            // statement, is not offered for searching.
            for (int i = 0; i < dlg.ComboBox_Campo->count(); ++i)
                campos << dlg.ComboBox_Campo->itemText(i);
            rowidVisivel = dlg.DBGrid1->isColumnVisible(QStringLiteral("ROWID"));
            // Field 1 is CODIGO_FAMILIA, because field 0 is the hidden ROWID.
            ordemInicial = coluna(dlg.Query, 1);
            titulo =
                dlg.DBGrid1->gridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
            // A number searched as text from its start.
            dlg.ComboBox_Campo->setCurrentText(QStringLiteral("CODIGO_FAMILIA"));
            // Less than 4 leaves the families 1, 2 and 3, so the later title sort can be told
            // apart from one that lost the condition and would list five rows.
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("<"));
            escolhe(dlg.RB_Identico);
            dlg.Edit_Pesquisa->setText(QStringLiteral("4"));
            dlg.B_Pesquisar->click();
            // The title click sorts again; the search condition stays.
            emit dlg.DBGrid1->titleClicked(QStringLiteral("CODIGO_FAMILIA"), 1);
            ordemTitulo = coluna(dlg.Query, 1);
            sql = dlg.Query->sql();
            dlg.B_Cancela->click();
        });
        // The statement brings its own ORDER BY, which the dialog has to cope with while adding
        // its own condition and ordering.
        const QString familias = QStringLiteral(
            "SELECT codigo_familia AS \"ROWID\", codigo_familia, nome FROM zelta_mat.familia ORDER "
            "BY nome");
        QVERIFY(dlg.Open(familias, 2, 1, 1, pgWordSearch, QStringLiteral("nome")).isNull());
        // Names as the original server reports them, in the field list and the titles.
        QCOMPARE(campos, (QStringList{"CODIGO_FAMILIA", "NOME"}));
        QCOMPARE(titulo, QStringLiteral("CODIGO_FAMILIA"));
        QVERIFY(!rowidVisivel);
        // Ordered by name: "Embalagens" first, "Serviços" last.
        QCOMPARE(ordemInicial.size(), 5);
        QCOMPARE(ordemInicial.first(), QStringLiteral("2"));
        QCOMPARE(ordemInicial.last(), QStringLiteral("5"));
        // Sorted by code and still without families 4 and 5.
        QCOMPARE(ordemTitulo, (QStringList{"1", "2", "3"}));
        // The pattern is tied to the start of a line, so the ORDER BY within the caller's own
        // statement is not counted. One match means the title click replaced the ordering by name
        // given to Open().
        QCOMPARE(sql.filter(QRegularExpression(QStringLiteral("^ORDER BY "))).size(), 1);
        QVERIFY(!sql.contains(QStringLiteral("ORDER BY \"nome\"")));
        QCOMPARE(sql.filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1);
        // The ordering has to be the last line: a condition placed after it would not be valid
        // SQL.
        QVERIFY(sql.last() == QStringLiteral("ORDER BY \"CODIGO_FAMILIA\""));
    }

    // Numbers and dates searched as text, as the original server reads them: dates day first.
    void classe5_buscaEmNumeroEData_data() {
        // The four rows look for the same family, the one with code 3. Its date is built as '0' ||
        // 3 || '/02/2024', that is 03/02/2024, so "03/02" matches its start and "3/02/2024" its
        // end. The leading 0 works because the codes have one digit.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<bool>("identico");
        QTest::addColumn<QString>("valor");
        QTest::newRow("número, iniciado, maiúsculas") << "CODIGO_FAMILIA"
                                                      << "Iniciado" << false << "3";
        QTest::newRow("número, contendo, idêntico") << "CODIGO_FAMILIA"
                                                    << "Contendo" << true << "3";
        QTest::newRow("data, iniciado, maiúsculas") << "DIA"
                                                    << "Iniciado" << false << "03/02";
        QTest::newRow("data, finalizado, idêntico") << "DIA"
                                                    << "Finalizado" << true << "3/02/2024";
    }
    void classe5_buscaEmNumeroEData() {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(bool, identico);
        QFETCH(QString, valor);
        TF_PesquisaGlobal5 dlg;
        answerNextModal(anyModal(), [&](QWidget*) {
            dlg.ComboBox_Campo->setCurrentText(campo);
            dlg.ComboBox_Operador->setCurrentText(operador);
            escolhe(identico ? dlg.RB_Identico : dlg.RB_Maiusculas);
            dlg.Edit_Pesquisa->setText(valor);
            dlg.B_Pesquisar->click();  // the only match closes the dialog
            // Reached when the search did not find exactly one row. Cancelling lets Open() return,
            // so the test fails on the comparison instead of waiting for ever.
            if (dlg.isVisible()) dlg.B_Cancela->click();
        });
        QCOMPARE(
            dlg.Open(QStringLiteral("SELECT codigo_familia, nome, TO_DATE('0' || codigo_familia"
                                    " || '/02/2024', 'DD/MM/YYYY') dia FROM zelta_mat.familia"),
                     2, 1, 1, pgWordSearch)
                .toString(),
            QStringLiteral("Produtos Acabados"));
    }

    void classe5_condicaoRecusadaNaoFechaODialogo() {
        // Declared before the handler that captures it by reference, so it is still alive whenever
        // the handler runs in this test.
        QStringList erros;
        plat::setExceptionHandler(
            [&](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        // The handler is global and refers to a local list. The guard removes it on each way out,
        // a failing QVERIFY included; otherwise a later test's error would write to a list that is
        // gone.
        auto semTratador = qScopeGuard([] { plat::setExceptionHandler({}); });
        TF_PesquisaGlobal5 dlg;
        bool aberto = false;
        answerNextModal(anyModal(), [&](QWidget*) {
            dlg.ComboBox_Campo->setCurrentText(QStringLiteral("CODIGO_FAMILIA"));
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("="));
            escolhe(dlg.RB_Identico);
            dlg.Edit_Pesquisa->setText(QStringLiteral("abc"));  // not a number
            dlg.B_Pesquisar->click();
            // The error is reported through the handler during the click, and the dialog must
            // survive it so the user can correct the text.
            aberto = dlg.isVisible();
            dlg.B_Cancela->click();
        });
        QVERIFY(dlg.Open(QStringLiteral("SELECT codigo_familia, nome FROM zelta_mat.familia"), 2, 1,
                         1, pgWordSearch)
                    .isNull());
        QVERIFY(aberto);
        // Exactly one report: the refused condition is neither swallowed nor announced twice.
        QCOMPARE(erros.size(), 1);
    }

    // What the caller gets from the field search of the class given (2, 5, or 6 for
    // 5Report) over the units: the value, or "(nada)" when cancelled.
    static std::unique_ptr<TF_PesquisaCampos> dialogoDaClasse(int classe) {
        // The number is only a key for the data rows. A value other than 2 and 5 gives the 5Report
        // dialog, and abreUnidades() must receive the same number, because it casts on the
        // strength of it.
        if (classe == 2) return std::make_unique<TF_PesquisaGlobal2>();
        if (classe == 5) return std::make_unique<TF_PesquisaGlobal5>();
        return std::make_unique<TF_PesquisaGlobal5Report>();
    }
    static QString abreUnidades(TF_PesquisaCampos& dlg, int classe) {
        // A text that is no unit code, so a cancelled dialog cannot be mistaken for a chosen row
        // when the tests compare strings.
        const QString nada = QStringLiteral("(nada)");
        if (classe == 2) {
            const QVariant r =
                static_cast<TF_PesquisaGlobal2&>(dlg).Open(kUnidades, 1, 2, 1, pgWordSearch);
            return r.isNull() ? nada : r.toString();
        }
        if (classe == 5) {
            const QVariant r =
                static_cast<TF_PesquisaGlobal5&>(dlg).Open(kUnidades, 1, 2, 3, pgWordSearch);
            return r.isNull() ? nada : r.toString();
        }
        // This class takes its statement from parametrosPesquisa instead of arguments and returns
        // a list of values, or a null pointer when cancelled. The list is joined with commas to
        // give one string like the other two.
        auto& rep = static_cast<TF_PesquisaGlobal5Report&>(dlg);
        rep.parametrosPesquisa.Sql = kUnidades;
        const std::unique_ptr<QStringList> r = rep.Open();
        return r ? r->join(u',') : nada;
    }

    // Typed % and _ are wildcards in the field search too; the value stays a literal.
    void campos_curingaDigitado_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        // %A%B% finds "TRACO_BAIXO" alone, the A of TRACO followed by the B of BAIXO.
        QTest::newRow("classe 2, contendo") << 2 << "Contendo"
                                            << "a%b" << QStringList{"Q5"};
        QTest::newRow("classe 2, percentual digitado") << 2 << "Contendo"
                                                       << "50%" << QStringList{"Q1", "Q3"};
        QTest::newRow("classe 5, iniciado") << 5 << "Iniciado"
                                            << "c_i" << QStringList{"CX"};
        QTest::newRow("classe 5Report, finalizado") << 6 << "Finalizado"
                                                    << "i_a" << QStringList{"CX", "Q4"};
    }
    void campos_curingaDigitado() {
        QFETCH(int, classe);
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        std::unique_ptr<TF_PesquisaCampos> dlg = dialogoDaClasse(classe);
        QStringList achados;
        bool fechou = false;
        answerNextModal(anyModal(), [&](QWidget*) {
            dlg->ComboBox_Campo->setCurrentText(QStringLiteral("Nome"));
            dlg->ComboBox_Operador->setCurrentText(operador);
            escolhe(dlg->RB_Maiusculas);
            dlg->Edit_Pesquisa->setText(texto);
            dlg->B_Pesquisar->click();
            fechou = !dlg->isVisible();
            // A closed dialog has already made its choice, so there is nothing left to read or
            // cancel.
            if (fechou) return;
            achados = coluna(dlg->Query, 0);
            // The statement has no ordering of its own, so the codes are sorted before being
            // compared with the expected list.
            achados.sort();
            dlg->B_Cancela->click();
        });
        const QString r = abreUnidades(*dlg, classe);
        // Class 2 stays open even with one match; the other two return it without an OK click. A
        // dialog left open is cancelled by the lambda and gives "(nada)".
        if (classe != 2 && codigos.size() == 1) {  // a single match is chosen at once
            QVERIFY(fechou);
            QCOMPARE(r, codigos.first());
        } else {
            QVERIFY(!fechou);
            QCOMPARE(achados, codigos);
            QCOMPARE(r, QStringLiteral("(nada)"));
        }
    }

    // Enter searches in the search panel (a single match in classes 5 and 5Report is
    // chosen at once, else the grid takes the focus) and is OK everywhere else.
    void campos_enter_data() {
        // Outside the panel the text is "zzz", which matches no unit: had Enter searched, CX could
        // not come back. Inside it, "a%b" matches Q5 alone.
        QTest::addColumn<int>("classe");
        QTest::addColumn<bool>("noPainel");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("classe 2, no painel") << 2 << true << "a%b"
                                             << "Q5";
        QTest::newRow("classe 5, no painel") << 5 << true << "a%b"
                                             << "Q5";
        QTest::newRow("classe 5Report, no painel") << 6 << true << "a%b"
                                                   << "Q5";
        QTest::newRow("classe 2, fora do painel") << 2 << false << "zzz"
                                                  << "CX";
        QTest::newRow("classe 5, fora do painel") << 5 << false << "zzz"
                                                  << "CX";
        QTest::newRow("classe 5Report, fora do painel") << 6 << false << "zzz"
                                                        << "CX";
    }
    void campos_enter() {
        QFETCH(int, classe);
        QFETCH(bool, noPainel);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        std::unique_ptr<TF_PesquisaCampos> dlg = dialogoDaClasse(classe);
        QStringList achados;
        bool abertoAposPesquisa = false, gradeComFoco = false;
        answerNextModal(anyModal(), [&](QWidget* w) {
            dlg->ComboBox_Operador->setCurrentText(QStringLiteral("Contendo"));
            dlg->Edit_Pesquisa->setText(texto);
            if (noPainel) {
                // Not the search text: any control of the panel.
                dlg->ComboBox_Operador->setFocus();
                QTest::keyClick(dlg->ComboBox_Operador, Qt::Key_Return);
                // For classes 5 and 5Report the single match has closed the dialog by now. Class 2
                // needs a second Enter, sent to the grid, to accept the row.
                abertoAposPesquisa = dlg->isVisible();
                if (abertoAposPesquisa) {
                    achados = coluna(dlg->Query, 0);
                    gradeComFoco = dlg->DBGrid1->hasFocus();
                    QTest::keyClick(dlg->DBGrid1, Qt::Key_Return);
                }
            } else {
                // The typed text is not searched: OK takes the current row.
                vaiPara(dlg->Query, 0, QStringLiteral("CX"));
                // Focus is taken away from the control that has it, and the key goes to the dialog
                // itself, so the panel does not take Enter as a search.
                if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
                QTest::keyClick(w, Qt::Key_Return);
            }
            // If Enter had no effect, cancelling gives "(nada)" and a failed comparison instead of
            // a test that hangs.
            if (dlg->isVisible()) dlg->B_Cancela->click();
        });
        QCOMPARE(abreUnidades(*dlg, classe), esperado);
        if (noPainel) {
            QCOMPARE(abertoAposPesquisa, classe == 2);
            if (classe == 2) {
                QCOMPARE(achados, QStringList{"Q5"});
                QVERIFY(gradeComFoco);
            }
        }
    }

    void cancelaComEscape_data() {
        QTest::addColumn<int>("classe");
        QTest::newRow("classe 2") << 2;
        QTest::newRow("classe 5") << 5;
        QTest::newRow("classe 5Report") << 6;
    }
    void cancelaComEscape() {
        QFETCH(int, classe);
        // Registered once ahead of the three branches, since just one of them opens a dialog in
        // each run.
        answerNextModal(anyModal(), [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        if (classe == 2) {
            TF_PesquisaGlobal2 dlg;
            QVERIFY(dlg.Open(kUnidades, 1, 2, 1, pgWordSearch).isNull());
        } else if (classe == 5) {
            TF_PesquisaGlobal5 dlg;
            QVERIFY(dlg.Open(kUnidades, 1, 2, 1, pgSingle).isNull());
        } else {
            TF_PesquisaGlobal5Report dlg;
            dlg.parametrosPesquisa.Sql = kUnidades;
            dlg.parametrosPesquisa.utilizaMultiplasSelecao = false;
            QVERIFY(!dlg.Open());
            // The parameters are cleared even after a cancel, so a caller that opens the same
            // dialog again has to set its statement anew.
            QCOMPARE(dlg.parametrosPesquisa.Sql, QString());
        }
    }

    // ---- TF_PesquisaGlobal5Report -----------------------------------------------------

    void report_selecaoMultipla_data() {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("esperado");
        // The buttons act on the rows the search left in the grid. "50" leaves Q1 and Q3, so
        // selecting all returns those two and not the whole table.
        QTest::newRow("todos") << "todos" << QStringList{"Q1", "Q3"};
        // Confirming with no ticks gives an empty list, not the null pointer of a cancelled
        // dialog.
        QTest::newRow("nenhum") << "nenhum" << QStringList{};
        // Q1 comes ticked from the statement and Q3 does not, so inverting leaves Q3 alone.
        QTest::newRow("inverte") << "inverte" << QStringList{"Q3"};
        // The double click on Q3 adds that row to Q1, which was ticked already, and confirms at
        // once.
        QTest::newRow("duplo clique") << "duplo" << QStringList{"Q1", "Q3"};
        QTest::newRow("clique na marca") << "clique" << QStringList{"Q3"};
    }
    void report_selecaoMultipla() {
        QFETCH(QString, acao);
        QFETCH(QStringList, esperado);
        TF_PesquisaGlobal5Report dlg;
        // The SEL column holds the tick, 1 or 0, and its starting values come from the statement
        // itself.
        dlg.parametrosPesquisa.Sql = QStringLiteral(
            "SELECT CASE WHEN codigo_unidade_medida = 'Q1' THEN 1 ELSE 0 END AS SEL, "
            "codigo_unidade_medida, descricao "
            "FROM zelta_mat.unidade_medida");
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // The result column is counted without SEL: 1 is the unit code, although it is the second
        // column of the statement.
        dlg.parametrosPesquisa.ResultField = 1;
        QStringList campos;
        bool botoes = false;
        answerNextModal(anyModal(), [&](QWidget*) {
            for (int i = 0; i < dlg.ComboBox_Campo->count(); ++i)
                campos << dlg.ComboBox_Campo->itemText(i);
            botoes = dlg.B_SelecionarTodos->isVisible();
            dlg.ComboBox_Operador->setCurrentText(QStringLiteral("Contendo"));
            dlg.Edit_Pesquisa->setText(QStringLiteral("50"));
            dlg.B_Pesquisar->click();
            // The row matters to the double click, which is sent for the current record number.
            vaiPara(dlg.Query, 1, QStringLiteral("Q3"));
            if (acao == "todos")
                dlg.B_SelecionarTodos->click();
            else if (acao == "nenhum")
                dlg.B_DesmarcarTodos->click();
            else if (acao == "inverte")
                dlg.B_InverterSelecao->click();
            if (acao == "duplo") {
                // The signal is emitted directly instead of moving the mouse. It closes the
                // dialog, so the lambda ends here and does not reach the OK click.
                emit dlg.DBGrid1->rowDoubleClicked(dlg.Query->recNo());
                return;
            }
            if (acao == "clique") {
                // Q3 starts unticked and Q1 ticked: each click turns its row over.
                clicaNaMarca(dlg, QStringLiteral("Q3"));
                clicaNaMarca(dlg, QStringLiteral("Q1"));
            }
            dlg.B_OK->click();
        });
        std::unique_ptr<QStringList> r = dlg.Open();
        QVERIFY(r);
        QCOMPARE(*r, esperado);
        // SEL is kept out of the searchable fields, as a tick is nothing to search by.
        QCOMPARE(campos, (QStringList{"CODIGO_UNIDADE_MEDIDA", "DESCRICAO"}));
        QVERIFY(botoes);
        QCOMPARE(dlg.parametrosPesquisa.Sql, QString());
        QCOMPARE(dlg.parametrosPesquisa.utilizaMultiplasSelecao, false);
    }

    void report_ativosEInativos() {
        TF_PesquisaGlobal5Report dlg;
        // The column ativo is 1 for families 1 to 3 and 0 for 4 and 5, so each state of the two
        // boxes gives a different list of rows.
        dlg.parametrosPesquisa.Sql = QStringLiteral(
            "SELECT codigo_familia, nome, CASE WHEN codigo_familia < 4 THEN 1 ELSE 0 END AS ativo "
            "FROM zelta_mat.familia ORDER BY codigo_familia");
        dlg.parametrosPesquisa.DefaultOperator = 3;
        QStringList ativos, inativos, todos, campos;
        QString mensagem;
        bool painel = false, botoes = true;
        int linhasAntesDaMensagem = -1;
        answerNextModal(anyModal(), [&](QWidget*) {
            painel = dlg.Panel_Ativo->isVisible();
            botoes = dlg.B_SelecionarTodos->isVisible();
            for (int i = 0; i < dlg.ComboBox_Campo->count(); ++i)
                campos << dlg.ComboBox_Campo->itemText(i);
            ativos = coluna(dlg.Query, 0);  // the search ran on show
            // The dialog starts with just "Ativos" ticked. Ticking "Inativos" as well shows all
            // five families, and unticking "Ativos" next leaves 4 and 5.
            dlg.CheckBox_Inativos->click();
            todos = coluna(dlg.Query, 0);
            dlg.CheckBox_Ativos->click();
            inativos = coluna(dlg.Query, 0);
            linhasAntesDaMensagem = dlg.Query->sql().size();
            // A second answer has to be registered from inside the first, because the message box
            // opens on top of the dialog while this lambda is still running.
            answerNextModal(anyModal(), [&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    mensagem = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
                // Done whatever the modal widget was, so the dialog closes even if no message box
                // came up; the empty mensagem then fails the check.
                dlg.B_Cancela->click();
            });
            // This unticks the last box still on. Showing neither kind makes no sense, so the
            // dialog answers with the message.
            dlg.CheckBox_Inativos->click();
        });
        QVERIFY(!dlg.Open());
        QVERIFY(painel);
        QVERIFY(!botoes);
        // ATIVO is missing from the search fields, since the check boxes take care of it.
        QCOMPARE(campos, (QStringList{"CODIGO_FAMILIA", "NOME"}));
        QCOMPARE(ativos, (QStringList{"1", "2", "3"}));
        QCOMPARE(todos, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(inativos, (QStringList{"4", "5"}));
        QCOMPARE(mensagem, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        QVERIFY(linhasAntesDaMensagem > 0);
        // After Open() the parameters hold their resting values: no active column, operator 3,
        // field 2, result column 1 and the word search style. A later call starts from these and
        // not from what this one used.
        QCOMPARE(dlg.parametrosPesquisa.nomeCampoAtivo, QString());
        QCOMPARE(dlg.parametrosPesquisa.DefaultOperator.toInt(), 3);
        QCOMPARE(dlg.parametrosPesquisa.DefaultField.toInt(), 2);
        QCOMPARE(dlg.parametrosPesquisa.ResultField.toInt(), 1);
        QCOMPARE(dlg.parametrosPesquisa.Style, pgWordSearch);
    }

    void report_umaLinhaEscolhidaDeImediato_data() {
        QTest::addColumn<bool>("multipla");
        QTest::newRow("simples") << false;
        // The tick is 0, yet the row is returned: a single match counts as chosen even in multiple
        // selection, where confirming by OK would return ticked rows only.
        QTest::newRow("múltipla, sem marca") << true;
    }
    void report_umaLinhaEscolhidaDeImediato() {
        QFETCH(bool, multipla);
        TF_PesquisaGlobal5Report dlg;
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        // %1 becomes "0 AS SEL, " for multiple selection and nothing otherwise. The result column
        // is left at its default in both cases and gives the code either way.
        dlg.parametrosPesquisa.Sql =
            QStringLiteral(
                "SELECT %1codigo_unidade_medida, descricao FROM zelta_mat.unidade_medida WHERE "
                "codigo_unidade_medida = 'Q2'")
                .arg(multipla ? QStringLiteral("0 AS SEL, ") : QString());
        // Nothing drives it: the search on show finds one row and closes.
        std::unique_ptr<QStringList> r = dlg.Open();
        QVERIFY(r);
        QCOMPARE(*r, QStringList{"Q2"});
    }

    void report_falhaDevolveNada() {
        TF_PesquisaGlobal5Report dlg;
        // The table does not exist, so the statement fails when it is run. Open() has to turn this
        // into a null result and still reset the parameters. No answer is registered, so a dialog
        // left open would keep the test waiting.
        dlg.parametrosPesquisa.Sql = QStringLiteral("SELECT nada FROM tabela_que_nao_existe");
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QVERIFY(!dlg.Open());
        QCOMPARE(dlg.parametrosPesquisa.Sql, QString());
        QCOMPARE(dlg.parametrosPesquisa.utilizaMultiplasSelecao, false);
    }
};

// Creates the application object that widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstPesquisa)
#include "tst_pesquisa.moc"

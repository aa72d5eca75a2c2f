// The list window base and its filter builder over the demo materials: title-click sorting,
// the builder's texts and statements, its refusals (nothing reaches the list or the
// database), the rights read on show and enforced on entry, and the keys of the window.
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/OrdemDoServidor.h"
#include "platform/Database.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"
#include "platform/ReportPreview.h"
#include "platform/ReportViewer.h"

#include "tests/support/DataBase.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace modal = supr::test::modal;

namespace {

// The aliases CODIGO, NOME and DATA are the names that titles and criteria use. They work in a
// WHERE because the list wraps this statement as a subquery named X.
const QString kSql =
    "SELECT CODIGO_MATERIAL CODIGO, NOME, DATA_CRIACAO DATA FROM ZELTA_MAT.MATERIAL";
// Marks where the ordering begins in a rebuilt statement. The builder puts it right after the
// criterion, a title click puts it on a line of its own, and the expected texts below follow that
// spacing exactly.
const QString kMarca = "/* Clausula ORDER BY */";

// A list window as a registry builds it, counting what reaches its own handlers.
class Lista : public TF_EntryGrid2 {
public:
    // comGrade is stored because FormCreate, which takes no arguments, needs it later. The query
    // is set up before the data source and the grid that hang on it, and nothing here opens it.
    explicit Lista(bool comGrade = true) : comGrade_(comGrade) {
        Q = new plat::Query(this);
        Q->setSqlText(kSql);
        Q->setCachedUpdates(true);
        upd.modifySql = {
            "UPDATE ZELTA_MAT.MATERIAL SET NOME = :NOME WHERE CODIGO_MATERIAL = "
            ":OLD_CODIGO"};
        Q->setUpdateObject(&upd);
        DS = new plat::DataSource(Q, this);
        DBGrid1 = new TDBGrid(Conteudo());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setDataSource(DS);
        Edit1 = new QLineEdit(Conteudo());
        Edit1->setObjectName("Edit1");
        auto* l = new QVBoxLayout(Conteudo());
        l->addWidget(DBGrid1);
        l->addWidget(Edit1);
        setWindowTitle("Materiais de teste");
    }
    // The base runs first, then MainTable names the query the list works on. Skipping DefineGrade
    // gives the list without a classic grid, which botoesEMenu and imprimeVisao use.
    void FormCreate() override {
        TF_EntryGrid2::FormCreate();
        MainTable = Q;
        if (comGrade_) DefineGrade(DBGrid1);
    }
    void B_AlteraClick() override {
        // The count follows the base call, so an action that the base ends with an exception is
        // not counted.
        TF_EntryGrid2::B_AlteraClick();
        ++alteracoes;
    }
    plat::Query* Q;
    plat::UpdateSql upd;
    plat::DataSource* DS;
    TDBGrid* DBGrid1;
    QLineEdit* Edit1;
    int novos = 0, alteracoes = 0, exclusoes = 0;

protected:
    // These two overrides replace the real insert and delete with counters. direitos reads them to
    // tell whether an action got past the rights check.
    void Novo() override { ++novos; }
    void Exclui() override { ++exclusoes; }

private:
    bool comGrade_;
};

using ListaPtr = JanelaPtr<Lista>;

// Finds the header section by field name and clicks 5 pixels inside its left edge, at mid height.
// The click goes to the viewport because a header is a scroll area and receives its mouse events
// there.
void clicaTitulo(plat::Grid* g, const QString& campo) {
    const int s = g->gridModel()->columnOf(campo);
    QHeaderView* h = g->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(s) + 5, h->height() / 2));
}

// The match is exact, so "NOME" does not pick "NOME desc". A text that is not in the list fails
// the test and leaves the selection as it was.
void seleciona(QListWidget* l, const QString& texto) {
    const auto itens = l->findItems(texto, Qt::MatchExactly);
    QVERIFY2(!itens.isEmpty(), qPrintable(texto));
    l->setCurrentItem(itens.first());
}

// Returns the texts in display order, so the comparisons check the order as well as the content.
QStringList itens(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

}  // namespace

// The tests share one database, so those that change rows must put them back. The connection named
// "outra" is a second session, used to look at and change data without going through the list.
class TestLista : public QObject {
    Q_OBJECT
    std::unique_ptr<supr::test::TestDatabase> tdb;
    std::unique_ptr<plat::Database> db;
    // Messages of exceptions that reached the global handler. A test that expects one must compare
    // and clear the list, or cleanup() fails it.
    QStringList erros;

    // Showing the window is what leaves the query open: Lista does not open it, and botoesEMenu
    // confirms that it is active. qWait(0) lets pending events run before the test goes on.
    ListaPtr abre(bool comGrade = true) {
        ListaPtr l(CriaJanela<Lista>(comGrade));
        l->show();
        QTest::qWait(0);
        return l;
    }
    // The list over a statement with a parameter (family 1), as its first statement.
    ListaPtr abreDaFamilia1() {
        // The query is closed before its text changes, and the parameter gets its value before it
        // is opened again. SQL_INICIAL_Filtro is then replaced, so later filters wrap this
        // statement and not the one the list started with.
        ListaPtr l = abre();
        l->Q->close();
        l->Q->setSqlText(kSql + " WHERE CODIGO_FAMILIA = :FAMILIA");
        l->Q->paramByName("FAMILIA").setAsInteger(1);
        l->Q->open();
        l->SQL_INICIAL_Filtro = l->Q->sqlText();
        return l;
    }

    // Walks the whole result and ends back on the first row, so the caller's current row is not
    // kept.
    QStringList nomes(plat::Query* q) {
        QStringList r;
        for (q->first(); !q->eof(); q->next()) r << q->fieldByName("NOME").asString();
        q->first();
        return r;
    }

    // Counts over the second session, independent of the list's query. The table name is pasted
    // into the statement, so pass a fixed name; a failed count ends the whole run through qFatal.
    int contagem(const QString& tabela) {
        QSqlQuery c(QSqlDatabase::database("outra"));
        if (!c.exec("select count(*) from " + tabela) || !c.next())
            qFatal("%s", qPrintable(c.lastError().text()));
        return c.value(0).toInt();
    }

    // The program number has to be set before the list is shown, because that is when the rights
    // are read. direitos sets it back to 0 when it ends.
    void programa(int n) {
        plat::Query p;
        p.setSqlText("BEGIN ZELTA.PKG_ZELTA.SET_PROGRAMA(:n); END;");
        p.paramByName("n").setAsInteger(n);
        p.execSql();
    }

    // Runs the shown builder of `l` and lets `fn` drive it.
    void comFiltro(Lista* l, std::function<void(TF_FiltroGlobal*)> fn) {
        // click() returns only when the builder has closed, so the callback is registered first
        // and fn must end by closing the dialog. rodou makes the test fail if the builder did not
        // open, since the checks inside fn would otherwise be skipped unnoticed.
        bool rodou = false;
        modal::janela("F_FiltroGlobal", [&](QWidget* w) {
            rodou = true;
            fn(static_cast<TF_FiltroGlobal*>(w));
        });
        l->B_Filtro->click();
        QVERIFY(rodou);
    }

private slots:
    void initTestCase() {
        tdb = std::make_unique<supr::test::TestDatabase>();
        tdb->openSession("outra");
        db = supr::test::dataBase(*tdb);
        // plat::Exception carries its text as a QString, which is taken as it is. Other exceptions
        // offer only what(), read here as UTF-8.
        plat::setExceptionHandler([this](const std::exception& e) {
            const auto* pe = dynamic_cast<const plat::Exception*>(&e);
            erros << (pe ? pe->message() : QString::fromUtf8(e.what()));
        });
    }
    void init() { erros.clear(); }
    void cleanup() {
        // Unexpected messages fail the test, unless it has failed already; in that case the first
        // failure stays the one reported.
        QVERIFY2(erros.isEmpty() || QTest::currentTestFailed(), qPrintable(erros.join('\n')));
    }

    void botoesEMenu() {
        ListaPtr l = abre();
        // Each row pairs a button with its menu action. Both must have the same text, while the
        // tooltip is checked on the button and the shortcut on the action.
        const struct {
            QToolButton* b;
            QAction* a;
            QString texto, dica;
            QKeySequence atalho;
        } itens[] = {
            {l->B_Novo, l->Novo1, "&Novo", "Cria um novo registro", QKeySequence(Qt::Key_Insert)},
            {l->B_Altera, l->Altera1, "&Altera", "Altera o registro corrente",
             QKeySequence(Qt::ALT | Qt::Key_Return)},
            {l->B_Exclui, l->Exclui1, "&Exclui", "Exclui o registro corrente",
             QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {l->B_Filtro, l->Filtro1, "&Filtro", "Filtra os dados",
             QKeySequence(Qt::CTRL | Qt::Key_F)},
            {l->B_Print, l->Imprime1, "&Imprime", "Imprime relatório de conferência",
             QKeySequence(Qt::CTRL | Qt::Key_P)},
            {l->B_Sair, l->Sair1, "&Sair", "Fechar a tela", QKeySequence(Qt::ALT | Qt::Key_F4)}};
        for (const auto& i : itens) {
            QCOMPARE(i.b->text(), i.texto);
            QCOMPARE(i.b->toolTip(), i.dica);
            QCOMPARE(i.a->text(), i.texto);
            QCOMPARE(i.a->shortcut(), i.atalho);
            // In Qt a shortcut fires through a widget that holds the action, and a closed popup
            // menu is not enough. The window must therefore hold the action itself, or the keys
            // would work only while the menu is open.
            QVERIFY(l->actions().contains(i.a));
        }
        QCOMPARE(l->Permisses1->text(), QString("Permissões"));
        QVERIFY(l->Permisses1->shortcut().isEmpty());
        QStringList menu;
        for (QAction* a : l->PopupMenu1->actions())
            menu << (a->isSeparator() ? "-" : a->objectName());
        QCOMPARE(menu, (QStringList{"Novo1", "Altera1", "Exclui1", "-", "Filtro1", "Imprime1",
                                    "Exporta1", "-", "Sair1", "-", "Permisses1"}));
        QVERIFY(l->Q->active());
        QCOMPARE(l->SQLPrincipal(), kSql);

        // Without a grid the print button stays disabled, and printing does nothing.
        ListaPtr s = abre(false);
        QVERIFY(!s->B_Print->isEnabled());
        QVERIFY(!s->Imprime1->isEnabled());
        // Calls the handler directly, past the disabled button. It must return without opening a
        // preview, as the check for an active modal window confirms.
        s->B_PrintClick();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Without a classic grid, a table view or else a banded view is printed by the
    // second-generation listing, under the same title.
    void imprimeVisao_data() {
        QTest::addColumn<bool>("bandas");
        QTest::newRow("tabela") << false;
        QTest::newRow("bandas") << true;
    }

    void imprimeVisao() {
        QFETCH(bool, bandas);
        ListaPtr l = abre(false);
        // Declared after the list, so the view is destroyed while its parent still exists. Qt then
        // detaches it from the parent, which does not delete it a second time.
        std::unique_ptr<plat::TableView> tabela;
        std::unique_ptr<plat::BandedTableView> banda;
        if (bandas) {
            banda = std::make_unique<plat::BandedTableView>(l->Conteudo());
            banda->setDataSource(l->DS);
            banda->setBands({{"Material", {"CODIGO", "NOME"}}});
            l->cxGridBandTV = banda.get();
        } else {
            tabela = std::make_unique<plat::TableView>(l->Conteudo());
            tabela->setDataSource(l->DS);
            l->cxGridTV = tabela.get();
        }
        QStringList textos;
        supr::test::answerNextModal(supr::test::isA<plat::ReportPreview>(), [&](QWidget* w) {
            auto* previa = static_cast<plat::ReportPreview*>(w);
            // The report is generated while the preview is already open, so its pages are read
            // only once generated() is true. Closing the preview lets B_PrintClick return.
            QTRY_VERIFY(previa->generated());
            for (const plat::ReportPage& p : previa->viewer()->pages()) textos << p.allTexts();
            previa->close();
        });
        l->B_PrintClick();
        const QString tudo = textos.join('\n');
        // The heading joins "Listagem" with the window title that the constructor of Lista sets.
        QVERIFY2(tudo.contains("Listagem Materiais de teste"), qPrintable(tudo));
        QVERIFY(tudo.contains("NOME"));
    }

    void cliqueTitulo() {
        ListaPtr l = abre();
        // Names the row key. It must appear at the end of the statement sent to the server, while
        // sqlText() stays without it.
        DefineChaveDeOrdem(*l->Q, "CODIGO");
        const QString nome = "ORDER BY \"NOME\"";
        clicaTitulo(l->DBGrid1, "NOME");
        // The original statement is wrapped as X and the ordering follows the marker. A second
        // click on the same title turns ASC into DESC, and a click on another title starts again
        // with ASC.
        QCOMPARE(l->Q->sqlText(), "SELECT * FROM (" + kSql + ") X\n" + kMarca + "\n" + nome +
                                      " ASC /* ORDER ASC */");
        // The server gets the row key as the last tie-breaker; the window's text stays.
        const QString enviado = plat::sentText(*l->Q);
        QVERIFY2(enviado.endsWith(", CODIGO", Qt::CaseInsensitive), qPrintable(enviado));
        QStringList asc = nomes(l->Q);
        // Only the first name is held against the local sort. QString compares by character code,
        // and a database collation may order the remaining names differently.
        QStringList esperado = asc;
        std::sort(esperado.begin(), esperado.end());
        QCOMPARE(asc.first(), esperado.first());
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("\"NOME\""));

        clicaTitulo(l->DBGrid1, "NOME");
        QCOMPARE(l->Q->sqlText(), "SELECT * FROM (" + kSql + ") X\n" + kMarca + "\n" + nome +
                                      " DESC /* ORDER DESC */");
        QStringList desc = nomes(l->Q);
        // Turned round, the descending names must equal the ascending ones, which shows that both
        // orders cover the same rows.
        std::reverse(desc.begin(), desc.end());
        QCOMPARE(desc, asc);

        clicaTitulo(l->DBGrid1, "CODIGO");
        QCOMPARE(l->Q->sqlText(), "SELECT * FROM (" + kSql + ") X\n" + kMarca +
                                      "\nORDER BY \"CODIGO\" ASC /* ORDER ASC */");
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("\"CODIGO\""));

        // The ascending-only sort of editor grids.
        OrdenaPeloTitulo(l->DBGrid1, "NOME");
        // This variant writes neither ASC nor the trailing comment. The statement is still wrapped
        // just once after four sorts, so an ordering replaces the previous one and does not nest
        // around it.
        QCOMPARE(l->Q->sqlText(),
                 "SELECT * FROM (" + kSql + ") X\n" + kMarca + "\nORDER BY \"NOME\"");
    }

    void filtroDepoisTitulo() {
        ListaPtr l = abre();
        comFiltro(l.get(), [](TF_FiltroGlobal* f) {
            QCOMPARE(f->windowTitle(), QString("Filtro"));
            f->MemoWhere->setPlainText("\"CODIGO\" > 1001");
            seleciona(f->ListFieldOrder, "CODIGO");
            f->B_adiciona->click();
            f->B_OK->click();
        });
        // The criterion is put in parentheses, so an OR inside it cannot change the meaning of
        // anything around it. The builder writes the marker directly after the closing parenthesis
        // and leaves this ordering field unquoted.
        const QString filtrado = "SELECT * FROM ( " + kSql + ") X where (\"CODIGO\" > 1001)" +
                                 kMarca + " order by CODIGO";
        QCOMPARE(l->Q->sqlText(), filtrado);
        QCOMPARE(l->CriterioFiltro(), QString("\"CODIGO\" > 1001"));
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("CODIGO"));
        QVERIFY(l->Q->fieldByName("CODIGO").asInteger() > 1001);

        clicaTitulo(l->DBGrid1, "NOME");
        // The click keeps the where clause and replaces only what follows the marker. The kept
        // ordering changes from CODIGO to the quoted "NOME" as well.
        QCOMPARE(l->Q->sqlText(), "SELECT * FROM ( " + kSql + ") X where (\"CODIGO\" > 1001)\n" +
                                      kMarca + "\nORDER BY \"NOME\" ASC /* ORDER ASC */");
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("\"NOME\""));

        // Opened again, the builder shows the criterion and ordering the list kept.
        comFiltro(l.get(), [](TF_FiltroGlobal* f) {
            QCOMPARE(f->MemoWhere->toPlainText(), QString("\"CODIGO\" > 1001"));
            // The kept ordering returns with its quotes, yet the builder recognises the field and
            // leaves it out of the available ones. The criterion list still offers all three
            // fields.
            QCOMPARE(itens(f->ListFieldOrderSelect), QStringList{"\"NOME\""});
            QCOMPARE(itens(f->ListFieldOrder), (QStringList{"CODIGO", "DATA"}));
            QCOMPARE(itens(f->ListFieldWhere), (QStringList{"CODIGO", "DATA", "NOME"}));
            f->B_Cancela->click();
        });
        // Cancelled: nothing changes.
        QCOMPARE(l->Q->sqlText(), "SELECT * FROM ( " + kSql + ") X where (\"CODIGO\" > 1001)\n" +
                                      kMarca + "\nORDER BY \"NOME\" ASC /* ORDER ASC */");
    }

    void textosDoConstrutor() {
        ListaPtr l = abre();
        // One opening of the builder serves the whole test, and the buttons append to MemoWhere.
        // That is why the memo is cleared between groups of checks.
        comFiltro(l.get(), [](TF_FiltroGlobal* f) {
            QCOMPARE(f->PageControl1->tabText(0), QString("Critério de Seleção"));
            QCOMPARE(f->PageControl1->tabText(1), QString("Classificação"));
            QCOMPARE(f->SpeedButton1->text(), QString("&Limpar"));
            QCOMPARE(f->SpeedButton2->text(), QString("&Restaurar"));
            QCOMPARE(f->ckDesc->text(), QString("Decrescente"));
            QCOMPARE(f->SpeedButton15->toolTip(), QString("Maior ou Igual"));

            // Comparison on a text field: quoted name, operator, literal.
            QString titulo;
            seleciona(f->ListFieldWhere, "NOME");
            // The answer to the input box is prepared before the click, because the click blocks
            // until the box is answered. The box's title is stored in titulo.
            modal::digita("ABC", &titulo);
            f->SpeedButton3->click();
            QCOMPARE(titulo, QString("Valor igual a"));
            QCOMPARE(f->MemoWhere->toPlainText(), QString(" \"NOME\" = 'ABC'"));
            // A quote typed is data.
            f->SpeedButton9->click();
            modal::digita("D'AVILA");
            f->SpeedButton6->click();
            // SpeedButton9 adds the AND and SpeedButton6 the "different from" condition. The typed
            // D'AVILA becomes 'D''AVILA', with its quote doubled, so it stays inside the literal.
            // The two spaces after AND are the connector's trailing one and the condition's
            // leading one.
            QCOMPARE(f->MemoWhere->toPlainText(),
                     QString(" \"NOME\" = 'ABC' AND  \"NOME\" <> 'D''AVILA'"));
            // A date.
            f->MemoWhere->clear();
            seleciona(f->ListFieldWhere, "DATA");
            modal::digita("01/02/2024");
            f->SpeedButton15->click();
            QCOMPARE(f->MemoWhere->toPlainText(),
                     QString(" \"DATA\" >= TO_DATE('01/02/2024', 'DD-MM-YYYY')"));
            // An invalid date: two-line message, nothing added.
            QString msg;
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            modal::digita("31/02/2024");
            f->SpeedButton14->click();
            QCOMPARE(msg, QString("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
            // A number field takes numbers only, with the Brazilian comma.
            f->MemoWhere->clear();
            seleciona(f->ListFieldWhere, "CODIGO");
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            // Two dialogs follow from one click: the input box and then the message box. Both
            // answers must be in place before it.
            modal::digita("1 or 1=1");
            f->SpeedButton16->click();
            QCOMPARE(msg, QString("Valor inválido para o campo CODIGO: informe um número."));
            QCOMPARE(f->MemoWhere->toPlainText(), QString());
            // The dot groups thousands and is dropped, and the comma becomes the decimal point:
            // "1.000,5" is written as 1000.5.
            modal::digita("1.000,5");
            f->SpeedButton13->click();
            QCOMPARE(f->MemoWhere->toPlainText(), QString(" \"CODIGO\" <= 1000.5"));
            // Range and patterns.
            f->MemoWhere->clear();
            // A range asks twice within a single click. The second answer is prepared from the
            // callback of the first, so it meets the second box: 1001 and then 1003.
            modal::digita("1001", nullptr, [] { modal::digita("1003"); });
            f->SpeedButton12->click();
            QCOMPARE(f->MemoWhere->toPlainText(), QString(" \"CODIGO\" BETWEEN 1001 AND 1003"));
            f->MemoWhere->clear();
            seleciona(f->ListFieldWhere, "NOME");
            // The spaces around the word are trimmed before the percent signs are added, so "
            // LEITE " gives '%LEITE%'.
            modal::digita("  LEITE ", &titulo);
            f->SpeedButton11->click();
            QCOMPARE(titulo, QString("Contendo"));
            QCOMPARE(f->MemoWhere->toPlainText(), QString(" \"NOME\" like '%LEITE%'"));
            f->MemoWhere->clear();
            modal::digita("QUEIJO");
            f->SpeedButton7->click();
            modal::digita("1L");
            f->SpeedButton10->click();
            // SpeedButton7 matches the start of the text and SpeedButton10 the end. No connector
            // is inserted between two conditions: the user adds AND or OR with the buttons.
            QCOMPARE(f->MemoWhere->toPlainText(),
                     QString(" \"NOME\" like 'QUEIJO%' \"NOME\" like '%1L'"));
            // Parentheses, OR, clear and restore.
            f->SpeedButton4->click();
            f->SpeedButton8->click();
            f->SpeedButton5->click();
            QVERIFY(f->MemoWhere->toPlainText().endsWith(" (  OR  ) "));
            f->SpeedButton1->click();
            QCOMPARE(f->MemoWhere->toPlainText(), QString());
            // Restoring leaves the memo empty too, because the list opened this builder without a
            // criterion.
            f->SpeedButton2->click();
            QCOMPARE(f->MemoWhere->toPlainText(), QString());

            // Without a field.
            f->ListFieldWhere->clearSelection();
            // In Qt the current item is separate from the selection, so clearing the selection
            // alone would leave a current field behind.
            f->ListFieldWhere->setCurrentItem(nullptr);
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            // A comparison button reports the missing field with a message box. The pattern button
            // below raises an exception instead, and that text lands in erros.
            f->SpeedButton3->click();
            QCOMPARE(msg, QString("Selecione um campo disponível!"));
            f->SpeedButton7->click();  // raises; the guard reports it

            // Ordering.
            seleciona(f->ListFieldOrder, "CODIGO");
            f->B_adiciona->click();
            // The box affects fields added from now on: CODIGO stays ascending and NOME is listed
            // as "NOME desc". Removing that entry returns plain NOME to the available fields, and
            // adding it again, with the box still checked, makes it descending once more.
            f->ckDesc->setChecked(true);
            seleciona(f->ListFieldOrder, "NOME");
            f->B_adiciona->click();
            QCOMPARE(itens(f->ListFieldOrderSelect), (QStringList{"CODIGO", "NOME desc"}));
            QCOMPARE(itens(f->ListFieldOrder), QStringList{"DATA"});
            QCOMPARE(f->OrdenacaoTexto(), QString("CODIGO,\"NOME desc\""));
            f->ListFieldOrderSelect->setCurrentRow(1);
            f->B_Remove->click();
            QCOMPARE(itens(f->ListFieldOrder), (QStringList{"DATA", "NOME"}));
            seleciona(f->ListFieldOrder, "NOME");
            f->B_adiciona->click();
            f->B_OK->click();
        });
        // The expected message comes from the click on SpeedButton7 without a field. It is cleared
        // so that cleanup() does not fail the test.
        QCOMPARE(erros, QStringList{"Nenhum campo foi selecionado !"});
        erros.clear();
        // The statement quotes the field alone, "NOME" desc, whereas the ordering text kept by the
        // list quotes the whole entry, "NOME desc".
        QCOMPARE(l->Q->sqlText(),
                 "SELECT * FROM ( " + kSql + ") X" + kMarca + " order by CODIGO,\"NOME\" desc");
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("CODIGO,\"NOME desc\""));
    }

    void construtorVazio() {
        ListaPtr l = abre();
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = kSql;
        QString r;
        // The builder is used here without being shown by the test, and the statement comes back
        // in r. With neither criterion nor ordering, the base is merely wrapped: no where, no
        // marker.
        f.Filtro(l->Q, true, r);
        QCOMPARE(r, "SELECT * FROM ( " + kSql + ") X");
        QCOMPARE(f.ParametersCount, 0);
    }

    void parametrosLevados() {
        ListaPtr l = abreDaFamilia1();
        // The added condition excludes no row of the family, so an equal count shows that the
        // FAMILIA parameter kept its value in the rebuilt statement.
        const int antes = l->Q->recordCount();
        l->AplicaFiltro("CODIGO > 0");
        QCOMPARE(l->Q->params().count(), 1);
        QCOMPARE(l->Q->paramByName("FAMILIA").value().toInt(), 1);
        QCOMPARE(l->Q->recordCount(), antes);
        QCOMPARE(l->ULTIMA_CONDICAO_EXTRA, QString("CODIGO > 0"));
    }

    void criterioRecusadoMantemDialogo() {
        ListaPtr l = abre();
        const QStringList antes = nomes(l->Q);
        bool aberto = false;
        QString msg;
        comFiltro(l.get(), [&](TF_FiltroGlobal* f) {
            // Grammar accepts it, the database does not: "Nome" is no column of its own.
            f->MemoWhere->setPlainText("\"Nome\" = 'A'");
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            f->B_OK->click();
            // Read before Cancel is clicked, because afterwards the dialog is closed in either
            // case.
            aberto = f->isVisible();
            f->B_Cancela->click();
        });
        QVERIFY(aberto);
        QVERIFY2(msg.startsWith("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                                "erros.\r"),
                 qPrintable(msg));
        QVERIFY(msg.contains("Nome"));
        QCOMPARE(l->Q->sqlText(), kSql);
        QCOMPARE(nomes(l->Q), antes);

        // Hidden, the same criterion ends the caller's operation.
        l->ULTIMO_CRITERIO_Filtro = "\"Nome\" = 'A'";
        supr::test::answerNextBox(QMessageBox::Ok, &msg);
        QVERIFY(!plat::guard([&] { l->AplicaFiltro({}); }));
        QVERIFY(msg.startsWith("Erro no filtro!"));
        QCOMPARE(l->Q->sqlText(), kSql);
    }

    // Each condition goes beyond comparing the list's own columns with literals: a second
    // statement, a comment, a subquery, a function, another table or a parameter. The "--" row,
    // for example, would turn the closing parenthesis and the ordering behind the criterion into
    // comment.
    void corpoHostil_data() {
        QTest::addColumn<QString>("condicao");
        QTest::newRow("segunda instrucao") << "CODIGO = 1; DELETE FROM ZELTA_MAT.FAMILIA";
        QTest::newRow("aspas fechadas") << "NOME = 'x'; DELETE FROM ZELTA_MAT.FAMILIA; --'";
        QTest::newRow("comentario") << "CODIGO = 1 -- AND 1 = 0";
        QTest::newRow("comentario de bloco") << "CODIGO = 1 /* */ OR 1 = 1";
        QTest::newRow("1 or 1=1 em numero") << "CODIGO = 1 or 1";
        QTest::newRow("subconsulta em outro esquema")
            << "CODIGO IN (SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA)";
        QTest::newRow("funcao") << "NOME = ZELTA.DB_USER()";
        QTest::newRow("funcao do servidor") << "pg_terminate_backend(1) IS NULL";
        QTest::newRow("outra tabela") << "FAMILIA.NOME = 'x'";
        QTest::newRow("parametro") << "NOME = :senha";
    }
    void corpoHostil() {
        QFETCH(QString, condicao);
        ListaPtr l = abre();
        const int familias = contagem("zelta_mat.familia");
        const QStringList antes = nomes(l->Q);
        // As the extra condition of code, and as a criterion typed by hand.
        for (bool digitado : {false, true}) {
            QString msg;
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            if (digitado) {
                // One source is filled at a time: the kept criterion with an empty extra
                // condition, or the extra condition with the kept criterion cleared. The refusal
                // can then be traced to the path under test.
                l->ULTIMO_CRITERIO_Filtro = condicao;
                QVERIFY(!plat::guard([&] { l->AplicaFiltro({}); }));
            } else {
                l->ULTIMO_CRITERIO_Filtro.clear();
                QVERIFY(!plat::guard([&] { l->AplicaFiltro(condicao); }));
            }
            QVERIFY2(msg.startsWith("Erro no filtro!\r"), qPrintable(msg));
            QCOMPARE(l->Q->sqlText(), kSql);
            // A refused condition must not be remembered, or the next filter would apply it again.
            QCOMPARE(l->ULTIMA_CONDICAO_EXTRA, QString());
        }
        QCOMPARE(nomes(l->Q), antes);
        QCOMPARE(contagem("zelta_mat.familia"), familias);
    }

    void valorDigitadoEhDado() {
        ListaPtr l = abre();
        const int familias = contagem("zelta_mat.familia");
        comFiltro(l.get(), [](TF_FiltroGlobal* f) {
            seleciona(f->ListFieldWhere, "NOME");
            // The value contains quotes and a whole statement, but it enters through the input box
            // and becomes one literal. The list is then empty because no material has that name,
            // and the families are still there.
            modal::digita("x' OR '1'='1'; DELETE FROM ZELTA_MAT.FAMILIA; --");
            f->SpeedButton3->click();
            f->B_OK->click();
        });
        QVERIFY(
            l->Q->sqlText().contains("'x'' OR ''1''=''1''; DELETE FROM ZELTA_MAT.FAMILIA; --'"));
        QVERIFY(l->Q->isEmpty());
        QCOMPARE(contagem("zelta_mat.familia"), familias);
    }

    void filtroDifereSoNaCaixa() {
        ListaPtr l = abre();
        // Two conditions that differ only in letter case are different filters. The second call
        // must rebuild the statement, and its condition replaces the first one.
        l->AplicaFiltro("NOME LIKE '%leite%'");
        QVERIFY(l->Q->isEmpty());
        l->AplicaFiltro("NOME LIKE '%LEITE%'");
        QVERIFY(l->Q->sqlText().contains("'%LEITE%'"));
        QVERIFY(!l->Q->isEmpty());
        QCOMPARE(l->ULTIMA_CONDICAO_EXTRA, QString("NOME LIKE '%LEITE%'"));
    }

    // A criterion the check lets pass (it reads no row) but the rows refuse (a text column
    // against a number): the list comes back with its statement, parameters, criterion,
    // ordering and rows, and the user reads the filter's error.
    void falhaNasLinhas_data() {
        QTest::addColumn<bool>("oculto");
        QTest::newRow("no construtor") << false;
        QTest::newRow("condicao extra") << true;
    }
    void falhaNasLinhas() {
        QFETCH(bool, oculto);
        ListaPtr l = abreDaFamilia1();
        // Builds up a state with something in every place to be restored: parameter FAMILIA, extra
        // condition CODIGO > 1001 and ordering NOME. The snapshot below is taken after that.
        l->AplicaFiltro("CODIGO > 1001");
        comFiltro(l.get(), [](TF_FiltroGlobal* f) {
            seleciona(f->ListFieldOrder, "NOME");
            f->B_adiciona->click();
            f->B_OK->click();
        });
        const QString sql = l->Q->sqlText();
        const QStringList antes = nomes(l->Q);
        QVERIFY(!antes.isEmpty());

        QString msg;
        supr::test::answerNextBox(QMessageBox::Ok, &msg);
        // The same type clash takes two routes: as the extra condition of code, where guard
        // reports the ended operation, and as a criterion typed into the builder.
        if (oculto) {
            QVERIFY(!plat::guard([&] { l->AplicaFiltro("NOME = 10"); }));
        } else {
            comFiltro(l.get(), [](TF_FiltroGlobal* f) {
                f->MemoWhere->setPlainText("\"NOME\" = 10");
                f->B_OK->click();
            });
        }
        QVERIFY2(msg.startsWith("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                                "erros.\r"),
                 qPrintable(msg));
        // The database's own error code must appear in the message, which shows that the failure
        // came from the database and not from the builder's check.
        QVERIFY2(msg.contains("22P02"), qPrintable(msg));
        QVERIFY(l->Q->active());
        QCOMPARE(l->Q->sqlText(), sql);
        QCOMPARE(l->Q->paramByName("FAMILIA").value().toInt(), 1);
        QCOMPARE(nomes(l->Q), antes);
        // The failed criterion is not kept, and neither is a failed extra condition: the last
        // extra condition is still the one that worked.
        QCOMPARE(l->CriterioFiltro(), QString());
        QCOMPARE(l->ULTIMO_ORDER_BY_Filtro, QString("NOME"));
        QCOMPARE(l->ULTIMA_CONDICAO_EXTRA, QString("CODIGO > 1001"));
    }

    // A date typed short, day first, as the operators take it.
    void dataCurta_data() {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("data");  // empty: refused
        QTest::newRow("completa") << "01/02/2024"
                                  << "01/02/2024";
        QTest::newRow("dia e mês com um dígito") << "1/2/2024"
                                                 << "01/02/2024";
        QTest::newRow("ano com dois dígitos") << "01/02/24"
                                              << "01/02/2024";
        QTest::newRow("tudo curto") << "1/2/24"
                                    << "01/02/2024";
        // This row and the next fix the turning point for two-digit years: 49 is read as 2049 and
        // 50 as 1950.
        QTest::newRow("ano 49") << "31/12/49"
                                << "31/12/2049";
        QTest::newRow("ano 50") << "1/1/50"
                                << "01/01/1950";
        QTest::newRow("espaços") << " 5/6/07 "
                                 << "05/06/2007";
        QTest::newRow("dia inexistente") << "31/02/24"
                                         << "";
        // A year has two or four digits. With three, or with the year written first as in the next
        // row, the date is refused, not guessed.
        QTest::newRow("ano com três dígitos") << "1/2/024"
                                              << "";
        QTest::newRow("mês primeiro") << "2024/02/01"
                                      << "";
        QTest::newRow("texto") << "ontem"
                               << "";
    }
    void dataCurta() {
        QFETCH(QString, digitada);
        QFETCH(QString, data);
        ListaPtr l = abre();
        QString memo, msg;
        comFiltro(l.get(), [&](TF_FiltroGlobal* f) {
            seleciona(f->ListFieldWhere, "DATA");
            // A message box is expected only for a refused date. For an accepted one msg must stay
            // empty, which is checked after the builder closes.
            if (data.isEmpty()) supr::test::answerNextBox(QMessageBox::Ok, &msg);
            modal::digita(digitada);
            f->SpeedButton3->click();
            // Copied while the builder is open, so the comparison can be made after it has been
            // cancelled.
            memo = f->MemoWhere->toPlainText();
            f->B_Cancela->click();
        });
        if (data.isEmpty()) {
            QCOMPARE(msg, QString("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
            QCOMPARE(memo, QString());
        } else {
            QCOMPARE(msg, QString());
            QCOMPARE(memo, " \"DATA\" = TO_DATE('" + data + "', 'DD-MM-YYYY')");
        }
    }

    // The values are the NO_ columns as stored: 1 forbids, 0 allows, and -1 stands for a null,
    // which must behave like 0.
    void direitos_data() {
        QTest::addColumn<int>("insercao");
        QTest::addColumn<int>("alteracao");
        QTest::addColumn<int>("exclusao");
        QTest::newRow("so NO_UPDATE") << 0 << 1 << 0;
        QTest::newRow("NO_INSERT e NO_DELETE") << 1 << 0 << 1;
        QTest::newRow("nulos") << -1 << -1 << -1;
    }
    void direitos() {
        QFETCH(int, insercao);
        QFETCH(int, alteracao);
        QFETCH(int, exclusao);
        // The slot runs once per data row. The static counter gives each run a program number of
        // its own, 7001, 7002 and 7003, so it does not meet the permissions inserted by an earlier
        // one.
        static int programaN = 7000;
        const int n = ++programaN;
        auto valor = [](int v) { return v < 0 ? QString("null") : QString::number(v); };
        QSqlQuery s(tdb->connection());
        QVERIFY2(s.exec(QString("insert into zelta.permissao_programa (usuario, programa, "
                                "no_insert, no_update, no_delete) values (zelta.db_user(), %1, "
                                "%2, %3, %4)")
                            .arg(n)
                            .arg(valor(insercao), valor(alteracao), valor(exclusao))),
                 qPrintable(s.lastError().text()));
        programa(n);
        // Runs on an early return from a failed check too, so the later tests do not inherit this
        // program's rights. It is declared before the list, so the list is released first.
        auto volta = qScopeGuard([this] { programa(0); });
        ListaPtr l = abre();
        // Without the right to change, the button is renamed and stays enabled, since a record may
        // still be viewed. The insert and delete buttons are disabled instead.
        QCOMPARE(l->B_Altera->text(), alteracao == 1 ? QString("&Visualiza") : QString("&Altera"));
        QCOMPARE(l->B_Novo->isEnabled(), insercao != 1);
        QCOMPARE(l->Novo1->isEnabled(), insercao != 1);
        QCOMPARE(l->B_Exclui->isEnabled(), exclusao != 1);
        QCOMPARE(l->Exclui1->isEnabled(), exclusao != 1);
        QVERIFY(l->B_Altera->isEnabled());

        // The shortcuts of disabled items stay silent; allowed ones reach the window.
        l->DBGrid1->setFocus();
        QTest::keyClick(l->DBGrid1, Qt::Key_Insert);
        QTest::keyClick(l->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(l->novos, insercao == 1 ? 0 : 1);
        QCOMPARE(l->exclusoes, exclusao == 1 ? 0 : 1);

        // A call from code that still reaches a forbidden action: message, silent abort.
        if (insercao == 1) {
            QString msg;
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            // The direct call gets past the disabled button, so the handler itself must refuse. In
            // the data, the row that forbids inserting also forbids deleting, so both refusals can
            // be tested in this branch.
            QVERIFY(!plat::guard([&] { l->B_NovoClick(); }));
            QCOMPARE(msg, QString("Operação não permitida! O usuário não tem permissão para "
                                  "incluir registros neste programa."));
            supr::test::answerNextBox(QMessageBox::Ok, &msg);
            QVERIFY(!plat::guard([&] { l->B_ExcluiClick(); }));
            QCOMPARE(msg, QString("Operação não permitida! O usuário não tem permissão para "
                                  "excluir registros neste programa."));
            QCOMPARE(l->novos, 0);
            QCOMPARE(l->exclusoes, 0);
        }
    }

    void teclasEDuploClique() {
        ListaPtr l = abre();
        l->activateWindow();
        l->DBGrid1->setFocus();
        QVERIFY(l->DBGrid1->hasFocus());
        // Enter leaves the grid too.
        QTest::keyClick(l->DBGrid1, Qt::Key_Return);
        QVERIFY(l->Edit1->hasFocus());
        // Alt+Enter clicks "&Altera", so the window's own handler runs.
        QTest::keyClick(l->Edit1, Qt::Key_Return, Qt::AltModifier);
        // The count comes from the override in Lista, so the shortcut went through the virtual
        // handler and not straight to the base.
        QCOMPARE(l->alteracoes, 1);
        const QRect r = l->DBGrid1->visualRect(l->DBGrid1->model()->index(0, 0));
        // As a user does it: the press of the first click, then the double click.
        QTest::mouseClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(l->alteracoes, 2);
        // Ctrl+F opens the builder.
        bool filtro = false;
        // Registered before the key is sent, because Ctrl+F opens a modal dialog and keyClick does
        // not return until it is closed.
        modal::janela("F_FiltroGlobal", [&](QWidget* w) {
            filtro = true;
            static_cast<TF_FiltroGlobal*>(w)->B_Cancela->click();
        });
        QTest::keyClick(l->Edit1, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(filtro);
        // The builder took the activation when it opened. The window must be active again, or its
        // Alt+F4 shortcut would not fire.
        l->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.get()));
        QTest::keyClick(l->Edit1, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!l->isVisible());
    }

    void atualizaValueFields() {
        ListaPtr l = abre();
        l->Q->first();
        const int codigo = l->Q->fieldByName("CODIGO").asInteger();
        const QString original = l->Q->fieldByName("NOME").asString();
        // The row is changed by the second session, so the list still shows the old name.
        // AtualizaValueFields must fetch the new one for the current row, found by CODIGO.
        QSqlQuery s(QSqlDatabase::database("outra"));
        QVERIFY(s.exec(QString("update zelta_mat.material set nome = 'RELIDO' where "
                               "codigo_material = %1")
                           .arg(codigo)));
        const QStringList modifica = l->upd.modifySql;
        l->AtualizaValueFields("CODIGO");
        QCOMPARE(l->Q->fieldByName("NOME").asString(), QString("RELIDO"));
        // The update statements must be the same afterwards, and the name that was read again must
        // not count as a pending edit of the user.
        QCOMPARE(l->upd.modifySql, modifica);
        QVERIFY(!l->Q->updatesPending());

        QVERIFY(
            s.exec(QString("update zelta_mat.material set nome = '%1' where codigo_material = %2")
                       .arg(original)
                       .arg(codigo)));

        // A row that no longer exists stays as it was.
        QVERIFY(
            s.exec("insert into zelta_mat.material (codigo_material, nome) values (990001, "
                   "'TEMPORARIO')"));
        // The query is opened again so that the temporary row is loaded. The loop stops on it, and
        // eof() would mean it was not found.
        l->Q->close();
        l->Q->open();
        for (l->Q->first(); !l->Q->eof(); l->Q->next())
            if (l->Q->fieldByName("CODIGO").asInteger() == 990001) break;
        QVERIFY(!l->Q->eof());
        QVERIFY(s.exec("delete from zelta_mat.material where codigo_material = 990001"));
        // The row was deleted behind the list's back, so there is nothing to read. The values on
        // display stay, and the update statements are unchanged in this case as well.
        l->AtualizaValueFields("CODIGO");
        QCOMPARE(l->Q->fieldByName("NOME").asString(), QString("TEMPORARIO"));
        QCOMPARE(l->upd.modifySql, modifica);
    }
};

QTEST_MAIN(TestLista)
#include "tst_lista.moc"

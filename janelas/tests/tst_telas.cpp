// Every window the suite opens, met as the user meets it (from the lists, their editors,
// sub-editors, lookups and dialogs, and the framework's own windows), checked for two
// things: it fits a 1366x768 laptop screen (opened at most 1340x690, its layout's minimum
// within that, taller pages scrolling inside their tab), and each of its Alt+letter keys
// answers: a click on the right owner, or the focus on a sole label's control; never
// nothing.
#include "framework/C_Form.h"
#include "framework/C_Global_Form.h"
#include "framework/Tela.h"
#include "framework/U_Erro.h"
#include "materials/U_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Receituario_Detalhe.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "products/U_Material_Detalhe_Produto.h"
#include "registries/U_Embalagem.h"
#include "registries/U_Familia.h"
#include "registries/U_Identificacao.h"
#include "registries/U_Linha.h"
#include "registries/U_Marca.h"
#include "registries/U_Tipo_Conservacao.h"
#include "registries/U_Unidade_Medida.h"
#include "warehouses/U_Almoxarifado.h"

#include "janelas/tests/passeio_support.h"
#include "janelas/tests/teclas_support.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/SessaoTeste.h"

#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace modal = supr::test::modal;
namespace passeio = supr::test::passeio;
namespace teclas = supr::test::teclas;

namespace {

using Abre = std::function<void(passeio::Passeio&)>;

// Builds a starting point from a list window: shown, prepared by the optional prepara, then walked
// at level 0. The pending events run before prepara, so it acts on a window that is already up.
template <class L>
Abre Lista(std::function<void(L*)> prepara = {}) {
    // prepara is captured by value because the returned function runs later, when its data row is
    // executed, long after the argument is gone.
    return [prepara](passeio::Passeio& p) {
        JanelaPtr<L> l(CriaJanela<L>());
        l->show();
        QTest::qWait(0);
        if (prepara) prepara(l.get());
        p.visita(l.get());
    };
}

// Builds a starting point from a bare framework window. The line edit gives its content area a
// control that takes the focus by Tab, so the keys are also pressed from inside the content.
template <class J>
Abre Base() {
    return [](passeio::Passeio& p) {
        JanelaPtr<J> j(CriaJanela<J>());
        auto* l = new QVBoxLayout(j->Conteudo());
        l->addWidget(new QLineEdit);
        j->show();
        p.visita(j.get());
    };
}

// Both sides count and the limit itself is allowed: against 1340x690, a size of 1340x690 fits and
// 1341x600 does not. An invalid size, which Qt returns as the minimum hint of a widget without a
// layout, is -1x-1 and fits.
bool Cabe(const QSize& s) {
    return s.width() <= tela::kLimite.width() && s.height() <= tela::kLimite.height();
}

QString Texto(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

}  // namespace

// Test data columns need a declared metatype, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Abre)

class TestTelas : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT

    QStringList falhas;

    // The window as it opened: its size and its layout's minimum.
    void confereTamanho(QWidget* j) {
        // Problems are collected in falhas instead of asserted, so one walk reports the faults of
        // all its windows; janelas fails at the end if the list is not empty.
        const QString nome = j->objectName();
        // A maximized window (the previews) is the screen's own size, whatever it is.
        if (!j->isMaximized() && !Cabe(j->size()))
            falhas << nome + QStringLiteral(" abre com ") + Texto(j->size());
        if (!Cabe(j->minimumSizeHint()))
            falhas << nome + QStringLiteral(" pede no mínimo ") + Texto(j->minimumSizeHint());
        // A minimum size set on the window takes precedence over the layout's hint, so a hint that
        // fits is not enough by itself.
        if (!Cabe(j->minimumSize()))
            falhas << nome + QStringLiteral(" tem mínimo ") + Texto(j->minimumSize());
    }

    // Every key of the page as it stands, from every control that takes the focus and from
    // none.
    void confereTeclas(QWidget* j) {
        // Mnemonicos sees only visible captions, so running this once per page gives each page its
        // own keys and owners. A page without keys has nothing to check.
        const auto mnemonicos = teclas::Mnemonicos(j);
        if (mnemonicos.isEmpty()) return;
        QList<QWidget*> focos = teclas::Focaveis(j);
        // The null entry stands for no focus at all. With 5 controls and 4 keys there are 6
        // starting points, so up to 24 presses.
        focos.prepend(nullptr);
        // A guarded pointer, because the control may be gone by the time the focus is given back.
        QPointer<QWidget> inicial = QApplication::focusWidget();
        for (const auto& [tecla, donos] : mnemonicos) {
            for (QWidget* foco : focos) {
                if (foco && !foco->isVisible()) continue;
                const QString esperado = teclas::Esperado(j, foco, donos);
                // A label whose control has the focus already: nothing to see move.
                if (foco && esperado == QStringLiteral("foco:") + foco->objectName()) continue;
                // An empty answer is a failure even when it is also the expected one: two labels
                // sharing a key with no clicking owner make Esperado return nothing, and the user
                // would have a key without a clear target.
                const QString visto = teclas::QuemResponde(j, foco, tecla);
                if (visto != esperado || visto.isEmpty())
                    falhas << QStringLiteral("%1: %2 com o foco em %3 -> \"%4\", esperado \"%5\"")
                                  .arg(j->objectName(),
                                       QKeySequence(tecla).toString(QKeySequence::PortableText),
                                       foco ? foco->objectName() : QStringLiteral("nada"), visto,
                                       esperado);
            }
        }
        // QuemResponde leaves the focus where the key or its own setup put it, so the walk gets
        // the earlier focus back before it clicks on.
        if (inicial && inicial->isVisible()) inicial->setFocus();
    }

    // Runs one starting point with a fresh Passeio, so windows seen in another row are checked
    // again here. The hooks are set before abre is called, since abre does the whole walk before
    // it returns.
    void passeia(const Abre& abre, QStringList* vistas = nullptr) {
        passeio::Passeio p;
        p.confere = [this](QWidget* j) { confereTamanho(j); };
        p.conferePagina = [this](QWidget* j) { confereTeclas(j); };
        abre(p);
        if (vistas) *vistas = p.vistas;
    }

private slots:
    void initTestCase() {
        inicia({.pesquisa = true, .pesquisa2 = true, .pesquisa5 = true});
        // The product editor plugs into the material editor as the module plugs it.
        TF_Material_Detalhe::LigaEditorProduto = LigaEditorProduto;
        passaParametros();
        respondeTodas();
    }
    void cleanupTestCase() { termina(); }
    // Qt Test calls this before each data row too, so the failures of one row do not carry over to
    // the next.
    void init() { falhas.clear(); }

    // Each row starts at a window the user opens and walks what opens from it.
    void janelas_data() {
        // The column holds a function and not a window, so building the table opens nothing; the
        // windows appear when the row runs.
        QTest::addColumn<Abre>("abre");
        QTest::addColumn<QStringList>("janelas");  // at least these are met
        // The names span several levels of the walk: the list at level 0, its editor and dialogs
        // at level 1, and the editor's own sub-windows below. A missing name means that a button
        // no longer opens its window or no longer matches the walk's pattern.
        QTest::newRow("Suprimentos, materiais")
            << Lista<TF_Material>()
            << QStringList{"F_Material",
                           "F_Material_Detalhe",
                           "F_Material_Detalhe_Unidade_Equivalente",
                           "F_Material_Detalhe_Conversao_Unidade",
                           "F_Material_Detalhe_Fornecimento",
                           "F_Detalhe_Material_Enderecamento",
                           "F_Material_Detalhe_Observacao",
                           "F_Copiar_Materiais",
                           "F_Motivo_Bloqueio",
                           "F_FiltroGlobal"};
        // The option is clicked once the list is up and before the walk, so the editor is opened
        // from the list as that option leaves it.
        QTest::newRow("Suprimentos, produtos")
            << Lista<TF_Material>([](TF_Material* l) { l->RadioButton2->click(); })
            << QStringList{"F_Material", "F_Material_Detalhe", "F_Material_Detalhe_Tabela_Preco",
                           "F_Material_Detalhe_Produto"};
        QTest::newRow("Suprimentos, serviços")
            << Lista<TF_Material>([](TF_Material* l) { l->RadioButton3->click(); })
            << QStringList{"F_Material", "F_Material_Detalhe"};
        QTest::newRow("Unidade de Medida")
            << Lista<TF_Unidade_Medida>()
            << QStringList{"F_Unidade_Medida", "F_Unidade_Medida_Detalhe"};
        QTest::newRow("Marcas") << Lista<TF_Marca>() << QStringList{"F_Marca", "F_Marca_Detalhe"};
        QTest::newRow("Identificação") << Lista<TF_Identificacao>()
                                       << QStringList{"F_Identificacao", "F_Identificacao_Detalhe"};
        QTest::newRow("Embalagem")
            << Lista<TF_Embalagem>() << QStringList{"F_Embalagem", "F_Embalagem_Detalhe"};
        QTest::newRow("Tipo Conservação")
            << Lista<TF_Tipo_Conservacao>()
            << QStringList{"F_Tipo_Conservacao", "F_Tipo_Conservacao_Detalhe"};
        QTest::newRow("Famílias") << Lista<TF_Familia>()
                                  << QStringList{"F_Familia", "F_Familia_Detalhe"};
        QTest::newRow("Linhas") << Lista<TF_Linha>()
                                << QStringList{"F_Linha", "F_Linha_Detalhe",
                                               "F_Linha_Detalhe_Representante"};
        QTest::newRow("Almoxarifados") << Lista<TF_Almoxarifado>()
                                       << QStringList{"F_Almoxarifado", "F_Almoxarifado_Detalhe",
                                                      "F_Almoxarifado_Detalhe_Enderecamento",
                                                      "F_CamaraDetalheBloqueioDesbloqueio"};
        // These windows are built directly by Base, not reached by a click, so only the window
        // itself is required among the names.
        QTest::newRow("TF_Global_Form") << Base<TF_Global_Form>() << QStringList{"F_Global_Form"};
        QTest::newRow("TF_Single_Form") << Base<TF_Single_Form>() << QStringList{"F_Single_Form"};
        QTest::newRow("TF_Global_Form5")
            << Base<TF_Global_Form5>() << QStringList{"F_Global_Form5"};
        QTest::newRow("TF_Single_Form5")
            << Base<TF_Single_Form5>() << QStringList{"F_Single_Form5"};
        QTest::newRow("TFilter") << Base<TFilter>() << QStringList{"Filter"};
        QTest::newRow("TFilter5") << Base<TFilter5>() << QStringList{"Filter5"};
        // The message window is opened by a call, not from a parent window, so the walk starts in
        // abreEVisita. Its result is not needed: if nothing opens, "F_Erro" is absent from vistas
        // and the row fails.
        QTest::newRow("Mensagem") << Abre([](passeio::Passeio& p) {
            p.abreEVisita(
                [] {
                    F_Erro->Translate(nullptr, plat::EDatabaseError(QStringLiteral("falha"),
                                                                    QStringLiteral("XX000")));
                },
                0);
        }) << QStringList{"F_Erro"};
        QTest::newRow("Receituário") << Abre([](passeio::Passeio& p) {
            // These locals are declared before the editor and so destroyed after it, which keeps
            // the queries and the data source alive for as long as the editor uses them.
            plat::Query produto;
            produto.setDatabaseName(plat::AliasDataBase());
            produto.setSql(
                {QStringLiteral("SELECT * FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1")});
            produto.open();
            plat::DataSource dsProduto(&produto);
            plat::Query q;
            q.setDatabaseName(plat::AliasDataBase());
            plat::UpdateSql upd;
            TF_Material_Receituario_Detalhe::Prepara(&q, &upd, &dsProduto);
            // The product number is set between Prepara and open, because a query reads its
            // parameters when it opens. It is the same product 1 that the query above selects.
            q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsInteger(1);
            q.open();
            auto* ds = new plat::DataSource(&q, &q);
            JanelaPtr<TF_Material_Receituario_Detalhe> ed(
                CriaJanela<TF_Material_Receituario_Detalhe>(ds));
            // The editor is created but not shown by hand; AlteraRegistro is what has to open it,
            // under the handler that abreEVisita sets up.
            p.abreEVisita([&] { ed->AlteraRegistro(&q); }, 0);
        }) << QStringList{"F_Material_Receituario_Detalhe"};
    }
    void janelas() {
        QFETCH(Abre, abre);
        QFETCH(QStringList, janelas);
        QStringList vistas;
        passeia(abre, &vistas);
        // Checked before falhas: a window that never opened was never examined, so an empty
        // failure list would prove nothing about it. Extra windows in vistas are accepted.
        for (const QString& j : janelas)
            QVERIFY2(vistas.contains(j), qPrintable(j + " não abriu: " + vistas.join(", ")));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join('\n')));
        // Logs the windows reached, in the order first met, which helps when a name has to be
        // added to a row.
        qInfo("%s", qPrintable(vistas.join(", ")));
    }

    // The keys that several captions share in "Suprimentos" (the search's captions and
    // the toolbar) and on the editor's "Compra" page (its two lists).
    void compartilhadas_data() {
        // Chooses the window: false presses the key on the material list, true on the "Compra"
        // page of its editor.
        QTest::addColumn<bool>("compra");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("dono");
        // The field linha names the row, and an empty foco means no focus. The same key may have
        // different owners by focus: Alt+N gives B_Novo from DBGrid1 but RadioMinuscula from
        // Word_Search. The delete buttons can be listed because QuemResponde silences every button
        // during the press.
        const struct {
            bool compra;
            const char *linha, *foco, *tecla, *dono;
        } casos[] = {
            {false, "grade Alt+N", "DBGrid1", "Alt+N", "B_Novo"},
            {false, "grade Alt+I", "DBGrid1", "Alt+I", "B_Print"},
            {false, "grade Alt+C", "DBGrid1", "Alt+C", "SpeedButton1"},
            {false, "pesquisa Alt+N", "Word_Search", "Alt+N", "RadioMinuscula"},
            {false, "pesquisa Alt+I", "Word_Search", "Alt+I", "RadioIdentico"},
            {false, "pesquisa Alt+C", "Word_Search", "Alt+C", "SpeedButton1"},
            {false, "campo Alt+N", "ComboBox1", "Alt+N", "RadioMinuscula"},
            {false, "tipos Alt+N", "RadioButton1", "Alt+N", "B_Novo"},
            {false, "nada Alt+N", "", "Alt+N", "B_Novo"},
            {false, "pesquisa Alt+O", "Word_Search", "Alt+O", "foco:ComboBox2"},
            {true, "conversões Alt+A", "DBGrid_Conversao_Unidade", "Alt+A", "B_Adiciona_Conversao"},
            {true, "conversões Alt+M", "DBGrid_Conversao_Unidade", "Alt+M", "B_Modifica_Conversao"},
            {true, "conversões Alt+E", "DBGrid_Conversao_Unidade", "Alt+E", "B_Exclui_Conversao"},
            {true, "fornecedores Alt+A", "DBGrid_Fornecimento", "Alt+A", "B_Adiciona_Fornecimento"},
            {true, "fornecedores Alt+M", "DBGrid_Fornecimento", "Alt+M", "B_Modifica_Fornecimento"},
            {true, "fornecedores Alt+E", "DBGrid_Fornecimento", "Alt+E", "B_Exclui_Fornecimento"},
            {true, "lead time Alt+A", "LEAD_TIME", "Alt+A", "B_Adiciona_Conversao"},
            {true, "lead time Alt+G", "LEAD_TIME", "Alt+G", "B_Grava"},
        };
        for (const auto& c : casos)
            QTest::newRow(c.linha) << c.compra << c.foco << c.tecla << c.dono;
    }
    // The expected owner comes from the table and not from Esperado, so these rows also hold if
    // the rule and the window were to change together.
    void compartilhadas() {
        QFETCH(bool, compra);
        QFETCH(QString, foco);
        QFETCH(QString, tecla);
        QFETCH(QString, dono);
        // A failed QVERIFY or QCOMPARE returns from this lambda only, not from the test, so each
        // call is the last step of its path.
        auto pressiona = [&](QWidget* j) {
            j->activateWindow();
            // A widget gets the keyboard focus only in an active window; without this wait
            // QuemResponde could press the key with the focus elsewhere.
            QVERIFY(QTest::qWaitForWindowActive(j));
            QWidget* f = foco.isEmpty() ? nullptr : j->findChild<QWidget*>(foco);
            // Catches a control name that no longer exists, which would otherwise be treated as no
            // focus and test another case.
            QVERIFY(foco.isEmpty() || f);
            // The text is parsed as a key sequence and its first combination is the one pressed.
            QCOMPARE(teclas::QuemResponde(j, f, QKeySequence(tecla)[0]), dono);
        };
        JanelaPtr<TF_Material> l(CriaJanela<TF_Material>());
        l->show();
        QTest::qWait(0);
        if (!compra) {
            pressiona(l.get());
            return;
        }
        // The editor is modal, so its checks run in the callback while the click is still in
        // progress. The outer QVERIFY covers the case where the editor does not open.
        QVERIFY(modal::naJanela<TF_Material_Detalhe>(
            "F_Material_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Material_Detalhe* ed) {
                // The page has to be current first: controls on a hidden page are not visible, and
                // so can neither take the focus nor answer.
                ed->PageControl1->setCurrentWidget(ed->TS_Compra);
                QTest::qWait(0);
                pressiona(ed);
            }));
    }

    // The material editor's pages scroll inside their tabs: the window opens within the
    // screen, and the controls at the bottom of a page are reached.
    void paginasRolam() {
        JanelaPtr<TF_Material> l(CriaJanela<TF_Material>());
        l->show();
        QTest::qWait(0);
        QVERIFY(modal::naJanela<TF_Material_Detalhe>(
            "F_Material_Detalhe", [&] { l->B_Altera->click(); },
            [&](TF_Material_Detalhe* ed) {
                // Only the opening size is tested here; the minimum sizes are the concern of
                // confereTamanho.
                QVERIFY2(Cabe(ed->size()), qPrintable(Texto(ed->size())));
                auto* rolagem = ed->TS_Geral->findChild<QScrollArea*>();
                QVERIFY(rolagem);
                // Ties the scroll area just found to the first page of the tabs, the one the later
                // steps work on.
                QCOMPARE(ed->PageControl1->widget(0), ed->TS_Geral);
                // The grid must lie inside the scrolled content, or bringing it into view would
                // say nothing about scrolling.
                QVERIFY(rolagem->widget()->isAncestorOf(ed->DBGrid_Unidade_Equivalente));
                // The last control of the page is brought into view when it gets the focus.
                ed->DBGrid_Unidade_Equivalente->setFocus();
                // Lets the events that follow the focus change run before positions are read.
                QTest::qWait(0);
                // Both rectangles are in screen coordinates, because the viewport and the grid
                // have different parents and their local positions cannot be compared.
                const QRect visivel(rolagem->viewport()->mapToGlobal(QPoint()),
                                    rolagem->viewport()->size());
                const QRect grade(ed->DBGrid_Unidade_Equivalente->mapToGlobal(QPoint()),
                                  ed->DBGrid_Unidade_Equivalente->size());
                // A partial overlap is enough, as the grid may be taller than the viewport. A
                // viewport from y 100 with height 400 and a grid from y 450 with height 200 share
                // the rows 450 to 499.
                QVERIFY(visivel.intersects(grade));
            }));
    }
};

// Supplies main with a QApplication, which widgets require. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestTelas)
#include "tst_telas.moc"

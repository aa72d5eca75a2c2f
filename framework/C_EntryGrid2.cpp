/*
 * Drives a list window: it shows a query in a grid, hands the current row to a record editor and
 * rewrites the query's SQL for filters and title clicks. The write buttons open a write use
 * through UsaLista before their handler runs, and the mirrored menu items and the grid's double
 * click press those same buttons. SQL_INICIAL_Filtro keeps the statement that each filter and the
 * row reload start from, while the ULTIMO_ and ULTIMA_ fields remember the filter in force. A
 * statement that fails to open is replaced by the previous one. The window releases its editor,
 * but only closes its query.
 */
#include "framework/C_EntryGrid2.h"

#include "database/Direitos.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CriterioFiltro.h"
#include "framework/ExportaLista.h"
#include "framework/OrdemDoServidor.h"
#include "framework/U_Erro.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/UsoDaJanela.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/ListConnection.h"
#include "platform/Nomes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {

// The marker is an SQL comment, so it travels inside the statement and shows where the ordering
// begins. The search for it is exact, letter case and spaces included.
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

bool temLinha(plat::Query* q) {
    return q && q->active() && !q->isEmpty();
}

// The statement of `q` ordered by `campo`: cut at the ordering marker (or wrapped whole the
// first time), then the marker and the new ordering on lines of their own.
void Reordena(plat::Query* q, const QString& ordem) {
    // The first time, SELECT A FROM T becomes SELECT * FROM (SELECT A FROM T) X, then the marker,
    // then the ordering. The next time the text is cut at the marker, so the wrapping is not
    // repeated and only the last line changes.
    QString sql = q->sqlText();
    const qsizetype marca = sql.indexOf(kMarcaOrderBy);
    if (marca >= 0) {
        // The line breaks before the marker go too, because one is added again below; otherwise
        // each click would leave one more blank line.
        sql.truncate(marca);
        while (sql.endsWith(QLatin1Char('\n'))) sql.chop(1);
    } else {
        // Wrapping keeps the clauses of the original statement inside the parentheses, so the new
        // ordering applies to its whole result.
        sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X");
    }
    CursorAmpulheta ampulheta;
    // Read before the close, while the query still has the fields of its open result; an inactive
    // query gives an empty list.
    const QStringList campos = q->active() ? q->fieldNames() : QStringList();
    q->close();
    q->setSqlText(sql + QLatin1Char('\n') + kMarcaOrderBy + QLatin1Char('\n') + ordem);
    // Field names and key are captured by value, because the query keeps this function and may
    // call it after Reordena has returned. The key is worked out once the new text is in place.
    plat::setSentRewrite(*q, [campos, chave = ChaveDeOrdem(*q)](const QString& texto) {
        return OrdemComDesempate(texto, campos, chave);
    });
    q->open();
}

}  // namespace

// Orders a grid that need not belong to a TF_EntryGrid2. It touches none of the window's filter
// fields, so a later filter does not know of this ordering.
void OrdenaPeloTitulo(plat::Grid* grade, const QString& campo) {
    plat::Query* q = grade ? grade->dataSet() : nullptr;
    if (!q || campo.isEmpty()) return;
    // Reopening would drop a row being typed or changes not yet written: such a list keeps
    // its order until they are saved.
    if (q->state() == plat::DataSetState::Insert || q->state() == plat::DataSetState::Edit ||
        q->updatesPending())
        return;
    // No direction is written, and SQL then sorts ascending: a second click on the same title
    // gives the same order instead of reversing it.
    Reordena(q, QStringLiteral("ORDER BY ") + filtro::NomeAspas(filtro::NomeColuna(campo)));
}

// ---------------------------------------------------------------------------------------

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setKeyPreview(true);

    // The captions start empty; retranslateUi fills them at the end of the constructor and again
    // at each language change.
    B_Novo = NovoBotao(QStringLiteral("B_Novo"), {}, {});
    B_Altera = NovoBotao(QStringLiteral("B_Altera"), {}, {});
    B_Exclui = NovoBotao(QStringLiteral("B_Exclui"), {}, {});
    B_Filtro = NovoBotao(QStringLiteral("B_Filtro"), {}, {});
    B_Print = NovoBotao(QStringLiteral("B_Print"), {}, {});
    B_Sair = NovoBotao(QStringLiteral("B_Sair"), {}, {});
    // Printing stays off until DefineGrade names a grid to print.
    B_Print->setEnabled(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* nome, const QKeySequence& atalho) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(nome));
        // An item without a shortcut is added to the popup menu only, not to the window.
        if (!atalho.isEmpty()) {
            a->setShortcut(atalho);
            a->setShortcutContext(Qt::WindowShortcut);
            // Window-wide: they win over the keys of the focused control.
            addAction(a);
        }
        PopupMenu1->addAction(a);
        return a;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    auto* exporta = item("Exporta1", {});
    // Export has no toolbar button, so its item calls the function directly.
    plat::connectGuarded(exporta, &QAction::triggered, this, [this](bool) { ExportaLista(this); });
    PopupMenu1->addSeparator();
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator();
    Permisses1 = item("Permisses1", {});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    auto botao = [this](QToolButton* b, auto fn) {
        plat::connectGuarded(b, &QToolButton::clicked, this, [fn](bool) { fn(); });
    };
    // A new record's use may write anything once the right was checked; the editor narrows
    // an alteration's from the rights it reads; a delete only deletes.
    const plat::WriteGrant exclusao = plat::WriteGrant::kinds(false, false, true);
    botao(B_Novo, [this] { UsaLista(this, plat::WriteGrant::all(), [this] { B_NovoClick(); }); });
    botao(B_Altera,
          [this] { UsaLista(this, plat::WriteGrant::all(), [this] { B_AlteraClick(); }); });
    botao(B_Exclui, [this, exclusao] { UsaLista(this, exclusao, [this] { B_ExcluiClick(); }); });
    botao(B_Filtro, [this] { B_FiltroClick(); });
    botao(B_Print, [this] { B_PrintClick(); });
    botao(B_Sair, [this] { B_SairClick(); });
    auto menu = [this](QAction* a, auto fn) {
        plat::connectGuarded(a, &QAction::triggered, this, [fn](bool) { fn(); });
    };
    menu(Novo1, [this] { Novo1Click(); });
    menu(Altera1, [this] { Altera1Click(); });
    menu(Exclui1, [this] { Exclui1Click(); });
    menu(Filtro1, [this] { Filtro1Click(); });
    menu(Imprime1, [this] { Imprime1Click(); });
    menu(Sair1, [this] { Sair1Click(); });
    Imprime1->setEnabled(false);

    // Has to come after the buttons and menu items are created, since it sets the text of each
    // one.
    retranslateUi();
}

// FormDestroy leaves editor_ null after releasing it, so an editor is not released a second time
// here.
TF_EntryGrid2::~TF_EntryGrid2() {
    // A window freed without LiberaJanela still frees its editor.
    if (editor_) LiberaJanela()(std::exchange(editor_, nullptr));
}

// The translation context is always TF_EntryGrid2, so derived windows share these translations.
// QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in the loop, in the
// language in use at that moment.
void TF_EntryGrid2::retranslateUi() {
    const struct {
        QToolButton* b;
        QAction* a;
        const char* texto;
        const char* dica;
    } itens[] = {{B_Novo, Novo1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Novo"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Cria um novo registro")},
                 {B_Altera, Altera1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Altera"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Altera o registro corrente")},
                 {B_Exclui, Exclui1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Exclui"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Exclui o registro corrente")},
                 {B_Filtro, Filtro1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Filtro"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Filtra os dados")},
                 {B_Print, Imprime1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Imprime"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Imprime relatório de conferência")},
                 {B_Sair, Sair1, QT_TRANSLATE_NOOP("TF_EntryGrid2", "&Sair"),
                  QT_TRANSLATE_NOOP("TF_EntryGrid2", "Fechar a tela")}};
    for (const auto& i : itens) {
        i.b->setText(QCoreApplication::translate("TF_EntryGrid2", i.texto));
        i.b->setToolTip(QCoreApplication::translate("TF_EntryGrid2", i.dica));
        i.a->setText(QCoreApplication::translate("TF_EntryGrid2", i.texto));
    }
    // Must follow the loop, which has just written the ordinary caption. Without the alter right
    // the editor opens read-only, and the button says so.
    if (NO_Update) B_Altera->setText(QCoreApplication::translate("TF_EntryGrid2", "&Visualiza"));
    Permisses1->setText(QCoreApplication::translate("TF_EntryGrid2", "Permissões"));
    // The constructor keeps no member for this item, so it is found by its object name; renaming
    // it there would leave it without text.
    if (auto* exporta = findChild<QAction*>(QStringLiteral("Exporta1"), Qt::FindDirectChildrenOnly))
        exporta->setText(QCoreApplication::translate("TF_EntryGrid2", "E&xportar"));
}

void TF_EntryGrid2::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TF_JanelaBase::changeEvent(e);
}

// Call it once for each grid. Every call adds connections, and a second one for the same grid
// would handle each title click twice, turning the order round and back again.
void TF_EntryGrid2::DefineGrade(plat::Grid* grade, bool imprime) {
    grade_ = grade;
    plat::connectGuarded(
        grade, &plat::Grid::titleClicked, this,
        [this, grade](const QString& campo, int) { OnCliqueTitulo(grade, campo); });
    // Going through the button keeps its enabled state and its write use in force for the double
    // click.
    plat::connectGuarded(grade, &plat::Grid::rowDoubleClicked, this,
                         [this](int) { B_Altera->click(); });
    if (!imprime) return;
    Grid = grade;
    B_Print->setEnabled(true);
    Imprime1->setEnabled(true);
}

void TF_EntryGrid2::DefineEditor(TF_DetailGrid2* editor) {
    // The window owns its editor: a different one passed in releases the old, while passing the
    // same one again changes nothing.
    if (editor_ && editor_ != editor) LiberaJanela()(editor_);
    editor_ = editor;
}

// ---------------------------------------------------------------------------------------
// Window events

void TF_EntryGrid2::FormCreate() {
    TF_JanelaBase::FormCreate();
}

// The order matters: the starting statement is stored before a filter can change it, and the
// rights are applied before the rows are fetched. On a later show the stored statement is no
// longer empty, so a filtered text does not replace it.
void TF_EntryGrid2::FormShow() {
    TF_JanelaBase::FormShow();
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // The statement as the window first showed it: filters always start from it.
    if (SQL_INICIAL_Filtro.isEmpty() && MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    // Lets waiting events, painting included, run before the open below, which may take a while.
    QCoreApplication::processEvents();
    AplicaDireitos();
    // A query that is already open is left as it is, with its current row.
    if (MainTable && !MainTable->active()) {
        CursorAmpulheta ampulheta;
        MainTable->open();
    }
}

// Reads the user's rights and sets the buttons by them. B_Altera is not disabled here even without
// the alter right, because it then serves to view the record.
void TF_EntryGrid2::AplicaDireitos() {
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Exclui->setEnabled(!NO_Delete);
    // The items copy the state of their buttons, so the buttons must be set first.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    // The caption of B_Altera depends on NO_Update, which has just been read.
    retranslateUi();
}

void TF_EntryGrid2::FormDestroy() {
    // The query is only closed; this class does not delete it.
    if (MainTable) MainTable->close();
    if (editor_) LiberaJanela()(std::exchange(editor_, nullptr));
    TF_JanelaBase::FormDestroy();
}

void TF_EntryGrid2::FormKeyPress(QChar& Key) {
    TF_JanelaBase::FormKeyPress(Key);
    // Enter moves on, in the grid too.
    if (Key != QChar(u'\r')) return;
    // Emptying the key, passed by reference, keeps Enter from also reaching the focused control.
    // The base handler ran first, so a key it has already emptied does not get this far.
    Key = QChar();
    focusNextChild();
}

// ---------------------------------------------------------------------------------------
// Entry operations

void UsaLista(const TF_EntryGrid2* lista, const plat::WriteGrant& permitido,
              const std::function<void()>& acao) {
    plat::Query* q = lista->MainTable;
    // The use lasts until `acao` returns. The editor is shown modally inside it, so the permission
    // covers the whole time the editor is open.
    plat::WriteUse uso(q ? q->database() : nullptr, permitido, plat::WriteUse::Nesting::Own);
    acao();
}

// A forbidden entry: its message and the silent abort.
void TF_EntryGrid2::B_NovoClick() {
    if (NO_Insert) plat::refuseWrite(plat::WriteKind::Insert);
    Novo();
}

void TF_EntryGrid2::B_ExcluiClick() {
    if (NO_Delete) plat::refuseWrite(plat::WriteKind::Delete);
    Exclui();
}

void TF_EntryGrid2::B_AlteraClick() {
    // A user without alter rights gets the editor read-only (the editor reads the rights).
    if (editor_ && temLinha(MainTable)) editor_->AlteraRegistro(MainTable);
}

// Needs a query but no current row, so the first record of an empty list can be created this way.
void TF_EntryGrid2::Novo() {
    if (editor_ && MainTable) editor_->NovoRegistro(MainTable);
}

// The question to the user is asked by ExcluiRegistro, so nothing is asked when there is no row to
// delete.
void TF_EntryGrid2::Exclui() {
    if (editor_ && temLinha(MainTable)) editor_->ExcluiRegistro(MainTable);
}

void TF_EntryGrid2::B_SairClick() {
    close();
}

// The menu handlers press the button instead of calling its handler: click() does nothing on a
// disabled button, and the write use is opened on the way.
void TF_EntryGrid2::Novo1Click() {
    B_Novo->click();
}
void TF_EntryGrid2::Altera1Click() {
    B_Altera->click();
}
void TF_EntryGrid2::Exclui1Click() {
    B_Exclui->click();
}
void TF_EntryGrid2::Filtro1Click() {
    B_Filtro->click();
}
void TF_EntryGrid2::Imprime1Click() {
    B_Print->click();
}
void TF_EntryGrid2::Sair1Click() {
    B_Sair->click();
}

// ---------------------------------------------------------------------------------------
// Filter, title click, row reload, listing

void TF_EntryGrid2::B_FiltroClick() {
    // Passes on the condition last set through AplicaFiltro, so a filter chosen by the user is
    // combined with it and does not drop it.
    ExecutaFiltro(false, ULTIMA_CONDICAO_EXTRA);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    ExecutaFiltro(true, Condicao);
}

// Builds the new statement from SQL_INICIAL_Filtro and the remembered criterion, not from the text
// in force, so filters replace each other instead of nesting. The new filter is recorded and
// opened, and `volta` undoes both if the statement fails.
void TF_EntryGrid2::ExecutaFiltro(bool oculto, const QString& condicaoExtra) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (!MainTableFiltro) return;
    if (SQL_INICIAL_Filtro.isEmpty()) SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    const QString atual = MainTableFiltro->sqlText();

    JanelaPtr<TF_FiltroGlobal> f(CriaJanela<TF_FiltroGlobal>(this));
    f->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    f->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    f->CONDICAO_EXTRA = condicaoExtra;
    f->DefineOrdenacao(ULTIMO_ORDER_BY_Filtro);
    QString novo;
    f->Filtro(MainTableFiltro, oculto, novo);
    // The results are copied out because f.reset() destroys the builder before they are used.
    const QList<std::array<QVariant, 3>> parametros = f->ParametersValues;
    const QString criterio = f->MemoWhere->toPlainText();
    const QString ordem = f->OrdenacaoTexto();
    f.reset();

    // Letter case matters: a value typed in other case is another filter.
    if (novo == atual) return;
    // The builder's check never reads a row, so a criterion that fails only on rows (text
    // compared with a number) reaches the open: the list then goes back to what it showed.
    const QString criterioAntes = ULTIMO_CRITERIO_Filtro;
    const QString ordemAntes = ULTIMO_ORDER_BY_Filtro;
    const QString extraAntes = ULTIMA_CONDICAO_EXTRA;
    // Copies of the parameters, since a new SQL text may bring a different set; `volta` needs the
    // old values to reopen the old statement.
    std::vector<plat::Param> parametrosAntes;
    for (int i = 0; i < MainTableFiltro->params().count(); ++i)
        parametrosAntes.push_back(MainTableFiltro->params()[i]);
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only AplicaFiltro changes the extra condition; the filter button merely reuses the stored
    // one.
    if (oculto) ULTIMA_CONDICAO_EXTRA = condicaoExtra;

    // Put back when the new statement fails, at its opening or, read on a connection of
    // the list's own, in the rest of its rows after the first screen.
    plat::Query* lista = MainTableFiltro;
    // Everything but the window and the query is captured by value, because the copy given to
    // setRestFailure can run long after this function has returned.
    auto volta = [this, lista, atual, parametrosAntes, criterioAntes, ordemAntes,
                  extraAntes](const std::exception& e) {
        ULTIMO_CRITERIO_Filtro = criterioAntes;
        ULTIMO_ORDER_BY_Filtro = ordemAntes;
        ULTIMA_CONDICAO_EXTRA = extraAntes;
        try {
            lista->close();
            lista->setSqlText(atual);
            // Matched by name after the old text is back, as the parameters belong to that text; a
            // name not found there is skipped.
            for (const plat::Param& p : parametrosAntes)
                if (plat::Param* q = lista->params().findParam(p.name())) *q = p;
            lista->open();
        } catch (const std::exception&) {
            // The filter's failure is the one to report; the list stays as the reopen left it.
        }
        // Reported last, when the earlier filter and rows have already been put back as far as
        // possible.
        TF_FiltroGlobal::RecusaFiltro(TF_Erro::TextoDaExcecao(e));
    };

    CursorAmpulheta ampulheta;
    try {
        MainTableFiltro->close();
        MainTableFiltro->setSqlText(novo);
        // Each entry holds the value at 0 and the parameter name at 1. Values go in after the new
        // text, which defines the parameters, and before the open, which uses them.
        for (const auto& p : parametros)
            if (plat::Param* q = MainTableFiltro->params().findParam(p[1].toString()))
                q->setValue(p[0]);
        MainTableFiltro->open();
    } catch (const plat::EAbort&) {
        // Caught ahead of std::exception, so an abort goes on to the caller without `volta` and
        // its message.
        throw;
    } catch (const std::exception& e) {
        volta(e);
    }
    plat::setRestFailure(*MainTableFiltro, [volta](const plat::EDatabaseError& e) { volta(e); });
}

void TF_EntryGrid2::OnCliqueTitulo(plat::Grid* grade, const QString& campo) {
    plat::Query* q = grade ? grade->dataSet() : nullptr;
    if (!q || campo.isEmpty()) return;
    const QString nome = filtro::NomeAspas(filtro::NomeColuna(campo));
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    const QString desc = QStringLiteral(" DESC /* ORDER DESC */");
    const QString porNome = QStringLiteral("ORDER BY ") + nome;
    // The statement itself remembers the direction. A first click on a column writes ASC with its
    // comment; the second finds exactly that text and writes DESC; the third no longer finds it
    // and goes back to ASC. Another column starts at ASC.
    const QString direcao = q->sqlText().contains(porNome + asc) ? desc : asc;
    Reordena(q, porNome + direcao);
    // Only the column name is remembered, without direction, for the next filter to start from. A
    // grid on some other query leaves the filter's ordering alone.
    if (q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = nome;
}

// Reads the current row again by its key and copies the values into the list, without reopening it
// and losing the position. pChaveUnica names a field of MainTable and goes into the SQL as it
// stands, so it must be a valid column name.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    if (!temLinha(MainTable)) return;
    plat::UpdateSql* upd = MainTable->updateObject();
    const QStringList modifica = upd ? upd->modifySql : QStringList();
    auto devolve = qScopeGuard([&] {
        if (upd) upd->modifySql = modifica;
    });

    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    // Searches the starting statement, not the filtered one, so the row is found even if its new
    // values no longer meet the filter.
    q.setSql({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"),
              QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    plat::Params& ps = q.params();
    // The key comes last in the text, so the parameters before it line up with MainTable's by
    // position. With two in the starting statement, 0 and 1 are copied from there and 2 takes the
    // key of the current row.
    for (int i = 0; i < ps.count(); ++i) {
        if (ps[i].name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0)
            ps[i].setValue(MainTable->fieldByName(pChaveUnica).value());
        else if (i < MainTable->params().count())
            ps[i].setValue(MainTable->params()[i].value());
    }
    q.open();
    // A row no longer in the database, or a query without an update object, leaves the list as it
    // was.
    if (q.isEmpty() || !upd) return;
    // The row takes the database's values through a write that changes nothing: no data of
    // the user's, so no use's permission applies.
    upd->modifySql = QStringList{QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")};
    plat::WriteExempt isento(MainTable->database());
    MainTable->edit();
    // Values are matched by position, so both queries must list their fields in the same order.
    // The smaller count keeps the loop within both when one has more fields.
    const int n = std::min(q.fieldCount(), MainTable->fieldCount());
    for (int i = 0; i < n; ++i) MainTable->field(i).setValue(q.field(i).value());
    // Post puts the row in the cache, applyUpdates runs the statement that changes nothing, and
    // commitUpdates clears the cache, so the row does not stay pending.
    MainTable->post();
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}

void TF_EntryGrid2::B_PrintClick() {
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    // The report is freed on every path, a failing preview included.
    auto imprime = [&titulo](auto relatorio, auto* grade) {
        relatorio->CriaRelatorio(grade);
        relatorio->QRLabel1->setText(titulo);
        relatorio->Preview();
    };
    // The first view that is set wins, in this order, and with none set nothing is printed. Grid
    // comes from DefineGrade, and only when it was called with `imprime` true.
    if (Grid)
        imprime(std::make_unique<TF_Listagem>(this), Grid);
    else if (cxGridTV)
        imprime(std::make_unique<TF_Listagem5>(this), cxGridTV);
    else if (cxGridBandTV)
        imprime(std::make_unique<TF_Listagem5>(this), cxGridBandTV);
}

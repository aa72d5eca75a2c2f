#include "framework/C_DetailGrid2.h"

#include "database/Direitos.h"
#include "database/Rotinas.h"
#include "framework/UsoDaJanela.h"
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Transaction.h"
#include "platform/WritePermission.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

TF_DetailGridBase::TF_DetailGridBase(QWidget* parent) : TF_JanelaBase(parent) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setKeyPreview(true);

    B_Novo = NovoBotao(QStringLiteral("B_Novo"), {}, {});
    B_Grava = NovoBotao(QStringLiteral("B_Grava"), {}, {});
    B_Sair = NovoBotao(QStringLiteral("B_Sair"), {}, {});

    auto acao = [this](QMenu* menu, const char* nome, const QKeySequence& atalho, bool daJanela) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        menu->addAction(a);
        // Window-wide: they win over the keys of the focused control.
        if (daJanela) addAction(a);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = acao(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert), true);
    Grava1 = acao(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S), true);
    PopupMenu1->addSeparator();
    Sair1 = acao(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape), true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = acao(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert), false);
    Modifica1 = acao(PopupMenu2, "Modifica1", QKeySequence(Qt::ALT | Qt::Key_Return), false);
    Exclui1 = acao(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), false);

    plat::connectGuarded(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    plat::connectGuarded(B_Grava, &QToolButton::clicked, this, [this](bool) { B_GravaClick(); });
    plat::connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    plat::connectGuarded(Novo1, &QAction::triggered, this, [this](bool) { Novo1Click(); });
    plat::connectGuarded(Grava1, &QAction::triggered, this, [this](bool) { Grava1Click(); });
    plat::connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });

    OnShow = [this] { FormShow(); };
}

TF_DetailGridBase::~TF_DetailGridBase() = default;

void TF_DetailGridBase::AplicaTextos(const Textos& t) {
    B_Novo->setText(t.novo);
    B_Novo->setToolTip(t.dicaNovo);
    B_Grava->setText(t.grava);
    B_Grava->setToolTip(t.dicaGrava);
    B_Sair->setText(t.sair);
    B_Sair->setToolTip(t.dicaSair);
    Novo1->setText(t.novo);
    Grava1->setText(t.grava);
    Sair1->setText(t.sair);
    Adiciona1->setText(t.adiciona);
    Modifica1->setText(t.modifica);
    Exclui1->setText(t.exclui);
}

void TF_DetailGridBase::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TF_JanelaBase::changeEvent(e);
}

bool TF_DetailGridBase::Editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Insert || q->state() == plat::DataSetState::Edit);
}

// ---------------------------------------------------------------------------------------
// Entry operations

void TF_DetailGridBase::AtualizaDireitos() {
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

namespace {

// The table of the record an update object writes: the one its delete (else insert, else
// modify) statement names.
QString TabelaDoRegistro(plat::Query* q) {
    const plat::UpdateSql* upd = q ? q->updateObject() : nullptr;
    if (!upd) return {};
    for (const QStringList* sql : {&upd->deleteSql, &upd->insertSql, &upd->modifySql}) {
        const QList<plat::StatementWrite> escritas =
            plat::statementWrites(sql->join(QLatin1Char('\n')));
        if (!escritas.isEmpty()) return escritas.first().table;
    }
    return {};
}

// The use in progress of each editor, while an entry lasts.
struct UsoDoEditor {
    plat::WriteUse* uso = nullptr;
    bool novo = false;  // entered by "&Novo", or turned into a new record's use
};
QHash<const TF_DetailGridBase*, UsoDoEditor>& usos() {
    static QHash<const TF_DetailGridBase*, UsoDoEditor> h;
    return h;
}
UsoDoEditor usoDe(const TF_DetailGridBase* e) {
    return usos().value(e);
}

// One entry's write permission, nested in the caller's use, for as long as the entry lasts.
class Uso {
public:
    Uso(const TF_DetailGridBase* e, plat::Query* q, const plat::WriteGrant& g, bool novo)
        : editor_(e), uso_(q->database(), g), antes_(usos().value(e)) {
        usos()[e] = {&uso_, novo};
    }
    ~Uso() {
        if (antes_.uso)
            usos()[editor_] = antes_;
        else
            usos().remove(editor_);
    }
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

private:
    const TF_DetailGridBase* editor_;
    plat::WriteUse uso_;
    UsoDoEditor antes_;
};

}  // namespace

bool UsoSomenteLeitura(const TF_DetailGridBase* editor) {
    const UsoDoEditor u = usoDe(editor);
    return u.uso && !u.uso->allows(plat::WriteKind::Update);
}

bool UsoPermiteExcluirRegistro(const TF_DetailGridBase* editor) {
    const UsoDoEditor u = usoDe(editor);
    return !u.uso || u.uso->allows(plat::WriteKind::Delete, TabelaDoRegistro(editor->MainTable));
}

void TF_DetailGridBase::MostraEdicao() {
    ShowModal();
    if (Editando(MainTable)) MainTable->cancel();
    // Nothing typed in a use that may not write stays behind for a later save to write.
    if (UsoSomenteLeitura(this) && MainTable->updatesPending()) MainTable->cancelUpdates();
}

void TF_DetailGridBase::NovoRegistro(plat::Query* MTable) {
    AtualizaDireitos();
    SavedObjects.Desfaz(OnShow);
    MainTable = MTable;
    SaveObjectsNow = false;
    // The new record is the use's own: it may be rewritten and removed in it.
    Uso uso(this, MTable, plat::WriteGrant::all(), true);
    Novo();
    MostraEdicao();
}

void TF_DetailGridBase::AlteraRegistro(plat::Query* MTable) {
    MainTable = MTable;
    AtualizaDireitos();
    if (!OnShow && SavedObjects.ShowSalvo()) OnShow = SavedObjects.ShowSalvo();
    SaveObjectsNow = NO_Update;
    // Its sub-records freely; the record itself is created or deleted only with that right.
    plat::WriteGrant g = NO_Update ? plat::WriteGrant::none() : plat::WriteGrant::all();
    g.recordTable = TabelaDoRegistro(MTable);
    g.recordInsert = !NO_Insert;
    g.recordRemove = !NO_Delete;
    Uso uso(this, MTable, g, false);
    Altera();
    MostraEdicao();
}

void TF_DetailGridBase::ConsultaRegistro(plat::Query* MTable) {
    MainTable = MTable;
    Uso uso(this, MTable, plat::WriteGrant::none(), false);
    const std::array<QObject*, 4> itens{B_Grava, B_Novo, Grava1, Novo1};
    std::array<bool, 4> antes{};
    for (size_t i = 0; i < itens.size(); ++i) {
        antes[i] = TSomenteLeitura::Habilitado(itens[i]);
        TSomenteLeitura::Habilita(itens[i], false);
    }
    // Typing in a bound edit starts an edit on its own (auto-edit); it was never meant to
    // be saved, and left behind it would be posted by the caller's next scroll.
    const bool jaEditava = Editando(MTable);
    const bool jaPendente = MTable->updatesPending();
    consultando_ = true;
    auto devolve = qScopeGuard([&] {
        consultando_ = false;
        if (!jaEditava && Editando(MTable)) MTable->cancel();
        // A save refused in the consultation leaves its row in the cache: dropped too.
        if (!jaPendente && MTable->updatesPending()) MTable->cancelUpdates();
        for (size_t i = 0; i < itens.size(); ++i)
            TSomenteLeitura::Habilita(itens[i], EstadoAposConsulta(antes[i]));
    });
    ShowModal();
}

void TF_DetailGridBase::ExcluiAtual(plat::Query* MTable) {
    MainTable = MTable;
    // The record and what its delete removes; inside an editor's use, only what that use
    // allows besides (the record itself needs the delete right there).
    Uso uso(this, MTable, plat::WriteGrant::kinds(false, false, true), usoDe(this).novo);
    NaTransacao(
        true, [this] { MainTable->deleteRecord(); }, [this] { Cancela(); });
}

void TF_DetailGridBase::NaTransacao(bool excluindo, const std::function<void()>& altera,
                                    const std::function<void()>& desfaz) {
    // The caller's transaction, when there is one, carries the write and its end.
    try {
        plat::Transaction t(MainTable->database());
        altera();
        MainTable->applyUpdates();
        if (OnCommit) OnCommit(excluindo);
        t.commit();
    } catch (...) {
        // A transaction of our own is rolled back by now; a joined one is left to its
        // owner, whom the failure reaches. The first failure is the one the user must see:
        // an undo step that fails as well does not take its place.
        try {
            desfaz();
        } catch (...) {
        }
        throw;
    }
    MainTable->commitUpdates();
}

// ---------------------------------------------------------------------------------------
// Editing the row

void TF_DetailGridBase::Novo() {
    MainTable->insert();
}
void TF_DetailGridBase::Altera() {
    MainTable->edit();
}
void TF_DetailGridBase::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGridBase::Grava() {
    NaTransacao(
        false, [this] { MainTable->post(); },
        [this] {
            // The cache keeps the row unwritten, so the user can correct it and save again.
            if (!Editando(MainTable)) Altera();
        });
}

void TF_DetailGridBase::DevolveFoco(QWidget* alvo) {
    if (alvo && alvo->isVisible() && alvo->isEnabled() && alvo->focusPolicy() != Qt::NoFocus)
        alvo->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGridBase::SaiDeOutroControle(QWidget*) {}

void TF_DetailGridBase::ExecutaOnExit() {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != this) return;
    plat::DataAware* controle = plat::dataAware(foco);
    if (!controle) {
        SaiDeOutroControle(foco);
        return;
    }
    QPointer<QWidget> alvo(foco);
    auto devolve = qScopeGuard([alvo] { DevolveFoco(alvo); });
    plat::ExitHandlerOff desligado(*controle);
    // A value the field refuses stops here, before the focus moves.
    controle->updateRecord();
    foco->clearFocus();
    desligado.runOnce();
}

// ---------------------------------------------------------------------------------------
// Window events

void TF_DetailGridBase::FormCreate() {
    TF_JanelaBase::FormCreate();
    // A window built with plain `new` runs this at its first show: a hook its caller set
    // before then stays, or a save would skip it and still report success.
    if (!OnCommit) OnCommit = [](bool) {};
    if (!OnCancel) OnCancel = [] {};
}

QWidget* TF_DetailGridBase::CampoInicial() const {
    QWidget* campo = FirstTabField.data();
    if (!campo || !campo->isVisible() || campo->focusPolicy() == Qt::NoFocus) return nullptr;
    return campo;
}

void TF_DetailGridBase::FormShow() {
    TF_JanelaBase::FormShow();
}

void TF_DetailGridBase::FormActivate() {
    if (!SaveObjectsNow) return;
    if (!isVisible()) show();
    SavedObjects.Aplica(this, OnShow, {B_Sair, Sair1});
    SaveObjectsNow = false;
}

bool TF_DetailGridBase::FormClose() {
    // A consultation saves nothing: what was typed is dropped once the window has closed.
    if (!MainTable || NO_Update || consultando_ || UsoSomenteLeitura(this)) return true;
    AntesDaPergunta();
    if (!MainTable->cachedUpdates() ||
        !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    switch (
        plat::MessageDlg(PerguntaGravar(), plat::MsgDlgType::Confirmation, plat::mbYesNoCancel)) {
        case plat::mrYes:
            Grava();
            return true;
        case plat::mrNo:
            Cancela();
            return true;
        default:
            return false;
    }
}

void TF_DetailGridBase::FormKeyPress(QChar& Key) {
    TF_JanelaBase::FormKeyPress(Key);
    TrataEnter(Key, {.memoRecebeEnter = true});
}

void TF_DetailGridBase::showEvent(QShowEvent* e) {
    // The base's show would run FormShow itself; here the show handler may have been taken
    // away by the read-only switch.
    QDialog::showEvent(e);
    ExecutaFormCreate();
    if (!centrado_ && !testAttribute(Qt::WA_Moved)) {
        centrado_ = true;
        if (QScreen* tela = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(tela->availableGeometry().center());
            move(r.topLeft());
        }
    }
    if (OnShow) plat::guard(OnShow);
    // Activation may come before or without the platform's activate event.
    plat::guard([this] { FormActivate(); });
}

bool TF_DetailGridBase::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) plat::guard([this] { FormActivate(); });
    return TF_JanelaBase::event(e);
}

void TF_DetailGridBase::closeEvent(QCloseEvent* e) {
    bool fecha = false;
    plat::guard([&] { fecha = FormClose(); });
    if (!fecha) {
        e->ignore();
        return;
    }
    TF_JanelaBase::closeEvent(e);
}

void TF_DetailGridBase::B_NovoClick() {
    // Entered to alter, a new record needs the insert right; from then on the use is the new
    // record's.
    const UsoDoEditor u = usoDe(this);
    if (u.uso && !u.novo && NO_Insert) plat::refuseWrite(plat::WriteKind::Insert);
    Grava();
    if (u.uso && !u.novo) {
        u.uso->setGrant(plat::WriteGrant::all());
        usos()[this].novo = true;
    }
    Novo();
    if (OnShow) OnShow();
}

void TF_DetailGridBase::B_GravaClick() {
    Grava();
    close();
}

void TF_DetailGridBase::B_SairClick() {
    close();
}
void TF_DetailGridBase::Novo1Click() {
    B_Novo->click();
}
void TF_DetailGridBase::Grava1Click() {
    B_Grava->click();
}
void TF_DetailGridBase::Sair1Click() {
    B_Sair->click();
}

// ---------------------------------------------------------------------------------------

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_DetailGridBase(parent) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    retranslateUi();
}

void TF_DetailGrid2::retranslateUi() {
    AplicaTextos({tr("&Novo"), tr("Grava e insere um novo registro"), tr("&Grava"),
                  tr("Grava e fecha a tela"), tr("&Sair"), tr("Fechar a tela"), tr("&Adiciona"),
                  tr("&Modifica"), tr("&Exclui")});
}

QString TF_DetailGrid2::PerguntaGravar() const {
    return QStringLiteral("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    TF_DetailGridBase::Grava();
}

void TF_DetailGrid2::FormShow() {
    TF_DetailGridBase::FormShow();
    QWidget* campo = CampoInicial();
    if (!campo || !campo->isEnabled()) return;
    try {
        campo->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception&) {
        // The first focus is a convenience; the window opens anyway.
    }
}

void TF_DetailGrid2::ExcluiRegistro(plat::Query* MTable) {
    if (plat::MessageDlg(QStringLiteral("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    ExcluiAtual(MTable);
}

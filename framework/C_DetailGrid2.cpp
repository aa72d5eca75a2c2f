#include "framework/C_DetailGrid2.h"

#include "database/Rotinas.h"
#include "platform/DataControls.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/Transaction.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

bool editando(const plat::Query* q) {
    return q &&
           (q->state() == plat::DataSetState::Insert || q->state() == plat::DataSetState::Edit);
}

// The platform's class name of the kinds the read-only switch acts on; only these exact
// kinds (not their subclasses) are switched.
QString classePlataforma(const QObject* o) {
    const QByteArray nome = o->metaObject()->className();
    if (nome == "QToolButton") return QStringLiteral("TSpeedButton");
    if (nome == "QAction") return QStringLiteral("TMenuItem");
    if (nome == "TDBGrid") return QStringLiteral("TDBGrid");
    return {};
}

bool habilitado(const QObject* o) {
    if (const auto* w = qobject_cast<const QWidget*>(o)) return w->isEnabled();
    if (const auto* a = qobject_cast<const QAction*>(o)) return a->isEnabled();
    return false;
}

void habilita(QObject* o, bool on) {
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
}

}  // namespace

TF_DetailGridBase::TF_DetailGridBase(Geracao geracao, QWidget* parent)
    : TF_JanelaBase(parent), geracao_(geracao) {
    setObjectName(geracao == Geracao::G2 ? QStringLiteral("F_DetailGrid2")
                                         : QStringLiteral("F_DetailGrid5"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setKeyPreview(true);

    QAction* separador1 = geracao == Geracao::G5 ? ToolBar1->addSeparator() : nullptr;
    B_Novo = NovoBotao(QStringLiteral("B_Novo"), {}, {});
    B_Grava = NovoBotao(QStringLiteral("B_Grava"), {}, {});
    QAction* separador2 = geracao == Geracao::G5 ? ToolBar1->addSeparator() : nullptr;
    B_Sair = NovoBotao(QStringLiteral("B_Sair"), {}, {});
    if (separador1) {
        separador1->setObjectName(QStringLiteral("Template_Separator1"));
        separador2->setObjectName(QStringLiteral("Template_Separator2"));
    }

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
    Modifica1 = acao(PopupMenu2, "Modifica1",
                     geracao == Geracao::G2 ? QKeySequence(Qt::ALT | Qt::Key_Return)
                                            : QKeySequence(Qt::Key_Return),
                     false);
    Exclui1 = acao(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), false);

    plat::connectGuarded(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    plat::connectGuarded(B_Grava, &QToolButton::clicked, this, [this](bool) { B_GravaClick(); });
    plat::connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    plat::connectGuarded(Novo1, &QAction::triggered, this, [this](bool) { Novo1Click(); });
    plat::connectGuarded(Grava1, &QAction::triggered, this, [this](bool) { Grava1Click(); });
    plat::connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });

    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_DetailGridBase::~TF_DetailGridBase() = default;

QString TF_DetailGridBase::texto(const char* fonte) const {
    return QCoreApplication::translate(
        geracao_ == Geracao::G2 ? "TF_DetailGrid2" : "TF_DetailGrid5", fonte);
}

void TF_DetailGridBase::retranslateUi() {
    const bool g2 = geracao_ == Geracao::G2;
    B_Novo->setText(texto("&Novo"));
    B_Novo->setToolTip(g2 ? texto("Grava e insere um novo registro")
                          : texto("Gravar e inserir um registro"));
    B_Grava->setText(texto("&Grava"));
    B_Grava->setToolTip(g2 ? texto("Grava e fecha a tela") : texto("Gravar e fechar a tela"));
    B_Sair->setText(texto("&Sair"));
    B_Sair->setToolTip(g2 ? texto("Fechar a tela") : texto("Fechar a janela"));
    Novo1->setText(texto("&Novo"));
    Grava1->setText(texto("&Grava"));
    Sair1->setText(texto("&Sair"));
    Adiciona1->setText(texto("&Adiciona"));
    Modifica1->setText(texto("&Modifica"));
    Exclui1->setText(texto("&Exclui"));
}

void TF_DetailGridBase::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TF_JanelaBase::changeEvent(e);
}

// ---------------------------------------------------------------------------------------
// Entry operations

void TF_DetailGridBase::LeDireitos() {
    plat::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(
        QStringLiteral("SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, "
                       "NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
                       "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q.open();
    NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asFloat() == 1.0;
    NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asFloat() == 1.0;
    NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asFloat() == 1.0;
}

void TF_DetailGridBase::DevolveEstados() {
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject& s = SavedObjects[size_t(i)];
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TDBGrid")) {
            if (auto* grade = qobject_cast<TDBGrid*>(s.SavedObject.data()))
                grade->setReadOnly(s.ReadOnly);
        } else {
            habilita(s.SavedObject, s.Enabled);
        }
    }
}

void TF_DetailGridBase::DesfazSomenteLeitura() {
    if (SavedObjectsCount > 0 && SavedObjects[0].OnShow) OnShow = SavedObjects[0].OnShow;
    DevolveEstados();
    SavedObjectsCount = 0;
}

void TF_DetailGridBase::MostraEdicao() {
    ShowModal();
    if (editando(MainTable)) MainTable->cancel();
}

void TF_DetailGridBase::NovoRegistro(plat::Query* MTable) {
    LeDireitos();
    DesfazSomenteLeitura();
    MainTable = MTable;
    SaveObjectsNow = false;
    Novo();
    MostraEdicao();
}

void TF_DetailGridBase::AlteraRegistro(plat::Query* MTable) {
    MainTable = MTable;
    LeDireitos();
    if (!OnShow && SavedObjects[0].OnShow) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    MostraEdicao();
}

void TF_DetailGridBase::ConsultaRegistro(plat::Query* MTable) {
    MainTable = MTable;
    const std::array<QObject*, 4> itens{B_Grava, B_Novo, Grava1, Novo1};
    std::array<bool, 4> antes{};
    for (size_t i = 0; i < itens.size(); ++i) {
        antes[i] = habilitado(itens[i]);
        habilita(itens[i], false);
    }
    auto devolve = qScopeGuard([&] {
        for (size_t i = 0; i < itens.size(); ++i)
            habilita(itens[i], geracao_ == Geracao::G2 || antes[i]);
    });
    ShowModal();
}

void TF_DetailGridBase::ExcluiAtual(plat::Query* MTable) {
    MainTable = MTable;
    NaTransacao(
        true, [this] { MainTable->deleteRecord(); }, [this] { Cancela(); });
}

void TF_DetailGridBase::NaTransacao(bool excluindo, const std::function<void()>& altera,
                                    const std::function<void()>& desfaz) {
    // The caller's transaction, when there is one, carries the write.
    try {
        plat::Transaction t(MainTable->database());
        altera();
        MainTable->applyUpdates();
        if (OnCommit) OnCommit(excluindo);
        t.commit();
    } catch (...) {
        desfaz();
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
    if (geracao_ == Geracao::G2) ExecutaOnExit();
    NaTransacao(
        false, [this] { MainTable->post(); },
        [this] {
            // The cache keeps the row unwritten, so the user can correct it and save again.
            if (!editando(MainTable)) Altera();
        });
}

void TF_DetailGridBase::ExecutaOnExit() {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != this) return;
    plat::DataAware* controle = plat::dataAware(foco);
    if (!controle && geracao_ == Geracao::G2) return;
    QPointer<QWidget> alvo(foco);
    auto devolve = qScopeGuard([alvo] {
        if (alvo && alvo->isVisible() && alvo->isEnabled() && alvo->focusPolicy() != Qt::NoFocus)
            alvo->setFocus(Qt::OtherFocusReason);
    });
    if (!controle) {
        foco->clearFocus();
        return;
    }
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
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (geracao_ == Geracao::G2) SavedObjectsCount = 0;
}

void TF_DetailGridBase::FormShow() {
    TF_JanelaBase::FormShow();
    QWidget* campo = FirstTabField.data();
    if (!campo || !campo->isVisible() || campo->focusPolicy() == Qt::NoFocus) return;
    if (geracao_ == Geracao::G5) {
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!campo->isEnabled()) return;
    try {
        campo->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception&) {
        // The first focus is a convenience; the window opens anyway.
    }
}

void TF_DetailGridBase::FormActivate() {
    if (!SaveObjectsNow) return;
    if (!isVisible()) show();
    // A switch still in effect is undone first, so that the states saved are the real ones.
    DevolveEstados();
    SavedObjects[0] = {};
    SavedObjects[0].SavedObject = this;
    SavedObjects[0].OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjectsCount = 1;
    for (QObject* o : findChildren<QObject*>()) {
        if (SavedObjectsCount > MaxSavedObjects) break;
        if (o == B_Sair || o == Sair1 || o->objectName().isEmpty() ||
            o->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString classe = classePlataforma(o);
        if (classe.isEmpty()) continue;
        TSavedObject& s = SavedObjects[size_t(SavedObjectsCount++)];
        s = {};
        s.SavedObject = o;
        s.SavedClass = classe;
        if (auto* grade = qobject_cast<TDBGrid*>(o)) {
            s.ReadOnly = grade->readOnly();
            grade->setReadOnly(true);
        } else {
            s.Enabled = habilitado(o);
            habilita(o, false);
        }
    }
    SaveObjectsNow = false;
}

bool TF_DetailGridBase::FormClose() {
    if (!MainTable || NO_Update) return true;
    if (geracao_ == Geracao::G5 && editando(MainTable)) ExecutaOnExit();
    if (!MainTable->cachedUpdates() ||
        !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    const QString pergunta = geracao_ == Geracao::G2
                                 ? QStringLiteral("Dados alterados. Deseja gravar o registro?")
                                 : texto("Dados alterados. Deseja gravar o registro?");
    switch (plat::MessageDlg(pergunta, plat::MsgDlgType::Confirmation, plat::mbYesNoCancel)) {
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
    if (geracao_ == Geracao::G5) ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow();
}

void TF_DetailGridBase::B_GravaClick() {
    if (geracao_ == Geracao::G5) ExecutaOnExit();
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

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_DetailGridBase(Geracao::G2, parent) {}

void TF_DetailGrid2::ExcluiRegistro(plat::Query* MTable) {
    if (plat::MessageDlg(QStringLiteral("Deseja excluir registro?"), plat::MsgDlgType::Confirmation,
                         plat::mbYesNo) != plat::mrYes)
        return;
    ExcluiAtual(MTable);
}

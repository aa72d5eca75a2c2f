/*
 * Gives windows a shared toolbar strip, creation and closing steps, and keyboard handling that
 * sees keys before the focused control does. The filter placed on the application sends a key to
 * FormKeyPress, whose overrides call TrataEnter; that may null the character, and the filter then
 * swallows the event. Escape takes another path: CriaSair registers an action on the window, the
 * filter lets its shortcut win, and the exit button is clicked. Closing ends in reject() and so in
 * a Cancel result. The two Global/Single pairs build on this base and differ in toolbar look and
 * in how Enter treats a memo.
 */
#include "framework/C_Global_Form.h"

#include "framework/Mnemonicos.h"
#include "framework/Tela.h"
#include "platform/DataControls.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Adds no behaviour of its own: the type itself is what TrataEnter tests to decide that Enter
// walks the columns.
TDBGrid::TDBGrid(QWidget* parent) : plat::Grid(parent) {}

namespace {

QFrame* painelBranco(const QString& nome, QWidget* pai) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    // Without this the frame would not paint the white set in its palette.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

bool ehMemo(QWidget* w) {
    return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// Next visible column of the current row, wrapping from the last to the first.
void proximaColuna(TDBGrid* grade) {
    QAbstractItemModel* modelo = grade->model();
    if (!modelo || modelo->columnCount() == 0) return;
    const QModelIndex atual = grade->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    // Also covers a model without rows, where linha is 0 and so is rowCount().
    if (linha >= modelo->rowCount()) return;
    const int colunas = modelo->columnCount();
    // With no current cell the search starts at -1, so its first candidate is column 0.
    int coluna = atual.isValid() ? atual.column() : -1;
    // With 4 columns, the current one 3 and column 0 hidden, the steps give (3+1)%4 = 0, skipped,
    // then 1, taken. The count bounds the loop when all columns are hidden.
    for (int i = 0; i < colunas; ++i) {
        coluna = (coluna + 1) % colunas;
        if (!grade->isColumnHidden(coluna)) break;
    }
    grade->setCurrentIndex(modelo->index(linha, coluna));
}

}  // namespace

// ---------------------------------------------------------------------------------------

TF_JanelaBase::TF_JanelaBase(QWidget* parent) : QDialog(parent) {
    // Replaces the dialog's default flags; minimize and maximize buttons are left out, and a
    // derived window adds what it needs.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("<Inserir um Título>"));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    Panel_ToolBar = painelBranco(QStringLiteral("Panel_ToolBar"), this);
    auto* faixa = new QVBoxLayout(Panel_ToolBar);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->setSpacing(0);
    Panel_TopToolBar = painelBranco(QStringLiteral("Panel_TopToolBar"), Panel_ToolBar);
    Panel_TopToolBar->setFixedHeight(4);
    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    faixa->addWidget(Panel_TopToolBar);
    faixa->addWidget(ToolBar1);
    faixa->addWidget(Bevel_Panel);
    raiz->addWidget(Panel_ToolBar);

    conteudo_ = new QWidget(this);
    conteudo_->setObjectName(QStringLiteral("Conteudo"));
    // The stretch of 1 gives spare height to the content and leaves the toolbar strip at its own
    // height.
    raiz->addWidget(conteudo_, 1);

    // Seen for every object: the key preview and the window's shortcuts need the keys of
    // the controls before the controls themselves.
    qApp->installEventFilter(this);
    new mnemonicos::Teclado(this);
}

TF_JanelaBase::~TF_JanelaBase() {
    qApp->removeEventFilter(this);
}

void TF_JanelaBase::setModalResult(int resultado) {
    // mrNone must not go through done(), which would hide the window and end its modal loop.
    if (resultado == plat::mrNone)
        setResult(resultado);
    else
        done(resultado);
}

int TF_JanelaBase::ShowModal() {
    setResult(plat::mrNone);
    return exec();
}

void TF_JanelaBase::reject() {
    // QDialog's own version would store Rejected, which is 0; callers compare with the platform's
    // mrCancel. close() on a visible dialog arrives here too.
    done(plat::mrCancel);
}

void TF_JanelaBase::ExecutaFormCreate() {
    if (criado_) return;
    // Set before the call, so that a show event arriving during FormCreate cannot start it again.
    // A FormCreate that fails is not retried either.
    criado_ = true;
    plat::guard([this] { FormCreate(); });
}

void TF_JanelaBase::FormCreate() {}
void TF_JanelaBase::FormShow() {}
void TF_JanelaBase::FormDestroy() {}
void TF_JanelaBase::FormKeyPress(QChar&) {}

void TF_JanelaBase::setKeyPreview(bool on) {
    keyPreview_ = on;
}

void TF_JanelaBase::setBordaFixa(bool fixa) {
    // Changing a window flag hides a window that is already visible, so call this before showing
    // it or show it again afterwards.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, fixa);
    layout()->setSizeConstraint(fixa ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

// The order of the tests matters: the grid comes first, then the memo, then the missing focus, and
// only a key that passes them all is consumed. A return before that leaves Key as it was, so the
// control still receives its Enter.
void TF_JanelaBase::TrataEnter(QChar& Key, const OpcoesEnter& opcoes) {
    if (Key != QChar(u'\r')) return;
    QWidget* foco = QApplication::focusWidget();
    // Focus in another window counts as no focus here.
    if (foco && foco->window() != this) foco = nullptr;
    // A cell being edited belongs to its grid.
    if (auto* grade = qobject_cast<TDBGrid*>(plat::Grid::of(foco))) {
        proximaColuna(grade);
        return;
    }
    if (foco && opcoes.memoRecebeEnter && ehMemo(foco)) return;
    if (opcoes.soComFoco && !foco) return;
    // Cleared before the focus moves: if an exit check throws, the caller's Key is already null
    // and the Enter is still swallowed.
    Key = QChar();
    if (!opcoes.ignoraFalha) {
        focusNextChild();
        return;
    }
    try {
        focusNextChild();
    } catch (const std::exception&) {
    }
}

void TF_JanelaBase::LimpaControleAtivo() {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || foco->window() != this) return;
    if (plat::DataAware* controle = plat::dataAware(foco)) {
        // Its exit runs here, so that a refusal reaches the caller; the focus then leaves
        // without running it a second time.
        plat::ExitHandlerOff desligado(*controle);
        // The value is written first and the exit handler runs after it. If either throws,
        // clearFocus() is not reached and the control keeps the focus.
        controle->updateRecord();
        desligado.runOnce();
        foco->clearFocus();
        return;
    }
    foco->clearFocus();
    // An exit handler may have put the focus straight back; that counts as a refusal and stops the
    // caller's next steps.
    if (foco->hasFocus()) plat::Abort();
}

QToolButton* TF_JanelaBase::NovoBotao(const QString& nome, const QString& titulo,
                                      const QString& dica, QToolButton* antes) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(nome);
    b->setText(titulo);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    // Stays null when antes is null or not on this toolbar, and insertWidget() then appends the
    // button at the end.
    QAction* posicao = nullptr;
    for (QAction* a : ToolBar1->actions())
        if (antes && ToolBar1->widgetForAction(a) == antes) posicao = a;
    ToolBar1->insertWidget(posicao, b);
    return b;
}

void TF_JanelaBase::CriaSair(QToolButton*& botao, QMenu*& menu, QAction*& item, const QString& dica,
                             const QString& tituloItem, std::function<void()> botaoClick,
                             std::function<void()> itemClick) {
    botao = NovoBotao(QStringLiteral("B_Sair"), tr("&Sair"), dica);
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    item = new QAction(tituloItem, this);
    item->setObjectName(QStringLiteral("Sair1"));
    item->setShortcut(QKeySequence(Qt::Key_Escape));
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    // The menu alone is not enough: eventFilter searches the window's own actions() for the
    // shortcut, so the item must be registered here as well.
    addAction(item);
    // Without this policy the signal connected below is not emitted.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& pos) { menu->popup(mapToGlobal(pos)); });
    plat::connectGuarded(botao, &QToolButton::clicked, this,
                         [f = std::move(botaoClick)](bool) { f(); });
    plat::connectGuarded(item, &QAction::triggered, this,
                         [f = std::move(itemClick)](bool) { f(); });
}

void TF_JanelaBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Comes before the placement and FormShow, so both work on a window whose FormCreate has run.
    ExecutaFormCreate();
    tela::CabeNaTela(this);
    // Centres once, and not at all if the window was positioned explicitly; a later show keeps the
    // place the user gave it.
    if (!centrado_ && !testAttribute(Qt::WA_Moved) && isWindow()) {
        centrado_ = true;
        if (QScreen* tela = screen()) {
            QRect r = frameGeometry();
            // In an available area of 1920 x 1040 at the origin, a frame of 800 x 600 gets its top
            // left corner at (560, 220).
            r.moveCenter(tela->availableGeometry().center());
            move(r.topLeft());
        }
    }
    plat::guard([this] { FormShow(); });
}

bool TF_JanelaBase::eventFilter(QObject* alvo, QEvent* e) {
    const QEvent::Type tipo = e->type();
    // Returning false lets the event continue to its target; true stops it.
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || w->window() != this) return false;
    // A key climbs from the focused control to its parents; it is seen once, where it
    // starts.
    QWidget* foco = QApplication::focusWidget();
    if (w != (foco ? foco : this)) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);

    if (tipo == QEvent::ShortcutOverride) {
        // Left unaccepted, the window's shortcut fires instead of the control's own key.
        const QKeySequence seq(tecla->keyCombination());
        for (QAction* a : actions()) {
            // Disabled actions and those with another shortcut context are passed over, so the
            // focused control keeps those keys.
            if (a->isEnabled() && a->shortcutContext() == Qt::WindowShortcut &&
                a->shortcut() == seq) {
                e->ignore();
                return true;
            }
        }
        return false;
    }

    if (!keyPreview_) return false;
    QChar Key;
    // Both Enter keys arrive as '\r', the one value TrataEnter tests. Keys that produce no text,
    // such as the arrows, are not previewed.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        Key = QChar(u'\r');
    else if (!tecla->text().isEmpty())
        Key = tecla->text().at(0);
    else
        return false;
    const QChar antes = Key;
    plat::guard([&] { FormKeyPress(Key); });
    // Only a change from a real character to null swallows the key. Replacing Key by another
    // character has no effect on the control, which still gets the original event.
    return antes != QChar() && Key.isNull();
}

void LiberaJanela::operator()(TF_JanelaBase* janela) const {
    if (!janela) return;
    // Must precede the delete: once the destructor reaches the base class, a virtual call no
    // longer finds the derived FormDestroy. The guard keeps a failure there from skipping the
    // delete.
    plat::guard([janela] { janela->FormDestroy(); });
    delete janela;
}

// ---------------------------------------------------------------------------------------

TF_Global_Form::TF_Global_Form(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("F_Global_Form"));
    setBordaFixa(true);
}

void TF_Global_Form::B_SairClick() {
    close();
}

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Single_Form"));
    // Undoes the fixed border set by the base constructor, making the window resizable.
    setBordaFixa(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setKeyPreview(true);
    // The lambdas call virtual methods at click time, so overrides in derived windows are used
    // although the wiring happens in this constructor.
    CriaSair(
        B_Sair, PopupMenu3, Sair1, tr("Cerra la pantalla"), tr("&Salir"), [this] { B_SairClick(); },
        [this] { Sair1Click(); });
}

void TF_Single_Form::Sair1Click() {
    // Goes through the button rather than B_SairClick(), so a disabled B_Sair blocks Escape too.
    B_Sair->click();
}

void TF_Single_Form::FormCreate() {
    TF_Global_Form::FormCreate();
    // Queued events are handled here, before the steps a derived FormCreate adds after calling the
    // base, so their handlers can meet a half-prepared window.
    QCoreApplication::processEvents();
}

void TF_Single_Form::FormKeyPress(QChar& Key) {
    TF_Global_Form::FormKeyPress(Key);
    TrataEnter(Key, {});
}

// ---------------------------------------------------------------------------------------

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TF_JanelaBase(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setBordaFixa(true);
    Panel_Separator_1 = painelBranco(QStringLiteral("Panel_Separator_1"), Panel_ToolBar);
    Panel_Separator_1->setFixedHeight(2);
    // The base constructor filled positions 0 to 2 with the top strip, the toolbar and the line;
    // inserting at 2 puts the separator between toolbar and line. The cast relies on that layout
    // being a QVBoxLayout.
    static_cast<QVBoxLayout*>(Panel_ToolBar->layout())->insertWidget(2, Panel_Separator_1);
}

void TF_Global_Form5::B_SairClick() {
    close();
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setBordaFixa(false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setKeyPreview(true);
    CriaSair(
        B_Sair, PopupMenu3, Sair1, tr("Fechar a tela"), tr("&Sair"), [this] { B_SairClick(); },
        [this] { Sair1Click(); });
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // A tool button shows only its icon by default, so the caption would vanish once the icon is
    // set.
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::FormCreate() {
    TF_Global_Form5::FormCreate();
    QCoreApplication::processEvents();
}

void TF_Single_Form5::FormKeyPress(QChar& Key) {
    TF_Global_Form5::FormKeyPress(Key);
    // In a memo Key stays '\r', so the filter passes the event on and the memo inserts its line.
    TrataEnter(Key, {.memoRecebeEnter = true});
}

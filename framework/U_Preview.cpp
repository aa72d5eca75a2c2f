/*
 * Shows a report in a modal window with paging, zoom and printing. Execute hands the report to the
 * viewer and opens the window, but the report is generated only when the page field receives the
 * focus, once per showing. The page field is the centre of control: an event filter on it starts
 * the generation, goes to the typed page and turns navigation keys into scrolling. The viewer
 * reports its page and status back through signals, so the field follows page changes made by the
 * buttons too.
 */
#include "framework/U_Preview.h"

#include "platform/Guard.h"
#include "platform/NumericEdit.h"
#include "platform/ReportViewer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button takes no focus, so clicking it leaves the focus in the page field. Otherwise the
// click would first run NumEdit1Exit and jump to whatever page number was typed there.
QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    resize(800, 600);

    B_Sair = botao(this, "B_Sair", tr("&Sair"), tr("Fechar a janela"));
    B_Imprime = botao(this, "B_Imprime", tr("&Imprime"), tr("Imprimir o relatório"));

    GroupBox_Paginacao = new QGroupBox(tr("Paginação"), this);
    GroupBox_Paginacao->setObjectName(QStringLiteral("GroupBox_Paginacao"));
    SpeedButton3 =
        botao(GroupBox_Paginacao, "SpeedButton3", QStringLiteral("|<"), tr("Primeira página"));
    SpeedButton4 =
        botao(GroupBox_Paginacao, "SpeedButton4", QStringLiteral("<"), tr("Página anterior"));
    NumEdit1 = new plat::NumericEdit(GroupBox_Paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(1);
    NumEdit1->setMaximumWidth(70);
    SpeedButton5 =
        botao(GroupBox_Paginacao, "SpeedButton5", QStringLiteral(">"), tr("Próxima página"));
    SpeedButton6 =
        botao(GroupBox_Paginacao, "SpeedButton6", QStringLiteral(">|"), tr("Última página"));
    auto* lp = new QHBoxLayout(GroupBox_Paginacao);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6)})
        lp->addWidget(w);

    GroupBox_Zoom = new QGroupBox(tr("Zoom"), this);
    GroupBox_Zoom->setObjectName(QStringLiteral("GroupBox_Zoom"));
    AdrockComboBox1 = new QComboBox(GroupBox_Zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    // The order matters: AdrockComboBox1Change tells the first three entries apart by index and
    // reads the others as a percentage from their text.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    auto* lz = new QHBoxLayout(GroupBox_Zoom);
    lz->addWidget(AdrockComboBox1);

    ppViewer1 = new plat::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setZoomSetting(plat::ReportViewer::PageWidth);
    ppViewer1->setDeadSpace(30);
    ppViewer1->setFocusPolicy(Qt::NoFocus);

    L_Status = new QLabel(QStringLiteral("..."), this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    QFont negrito = L_Status->font();
    negrito.setBold(true);
    L_Status->setFont(negrito);

    auto* barra = new QHBoxLayout;
    barra->addWidget(B_Imprime);
    barra->addWidget(GroupBox_Paginacao);
    barra->addWidget(GroupBox_Zoom);
    barra->addStretch(1);
    barra->addWidget(B_Sair);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(barra);
    l->addWidget(ppViewer1, 1);
    l->addWidget(L_Status);
    // The page field first in the tab order: it gets the focus as the window opens.
    setTabOrder(NumEdit1, AdrockComboBox1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action is added to the dialog as well as to the menu, because its shortcut has to work
    // while the menu is closed.
    auto item = [this](const char* nome, const QString& texto, QKeySequence tecla) {
        QAction* a = PopupMenu1->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Imprime1 = item("Imprime1", tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 =
        item("IrParaPagina1", tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item("Zoom1", tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item("Sair1", tr("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    using plat::connectGuarded;
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { B_SairClick(); });
    // Selecting the whole number lets the user type the new page over it; the jump comes with
    // Enter or when the field loses the focus.
    connectGuarded(IrParaPagina1, &QAction::triggered, this, [this](bool) {
        NumEdit1->setFocus(Qt::ShortcutFocusReason);
        NumEdit1->selectAll();
    });
    connectGuarded(Zoom1, &QAction::triggered, this,
                   [this](bool) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); });
    connectGuarded(SpeedButton3, &QToolButton::clicked, this,
                   [this](bool) { ppViewer1->firstPage(); });
    connectGuarded(SpeedButton4, &QToolButton::clicked, this,
                   [this](bool) { ppViewer1->priorPage(); });
    connectGuarded(SpeedButton5, &QToolButton::clicked, this,
                   [this](bool) { ppViewer1->nextPage(); });
    connectGuarded(SpeedButton6, &QToolButton::clicked, this,
                   [this](bool) { ppViewer1->lastPage(); });
    // The activated signal comes only from a choice by the user. Setting the index in showEvent
    // does not emit it, which is why showEvent sets the viewer's zoom itself.
    connectGuarded(AdrockComboBox1, &QComboBox::activated, this,
                   [this](int) { AdrockComboBox1Change(); });
    // This only updates the number shown. No slot here reacts to the field's value, so the
    // viewer's page change does not come back as another jump.
    connect(ppViewer1, &plat::ReportViewer::pageChanged, this,
            [this](int pagina) { NumEdit1->setValue(pagina); });
    connect(ppViewer1, &plat::ReportViewer::statusChanged, this, [this](const QString& s) {
        L_Status->setText(s);
        // Paints at once instead of waiting for the event loop, so a status sent during long work
        // is still seen.
        L_Status->repaint();
    });
    // Installed last, when the viewer that the handlers use already exists.
    NumEdit1->installEventFilter(this);
}

// The report must be set before exec, since showing the window is what leads to its generation.
// The call returns when the window is closed.
void TF_Preview::Execute(plat::Report* report) {
    ppViewer1->setReport(report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each showing generates the report again, even if the same window was used before. This has
    // to be cleared before the timer below gives the field the focus.
    bGerado = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoomSetting(plat::ReportViewer::PageWidth);
    // The page field takes the focus as the window opens. Shown again, it may still hold
    // the focus from the last time and receive none: it is then taken as received.
    plat::singleShotGuarded(0, this, [this] {
        activateWindow();
        NumEdit1->setFocus(Qt::ActiveWindowFocusReason);
        // If setFocus has just delivered a focus event, the filter has already generated the
        // report and this second call does nothing, thanks to bGerado.
        if (NumEdit1->hasFocus()) NumEdit1Enter();
    });
}

void TF_Preview::B_SairClick() {
    close();
}

void TF_Preview::B_ImprimeClick() {
    ppViewer1->print();
}

void TF_Preview::AdrockComboBox1Change() {
    switch (AdrockComboBox1->currentIndex()) {
        case 0:
            ppViewer1->setZoomSetting(plat::ReportViewer::PageWidth);
            break;
        case 1:
            ppViewer1->setZoomSetting(plat::ReportViewer::WholePage);
            break;
        case 2:
            ppViewer1->setZoomPercentage(100);
            break;
        default: {
            // "75%" loses its sign and becomes 75.
            QString t = AdrockComboBox1->currentText();
            t.remove(QLatin1Char('%'));
            ppViewer1->setZoomPercentage(t.toInt());
        }
    }
    // Hands the keyboard back to the page field, so the arrow and page keys scroll the report
    // again instead of changing the zoom entry.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::NumEdit1Enter() {
    if (bGerado) return;
    ppViewer1->generate();
    // Set only after generate returns. If it throws, the flag stays false and the next time the
    // field gets the focus the generation is tried again.
    bGerado = true;
}

// Runs both when the field loses the focus and on Enter, where the focus stays.
void TF_Preview::NumEdit1Exit() {
    const int pagina = int(NumEdit1->value());
    // An unchanged number causes no jump, so merely leaving the field does not disturb the view.
    if (pagina != ppViewer1->currentPage()) ppViewer1->gotoPage(pagina);
    // A page beyond the report shows the page the viewer went to.
    NumEdit1->setValue(ppViewer1->currentPage());
}

// Returns true for a key it has used up, which the filter then keeps from the field. Digits and
// other keys return false and are typed as usual.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl counts only alone.
    const bool ctrl = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NumEdit1Exit();
            return true;
        case Qt::Key_PageUp:
            if (!ppViewer1->atTop()) {
                // Moves ten single steps: with a step of 20 and the bar at 500, it goes to 300.
                // The scroll bar itself limits the value to its range.
                v->setValue(v->value() - 10 * v->singleStep());
            } else if (ppViewer1->currentPage() > 1) {
                // At the top of page 3 the key shows the bottom of page 2, so reading continues
                // without a gap. At the top of page 1 nothing moves, but the key is still used up.
                ppViewer1->priorPage();
                ppViewer1->scrollToBottom();
            }
            return true;
        case Qt::Key_PageDown:
            if (!ppViewer1->atBottom()) {
                v->setValue(v->value() + 10 * v->singleStep());
            } else if (ppViewer1->currentPage() < ppViewer1->pageCount()) {
                // The mirror of PageUp: from the bottom of a page to the top of the next one,
                // stopping at the bottom of the last page.
                ppViewer1->nextPage();
                ppViewer1->scrollToTop();
            }
            return true;
        case Qt::Key_Home:
            // With Ctrl the key changes to the first page; without it, it only scrolls within the
            // current page.
            if (ctrl)
                ppViewer1->firstPage();
            else
                ppViewer1->scrollToTop();
            return true;
        case Qt::Key_End:
            if (ctrl)
                ppViewer1->lastPage();
            else
                ppViewer1->scrollToBottom();
            return true;
        // The arrows scroll the report, so they do not move the cursor in the number or change its
        // value.
        case Qt::Key_Left:
            h->setValue(h->value() - h->singleStep());
            return true;
        case Qt::Key_Right:
            h->setValue(h->value() + h->singleStep());
            return true;
        case Qt::Key_Up:
            v->setValue(v->value() - v->singleStep());
            return true;
        case Qt::Key_Down:
            v->setValue(v->value() + v->singleStep());
            return true;
        default:
            return false;
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* e) {
    if (watched == NumEdit1) {
        switch (e->type()) {
            // Focus events are only observed: they go on to the base class and then to the field,
            // which needs them for its own cursor and selection.
            case QEvent::FocusIn:
                plat::guard([this] { NumEdit1Enter(); });
                break;
            case QEvent::FocusOut:
                plat::guard([this] { NumEdit1Exit(); });
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                // Starts as false so that a handler that does not finish leaves the key unclaimed.
                bool tratada = false;
                plat::guard([&] { tratada = NumEdit1KeyDown(k->key(), k->modifiers()); });
                // Returning true stops the event here. Enter therefore does not reach the dialog,
                // and the page keys do not reach the field.
                if (tratada) return true;
                break;
            }
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

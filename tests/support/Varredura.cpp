/*
 * Walks a window by simulated input and follows whatever it opens. percorreNivel lists the
 * controls and hands each deed to executa, which logs it, runs it and polls with a timer; the
 * timer works because a modal dialog's own event loop keeps running while the deed is blocked
 * inside it. What turns up goes to trataModal, which walks it through percorreNivel again, answers
 * it or shuts it through fecha, and these in turn act through executa. The recursion is tied
 * together by pilha_, whose last entry is taken as the opener, and by acaoAtual_, the description
 * of the running action. The window must already be visible, or the walk does nothing.
 */
#include "tests/support/Varredura.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace supr::test {

namespace {

// The keys every focusable control gets, before the window's mnemonics; Escape (a closing
// key) comes only when the window is closed.
struct Tecla {
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    // The name used in the action's path, as in "Ctrl+S on" followed by the control's label.
    const char* nome;
};
const Tecla tabelaTeclas[] = {
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_Return, Qt::AltModifier, "Alt+Enter"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_F3, Qt::NoModifier, "F3"},
    {Qt::Key_B, Qt::ControlModifier, "Ctrl+B"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_F, Qt::ControlModifier, "Ctrl+F"},
    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
};

// "&&" stands for a literal ampersand, so it is parked as \x01 while the single ones are removed:
// "&Salvar && Sair" gives "Salvar & Sair". Removing the ampersands first would lose the literal
// one.
QString semMnemonico(QString t) {
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.trimmed();
}

// The letter after a single '&', or a null char.
QChar mnemonico(const QString& t) {
    // A "&&" pair is skipped whole, so "A && &b" gives 'B' and not the second ampersand. The loop
    // stops one short of the end, so a trailing '&' has no letter.
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != QLatin1Char('&')) continue;
        if (t[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // The keyboard the walk types on has the plain letters and digits only.
        const QChar c = t[i + 1].toUpper();
        return c.unicode() < 128 && c.isLetterOrNumber() ? c : QChar();
    }
    return {};
}

// Buttons and items that close their window: kept for the end.
bool fechaJanela(const QString& texto, const QString& nomeObjeto) {
    // Anchored at both ends and matched after the mnemonic is taken out: "&Sair" closes, "Sair do
    // grupo" does not. The object name is a second chance for buttons with an icon or another
    // text, and is matched with its case.
    static const QRegularExpression fecha(
        QStringLiteral("^(sair|sai|fechar|fecha|cancela|cancelar|cancel|close|salir|cerrar)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nome(
        QStringLiteral("^(B_Sair|Sair1|B_Cancela|B_Cancelar|B_Fechar)$"));
    return fecha.match(semMnemonico(texto)).hasMatch() || nome.match(nomeObjeto).hasMatch();
}

// Buttons that end a dialog with its answer: after the others.
bool confirma(const QString& texto) {
    static const QRegularExpression ok(
        QStringLiteral("^(ok|confirma|confirmar|aceitar|grava|gravar|salvar|aplicar)$"),
        QRegularExpression::CaseInsensitiveOption);
    return ok.match(semMnemonico(texto)).hasMatch();
}

// Other kinds of object give an empty text, which the callers take as no label and no mnemonic.
// Labels count because the mnemonic of an edit is written in the label beside it.
QString textoDe(QObject* o) {
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    return {};
}

// A button B_Grava with the text "&Grava" gives B_Grava "Grava"; without a text the object name
// stands alone, and without either the class name does, so a path has something to call the
// control by.
QString rotulo(QObject* o) {
    const QString t = semMnemonico(textoDe(o));
    const QString n = o->objectName();
    if (t.isEmpty()) return n.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : n;
    return n.isEmpty() ? QStringLiteral("\"%1\"").arg(t) : QStringLiteral("%1 \"%2\"").arg(n, t);
}

// Parts of composite widgets (a combo's or spin box's edit, a tab bar's scroll buttons,
// scroll bars, a header) are not controls of their own.
bool parteInterna(QWidget* w) {
    // Starts at the parent, so a combo box or a grid is itself a control and only what lies inside
    // it is left out. The climb ends at the window.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
            qobject_cast<QTabBar*>(p) || qobject_cast<QScrollBar*>(p) ||
            qobject_cast<QHeaderView*>(p))
            return true;
        if (qobject_cast<QAbstractItemView*>(p)) return true;  // a cell editor
    }
    // Qt gives its own helper widgets names that start with qt_, such as a scroll area's viewport.
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A different value of the same shape: a number one up, a date one day on, a text with its
// last letter changed (so that the column's length still holds it).
QString outroValor(const QString& atual) {
    // Examples: an empty text gives "1", "41" gives "42", "31/12/2024" gives "01/01/2025", "AB9"
    // gives "AB0" and "FOZ" gives "FOY". A date that does not exist falls through to the
    // last-character rule: "31/02/2024" gives "31/02/2025".
    static const QRegularExpression inteiro(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression data(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QString t = atual.trimmed();
    if (t.isEmpty()) return QStringLiteral("1");
    if (inteiro.match(t).hasMatch()) return QString::number(t.toLongLong() + 1);
    if (const auto m = data.match(t); m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid()) return d.addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    }
    QString r = t;
    // Goes back over trailing punctuation to the last letter or digit, so "A1-" gives "A2-". The
    // digit wraps from 9 to 0 without a carry, which keeps the length.
    for (int i = r.size() - 1; i >= 0; --i) {
        if (r[i].isDigit()) {
            r[i] = QChar(u'0' + (r[i].digitValue() + 1) % 10);
            return r;
        }
        if (r[i].isLetter()) {
            r[i] = r[i] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
            return r;
        }
    }
    // Reached when the text has neither letter nor digit: "--" gives "--Z".
    return r + QLatin1Char('Z');
}

// The clock the server's clock_timestamp() reads, to the microsecond.
qint64 agoraUs() {
    // Wall-clock time and not a steady clock, because acaoEm compares these values with moments
    // that come from outside the process.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Handles what is already queued, for at most about 5 ms, and returns early when the queue is
// empty. Window activation and deferred slots take effect here.
void esperaEventos() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

// The timer has no parent, so the destructor deletes it; that also ends the connection, whose
// lambda holds this object.
Varredura::Varredura(Opcoes opcoes) : op_(std::move(opcoes)), guarda_(new QTimer) {
    desdeAcao_.start();
    QObject::connect(guarda_, &QTimer::timeout, guarda_, [this] {
        // Counted from the start of the last action, which executa resets. Checked once a second,
        // so a forgotten modal window is shut some 10 to 11 seconds after that. A slow action with
        // no modal window up is left alone.
        if (desdeAcao_.elapsed() < 10000) return;
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        avisos_ << QStringLiteral("%1 stayed up with nobody answering it, after: %2")
                       .arg(nome(m), acoes_.isEmpty() ? QString() : acoes_.last().caminho);
        // Gives a modal window lying beneath this one its own ten seconds before it is shut too.
        desdeAcao_.restart();
        if (auto* d = qobject_cast<QDialog*>(m))
            d->done(QDialog::Rejected);
        else
            m->hide();
    });
    guarda_->start(1000);
}
Varredura::~Varredura() {
    delete guarda_;
}

// The class name comes first, with the title in quotes when there is one: QDialog "Detalhe".
QString Varredura::nome(const QWidget* janela) {
    if (!janela) return QStringLiteral("?");
    const QString cls = QString::fromLatin1(janela->metaObject()->className());
    const QString t = janela->windowTitle();
    return t.isEmpty() ? cls : QStringLiteral("%1 \"%2\"").arg(cls, t);
}

void Varredura::novaRodada() {
    // The actions and warnings gathered so far stay; what is forgotten is which classes were
    // walked.
    percorridas_.clear();
}

// Relies on acoes_ being in order of start time, which holds because executa appends as each
// action starts. With starts at 100, 250 and 400, the moment 300 gives the second and 50 gives
// null. The pointer leads into the list, so do not keep it across another action.
const Varredura::Acao* Varredura::acaoEm(qint64 momentoUs) const {
    const Acao* r = nullptr;
    for (const Acao& a : acoes_) {
        if (a.inicioUs > momentoUs) break;
        r = &a;
    }
    return r;
}

bool Varredura::vivo(QWidget* janela) const {
    // A hidden window counts as gone, since a closed dialog is often hidden and not destroyed.
    // Callers pass a QPointer, which has turned null if it was destroyed.
    return janela && janela->isVisible();
}

// The pointer leads into pilha_ and is not to be used after a level is appended or removed.
Varredura::Nivel* Varredura::nivelDe(QWidget* janela) {
    for (Nivel& n : pilha_)
        if (n.janela == janela) return &n;
    return nullptr;
}

void Varredura::percorre(QWidget* janela, const QString& uso) {
    percorreNivel(janela, 0, nome(janela), uso);
}

void Varredura::executa(QWidget* janela, const QString& descricao, const std::function<void()>& faz,
                        const EntradaAcao& entrada) {
    // A window outside the stack gets a temporary level at depth 0, so that trataModal finds an
    // opener, a use and the percorreDeNovo wish for what the action opens.
    const bool raiz = !nivelDe(janela);
    if (raiz) pilha_.append({janela, nome(janela), entrada.uso, 0, entrada.percorreDeNovo});
    auto tiraRaiz = qScopeGuard([&] {
        if (raiz) pilha_.removeLast();
    });
    Nivel* n = nivelDe(janela);
    const QString caminho = (n ? n->caminho : nome(janela)) + QStringLiteral(" > ") + descricao;
    // Logged before the action runs, so that whatever the action causes is later than its start
    // time.
    acoes_.append({agoraUs(), caminho, n ? n->uso : QString()});
    desdeAcao_.restart();
    static const bool rastro = qEnvironmentVariableIsSet("SUPR_VARREDURA_RASTRO");
    if (rastro) std::fprintf(stderr, "varredura: %s\n", qPrintable(caminho));
    // Kept aside because faz() can lead to nested actions that overwrite it. Once they return, a
    // further window opened by this action must again be put down to this action.
    const QString anterior = std::exchange(acaoAtual_, descricao);

    // Tells the windows this action shows from those that were up before. The pointers are only
    // compared, so it does not matter if one of the windows is destroyed meanwhile.
    QSet<QWidget*> antes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) antes.insert(w);

    // A timer of this action's own: Qt does not run a timer again while its handler runs,
    // so each nested action polls with a new one.
    QTimer vigia;
    // Runs inside the event loop of whatever faz() is blocked in. A popup is closed first, because
    // an open menu holds the input and would keep faz() from returning.
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [this] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QWidget* m = QApplication::activeModalWidget();
        // Windows being handled or walked are passed over: each nested action has its own timer,
        // and without this test it would start handling the very window it is acting on.
        if (!m || !m->isVisible() || tratando_.contains(m) || nivelDe(m)) return;
        trataModal(m);
    });
    vigia.start(15);
    faz();
    // Lets windows shown by queued events appear while the timer still watches.
    esperaEventos();
    vigia.stop();

    // Windows the action showed without waiting for them.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || antes.contains(w) || tratando_.contains(w) || nivelDe(w)) continue;
        // A menu left open is just dismissed; passada triggers the items of the window's menus
        // itself.
        if (qobject_cast<QMenu*>(w)) {
            w->close();
            continue;
        }
        // Despite its name, the method also takes windows that are not modal, so both kinds are
        // walked or closed by the same rules.
        trataModal(w);
    }
    acaoAtual_ = anterior;
}

void Varredura::trataModal(QWidget* modal) {
    QPointer<QWidget> m(modal);
    tratando_ << m;
    // If the window is destroyed meanwhile, its entry in the list turns null and no longer names
    // it, hence the sweep of null entries.
    auto fim = qScopeGuard([this, m] {
        tratando_.removeAll(m);
        tratando_.removeAll(nullptr);
    });

    // A copy, because the stack grows below and a reference into it could be left dangling.
    const Nivel pai = pilha_.isEmpty() ? Nivel{} : pilha_.last();
    const int profundidade = pai.profundidade + 1;
    const QString cls = QString::fromLatin1(modal->metaObject()->className());
    QString uso = op_.uso ? op_.uso(modal, pai.janela, pai.uso, acaoAtual_) : QString();
    if (uso.isEmpty()) uso = pai.uso;
    const QString caminho =
        (pai.janela ? pai.caminho + QStringLiteral(" > ") + acaoAtual_ : QString()) +
        QStringLiteral(" > ") + nome(modal);
    // With the default limit of 3, a window opened from depth 2 is walked and one opened from
    // depth 3 gets depth 4 and is closed. percorreFilhos is set just on the root level that
    // executa adds, so it lifts the once-per-class rule for the windows opened from that root and
    // not for those further down.
    const bool anda =
        profundidade <= op_.profundidade && (!percorridas_.contains(cls) || pai.percorreFilhos);
    // The print dialogs are tested by class name, which needs no header from the print support
    // module.
    const bool doSistema = qobject_cast<QFileDialog*>(modal) || modal->inherits("QPrintDialog") ||
                           modal->inherits("QPageSetupDialog") ||
                           modal->inherits("QPrintPreviewDialog");
    if (anda && !doSistema && !qobject_cast<QMessageBox*>(modal) &&
        !qobject_cast<QInputDialog*>(modal) && !(op_.responde && op_.respondeu(modal))) {
        percorreNivel(modal, profundidade, caminho, uso);
        return;
    }
    // Answered (or closed) as one action of its own: what the answer runs may open further
    // windows, which need a watch of their own.
    pilha_.append({m, caminho, uso, profundidade, false});
    auto sai = qScopeGuard([this] { pilha_.removeLast(); });
    auto responde = [&](const QString& descricao, const std::function<void()>& faz) {
        executa(m, descricao, [m, faz] {
            if (m) faz();
        });
    };

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* botao = nullptr;
        // The first button present wins, in this order; a box with neither gets its first button,
        // and one with no buttons is rejected as if by Escape.
        for (auto b : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::YesToAll})
            if (!botao) botao = box->button(b);
        if (!botao && !box->buttons().isEmpty()) botao = box->buttons().first();
        QPointer<QAbstractButton> bp(botao);
        responde(QStringLiteral("answers \"%1\" with %2")
                     .arg(box->text().simplified().left(80),
                          botao ? semMnemonico(botao->text()) : QStringLiteral("Esc")),
                 [bp, box] {
                     if (bp)
                         bp->click();
                     else
                         box->reject();
                 });
    } else if (auto* entrada = qobject_cast<QInputDialog*>(modal)) {
        const QString onde = entrada->windowTitle() + QLatin1Char('\n') + entrada->labelText();
        QString texto;
        bool achou = false;
        // The first match wins, ignoring case, so a narrow key must come before a broad one that
        // also fits.
        for (const auto& [chave, t] : op_.entradas) {
            if (onde.contains(chave, Qt::CaseInsensitive)) {
                texto = t;
                achou = true;
                break;
            }
        }
        if (!achou)
            avisos_ << QStringLiteral("input dialog without an answer: %1").arg(onde.simplified());
        responde(QStringLiteral("answers \"%1\"").arg(texto), [entrada, texto, achou] {
            // achou is kept apart from texto because an empty text can be a wanted answer, which
            // is accepted, whereas no match rejects the dialog.
            if (!achou) return entrada->reject();
            entrada->setTextValue(texto);
            entrada->accept();
        });
    } else if (doSistema) {
        // The system's file and printer dialogs lead outside the module.
        responde(QStringLiteral("cancels"), [modal] { static_cast<QDialog*>(modal)->reject(); });
    } else if (op_.responde && op_.respondeu(modal)) {
        responde(QStringLiteral("answers"), [this, modal] { op_.responde(modal); });
    }
    esperaEventos();
    // Reached with no answer given when the window is too deep or its class was walked already,
    // and also when the answer left it open. Its level is still on the stack here, so the closing
    // is logged under its path.
    if (vivo(m)) fecha(m);
}

// Tries ever stronger means and stops at the first that works: Escape, the closing buttons, reject
// or close, and at last hiding. All but the last run through executa, because closing may raise a
// question that has to be answered.
void Varredura::fecha(QWidget* janela) {
    QPointer<QWidget> j(janela);
    if (!vivo(j)) return;
    auto pressiona = [&](const char* nome, const std::function<void()>& faz) {
        if (!vivo(j)) return;
        executa(j, QString::fromLatin1(nome), faz);
    };
    pressiona("Esc", [j] {
        if (!j) return;
        j->activateWindow();
        QWidget* foco = QApplication::focusWidget();
        // The key goes to the focused control when it belongs to this window, as it would from a
        // keyboard, and otherwise to the window itself.
        QTest::keyClick(foco && foco->window() == j ? foco : j.data(), Qt::Key_Escape);
    });
    if (vivo(j)) {
        for (QAbstractButton* b : j->findChildren<QAbstractButton*>()) {
            // Tested before the button is touched: the list holds plain pointers, and buttons go
            // away with their window.
            if (!vivo(j)) break;
            // findChildren also reaches into dialogs that this window owns; their buttons must not
            // be pressed here.
            if (b->window() != j || !b->isVisible() || !b->isEnabled() ||
                !fechaJanela(b->text(), b->objectName()))
                continue;
            QPointer<QAbstractButton> bp(b);
            executa(j, rotulo(b), [bp] {
                if (bp) bp->click();
            });
        }
    }
    if (vivo(j)) {
        avisos_ << QStringLiteral("%1 did not close on Escape nor on its close button")
                       .arg(nivelDe(j) ? nivelDe(j)->caminho : nome(j));
        pressiona("forced close", [j] {
            if (auto* d = qobject_cast<QDialog*>(j.data()))
                d->reject();
            else if (j)
                j->close();
        });
    }
    // Hiding asks the window nothing, and for a dialog it also ends a blocked exec(), so the
    // action that opened it can return.
    if (vivo(j)) j->hide();
}

void Varredura::percorreNivel(QWidget* janela, int profundidade, const QString& caminho,
                              const QString& uso) {
    QPointer<QWidget> j(janela);
    // Marked at the start, so that a window of the same class opened from within this walk is not
    // walked in turn, which could go on down to the depth limit.
    percorridas_.insert(QString::fromLatin1(janela->metaObject()->className()));
    pilha_.append({j, caminho, uso, profundidade, false});
    auto sai = qScopeGuard([this] { pilha_.removeLast(); });

    QElapsedTimer relogio;
    relogio.start();
    // Asked before each action. One that closes the window thus turns the rest of the pass into
    // nothing. The time includes the walks of windows opened from here, and an action already
    // running is not cut short.
    auto podeSeguir = [&] {
        if (!vivo(j)) return false;
        if (relogio.elapsed() > op_.limiteJanelaMs) return false;
        return true;
    };
    auto ativa = [&] {
        // Windows opened by the last action took the activation with them, and without it
        // setFocus() would not bring the keyboard focus back here.
        if (j && !j->isActiveWindow()) {
            j->activateWindow();
            esperaEventos();
        }
    };
    // Shared by the passes, so that a pass after a change of tab acts on what has newly come into
    // view and does not repeat the rest.
    QSet<QObject*> feitos;
    auto ignorado = [&](QWidget* w) {
        if (!op_.ignora) return false;
        // Climbs through the parents, so ignoring a group box leaves out everything in it.
        for (QWidget* p = w; p && p != j; p = p->parentWidget())
            if (op_.ignora(p)) return true;
        return false;
    };
    auto controles = [&] {
        QList<QWidget*> r;
        if (!j) return r;
        for (QWidget* w : j->findChildren<QWidget*>()) {
            if (w->window() != j || !w->isVisible() || !w->isEnabled() || parteInterna(w) ||
                ignorado(w) || feitos.contains(w))
                continue;
            r << w;
        }
        return r;
    };
    auto age = [&](QObject* alvo, const QString& descricao, const std::function<void()>& faz) {
        if (!podeSeguir()) return;
        // Checked again right before the deed, since activating the window runs events that may
        // destroy the control.
        QPointer<QObject> a(alvo);
        ativa();
        executa(j, descricao, [a, faz] {
            if (a) faz();
        });
    };

    // One pass over what is visible now (the first, then one per tab page).
    auto passada = [&] {
        // Held weakly: an action may free controls that come later in the list.
        QList<QPointer<QWidget>> ws, focaveis;
        for (QWidget* w : controles()) ws << w;
        QList<QPointer<QAbstractButton>> botoes, confirmacoes;
        for (QWidget* w : ws) {
            if (!w) continue;
            // Gathered now, while the controls are still to be found: once marked in feitos, they
            // no longer come out of controles().
            if (w->focusPolicy() & Qt::TabFocus) focaveis << w;
            // Edits come first, so that the changed values are in place when buttons and keys
            // later trigger a write.
            if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
                feitos.insert(w);
                age(w, QStringLiteral("types into %1").arg(rotulo(w)), [this, e] {
                    e->setFocus();
                    QString novo = op_.valor ? op_.valor(e) : QString();
                    if (novo.isEmpty()) novo = outroValor(e->text());
                    // With the old text selected, the typing replaces it. Typing, unlike
                    // setText(), passes through validators and input masks and emits textEdited.
                    e->selectAll();
                    // Typed key by key, on a keyboard of plain characters.
                    for (QChar& c : novo)
                        if (c.unicode() >= 128) c = QLatin1Char('A');
                    // After the replacement above, "São" is typed as "SAo".
                    QTest::keyClicks(e, novo);
                });
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly()) {
                feitos.insert(w);
                age(w, QStringLiteral("types into %1").arg(rotulo(w)), [p] {
                    p->setFocus();
                    p->moveCursor(QTextCursor::End);
                    QTest::keyClicks(p, QStringLiteral("Z"));
                });
            } else if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) {
                feitos.insert(w);
                age(w, QStringLiteral("types into %1").arg(rotulo(w)), [t] {
                    t->setFocus();
                    t->moveCursor(QTextCursor::End);
                    QTest::keyClicks(t, QStringLiteral("Z"));
                });
            } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) {
                feitos.insert(w);
                age(w, QStringLiteral("steps %1").arg(rotulo(w)), [s] {
                    s->setFocus();
                    s->stepBy(1);
                });
            }
        }
        for (QWidget* w : ws) {
            if (!w) continue;
            if (auto* c = qobject_cast<QCheckBox*>(w)) {
                feitos.insert(w);
                age(w, QStringLiteral("clicks %1").arg(rotulo(w)), [c] { c->click(); });
            } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
                feitos.insert(w);
                age(w, QStringLiteral("clicks %1").arg(rotulo(w)), [r] { r->click(); });
            }
        }
        for (QWidget* w : ws) {
            if (!w) continue;
            auto* c = qobject_cast<QComboBox*>(w);
            if (!c) continue;
            feitos.insert(w);
            QPointer<QComboBox> cp(c);
            for (int i = 0; i < c->count() && cp; ++i) {
                age(c, QStringLiteral("chooses \"%1\" in %2").arg(c->itemText(i), rotulo(c)),
                    [cp, i] {
                        cp->setFocus();
                        cp->setCurrentIndex(i);
                        // Qt emits activated for a user's choice and not for setCurrentIndex(), so
                        // it is emitted by hand. It also makes choosing the entry that is already
                        // current count as a choice.
                        emit cp->activated(i);
                    });
            }
        }
        for (QWidget* w : ws) {
            if (!w) continue;
            auto* v = qobject_cast<QAbstractItemView*>(w);
            // A grid without rows is not marked as done, so a later pass tries it again if it has
            // been filled by then.
            if (!v || !v->model() || v->model()->rowCount() == 0) continue;
            feitos.insert(w);
            QPointer<QAbstractItemView> vp(v);
            age(v, QStringLiteral("double-clicks the first row of %1").arg(rotulo(v)), [vp] {
                QAbstractItemModel* m = vp->model();
                int col = 0;
                if (auto* tv = qobject_cast<QTableView*>(vp.data()))
                    while (col < m->columnCount() && tv->isColumnHidden(col)) ++col;
                const QModelIndex i = m->index(0, col);
                vp->setFocus();
                vp->setCurrentIndex(i);
                // The rectangle is in viewport coordinates, so the row must be scrolled into view
                // before its centre can be clicked.
                vp->scrollTo(i);
                const QRect r = vp->visualRect(i);
                if (!r.isValid()) return;
                QTest::mouseDClick(vp->viewport(), Qt::LeftButton, {}, r.center());
            });
        }
        // Popup menu items (the window's own menus: context menus, toolbar menus).
        if (j) {
            for (QMenu* menu : j->findChildren<QMenu*>()) {
                // Not the menus of windows it owns (a sub-editor not shown).
                if (!menu->parentWidget() || menu->parentWidget()->window() != j) continue;
                for (QAction* a : menu->actions()) {
                    // Separators and entries that open a submenu have no action of their own to
                    // run, and closing items would end the walk early.
                    if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || a->menu() ||
                        feitos.contains(a) || fechaJanela(a->text(), a->objectName()))
                        continue;
                    feitos.insert(a);
                    QPointer<QAction> ap(a);
                    age(a, QStringLiteral("menu item %1").arg(rotulo(a)), [ap] {
                        // Asked again because an action between the listing and this one may have
                        // disabled the item.
                        if (ap && ap->isEnabled()) ap->trigger();
                    });
                }
            }
        }
        for (QWidget* w : ws) {
            if (!w) continue;
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (!b || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
            // Closing buttons are left to fecha, and confirming ones go to a list of their own,
            // clicked last because they tend to close the window.
            if (fechaJanela(b->text(), b->objectName())) continue;
            (confirma(b->text()) ? confirmacoes : botoes) << b;
        }
        // The key table on every focusable control; the window's mnemonics (closing ones
        // excepted) once from each group of controls.
        QList<QChar> mnemonicos;
        QSet<QChar> fechamento;
        // The controls listed at the start of the pass plus those that have appeared since; the
        // first list is needed because controles() leaves out what is already done.
        QList<QPointer<QWidget>> comTexto = ws;
        for (QWidget* w : controles()) comTexto << w;
        for (QWidget* w : comTexto) {
            if (!w) continue;
            const QChar c = mnemonico(textoDe(w));
            if (c.isNull()) continue;
            if (fechaJanela(textoDe(w), w->objectName()))
                fechamento.insert(c);
            else if (!mnemonicos.contains(c))
                mnemonicos << c;
        }
        // Tab titles belong to no control of their own, so their letters are read from the tab
        // widgets, for each page and not just the current one.
        if (j)
            for (QTabWidget* t : j->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i)
                    if (QChar c = mnemonico(t->tabText(i)); !c.isNull() && !mnemonicos.contains(c))
                        mnemonicos << c;
        // A letter shared with a closing control is dropped altogether: with "&Sair" and "&Salvar"
        // in one window, Alt+S is not pressed, as it could close the window midway. Done after the
        // gathering, since the closing control may come second.
        mnemonicos.removeIf([&](QChar c) { return fechamento.contains(c); });
        QSet<QWidget*> grupos;
        for (QWidget* w : focaveis) {
            if (!w) continue;
            QPointer<QWidget> wp(w);
            for (const Tecla& t : tabelaTeclas) {
                age(w, QStringLiteral("%1 on %2").arg(QLatin1String(t.nome), rotulo(w)), [wp, t] {
                    // An earlier key may have hidden or disabled the control, in which case a user
                    // could not type on it.
                    if (!wp || !wp->isVisible() || !wp->isEnabled()) return;
                    wp->setFocus();
                    QTest::keyClick(wp, t.tecla, t.mod);
                });
            }
            QWidget* grupo = w->parentWidget();
            // Climbs to the nearest group box, to the widget directly inside a tab widget, or to
            // the window. The first focusable control of each such group gets the letters: ten
            // controls in two groups with five letters make 10 presses and not 50.
            while (grupo && grupo != j && !qobject_cast<QGroupBox*>(grupo) &&
                   !qobject_cast<QTabWidget*>(grupo->parentWidget()))
                grupo = grupo->parentWidget();
            if (grupos.contains(grupo)) continue;
            grupos.insert(grupo);
            for (QChar c : std::as_const(mnemonicos)) {
                age(w, QStringLiteral("Alt+%1 on %2").arg(c).arg(rotulo(w)), [wp, c] {
                    if (!wp || !wp->isVisible() || !wp->isEnabled()) return;
                    wp->setFocus();
                    // The conversion loses nothing, as mnemonico() gives plain ASCII letters and
                    // digits.
                    QTest::keyClick(wp, char(c.toLatin1()), Qt::AltModifier);
                });
            }
        }
        for (QAbstractButton* b : botoes + confirmacoes) {
            if (!b) continue;
            feitos.insert(b);
            QPointer<QAbstractButton> bp(b);
            age(b, QStringLiteral("clicks %1").arg(rotulo(b)), [bp] {
                if (bp && bp->isVisible() && bp->isEnabled()) bp->click();
            });
        }
    };

    ativa();
    passada();
    if (j) {
        QList<QPointer<QTabWidget>> abas;
        for (QTabWidget* t : j->findChildren<QTabWidget*>()) abas << t;
        for (const QPointer<QTabWidget>& tp : abas) {
            // The count is read anew each time, because an action may add or remove pages or
            // destroy the tab widget. The page already showing is passed over again, at little
            // cost thanks to feitos.
            for (int i = 0; tp && i < tp->count(); ++i) {
                if (!tp->isVisible() || !tp->isTabEnabled(i) || !tp->isTabVisible(i)) continue;
                age(tp, QStringLiteral("tab \"%1\"").arg(semMnemonico(tp->tabText(i))),
                    [tp, i] { tp->setCurrentIndex(i); });
                passada();
            }
        }
    }
    if (relogio.elapsed() > op_.limiteJanelaMs)
        avisos_ << QStringLiteral("%1: walk cut after %2 ms").arg(caminho).arg(relogio.elapsed());
    // Runs before the level leaves the stack, so the closing actions carry this window's path and
    // use.
    if (j) fecha(j);
}

}  // namespace supr::test

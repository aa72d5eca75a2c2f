/*
 * Predicts and observes which control answers a mnemonic. Mnemonicos groups the window's captions
 * by key, Esperado picks the owner that should answer for a given focus, and QuemResponde presses
 * the key and reports what reacted. Both answers are built in the same text form, so a caller can
 * compare them directly. QuemResponde changes the state of buttons, groups, group boxes and tab
 * bars for the press and restores it before returning.
 */
#include "janelas/tests/teclas_support.h"

#include "framework/Mnemonicos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

namespace supr::test::teclas {

namespace {

// Null counts as inactive, so a label's buddy can be passed without a test.
bool Ativo(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// The class name stands in for a missing objectName, so an unnamed control still gives a non-empty
// answer.
QString Nome(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QList<QWidget*> Ordem(QWidget* janela) {
    QList<QWidget*> r;
    // The focus chain is a ring that also holds widgets Tab skips, such as labels; the walk ends
    // on coming back to the window, which is left out.
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
        r << w;
    return r;
}

QWidget* Efetivo(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

// What a focus owner hands the focus to.
QWidget* Alvo(const Dono& d) {
    if (auto* r = qobject_cast<QLabel*>(d.controle)) return Efetivo(r->buddy());
    for (QWidget* w : Ordem(d.controle->window()))
        if (d.controle->isAncestorOf(w) && Ativo(w) && (w->focusPolicy() & Qt::TabFocus))
            return Efetivo(w);
    return nullptr;
}

QString Resposta(const Dono& d) {
    if (!d.clica) {
        QWidget* a = Alvo(d);
        return a ? QStringLiteral("foco:") + Nome(a) : QString();
    }
    if (d.aba >= 0) return Nome(d.controle) + QLatin1Char('#') + QString::number(d.aba);
    return Nome(d.controle);
}

QKeyCombination Tecla(const QString& texto) {
    const QKeySequence s = QKeySequence::mnemonic(texto);
    // A caption without a mnemonic gives an empty sequence and so the default combination, whose
    // key is Key_unknown; Mnemonicos skips it. "&Novo" gives Alt+N.
    if (s.isEmpty() || s[0].key() == Qt::Key_unknown) return {};
    return s[0];
}

}  // namespace

QList<QWidget*> Focaveis(QWidget* janela) {
    QList<QWidget*> r;
    // A widget with a focus proxy is left out because the proxy is what really holds the focus.
    for (QWidget* w : Ordem(janela))
        if (w->window() == janela && Ativo(w) && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            r << w;
    return r;
}

QList<QPair<QKeyCombination, QList<Dono>>> Mnemonicos(QWidget* janela) {
    QList<QPair<QKeyCombination, QList<Dono>>> r;
    auto junta = [&](const QString& texto, const Dono& d) {
        const QKeyCombination k = Tecla(texto);
        if (k.key() == Qt::Key_unknown) return;
        // A linear search keeps the keys in the order first met, and the owners of a shared key in
        // tab order, which Esperado relies on for its last choice.
        for (auto& [tecla, donos] : r)
            if (tecla == k) {
                donos << d;
                return;
            }
        r.append({k, {d}});
    };
    for (QWidget* w : Ordem(janela)) {
        if (w->window() != janela || !Ativo(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            junta(b->text(), {w, true});
        else if (auto* l = qobject_cast<QLabel*>(w); l && Ativo(l->buddy()))
            junta(l->text(), {w, false});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            junta(g->title(), {w, g->isCheckable()});
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabEnabled(i) && t->isTabVisible(i)) junta(t->tabText(i), {w, true, i});
    }
    return r;
}

QString Esperado(QWidget* janela, QWidget* foco, const QList<Dono>& donos) {
    QList<Dono> clicam;
    for (const Dono& d : donos)
        if (d.clica) clicam << d;
    // Without an owner that clicks, two labels sharing a key give an empty answer, as neither is
    // the sole owner.
    if (clicam.isEmpty()) return donos.size() == 1 ? Resposta(donos.first()) : QString();
    // Goes outward from the focus and stops before the window, so the nearest group holding a
    // clicking owner wins.
    for (QWidget* p = foco; p && p != janela; p = p->parentWidget()) {
        if (!mnemonicos::EhGrupo(p)) continue;
        for (const Dono& d : clicam)
            if (p->isAncestorOf(d.controle)) return Resposta(d);
    }
    for (const Dono& d : clicam)
        for (QWidget* p = d.controle->parentWidget(); p && p != janela; p = p->parentWidget())
            if (qobject_cast<QToolBar*>(p)) return Resposta(d);
    return Resposta(clicam.first());
}

QString QuemResponde(QWidget* janela, QWidget* foco, QKeyCombination tecla) {
    struct Botao {
        QPointer<QAbstractButton> b;
        bool checavel, marcado, exclusivo;
    };
    struct Caixa {
        QPointer<QGroupBox> g;
        bool marcada;
    };
    struct Abas {
        QPointer<QTabBar> t;
        int atual;
    };
    QList<Botao> botoes;
    QList<Caixa> caixas;
    QList<Abas> abas;
    // Groups are kept apart from their buttons because exclusivity and signals belong to the group
    // too, and each group is saved once.
    QList<QPointer<QButtonGroup>> grupos;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (b->window() != janela) continue;
        botoes.append({b, b->isCheckable(), b->isChecked(), b->autoExclusive()});
        if (QButtonGroup* g = b->group(); g && !grupos.contains(g)) grupos << g;
    }
    for (QGroupBox* g : janela->findChildren<QGroupBox*>())
        if (g->window() == janela && g->isCheckable()) caixas.append({g, g->isChecked()});
    for (QTabBar* t : janela->findChildren<QTabBar*>())
        if (t->window() == janela) abas.append({t, t->currentIndex()});
    QList<bool> exclusivos;
    // Exclusivity goes first: Qt refuses to uncheck the checked button of an exclusive group, so a
    // radio button left checked would look clicked.
    for (const auto& g : grupos) {
        exclusivos << g->exclusive();
        g->blockSignals(true);
        g->setExclusive(false);
    }
    for (const Botao& x : botoes) {
        x.b->blockSignals(true);
        x.b->setAutoExclusive(false);
        // setChecked has no effect on a button that is not checkable, so this comes before it.
        x.b->setCheckable(true);
        x.b->setChecked(false);
    }
    for (const Caixa& c : caixas) c.g->blockSignals(true);
    // With its signals blocked, a tab bar changes its index without its tab widget switching the
    // page.
    for (const Abas& a : abas) a.t->blockSignals(true);

    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    else if (QWidget* f = janela->focusWidget())
        f->clearFocus();
    // Read after the focus has been placed, so only a move caused by the key counts.
    QWidget* antes = QApplication::focusWidget();

    QString resposta;
    // A click or a tab change; else the focus that moved.
    auto olha = [&](bool focoConta) {
        QStringList r;
        for (const Botao& x : botoes)
            if (x.b && x.b->isChecked()) r << Nome(x.b);
        for (const Caixa& c : caixas)
            if (c.g && c.g->isChecked() != c.marcada) r << Nome(c.g);
        for (const Abas& a : abas)
            if (a.t && a.t->currentIndex() != a.atual)
                r << Nome(a.t) + QLatin1Char('#') + QString::number(a.t->currentIndex());
        QWidget* agora = QApplication::focusWidget();
        if (focoConta && r.isEmpty() && agora && agora != antes)
            r << QStringLiteral("foco:") + Nome(agora);
        resposta = r.join(QLatin1Char(','));
        return !resposta.isEmpty();
    };
    QTest::keyClick(foco ? foco : janela, tecla.key(), tecla.keyboardModifiers());
    // Qt's own handling of a key with one owner clicks a moment later (taking the focus
    // first).
    if (!olha(false) && !QTest::qWaitFor([&] { return olha(false); }, 250)) olha(true);

    for (const Botao& x : botoes) {
        if (!x.b) continue;
        // The check mark is restored while exclusivity is still off, so no button unchecks
        // another; signals come back last, so the restoring is silent.
        x.b->setChecked(x.marcado);
        x.b->setCheckable(x.checavel);
        x.b->setAutoExclusive(x.exclusivo);
        x.b->blockSignals(false);
    }
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        if (!grupos[i]) continue;
        grupos[i]->setExclusive(exclusivos[i]);
        grupos[i]->blockSignals(false);
    }
    for (const Caixa& c : caixas) {
        if (!c.g) continue;
        c.g->setChecked(c.marcada);
        c.g->blockSignals(false);
    }
    for (const Abas& a : abas) {
        if (!a.t) continue;
        a.t->setCurrentIndex(a.atual);
        a.t->blockSignals(false);
    }
    return resposta;
}

}  // namespace supr::test::teclas

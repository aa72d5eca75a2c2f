#include "framework/Tela.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tela {

namespace {

bool Cabe(const QSize& s) {
    return s.width() <= kLimite.width() && s.height() <= kLimite.height();
}

}  // namespace

void Rola(QWidget* pagina) {
    QLayout* l = pagina->layout();
    if (!l || pagina->property("supr_rolada").toBool()) return;
    pagina->setProperty("supr_rolada", true);
    // The page's controls in tab order: moving them appends them to the window's chain in
    // the layout's order, which is put back below.
    QList<QPointer<QWidget>> ordem;
    for (QWidget* w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) ordem << w;
    auto* conteudo = new QWidget;
    conteudo->setObjectName(pagina->objectName() + QStringLiteral("_Conteudo"));
    // Takes the layout off the page, with the controls it places.
    conteudo->setLayout(l);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setObjectName(QStringLiteral("Rolagem_") + pagina->objectName());
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(rolagem);
    for (qsizetype i = 1; i < ordem.size(); ++i)
        if (ordem[i - 1] && ordem[i]) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    // Enter moves the focus without the scroll area's help: the control reached is brought
    // into view all the same.
    QObject::connect(qApp, &QApplication::focusChanged, rolagem,
                     [rolagem, conteudo](QWidget*, QWidget* agora) {
                         if (agora && conteudo->isAncestorOf(agora))
                             rolagem->ensureWidgetVisible(agora);
                     });
}

void CabeNaTela(QWidget* janela) {
    QLayout* l = janela->layout();
    if (l) l->activate();
    if (!Cabe(janela->minimumSizeHint())) {
        for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
            if (abas->window() != janela) continue;
            for (int i = 0; i < abas->count(); ++i) {
                Rola(abas->widget(i));
                abas->widget(i)->updateGeometry();
            }
        }
        // The sizes the layouts keep are only refreshed by the requests just posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (l) {
            l->invalidate();
            l->activate();
        }
    }
    if (!janela->testAttribute(Qt::WA_Resized)) janela->adjustSize();
    if (!Cabe(janela->size())) janela->resize(janela->size().boundedTo(kLimite));
}

}  // namespace tela

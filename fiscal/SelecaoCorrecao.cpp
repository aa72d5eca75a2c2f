/*
 * Sets, clears or inverts an integer flag on the rows of a list, and runs corrections with
 * replication mode switched on around them. A click on one of the three buttons reaches Aplica,
 * which asks lista for the query and walks its rows inside Aguarde, so the waiting panel stays up
 * for the whole loop. The owner has to supply both lista and campo before a click can do its work.
 * NaReplicacao is static and uses none of that state.
 */
#include "fiscal/SelecaoCorrecao.h"

#include "platform/Guard.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolButton>

SelecaoCorrecao::SelecaoCorrecao(QWidget* conteudo, QToolButton* marcar, QToolButton* desmarcar,
                                 QToolButton* inverter)
    : QObject(conteudo), B_MarcarTodas(marcar), B_DesmarcarTodas(desmarcar), B_Inverter(inverter) {
    ProgressBar1 = new QProgressBar(conteudo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    Panel_Aguarde = new QLabel(tr("Aguarde!! "), conteudo);
    Panel_Aguarde->setObjectName(QStringLiteral("Panel_Aguarde"));
    Panel_Aguarde->setAlignment(Qt::AlignCenter);
    Panel_Aguarde->hide();
    const auto liga = [this](QToolButton* b, Modo m) {
        plat::connectGuarded(b, &QToolButton::clicked, this, [this, m](bool) { Aplica(m); });
    };
    liga(B_MarcarTodas, Modo::Marcar);
    liga(B_DesmarcarTodas, Modo::Desmarcar);
    liga(B_Inverter, Modo::Inverter);
}

void SelecaoCorrecao::Aguarde(const std::function<void()>& passo) {
    Panel_Aguarde->show();
    Panel_Aguarde->raise();
    auto fim = qScopeGuard([this] { Panel_Aguarde->hide(); });
    passo();
}

void SelecaoCorrecao::Aplica(Modo modo) {
    plat::Query* q = lista ? lista() : nullptr;
    if (!q || !q->active() || q->isEmpty()) return;
    Aguarde([&] {
        ProgressBar1->setMaximum(q->recordCount());
        ProgressBar1->setValue(0);
        auto fim = qScopeGuard([this] { ProgressBar1->setValue(0); });
        for (q->first(); !q->eof(); q->next()) {
            plat::Field& f = q->fieldByName(campo);
            const int antes = f.asInteger();
            // Inverter computes 1 - antes, so 0 becomes 1 and 1 becomes 0; this counts on the flag
            // holding only those two values.
            const int depois = modo == Modo::Marcar ? 1 : modo == Modo::Desmarcar ? 0 : 1 - antes;
            if (depois != antes) {
                q->edit();
                f.setAsInteger(depois);
                q->post();
            }
            ProgressBar1->setValue(ProgressBar1->value() + 1);
        }
        q->first();
    });
}

void SelecaoCorrecao::NaReplicacao(const std::function<void()>& correcao) {
    plat::Query rpl;
    // Declared before t and so destroyed after it: the switch-off runs once the transaction is
    // over, after a commit and after an exception alike.
    auto desliga = qScopeGuard([] {
        plat::Query q;
        q.setSqlText(QStringLiteral("BEGIN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;"));
        // The guard runs from a destructor, where an escaping exception would end the program.
        try {
            q.execSql();
        } catch (...) {
        }
    });
    plat::Transaction t(rpl.database());
    rpl.setSqlText(QStringLiteral("BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"));
    rpl.execSql();
    correcao();
    t.commit();
}

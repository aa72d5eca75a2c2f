/*
 * Adapts the shared record editor so that the focused control's exit check runs before a save, and
 * rewrites the ordering of a grid's query when a title is clicked. The new and save buttons and
 * the close question each call ExecutaOnExit and then go on to the base class, which does the
 * writing. Grava does not run that check, so code that calls it directly must call ExecutaOnExit
 * first.
 */
#include "framework/C_DetailGrid5.h"

#include "platform/DataControls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace {

// The action that places `botao` in the toolbar.
QAction* acaoDe(QToolBar* barra, QWidget* botao) {
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == botao) return a;
    // insertSeparator appends at the end of the bar when it gets nullptr.
    return nullptr;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_DetailGridBase(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    Template_Separator1 = ToolBar1->insertSeparator(acaoDe(ToolBar1, B_Novo));
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    Template_Separator2 = ToolBar1->insertSeparator(acaoDe(ToolBar1, B_Sair));
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    // Replaces the Alt+Enter that the base constructor gave this item.
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    // Called here because the base constructor cannot reach an override of this class.
    retranslateUi();
}

void TF_DetailGrid5::retranslateUi() {
    AplicaTextos({tr("&Novo"), tr("Gravar e inserir um registro"), tr("&Grava"),
                  tr("Gravar e fechar a tela"), tr("&Sair"), tr("Fechar a janela"), tr("&Adiciona"),
                  tr("&Modifica"), tr("&Exclui")});
}

QString TF_DetailGrid5::PerguntaGravar() const {
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::Novo() {
    TF_DetailGridBase::Novo();
}
void TF_DetailGrid5::Grava() {
    TF_DetailGridBase::Grava();
}

void TF_DetailGrid5::FormCreate() {
    TF_DetailGridBase::FormCreate();
    if (FirstTabField) return;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && plat::dataAware(w) && (w->focusPolicy() & Qt::TabFocus)) {
            FirstTabField = w;
            return;
        }
    }
}

void TF_DetailGrid5::FormShow() {
    TF_DetailGridBase::FormShow();
    if (QWidget* campo = CampoInicial()) campo->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    TF_DetailGridBase::B_NovoClick();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    TF_DetailGridBase::B_GravaClick();
}

void TF_DetailGrid5::AntesDaPergunta() {
    // FormClose calls this before it looks for changes, so a value still held by the focused
    // control counts as one.
    if (Editando(MainTable)) ExecutaOnExit();
}

void TF_DetailGrid5::SaiDeOutroControle(QWidget* foco) {
    // Clearing the focus may run handlers that delete the control; the QPointer then turns null
    // and DevolveFoco does nothing.
    QPointer<QWidget> alvo(foco);
    foco->clearFocus();
    DevolveFoco(alvo);
}

void TF_DetailGrid5::ExcluiRegistro(plat::Query* MTable, bool Pergunta, int Retorno) {
    const int resposta = Pergunta ? plat::MessageDlg(tr("Deseja excluir registro?"),
                                                     plat::MsgDlgType::Confirmation, plat::mbYesNo)
                                  : Retorno;
    if (resposta != plat::mrYes) return;
    ExcluiAtual(MTable);
}

void TF_DetailGrid5::CliqueTitulo(plat::Grid* grade, const QString& campo) {
    plat::Query* q = grade ? grade->dataSet() : nullptr;
    if (!q || campo.isEmpty()) return;
    const QString marca = QStringLiteral("/* Clausula ORDER BY */");
    QStringList linhas = q->sql();
    qsizetype onde = -1;
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca)) {
            onde = i;
            break;
        }
    if (onde > 0)
        linhas.erase(linhas.begin() + onde, linhas.end());
    else
        linhas << QStringLiteral("/* Clausula WHERE */");
    // A quoted identifier: a quote inside the name cannot end it.
    QString nome = campo;
    nome.replace(QLatin1Char('"'), QLatin1String("\"\""));
    linhas << marca << QStringLiteral("ORDER BY \"%1\"").arg(nome);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor comes back even when the open throws.
    auto volta = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    q->close();
    q->setSql(linhas);
    q->open();
}

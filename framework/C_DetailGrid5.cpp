#include "framework/C_DetailGrid5.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_DetailGridBase(Geracao::G5, parent) {
    Template_Separator1 = findChild<QAction*>(QStringLiteral("Template_Separator1"));
    Template_Separator2 = findChild<QAction*>(QStringLiteral("Template_Separator2"));
}

void TF_DetailGrid5::Novo() {
    TF_DetailGridBase::Novo();
}
void TF_DetailGrid5::Grava() {
    TF_DetailGridBase::Grava();
}

void TF_DetailGrid5::ExcluiRegistro(plat::Query* MTable, bool Pergunta, int Retorno) {
    const int resposta = Pergunta ? plat::MessageDlg(texto("Deseja excluir registro?"),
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
    auto volta = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    q->close();
    q->setSql(linhas);
    q->open();
}

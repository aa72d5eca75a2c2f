/*
 * Collects two lists of integer codes, cost objects and commitments, and runs a caller's
 * generation step over them. The wizard holds one text field per list; the button beside each
 * opens a modal choice window whose marked rows come back as comma-separated text. Generating
 * parses both fields, stores the numbers under keys 0 and 1 through the IN-clause routines, and
 * only then calls the function received at construction. That function gets no arguments, so the
 * stored lists must be in place before it runs.
 */
#include "registries/U_Grupo_Detalhe_Assistente.h"

#include "database/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------
// Choice window

TF_Grupo_Detalhe_Assistente_Consulta::TF_Grupo_Detalhe_Assistente_Consulta(TOperState estado,
                                                                           QWidget* parent)
    : TF_Single_Form5(parent), OperState(estado) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Assistente_Consulta"));
    setWindowTitle(tr("Consulta CFOPs"));
    Query = new plat::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    auto* ds = new plat::DataSource(Query, this);
    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(ds);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a click toggles one row and leaves the others marked, so several codes can be
    // picked without modifier keys.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    (new QVBoxLayout(Conteudo()))->addWidget(DBGrid1);
    B_Selecionar_Tudo =
        NovoBotao(QStringLiteral("B_Selecionar_Tudo"), tr("Selecionar &Tudo"), QString(), B_Sair);
    B_Ok = NovoBotao(QStringLiteral("B_Ok"), tr("&Ok"), QString(), B_Sair);
    plat::connectGuarded(B_Selecionar_Tudo, &QToolButton::clicked, this,
                         [this](bool) { DBGrid1->selectAll(); });
    plat::connectGuarded(B_Ok, &QToolButton::clicked, this, [this](bool) { B_OkClick(); });
    resize(480, 420);
}

void TF_Grupo_Detalhe_Assistente_Consulta::FormShow() {
    TF_Single_Form5::FormShow();
    Query->close();
    // Both statements return the code as their first column, which B_OkClick relies on when it
    // reads column 0. OperState must therefore be settled before the window is shown.
    Query->setSql({OperState == opObjetoCusto
                       ? QStringLiteral("SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO "
                                        "\"Descrição\" FROM ZELTA_GER.OBJETO_CUSTO ORDER BY "
                                        "CODIGO_OBJETO_CUSTO")
                       : QStringLiteral("SELECT CODIGO_EMPENHO \"Código\", DESCRICAO "
                                        "\"Descrição\" FROM ZELTA_GER.EMPENHO ORDER BY "
                                        "CODIGO_EMPENHO")});
    Query->open();
}

void TF_Grupo_Detalhe_Assistente_Consulta::B_OkClick() {
    QStringList codigos;
    // The selection model keeps the rows in the order they were chosen.
    for (const QModelIndex& i : DBGrid1->selectionModel()->selection().indexes()) {
        // The selection lists one index per cell, so a chosen row appears once for each of its
        // columns. Keeping column 0 yields one code per row.
        if (i.column() != 0) continue;
        codigos << Query->valueAt(i.row(), 0).toString();
    }
    codigos.removeDuplicates();
    // Rows with codes 12 and 7, chosen in that order, give "12,7". With no row marked the result
    // is an empty string, still returned with mrOk.
    Seq_Consulta = codigos.join(QLatin1Char(','));
    setModalResult(plat::mrOk);
}

// ---------------------------------------------------------------------------------------
// Wizard

TF_Grupo_Detalhe_Assistente::TF_Grupo_Detalhe_Assistente(std::function<void()> gera,
                                                         QWidget* parent)
    : TF_Single_Form(parent), gera_(std::move(gera)) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Assistente"));
    setWindowTitle(tr("Assistente"));
    auto* corpo = new QVBoxLayout(Conteudo());
    auto* texto = new QLabel(tr("Este programa permite gerar os registros combinando cada objeto "
                                "de custo informado com os empenhos. ") +
                                 QLatin1Char('\n') +
                                 tr("Informe mais de um código utilizando vírgula como "
                                    "separador."),
                             Conteudo());
    texto->setWordWrap(true);
    corpo->addWidget(texto);
    auto* campos = new QFormLayout;
    // Builds one labelled row and assigns the new widgets to the members passed by reference. It
    // has to run before the connections below, which use those button pointers.
    auto linha = [&](const char* nome, const char* botao, const QString& rotulo, QLineEdit*& edit,
                     QToolButton*& b) {
        auto* h = new QHBoxLayout;
        edit = new QLineEdit(Conteudo());
        edit->setObjectName(QLatin1String(nome));
        b = new QToolButton(Conteudo());
        b->setObjectName(QLatin1String(botao));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(edit, 1);
        h->addWidget(b);
        campos->addRow(rotulo, h);
    };
    linha("edtObjetoCusto", "btnObjetoCusto", tr("Objetos de Custos"), edtObjetoCusto,
          btnObjetoCusto);
    linha("edtEmpenho", "btnEmpenho", tr("Empenhos"), edtEmpenho, btnEmpenho);
    corpo->addLayout(campos);
    corpo->addStretch(1);
    B_Gerar = NovoBotao(QStringLiteral("B_Gerar"), tr("&Gerar"), QString(), B_Sair);
    plat::connectGuarded(B_Gerar, &QToolButton::clicked, this, [this](bool) { B_GerarClick(); });
    plat::connectGuarded(btnObjetoCusto, &QToolButton::clicked, this, [this](bool) {
        Escolhe(TF_Grupo_Detalhe_Assistente_Consulta::opObjetoCusto, edtObjetoCusto);
    });
    plat::connectGuarded(btnEmpenho, &QToolButton::clicked, this, [this](bool) {
        Escolhe(TF_Grupo_Detalhe_Assistente_Consulta::opEmpenho, edtEmpenho);
    });
    resize(520, 220);
}

void TF_Grupo_Detalhe_Assistente::Escolhe(TF_Grupo_Detalhe_Assistente_Consulta::TOperState estado,
                                          QLineEdit* destino) {
    JanelaPtr<TF_Grupo_Detalhe_Assistente_Consulta> c(
        CriaJanela<TF_Grupo_Detalhe_Assistente_Consulta>(estado));
    c->ShowModal();
    // The choice replaces whatever was typed instead of adding to it, and leaving the window
    // without Ok empties the field. The text is read while `c` still owns the window.
    destino->setText(c->ModalResult() == plat::mrOk ? c->Seq_Consulta : QString());
}

void TF_Grupo_Detalhe_Assistente::B_GerarClick() {
    // Both lists are read whole before anything is stored or called: a piece that is no
    // integer stops the generation with nothing done.
    QList<QList<int>> listas;
    for (QLineEdit* e : {edtObjetoCusto, edtEmpenho}) {
        QList<int> numeros;
        // An empty field splits into one empty piece, which fails the conversion, so both fields
        // must be filled. Likewise "3, 5" gives 3 and 5, while "3,5," is refused for its empty
        // last piece, and a number beyond the range of int is refused too.
        for (const QString& peca : e->text().split(QLatin1Char(','))) {
            bool ok = false;
            const int n = peca.trimmed().toInt(&ok);
            if (!ok) {
                plat::MessageDlg(tr("'%1' não é um valor inteiro válido").arg(peca.trimmed()),
                                 plat::MsgDlgType::Error, plat::mbOK);
                e->setFocus();
                plat::Abort();
            }
            numeros << n;
        }
        listas << numeros;
    }
    // The key is the position in `listas`, so it follows the field order of the loop above: 0 for
    // cost objects, 1 for commitments. Each key is cleared before its numbers are written, to keep
    // those of an earlier run out.
    for (int chave = 0; chave < 2; ++chave) {
        LimpaClausulaIn(chave);
        for (int n : listas[chave]) GravaClausulaIn(chave, QVariant(n));
    }
    // An exception thrown here skips the success message and the mrOk, leaving the wizard's result
    // unset by this run.
    gera_();
    plat::MessageDlg(tr("Processo Gerado."), plat::MsgDlgType::Information, plat::mbOK);
    setModalResult(plat::mrOk);
}

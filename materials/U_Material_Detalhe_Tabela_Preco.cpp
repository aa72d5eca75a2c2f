/*
 * Shows one product's way into the price tables and sends the choice to a stored procedure.
 * FormShow sets the defaults and calls OpcaoClick, which swaps between one shared price panel and
 * a grid filled by Q_Tabela_Preco. Grava then settles the open grid edit, lets
 * VerificaProdutoPrincipal refuse the product, and calls Inclui inside one transaction: once for
 * "Todas", or once per priced row for "Específica". SEQUENCIAL_PRODUTO must be set before the grid
 * query opens and CODIGO_PRODUTO before the save, because both are read from the members at those
 * moments.
 */
#include "materials/U_Material_Detalhe_Tabela_Preco.h"

#include "database/Rotinas.h"
#include "framework/C_EntryGrid2.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "platform/Transaction.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_Material_Detalhe_Tabela_Preco::TF_Material_Detalhe_Tabela_Preco(QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Tabela_Preco"));
    // No "Novo" here: the button's place in the toolbar and its menu item go.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Novo) a->setVisible(false);
    // QToolBar controls an added widget's visibility through its QAction, which is why the loop
    // above looks for the action first; hiding the button alone would not be enough to keep it out
    // of the toolbar.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    QWidget* c = Conteudo();
    auto* l = new QVBoxLayout(c);
    GB_Opcao = new QGroupBox(c);
    GB_Opcao->setObjectName(QStringLiteral("GB_Opcao"));
    auto* lo = new QHBoxLayout(GB_Opcao);
    // Both radio buttons share GB_Opcao as parent, so Qt makes them exclusive: checking one
    // unchecks the other, and testing RB_Todas alone is enough to know the choice.
    RB_Todas = new QRadioButton(GB_Opcao);
    RB_Todas->setObjectName(QStringLiteral("RB_Todas"));
    RB_Especifica = new QRadioButton(GB_Opcao);
    RB_Especifica->setObjectName(QStringLiteral("RB_Especifica"));
    lo->addWidget(RB_Todas);
    lo->addWidget(RB_Especifica);
    l->addWidget(GB_Opcao);

    // Price and flags for "Todas" sit in one container so that OpcaoClick can show or hide them
    // with a single call.
    Panel_Todas = new QWidget(c);
    Panel_Todas->setObjectName(QStringLiteral("Panel_Todas"));
    auto* lt = new QFormLayout(Panel_Todas);
    PRECO = new plat::NumericEdit(Panel_Todas);
    PRECO->setObjectName(QStringLiteral("PRECO"));
    PRECO->setDecimals(2);
    lt->addRow(tr("Preço"), PRECO);
    // The boxes are made without a caption; retranslateUi gives them their text. The object name
    // equals the flag's column name in the grid query.
    auto marca = [this](const QString& nome) {
        auto* cb = new QCheckBox(Panel_Todas);
        cb->setObjectName(nome);
        return cb;
    };
    PERMITE_DESCONTO = marca(QStringLiteral("PERMITE_DESCONTO"));
    VENDA_LIBERADA = marca(QStringLiteral("VENDA_LIBERADA"));
    PERMITE_ALTERAR_PRECO = marca(QStringLiteral("PERMITE_ALTERAR_PRECO"));
    SOB_CONSULTA = marca(QStringLiteral("SOB_CONSULTA"));
    for (QCheckBox* cb : {PERMITE_DESCONTO, VENDA_LIBERADA, PERMITE_ALTERAR_PRECO, SOB_CONSULTA})
        lt->addRow(cb);
    l->addWidget(Panel_Todas);

    // Every row starts with the constants of the outer SELECT: price 0.00, VENDA_LIBERADA 1 and
    // the other flags 0. SEQUENCIAL_PRODUTO appears twice in the text, for the warehouses and for
    // the NOT EXISTS that leaves out tables already listing the product. The numeric ORDER BY puts
    // a table "9" before "10", which plain text order would reverse; NUMERO_TABELA then settles
    // ties.
    Q_Tabela_Preco = new plat::Query(this);
    Q_Tabela_Preco->setObjectName(QStringLiteral("Q_Tabela_Preco"));
    Q_Tabela_Preco->setDatabaseName(plat::AliasDataBase());
    // The tables of the companies of the material's warehouses that may still take the
    // product, by the number their code spells; price and flags are typed in the grid.
    Q_Tabela_Preco->setSql(
        {QStringLiteral(
             "SELECT /*PRG# 1733*/ X.*, 0.00 PRECO, 0 PERMITE_DESCONTO, 1 VENDA_LIBERADA,"),
         QStringLiteral("       0 PERMITE_ALTERAR_PRECO, 0 SOB_CONSULTA"),
         QStringLiteral("  FROM (SELECT DISTINCT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, "
                        "T.CODIGO_EMPRESA, T.DESCRICAO"),
         QStringLiteral("          FROM ZELTA_VEN.TABELA_PRECO T"),
         QStringLiteral("         WHERE NVL(T.CANCELADO, 0) <> 1"),
         QStringLiteral("           AND T.CODIGO_EMPRESA IN (SELECT A.CODIGO_EMPRESA"),
         QStringLiteral("                                      FROM ZELTA_VEN.PRODUTO P, "
                        "ZELTA_MAT.ESTOQUE E, ZELTA_MAT.ALMOXARIFADO A"),
         QStringLiteral("                                     WHERE P.SEQUENCIAL_PRODUTO = "
                        ":SEQUENCIAL_PRODUTO"),
         QStringLiteral("                                       AND E.CODIGO_MATERIAL = "
                        "P.CODIGO_MATERIAL"),
         QStringLiteral("                                       AND A.CODIGO_ALMOXARIFADO = "
                        "E.CODIGO_ALMOXARIFADO)"),
         QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PRECO I"),
         QStringLiteral("                            WHERE I.SEQUENCIAL_TABELA_PRECO = "
                        "T.SEQUENCIAL_TABELA_PRECO"),
         QStringLiteral("                              AND I.SEQUENCIAL_PRODUTO = "
                        ":SEQUENCIAL_PRODUTO)) X"),
         QStringLiteral(" ORDER BY TO_NUMBER(NVL(REGEXP_REPLACE(X.NUMERO_TABELA, '[^0-9]', ''), "
                        "'0')), X.NUMERO_TABELA")});
    // Typed prices and flags stay in the grid: the dialog writes through the procedure.
    Q_Tabela_Preco->setCachedUpdates(true);
    DS_Tabela_Preco = new plat::DataSource(Q_Tabela_Preco, this);
    DS_Tabela_Preco->setObjectName(QStringLiteral("DS_Tabela_Preco"));
    DBGrid_Tabela_Preco = new plat::Grid(c);
    DBGrid_Tabela_Preco->setObjectName(QStringLiteral("DBGrid_Tabela_Preco"));
    DBGrid_Tabela_Preco->setDataSource(DS_Tabela_Preco);
    DBGrid_Tabela_Preco->setEditable(true);
    // The stretch factor of 1 gives the grid the spare height of the dialog.
    l->addWidget(DBGrid_Tabela_Preco, 1);

    // A title click orders the tables by the column; typed prices keep the order they have.
    plat::connectGuarded(DBGrid_Tabela_Preco, &plat::Grid::titleClicked, this,
                         [this](const QString& campo, int) {
                             // The query is open only while "Específica" is chosen, so a title
                             // click without rows is ignored.
                             if (Q_Tabela_Preco->active())
                                 OrdenaPeloTitulo(DBGrid_Tabela_Preco, campo);
                         });
    // The clicked signal comes from the user and not from setChecked, so code that checks a button
    // itself, as FormShow does, has to call OpcaoClick too.
    plat::connectGuarded(RB_Todas, &QRadioButton::clicked, this, [this](bool) { OpcaoClick(); });
    plat::connectGuarded(RB_Especifica, &QRadioButton::clicked, this,
                         [this](bool) { OpcaoClick(); });
    // Comes last because retranslateUi writes to the group box, buttons, check boxes and grid
    // created above.
    retranslateUi();
}

void TF_Material_Detalhe_Tabela_Preco::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Tabela Preço"));
    GB_Opcao->setTitle(tr(" Escolha em que opção o produto será incluído na tabela de preço "));
    RB_Todas->setText(tr("Todas"));
    RB_Especifica->setText(tr("Específica"));
    PERMITE_DESCONTO->setText(tr("Permite Desconto"));
    VENDA_LIBERADA->setText(tr("Venda Liberada"));
    PERMITE_ALTERAR_PRECO->setText(tr("Permite Alterar Preço Venda"));
    SOB_CONSULTA->setText(tr("Sob Consulta"));
    auto flag = [](const QString& campo, const QString& titulo) {
        return plat::GridColumn{.fieldName = campo, .title = titulo, .checkBox = true};
    };
    // The columns are defined here rather than in the constructor because their titles are
    // translated. Each fieldName has to match a column or alias of Q_Tabela_Preco. The three that
    // identify the table are read-only; price and flags stay open for typing, as Grava reads them
    // back from the rows.
    DBGrid_Tabela_Preco->setColumns(
        {{.fieldName = QStringLiteral("CODIGO_EMPRESA"), .title = tr("Empresa"), .readOnly = true},
         {.fieldName = QStringLiteral("NUMERO_TABELA"), .title = tr("Tabela"), .readOnly = true},
         {.fieldName = QStringLiteral("DESCRICAO"), .title = tr("Descrição"), .readOnly = true},
         {.fieldName = QStringLiteral("PRECO"),
          .title = tr("Preço"),
          .displayFormat = QStringLiteral(",0.00")},
         flag(QStringLiteral("PERMITE_DESCONTO"), tr("Permite Desconto")),
         flag(QStringLiteral("VENDA_LIBERADA"), tr("Venda Liberada")),
         flag(QStringLiteral("PERMITE_ALTERAR_PRECO"), tr("Permite Alterar Preço Venda")),
         flag(QStringLiteral("SOB_CONSULTA"), tr("Sob Consulta"))});
}

// Puts the dialog into the same starting state at each showing: "Todas", price 0 and only
// VENDA_LIBERADA checked, the same flag defaults that the grid query gives its rows.
void TF_Material_Detalhe_Tabela_Preco::FormShow() {
    RB_Todas->setChecked(true);
    PRECO->setValue(0);
    PERMITE_DESCONTO->setChecked(false);
    VENDA_LIBERADA->setChecked(true);
    PERMITE_ALTERAR_PRECO->setChecked(false);
    SOB_CONSULTA->setChecked(false);
    // The setChecked above emits no clicked signal, so the panel and grid are brought in line with
    // the choice by hand.
    OpcaoClick();
    // Set ahead of the base FormShow, so that the first field is already known when the base code
    // runs.
    FirstTabField = PRECO;
    TF_DetailGrid2::FormShow();
}

// Makes the visible controls and the state of the query follow the radio buttons. The query is
// closed for "Todas" and freshly opened for "Específica".
void TF_Material_Detalhe_Tabela_Preco::OpcaoClick() {
    const bool todas = RB_Todas->isChecked();
    Panel_Todas->setVisible(todas);
    DBGrid_Tabela_Preco->setVisible(!todas);
    if (todas) {
        // Closing drops the loaded rows together with prices typed in them; choosing "Específica"
        // again starts from the query's constants.
        Q_Tabela_Preco->close();
        return;
    }
    // The shared price and flags are cleared because on this path Grava takes its values from the
    // grid rows only.
    PRECO->setValue(0);
    for (QCheckBox* cb : {PERMITE_DESCONTO, VENDA_LIBERADA, PERMITE_ALTERAR_PRECO, SOB_CONSULTA})
        cb->setChecked(false);
    // The query is closed before its parameter changes, so that open runs the SELECT for the
    // current SEQUENCIAL_PRODUTO.
    Q_Tabela_Preco->close();
    Q_Tabela_Preco->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setAsFloat(SEQUENCIAL_PRODUTO);
    Q_Tabela_Preco->open();
}

// Refuses a product that is not the main one of its material, but only when the setting
// PRODUTO_PRINCIPAL_TAB_PRECO is 1; with another value the method returns without a query. Main
// means that the product has the material's own unit and a QUANTIDADE_CAIXA of 1: for a material
// kept in UN, a product in UN with 1 passes and one with 12 is refused.
void TF_Material_Detalhe_Tabela_Preco::VerificaProdutoPrincipal() {
    if (LeConfiguracao(QStringLiteral("PRODUTO_PRINCIPAL_TAB_PRECO")).toInt() != 1) return;
    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    q.setSql({QStringLiteral("SELECT /*PRG# 1733*/ COUNT(*) QTD"),
              QStringLiteral("  FROM ZELTA_VEN.PRODUTO P, ZELTA_MAT.MATERIAL M"),
              QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
              QStringLiteral("   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
              QStringLiteral("   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"),
              QStringLiteral("   AND P.QUANTIDADE_CAIXA = 1")});
    q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(CODIGO_PRODUTO);
    q.open();
    // COUNT(*) gives one row even when nothing matches, so QTD can be read without testing for an
    // empty result.
    if (q.fieldByName(QStringLiteral("QTD")).asInteger() > 0) return;
    plat::MessageDlg(QStringLiteral("\"") + CODIGO_PRODUTO + QStringLiteral("\"") +
                         tr(" - não é um produto principal.!"),
                     plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

// Runs the package procedure once for the current product. A null tabela goes with escolha 1
// ("Todas"), a table's SEQUENCIAL_TABELA_PRECO with escolha 2 ("Específica"). It neither commits
// nor rolls back: Grava owns the transaction.
void TF_Material_Detalhe_Tabela_Preco::Inclui(const QVariant& tabela, double preco, int escolha,
                                              int desconto, int liberada, int alterar,
                                              int consulta) {
    plat::Query bloco;
    bloco.setDatabaseName(plat::AliasDataBase());
    bloco.setSql(
        {QStringLiteral("BEGIN"),
         QStringLiteral("  ZELTA_VEN.PKG_ITEM_PRECO.INCLUI_PRODUTO_ITEM_PRECO(:P_PRECO, "
                        ":P_SEQUENCIAL_PRODUTO, :P_SEQUENCIAL_TABELA_PRECO, :P_ESCOLHA_USER,"),
         QStringLiteral("    :PERMITE_DESCONTO, :VENDA_LIBERADA, :PERMITE_ALTERAR_PRECO, "
                        ":SOB_CONSULTA);"),
         QStringLiteral("END;")});
    bloco.paramByName(QStringLiteral("P_PRECO")).setAsFloat(preco);
    bloco.paramByName(QStringLiteral("P_SEQUENCIAL_PRODUTO")).setAsFloat(SEQUENCIAL_PRODUTO);
    // For "Todas" the parameter is a null that still carries the type double, so the binding keeps
    // the numeric type it has when a table is given.
    plat::Param& t = bloco.paramByName(QStringLiteral("P_SEQUENCIAL_TABELA_PRECO"));
    if (tabela.isNull())
        t.setValue(QVariant(QMetaType(QMetaType::Double)));
    else
        t.setAsFloat(tabela.toDouble());
    bloco.paramByName(QStringLiteral("P_ESCOLHA_USER")).setAsInteger(escolha);
    bloco.paramByName(QStringLiteral("PERMITE_DESCONTO")).setAsInteger(desconto);
    bloco.paramByName(QStringLiteral("VENDA_LIBERADA")).setAsInteger(liberada);
    bloco.paramByName(QStringLiteral("PERMITE_ALTERAR_PRECO")).setAsInteger(alterar);
    bloco.paramByName(QStringLiteral("SOB_CONSULTA")).setAsInteger(consulta);
    bloco.execSql();
}

// Order matters here: pending input is settled, the product is checked, and only then does the
// transaction start, so a refusal happens before anything is written.
void TF_Material_Detalhe_Tabela_Preco::Grava() {
    ExecutaOnExit();
    // A value still being typed in a cell is not yet in the row. It is committed first, and the
    // save stops if the grid does not accept it.
    if (DBGrid_Tabela_Preco->cellEditor() && !DBGrid_Tabela_Preco->commitEdit()) plat::Abort();
    // Posts the row under edit into the query's cache, so that the loop below sees the last typed
    // price and flags.
    if (Q_Tabela_Preco->state() == plat::DataSetState::Edit) Q_Tabela_Preco->post();
    VerificaProdutoPrincipal();
    auto marcado = [](QCheckBox* cb) { return cb->isChecked() ? 1 : 0; };
    // The tables of one choice go in together or not at all.
    plat::Transaction t(plat::Database::findByAlias(plat::AliasDataBase()));
    // One call with a null table covers this choice; the grid query is closed and not read.
    if (RB_Todas->isChecked()) {
        Inclui({}, PRECO->value(), 1, marcado(PERMITE_DESCONTO), marcado(VENDA_LIBERADA),
               marcado(PERMITE_ALTERAR_PRECO), marcado(SOB_CONSULTA));
    } else {
        // The cursor stands wherever the user left it, so the walk has to start from the first
        // row.
        Q_Tabela_Preco->first();
        while (!Q_Tabela_Preco->eof()) {
            auto f = [this](const char* c) -> plat::Field& {
                return Q_Tabela_Preco->fieldByName(QLatin1String(c));
            };
            const double preco = f("PRECO").asFloat();
            // The price is what selects a table: rows with prices 10, 0 and 5 lead to two calls,
            // and flags ticked on the row with 0 have no effect.
            if (preco != 0)
                Inclui(f("SEQUENCIAL_TABELA_PRECO").value(), preco, 2,
                       f("PERMITE_DESCONTO").asInteger(), f("VENDA_LIBERADA").asInteger(),
                       f("PERMITE_ALTERAR_PRECO").asInteger(), f("SOB_CONSULTA").asInteger());
            Q_Tabela_Preco->next();
        }
    }
    // Reached only after the calls to Inclui have returned; an exception in one of them leaves
    // Grava before this line.
    t.commit();
}

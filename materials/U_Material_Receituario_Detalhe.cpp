/*
 * Edits one prescription row of a product: crop, pest, area, dose and the advice on applying it.
 * The user works with codes, while the table RECEITUARIO stores the IDs of crop, pest and form of
 * application. Prepara bridges the two: its SELECT joins the codes and descriptions in, and its
 * INSERT and UPDATE look the IDs up again from the codes. The controls bind to columns of that
 * SELECT, so a renamed alias has to change in both places.
 */
#include "materials/U_Material_Receituario_Detalhe.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace subeditor;

// Works in two passes: first the bound controls are created and laid out, then each code field is
// tied to its search and its description lookup, which need the edit and button to exist.
TF_Material_Receituario_Detalhe::TF_Material_Receituario_Detalhe(plat::DataSource* ds,
                                                                 QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Material_Receituario_Detalhe"));
    QWidget* c = Conteudo();
    auto* l = new QVBoxLayout(c);
    auto* topo = new QFormLayout;
    l->addLayout(topo);
    // Creates an edit and its search button as a pair. Both pointers are passed by reference, so
    // the call fills the class members directly.
    auto codigo = [ds](QWidget* pai, const QString& campo, plat::DBEdit*& edit,
                       QToolButton*& botao) {
        edit = Liga(new plat::DBEdit(pai), ds, campo);
        botao = CampoCodigo::Botao(pai, campo);
    };
    codigo(c, QStringLiteral("CODIGO_CULTURA"), CODIGO_CULTURA, Pesquisa_CODIGO_CULTURA);
    // Descriptions are display columns from the joins; the statements in Prepara write the code or
    // its ID, not this text.
    DESCRICAO_CULTURA = CampoCodigo::Descricao(c, ds, QStringLiteral("DESCRICAO_CULTURA"));
    topo->addRow(tr("Cultura"),
                 Linha({CODIGO_CULTURA, Pesquisa_CODIGO_CULTURA, DESCRICAO_CULTURA}));
    codigo(c, QStringLiteral("CODIGO_PRAGA"), CODIGO_PRAGA, Pesquisa_CODIGO_PRAGA);
    DESCRICAO_PRAGA = CampoCodigo::Descricao(c, ds, QStringLiteral("DESCRICAO_PRAGA"));
    topo->addRow(tr("Praga"), Linha({CODIGO_PRAGA, Pesquisa_CODIGO_PRAGA, DESCRICAO_PRAGA}));

    GB_Recomendacoes = new QGroupBox(c);
    GB_Recomendacoes->setObjectName(QStringLiteral("GB_Recomendacoes"));
    l->addWidget(GB_Recomendacoes);
    // Controls from here on take the group box as parent, so they belong to it and are shown
    // inside its frame.
    QWidget* g = GB_Recomendacoes;
    auto* f = new QFormLayout(g);
    AREA = Liga(new plat::DBNumericEdit(g), ds, QStringLiteral("AREA"));
    AREA->setDecimals(3);
    // The row refers to UNIDADE_MEDIDA twice, once for the area and once for the dose, hence the
    // separate code and description fields for each.
    codigo(g, QStringLiteral("UNIDADE_MEDIDA_AREA"), UNIDADE_MEDIDA_AREA,
           Pesquisa_UNIDADE_MEDIDA_AREA);
    DESCRICAO_UNIDADE_MEDIDA_AREA =
        CampoCodigo::Descricao(g, ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA_AREA"));
    f->addRow(tr("Área"), Linha({AREA, UNIDADE_MEDIDA_AREA, Pesquisa_UNIDADE_MEDIDA_AREA,
                                 DESCRICAO_UNIDADE_MEDIDA_AREA}));
    DOSE = Liga(new plat::DBNumericEdit(g), ds, QStringLiteral("DOSE"));
    // Three decimals, the same precision as the '99990D000' mask that formats the dose for the
    // list.
    DOSE->setDecimals(3);
    codigo(g, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), CODIGO_UNIDADE_MEDIDA,
           Pesquisa_CODIGO_UNIDADE_MEDIDA);
    DESCRICAO_UNIDADE_MEDIDA =
        CampoCodigo::Descricao(g, ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"));
    f->addRow(tr("Dosagem"), Linha({DOSE, CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA,
                                    DESCRICAO_UNIDADE_MEDIDA}));
    FORMULACAO = Liga(new plat::DBEdit(g), ds, QStringLiteral("FORMULACAO"));
    f->addRow(tr("Formulação"), FORMULACAO);
    CONCENTRACAO = Liga(new plat::DBEdit(g), ds, QStringLiteral("CONCENTRACAO"));
    f->addRow(tr("Concentração"), CONCENTRACAO);
    // The label says "Modalidade Aplicação", but this code ends up in ID_FORMA_APLICACAO. The
    // column MODALIDADE_APLICACAO is a different one and has no control here.
    codigo(g, QStringLiteral("CODIGO_FORMA_APLICACAO"), CODIGO_FORMA_APLICACAO,
           Pesquisa_CODIGO_FORMA_APLICACAO);
    DESCRICAO_FORMA_APLICACAO =
        CampoCodigo::Descricao(g, ds, QStringLiteral("DESCRICAO_FORMA_APLICACAO"));
    f->addRow(tr("Modalidade Aplicação"),
              Linha({CODIGO_FORMA_APLICACAO, Pesquisa_CODIGO_FORMA_APLICACAO,
                     DESCRICAO_FORMA_APLICACAO}));
    // A plain text edit, unlike the numeric one for NUMERO_APLICACAO, so the interval is not
    // limited to digits by the control.
    INTERVALO_SEGURANCA = Liga(new plat::DBEdit(g), ds, QStringLiteral("INTERVALO_SEGURANCA"));
    f->addRow(tr("Intervalo Segurança"), INTERVALO_SEGURANCA);
    EPOCA_APLICACAO = Liga(new plat::DBEdit(g), ds, QStringLiteral("EPOCA_APLICACAO"));
    f->addRow(tr("Época Aplicação"), EPOCA_APLICACAO);
    MANEJO = Liga(new plat::DBEdit(g), ds, QStringLiteral("MANEJO"));
    f->addRow(tr("Manejo"), MANEJO);
    RECOMENDACAO = Liga(new plat::DBMemo(g), ds, QStringLiteral("RECOMENDACAO"));
    f->addRow(tr("Recomendações"), RECOMENDACAO);
    NUMERO_APLICACAO = Liga(new plat::DBNumericEdit(g), ds, QStringLiteral("NUMERO_APLICACAO"));
    // Applications are counted in whole numbers, so no decimals are offered.
    NUMERO_APLICACAO->setDecimals(0);
    f->addRow(tr("Número Aplicações"), NUMERO_APLICACAO);

    // Ties the code to a search and to a lookup that fills in the description. The search compares
    // UPPER(DESCRICAO) with WordSearch, so the word has to arrive in capitals to match. The
    // arguments of Descreve are the row's description field, the table, its text column, its key
    // column and the row's code field.
    CampoCodigo::Liga(
        CODIGO_CULTURA, Pesquisa_CODIGO_CULTURA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT CODIGO_CULTURA \"Código\", DESCRICAO \"Descrição\""),
                 QStringLiteral("  FROM ZELTA_AGR.CULTURA"),
                 QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                 QStringLiteral(" ORDER BY DESCRICAO")},
                1, true);
        },
        Descreve(ds, QStringLiteral("DESCRICAO_CULTURA"), QStringLiteral("ZELTA_AGR.CULTURA"),
                 QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CULTURA"),
                 QStringLiteral("CODIGO_CULTURA")));
    // Pests have no DESCRICAO in these statements: NOME_VULGAR serves as the description in the
    // search, in the lookup and in the SELECT of Prepara.
    CampoCodigo::Liga(
        CODIGO_PRAGA, Pesquisa_CODIGO_PRAGA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT CODIGO_PRAGA \"Código\", NOME_VULGAR \"Descrição\""),
                 QStringLiteral("  FROM ZELTA_AGR.PRAGA"),
                 QStringLiteral(" WHERE UPPER(NOME_VULGAR) LIKE :WordSearch"),
                 QStringLiteral(" ORDER BY NOME_VULGAR")},
                1, true);
        },
        Descreve(ds, QStringLiteral("DESCRICAO_PRAGA"), QStringLiteral("ZELTA_AGR.PRAGA"),
                 QStringLiteral("NOME_VULGAR"), QStringLiteral("CODIGO_PRAGA"),
                 QStringLiteral("CODIGO_PRAGA")));
    // Here the last two arguments differ: the row's UNIDADE_MEDIDA_AREA is looked up in the
    // table's CODIGO_UNIDADE_MEDIDA. Swapping them would look for a column under the wrong name.
    CampoCodigo::Liga(
        UNIDADE_MEDIDA_AREA, Pesquisa_UNIDADE_MEDIDA_AREA, PesquisaUnidade,
        Descreve(ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA_AREA"),
                 QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("UNIDADE_MEDIDA_AREA")));
    CampoCodigo::Liga(
        CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA, PesquisaUnidade,
        Descreve(ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"),
                 QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    // This search lists the whole table and has no WordSearch in its text, which goes with the
    // final false; the two searches above that do filter by word pass true.
    CampoCodigo::Liga(
        CODIGO_FORMA_APLICACAO, Pesquisa_CODIGO_FORMA_APLICACAO,
        [] {
            return PesquisaGlobal(
                {QStringLiteral(
                     "SELECT CODIGO_FORMA_APLICACAO \"Código\", DESCRICAO \"Descrição\""),
                 QStringLiteral("  FROM ZELTA_AGR.FORMA_APLICACAO ORDER BY DESCRICAO")},
                1, false);
        },
        Descreve(ds, QStringLiteral("DESCRICAO_FORMA_APLICACAO"),
                 QStringLiteral("ZELTA_AGR.FORMA_APLICACAO"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_FORMA_APLICACAO"),
                 QStringLiteral("CODIGO_FORMA_APLICACAO")));
    // Needs GB_Recomendacoes, whose title it sets, so it runs after the controls exist.
    retranslateUi();
}

void TF_Material_Receituario_Detalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes do Receituário"));
    GB_Recomendacoes->setTitle(tr(" Recomendações Técnicas"));
}

// Names the crop code as the first field before the base class shows the form.
void TF_Material_Receituario_Detalhe::FormShow() {
    FirstTabField = CODIGO_CULTURA;
    TF_DetailGrid2::FormShow();
}

// Sets up the list's query and its write-back without opening it; the caller binds
// SEQUENCIAL_PRODUTO. dsProduto is captured by the new-row handler and must stay alive as long as
// rows can be added.
void TF_Material_Receituario_Detalhe::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                              plat::DataSource* dsProduto) {
    // The LEFT JOINs keep a prescription whose crop, pest, form or unit is not filled in. DOSAGEM
    // is a text made for display: dose 1.5 with units L and HA gives "1.500 L/HA", preceded by
    // blanks from the mask and with the session's decimal sign. The mask has room for five digits
    // before the decimals; Oracle prints # signs for a larger dose.
    q->setSql(
        {QStringLiteral(
             "SELECT /*PRG# 1737*/ R.*, C.CODIGO_CULTURA, C.DESCRICAO DESCRICAO_CULTURA,"),
         QStringLiteral("       P.CODIGO_PRAGA, P.NOME_VULGAR DESCRICAO_PRAGA,"),
         QStringLiteral("       F.CODIGO_FORMA_APLICACAO, F.DESCRICAO DESCRICAO_FORMA_APLICACAO,"),
         QStringLiteral("       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, UA.DESCRICAO "
                        "DESCRICAO_UNIDADE_MEDIDA_AREA,"),
         QStringLiteral("       TO_CHAR(R.DOSE, '99990D000') || ' ' || R.CODIGO_UNIDADE_MEDIDA || "
                        "'/' || R.UNIDADE_MEDIDA_AREA DOSAGEM"),
         QStringLiteral("  FROM ZELTA_AGR.RECEITUARIO R"),
         QStringLiteral("  LEFT JOIN ZELTA_AGR.CULTURA C ON C.ID_CULTURA = R.ID_CULTURA"),
         QStringLiteral("  LEFT JOIN ZELTA_AGR.PRAGA P ON P.ID_PRAGA = R.ID_PRAGA"),
         QStringLiteral("  LEFT JOIN ZELTA_AGR.FORMA_APLICACAO F ON F.ID_FORMA_APLICACAO = "
                        "R.ID_FORMA_APLICACAO"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
                        "R.CODIGO_UNIDADE_MEDIDA"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = "
                        "R.UNIDADE_MEDIDA_AREA"),
         QStringLiteral(" WHERE R.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
         QStringLiteral(" ORDER BY R.ID_RECEITUARIO")});
    // The joined SELECT is not written back directly: edits wait in the cache, and upd supplies
    // statements that touch RECEITUARIO alone.
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    // This subquery and the two below turn a code into the ID to be stored. An empty or unknown
    // code finds no row and yields null, so the column is saved as null without an error. A code
    // found twice would make Oracle reject the statement, so codes have to be unique.
    const QString cultura = QStringLiteral(
        "(SELECT ID_CULTURA FROM ZELTA_AGR.CULTURA WHERE CODIGO_CULTURA = :CODIGO_CULTURA)");
    const QString praga =
        QStringLiteral("(SELECT ID_PRAGA FROM ZELTA_AGR.PRAGA WHERE CODIGO_PRAGA = :CODIGO_PRAGA)");
    const QString forma = QStringLiteral(
        "(SELECT ID_FORMA_APLICACAO FROM ZELTA_AGR.FORMA_APLICACAO WHERE "
        "CODIGO_FORMA_APLICACAO = :CODIGO_FORMA_APLICACAO)");
    // Values are matched to columns by position, so a new column needs its value at the same
    // place, counting the subqueries as one value each. A null AREA is stored as 0, while a null
    // DOSE stays null.
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1737*/ INTO ZELTA_AGR.RECEITUARIO"),
        QStringLiteral("  (ID_RECEITUARIO, ID_CULTURA, SEQUENCIAL_PRODUTO, DOSAGEM_APLICACAO, "
                       "DIAGNOSTICO, AREA, DOSE,"),
        QStringLiteral("   CODIGO_UNIDADE_MEDIDA, FORMULACAO, CONCENTRACAO, MODALIDADE_APLICACAO, "
                       "INTERVALO_SEGURANCA,"),
        QStringLiteral("   MANEJO, RECOMENDACAO, EPOCA_APLICACAO, UNIDADE_MEDIDA_AREA, "
                       "NUMERO_APLICACAO, ID_PRAGA, ID_FORMA_APLICACAO)"),
        QStringLiteral("VALUES (:ID_RECEITUARIO, ") + cultura +
            QStringLiteral(", :SEQUENCIAL_PRODUTO, :DOSAGEM_APLICACAO, :DIAGNOSTICO,"),
        QStringLiteral("        COALESCE(:AREA, 0), :DOSE, :CODIGO_UNIDADE_MEDIDA, :FORMULACAO, "
                       ":CONCENTRACAO, :MODALIDADE_APLICACAO,"),
        QStringLiteral("        :INTERVALO_SEGURANCA, :MANEJO, :RECOMENDACAO, :EPOCA_APLICACAO, "
                       ":UNIDADE_MEDIDA_AREA, :NUMERO_APLICACAO,"),
        QStringLiteral("        ") + praga + QStringLiteral(", ") + forma + QStringLiteral(")")};
    // Every column except the key is rewritten. DOSAGEM_APLICACAO, DIAGNOSTICO and
    // MODALIDADE_APLICACAO have no control in this dialog, but R.* loads them and they are sent
    // back, so an edit keeps their content. The IDs are looked up again from the codes on each
    // update.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_AGR.RECEITUARIO"),
        QStringLiteral("   SET ID_CULTURA = ") + cultura +
            QStringLiteral(", SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       DOSAGEM_APLICACAO = :DOSAGEM_APLICACAO, DIAGNOSTICO = "
                       ":DIAGNOSTICO, AREA = COALESCE(:AREA, 0), DOSE = :DOSE,"),
        QStringLiteral("       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, FORMULACAO = "
                       ":FORMULACAO, CONCENTRACAO = :CONCENTRACAO,"),
        QStringLiteral("       MODALIDADE_APLICACAO = :MODALIDADE_APLICACAO, INTERVALO_SEGURANCA = "
                       ":INTERVALO_SEGURANCA, MANEJO = :MANEJO,"),
        QStringLiteral("       RECOMENDACAO = :RECOMENDACAO, EPOCA_APLICACAO = :EPOCA_APLICACAO, "
                       "UNIDADE_MEDIDA_AREA = :UNIDADE_MEDIDA_AREA,"),
        QStringLiteral("       NUMERO_APLICACAO = :NUMERO_APLICACAO, ID_PRAGA = ") + praga +
            QStringLiteral(", ID_FORMA_APLICACAO = ") + forma,
        QStringLiteral(" WHERE ID_RECEITUARIO = :OLD_ID_RECEITUARIO")};
    // Deletes by the key value the row had when read, as the UPDATE does.
    upd->deleteSql = {QStringLiteral("DELETE /*PRG# 1737*/ FROM ZELTA_AGR.RECEITUARIO"),
                      QStringLiteral(" WHERE ID_RECEITUARIO = :OLD_ID_RECEITUARIO")};
    // A new row gets just its key from the sequence and the product it belongs to; the remaining
    // fields are left unset here. The product is read when the row is begun, so dsProduto has to
    // stand on the right product at that moment.
    q->onNewRecord = [dsProduto](plat::Query& r) {
        r.fieldByName(QStringLiteral("ID_RECEITUARIO"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_AGR.SQ_RECEITUARIO")));
        r.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(
                dsProduto->dataSet()->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    };
}

/*
 * Puts together the form that edits one supplier row of a material, and equips the query that
 * holds those rows with its SQL, its new-row values and a duplicate check. Prepara works on the
 * query and the constructor binds widgets to a data source, so the two sides meet through field
 * names. Rows are read from a view and written to the table through cached updates. While the form
 * is in use, leaving the supplier code refreshes the supplier name shown beside it, and the first
 * show opens the form's own unit list if it had to make one.
 */
#include "materials/U_Material_Detalhe_Fornecimento.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

using namespace subeditor;

TF_Material_Detalhe_Fornecimento::TF_Material_Detalhe_Fornecimento(plat::DataSource* dsMaterial,
                                                                   plat::DataSource* ds,
                                                                   plat::DataSource* unidades,
                                                                   QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    // The material row is not needed here: new supplier rows take its code through the handler
    // that Prepara installs.
    Q_UNUSED(dsMaterial);
    setObjectName(QStringLiteral("F_Material_Detalhe_Fornecimento"));
    QWidget* c = Conteudo();
    auto* l = new QFormLayout(c);
    CODIGO_FORNECEDOR = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_FORNECEDOR"));
    Pesquisa_CODIGO_FORNECEDOR = CampoCodigo::Botao(c, QStringLiteral("CODIGO_FORNECEDOR"));
    RAZAO_SOCIAL_FORNECEDOR =
        CampoCodigo::Descricao(c, ds, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(CODIGO_FORNECEDOR);
    linha->addWidget(Pesquisa_CODIGO_FORNECEDOR);
    // The stretch of 1 gives the spare width of the line to the name, while the code and its
    // button keep their natural size.
    linha->addWidget(RAZAO_SOCIAL_FORNECEDOR, 1);
    l->addRow(tr("Fornecedor"), linha);
    DESCRICAO = Liga(new plat::DBEdit(c), ds, QStringLiteral("DESCRICAO"));
    DESCRICAO->setMaxLength(200);
    l->addRow(tr("Descrição Material "), DESCRICAO);
    CODIGO_UNIDADE_MEDIDA =
        Liga(new plat::DBLookupComboBox(c), ds, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // A list passed in belongs to the caller and `unidades_` stays null, which is how FormShow
    // knows there is nothing to open. Otherwise the query and its data source are children of this
    // form and are destroyed with it.
    if (!unidades) {
        unidades_ = new plat::Query(this);
        unidades_->setObjectName(QStringLiteral("TB_Unidade_Medida"));
        unidades_->setDatabaseName(plat::AliasDataBase());
        unidades_->setSql({QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO"),
                           QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO")});
        unidades = new plat::DataSource(unidades_, this);
    }
    // The row stores the unit's code; the drop-down shows its description.
    CODIGO_UNIDADE_MEDIDA->keyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
    CODIGO_UNIDADE_MEDIDA->listField = QStringLiteral("DESCRICAO");
    CODIGO_UNIDADE_MEDIDA->setListSource(unidades);
    l->addRow(tr("Unidade Medida"), CODIGO_UNIDADE_MEDIDA);
    CODIGO_MATERIAL_FORNECEDOR =
        Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
    l->addRow(tr("Código do Fabricante"), CODIGO_MATERIAL_FORNECEDOR);
    CATEGORIA = Liga(new plat::DBEdit(c), ds, QStringLiteral("CATEGORIA"));
    l->addRow(tr("Categoria"), CATEGORIA);
    SUBCATEGORIA = Liga(new plat::DBEdit(c), ds, QStringLiteral("SUBCATEGORIA"));
    l->addRow(tr("SubCategoría"), SUBCATEGORIA);
    GRUPO = Liga(new plat::DBEdit(c), ds, QStringLiteral("GRUPO"));
    l->addRow(tr("Grupo"), GRUPO);
    SUBGRUPO = Liga(new plat::DBEdit(c), ds, QStringLiteral("SUBGRUPO"));
    l->addRow(tr("SubGrupo"), SUBGRUPO);

    // The first callback runs the supplier search and the second looks the name up again for the
    // code now in the row.
    CampoCodigo::Liga(
        CODIGO_FORNECEDOR, Pesquisa_CODIGO_FORNECEDOR,
        [] {
            return PesquisaGlobal2(
                QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR "
                               "\"Código\", CGC \"CGC\", NOME_FANTASIA \"Fantasia\" FROM "
                               "ZELTA_MAT.FORNECEDOR"),
                2, true);
        },
        [this] { FornecedorExit(); });
    FirstTabField = CODIGO_FORNECEDOR;
    retranslateUi();
}

void TF_Material_Detalhe_Fornecimento::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Fornecimento"));
}

void TF_Material_Detalhe_Fornecimento::FormShow() {
    // The test on active() means that later shows keep the list already read. The drop-down is
    // reloaded after the open because the query had no rows while the form was being built.
    if (unidades_ && !unidades_->active()) {
        unidades_->open();
        CODIGO_UNIDADE_MEDIDA->reloadList();
    }
    FirstTabField = CODIGO_FORNECEDOR;
    TF_DetailGrid2::FormShow();
}

void TF_Material_Detalhe_Fornecimento::FornecedorExit() {
    // The code is taken from the row and not from the widget, so the edit must have passed its
    // text to the field before this runs. A blank code clears the name without a lookup.
    plat::Query* q = ds_->dataSet();
    const QVariant codigo = q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    // An unknown supplier shows no name; the row cannot be written with it (the supplier
    // must exist in the database), so the save reports it and the editor stays open.
    q->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
        .setValue(Vazio(codigo) ? QVariant()
                                : BuscaValor(QStringLiteral("ZELTA_MAT.FORNECEDOR"),
                                             QStringLiteral("RAZAO_SOCIAL"),
                                             QStringLiteral("CODIGO_FORNECEDOR"), codigo));
}

// The new-row handler keeps the `dsMaterial` pointer, so that data source must live as long as
// rows can be added to `q`.
void TF_Material_Detalhe_Fornecimento::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                               plat::DataSource* dsMaterial) {
    q->setSql({QStringLiteral("SELECT /*PRG# 1733*/ * FROM ZELTA_MAT.V_MATERIAL_FORNECEDOR"),
               QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
               QStringLiteral(" ORDER BY SEQUENCIAL_MATERIAL_FORNECEDOR")});
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    // The supplier name is left out because it is for display and the insert does not store it.
    // The order here must match the VALUES list below, where the sequence number comes first and
    // these nine follow.
    const QString colunas = QStringLiteral(
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, "
        "CODIGO_MATERIAL_FORNECEDOR, CATEGORIA, SUBCATEGORIA, GRUPO, SUBGRUPO");
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.MATERIAL_FORNECEDOR"),
        QStringLiteral("  (SEQUENCIAL_MATERIAL_FORNECEDOR, ") + colunas + QStringLiteral(")"),
        QStringLiteral("VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, "
                       ":CODIGO_MATERIAL, :DESCRICAO, :CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("        :CODIGO_MATERIAL_FORNECEDOR, :CATEGORIA, :SUBCATEGORIA, :GRUPO, "
                       ":SUBGRUPO)")};
    // The row is found by the key it had when read (OLD_), and the key is absent from SET, so an
    // update keeps it.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_MAT.MATERIAL_FORNECEDOR"),
        QStringLiteral("   SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_MATERIAL = "
                       ":CODIGO_MATERIAL, DESCRICAO = :DESCRICAO,"),
        QStringLiteral("       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, "
                       "CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR,"),
        QStringLiteral("       CATEGORIA = :CATEGORIA, SUBCATEGORIA = :SUBCATEGORIA, GRUPO = "
                       ":GRUPO, SUBGRUPO = :SUBGRUPO"),
        QStringLiteral(" WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = "
                       ":OLD_SEQUENCIAL_MATERIAL_FORNECEDOR")};
    upd->deleteSql = {QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.MATERIAL_FORNECEDOR"),
                      QStringLiteral(" WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = "
                                     ":OLD_SEQUENCIAL_MATERIAL_FORNECEDOR")};
    // The material code is read when a supplier row is added, not when Prepara runs, so one setup
    // serves whichever material is current.
    q->onNewRecord = [dsMaterial](plat::Query& r) {
        const QVariant material =
            dsMaterial->dataSet()->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
        // The number is drawn as soon as the row is created, so a row that is then cancelled
        // leaves a gap in the sequence.
        r.fieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_MATERIAL_FORNECEDOR")));
        r.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
        // The material's own code, as text, is the starting value: material 1234 gives "1234",
        // which the user can replace.
        r.fieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setValue(material.toString());
    };
    q->beforePost = [](plat::Query& r) {
        plat::Query outro;
        outro.setDatabaseName(plat::AliasDataBase());
        // A duplicate has the same material, supplier and supplier's code but another sequence
        // number, so an altered row does not collide with itself. In SQL a null does not equal a
        // null, hence COALESCE: two rows of supplier 10 without a code collide, while codes "A"
        // and "B" can coexist.
        outro.setSql({QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_MAT.MATERIAL_FORNECEDOR"),
                      QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                      QStringLiteral("   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
                      QStringLiteral("   AND COALESCE(CODIGO_MATERIAL_FORNECEDOR, ' ') = "
                                     "COALESCE(:CODIGO_MATERIAL_FORNECEDOR, ' ')"),
                      QStringLiteral("   AND SEQUENCIAL_MATERIAL_FORNECEDOR <> "
                                     ":SEQUENCIAL_MATERIAL_FORNECEDOR")});
        // Parameters and fields share their names, so one loop copies the values across.
        for (const char* p : {"CODIGO_MATERIAL", "CODIGO_FORNECEDOR", "CODIGO_MATERIAL_FORNECEDOR",
                              "SEQUENCIAL_MATERIAL_FORNECEDOR"})
            outro.paramByName(QLatin1String(p)).setValue(r.fieldByName(QLatin1String(p)).value());
        outro.open();
        if (outro.isEmpty()) return;
        plat::MessageDlg(TF_Material_Detalhe_Fornecimento::tr(
                             "Atenção! Este material já está cadastrado para este fornecedor! "
                             "Por favor, verifique!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        // Abort throws, which keeps the row from being posted once the user has read the message.
        plat::Abort();
    };
}

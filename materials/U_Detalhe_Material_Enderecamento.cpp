/*
 * Edits one stock row of a material and also supplies the SQL of the list holding such rows.
 * Prepara must run before that list is opened, because it sets the select, the write statements
 * and the row handlers. In the dialog, codes typed into bound controls are looked up on exit, and
 * beforePost checks the warehouse and the address again before the row is accepted. The row stores
 * the address as an id while the screen shows its description; ResolveEndereco turns the
 * description into the id, both on leaving the field and on posting.
 */
#include "materials/U_Detalhe_Material_Enderecamento.h"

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

namespace {

// The same condition filters the warehouse search, the check on leaving the field and the check
// before posting, so the three agree on which warehouses the user may choose. Changing it in just
// one place would let the search offer a code that the post then refuses.
const QString kPermitido = QStringLiteral("ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");

}  // namespace

// Two data sources feed the controls: ds is the stock row, and dsMaterial serves only the XYZ
// group. The controls are created and bound first, then the code fields are wired to their search
// button and exit handler.
TF_Detalhe_Material_Enderecamento::TF_Detalhe_Material_Enderecamento(plat::DataSource* dsMaterial,
                                                                     plat::DataSource* ds,
                                                                     QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Detalhe_Material_Enderecamento"));
    QWidget* c = Conteudo();
    auto* l = new QFormLayout(c);
    CODIGO_ALMOXARIFADO = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_ALMOXARIFADO"));
    Pesquisa_CODIGO_ALMOXARIFADO = CampoCodigo::Botao(c, QStringLiteral("CODIGO_ALMOXARIFADO"));
    NOME = CampoCodigo::Descricao(c, ds, QStringLiteral("NOME"));
    l->addRow(tr("Almoxarifado"), Linha({CODIGO_ALMOXARIFADO, Pesquisa_CODIGO_ALMOXARIFADO, NOME}));
    ENDERECAMENTO = Liga(new plat::DBEdit(c), ds, QStringLiteral("ENDERECAMENTO"));
    Pesquisa_ENDERECAMENTO = CampoCodigo::Botao(c, QStringLiteral("ENDERECAMENTO"));
    l->addRow(tr("Endereçamento"), Linha({ENDERECAMENTO, Pesquisa_ENDERECAMENTO}));
    CODIGO_UNIDADE_MEDIDA = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    Pesquisa_CODIGO_UNIDADE_MEDIDA = CampoCodigo::Botao(c, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DESCRICAO_UNIDADE_MEDIDA =
        CampoCodigo::Descricao(c, ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"));
    l->addRow(tr("Unidade Medida"), Linha({CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA,
                                           DESCRICAO_UNIDADE_MEDIDA}));
    ESTOQUE_MINIMO = Liga(new plat::DBNumericEdit(c), ds, QStringLiteral("ESTOQUE_MINIMO"));
    l->addRow(tr("Estoque Mínimo"), ESTOQUE_MINIMO);
    ESTOQUE_MAXIMO = Liga(new plat::DBNumericEdit(c), ds, QStringLiteral("ESTOQUE_MAXIMO"));
    l->addRow(tr("Estoque Máximo"), ESTOQUE_MAXIMO);
    ATIVO = Liga(new plat::DBCheckBox(c), ds, QStringLiteral("ATIVO"));
    ATIVO->setText(tr("Ativo"));
    ATIVO->valueChecked = QStringLiteral("1");
    ATIVO->valueUnchecked = QStringLiteral("0");
    l->addRow(ATIVO);
    CODIGO_IDENTIFICACAO = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_IDENTIFICACAO"));
    Pesquisa_CODIGO_IDENTIFICACAO = CampoCodigo::Botao(c, QStringLiteral("CODIGO_IDENTIFICACAO"));
    DESCRICAO_IDENTIFICACAO =
        CampoCodigo::Descricao(c, ds, QStringLiteral("DESCRICAO_IDENTIFICACAO"));
    l->addRow(tr("Identificação"), Linha({CODIGO_IDENTIFICACAO, Pesquisa_CODIGO_IDENTIFICACAO,
                                          DESCRICAO_IDENTIFICACAO}));
    // Bound to the material's row, not to the stock row. The stock row has an XYZ column of its
    // own, which onNewRecord fills from the material when the row is created, so a later change
    // here does not alter that copy.
    XYZ = Liga(new plat::DBRadioGroup(c), dsMaterial, QStringLiteral("XYZ"));
    XYZ->setTitle(tr("Classificação"));
    XYZ->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    XYZ->setValues({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    l->addRow(XYZ);

    CampoCodigo::Liga(
        CODIGO_ALMOXARIFADO, Pesquisa_CODIGO_ALMOXARIFADO,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT NOME \"Nome\", CODIGO_ALMOXARIFADO \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.V_ALMOXARIFADO"),
                 QStringLiteral(" WHERE ") + kPermitido,
                 QStringLiteral("   AND UPPER(NOME) LIKE :WordSearch"),
                 QStringLiteral(" ORDER BY NOME")},
                2, true);
        },
        [this] { AlmoxarifadoExit(); });
    CampoCodigo::Liga(
        ENDERECAMENTO, Pesquisa_ENDERECAMENTO,
        [this] {
            // The warehouse is a number of the row: it goes into the statement as one.
            const double almoxarifado =
                ds_->dataSet()->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat();
            // The code is written with no decimals and no exponent. The default format of
            // QString::number would turn 1234567 into 1.23457e+06; with 'f' and 0 it stays
            // 1234567. The row is read when the search runs, so the addresses belong to the
            // warehouse entered at that moment.
            return PesquisaGlobal2(
                QStringLiteral("SELECT DESCRICAO \"Descrição\", BUSCA \"Busca\", "
                               "ID_ENDERECO_ALMOXARIFADO \"Código\" FROM "
                               "ZELTA_MAT.ENDERECO_ALMOXARIFADO WHERE ATIVO = 1 AND "
                               "CODIGO_ALMOXARIFADO = %1")
                    .arg(QString::number(almoxarifado, 'f', 0)),
                1, true);
        },
        [this] { ResolveEndereco(*ds_->dataSet(), true); });
    CampoCodigo::Liga(
        CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA, PesquisaUnidade,
        Descreve(ds, QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"),
                 QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    CampoCodigo::Liga(
        CODIGO_IDENTIFICACAO, Pesquisa_CODIGO_IDENTIFICACAO,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_IDENTIFICACAO \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.IDENTIFICACAO ORDER BY DESCRICAO")},
                2, false);
        },
        Descreve(ds, QStringLiteral("DESCRICAO_IDENTIFICACAO"),
                 QStringLiteral("ZELTA_MAT.IDENTIFICACAO"), QStringLiteral("DESCRICAO"),
                 QStringLiteral("CODIGO_IDENTIFICACAO"), QStringLiteral("CODIGO_IDENTIFICACAO")));
    // While a base constructor runs, virtual calls do not reach this class, so the title has to be
    // set from here.
    retranslateUi();
}

void TF_Detalhe_Material_Enderecamento::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Endereçamento"));
}

// The warehouse can be changed only while the row is being inserted, since warehouse and material
// together identify a stock row in the update and delete statements. On an existing row the first
// field is therefore the address. The base FormShow runs last, with the read-only state and the
// first field already decided.
void TF_Detalhe_Material_Enderecamento::FormShow() {
    const bool inserindo = ds_->dataSet()->state() == plat::DataSetState::Insert;
    CODIGO_ALMOXARIFADO->setReadOnly(!inserindo);
    Pesquisa_CODIGO_ALMOXARIFADO->setEnabled(inserindo);
    FirstTabField = inserindo ? static_cast<QWidget*>(CODIGO_ALMOXARIFADO)
                              : static_cast<QWidget*>(ENDERECAMENTO);
    TF_DetailGrid2::FormShow();
}

// Reading the list again brings the joined columns, such as ATIVADO and PERMISSAO, in line with
// what was saved. The base save has to come first, because closing the query before it would leave
// no row to save.
void TF_Detalhe_Material_Enderecamento::Grava() {
    TF_DetailGrid2::Grava();
    plat::Query* q = ds_->dataSet();
    q->close();
    q->open();
}

// Checks the typed warehouse and fills in its name and company. A refused code clears the three
// fields together, so that no name or company of an earlier warehouse stays beside an empty code,
// and the abort then ends the exit.
void TF_Detalhe_Material_Enderecamento::AlmoxarifadoExit() {
    plat::Query* q = ds_->dataSet();
    const QVariant codigo = q->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
    // A blank or zero code is let through here so that the user can leave the field; beforePost
    // still refuses a row with no warehouse.
    if (Vazio(codigo) || codigo.toDouble() == 0) return;
    const QVariant nome =
        BuscaValor(QStringLiteral("ZELTA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"),
                   QStringLiteral("CODIGO_ALMOXARIFADO"), codigo, kPermitido);
    if (nome.isNull()) {
        plat::MessageDlg(tr("Almoxarifado não cadastrado ou não esta ativo no Sistema!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        q->fieldByName(QStringLiteral("NOME")).setValue(QVariant());
        q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(QVariant());
        q->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(QVariant());
        plat::Abort();
    }
    // The company is read from the table ALMOXARIFADO, while the name came from the view
    // V_ALMOXARIFADO with the permission condition. By this point the code has passed that
    // condition.
    q->fieldByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_MAT.ALMOXARIFADO"),
                             QStringLiteral("CODIGO_EMPRESA"),
                             QStringLiteral("CODIGO_ALMOXARIFADO"), codigo));
    q->fieldByName(QStringLiteral("NOME")).setValue(nome);
}

// Static and working on the query it is given, so that beforePost can call it without a dialog.
// With saindo true it acts for the user leaving the field; with false it acts for the post, where
// an unknown address clears the id without a message.
void TF_Detalhe_Material_Enderecamento::ResolveEndereco(plat::Query& q, bool saindo) {
    const QString texto = q.fieldByName(QStringLiteral("ENDERECAMENTO")).asString();
    plat::Field& id = q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    // On posting, a blank text also clears the id; otherwise a row whose address was erased would
    // still be saved with the old one. Trimming decides only whether the text is blank: the lookup
    // below compares it as typed.
    if (texto.trimmed().isEmpty()) {
        if (!saindo) id.setValue(QVariant());
        return;
    }
    // The search is limited to the row's warehouse, so an address that exists only in another
    // warehouse counts as not found. NVL makes an address with a null ATIVO count as active.
    plat::Query e;
    e.setDatabaseName(plat::AliasDataBase());
    e.setSql({QStringLiteral("SELECT /*PRG# 1733*/ ID_ENDERECO_ALMOXARIFADO, NVL(ATIVO, 1) ATIVO"),
              QStringLiteral("  FROM ZELTA_MAT.ENDERECO_ALMOXARIFADO"),
              QStringLiteral(" WHERE DESCRICAO = :DESCRICAO"),
              QStringLiteral("   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO")});
    e.paramByName(QStringLiteral("DESCRICAO")).setValue(texto);
    e.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setValue(q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    e.open();
    if (e.isEmpty()) {
        id.setValue(QVariant());
        if (!saindo) return;
        plat::MessageDlg(tr("Endereçamento não cadastrado no Sistema!"), plat::MsgDlgType::Error,
                         plat::mbOK);
        q.fieldByName(QStringLiteral("ENDERECAMENTO")).setValue(QVariant());
        return;
    }
    // An inactive address stops both the exit and the post, and the abort comes before the id is
    // touched, so the row keeps the id it had.
    if (e.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        plat::MessageDlg(tr("ATENÇÃO: Endereçamento ") + texto +
                             tr(", não está ativo no Sistema. Por favor verifique!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        plat::Abort();
    }
    id.setValue(e.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).value());
}

// Sets up the list without needing the dialog. The handlers keep a copy of the dsMaterial pointer,
// so that data source must live as long as q can insert rows.
void TF_Detalhe_Material_Enderecamento::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                                plat::DataSource* dsMaterial,
                                                std::function<void()> focoAlmoxarifado) {
    // The aliases NOME, ENDERECAMENTO, DESCRICAO_UNIDADE_MEDIDA and DESCRICAO_IDENTIFICACAO are
    // the field names the dialog's controls bind to, so renaming one breaks its control. The left
    // joins keep stock rows that have no address, unit or identification; the plain join drops a
    // row whose warehouse does not exist.
    q->setSql(
        {QStringLiteral("SELECT /*PRG# 1733*/ E.*, DECODE(E.ATIVO, 1, 'Sim', 'Não') ATIVADO, "
                        "A.NOME, A.CODIGO_EMPRESA,"),
         QStringLiteral("       EA.DESCRICAO ENDERECAMENTO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,"),
         QStringLiteral("       I.DESCRICAO DESCRICAO_IDENTIFICACAO, "
                        "ZELTA.PERMISSAO_EMPRESA(A.CODIGO_EMPRESA) PERMISSAO"),
         QStringLiteral("  FROM ZELTA_MAT.ESTOQUE E"),
         QStringLiteral(
             "  JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.ENDERECO_ALMOXARIFADO EA ON "
                        "EA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
                        "E.CODIGO_UNIDADE_MEDIDA"),
         QStringLiteral("  LEFT JOIN ZELTA_MAT.IDENTIFICACAO I ON I.CODIGO_IDENTIFICACAO = "
                        "E.CODIGO_IDENTIFICACAO"),
         QStringLiteral(" WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
         QStringLiteral(" ORDER BY E.CODIGO_ALMOXARIFADO")});
    // The select joins several tables, so the writes are spelled out in upd and go to ESTOQUE
    // alone. The descriptions shown on screen are not among the columns written.
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    // Missing values are settled in the statement: a null ATIVO is stored as 1, and a null minimum
    // or maximum as 0.
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.ESTOQUE"),
        QStringLiteral("  (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ID_ENDERECO_ALMOXARIFADO, ATIVO, "
                       "CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("   ESTOQUE_MINIMO, ESTOQUE_MAXIMO, CODIGO_IDENTIFICACAO, XYZ)"),
        QStringLiteral("VALUES (:CODIGO_ALMOXARIFADO, :CODIGO_MATERIAL, :ID_ENDERECO_ALMOXARIFADO, "
                       "COALESCE(:ATIVO, 1), :CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("        COALESCE(:ESTOQUE_MINIMO, 0), COALESCE(:ESTOQUE_MAXIMO, 0), "
                       ":CODIGO_IDENTIFICACAO, :XYZ)")};
    // The row is found by its old key values and given the new ones. If warehouse 3 were changed
    // to 5, the condition would still look for 3 while the SET writes 5.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_MAT.ESTOQUE"),
        QStringLiteral("   SET CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_MATERIAL = "
                       ":CODIGO_MATERIAL,"),
        QStringLiteral("       ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO, ATIVO = "
                       "COALESCE(:ATIVO, 1), CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       ESTOQUE_MINIMO = COALESCE(:ESTOQUE_MINIMO, 0), ESTOQUE_MAXIMO = "
                       "COALESCE(:ESTOQUE_MAXIMO, 0),"),
        QStringLiteral("       CODIGO_IDENTIFICACAO = :CODIGO_IDENTIFICACAO, XYZ = :XYZ"),
        QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO"),
        QStringLiteral("   AND CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL")};
    upd->deleteSql = {QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.ESTOQUE"),
                      QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO"),
                      QStringLiteral("   AND CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL")};
    // A new row takes its material code from the material that is current at that moment, so the
    // material's row must already have its code.
    q->onNewRecord = [dsMaterial](plat::Query& r) {
        plat::Query* m = dsMaterial->dataSet();
        r.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(m->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        r.fieldByName(QStringLiteral("ESTOQUE_MINIMO")).setValue(0);
        r.fieldByName(QStringLiteral("ESTOQUE_MAXIMO")).setValue(0);
        r.fieldByName(QStringLiteral("ATIVO")).setValue(1);
        // These names are read from the material and written to the stock row under the same name,
        // so both queries must have the three fields.
        for (const char* c : {"CODIGO_IDENTIFICACAO", "XYZ", "DESCRICAO_IDENTIFICACAO"})
            r.fieldByName(QLatin1String(c)).setValue(m->fieldByName(QLatin1String(c)).value());
    };
    // The last check before the row is accepted. It repeats the warehouse lookup because a blank
    // code passes AlmoxarifadoExit, and because a row can be posted without that exit having run.
    q->beforePost = [focoAlmoxarifado](plat::Query& r) {
        const QVariant almoxarifado = r.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
        const bool existe =
            !Vazio(almoxarifado) &&
            !BuscaValor(QStringLiteral("ZELTA_MAT.V_ALMOXARIFADO"),
                        QStringLiteral("CODIGO_ALMOXARIFADO"),
                        QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifado, kPermitido)
                 .isNull();
        if (!existe) {
            plat::MessageDlg(TF_Detalhe_Material_Enderecamento::tr(
                                 "ATENÇÃO: Almoxarifado inexistente ou a empresa não tem "
                                 "permissão !"),
                             plat::MsgDlgType::Error, plat::mbOK);
            // The callback is optional and empty by default. It runs before the abort, since
            // nothing after the abort is reached.
            if (focoAlmoxarifado) focoAlmoxarifado();
            plat::Abort();
        }
        ResolveEndereco(r, false);
    };
}

/*
 * Edits a product's description and its ministry description in one language, holding both texts
 * in plain editors outside the bound row. FormShow reads them from the table with its own query
 * and decodes them when the language is flagged Unicode. On saving, Grava puts the plain text or a
 * marker into the row for the list and calls the base save; GravaTextos, hooked on OnCommit, then
 * writes the real texts over the placeholders. Reading and writing must agree on the UNICODE flag,
 * or hex would be shown as text.
 */
#include "products/U_Produto_Detalhe_Descricao.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"
#include "products/Consultas.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace subeditor;

namespace {
// Shown in the list in place of hex text. The INSERT below spells the same marker as a literal.
const QString kUnicode = QStringLiteral("(UNICODE)");
}

TF_Produto_Detalhe_Descricao::TF_Produto_Detalhe_Descricao(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Produto_Detalhe_Descricao"));
    QWidget* c = Conteudo();
    auto* f = new QFormLayout(c);
    ID_IDIOMA = Liga(new plat::DBEdit(c), ds, QStringLiteral("ID_IDIOMA"));
    Pesquisa_ID_IDIOMA = CampoCodigo::Botao(c, QStringLiteral("ID_IDIOMA"));
    IDIOMA = CampoCodigo::Descricao(c, ds, QStringLiteral("IDIOMA"));
    f->addRow(tr("Idioma"), Linha({ID_IDIOMA, Pesquisa_ID_IDIOMA, IDIOMA}));
    MM_Descricao = new QPlainTextEdit(c);
    MM_Descricao->setObjectName(QStringLiteral("MM_Descricao"));
    f->addRow(tr("Descrição"), MM_Descricao);
    MM_Descricao_Ministerio = new QPlainTextEdit(c);
    MM_Descricao_Ministerio->setObjectName(QStringLiteral("MM_Descricao_Ministerio"));
    f->addRow(tr("Descrição Ministério"), MM_Descricao_Ministerio);
    CampoCodigo::Liga(
        ID_IDIOMA, Pesquisa_ID_IDIOMA,
        [] {
            return PesquisaGlobal({QStringLiteral("SELECT descricao \"Descrição\", Id_Idioma "
                                                  "\"Código\" FROM ZELTA_PCP.IDIOMA WHERE "
                                                  "descricao like :wordsearch")},
                                  2, true);
        },
        Descreve(ds, QStringLiteral("IDIOMA"), QStringLiteral("ZELTA_PCP.IDIOMA"),
                 QStringLiteral("DESCRICAO"), QStringLiteral("ID_IDIOMA"),
                 QStringLiteral("ID_IDIOMA")));
    // The flag tells GravaTextos whether the commit belongs to a deletion.
    OnCommit = [this](bool excluindo) { GravaTextos(excluindo); };
    retranslateUi();
}

void TF_Produto_Detalhe_Descricao::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhe Descrição Produto"));
}

void TF_Produto_Detalhe_Descricao::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                           plat::DataSource* dsProduto) {
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    // Both texts go in as literal placeholders, not parameters. The real ones arrive with the
    // UPDATE in GravaTextos, which needs this row to exist first.
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1737*/ INTO ZELTA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, "
                       "ID_IDIOMA, SEQUENCIAL_PRODUTO, DESCRICAO, DESCRICAO_MINISTERIO)"),
        QStringLiteral("VALUES (:ID_PRODUTO_PCP, :ID_IDIOMA, :SEQUENCIAL_PRODUTO, '(UNICODE)', "
                       "'(UNICODE)')")};
    // The two text columns are left out on purpose of this statement: the row holds the marker for
    // a Unicode language, and writing it would replace the stored hex.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_VEN.PRODUTO_PCP SET ID_IDIOMA = :ID_IDIOMA, "
                       "SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE ID_PRODUTO_PCP = :OLD_ID_PRODUTO_PCP")};
    upd->deleteSql = {
        QStringLiteral("DELETE /*PRG# 1737*/ FROM ZELTA_VEN.PRODUTO_PCP WHERE "
                       "ID_PRODUTO_PCP = :OLD_ID_PRODUTO_PCP")};
    // Copied into both hooks, so it outlives this call, and it reads the product's current row
    // each time it runs.
    auto produto = [dsProduto] {
        return dsProduto->dataSet()->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    };
    q->onNewRecord = [produto](plat::Query& r) {
        r.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto());
        r.fieldByName(QStringLiteral("ID_PRODUTO_PCP"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_PRODUTO_PCP")));
    };
    // Fills the product key when it is still null at post time; a key already present is kept.
    q->beforePost = [produto](plat::Query& r) {
        plat::Field& f = r.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
        if (f.isNull()) f.setValue(produto());
    };
}

// Looks at the language now in the row, so switching language before saving also switches the
// encoding. No language means no lookup and false, and a flag that is missing or not 1 gives false
// too.
bool TF_Produto_Detalhe_Descricao::Unicode() const {
    const QVariant idioma = ds_->dataSet()->fieldByName(QStringLiteral("ID_IDIOMA")).value();
    if (idioma.toString().trimmed().isEmpty()) return false;
    return BuscaValor(QStringLiteral("ZELTA_PCP.IDIOMA"), QStringLiteral("UNICODE"),
                      QStringLiteral("ID_IDIOMA"), idioma)
               .toInt() == 1;
}

void TF_Produto_Detalhe_Descricao::FormShow() {
    FirstTabField = ID_IDIOMA;
    TF_DetailGrid2::FormShow();
    plat::Query* q = ds_->dataSet();
    // The texts are fetched from the table because the row may hold just the marker. When nothing
    // matches, as for a row not yet stored, both editors are emptied of the previous row's text.
    auto t = produtos::Abre(
        {QStringLiteral("SELECT P.DESCRICAO , P.DESCRICAO_MINISTERIO,I.UNICODE FROM "
                        "ZELTA_VEN.PRODUTO_PCP P, ZELTA_PCP.IDIOMA I"),
         QStringLiteral(" WHERE I.ID_IDIOMA = P.ID_IDIOMA AND P.SEQUENCIAL_PRODUTO = "
                        ":SEQUENCIAL_PRODUTO AND P.ID_PRODUTO_PCP = :ID_PRODUTO_PCP AND "
                        "P.ID_IDIOMA = :ID_IDIOMA")},
        {{QStringLiteral("SEQUENCIAL_PRODUTO"),
          q->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()},
         {QStringLiteral("ID_PRODUTO_PCP"),
          q->fieldByName(QStringLiteral("ID_PRODUTO_PCP")).value()},
         {QStringLiteral("ID_IDIOMA"), q->fieldByName(QStringLiteral("ID_IDIOMA")).value()}});
    // The flag comes from the same result as the texts, so decoding follows the language they were
    // stored under.
    const bool unicode =
        !t->isEmpty() && t->fieldByName(QStringLiteral("UNICODE")).asInteger() == 1;
    auto texto = [&](const char* campo) {
        const QString v =
            t->isEmpty() ? QString() : t->fieldByName(QLatin1String(campo)).asString();
        return unicode ? HexParaString(v) : v;
    };
    MM_Descricao->setPlainText(texto("DESCRICAO"));
    MM_Descricao_Ministerio->setPlainText(texto("DESCRICAO_MINISTERIO"));
}

void TF_Produto_Detalhe_Descricao::Grava() {
    plat::Query* q = ds_->dataSet();
    // Typing in the two text editors does not touch the dataset, so a row changed there alone is
    // still in Browse and has to enter edit before its fields are set. A row being inserted or
    // edited is left in its state.
    if (q->state() == plat::DataSetState::Browse) q->edit();
    const bool unicode = Unicode();
    q->fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(unicode ? kUnicode : MM_Descricao->toPlainText());
    q->fieldByName(QStringLiteral("DESCRICAO_MINISTERIO"))
        .setValue(unicode ? kUnicode : MM_Descricao_Ministerio->toPlainText());
    // Comes last so that the values set above are part of what the base saves.
    TF_DetailGrid2::Grava();
}

void TF_Produto_Detalhe_Descricao::GravaTextos(bool excluindo) {
    // On a deletion there is no row left to receive texts.
    if (excluindo) return;
    plat::Query* q = ds_->dataSet();
    const bool unicode = Unicode();
    // Encoding takes four hex digits per character, so a ten-character text needs forty in the
    // column.
    auto texto = [unicode](QPlainTextEdit* m) {
        const QString t = m->toPlainText();
        return unicode ? StringParaHex(t) : t;
    };
    // The key includes ID_IDIOMA from the current row, so the row must already be stored with that
    // language for the UPDATE to find it.
    produtos::Executa(
        {QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_VEN.PRODUTO_PCP SET DESCRICAO = :DESCRICAO,"
                        "DESCRICAO_MINISTERIO = :DESCRICAO_MINISTERIO"),
         QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND ID_PRODUTO_PCP = "
                        ":ID_PRODUTO_PCP AND ID_IDIOMA = :ID_IDIOMA")},
        {{QStringLiteral("DESCRICAO"), texto(MM_Descricao)},
         {QStringLiteral("DESCRICAO_MINISTERIO"), texto(MM_Descricao_Ministerio)},
         {QStringLiteral("SEQUENCIAL_PRODUTO"),
          q->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()},
         {QStringLiteral("ID_PRODUTO_PCP"),
          q->fieldByName(QStringLiteral("ID_PRODUTO_PCP")).value()},
         {QStringLiteral("ID_IDIOMA"), q->fieldByName(QStringLiteral("ID_IDIOMA")).value()}});
}

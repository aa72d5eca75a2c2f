/*
 * Edits one bar code row of a product and refuses the post when the code does not fit its
 * standard. Prepara sets up the list query beforehand with its statement, cached-update SQL and
 * new-row defaults; the constructor then binds the edits to that query's data source and hooks the
 * check on its beforePost. FormShow goes through CodigoEmpresaExit to name the company and, on a
 * new row, propose the product's own bar code. While the user types, eventFilter drops stray
 * characters, but pasted text does not pass there, so Recusa at post time has the last word.
 */
#include "products/U_ProdutoDetalheGuiaEan13.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "products/Consultas.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

using namespace subeditor;

TF_ProdutoDetalheGuiaEan13::TF_ProdutoDetalheGuiaEan13(plat::DataSource* dsProduto,
                                                       plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), dsProduto_(dsProduto), ds_(ds) {
    setObjectName(QStringLiteral("F_ProdutoDetalheGuiaEan13"));
    QWidget* c = Conteudo();
    auto* f = new QFormLayout(c);
    CODIGO_EMPRESA = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_EMPRESA"));
    Pesquisa_CODIGO_EMPRESA = CampoCodigo::Botao(c, QStringLiteral("CODIGO_EMPRESA"));
    L_Empresa = new QLabel(QStringLiteral("-"), c);
    L_Empresa->setObjectName(QStringLiteral("L_Empresa"));
    f->addRow(tr("Código Empresa"), Linha({CODIGO_EMPRESA, Pesquisa_CODIGO_EMPRESA, L_Empresa}));
    EMPRESA = Liga(new plat::DBEdit(c), ds, QStringLiteral("EMPRESA"));
    f->addRow(tr("Empresa"), EMPRESA);
    CODIGO_EAN = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_EAN"));
    CODIGO_EAN->installEventFilter(this);
    f->addRow(tr("Código Barras"), CODIGO_EAN);
    // The standards are five constant rows built in SQL, so no table backs them. Ordering is by
    // text: the zero in 'GTIN-08' puts it ahead of 'GTIN-12', and 'Uso Interno' comes last.
    Q_padrao = new plat::Query(this);
    Q_padrao->setObjectName(QStringLiteral("Q_padrao"));
    Q_padrao->setDatabaseName(plat::AliasDataBase());
    Q_padrao->setSql(
        {QStringLiteral("SELECT CODIGO, DESCRICAO FROM (SELECT '8' CODIGO, 'GTIN-08' DESCRICAO"),
         QStringLiteral("  UNION ALL SELECT '12', 'GTIN-12' UNION ALL SELECT '13', 'GTIN-13'"),
         QStringLiteral("  UNION ALL SELECT '14', 'GTIN-14' UNION ALL SELECT 'UI', 'Uso Interno') "
                        "PADROES"),
         QStringLiteral(" ORDER BY DESCRICAO")});
    PADRAO = Liga(new plat::DBLookupComboBox(c), ds, QStringLiteral("PADRAO"));
    PADRAO->keyField = QStringLiteral("CODIGO");
    PADRAO->listField = QStringLiteral("DESCRICAO");
    PADRAO->setListSource(new plat::DataSource(Q_padrao, this));
    f->addRow(tr("Padrão"), PADRAO);
    CampoCodigo::Liga(
        CODIGO_EMPRESA, Pesquisa_CODIGO_EMPRESA,
        [] {
            return PesquisaGlobal({QStringLiteral("Select codigo_empresa \"Codigo\", razao_social "
                                                  "\"Razão social\" FROM zelta_fis.empresa WHERE "
                                                  "razao_social like :wordsearch")},
                                  1, true);
        },
        [this] { CodigoEmpresaExit(); });
    // The hook captures this form but sits on the query, which the form does not own; the query
    // must not post once the form is destroyed.
    ds->dataSet()->beforePost = [this](plat::Query& q) { Q_EAN13BeforePost(q); };
    retranslateUi();
}

void TF_ProdutoDetalheGuiaEan13::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes GTIN"));
}

// Static, so a list can be prepared before an editor exists. It does not open the query: the
// caller still supplies SEQUENCIAL_PRODUTO. The new-row hook keeps the dsProduto pointer, which
// must stay valid as long as rows can be added.
void TF_ProdutoDetalheGuiaEan13::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                         plat::DataSource* dsProduto) {
    // NVL reads a null PADRAO as 'UI', matching the ELSE branch that describes it as 'Uso
    // Interno'. DESCRICAO_PADRAO is computed here, which is why the INSERT and UPDATE below leave
    // it out.
    q->setSql({QStringLiteral("SELECT /*PRG# 1737*/ ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, "
                              "CODIGO_EMPRESA, EMPRESA, CODIGO_EAN, NVL(PADRAO, 'UI' ) PADRAO,"),
               QStringLiteral("       CASE PADRAO WHEN '8' THEN 'GTIN-8' WHEN '12' THEN 'GTIN-12' "
                              "WHEN '13' THEN 'GTIN-13'"),
               QStringLiteral("            WHEN '14' THEN 'GTIN-14' ELSE 'Uso Interno' END "
                              "DESCRICAO_PADRAO"),
               QStringLiteral("  FROM ZELTA_VEN.PRODUTO_EAN"),
               QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
               QStringLiteral(" ORDER BY ID_PRODUTO_EAN")});
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1737*/ INTO ZELTA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, "
                       "SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, EMPRESA, CODIGO_EAN, PADRAO)"),
        QStringLiteral("VALUES (:ID_PRODUTO_EAN, :SEQUENCIAL_PRODUTO, :CODIGO_EMPRESA, :EMPRESA, "
                       ":CODIGO_EAN, :PADRAO)")};
    // The row is found by the OLD_ parameter, apart from the ID_PRODUTO_EAN value that the SET
    // clause writes.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_VEN.PRODUTO_EAN SET ID_PRODUTO_EAN = "
                       ":ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       CODIGO_EMPRESA = :CODIGO_EMPRESA, EMPRESA = :EMPRESA, CODIGO_EAN = "
                       ":CODIGO_EAN, PADRAO = :PADRAO"),
        QStringLiteral(" WHERE ID_PRODUTO_EAN = :OLD_ID_PRODUTO_EAN")};
    upd->deleteSql = {
        QStringLiteral("DELETE /*PRG# 1737*/ FROM ZELTA_VEN.PRODUTO_EAN WHERE "
                       "ID_PRODUTO_EAN = :OLD_ID_PRODUTO_EAN")};
    // The product key is read when the row is created, so dsProduto must stand on the right
    // product at that moment.
    q->onNewRecord = [dsProduto](plat::Query& r) {
        r.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(
                dsProduto->dataSet()->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
        r.fieldByName(QStringLiteral("ID_PRODUTO_EAN"))
            .setValue(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_Produto_EAN")));
        r.fieldByName(QStringLiteral("PADRAO")).setValue(QStringLiteral("UI"));
    };
}

QString TF_ProdutoDetalheGuiaEan13::Recusa(const QString& padrao, const QString& codigo) {
    static const QStringList padroes{QStringLiteral("8"), QStringLiteral("12"),
                                     QStringLiteral("13"), QStringLiteral("14")};
    // 'UI', an empty standard and any other key outside the list pass with no check at all.
    if (!padroes.contains(padrao)) return {};
    // Padding to two digits turns "8" into "GTIN-08" and leaves "12" as "GTIN-12".
    const QString nome = QStringLiteral("GTIN-") + padrao.rightJustified(2, u'0');
    const QString c = codigo.trimmed();
    // The key of a numbered standard is also its required length. Length is judged before content,
    // so a code that is both short and non-numeric gets the length message.
    if (c.size() != padrao.toInt())
        return tr("É necessario que o código de Barras tenha %1 caracteres para o padrão %2!")
            .arg(padrao, nome);
    // Digits only: a carriage return or an escape is no digit of a bar code.
    for (QChar ch : c)
        if (ch < u'0' || ch > u'9')
            return tr("Para padrão %1 é permitido somente números!").arg(nome);
    return {};
}

void TF_ProdutoDetalheGuiaEan13::Q_EAN13BeforePost(plat::Query& q) {
    const QString padrao = q.fieldByName(QStringLiteral("PADRAO")).asString();
    const QString recusa = Recusa(padrao, q.fieldByName(QStringLiteral("CODIGO_EAN")).asString());
    if (!recusa.isEmpty()) {
        plat::MessageDlg(recusa, plat::MsgDlgType::Error, plat::mbOK);
        // Abort leaves by exception: the post stops, the lines below are skipped, and the message
        // therefore has to be shown first.
        plat::Abort();
    }
    // Copies the combo's text into the computed column so the list shows the chosen standard
    // without being queried again.
    const QString descricao = PADRAO->currentText();
    if (!descricao.isEmpty()) q.fieldByName(QStringLiteral("DESCRICAO_PADRAO")).setValue(descricao);
}

void TF_ProdutoDetalheGuiaEan13::FormShow() {
    FirstTabField = CODIGO_EMPRESA;
    // Called by hand because showing the form is no exit from the company field; a new row gets
    // its proposed bar code here.
    CodigoEmpresaExit();
    TF_DetailGrid2::FormShow();
    Q_padrao->close();
    Q_padrao->open();
}

void TF_ProdutoDetalheGuiaEan13::CodigoEmpresaExit() {
    plat::Query* q = ds_->dataSet();
    const QVariant empresa = q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    if (!empresa.toString().trimmed().isEmpty())
        L_Empresa->setText(BuscaValor(QStringLiteral("ZELTA_FIS.EMPRESA"),
                                      QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_EMPRESA"), empresa)
                               .toString());
    // Past this point the bar code may be overwritten, so rows that already exist stop here.
    if (q->state() != plat::DataSetState::Insert) return;
    // The product's own bar code is proposed for a company that does not have it yet.
    const QVariant barra =
        dsProduto_->dataSet()->fieldByName(QStringLiteral("CODIGO_BARRA")).value();
    // With no company yet, the SQL comparison with null matches nothing, so the result is empty
    // and the bar code is still proposed.
    auto existe = produtos::Abre(
        {QStringLiteral("SELECT /*PRG# 1737*/ 1 FROM ZELTA_VEN.PRODUTO_EAN P WHERE P.CODIGO_EAN "
                        "= :CODIGO_EAN AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA")},
        {{QStringLiteral("CODIGO_EAN"), barra}, {QStringLiteral("CODIGO_EMPRESA"), empresa}});
    if (existe->isEmpty()) {
        plat::Field& f = q->fieldByName(QStringLiteral("CODIGO_EAN"));
        if (barra.isNull())
            f.clear();
        else
            f.setValue(barra);
    }
}

bool TF_ProdutoDetalheGuiaEan13::eventFilter(QObject* alvo, QEvent* e) {
    // Under a numbered standard only digits may be typed; keys that type nothing (arrows,
    // Delete, Enter, shortcuts) go on.
    if (alvo == CODIGO_EAN && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Enter, Backspace and Delete may carry a control character as text; isPrint rules those
        // out, and the modifier test lets Ctrl and Alt shortcuts through.
        const bool digita = !t.isEmpty() && t.at(0).isPrint() &&
                            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Read at each key press, so a change of standard applies from the next key.
        const QString padrao = PADRAO->keyValue().toString();
        if (digita && !padrao.isEmpty() && padrao != u"UI") {
            // Returning true consumes the event, and the edit never receives the key.
            for (QChar ch : t)
                if (ch < u'0' || ch > u'9') return true;
        }
    }
    return TF_DetailGrid2::eventFilter(alvo, e);
}

/*
 * Lists the families with the descriptions of the codes they refer to, and connects the list to
 * its editor. The constructor builds the query and derives the insert and update statements from
 * kColunas. FormCreate creates the editor and routes the query's afterInsert and beforePost to it,
 * so the defaults and checks of a row live there. Novo and B_AlteraClick set the editor's
 * Tipo_Operacao before the base class acts, and ValidarAbrirModoEdicao opens the same editor in a
 * narrowed form for a family that lacks defaults.
 */
#include "registries/U_Familia.h"

#include "platform/Guard.h"
#include "registries/U_Familia_Detalhe.h"

#include <QAction>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns written by the insert statement, the key first.
const QStringList kColunas = {QStringLiteral("CODIGO_FAMILIA"),
                              QStringLiteral("NOME"),
                              QStringLiteral("CODIGO_ALMOXARIFADO"),
                              QStringLiteral("CLASSIFICACAO_XYZ"),
                              QStringLiteral("CODIGO_IDENTIFICACAO"),
                              QStringLiteral("APLICACAO_DIRETA"),
                              QStringLiteral("LEAD_TIME"),
                              QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                              QStringLiteral("FORMA_COMPRA"),
                              QStringLiteral("CODIGO_MARCA"),
                              QStringLiteral("TIPO_PRODUTO"),
                              QStringLiteral("MARGEM_VENDA"),
                              QStringLiteral("UTILIZA_PRODUTO"),
                              QStringLiteral("SEQUENCIAL_LINHA"),
                              QStringLiteral("METODO_CONVERSAO_UNIDADE"),
                              QStringLiteral("OBRIGATORIO_CONTROLE_COTA"),
                              QStringLiteral("IMPRIME_INVENTARIO"),
                              QStringLiteral("LOTE_VALIDADE_COMPRA"),
                              QStringLiteral("SEQUENCIAL_GRUPO_ICMS"),
                              QStringLiteral("ESPECIE_VOLUME"),
                              QStringLiteral("ID_TIPO_ITEM_EFD")};

// What a family must carry for its materials and products to take their defaults from it.
const char* const kCompletos[] = {
    "CODIGO_IDENTIFICACAO", "CODIGO_MARCA",     "CODIGO_UNIDADE_MEDIDA", "CODIGO_ALMOXARIFADO",
    "ID_TIPO_ITEM_EFD",     "SEQUENCIAL_LINHA", "SEQUENCIAL_GRUPO_ICMS", "ESPECIE_VOLUME"};

}  // namespace

TF_Familia::TF_Familia(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Familia"));
    setWindowTitle(tr("Famílias"));
    Q_Familia = new plat::Query(this);
    Q_Familia->setObjectName(QStringLiteral("Q_Familia"));
    // The joins are outer joins, so a family that lacks a warehouse, brand or line still appears.
    // The joined columns, among them CODIGO_LINHA, CODIGO_GRUPO_ICMS and CODIGO_TIPO_EFD, are
    // there for the editor to show and refill. They are not in kColunas, so they are not written;
    // the family stores the matching ids.
    Q_Familia->setSql({
        QStringLiteral("SELECT F.*,"),
        QStringLiteral("       A.NOME NOME_ALMOXARIFADO,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_IDENTIFICACAO,"),
        QStringLiteral("       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,"),
        QStringLiteral("       M.DESCRICAO DESCRICAO_MARCA,"),
        QStringLiteral("       L.CODIGO_LINHA, L.DESCRICAO DESCRICAO_LINHA,"),
        QStringLiteral("       G.CODIGO_GRUPO_ICMS, G.DESCRICAO DESCRICAO_GRUPO_ICMS,"),
        QStringLiteral("       T.CODIGO_TIPO_EFD, T.DESCRICAO DESCRICAO_TIPO_ITEM_EFD"),
        QStringLiteral("  FROM ZELTA_MAT.FAMILIA F"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_MAT.ALMOXARIFADO A"),
        QStringLiteral("    ON A.CODIGO_ALMOXARIFADO = F.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_MAT.IDENTIFICACAO I"),
        QStringLiteral("    ON I.CODIGO_IDENTIFICACAO = F.CODIGO_IDENTIFICACAO"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_MAT.UNIDADE_MEDIDA U"),
        QStringLiteral("    ON U.CODIGO_UNIDADE_MEDIDA = F.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_MAT.MARCA M ON M.CODIGO_MARCA = F.CODIGO_MARCA"),
        QStringLiteral(
            "  LEFT OUTER JOIN ZELTA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = F.SEQUENCIAL_LINHA"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_VEN.GRUPO_ICMS G"),
        QStringLiteral("    ON G.SEQUENCIAL_GRUPO_ICMS = F.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("  LEFT OUTER JOIN ZELTA_FIS.TIPO_ITEM_EFD T"),
        QStringLiteral("    ON T.ID_TIPO_ITEM_EFD = F.ID_TIPO_ITEM_EFD"),
        QStringLiteral(" ORDER BY L.CODIGO_LINHA"),
    });
    Q_Familia->setCachedUpdates(true);
    QStringList valores, atribuicoes;
    // For NOME this adds ":NOME" to the values and "NOME = :NOME" to the assignments. The first
    // column, the key, goes into the values only, so an update does not assign CODIGO_FAMILIA. A
    // column added to kColunas is written by both statements, but the key must stay first.
    for (const QString& c : kColunas) {
        valores << QLatin1Char(':') + c;
        if (c != kColunas.first()) atribuicoes << c + QStringLiteral(" = :") + c;
    }
    Upd_Familia.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_MAT.FAMILIA (") + kColunas.join(QStringLiteral(", ")) +
            QLatin1Char(')'),
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    Upd_Familia.modifySql = {
        QStringLiteral("UPDATE ZELTA_MAT.FAMILIA SET ") + atribuicoes.join(QStringLiteral(", ")),
        QStringLiteral(" WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA")};
    Upd_Familia.deleteSql = {QStringLiteral("DELETE FROM ZELTA_MAT.FAMILIA"),
                             QStringLiteral(" WHERE CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA")};
    Q_Familia->setUpdateObject(&Upd_Familia);
    DS_Familia = new plat::DataSource(Q_Familia, this);
    DS_Familia->setObjectName(QStringLiteral("DS_Familia"));

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Familia);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_FAMILIA"), tr("Código"), 70, true, {}},
                         {QStringLiteral("NOME"), tr("Nome"), 380, true, {}}});
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(DBGrid1);
    resize(560, 420);
}

void TF_Familia::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Familia;
    DefineGrade(DBGrid1);
    // Its title click sorts ascending only, by the column clicked.
    disconnect(DBGrid1, &plat::Grid::titleClicked, this, nullptr);
    // The disconnect above drops every handler this form has on the signal, so it must come after
    // the base class has connected its own and before this one is added.
    plat::connectGuarded(DBGrid1, &plat::Grid::titleClicked, this,
                         [this](const QString& campo, int) { OrdenaPeloTitulo(DBGrid1, campo); });
    // The editor shares DS_Familia, so it shows and changes the list's current row.
    auto* editor = CriaJanela<TF_Familia_Detalhe>(DS_Familia, this);
    DefineEditor(editor);
    // The hooks are set here and not in the constructor because they need the editor. They keep a
    // plain pointer to it, so it must live as long as the query can call them.
    Q_Familia->afterInsert = [editor](plat::Query& q) { editor->Q_FamiliaAfterInsert(q); };
    Q_Familia->beforePost = [editor](plat::Query& q) { editor->Q_FamiliaBeforePost(q); };
}

// The cast is unchecked and relies on FormCreate having given DefineEditor a TF_Familia_Detalhe.
// The callers test the result for null before using it.
TF_Familia_Detalhe* TF_Familia::F_Familia_Detalhe() const {
    return static_cast<TF_Familia_Detalhe*>(Editor());
}

// "I" marks an insert and "U" an update. The value set here is provisional: Q_FamiliaBeforePost
// derives it again from the row's own state.
void TF_Familia::Novo() {
    if (F_Familia_Detalhe()) F_Familia_Detalhe()->Tipo_Operacao = QStringLiteral("I");
    TF_EntryGrid2::Novo();
}

void TF_Familia::B_AlteraClick() {
    if (F_Familia_Detalhe()) F_Familia_Detalhe()->Tipo_Operacao = QStringLiteral("U");
    TF_EntryGrid2::B_AlteraClick();
}

// Goes through three steps: restrict the list to the family and reload it, test the fields in
// kCompletos, and open the editor if one is missing. The filter is not lifted here, so the list
// stays on that family afterwards.
void TF_Familia::ValidarAbrirModoEdicao(double codigoFamilia) {
    TF_Familia_Detalhe* e = F_Familia_Detalhe();
    if (!e) return;
    try {
        // The code is a number of ours, never text from outside.
        AplicaFiltro(QStringLiteral("CODIGO_FAMILIA = ") + QString::number(codigoFamilia, 'g', 15));
        Q_Familia->close();
        Q_Familia->open();
        // A code that matches no family leaves nothing to complete.
        if (Q_Familia->isEmpty()) return;
        bool completa = true;
        for (const char* campo : kCompletos) {
            // A field is missing when it is null, blank or, unless it is a string, zero. A
            // SEQUENCIAL_LINHA of 0 is therefore missing, while the text "0" in a string column
            // counts as filled.
            const plat::Field& f = Q_Familia->fieldByName(QLatin1String(campo));
            if (f.isNull() || f.asString().trimmed().isEmpty() ||
                (f.dataType() != plat::FieldType::String && f.asFloat() == 0))
                completa = false;
        }
        if (completa) return;

        // "&Novo" goes, the key fields are shown read-only and grey, and only the page of
        // the defaults is offered; the list's own "&Novo" and "&Altera" find the editor as
        // it was afterwards.
        QAction* novo = nullptr;
        // A widget placed in a QToolBar is shown or hidden through the action the bar made for it,
        // so that action is looked up here. If none is found, novo stays null and the button is
        // only disabled.
        for (QAction* a : e->ToolBar1->actions())
            if (e->ToolBar1->widgetForAction(a) == e->B_Novo) novo = a;
        // Taken before anything is greyed, since aplica(false) puts this palette back.
        const QPalette paleta = e->NOME->palette();
        const int geral = e->PageControl1->indexOf(e->TS_Geral);
        // Sets both states, so that each change made for the completion has its reverse in the
        // same line. A new setting should follow the same pattern, or the editor would keep it
        // when opened from the list later.
        auto aplica = [&](bool completar) {
            if (novo) novo->setVisible(!completar);
            e->B_Novo->setEnabled(!completar);
            QPalette cinza = paleta;
            cinza.setColor(QPalette::Base, e->palette().color(QPalette::Button));
            for (plat::DBEdit* chave : {e->CODIGO_FAMILIA, e->NOME}) {
                chave->setReadOnly(completar);
                chave->setPalette(completar ? cinza : paleta);
            }
            e->PageControl1->setTabVisible(geral, !completar);
        };
        // Armed before the narrowing, so the editor is restored on a normal return and also when
        // aplica or AlteraRegistro throws. The guard runs while the block is left, before the
        // catch below.
        auto devolve = qScopeGuard([&] { aplica(false); });
        aplica(true);
        // FormShow of the editor agrees with this choice: it goes to TS_Geral only while that tab
        // is visible.
        e->PageControl1->setCurrentWidget(e->TS_Informacoes_Iniciais);
        e->Tipo_Operacao = QStringLiteral("U");
        e->AlteraRegistro(Q_Familia);
    } catch (const std::exception&) {
        // Completing a family is an offer: whatever went wrong, nothing is done.
    }
}

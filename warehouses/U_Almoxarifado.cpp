/*
 * Shows the warehouses of one company, or of all permitted ones, in one situation, and opens an
 * editor window on them. The list and the editor work on the same query through DS_Almoxarifado,
 * so the defaults and checks hooked to that query also cover what the editor inserts and posts.
 * Both filters become query parameters, which are set while the query is closed. FormCreate has to
 * run before the editor can be opened, and AtualizaLista reads the list again after an insert or a
 * change.
 */
#include "warehouses/U_Almoxarifado.h"

#include "database/Rotinas.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/WaitCursor.h"
#include "warehouses/Almoxarifados.h"
#include "warehouses/U_Almoxarifado_Detalhe.h"

#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TF_Almoxarifado::TF_Almoxarifado(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Almoxarifado"));
    setWindowTitle(tr("Almoxarifados"));

    Q_Almoxarifado = new plat::Query(this);
    Q_Almoxarifado->setObjectName(QStringLiteral("Q_Almoxarifado"));
    // With company 0 the decode returns the row's own company, so the condition holds for each row
    // that has one; with company 3 only rows of company 3 pass. The account, cost object and
    // entity are optional, hence the left joins, while a warehouse without an existing company is
    // not listed.
    Q_Almoxarifado->setSql(
        {QStringLiteral(
             "SELECT /*PRG# 1466*/ A.CODIGO_ALMOXARIFADO, A.CODIGO_EMPRESA, A.NOME, A.LOCAL,"),
         QStringLiteral(
             "       A.CENTRAL, A.VALORIZA_ESTOQUE, A.CODIGO_CONTA_CONTABIL, A.UTILIZA_PALLET,"),
         QStringLiteral(
             "       A.CODIGO_OBJETO_CUSTO, A.PERMITE_ALTERAR_CONTA_CORRENTE, A.TERCEIROS,"),
         QStringLiteral("       A.ID_ENTIDADE_RELACIONADA, A.DEVOLUCAO, A.ATIVO,"),
         QStringLiteral(
             "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA NUMERO_CONTA_CONTABIL,"),
         QStringLiteral(
             "       C.DESCRICAO DESCRICAO_CONTA_CONTABIL, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,"),
         QStringLiteral("       EN.CODIGO_ENTIDADE, EN.RAZAO_SOCIAL NOME_ENTIDADE"),
         QStringLiteral("  FROM ZELTA_MAT.ALMOXARIFADO A"),
         QStringLiteral(" INNER JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                        "A.CODIGO_CONTA_CONTABIL"),
         QStringLiteral("  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                        "A.CODIGO_OBJETO_CUSTO"),
         QStringLiteral(
             "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = A.ID_ENTIDADE_RELACIONADA"),
         QStringLiteral(" WHERE A.CODIGO_EMPRESA = decode (:codigo_empresa  , 0 , a.codigo_empresa "
                        ",:codigo_empresa )"),
         // "<Todas>" is every company the user may work with.
         QStringLiteral("   AND ZELTA.PERMISSAO_EMPRESA(A.CODIGO_EMPRESA) = 1"),
         QStringLiteral("   AND A.ATIVO = :ativo")});
    // Posted rows wait in the query's cache and reach the table through the three statements of
    // the update object. Those write only columns of ALMOXARIFADO; the joined names and numbers in
    // the select are there for display and for the checks before posting.
    Q_Almoxarifado->setCachedUpdates(true);
    Upd_Almoxarifado.insertSql = {
        QStringLiteral("INSERT INTO ZELTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, "
                       "NOME, LOCAL,"),
        QStringLiteral("  CENTRAL, VALORIZA_ESTOQUE, CODIGO_CONTA_CONTABIL, UTILIZA_PALLET, "
                       "CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("  PERMITE_ALTERAR_CONTA_CORRENTE, TERCEIROS, ID_ENTIDADE_RELACIONADA, "
                       "DEVOLUCAO, ATIVO)"),
        QStringLiteral("VALUES (:CODIGO_ALMOXARIFADO, :CODIGO_EMPRESA, :NOME, :LOCAL, :CENTRAL,"),
        QStringLiteral(
            "  :VALORIZA_ESTOQUE, :CODIGO_CONTA_CONTABIL, :UTILIZA_PALLET, :CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("  :PERMITE_ALTERAR_CONTA_CORRENTE, :TERCEIROS, :ID_ENTIDADE_RELACIONADA, "
                       ":DEVOLUCAO, :ATIVO)")};
    // The OLD_ parameter carries the key as it was read, so the row is still found if the key
    // itself is among the changed values.
    Upd_Almoxarifado.modifySql = {
        QStringLiteral(
            "UPDATE ZELTA_MAT.ALMOXARIFADO SET CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,"),
        QStringLiteral("  CODIGO_EMPRESA = :CODIGO_EMPRESA, NOME = :NOME, LOCAL = :LOCAL, CENTRAL "
                       "= :CENTRAL,"),
        QStringLiteral("  VALORIZA_ESTOQUE = :VALORIZA_ESTOQUE, CODIGO_CONTA_CONTABIL = "
                       ":CODIGO_CONTA_CONTABIL,"),
        QStringLiteral(
            "  UTILIZA_PALLET = :UTILIZA_PALLET, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("  PERMITE_ALTERAR_CONTA_CORRENTE = :PERMITE_ALTERAR_CONTA_CORRENTE, "
                       "TERCEIROS = :TERCEIROS,"),
        QStringLiteral("  ID_ENTIDADE_RELACIONADA = :ID_ENTIDADE_RELACIONADA, DEVOLUCAO = "
                       ":DEVOLUCAO, ATIVO = :ATIVO"),
        QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO")};
    Upd_Almoxarifado.deleteSql = {
        QStringLiteral("DELETE FROM ZELTA_MAT.ALMOXARIFADO"),
        QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO")};
    Q_Almoxarifado->setUpdateObject(&Upd_Almoxarifado);
    // The hooks belong to the query and not to a window, so a row inserted or posted from the
    // editor goes through them as well.
    Q_Almoxarifado->afterInsert = [this](plat::Query& q) { Q_AlmoxarifadoAfterInsert(q); };
    Q_Almoxarifado->beforePost = [this](plat::Query& q) { Q_AlmoxarifadoBeforePost(q); };
    DS_Almoxarifado = new plat::DataSource(Q_Almoxarifado, this);
    DS_Almoxarifado->setObjectName(QStringLiteral("DS_Almoxarifado"));

    Q_Empresa = new plat::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // ORDEM keeps "<Todas>" on top, since sorting by name alone would not promise that. The padded
    // code makes the text sort in number order: "(02)" comes before "(10)", where an unpadded
    // "(2)" would come after it.
    Q_Empresa->setSql(
        {QStringLiteral("SELECT CODIGO_EMPRESA, NOME FROM ("),
         QStringLiteral("SELECT 0 ORDEM, 0 CODIGO_EMPRESA, '<Todas>' NOME FROM DUAL"),
         QStringLiteral("UNION ALL"), QStringLiteral("SELECT 1 ORDEM, E.CODIGO_EMPRESA,"),
         QStringLiteral(
             "       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL NOME"),
         QStringLiteral("  FROM ZELTA_FIS.EMPRESA E"),
         QStringLiteral(" WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
         QStringLiteral(") X ORDER BY ORDEM, NOME")});

    auto* filtros = new QWidget(Conteudo());
    auto* h = new QHBoxLayout(filtros);
    h->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(tr("Empresa"), filtros);
    CB_Empresa = new QComboBox(filtros);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Empresa->setMinimumWidth(320);
    rotulo->setBuddy(CB_Empresa);
    const auto situacao =
        almox::CriaRadioSituacao(filtros, tr("Situação"), tr("Ativos"), tr("Inativos"));
    RG_Situacao = situacao.grupo;
    RB_Ativos = situacao.ativos;
    RB_Inativos = situacao.inativos;
    situacoes_ = situacao.botoes;
    h->addWidget(rotulo);
    h->addWidget(CB_Empresa);
    h->addWidget(RG_Situacao);
    h->addStretch(1);

    DBGrid1 = new TDBGrid(Conteudo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Almoxarifado);
    DBGrid1->setColumns(
        {{QStringLiteral("CODIGO_ALMOXARIFADO"), tr("Almoxarifado"), 90, true, {}},
         {QStringLiteral("NOME"), tr("Nome"), 260, true, {}},
         {QStringLiteral("LOCAL"), tr("Local"), 160, true, {}},
         {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 70, true, {}},
         {QStringLiteral("RAZAO_SOCIAL_EMPRESA"), tr("Razão Social"), 260, true, {}}});
    // Inactive warehouses stand out in red.
    DBGrid1->setRowTextColor([this](int row) {
        // The grid asks for the colour by row number, so the value is taken from that row and not
        // from the query's current one.
        plat::Field* ativo = Q_Almoxarifado->findField(QStringLiteral("ATIVO"));
        if (!ativo) return QColor();
        const QVariant v = Q_Almoxarifado->valueAt(row, ativo->index());
        // Anything but 1 turns red, a null included.
        return v.toString() == QLatin1String("1") ? QColor(Qt::black) : QColor(Qt::red);
    });
    auto* l = new QVBoxLayout(Conteudo());
    l->addWidget(filtros);
    l->addWidget(DBGrid1);
    resize(900, 520);

    // Only a change of situation reads again: a click on the item already chosen does not.
    plat::connectGuarded(situacoes_, &QButtonGroup::idToggled, this, [this](int, bool escolhido) {
        if (escolhido) AtualizaLista();
    });
    // activated comes only from a choice made by the user. Filling the combo and setting its index
    // in CarregaEmpresas therefore read nothing.
    plat::connectGuarded(CB_Empresa, &QComboBox::activated, this, [this](int) { AtualizaLista(); });
}

// The editor is created here once and reused for each warehouse. It receives the list's own data
// source, so whatever it edits is the list's current row.
void TF_Almoxarifado::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Almoxarifado;
    DefineGrade(DBGrid1);
    F_Almoxarifado_Detalhe = CriaJanela<TF_Almoxarifado_Detalhe>(DS_Almoxarifado, this);
}

void TF_Almoxarifado::FormDestroy() {
    TF_EntryGrid2::FormDestroy();
    // The member is nulled before the window is released, and Novo, B_AlteraClick and Exclui
    // return early when they find it null.
    if (F_Almoxarifado_Detalhe) LiberaJanela()(std::exchange(F_Almoxarifado_Detalhe, nullptr));
}

// Refills the combo from the companies the user may work with now. The code goes in as a double,
// the type EmpresaEscolhida reads back and the one findData is asked for.
void TF_Almoxarifado::CarregaEmpresas() {
    Q_Empresa->close();
    Q_Empresa->open();
    CB_Empresa->clear();
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        CB_Empresa->addItem(Q_Empresa->fieldByName(QStringLiteral("NOME")).asString(),
                            Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // Each refill goes back to code 0, so showing the window again drops an earlier company
    // choice.
    CB_Empresa->setCurrentIndex(CB_Empresa->findData(0.0));
}

// A combo with nothing selected counts as 0, the same as "<Todas>".
double TF_Almoxarifado::EmpresaEscolhida() const {
    return CB_Empresa->currentIndex() < 0 ? 0 : CB_Empresa->currentData().toDouble();
}

int TF_Almoxarifado::SituacaoEscolhida() const {
    return RB_Inativos->isChecked() ? 0 : 1;
}

// The companies must be loaded first, because the company parameter comes from the combo. The list
// is closed and given both parameters before the base class takes over, so an opening from there
// on uses the current filters.
void TF_Almoxarifado::FormShow() {
    CarregaEmpresas();
    Q_Almoxarifado->close();
    Q_Almoxarifado->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaEscolhida());
    Q_Almoxarifado->paramByName(QStringLiteral("ativo")).setAsFloat(SituacaoEscolhida());
    TF_EntryGrid2::FormShow();
}

// The key is saved before closing, as the current row is lost with the old result. If warehouse 12
// was current and the filter changes to inactive ones, 12 is no longer found and the list stands
// on its first row.
void TF_Almoxarifado::AtualizaLista() {
    const QString chave = almox::ValorAtual(Q_Almoxarifado, QStringLiteral("CODIGO_ALMOXARIFADO"));
    plat::WaitCursor ampulheta;
    Q_Almoxarifado->close();
    Q_Almoxarifado->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaEscolhida());
    Q_Almoxarifado->paramByName(QStringLiteral("ativo")).setAsFloat(SituacaoEscolhida());
    Q_Almoxarifado->open();
    almox::Localiza(Q_Almoxarifado, QStringLiteral("CODIGO_ALMOXARIFADO"), chave);
}

// The list is read again even if the user gave up the new warehouse. A saved one whose company or
// situation does not fit the filters is then not in the list.
void TF_Almoxarifado::Novo() {
    if (!F_Almoxarifado_Detalhe) return;
    F_Almoxarifado_Detalhe->NovoRegistro(Q_Almoxarifado);
    AtualizaLista();
}

void TF_Almoxarifado::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    // Tested after the base class's own handling of the click, so an empty or closed list still
    // goes through that part.
    if (!F_Almoxarifado_Detalhe || !Q_Almoxarifado->active() || Q_Almoxarifado->isEmpty()) return;
    F_Almoxarifado_Detalhe->AlteraRegistro(Q_Almoxarifado);
    AtualizaLista();
}

void TF_Almoxarifado::Exclui() {
    if (!F_Almoxarifado_Detalhe || !Q_Almoxarifado->active() || Q_Almoxarifado->isEmpty()) return;
    // Unlike an insert or a change, a deletion is not followed by a new read from here.
    F_Almoxarifado_Detalhe->ExcluiRegistro(Q_Almoxarifado, true);
}

// ---------------------------------------------------------------------------------------
// A new warehouse and the checks before one is posted

void TF_Almoxarifado::Q_AlmoxarifadoAfterInsert(plat::Query& q) {
    // The number is taken at insert and not at post, so the editor can show it at once and
    // addresses can refer to it.
    q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_ALMOXARIFADO")));
    // The flags start as 0 and not null, the value the editor's check boxes use for unchecked. For
    // TERCEIROS, 0 is the editor's first choice, "Estoque Próprio".
    for (const char* campo : {"CENTRAL", "VALORIZA_ESTOQUE", "UTILIZA_PALLET",
                              "PERMITE_ALTERAR_CONTA_CORRENTE", "TERCEIROS", "DEVOLUCAO"})
        q.fieldByName(QLatin1String(campo)).setAsInteger(0);
    q.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    const double empresa = EmpresaEscolhida();
    // Code 0 stands for the whole list and is no company, so the field is then left for the user
    // to fill.
    if (empresa != 0) {
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
        // The name normally comes from the join, which a row not yet saved has not been through,
        // so it is looked up here.
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .setValue(BuscaValor(QStringLiteral("ZELTA_FIS.EMPRESA"),
                                 QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                 empresa));
    }
}

// Last gate before a warehouse enters the cache. Each refusal shows its message and then aborts,
// which keeps the row from being posted. The order matters: the company and the entity id are
// settled for any warehouse, then an inactive one leaves, and only active ones face the account
// and entity rules.
void TF_Almoxarifado::Q_AlmoxarifadoBeforePost(plat::Query& q) {
    // A company typed past its exit (or given by the list) is checked the same way.
    almox::ExigeEmpresaPermitida(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // The third party is always the one whose code is shown.
    plat::Field& entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE_RELACIONADA"));
    // The id is worked out again from the code at each post. Clearing the code is therefore enough
    // to remove the link: a blank code stores null, whatever id the row held before.
    const QString codigoEntidade = q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString();
    entidade.setValue(codigoEntidade.trimmed().isEmpty()
                          ? QVariant()
                          : BuscaValor(QStringLiteral("ZELTA_VEN.ENTIDADE"),
                                       QStringLiteral("ID_ENTIDADE"),
                                       QStringLiteral("CODIGO_ENTIDADE"), codigoEntidade));

    // An inactive warehouse is saved as it is; its addresses are deactivated by the save
    // itself (the editor's commit hook), never before it.
    if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() != 1) return;

    // From here on only active warehouses are checked, so one with a closed account or an inactive
    // entity can still be saved as inactive.
    const double empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // The user edits the account number, while the table stores its code. The number is looked up
    // again within the row's present company, because the company may have changed since the
    // account was picked.
    const auto conta = contas::ContaDaEmpresa(
        empresa, q.fieldByName(QStringLiteral("NUMERO_CONTA_CONTABIL")).asString());
    plat::Field& codigoConta = q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    if (conta) {
        if (conta->ativa == 0) {
            plat::MessageDlg(tr("A conta contábil não está ativa !"), plat::MsgDlgType::Error,
                             plat::mbOK);
            plat::Abort();
        }
        // An account with children only groups others, so a warehouse may not point to it.
        if (conta->possuiFilhos > 0) {
            plat::MessageDlg(tr("A conta contábil não é do último nível !"),
                             plat::MsgDlgType::Error, plat::mbOK);
            plat::Abort();
        }
        codigoConta.setValue(conta->codigo);
    } else {
        // When no account is found for the number, the stored code is cleared, so a code from an
        // earlier number cannot stay behind.
        codigoConta.clear();
    }

    // A warehouse without an entity has nothing left to check, and takes no lock.
    if (entidade.isNull() || entidade.asFloat() == 0) return;
    if (EntidadeAtiva(entidade.asFloat()) == 0) {
        plat::MessageDlg(almox::MensagemEntidadeInativa(), plat::MsgDlgType::Error, plat::mbOK);
        plat::Abort();
    }
    // Two sessions saving warehouses of one entity at once would each miss the other's
    // uncommitted row: the save's transaction holds the entity until it ends.
    plat::Query trava;
    // The lock must come before the search below. A session that waited here goes on only after
    // the other one has ended its transaction, so its search can see the row just committed. The
    // key is the entity id, so saves for different entities do not wait for each other.
    trava.setSqlText(QStringLiteral("SELECT pg_advisory_xact_lock(:ID_ENTIDADE) FROM DUAL"));
    trava.paramByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(qint64(entidade.asFloat()));
    trava.execSql();
    plat::Query outro;
    // The warehouse's own row is left out, or saving it a second time would be refused. If
    // warehouse 12 has entity 40, saving 12 again passes, but saving 15 with entity 40 stops and
    // names 12. There is no test of ATIVO, so an inactive warehouse also keeps its entity taken.
    outro.setSql({QStringLiteral("SELECT /*PRG# 1466*/ A.CODIGO_ALMOXARIFADO, A.NOME"),
                  QStringLiteral("  FROM ZELTA_MAT.ALMOXARIFADO A"),
                  QStringLiteral(" WHERE A.ID_ENTIDADE_RELACIONADA = :ID_ENTIDADE"),
                  QStringLiteral("   AND A.CODIGO_ALMOXARIFADO <> :CODIGO_ALMOXARIFADO")});
    outro.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(entidade.asFloat());
    outro.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    outro.open();
    if (outro.isEmpty()) return;
    // Only the first row found is named, even when several warehouses share the entity.
    plat::MessageDlg(tr("Atenção! Entidade relacionada já vinculado ao Almoxarifado ( ") +
                         outro.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asString() +
                         QStringLiteral(" - ") +
                         outro.fieldByName(QStringLiteral("NOME")).asString() +
                         QStringLiteral(") ! "),
                     plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

/*
 * Edits one family, fills in what its codes refer to, and reports the saved family to a web
 * service. The constructor builds the pages and, through Liga, ties each code box to a lookup and
 * an exit step. A lookup puts the picked code in the field and then runs the same exit step as
 * leaving the box, so both ways fill the description and, where the family stores one, the id.
 * Before a post, Q_FamiliaBeforePost checks the required fields and sets Tipo_Operacao and
 * EnviaWebHooks; PostaFamilia, called through OnCommit, sends according to these two.
 */
#include "registries/U_Familia_Detalhe.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/Compartilhados.h"
#include "framework/U_Erro.h"
#include "integration/WebhooksApiFamilia.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pair IntegracaoConfigurada is asked about before PostaFamilia sends anything.
const QString kApi = QStringLiteral("DalvessaWebhooks");
const QString kRecurso = QStringLiteral("Familia");

// Text made only of spaces counts as empty, so it does not satisfy a required field. A numeric 0
// is not empty here; CODIGO_ALMOXARIFADOExit tests for it separately.
bool vazio(const plat::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

}  // namespace

TF_Familia_Detalhe::TF_Familia_Detalhe(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Familia_Detalhe"));
    setWindowTitle(tr("Detalhes Família"));
    auto* corpo = new QVBoxLayout(Conteudo());

    // Code and name sit above the tabs, so they stay in view on either page.
    auto* cabecalho = new QWidget(Conteudo());
    Formulario topo(cabecalho, ds);
    CODIGO_FAMILIA = topo.edit(QStringLiteral("CODIGO_FAMILIA"), tr("Código"));
    CODIGO_FAMILIA->setMaximumWidth(100);
    NOME = topo.edit(QStringLiteral("NOME"), tr("Descrição"));
    corpo->addWidget(cabecalho);

    PageControl1 = new QTabWidget(Conteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    corpo->addWidget(PageControl1, 1);

    // This is the page that TF_Familia::ValidarAbrirModoEdicao hides when it opens a family for
    // completion.
    TS_Geral = new QWidget(PageControl1);
    TS_Geral->setObjectName(QStringLiteral("TS_Geral"));
    Formulario geral(TS_Geral, ds);
    IMPRIME_INVENTARIO =
        geral.marca(QStringLiteral("IMPRIME_INVENTARIO"), tr("Imprimir Registro Inventário"));
    LOTE_VALIDADE_COMPRA =
        geral.marca(QStringLiteral("LOTE_VALIDADE_COMPRA"), tr("Informa Lote Validade na Compra"));
    PageControl1->addTab(TS_Geral, tr("Geral"));

    TS_Informacoes_Iniciais = new QWidget(PageControl1);
    TS_Informacoes_Iniciais->setObjectName(QStringLiteral("TS_Informacoes_Iniciais"));
    auto* iniciais = new QVBoxLayout(TS_Informacoes_Iniciais);
    PageControl1->addTab(TS_Informacoes_Iniciais, tr("Informações Iniciais"));

    GB_Dados_Basicos = new QGroupBox(tr("Dados Básicos"), TS_Informacoes_Iniciais);
    GB_Dados_Basicos->setObjectName(QStringLiteral("GB_Dados_Basicos"));
    iniciais->addWidget(GB_Dados_Basicos);
    Formulario basicos(GB_Dados_Basicos, ds);
    // Each Liga call takes the row made by codigo(), stores its box, button and description in the
    // three members named, and connects the exit step and the lookup. The members have no value
    // before their call, so nothing may use them earlier.
    Liga(basicos.codigo(QStringLiteral("CODIGO_IDENTIFICACAO"),
                        QStringLiteral("DESCRICAO_IDENTIFICACAO"), tr("Identificação")),
         CODIGO_IDENTIFICACAO, Pesquisa_CODIGO_IDENTIFICACAO, DESCRICAO_IDENTIFICACAO,
         &TF_Familia_Detalhe::CODIGO_IDENTIFICACAOExit,
         &TF_Familia_Detalhe::Pesquisa_CODIGO_IDENTIFICACAOClick);
    Liga(basicos.codigo(QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("NOME_ALMOXARIFADO"),
                        tr("Almoxarifado")),
         CODIGO_ALMOXARIFADO, Pesquisa_CODIGO_ALMOXARIFADO, NOME_ALMOXARIFADO,
         &TF_Familia_Detalhe::CODIGO_ALMOXARIFADOExit,
         &TF_Familia_Detalhe::Pesquisa_CODIGO_ALMOXARIFADOClick);
    Liga(basicos.codigo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                        QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), tr("Unidade Medida")),
         CODIGO_UNIDADE_MEDIDA, Pesquisa_CODIGO_UNIDADE_MEDIDA, DESCRICAO_UNIDADE_MEDIDA,
         &TF_Familia_Detalhe::CODIGO_UNIDADE_MEDIDAExit,
         &TF_Familia_Detalhe::Pesquisa_CODIGO_UNIDADE_MEDIDAClick);
    // Has to follow the Liga call above, which is what sets CODIGO_UNIDADE_MEDIDA.
    CODIGO_UNIDADE_MEDIDA->setCharCase(plat::CharCase::Upper);
    Liga(basicos.codigo(QStringLiteral("CODIGO_MARCA"), QStringLiteral("DESCRICAO_MARCA"),
                        tr("Marca")),
         CODIGO_MARCA, Pesquisa_CODIGO_MARCA, DESCRICAO_MARCA,
         &TF_Familia_Detalhe::CODIGO_MARCAExit, &TF_Familia_Detalhe::Pesquisa_CODIGO_MARCAClick);
    // The user types CODIGO_TIPO_EFD, but the family stores ID_TIPO_ITEM_EFD, and the exit step
    // translates one into the other. The line and the ICMS group below also have a typed code and
    // a separate stored number.
    Liga(basicos.codigo(QStringLiteral("CODIGO_TIPO_EFD"),
                        QStringLiteral("DESCRICAO_TIPO_ITEM_EFD"), tr("Tipo EFD")),
         CODIGO_TIPO_EFD, Pesquisa_CODIGO_TIPO_EFD, DESCRICAO_TIPO_ITEM_EFD,
         &TF_Familia_Detalhe::CODIGO_TIPO_EFDExit,
         &TF_Familia_Detalhe::Pesquisa_CODIGO_TIPO_EFDClick);
    LEAD_TIME = basicos.numero(QStringLiteral("LEAD_TIME"), tr("Lead Time"), 0);
    LEAD_TIME->setMaximumWidth(100);
    // Captions and stored values are paired by position: "Compra Direta" is second, so it stores
    // DI. Both lists must keep the same order and length.
    FORMA_COMPRA =
        basicos.opcoes(QStringLiteral("FORMA_COMPRA"), tr("Forma Compra"),
                       {tr("Processo de Compra"), tr("Compra Direta"), tr("Ambos")},
                       {QStringLiteral("PC"), QStringLiteral("DI"), QStringLiteral("A")});
    CLASSIFICACAO_XYZ = basicos.opcoes(
        QStringLiteral("CLASSIFICACAO_XYZ"), tr("Classificação"), {tr("X"), tr("Y"), tr("Z")},
        {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    APLICACAO_DIRETA = basicos.marca(QStringLiteral("APLICACAO_DIRETA"), tr("Aplicação Direta"));

    GB_Dados_Basicos_Produto =
        new QGroupBox(tr("Dados Básicos para Produto"), TS_Informacoes_Iniciais);
    GB_Dados_Basicos_Produto->setObjectName(QStringLiteral("GB_Dados_Basicos_Produto"));
    iniciais->addWidget(GB_Dados_Basicos_Produto);
    iniciais->addStretch(1);
    // The fields of this group are needed for products; they belong to the same row as the others
    // and are saved with it.
    Formulario produto(GB_Dados_Basicos_Produto, ds);
    Liga(produto.codigo(QStringLiteral("CODIGO_LINHA"), QStringLiteral("DESCRICAO_LINHA"),
                        tr("Linha")),
         CODIGO_LINHA, Pesquisa_CODIGO_LINHA, DESCRICAO_LINHA,
         &TF_Familia_Detalhe::CODIGO_LINHAExit, &TF_Familia_Detalhe::Pesquisa_CODIGO_LINHAClick);
    Liga(produto.codigo(QStringLiteral("CODIGO_GRUPO_ICMS"), QStringLiteral("DESCRICAO_GRUPO_ICMS"),
                        tr("Grupo ICMS")),
         CODIGO_GRUPO_ICMS, Pesquisa_CODIGO_GRUPO_ICMS, DESCRICAO_GRUPO_ICMS,
         &TF_Familia_Detalhe::CODIGO_GRUPO_ICMSExit,
         &TF_Familia_Detalhe::Pesquisa_CODIGO_GRUPO_ICMSClick);
    ESPECIE_VOLUME = produto.edit(QStringLiteral("ESPECIE_VOLUME"), tr("Espécie Volume"));

    // Installed here rather than at the first show: a save before it must still post.
    OnCommit = [this](bool excluindo) { PostaFamilia(excluindo); };
    resize(620, 520);
}

void TF_Familia_Detalhe::Liga(CampoCodigo* c, plat::DBEdit*& codigo, QToolButton*& botao,
                              plat::DBEdit*& descricao, void (TF_Familia_Detalhe::*saida)(),
                              void (TF_Familia_Detalhe::*clique)()) {
    // The first three arguments are references to the form's members, so these assignments set the
    // fields of the class. The choice below depends on the box already having its column name as
    // object name.
    codigo = c->codigo();
    botao = c->botao();
    descricao = c->descricao();
    // The line and the ICMS group look up even while their buttons are disabled.
    const bool sempre = codigo->objectName() == QLatin1String("CODIGO_LINHA") ||
                        codigo->objectName() == QLatin1String("CODIGO_GRUPO_ICMS");
    // The handlers come as member pointers and are bound to this form here, which lets one method
    // connect every code box.
    c->pesquisa([this, clique] { (this->*clique)(); }, sempre);
    c->saida([this, saida] { (this->*saida)(); });
}

plat::Query* TF_Familia_Detalhe::Dados() const {
    return ds_->dataSet();
}

// ---------------------------------------------------------------------------------------
// Window

void TF_Familia_Detalhe::FormShow() {
    // Set before the base call, so that the value is already there when the base FormShow runs.
    FirstTabField = NOME;
    TF_DetailGrid2::FormShow();
    // The window starts on TS_Geral whichever page was used last. When that tab is hidden for a
    // completion, it starts on the page of the defaults.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TS_Geral)))
        PageControl1->setCurrentWidget(TS_Geral);
    else
        PageControl1->setCurrentWidget(TS_Informacoes_Iniciais);
}

void TF_Familia_Detalhe::Novo() {
    // "&Novo" inside the editor starts a new family whatever the list opened it for.
    Tipo_Operacao = QStringLiteral("I");
    TF_DetailGrid2::Novo();
}

// ---------------------------------------------------------------------------------------
// Defaults, checks and the posting

void TF_Familia_Detalhe::Q_FamiliaAfterInsert(plat::Query& q) {
    // The code is requested when the row is inserted, so it is already on the screen while the
    // user types the name.
    q.fieldByName(QStringLiteral("CODIGO_FAMILIA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("zelta_mat.sq_familia")));
    // X and PC are the first options of their groups, so a new family opens with a choice made in
    // both.
    q.fieldByName(QStringLiteral("CLASSIFICACAO_XYZ")).setAsString(QStringLiteral("X"));
    q.fieldByName(QStringLiteral("APLICACAO_DIRETA")).setAsInteger(0);
    q.fieldByName(QStringLiteral("FORMA_COMPRA")).setAsString(QStringLiteral("PC"));
    q.fieldByName(QStringLiteral("LEAD_TIME")).setAsInteger(0);
    // This column, UTILIZA_PRODUTO and OBRIGATORIO_CONTROLE_COTA have no control in this editor,
    // yet the insert statement writes them. A new family gets their values here.
    q.fieldByName(QStringLiteral("METODO_CONVERSAO_UNIDADE")).setAsString(QStringLiteral("E"));
    q.fieldByName(QStringLiteral("UTILIZA_PRODUTO")).setAsInteger(0);
    q.fieldByName(QStringLiteral("OBRIGATORIO_CONTROLE_COTA")).setAsInteger(0);
    q.fieldByName(QStringLiteral("IMPRIME_INVENTARIO")).setAsInteger(1);
    q.fieldByName(QStringLiteral("LOTE_VALIDADE_COMPRA")).setAsInteger(0);
    // A new family is to be sent. Q_FamiliaBeforePost comes to the same value for an inserted row.
    EnviaWebHooks = QStringLiteral("S");
}

void TF_Familia_Detalhe::Q_FamiliaBeforePost(plat::Query& q) {
    // The required fields apply only while this setting is 1. With another value or none the list
    // is skipped, but the operation and the sending are still decided below.
    const QVariant ativa = LeConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO"));
    if (!ativa.isNull() && ativa.toDouble() == 1) {
        // Checked in this order, stopping at the first blank one, so the user gets one message at
        // a time. For the EFD type, line and ICMS group it is the typed code that is tested, not
        // the stored id. Each entry's controle must be the box of its campo, because it receives
        // the focus.
        const struct {
            const char* campo;
            QWidget* controle;
            const char* mensagem;
        } obrigatorios[] = {
            {"CODIGO_IDENTIFICACAO", CODIGO_IDENTIFICACAO,
             "Atenção! É Obrigatório informar a Identificação. Por favor verifique!"},
            {"CODIGO_MARCA", CODIGO_MARCA,
             "Atenção! É Obrigatório informar a Marca. Por favor verifique!"},
            {"CODIGO_UNIDADE_MEDIDA", CODIGO_UNIDADE_MEDIDA,
             "Atenção! É Obrigatório informar a Unidade Medida. Por favor verifique!"},
            {"CODIGO_ALMOXARIFADO", CODIGO_ALMOXARIFADO,
             "Atenção! É Obrigatório informar o Almoxarifado. Por favor verifique!"},
            {"CODIGO_TIPO_EFD", CODIGO_TIPO_EFD,
             "Atenção! É Obrigatório informar o Tipo EFD. Por favor verifique!"},
            {"CODIGO_LINHA", CODIGO_LINHA,
             "Atenção! É Obrigatório informar a Linha Por favor verifique!"},
            {"CODIGO_GRUPO_ICMS", CODIGO_GRUPO_ICMS,
             "Atenção! É Obrigatório informar o Grupo ICMS. Por favor verifique!"},
            {"ESPECIE_VOLUME", ESPECIE_VOLUME,
             "Atenção! É Obrigatório informar a Espécie Volume. Por favor verifique!"},
        };
        for (const auto& o : obrigatorios) {
            if (!vazio(q.fieldByName(QLatin1String(o.campo)))) continue;
            plat::MessageDlg(QString::fromUtf8(o.mensagem), plat::MsgDlgType::Information,
                             plat::mbOK);
            DevolveFoco(o.controle);
            // Ends the method and stops the post, so Tipo_Operacao and EnviaWebHooks keep the
            // values they had.
            plat::Abort();
        }
    }
    // The operation is the row's own: a family the database does not hold yet is new, also
    // when the editor was opened by "&Altera" or its first save was undone.
    const bool novo =
        q.state() == plat::DataSetState::Insert || q.updateStatus() == plat::UpdateStatus::Inserted;
    Tipo_Operacao = novo ? QStringLiteral("I") : QStringLiteral("U");
    const plat::Field& nome = q.fieldByName(QStringLiteral("NOME"));
    // An existing family is sent only when its name differs from the stored one. Renaming
    // "Parafusos" to "Parafusos M6" gives S; changing only LEAD_TIME gives N. A new family gives S
    // in either case.
    EnviaWebHooks =
        novo || nome.value() != nome.oldValue() ? QStringLiteral("S") : QStringLiteral("N");
}

void TF_Familia_Detalhe::PostaFamilia(bool excluindo) {
    if (excluindo || !IntegracaoConfigurada(kApi, kRecurso)) return;
    if (Tipo_Operacao != u"I" && Tipo_Operacao != u"U") return;
    if (EnviaWebHooks != u"S") return;
    try {
        // The code is read from the current row of MainTable, so that row must still be the saved
        // family when the commit step runs.
        TFamilia familia;
        const QString resultado = familia.Post_Familia(
            MainTable->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asString(), Tipo_Operacao,
            QStringLiteral("N"));
        // Any answer other than OK is turned into an exception. The catch below receives it too,
        // so a refusal and a failed connection reach the caller with the same prefix.
        if (resultado != u"OK") throw plat::Exception(resultado);
        // Cleared only after an OK. A further commit without a new post does not send the family
        // twice, while a failed sending leaves S in place for the next attempt.
        EnviaWebHooks = QStringLiteral("N");
    } catch (const std::exception& e) {
        throw plat::Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") +
                              TF_Erro::TextoDaExcecao(e));
    }
}

// ---------------------------------------------------------------------------------------
// Exit steps

namespace {

// The row when it is being edited, else nullptr (nothing to check then).
plat::Query* emEdicao(plat::Query* q) {
    if (!q || (q->state() != plat::DataSetState::Edit && q->state() != plat::DataSetState::Insert))
        return nullptr;
    return q;
}

// Writes into `descricao` the `coluna` of `tabela` whose `chave` is the field's value.
void copiaDescricao(plat::Query& q, const char* campo, const char* descricao, const QString& tabela,
                    const QString& coluna) {
    // The name in campo serves twice, as the field read from the row and as the key column
    // searched in the table, so the two must be called alike. A code that is not found gives a
    // null, which empties the description without a message.
    const plat::Field& codigo = q.fieldByName(QLatin1String(campo));
    q.fieldByName(QLatin1String(descricao))
        .setValue(BuscaValor(tabela, coluna, QLatin1String(campo), codigo.value()));
}

}  // namespace

// Only the description is refreshed, since the typed code is itself what the family stores. The
// unit and the brand below work the same way.
void TF_Familia_Detalhe::CODIGO_IDENTIFICACAOExit() {
    if (plat::Query* q = emEdicao(Dados()))
        copiaDescricao(*q, "codigo_identificacao", "descricao_identificacao",
                       QStringLiteral("Zelta_Mat.Identificacao"), QStringLiteral("descricao"));
}

void TF_Familia_Detalhe::CODIGO_UNIDADE_MEDIDAExit() {
    if (plat::Query* q = emEdicao(Dados()))
        copiaDescricao(*q, "codigo_unidade_medida", "descricao_unidade_medida",
                       QStringLiteral("Zelta_Mat.Unidade_Medida"), QStringLiteral("descricao"));
}

void TF_Familia_Detalhe::CODIGO_MARCAExit() {
    if (plat::Query* q = emEdicao(Dados()))
        copiaDescricao(*q, "codigo_marca", "descricao_marca", QStringLiteral("Zelta_Mat.Marca"),
                       QStringLiteral("descricao"));
}

// Unlike the identification, unit and brand steps, this one refuses a code it cannot find. It
// searches the view v_Almoxarifado, and the message shows that a warehouse missing there may be
// inactive as well as unknown.
void TF_Familia_Detalhe::CODIGO_ALMOXARIFADOExit() {
    plat::Query* q = emEdicao(Dados());
    if (!q) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("codigo_almoxarifado"));
    plat::Field& nome = q->fieldByName(QStringLiteral("nome_almoxarifado"));
    if (vazio(codigo) || codigo.asFloat() == 0) return;
    const QVariant achado =
        BuscaValor(QStringLiteral("Zelta_Mat.v_Almoxarifado"), QStringLiteral("nome"),
                   QStringLiteral("codigo_almoxarifado"), codigo.value());
    if (achado.isNull()) {
        plat::MessageDlg(QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema!"),
                         plat::MsgDlgType::Information, plat::mbOK);
        // Both fields are emptied before the abort, so the refused code does not stay in the row.
        nome.clear();
        codigo.clear();
        plat::Abort();
    }
    nome.setValue(achado);
}

void TF_Familia_Detalhe::ResolveCodigo(plat::DBEdit* controle, const QString& tabela,
                                       const QString& colunaId, const char* id,
                                       const char* descricao, const QString& mensagem) {
    // Turns a typed code into the stored id and its description. The box supplies the value and,
    // through dataField(), the name of the column searched, so the table needs a column of that
    // name. Leaving CODIGO_TIPO_EFD, for example, reads ID_TIPO_ITEM_EFD and DESCRICAO from
    // ZELTA_FIS.TIPO_ITEM_EFD where CODIGO_TIPO_EFD equals the typed value.
    plat::Query* q = emEdicao(Dados());
    if (!q) return;
    // The box's field is used without a test, so the box must be bound to the open data set. The
    // check above has already made sure that a row is being edited.
    plat::Field& codigo = *controle->field();
    plat::Field& numero = q->fieldByName(QLatin1String(id));
    plat::Field& texto = q->fieldByName(QLatin1String(descricao));
    if (vazio(codigo)) {
        // An emptied code is no reference: the stored number goes with it.
        texto.clear();
        numero.clear();
        return;
    }
    // The order of the columns matters: the id comes first and DESCRICAO second, and they are read
    // back below by position as [0] and [1].
    const auto achado = BuscaRegistro(tabela, colunaId + QStringLiteral(", DESCRICAO"),
                                      controle->dataField(), codigo.value());
    if (!achado) {
        plat::MessageDlg(mensagem, plat::MsgDlgType::Information, plat::mbOK);
        // Without this the row would keep the id of the previous code next to a typed code that
        // does not exist.
        numero.clear();
        texto.clear();
        DevolveFoco(controle);
        plat::Abort();
    }
    numero.setValue((*achado)[0].valor);
    texto.setValue((*achado)[1].valor);
}

void TF_Familia_Detalhe::CODIGO_TIPO_EFDExit() {
    ResolveCodigo(CODIGO_TIPO_EFD, QStringLiteral("ZELTA_FIS.TIPO_ITEM_EFD"),
                  QStringLiteral("ID_TIPO_ITEM_EFD"), "ID_TIPO_ITEM_EFD", "DESCRICAO_TIPO_ITEM_EFD",
                  QStringLiteral("Tipo EFD não localizado!"));
}

void TF_Familia_Detalhe::CODIGO_GRUPO_ICMSExit() {
    ResolveCodigo(CODIGO_GRUPO_ICMS, QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                  QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), "SEQUENCIAL_GRUPO_ICMS",
                  "DESCRICAO_GRUPO_ICMS", QStringLiteral("Grupo ICMS não localizado!"));
}

// Does not go through ResolveCodigo, because an unknown line is not refused here with a message.
// The description and the line number come from two separate searches by the same code.
void TF_Familia_Detalhe::CODIGO_LINHAExit() {
    plat::Query* q = emEdicao(Dados());
    if (!q) return;
    plat::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_LINHA"));
    plat::Field& sequencial = q->fieldByName(QStringLiteral("SEQUENCIAL_LINHA"));
    q->fieldByName(QStringLiteral("DESCRICAO_LINHA"))
        .setValue(BuscaValor(QStringLiteral("ZELTA_VEN.Linha"), QStringLiteral("Descricao"),
                             QStringLiteral("Codigo_Linha"), codigo.value()));
    // Clears the code too, so text made only of spaces becomes null, and takes the description and
    // the stored line number with it.
    if (vazio(codigo)) {
        codigo.clear();
        q->fieldByName(QStringLiteral("DESCRICAO_LINHA")).clear();
        sequencial.clear();
        return;
    }
    plat::Query linha;
    linha.setSql({QStringLiteral("SELECT LINHA.SEQUENCIAL_LINHA"),
                  QStringLiteral("FROM ZELTA_VEN.LINHA"),
                  QStringLiteral("WHERE CODIGO_LINHA = :CODIGO_LINHA")});
    // The typed code goes in as a parameter, so a quote in it cannot change the statement.
    linha.paramByName(QStringLiteral("CODIGO_LINHA")).setAsString(codigo.asString());
    linha.open();
    // A code without a line gives line number 0, which the database refuses on save.
    sequencial.setValue(linha.isEmpty() ? QVariant(0) : linha.field(0).value());
}

// ---------------------------------------------------------------------------------------
// Lookups

void TF_Familia_Detalhe::PesquisaCodigo(plat::DBEdit* campo, const QStringList& sql,
                                        bool wordSearch, void (TF_Familia_Detalhe::*saida)()) {
    // Common path of the lookups: show the search window, put the picked code in the row and run
    // the exit step of that box. Without a field there is nowhere to put a result.
    if (!campo->field()) return;
    // The search window is shared by all lookups, so its statement, result column and word search
    // are set again before each Open; otherwise the values of the previous lookup would still
    // apply.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(sql);
    // The code is the second column, which is why the statements below select the description
    // first and the code second. A new lookup must keep that order.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = wordSearch;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A null means that nothing was picked, and edit() gives false when the row cannot be changed.
    // In both cases the row stays as it was.
    if (codigo.isNull() || !campo->link()->edit()) return;
    campo->field()->setValue(codigo);
    // The focus goes back to the box before the exit step, which is called directly because
    // setting the field from code does not count as leaving the box. The step then fills the
    // description or id for the new code.
    DevolveFoco(campo);
    (this->*saida)();
}

void TF_Familia_Detalhe::Pesquisa_CODIGO_IDENTIFICACAOClick() {
    PesquisaCodigo(
        CODIGO_IDENTIFICACAO,
        {QStringLiteral("SELECT descricao \"Descrição\", codigo_identificacao \"Código\""),
         QStringLiteral("  FROM zelta_mat.identificacao")},
        false, &TF_Familia_Detalhe::CODIGO_IDENTIFICACAOExit);
}

// This statement is the only one here with a :wordsearch parameter, so it is the only lookup that
// passes true for wordSearch. The flag and the parameter have to change together.
void TF_Familia_Detalhe::Pesquisa_CODIGO_ALMOXARIFADOClick() {
    // The typed text comes upper-cased: the names are compared in upper case too.
    PesquisaCodigo(CODIGO_ALMOXARIFADO,
                   {QStringLiteral("SELECT Nome \"Nome\", codigo_almoxarifado \"Código\""),
                    QStringLiteral("  FROM zelta_mat.v_almoxarifado"),
                    QStringLiteral(" WHERE UPPER(Nome) like :wordsearch  ")},
                   true, &TF_Familia_Detalhe::CODIGO_ALMOXARIFADOExit);
}

// The code returned is what the family stores, so the exit step only has to refresh the
// description.
void TF_Familia_Detalhe::Pesquisa_CODIGO_UNIDADE_MEDIDAClick() {
    PesquisaCodigo(
        CODIGO_UNIDADE_MEDIDA,
        {QStringLiteral("SELECT descricao \"Descrição\", codigo_unidade_medida \"Código\""),
         QStringLiteral("  FROM zelta_mat.unidade_medida")},
        false, &TF_Familia_Detalhe::CODIGO_UNIDADE_MEDIDAExit);
}

void TF_Familia_Detalhe::Pesquisa_CODIGO_MARCAClick() {
    PesquisaCodigo(CODIGO_MARCA,
                   {QStringLiteral("SELECT descricao \"Descrição\", codigo_marca \"Código\""),
                    QStringLiteral("  FROM zelta_mat.marca")},
                   false, &TF_Familia_Detalhe::CODIGO_MARCAExit);
}

// Returns CODIGO_TIPO_EFD, the code a user would type, and not the stored id. CODIGO_TIPO_EFDExit
// then finds ID_TIPO_ITEM_EFD for it, so a picked code and a typed one end in the same state.
void TF_Familia_Detalhe::Pesquisa_CODIGO_TIPO_EFDClick() {
    PesquisaCodigo(
        CODIGO_TIPO_EFD,
        {QStringLiteral("SELECT T.DESCRICAO \"Descrição\", T.CODIGO_TIPO_EFD \"Código\""),
         QStringLiteral("  FROM ZELTA_FIS.TIPO_ITEM_EFD T"),
         QStringLiteral(" ORDER BY T.DESCRICAO ASC")},
        false, &TF_Familia_Detalhe::CODIGO_TIPO_EFDExit);
}

// Also returns the typed code; CODIGO_GRUPO_ICMSExit sets SEQUENCIAL_GRUPO_ICMS from it.
void TF_Familia_Detalhe::Pesquisa_CODIGO_GRUPO_ICMSClick() {
    PesquisaCodigo(
        CODIGO_GRUPO_ICMS,
        {QStringLiteral("SELECT G.DESCRICAO \"Descrição\", G.CODIGO_GRUPO_ICMS \"Código\""),
         QStringLiteral("  FROM ZELTA_VEN.GRUPO_ICMS G"),
         QStringLiteral(" ORDER BY DESCRICAO ASC")},
        false, &TF_Familia_Detalhe::CODIGO_GRUPO_ICMSExit);
}

// Returns CODIGO_LINHA, which is not saved with the family. SEQUENCIAL_LINHA is, and
// CODIGO_LINHAExit sets it, so the lookup must not skip that step.
void TF_Familia_Detalhe::Pesquisa_CODIGO_LINHAClick() {
    PesquisaCodigo(CODIGO_LINHA,
                   {QStringLiteral("SELECT descricao \"Descrição\", Codigo_Linha \"Código\""),
                    QStringLiteral("  FROM ZELTA_VEN.Linha")},
                   false, &TF_Familia_Detalhe::CODIGO_LINHAExit);
}

/*
 * Builds three small editors for a group's rows: transfers, cost object and commitment pairs, and
 * users. Each constructor binds its fields to the data source it is given, so what the user types
 * goes into that source's current row. A code field gets a lookup dialog and, where needed, a
 * check on exit that fills its description. The carrier has its own exit code because its active
 * state is kept on its entity and not on the carrier row. The users' editor looks at the row's
 * state when shown, to decide whether the key may be typed.
 */
#include "registries/U_Grupo_Detalhe_Linhas.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The first lookup dialog on a statement filtered by :wordsearch; column 1 comes back.
QVariant PesquisaPorPalavra(const QStringList& sql) {
    // The dialog and its query are shared, so the statement of the previous lookup is closed
    // before the new one replaces it, and the result column and word search are set again on each
    // call.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

// A field holding only spaces counts as empty, so the carrier's exit clears the name instead of
// searching for blanks.
bool vazio(const plat::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Transfers

TF_Grupo_Detalhe_Transferencia::TF_Grupo_Detalhe_Transferencia(plat::DataSource* ds,
                                                               QWidget* parent)
    : TF_DetailGrid5(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Transferencia"));
    setWindowTitle(tr("Transferências  Detalhe"));
    Formulario f(Conteudo(), ds);
    auto* empresa = f.codigo(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DESCRICAO_EMPRESA"),
                             tr("Empresa"));
    CODIGO_EMPRESA = empresa->codigo();
    Pesquisa_CODIGO_EMPRESA = empresa->botao();
    empresa->escolhe([] {
        return PesquisaPorPalavra(
            {QStringLiteral("SELECT /* PRG # 8073 */ E.CODIGO_EMPRESA \"Código\",E.RAZAO_SOCIAL "
                            "\"Descrição\" FROM ZELTA_FIS.EMPRESA E WHERE E.RAZAO_SOCIAL like "
                            ":wordsearch")});
    });
    empresa->verifica(QStringLiteral("ZELTA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                      QStringLiteral("CODIGO_EMPRESA"), tr("Empresa inexistente !"));
    auto* categoria = f.codigo(QStringLiteral("CATEGORIA_SAIDA"),
                               QStringLiteral("DESCRICAO_CATEGORIA"), tr("Categoria"));
    CATEGORIA_SAIDA = categoria->codigo();
    Pesquisa_CATEGORIA_SAIDA = categoria->botao();
    categoria->escolhe([] {
        return PesquisaPorPalavra(
            {QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO "
                            "\"Descrição\" FROM ZELTA_VEN.CATEGORIA_PEDIDO C WHERE C.DESCRICAO "
                            "like :wordsearch and c.ativa = 1")});
    });
    // The extra condition matches the one in the lookup, so a typed category must be active just
    // like one picked from the list; that is why the message speaks of an inactive category.
    categoria->verifica(QStringLiteral("ZELTA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                        tr("Categoria Informada não está Ativa!"), QStringLiteral("ativa = 1"));
    auto* transportadora =
        f.codigo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                 QStringLiteral("DESCRICAO_TRANSPORTADORA"), tr("Transportadora"));
    SEQUENCIAL_TRANSPORTADORA = transportadora->codigo();
    Pesquisa_SEQUENCIAL_TRANSPORTADORA = transportadora->botao();
    transportadora->escolhe([] {
        return PesquisaPorPalavra({QStringLiteral(
            "SELECT T.SEQUENCIAL_TRANSPORTADORA \"Código\", T.RAZAO_SOCIAL "
            "\"Razão Social\" FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_VEN.V_ENTIDADE "
            "E WHERE T.ID_ENTIDADE = E.ID_ENTIDADE AND T.RAZAO_SOCIAL like "
            ":wordsearch")});
    });
    // Written out instead of using verifica, since two things happen on leaving the field: the
    // name is fetched and the entity behind the carrier is checked. An empty code sets a null
    // description, so the name of the previous carrier does not stay on screen.
    transportadora->saida([this] {
        plat::Query* q = ds_->dataSet();
        if (!Editando(q)) return;
        const plat::Field& codigo = q->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
        q->fieldByName(QStringLiteral("DESCRICAO_TRANSPORTADORA"))
            .setValue(vazio(codigo) ? QVariant()
                                    : BuscaValor(QStringLiteral("ZELTA_VEN.TRANSPORTADORA"),
                                                 QStringLiteral("RAZAO_SOCIAL"),
                                                 QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                                                 codigo.value()));
        // Comes after the description is set, so the user sees the name of the carrier that the
        // message is about.
        TransportadoraAtiva(*q);
    });
    resize(620, 220);
}

// Goes from the carrier to its ID_ENTIDADE and asks EntidadeAtiva about that entity. It works on
// the query it is handed rather than on ds_, so code that posts a row can call it with its own
// query.
void TF_Grupo_Detalhe_Transferencia::TransportadoraAtiva(plat::Query& q) {
    const plat::Field& codigo = q.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // No carrier, or carrier 0, is a valid choice for a transfer and ends the check.
    if (vazio(codigo) || codigo.asFloat() == 0) return;
    const QVariant entidade =
        BuscaValor(QStringLiteral("ZELTA_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                   QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), codigo.value());
    // Only an entity that was found and does not answer 1 is refused; without an entity there is
    // no state to judge.
    if (entidade.isNull() || EntidadeAtiva(entidade.toDouble()) == 1) return;
    plat::MessageDlg(tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                        "Verificar o Cadastro de Entidades! "),
                     plat::MsgDlgType::Error, plat::mbOK);
    // The focus must be moved before Abort, which leaves the method and with it the exit or the
    // post under way.
    DevolveFoco(SEQUENCIAL_TRANSPORTADORA);
    plat::Abort();
}

// ---------------------------------------------------------------------------------------
// Cost object and commitment pairs

TF_Grupo_Detalhe_Objeto_Empenho::TF_Grupo_Detalhe_Objeto_Empenho(plat::DataSource* ds,
                                                                 QWidget* parent)
    : TF_DetailGrid2(parent) {
    // Both codes can be changed on an existing row as well as on a new one, so this editor does
    // not look at the row's state and keeps no pointer to the data source.
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Objeto_Empenho"));
    setWindowTitle(tr("Detalhe Contabilidade"));
    Formulario f(Conteudo(), ds);
    auto* objeto = f.codigo(QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                            tr("Objeto de Custo"));
    CODIGO_OBJETO_CUSTO = objeto->codigo();
    objeto->escolhe([] {
        return F_PesquisaGlobal2->Open(
            QStringLiteral("Select CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" from "
                           "ZELTA_GER.OBJETO_CUSTO"),
            1, 2, 1, pgWordSearch);
    });
    objeto->verifica(QStringLiteral("ZELTA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                     QStringLiteral("CODIGO_OBJETO_CUSTO"),
                     tr("Atenção! Objeto de Custo inexistente! Por favor Verifique!"));
    auto* empenho = f.codigo(QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("DESCRICAO_EMPENHO"),
                             tr("Empenho"));
    CODIGO_EMPENHO = empenho->codigo();
    empenho->escolhe([] {
        return F_PesquisaGlobal2->Open(
            QStringLiteral("Select CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" from "
                           "ZELTA_GER.EMPENHO"),
            1, 2, 1, pgWordSearch);
    });
    empenho->verifica(QStringLiteral("ZELTA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                      QStringLiteral("CODIGO_EMPENHO"), tr("Empenho inexistente !"));
    resize(560, 180);
}

void TF_Grupo_Detalhe_Objeto_Empenho::FormShow() {
    // Set before the base FormShow runs, so that the base already knows the first field when it
    // prepares the window.
    FirstTabField = CODIGO_OBJETO_CUSTO;
    TF_DetailGrid2::FormShow();
}

// ---------------------------------------------------------------------------------------
// Users

TF_Grupo_Detalhe_Usuario::TF_Grupo_Detalhe_Usuario(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Usuario"));
    setWindowTitle(tr("Detalhe Grupo Usuário"));
    // The window has two parts, each with its own Formulario: the user on top and the group of
    // options below. The vertical layout only stacks the two containers.
    auto* corpo = new QVBoxLayout(Conteudo());
    auto* topo = new QWidget(Conteudo());
    Formulario f(topo, ds);
    auto* usuario = f.codigo(QStringLiteral("USUARIO"), QString(), tr("Usuário"));
    USUARIO = usuario->codigo();
    // Oracle keeps unquoted user names in upper case, so typing is forced to the form in which
    // ALL_USERS lists them.
    USUARIO->setCharCase(plat::CharCase::Upper);
    Pesquisa_USUARIO = usuario->botao();
    // The list has user_id first and the name second, so the 2, 1 after the statement are the
    // reverse of the 1, 2 in the other lookups, where the wanted code is the first column.
    usuario->escolhe([] {
        return F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT user_id \"Código\", USERNAME \"Usuário\" FROM ALL_USERS"), 2, 1,
            1, pgWordSearch);
    });
    corpo->addWidget(topo);
    auto* opcoes = new QGroupBox(tr("Opções:"), Conteudo());
    opcoes->setObjectName(QStringLiteral("GB_Opcoes"));
    Formulario o(opcoes, ds);
    // Each pair is a column of the row and its label. QT_TR_NOOP only marks the label for
    // translation, and tr(rotulo) in the loop translates it; a new flag needs just one more pair
    // here and the column in the query.
    const std::pair<const char*, const char*> flags[] = {
        {"AUTORIZA_REQUISICAO", QT_TR_NOOP("Autoriza Requisição")},
        {"REQUISITAR", QT_TR_NOOP("Requisitar")},
        {"CONFIRMA_COMPRA", QT_TR_NOOP("Autoriza Solicitação")},
        {"MANUTENCAO", QT_TR_NOOP("Manutenção")},
        {"PERMITE_COMPRA_DIRETA", QT_TR_NOOP("Permite Compra Direta")},
        {"SOLICITA_COMPRA", QT_TR_NOOP("Solicita Compra")}};
    for (const auto& [campo, rotulo] : flags) {
        plat::DBCheckBox* c = o.marca(QLatin1String(campo), tr(rotulo));
        // The columns hold 1 or 0, so the box must be told both values to show a stored flag and
        // to write it back in the same form.
        c->valueChecked = QStringLiteral("1");
        c->valueUnchecked = QStringLiteral("0");
        Opcoes << c;
    }
    corpo->addWidget(opcoes);
    resize(420, 320);
}

void TF_Grupo_Detalhe_Usuario::FormShow() {
    FirstTabField = USUARIO;
    TF_DetailGrid2::FormShow();
    // The user is the row's key: an existing row keeps its user.
    const bool inserindo = ds_->dataSet()->state() == plat::DataSetState::Insert;
    USUARIO->setReadOnly(!inserindo);
    Pesquisa_USUARIO->setEnabled(inserindo);
}

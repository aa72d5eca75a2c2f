/*
 * Builds the editor for one company's accounts in a group and holds the rules a row must pass
 * before it is posted. The constructor walks kTiposContaGrupo and makes an account field and a
 * history field for each entry, so that table decides the panels, the field names and the error
 * texts. Leaving a field fills in its description and warns early, while Q_GrupoContaBeforePost
 * checks the whole row again and turns the typed numbers into the stored keys. The company comes
 * first, because the account lookup and the account checks read CODIGO_EMPRESA from the row.
 */
#include "registries/U_Grupo_Detalhe_Conta.h"

#include "database/ContasContabeis.h"
#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/Formulario.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "registries/ContasDoGrupo.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Blanks count as empty too: a field holding three spaces trims to nothing, so it is treated as
// not filled in rather than looked up.
bool vazio(const plat::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// The texts in kTiposContaGrupo are plain char pointers and are translated only when used. The
// context must stay the class name, so that they are found beside the texts this class passes to
// tr().
QString traduz(const char* texto) {
    return QCoreApplication::translate("TF_Grupo_Detalhe_Conta", texto);
}

// The companies with a chart of their own the user may work with: head companies and
// affiliated branches.
const QString kEmpresas = QStringLiteral(
    "FROM Zelta_Fis.Empresa WHERE CODIGO_EMPRESA NOT IN (SELECT CODIGO_EMPRESA_FILIAL FROM "
    "ZELTA_FIS.FILIAL WHERE CODIGO_EMPRESA <> CODIGO_EMPRESA_FILIAL AND COLIGADA = 0) AND "
    "CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS)");

}  // namespace

TF_Grupo_Detalhe_Conta::TF_Grupo_Detalhe_Conta(plat::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Grupo_Detalhe_Conta"));
    setWindowTitle(tr("Grupo Conta Contábil"));
    auto* corpo = new QVBoxLayout(Conteudo());
    auto* cabecalho = new QWidget(Conteudo());
    Formulario topo(cabecalho, ds);
    auto* empresa = topo.codigo(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                tr("Empresa"));
    CODIGO_EMPRESA = empresa->codigo();
    Pesquisa_CODIGO_EMPRESA = empresa->botao();
    RAZAO_SOCIAL = empresa->descricao();
    // kEmpresas starts at FROM and ends inside the WHERE clause, so each use puts its own columns
    // in front and can add an ORDER BY, as here, or one more AND condition, as CODIGO_EMPRESAExit
    // does.
    empresa->escolhe([] {
        return F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT Codigo_Empresa \"Código\", Razao_Social \"Razão Social\" ") +
                kEmpresas + QStringLiteral(" ORDER BY RAZAO_SOCIAL"),
            1, 2, 1, pgWordSearch);
    });
    empresa->saida([this] { CODIGO_EMPRESAExit(); });
    corpo->addWidget(cabecalho);

    auto* rolagem = new QScrollArea(Conteudo());
    rolagem->setWidgetResizable(true);
    auto* paineis = new QWidget(rolagem);
    auto* grade = new QGridLayout(paineis);
    rolagem->setWidget(paineis);
    corpo->addWidget(rolagem, 1);
    // Entries with the same panel name share one group box, made when the name first turns up. The
    // boxes fill the grid two to a row: for the third new panel painel is 2, which gives row 2 / 2
    // = 1 and column 2 % 2 = 0.
    QHash<QString, QGridLayout*> porPainel;
    int painel = 0;
    for (const TipoContaGrupo& t : kTiposContaGrupo) {
        const QString nome = QLatin1String(t.painel);
        QGridLayout* l = porPainel.value(nome);
        if (!l) {
            auto* g = new QGroupBox(traduz(t.painel), paineis);
            l = new QGridLayout(g);
            grade->addWidget(g, painel / 2, painel % 2);
            ++painel;
            porPainel.insert(nome, l);
        }
        // Read again for each entry, so a kind goes below whatever its panel already holds. Qt
        // reports one row for an empty grid, so the first kind lands on row 1; the adjustment kind
        // also fills linha + 1, and a kind after it in that panel would start at linha + 2.
        const int linha = l->rowCount();
        l->addWidget(new QLabel(traduz(t.rotulo)), linha, 0);
        const QString numero = QLatin1String(t.numero);
        auto* c =
            CampoCodigo::Controles(paineis, ds, numero, QStringLiteral("DESCRICAO_") + numero);
        // Kept by field name so that ContaExit and Q_GrupoContaBeforePost, which know only the
        // name, can send the focus back to the edit at fault.
        Campos.insert(numero, c->codigo());
        const bool despesa = t.despesa;
        // The expense and adjustment accounts list only expense accounts and are checked
        // only when typed.
        const bool opcional = despesa || numero == u"NR_CONTA_AJUSTE";
        c->escolhe([this, opcional] { return PesquisaConta(opcional); });
        c->saida([this, numero, despesa, opcional] { ContaExit(numero, despesa, opcional); });
        l->addWidget(c->codigo(), linha, 1);
        l->addWidget(c->botao(), linha, 2);
        l->addWidget(c->descricao(), linha, 3);
        const QString historico = QLatin1String(t.codigoHistorico);
        auto* h = CampoCodigo::Controles(paineis, ds, historico,
                                         QStringLiteral("DESCRICAO_") + historico);
        Campos.insert(historico, h->codigo());
        h->escolhe([] {
            return F_PesquisaGlobal2->Open(
                QStringLiteral("SELECT codigo_historico \"Código\", descricao \"Descrição\", tipo "
                               "\"Tipo\" FROM ZELTA_FIS.HISTORICO"),
                1, 2, 1, pgWordSearch);
        });
        // This check only tells the user early that the history code is unknown; the history's ID
        // is found and stored when the row is posted.
        h->verifica(QStringLiteral("zelta_fis.historico"), QStringLiteral("descricao"),
                    QStringLiteral("codigo_historico"), traduz(t.historicoInvalido));
        l->addWidget(new QLabel(tr("Histórico")), linha, 4);
        l->addWidget(h->codigo(), linha, 5);
        l->addWidget(h->botao(), linha, 6);
        l->addWidget(h->descricao(), linha, 7);
        // The cost object belongs to the adjustment account alone and takes the row under it. Its
        // three member pointers are set only in this branch, so the table must keep an entry named
        // NR_CONTA_AJUSTE.
        if (numero == u"NR_CONTA_AJUSTE") {
            auto* o =
                CampoCodigo::Controles(paineis, ds, QStringLiteral("CODIGO_OBJ_CUSTO_AJUSTE_SAIDA"),
                                       QStringLiteral("DESCRICAO_OBJ_AJUSTE"));
            CODIGO_OBJ_CUSTO_AJUSTE_SAIDA = o->codigo();
            Pesquisa_CODIGO_OBJ_CUSTO_AJUSTE_SAIDA = o->botao();
            DESCRICAO_OBJ_AJUSTE = o->descricao();
            o->escolhe([] {
                return F_PesquisaGlobal2->Open(
                    QStringLiteral("SELECT codigo_objeto_custo \"Código\", descricao "
                                   "\"Descrição\" from zelta_ger.objeto_custo WHERE ativo = 1 "
                                   "ORDER BY descricao"),
                    1, 2, 1, pgWordSearch);
            });
            o->saida([this] { CODIGO_OBJ_CUSTO_AJUSTE_SAIDAExit(); });
            l->addWidget(new QLabel(tr("Objeto De Custo")), linha + 1, 0);
            l->addWidget(o->codigo(), linha + 1, 1);
            l->addWidget(o->botao(), linha + 1, 2);
            l->addWidget(o->descricao(), linha + 1, 3);
        }
    }
    auto* nota = new QLabel(tr("*Conta Contábil para as Notas Referenciadas de Serviço, Frete, "
                               "Complemento, etc.. que são lançadas fora do mês de competência."),
                            paineis);
    nota->setWordWrap(true);
    // After the loop painel is the number of boxes, and this row lies below the last of them for
    // odd and even counts: five boxes use rows 0 to 2 and four use rows 0 and 1, and both put the
    // note on row 3.
    grade->addWidget(nota, painel / 2 + 1, 0, 1, 2);
    resize(1200, 680);
}

plat::Query* TF_Grupo_Detalhe_Conta::Conta() const {
    return ds_->dataSet();
}

// The exit handlers write descriptions into the row, so they ask this first and do nothing while
// the row is merely being viewed.
bool TF_Grupo_Detalhe_Conta::EmEdicao() const {
    return Editando(Conta());
}

void TF_Grupo_Detalhe_Conta::FormShow() {
    FirstTabField = CODIGO_EMPRESA;
    TF_DetailGrid2::FormShow();
    // A row's company is written only on insert: altering it would check the accounts
    // against a company the row never gets.
    const bool inserindo = Conta()->state() == plat::DataSetState::Insert;
    CODIGO_EMPRESA->setReadOnly(!inserindo);
    Pesquisa_CODIGO_EMPRESA->setEnabled(inserindo);
}

// A missing company is reported here, so a caller that gets nullopt just stops without a second
// message.
std::optional<double> TF_Grupo_Detalhe_Conta::Empresa() const {
    const plat::Field& e = Conta()->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (!vazio(e)) return e.asFloat();
    plat::MessageDlg(tr("Empresa inexistente ou não possui plano de contas relacionado!"),
                     plat::MsgDlgType::Error, plat::mbOK);
    return std::nullopt;
}

// Lists active accounts without children, within the scope EscopoContas gives for the company. The
// first text ends in "AND " because that scope follows it directly, and the expense filter must
// come before the ORDER BY. Without a company the result is an empty QVariant and no dialog opens.
QVariant TF_Grupo_Detalhe_Conta::PesquisaConta(bool despesa) const {
    const auto empresa = Empresa();
    if (!empresa) return {};
    return F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CONTA \"Conta\", CLASSIFICACAO \"Classificação\", DESCRICAO "
                       "\"Descrição\" FROM ZELTA_FIS.CONTA_CONTABIL C WHERE ATIVA = 1 AND "
                       "zelta_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 "
                       "AND ") +
            contas::EscopoContas(*empresa) +
            (despesa ? QStringLiteral(" AND TIPO_CLASSIFICACAO = 'D'") : QString()) +
            QStringLiteral(" ORDER BY CLASSIFICACAO"),
        1, 2, 1, pgWordSearch);
}

void TF_Grupo_Detalhe_Conta::CODIGO_EMPRESAExit() {
    // Only a new row takes a company.
    if (Conta()->state() != plat::DataSetState::Insert) return;
    plat::Field& codigo = Conta()->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (vazio(codigo)) return;
    plat::Query q;
    // The same company condition as in the lookup, so a typed code that the user may not work with
    // is refused just like one that does not exist.
    q.setSql({QStringLiteral("SELECT Razao_Social ") + kEmpresas +
              QStringLiteral(" AND CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo.asFloat());
    q.open();
    if (q.isEmpty()) {
        plat::MessageDlg(tr("Empresa inexistente ou não possui plano de contas relacionado!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        DevolveFoco(CODIGO_EMPRESA);
        plat::Abort();
    }
    Conta()->fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(q.field(0).value());
}

// Shows the account's description and warns about a bad number, but does not abort: the value
// stays in the field and Q_GrupoContaBeforePost has the last word. An account that is neither
// expense nor active just loses its description here, with no message until the row is posted.
void TF_Grupo_Detalhe_Conta::ContaExit(const QString& numero, bool despesa, bool opcional) {
    if (!EmEdicao()) return;
    plat::Query* q = Conta();
    const plat::Field& n = q->fieldByName(numero);
    plat::Field& descricao = q->fieldByName(QStringLiteral("DESCRICAO_") + numero);
    if (opcional && vazio(n)) return;
    if (vazio(n)) {
        descricao.clear();
        return;
    }
    const auto achada =
        contas::ContaDaEmpresa(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                               n.asString(), QStringLiteral("1672"));
    const bool ativa = achada && achada->ativa == 1;
    descricao.setValue(ativa ? QVariant(achada->descricao) : QVariant());
    auto recusa = [this, &numero](const QString& mensagem) {
        plat::MessageDlg(mensagem, plat::MsgDlgType::Error, plat::mbOK);
        DevolveFoco(Campos.value(numero));
    };
    // This return also protects the next line, which reads achada and would fail on an account
    // that was not found. The last check needs no such guard, since ativa is true only when an
    // account was found.
    if (despesa && !ativa) return recusa(tr("A conta informada não está ativa !"));
    if (despesa && achada->tipoClassificacao != u"D")
        return recusa(tr("A conta informada não é do tipo Despesas !"));
    if (ativa && achada->possuiFilhos > 0) recusa(tr("A conta informada não é do último nível !"));
}

void TF_Grupo_Detalhe_Conta::CODIGO_OBJ_CUSTO_AJUSTE_SAIDAExit() {
    if (!EmEdicao()) return;
    plat::Field& codigo = Conta()->fieldByName(QStringLiteral("CODIGO_OBJ_CUSTO_AJUSTE_SAIDA"));
    plat::Field& descricao = Conta()->fieldByName(QStringLiteral("DESCRICAO_OBJ_AJUSTE"));
    // Zero is taken as no cost object, like an empty field: the description goes and nothing is
    // looked up.
    if (vazio(codigo) || codigo.asFloat() == 0) {
        descricao.clear();
        return;
    }
    plat::Query q;
    q.setSql(
        {QStringLiteral("SELECT DESCRICAO, ATIVO FROM ZELTA_GER.OBJETO_CUSTO OB WHERE "
                        "CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO")});
    q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(codigo.asFloat());
    q.open();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        plat::MessageDlg(q.isEmpty()
                             ? tr("Atenção! Objeto de Custo inexistente! Por favor Verifique!")
                             : tr("Atenção! Objeto de Custo Inativo! Por favor Verifique!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        // The code and its description are cleared together, so the row does not keep a cost
        // object that is missing or inactive; the abort then stops the exit.
        DevolveFoco(CODIGO_OBJ_CUSTO_AJUSTE_SAIDA);
        codigo.clear();
        descricao.clear();
        plat::Abort();
    }
    descricao.setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
}

// Gives the new row its own key and copies the family and group codes from the group being edited,
// which tie the row to that group.
void TF_Grupo_Detalhe_Conta::Q_GrupoContaAfterInsert(plat::Query& q, plat::Query& grupo) {
    q.fieldByName(QStringLiteral("ID_GRUPO_CONTA_CONTABIL"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_GRUPO_CONTA_CONTABIL")));
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO"})
        q.fieldByName(QLatin1String(c)).setValue(grupo.fieldByName(QLatin1String(c)).value());
}

// Resolves each typed account number and history code to the key stored beside it. Everything is
// looked up again with the row's present company, so accounts typed before the company was changed
// are checked against the new one. A refusal halfway leaves earlier keys already written, which
// does no harm because the next attempt sets them all again.
void TF_Grupo_Detalhe_Conta::Q_GrupoContaBeforePost(plat::Query& q) {
    const double empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Abort must leave by exception: the checks below read achada straight after a refusal and
    // count on not getting there.
    auto recusa = [this](const char* mensagem, const char* campo) {
        plat::MessageDlg(traduz(mensagem), plat::MsgDlgType::Error, plat::mbOK);
        DevolveFoco(Campos.value(QLatin1String(campo)));
        plat::Abort();
    };
    for (const TipoContaGrupo& t : kTiposContaGrupo) {
        const plat::Field& numero = q.fieldByName(QLatin1String(t.numero));
        plat::Field& conta = q.fieldByName(QLatin1String(t.conta));
        if (vazio(numero)) {
            // Emptying the number must also empty the stored key, or the row would go on pointing
            // at the old account.
            conta.clear();
        } else {
            const auto achada =
                contas::ContaDaEmpresa(empresa, numero.asString(), QStringLiteral("1672"));
            if (!achada || achada->ativa != 1) recusa(t.invalida, t.numero);
            // Any child makes a summary account, not only exactly one.
            if (achada->possuiFilhos > 0) recusa(t.nivel, t.numero);
            if (t.despesa && achada->tipoClassificacao != u"D")
                recusa(QT_TR_NOOP("Conta contábil informado não é uma Conta de Despesa!"),
                       t.numero);
            conta.setAsFloat(achada->codigo);
        }
        const plat::Field& codigo = q.fieldByName(QLatin1String(t.codigoHistorico));
        plat::Field& historico = q.fieldByName(QLatin1String(t.historico));
        if (vazio(codigo)) {
            historico.clear();
            // Ends only this kind; its account was already dealt with above, and the loop goes on
            // to the next entry.
            continue;
        }
        const QVariant id =
            BuscaValor(QStringLiteral("ZELTA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                       QStringLiteral("CODIGO_HISTORICO"), codigo.value());
        if (id.isNull()) recusa(t.historicoInvalido, t.codigoHistorico);
        historico.setValue(id);
    }
}

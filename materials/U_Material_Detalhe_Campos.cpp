// The material editor's fields: lookups (button and F3), exit steps with their messages and
// refusals, registry buttons, the kind layout, the show steps and the tab changes.
#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/UsoDaJanela.h"
#include "materials/Campos_Subeditor.h"
#include "materials/Q_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/WaitCursor.h"
#include "registries/U_Familia.h"
#include "registries/U_Grupo.h"
#include "registries/U_Identificacao.h"
#include "registries/U_Linha.h"
#include "registries/U_Marca.h"
#include "registries/U_Unidade_Medida.h"
#include "warehouses/U_Almoxarifado.h"

#include <QAction>
#include <QGroupBox>
#include <QToolButton>

namespace {

// SQL text, not a value: it is joined into the statements and conditions below so that the
// database evaluates the call. Bound as a parameter, it would be compared with CODIGO_EMPRESA as a
// plain string and match nothing.
const QString kEmpresa = QStringLiteral("ZELTA.PKG_ZELTA.GET_EMPRESA");

// TF_PesquisaGlobal over a statement: the value of column `resultado`, null on cancel.
QVariant PesquisaGlobal(const QStringList& sql, int resultado, bool palavra,
                        const QVariantMap& parametros = {}) {
    // Without the shared search window the result is the same invalid value as a cancel, so
    // callers have one "nothing chosen" case to handle.
    if (!F_PesquisaGlobal) return {};
    F_PesquisaGlobal->Query->close();
    // The statement goes in before the parameters, because the names set in the loop belong to the
    // new text and not to the search made before it.
    F_PesquisaGlobal->Query->setSql(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        F_PesquisaGlobal->Query->paramByName(it.key()).setValue(it.value());
    // Counted from 1. The statements sent here select the description first and the code second,
    // so their callers pass 2 and get the code.
    F_PesquisaGlobal->ResultField = resultado;
    // Goes together with the statement: those that filter by :WordSearch pass true, those that
    // list the whole table pass false. Changing one without the other leaves the marker without a
    // value or the typed word without effect.
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

// Same contract as PesquisaGlobal, with the statement in one string and no parameters; a condition
// that depends on the record has to be part of the text. Most statements here put the code first
// and so pass 1.
QVariant PesquisaGlobal2(const QString& sql, int resultado, pgStyle estilo = pgSingle) {
    if (!F_PesquisaGlobal2) return {};
    return F_PesquisaGlobal2->Open(sql, resultado, 1, 0, estilo);
}

// Null, empty and all-space values count as empty, but "0" does not. The exit steps that treat
// zero as "no code" test for it separately.
bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

void Mensagem(const QString& texto, plat::MsgDlgType tipo) {
    plat::MessageDlg(texto, tipo, plat::mbOK);
}

// A registry window shown modally and released when it closes.
template <class T>
void AbreCadastro() {
    JanelaPtr<T> janela(CriaJanela<T>());
    janela->ShowModal();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Record access

QVariant TF_Material_Detalhe::Campo(const QString& nome) const {
    // A data set that is absent or closed, or a column it lacks, reads as an invalid value, which
    // Vazio takes as empty. Callers can therefore ask at any moment, but a misspelt field name
    // also reads as empty instead of failing.
    plat::Query* q = DS_Material->dataSet();
    if (!q || !q->active()) return {};
    plat::Field* f = q->findField(nome);
    return f ? f->value() : QVariant();
}

void TF_Material_Detalhe::Define(const QString& nome, const QVariant& valor) {
    // Unlike Campo, this needs a data set attached to DS_Material: the pointer is dereferenced
    // without a test. Steps that may run on a record merely being looked at check editing() before
    // they call it.
    materiais::DefineCampoMaterial(*DS_Material->dataSet(), nome, valor);
}

QString TF_Material_Detalhe::Tipo() const {
    // "M", "P" or "S" in the comparisons of this code; empty while no kind is chosen or no record
    // is open, which matches none of them.
    return Campo(QStringLiteral("TIPO_MATERIAL")).toString();
}

bool TF_Material_Detalhe::Inserindo() const {
    // The state alone is not enough. With cached updates, a new row already posted but not yet
    // applied has left the Insert state while its update status is still Inserted, and it must go
    // on counting as new.
    plat::Query* q = DS_Material->dataSet();
    return q && (q->state() == plat::DataSetState::Insert ||
                 q->updateStatus() == plat::UpdateStatus::Inserted);
}

bool TF_Material_Detalhe::Visivel() const {
    return isVisible();
}

// ---------------------------------------------------------------------------------------
// Lookups

void TF_Material_Detalhe::NovaPesquisa(const QString& campo, plat::DBEdit* edit,
                                       std::function<QVariant()> abre,
                                       std::function<void()> saida) {
    // Button and F3 behave as in every sub-editor of the material.
    CampoCodigo::Liga(edit, pesquisas_.value(campo), std::move(abre), std::move(saida));
}

// Joins each code field to two functions: one opens a search and returns the chosen code, the
// other runs on leaving the field and fills what depends on the code. The controls and the button
// maps must exist by now, since both are used directly. It has to run once per editor, because a
// second run would connect the click handlers again and each click would act twice.
void TF_Material_Detalhe::LigaPesquisas() {
    // Builds the exit step shared by the plain code fields: look the code up and write its
    // description to `destino`. The arguments are captured by copy because the step runs long
    // after this method has returned.
    auto descricao = [this](const QString& destino, const QString& tabela, const QString& coluna,
                            const QString& chave, const QString& campo,
                            const QString& condicao = {}) {
        return [=, this] {
            // Read when the field is left, not when the step is built. An empty code clears the
            // description without a query; an unknown one also ends with a null description, and
            // the code typed stays in the record with no message.
            const QVariant v = Campo(campo);
            Define(destino, Vazio(v) ? QVariant() : BuscaValor(tabela, coluna, chave, v, condicao));
        };
    };

    NovaPesquisa(
        QStringLiteral("CODIGO_FAMILIA"), CODIGO_FAMILIA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT NOME \"Nome\", CODIGO_FAMILIA \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.FAMILIA ORDER BY NOME")},
                2, false);
        },
        [this] { FamiliaExit(); });
    NovaPesquisa(
        QStringLiteral("CODIGO_GRUPO"), CODIGO_GRUPO,
        [this] {
            // The family is read when the search opens, so the list follows the family currently
            // in the record. With none, the bound null equals no row and the list is empty.
            // Inactive groups are left out here, but one can still be typed, which is why
            // GrupoExit checks ATIVO again.
            return PesquisaGlobal(
                {QStringLiteral("SELECT NOME \"Nome\", CODIGO_GRUPO \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.GRUPO"),
                 QStringLiteral(" WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA AND ATIVO = 1"),
                 QStringLiteral(" ORDER BY NOME")},
                2, false,
                {{QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA"))}});
        },
        [this] { GrupoExit(); });
    NovaPesquisa(
        QStringLiteral("CODIGO_IDENTIFICACAO"), CODIGO_IDENTIFICACAO,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_IDENTIFICACAO \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.IDENTIFICACAO ORDER BY DESCRICAO")},
                2, false);
        },
        descricao(QStringLiteral("DESCRICAO_IDENTIFICACAO"),
                  QStringLiteral("ZELTA_MAT.IDENTIFICACAO"), QStringLiteral("DESCRICAO"),
                  QStringLiteral("CODIGO_IDENTIFICACAO"), QStringLiteral("CODIGO_IDENTIFICACAO")));
    NovaPesquisa(
        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), CODIGO_UNIDADE_MEDIDA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO")},
                2, false);
        },
        descricao(QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("ZELTA_MAT.UNIDADE_MEDIDA"),
                  QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                  QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    NovaPesquisa(
        QStringLiteral("CODIGO_MARCA"), CODIGO_MARCA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Nome\", CODIGO_MARCA \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.MARCA"),
                 QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                 QStringLiteral(" ORDER BY DESCRICAO")},
                2, true);
        },
        descricao(QStringLiteral("DESCRICAO_MARCA"), QStringLiteral("ZELTA_MAT.MARCA"),
                  QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_MARCA"),
                  QStringLiteral("CODIGO_MARCA")));
    NovaPesquisa(
        QStringLiteral("CODIGO_ALMOXARIFADO"), CODIGO_ALMOXARIFADO,
        [] {
            // The view and the company condition are the same as in AlmoxarifadoExit. They have to
            // stay equal, or a warehouse picked from this list could be refused on leaving the
            // field.
            return PesquisaGlobal(
                {QStringLiteral("SELECT NOME \"Nome\", CODIGO_ALMOXARIFADO \"Código\""),
                 QStringLiteral("  FROM ZELTA_MAT.V_ALMOXARIFADO"),
                 QStringLiteral(" WHERE UPPER(NOME) LIKE :WordSearch"),
                 QStringLiteral("   AND CODIGO_EMPRESA = ") + kEmpresa,
                 QStringLiteral(" ORDER BY NOME")},
                2, true);
        },
        [this] { AlmoxarifadoExit(); });
    NovaPesquisa(
        QStringLiteral("ID_GRUPO_PICKING"), ID_GRUPO_PICKING,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_GRUPO_PICKING \"Código\""),
                 QStringLiteral("  FROM ZELTA_VEN.GRUPO_PICKING"),
                 QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                 QStringLiteral(" ORDER BY DESCRICAO")},
                2, true);
        },
        [this] { GrupoPickingExit(); });
    NovaPesquisa(
        QStringLiteral("ID_LAYOUT_EXP"), ID_LAYOUT_EXP,
        [] {
            // Lists active layouts; a typed code skips this filter, so LayoutExit asks for the
            // layout's state itself.
            return PesquisaGlobal2(
                QStringLiteral(
                    "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\", "
                    "CODIGO_EMPRESA \"Empresa\" FROM ZELTA_VEN.LAYOUT_EXP WHERE ATIVO = 1"),
                1);
        },
        [this] { LayoutExit(); });
    NovaPesquisa(
        QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"), CODIGO_CLASSIFICACAO_FISCAL,
        [] {
            return PesquisaGlobal2(
                QStringLiteral(
                    "SELECT CODIGO_CLASSIFICACAO \"Código\", CODIGO_NCM \"Código NCM\", "
                    "SUBSTR(DESCRICAO, 1, 255) \"Descrição\" FROM ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                1);
        },
        [this] { ClassificacaoFiscalExit(); });
    NovaPesquisa(
        QStringLiteral("CODIGO_TIPO_DEVOLUCAO"), CODIGO_TIPO_DEVOLUCAO,
        [] {
            // The company condition is repeated in the exit step below, so a code that belongs to
            // another company gets no description.
            return PesquisaGlobal2(
                QStringLiteral(
                    "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\", CODIGO_EMPRESA "
                    "\"Empresa\" FROM ZELTA_MAT.TIPO_DEVOLUCAO WHERE CODIGO_EMPRESA = ") +
                    kEmpresa,
                1);
        },
        descricao(QStringLiteral("DESCRICAO_TIPO_DEVOLUCAO"),
                  QStringLiteral("ZELTA_MAT.TIPO_DEVOLUCAO"), QStringLiteral("DESCRICAO"),
                  QStringLiteral("CODIGO"), QStringLiteral("CODIGO_TIPO_DEVOLUCAO"),
                  QStringLiteral("CODIGO_EMPRESA = ") + kEmpresa));
    // The target field for this description is plain DESCRICAO, without the name of the group in
    // it. It is the material's own ICMS group; the product row's group is wired further down under
    // CODIGO_GRUPO_ICMS_PRODUTO.
    NovaPesquisa(
        QStringLiteral("CODIGO_GRUPO_ICMS"), CODIGO_GRUPO_ICMS,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_GRUPO_ICMS \"Código\""),
                 QStringLiteral("  FROM ZELTA_VEN.GRUPO_ICMS ORDER BY DESCRICAO")},
                2, false);
        },
        descricao(QStringLiteral("DESCRICAO"), QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                  QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_GRUPO_ICMS"),
                  QStringLiteral("CODIGO_GRUPO_ICMS")));
    // The three EFD tables: the description and the key of the code typed.
    struct Efd {
        plat::DBEdit* edit;
        // Names both the lookup button's key and the material's field that holds the typed code.
        const char* campo;
        const char* tabela;
        // The material's field that receives the description, not a column of `tabela`, where the
        // column is DESCRICAO for all three.
        const char* descricao;
        // One name used twice: the key column read from `tabela` and the material's field it is
        // copied to. The two must be spelt alike.
        const char* id;
        // Longest description to read, in characters; 0 takes the whole column.
        int tamanho;
    };
    // The temporary list ends with the loop, but the exit steps keep their own copy of each entry,
    // and its text pointers are string literals that live as long as the program.
    for (const Efd& e :
         {Efd{CODIGO_TIPO_EFD, "CODIGO_TIPO_EFD", "ZELTA_FIS.TIPO_ITEM_EFD", "DESC_TIPO_EFD",
              "ID_TIPO_ITEM_EFD", 0},
          Efd{CODIGO_GENERO, "CODIGO_GENERO", "ZELTA_FIS.GENERO_ITEM", "DESC_GENERO",
              "ID_GENERO_ITEM", 150},
          Efd{CODIGO_CLASSIFICACAO, "CODIGO_CLASSIFICACAO", "ZELTA_FIS.CLASSIFICACAO_ITEM_NFE",
              "DESC_CLASSIFICACAO", "ID_CLASSIFICACAO_ITEM_NFE", 150}}) {
        const QString tabela = QLatin1String(e.tabela);
        // With 150 this gives SUBSTR(DESCRICAO, 1, 150), with 0 plain DESCRICAO. The same
        // expression serves the search and the exit step, so both show the same text.
        const QString colunaDescricao =
            e.tamanho ? QStringLiteral("SUBSTR(DESCRICAO, 1, %1)").arg(e.tamanho)
                      : QStringLiteral("DESCRICAO");
        NovaPesquisa(
            QLatin1String(e.campo), e.edit,
            [tabela, colunaDescricao] {
                return PesquisaGlobal2(
                    QStringLiteral("SELECT CODIGO \"Código\", %1 \"Descrição\" FROM %2")
                        .arg(colunaDescricao, tabela),
                    1);
            },
            [this, e, tabela, colunaDescricao] {
                const QVariant codigo = Campo(QLatin1String(e.campo));
                // Stays null for an empty code as well as for one the table lacks, so both cases
                // clear the fields below in the same way.
                std::unique_ptr<ListaParametros> r;
                if (!Vazio(codigo))
                    r = BuscaRegistro(
                        tabela,
                        colunaDescricao + QStringLiteral(" DESCRICAO, ") + QLatin1String(e.id),
                        QStringLiteral("CODIGO"), codigo);
                // The lookup names its first column DESCRICAO through an alias, so the value is
                // found under that name even when the column is a SUBSTR expression.
                Define(QLatin1String(e.descricao),
                       r ? QVariant(r->valor(QStringLiteral("DESCRICAO"))) : QVariant());
                // Written together with the description, even when null: a key left over from the
                // previous code would tie the material to an entry the screen no longer shows.
                Define(QLatin1String(e.id),
                       r ? QVariant(r->valor(QLatin1String(e.id))) : QVariant());
            });
    }
    NovaPesquisa(
        QStringLiteral("CODIGO_ATIVIDADE"), CODIGO_ATIVIDADE,
        [] {
            // Result column 2 is CODIGO_ATIVIDADE, the code the user types. The first column,
            // although titled "Código", is the internal key, which AtividadeExit finds for itself.
            return PesquisaGlobal2(
                QStringLiteral(
                    "SELECT ID_CODIGO_ATIVIDADE \"Código\", CODIGO_ATIVIDADE \"Atividade\", "
                    "DESCRICAO \"Descrição\" FROM ZELTA_MAT.CODIGO_ATIVIDADE ORDER BY "
                    "CODIGO_ATIVIDADE"),
                2);
        },
        [this] { AtividadeExit(); });

    // The product row's line and ICMS group (the billing tab).
    NovaPesquisa(
        QStringLiteral("CODIGO_LINHA"), CODIGO_LINHA,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_LINHA \"Código\""),
                 QStringLiteral("  FROM ZELTA_VEN.LINHA ORDER BY DESCRICAO")},
                2, false);
        },
        [this] {
            // These two fields write to the product row and not to the material, and a material
            // may have no such row yet.
            if (!Q_Produto->active() || Q_Produto->isEmpty()) return;
            // The row has to be in edit before its fields are written. The ICMS group step below
            // does not do this for itself and does nothing unless the row is already being edited.
            Q_Produto->edit();
            auto r = BuscaRegistro(QStringLiteral("ZELTA_VEN.LINHA"),
                                   QStringLiteral("DESCRICAO, SEQUENCIAL_LINHA"),
                                   QStringLiteral("CODIGO_LINHA"),
                                   Q_Produto->fieldByName(QStringLiteral("CODIGO_LINHA")).value());
            // An unknown line clears the description and SEQUENCIAL_LINHA together, so the row
            // does not keep the key of the line it had before.
            Q_Produto->fieldByName(QStringLiteral("DESCRICAO_LINHA"))
                .setValue(r ? QVariant(r->valor(QStringLiteral("DESCRICAO"))) : QVariant());
            Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_LINHA"))
                .setValue(r ? QVariant(r->valor(QStringLiteral("SEQUENCIAL_LINHA"))) : QVariant());
        });
    NovaPesquisa(
        QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO"), CODIGO_GRUPO_ICMS_PRODUTO,
        [] {
            return PesquisaGlobal(
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_GRUPO_ICMS \"Código\""),
                 QStringLiteral("  FROM ZELTA_VEN.GRUPO_ICMS ORDER BY DESCRICAO")},
                2, false);
        },
        [this] {
            // Leaves a row that is merely being looked at unchanged. AjustaFaturamento puts an
            // existing row into edit when billing is enabled, which is what lets this step write.
            if (Q_Produto->state() != plat::DataSetState::Edit &&
                Q_Produto->state() != plat::DataSetState::Insert)
                return;
            // The suffix _PRODUTO belongs to the control and its buttons, to tell them from the
            // material's own group; in the product row the field is simply CODIGO_GRUPO_ICMS.
            const QVariant codigo =
                Q_Produto->fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).value();
            Q_Produto->fieldByName(QStringLiteral("DESCRICAO_GRUPO_ICMS"))
                .setValue(Vazio(codigo) ? QVariant()
                                        : BuscaValor(QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                                                     QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("CODIGO_GRUPO_ICMS"), codigo));
        });

    // Registry buttons: the registries that exist open modally; the others wait for theirs.
    auto cadastro = [this](const QString& campo, std::function<void()> abre) {
        // Not every field has a registry button, so an absent one is skipped. An empty function
        // disables the button and connects nothing to it.
        QToolButton* b = cadastros_.value(campo);
        if (!b) return;
        b->setEnabled(bool(abre));
        if (abre) plat::connectGuarded(b, &QToolButton::clicked, this, [abre](bool) { abre(); });
    };
    cadastro(QStringLiteral("CODIGO_IDENTIFICACAO"), AbreCadastro<TF_Identificacao>);
    cadastro(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), AbreCadastro<TF_Unidade_Medida>);
    cadastro(QStringLiteral("CODIGO_MARCA"), AbreCadastro<TF_Marca>);
    cadastro(QStringLiteral("CODIGO_FAMILIA"), AbreCadastro<TF_Familia>);
    cadastro(QStringLiteral("CODIGO_GRUPO"), AbreCadastro<TF_Grupo>);
    cadastro(QStringLiteral("CODIGO_LINHA"), AbreCadastro<TF_Linha>);
    cadastro(QStringLiteral("CODIGO_ALMOXARIFADO"), AbreCadastro<TF_Almoxarifado>);
    // Named one by one so that their buttons are explicitly disabled; left out, they would stay
    // clickable and do nothing.
    for (const char* semJanela :
         {"CODIGO_GRUPO_ICMS", "ID_GRUPO_PICKING", "CODIGO_GRUPO_ICMS_PRODUTO"})
        cadastro(QLatin1String(semJanela), nullptr);

    CODIGO_MATERIAL->OnExit = [this] { CodigoMaterialExit(); };
    // Fills in the standard when a bar code is entered without one. A standard already chosen is
    // kept, and clearing the bar code does not clear it.
    CODIGO_BARRA->OnExit = [this] {
        if (!Vazio(Campo(QStringLiteral("CODIGO_BARRA"))) &&
            Vazio(Campo(QStringLiteral("PADRAO_CODIGO_BARRA"))))
            Define(QStringLiteral("PADRAO_CODIGO_BARRA"), QStringLiteral("UI"));
    };
    CODIGO_PRODUTO_ANP->OnExit = [this] { CodigoProdutoAnpExit(); };
    // clicked comes from the user's action and not from setChecked, so filling the box from a
    // record does not run a step that clears fields. FormShow calls the step itself to set the
    // controls on opening.
    connect(PAPEL_IMUNE, &QCheckBox::clicked, this,
            [this](bool) { plat::guard([this] { PapelImuneClick(); }); });
    // The layout follows the field, not the radio's click: the button's click comes before
    // the group writes the field, so the layout would show the kind chosen before.
    connect(DS_Material, &plat::DataSource::fieldChanged, this, [this](plat::Field* f) {
        if (f && f->fieldName().compare(QLatin1String("TIPO_MATERIAL"), Qt::CaseInsensitive) == 0)
            plat::guard([this] { AplicaLayoutTipo(); });
    });
    connect(HABILITA_FATURAMENTO, &QCheckBox::clicked, this,
            [this](bool) { plat::guard([this] { HabilitaFaturamentoClick(); }); });
    plat::connectGuarded(B_Gerar_Produto, &QToolButton::clicked, this,
                         [this](bool) { B_Gerar_ProdutoClick(); });
    // "Tipo Serviço" and "Apontamento" write the code; the description follows for display.
    auto lista = [this](plat::DBComboBox* cb, const QString& campo, const QStringList& codigos) {
        // activated is emitted when the user picks an item, not when the index is set by code, so
        // showing a record writes nothing back to it.
        connect(cb, qOverload<int>(&QComboBox::activated), this, [this, cb, campo, codigos](int i) {
            plat::guard([&] {
                // An item beyond the list of codes, or no item at all, leaves the record as it
                // was.
                if (i < 0 || i >= codigos.size()) return;
                // For example, the second item of TIPO_SERVICO has index 1: it stores "V" in
                // TIPO_SERVICO and the item's text in DESCRICAO_TIPO_SERVICO.
                Define(campo, codigos[i]);
                Define(QStringLiteral("DESCRICAO_") + campo, cb->itemText(i));
            });
        });
    };
    lista(TIPO_SERVICO, QStringLiteral("TIPO_SERVICO"),
          {QStringLiteral("M"), QStringLiteral("V"), QStringLiteral("H"), QStringLiteral("K")});
    lista(QUANTIDADE_SERVICO, QStringLiteral("QUANTIDADE_SERVICO"),
          {QStringLiteral("U"), QStringLiteral("D"), QStringLiteral("H")});
}

// ---------------------------------------------------------------------------------------
// Exit steps

void TF_Material_Detalhe::CodigoMaterialExit() {
    // Looks for a duplicate while the material is new and its code can be typed. On a saved
    // material the search would find the material itself and report it as a duplicate.
    if (!CODIGO_MATERIAL->isEnabled() || !Inserindo()) return;
    const QVariant codigo = Campo(QStringLiteral("CODIGO_MATERIAL"));
    if (Vazio(codigo)) return;
    // Asks the table for the code by that same code: null means that it is free.
    if (BuscaValor(QStringLiteral("ZELTA_MAT.MATERIAL"), QStringLiteral("CODIGO_MATERIAL"),
                   QStringLiteral("CODIGO_MATERIAL"), codigo)
            .isNull())
        return;
    Mensagem(tr("ATENÇÃO: Já existe um material cadastrado com este código!"),
             plat::MsgDlgType::Error);
    // Goes back to the code the record had when the editor was shown, not to the one typed before
    // this. It must come before Abort, since nothing after that call runs.
    Define(QStringLiteral("CODIGO_MATERIAL"), codigoAoMostrar_);
    // Makes the box show the restored code in place of the duplicate just typed.
    CODIGO_MATERIAL->link()->refresh();
    plat::Abort();
}

void TF_Material_Detalhe::FamiliaExit() {
    const QVariant familia = Campo(QStringLiteral("CODIGO_FAMILIA"));
    // An unknown family gives a null name, which clears FAMILIA and also keeps the defaults from
    // being copied; the code itself is not refused.
    const QVariant nome =
        Vazio(familia) ? QVariant()
                       : BuscaValor(QStringLiteral("ZELTA_MAT.FAMILIA"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_FAMILIA"), familia);
    Define(QStringLiteral("FAMILIA"), nome);
    // The family's defaults are for new materials. On an existing one, changing the family changes
    // its name alone and keeps the unit, warehouse, brand and the rest as they were saved.
    if (!nome.isNull() && Inserindo()) CopiaPadroesFamilia();
}

// Overwrites what the new material already has in these fields, and runs again each time a known
// family is left, so values typed earlier give way to the family's.
void TF_Material_Detalhe::CopiaPadroesFamilia() {
    auto f = BuscaRegistro(
        QStringLiteral("ZELTA_MAT.FAMILIA"),
        QStringLiteral(
            "CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CLASSIFICACAO_XYZ, "
            "CODIGO_IDENTIFICACAO, CODIGO_MARCA, APLICACAO_DIRETA, FORMA_COMPRA, LEAD_TIME"),
        QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA")));
    if (!f) return;
    // A blank default is skipped and the material keeps its value. `quandoZero` tells whether "0"
    // is a real value: as a CODIGO_MARCA of the family it means none and is skipped, as a
    // CLASSIFICACAO_XYZ it is copied.
    auto copia = [&](const char* origem, const QString& destino, bool quandoZero,
                     plat::DBEdit* comSaida) {
        const QString v = f->valor(QLatin1String(origem));
        if (v.trimmed().isEmpty() || (!quandoZero && v == QLatin1String("0"))) return;
        Define(destino, v);
        if (comSaida) {
            // Setting a field by code does not make its control lose the focus, so the exit step
            // is run here, once, to fill the description that belongs to the copied code.
            plat::ExitHandlerOff desligado(*comSaida);
            desligado.runOnce();
        }
    };
    copia("CODIGO_UNIDADE_MEDIDA", QStringLiteral("CODIGO_UNIDADE_MEDIDA"), true,
          CODIGO_UNIDADE_MEDIDA);
    copia("CODIGO_ALMOXARIFADO", QStringLiteral("CODIGO_ALMOXARIFADO"), false, CODIGO_ALMOXARIFADO);
    copia("CLASSIFICACAO_XYZ", QStringLiteral("XYZ"), true, nullptr);
    copia("CODIGO_IDENTIFICACAO", QStringLiteral("CODIGO_IDENTIFICACAO"), false,
          CODIGO_IDENTIFICACAO);
    copia("CODIGO_MARCA", QStringLiteral("CODIGO_MARCA"), false, CODIGO_MARCA);
    // These three are copied without the tests made by `copia`: a blank or zero in the family
    // replaces the material's value too.
    Define(QStringLiteral("APLICACAO_DIRETA"), f->valor(QStringLiteral("APLICACAO_DIRETA")));
    Define(QStringLiteral("FORMA_COMPRA"), f->valor(QStringLiteral("FORMA_COMPRA")));
    Define(QStringLiteral("LEAD_TIME"), f->valor(QStringLiteral("LEAD_TIME")));
}

void TF_Material_Detalhe::GrupoExit() {
    const QVariant familia = Campo(QStringLiteral("CODIGO_FAMILIA"));
    const QVariant grupo = Campo(QStringLiteral("CODIGO_GRUPO"));
    // Groups are looked up inside a family, so without one there is no name to show. The group
    // code stays in the record.
    if (Vazio(familia)) {
        Define(QStringLiteral("GRUPO"), QVariant());
        return;
    }
    // The family goes into the condition as text, so it is written with no decimals and no
    // exponent: 1234567 stays "1234567", where the default number format would give "1.23457e+06".
    auto g = Vazio(grupo)
                 ? nullptr
                 : BuscaRegistro(QStringLiteral("ZELTA_MAT.GRUPO"), QStringLiteral("NOME, ATIVO"),
                                 QStringLiteral("CODIGO_GRUPO"), grupo,
                                 QStringLiteral("CODIGO_FAMILIA = ") +
                                     QString::number(familia.toDouble(), 'f', 0));
    Define(QStringLiteral("GRUPO"), g ? QVariant(g->valor(QStringLiteral("NOME"))) : QVariant());
    // A warning, not a refusal: the inactive group and its name stay in the record and the user
    // may go on. Group 0 is exempt from it.
    if (g && g->valor(QStringLiteral("ATIVO")) == QLatin1String("0") && grupo.toDouble() != 0)
        Mensagem(tr("ATENÇÃO: O grupo informado não está ativo !"), plat::MsgDlgType::Error);
}

void TF_Material_Detalhe::AlmoxarifadoExit() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_ALMOXARIFADO"));
    // Zero stands for "no warehouse" here, just like an empty field, and is not looked up.
    if (Vazio(codigo) || codigo.toDouble() == 0) return;
    const QVariant nome = BuscaValor(QStringLiteral("ZELTA_MAT.V_ALMOXARIFADO"),
                                     QStringLiteral("NOME"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                                     codigo, QStringLiteral("CODIGO_EMPRESA = ") + kEmpresa);
    // The condition covers the company as well, so a warehouse that exists elsewhere is refused
    // like an unknown one. Code and name are cleared together and the box refreshed before Abort,
    // which ends the step and would otherwise leave the bad code behind.
    if (nome.isNull()) {
        Mensagem(tr("Almoxarifado não cadastrado ou não esta ativo no Sistema!"),
                 plat::MsgDlgType::Information);
        Define(QStringLiteral("NOME_ALMOXARIFADO"), QVariant());
        Define(QStringLiteral("CODIGO_ALMOXARIFADO"), QVariant());
        CODIGO_ALMOXARIFADO->link()->refresh();
        plat::Abort();
    }
    Define(QStringLiteral("NOME_ALMOXARIFADO"), nome);
}

void TF_Material_Detalhe::GrupoPickingExit() {
    const QVariant id = Campo(QStringLiteral("ID_GRUPO_PICKING"));
    // As with the warehouse, zero means no group and is not looked up.
    if (Vazio(id) || id.toDouble() == 0) return;
    const QVariant d =
        BuscaValor(QStringLiteral("ZELTA_VEN.GRUPO_PICKING"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_GRUPO_PICKING"), id);
    // Refused in the same way as an unknown warehouse: both fields are emptied and the box
    // refreshed first, because Abort does not come back.
    if (d.isNull()) {
        Mensagem(tr("Grupo de Separação não cadastrado no sistema!"),
                 plat::MsgDlgType::Information);
        Define(QStringLiteral("ID_GRUPO_PICKING"), QVariant());
        Define(QStringLiteral("DESCRICAO_GRUPO_PICKING"), QVariant());
        ID_GRUPO_PICKING->link()->refresh();
        plat::Abort();
    }
    Define(QStringLiteral("DESCRICAO_GRUPO_PICKING"), d);
}

void TF_Material_Detalhe::LayoutExit() {
    const QVariant id = Campo(QStringLiteral("ID_LAYOUT_EXP"));
    // Checked before the description is touched, so a refused layout changes nothing else. Unlike
    // the warehouse, the typed code stays in the field for the user to correct.
    if (!Vazio(id) && LayoutExpAtivo(id.toDouble()) == 0) {
        Mensagem(
            tr("O Layout (") + id.toString() + tr(") encontra-se inativo! Por favor, verifique! "),
            plat::MsgDlgType::Error);
        plat::Abort();
    }
    Define(QStringLiteral("DESCRICAO_LAYOUT_EXP"),
           Vazio(id)
               ? QVariant()
               : BuscaValor(QStringLiteral("ZELTA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("ID_LAYOUT_EXP"), id));
}

void TF_Material_Detalhe::ClassificacaoFiscalExit() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"));
    if (Vazio(codigo)) {
        Define(QStringLiteral("DESCRICAO_CLASSIFICACAO_FISCAL"), QVariant());
        Define(QStringLiteral("CODIGO_NCM"), QVariant());
        return;
    }
    // One query brings the description, the internal key and the NCM code, so the three come from
    // the same row. A code not found clears all of them without a message and without holding the
    // user in the field.
    auto c = BuscaRegistro(
        QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
        QStringLiteral("SUBSTR(DESCRICAO, 1, 255) DESCRICAO, ID_CLASSIFICACAO_FISCAL, CODIGO_NCM"),
        QStringLiteral("CODIGO_CLASSIFICACAO"), codigo);
    Define(QStringLiteral("DESCRICAO_CLASSIFICACAO_FISCAL"),
           c ? QVariant(c->valor(QStringLiteral("DESCRICAO"))) : QVariant());
    Define(QStringLiteral("ID_CLASSIFICACAO_FISCAL"),
           c ? QVariant(c->valor(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))) : QVariant());
    Define(QStringLiteral("CODIGO_NCM"),
           c ? QVariant(c->valor(QStringLiteral("CODIGO_NCM"))) : QVariant());
}

void TF_Material_Detalhe::AtividadeExit() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_ATIVIDADE"));
    if (Vazio(codigo)) return;
    auto a = BuscaRegistro(QStringLiteral("ZELTA_MAT.CODIGO_ATIVIDADE"),
                           QStringLiteral("DESCRICAO, ID_CODIGO_ATIVIDADE"),
                           QStringLiteral("CODIGO_ATIVIDADE"), codigo);
    // An unknown activity is refused but its code is kept. The lines after this block use `a`
    // without a test and so depend on Abort not returning.
    if (!a) {
        Mensagem(tr("Código Atividade não cadastrado!"), plat::MsgDlgType::Warning);
        plat::Abort();
    }
    Define(QStringLiteral("DESCRICAO_ATIVIDADE"), a->valor(QStringLiteral("DESCRICAO")));
    // The user types CODIGO_ATIVIDADE; this internal key is stored beside it and has to change
    // whenever the code does.
    Define(QStringLiteral("ID_CODIGO_ATIVIDADE"), a->valor(QStringLiteral("ID_CODIGO_ATIVIDADE")));
}

void TF_Material_Detalhe::CodigoProdutoAnpExit() {
    const bool vazio = Vazio(Campo(QStringLiteral("CODIGO_PRODUTO_ANP")));
    // FormShow runs this step on every opening, so the editing test is what keeps a record opened
    // just for viewing from being written to.
    if (vazio && DS_Material->editing()) {
        Define(QStringLiteral("ANP_PERCENTUAL_MIXGN"), QVariant());
        Define(QStringLiteral("DESCRICAO_PRODUTO_ANP"), QVariant());
    }
    // Percentage and description have a meaning together with an ANP code, so they can be filled
    // in once there is one. This is set even outside edit, to match the record on screen.
    ANP_PERCENTUAL_MIXGN->setEnabled(!vazio);
    DESCRICAO_PRODUTO_ANP->setEnabled(!vazio);
    // Takes the user on to the description after typing a code. During the show the jump is held
    // back, or it would take the focus from NOME.
    if (!vazio && Visivel() && !mostrando_) DESCRICAO_PRODUTO_ANP->setFocus();
}

void TF_Material_Detalhe::PapelImuneClick() {
    // FormShow also calls this step, and on a hidden editor it neither writes fields nor changes
    // controls.
    if (!Visivel()) return;
    const bool imune = Campo(QStringLiteral("PAPEL_IMUNE")).toString() == QLatin1String("1");
    // Immune paper and ANP product exclude each other. Whichever side is switched off is emptied
    // as well as disabled, so no value stays saved in a field the user can no longer reach.
    if (imune) {
        NUMERO_RECOPI->setEnabled(true);
        if (DS_Material->editing()) {
            Define(QStringLiteral("CODIGO_PRODUTO_ANP"), QVariant());
            Define(QStringLiteral("ANP_PERCENTUAL_MIXGN"), QVariant());
            Define(QStringLiteral("DESCRICAO_PRODUTO_ANP"), QVariant());
        }
        // The casts give the list a single element type; controls of different classes in one
        // braced list would not compile.
        for (QWidget* w : {static_cast<QWidget*>(CODIGO_PRODUTO_ANP),
                           static_cast<QWidget*>(ANP_PERCENTUAL_MIXGN),
                           static_cast<QWidget*>(DESCRICAO_PRODUTO_ANP)})
            w->setEnabled(false);
    } else {
        // Runs on opening too: a record already in edit and not marked as immune has its RECOPI
        // number cleared, while one being viewed keeps it.
        if (DS_Material->editing()) Define(QStringLiteral("NUMERO_RECOPI"), QVariant());
        NUMERO_RECOPI->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(CODIGO_PRODUTO_ANP),
                           static_cast<QWidget*>(ANP_PERCENTUAL_MIXGN),
                           static_cast<QWidget*>(DESCRICAO_PRODUTO_ANP)})
            w->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------
// Layout by kind, show and tab changes

void TF_Material_Detalhe::AplicaLayoutTipo() {
    // Sets the whole layout from the kind for each part it governs, so it can run after any change
    // of kind and not just on opening. With no kind chosen the three flags are false and the parts
    // reserved for "M" and "P" are hidden.
    const QString tipo = Tipo();
    const bool m = tipo == QLatin1String("M"), p = tipo == QLatin1String("P"),
               s = tipo == QLatin1String("S");
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Estoque), true);
    // Products and billing take turns: kind "P" has a list of product rows, the others have the
    // billing tab, which works on a single row.
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Produtos), p);
    PageControl1->setTabVisible(PageControl1->indexOf(TS_Faturamento), !p);
    Panel_Classificacao->setVisible(!p);
    Panel_CodigoBarra->setVisible(!p);
    Panel_Etiqueta->setVisible(p);
    // The labels are not members and are found by object name. findChild gives null for a name
    // that does not exist, hence the test in the loop; a renamed label would just stay visible for
    // kind "S".
    for (QWidget* w : {static_cast<QWidget*>(PESO_BRUTO), static_cast<QWidget*>(PESO_LIQUIDO),
                       findChild<QWidget*>(QStringLiteral("L_PESO_BRUTO")),
                       findChild<QWidget*>(QStringLiteral("L_PESO_LIQUIDO"))})
        if (w) w->setVisible(!s);
    Panel_Durabilidade->setVisible(m);
    DESTACA_IPI_BASE_CALCULO_ICMS->setVisible(m);
    // Kind "S" has no line here, so the box keeps the state it had; FormShow disables it for that
    // kind on opening.
    if (m) APLICACAO_DIRETA->setEnabled(true);
    if (p) APLICACAO_DIRETA->setEnabled(false);
    GB_Transferencia->setVisible(m);
}

void TF_Material_Detalhe::AbreListas() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_MATERIAL"));
    // Each query is closed, given the code and opened again, because a new parameter value takes
    // effect when the query runs. They are opened for a new material too, so that the code below
    // can read their fields.
    for (plat::Query* q : {Q_Conversao_Unidade, Q_Fornecimento, Q_Informativo, Q_Bloqueio,
                           Q_Unidade_Equivalente, Q_Observacao_Material}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
        q->open();
    }
    Linhas_Produto->AbreProdutos();
    // Can be read only after the loop, which has just opened Q_Informativo for this material.
    const QVariant entrada = Q_Informativo->fieldByName(QStringLiteral("ULTIMA_ENTRADA")).value();
    const QVariant saida = Q_Informativo->fieldByName(QStringLiteral("ULTIMA_SAIDA")).value();
    // No entry yet leaves the label blank. In the format, MM is the month; in lower case it would
    // be minutes.
    L_Ultima_Entrada->setText(
        entrada.isNull() ? QString() : entrada.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    L_Ultima_Saida->setText(
        saida.isNull() ? QString() : saida.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

// Runs each time the stock tab is entered and not when the editor opens, so the figures are those
// of the moment the user looks at them.
void TF_Material_Detalhe::AbreEstoque() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_MATERIAL"));
    for (plat::Query* q : {Q_Estoque, Q_Enderecamento}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
        q->open();
    }
    // The total is read from the current row, which is the first one after opening. Without rows
    // it is 0, and the label shows "0,000".
    const QVariant total = Q_Estoque->isEmpty()
                               ? QVariant(0)
                               : Q_Estoque->fieldByName(QStringLiteral("ESTOQUE_TOTAL")).value();
    // The Brazilian format is fixed, whatever the system uses, with three decimals: 1234.5 is
    // shown as "1.234,500".
    L_Estoque_Atual->setText(
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(total.toDouble(), 'f', 3));
}

// Depends on Q_Produto being open for this material, so FormShow calls it after AbreListas. The
// data set decides the button's text and whether the billing mark can stand.
void TF_Material_Detalhe::AjustaFaturamento() {
    const bool marcado =
        Campo(QStringLiteral("HABILITA_FATURAMENTO")).toString() == QLatin1String("1");
    for (QWidget* w :
         {static_cast<QWidget*>(CODIGO_LINHA), static_cast<QWidget*>(CODIGO_GRUPO_ICMS_PRODUTO),
          static_cast<QWidget*>(pesquisas_.value(QStringLiteral("CODIGO_LINHA"))),
          static_cast<QWidget*>(pesquisas_.value(QStringLiteral("CODIGO_GRUPO_ICMS_PRODUTO"))),
          static_cast<QWidget*>(B_Gerar_Produto)})
        w->setEnabled(marcado);
    // Reset before the early return, so a text left by the previous material does not stay on the
    // button.
    B_Gerar_Produto->setText(tr("Gerar Produto"));
    if (!marcado) return;
    if (Q_Produto->active() && !Q_Produto->isEmpty()) {
        // Puts the row into edit at once, since the bound fields and the exit step of the ICMS
        // group write to it just in that state.
        Q_Produto->edit();
        B_Gerar_Produto->setText(tr("Atualizar Produto"));
    } else if (!Tipo().isEmpty() && Tipo() != QLatin1String("P")) {
        Define(QStringLiteral("HABILITA_FATURAMENTO"), 0);
    }
}

void TF_Material_Detalhe::FormShow() {
    // While this is true TabChange does nothing and the ANP step does not move the focus. The
    // scope guard resets it on every way out, exceptions included; left true, it would keep the
    // tabs from loading their data.
    mostrando_ = true;
    auto fim = qScopeGuard([this] { mostrando_ = false; });
    // The value that CodigoMaterialExit puts back after refusing a duplicate, so it has to be
    // taken before the user can type.
    codigoAoMostrar_ = Campo(QStringLiteral("CODIGO_MATERIAL"));
    const bool inserindo = Inserindo();
    // Kind and code can be set just while the material is new; an existing one shows them locked.
    TIPO_MATERIAL->setReadOnly(!inserindo);
    CODIGO_MATERIAL->setEnabled(inserindo);
    // The code is disabled on an existing material and cannot take the focus, so the tab order
    // starts at the name there.
    FirstTabField =
        inserindo ? static_cast<QWidget*>(CODIGO_MATERIAL) : static_cast<QWidget*>(NOME);
    TF_DetailGrid2::FormShow();
    OnCommit = [this](bool excluindo) { OnCommitMaterial(excluindo); };
    // Clears the mark of a sub-record save made in an earlier opening; left at 1, it would make
    // the commit hook leave the default conversion alone on a normal save.
    Tag = 0;
    // A product row the last opening left unwritten belongs to another material.
    Linhas_Produto->DescartaPendentes();
    // Comes before AjustaFaturamento, which needs the product rows of this material and not those
    // of the last one.
    AbreListas();
    {
        // Going back to the first tab here is not a tab change by the user, and the blocker keeps
        // the signal from starting one.
        const QSignalBlocker b(PageControl1);
        PageControl1->setCurrentWidget(TS_Geral);
    }
    AplicaLayoutTipo();
    // Placed after AplicaLayoutTipo, which leaves this box as it was for kind "S"; here that kind
    // gets it disabled.
    APLICACAO_DIRETA->setEnabled(Tipo() != QLatin1String("S"));
    AjustaFaturamento();
    NOME->setFocus();
    Linhas_Produto->ValidarTabelasFilhasProduto = true;
    MostraHistoricoFiltro();
    // These two steps bring the ANP and RECOPI controls in line with the record. Both set the ANP
    // percentage and description, so their order counts: what PapelImuneClick sets is what
    // remains.
    CodigoProdutoAnpExit();
    PapelImuneClick();
}

void TF_Material_Detalhe::TabChange(int) {
    // The show changes tabs too, and without an open record there is nothing to load.
    if (mostrando_ || !DS_Material->dataSet() || !DS_Material->dataSet()->active()) return;
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TS_Estoque) {
        // Has no write, so it needs no check of the kind of use, unlike the purchase and product
        // tabs.
        AbreEstoque();
    } else if (atual == TS_Compra) {
        // A use that may not write looks at the page without saving the material first.
        if (!UsoSomenteLeitura(this)) GravaPrincipal(1);
        // Read again after the save and not before it, so that the list shows what the database
        // holds from then on.
        Q_Conversao_Unidade->close();
        Q_Conversao_Unidade->open();
    } else if (atual == TS_Faturamento) {
        // Decided on entering the tab, because the kind of a new material may have changed since
        // the editor was shown and AplicaLayoutTipo does not handle this box.
        GB_Faturamento_Servicos->setVisible(Tipo() == QLatin1String("S"));
    } else if (atual == TS_Produtos) {
        // May create product rows, so a use that may not write skips it and sees the rows that
        // already exist.
        if (!UsoSomenteLeitura(this)) Linhas_Produto->GeraProdutosAutomaticos();
    }
    // Last on purpose: rows created just above, or by the save of the purchase tab, are in the
    // list when it is opened again. It runs for every tab, not just for the product one.
    Linhas_Produto->AbreProdutos();
}

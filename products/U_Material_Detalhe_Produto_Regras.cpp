// The product editor's show, field exits, bar-code generation, saves and close.
#include "database/Rotinas.h"
#include "framework/UsoDaJanela.h"
#include "materials/LinhasProduto.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "products/CodigoBarras.h"
#include "products/Consultas.h"
#include "products/U_Material_Detalhe_Produto.h"

#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

// The lines object belongs to the material form, not to this editor, so a flag set through it is
// seen by everything else that uses that material.
LinhasProduto* TF_Material_Detalhe_Produto::Linhas() const {
    return F_Material_Detalhe->Linhas_Produto;
}

bool TF_Material_Detalhe_Produto::Inserindo() const {
    plat::Query* q = DSQ_Produto->dataSet();
    return q && q->state() == plat::DataSetState::Insert;
}

// True for a new row as well as a changed one. The field exits test this before they call Define,
// because they also run while the row is only being browsed.
bool TF_Material_Detalhe_Produto::Editando() const {
    plat::Query* q = DSQ_Produto->dataSet();
    return q &&
           (q->state() == plat::DataSetState::Insert || q->state() == plat::DataSetState::Edit);
}

// Tolerant read: a missing dataset, a closed one or an unknown column gives an empty QVariant,
// which callers then see as an empty string or as 0. Define has no such tolerance and expects the
// dataset to be there.
QVariant TF_Material_Detalhe_Produto::Campo(const QString& nome) const {
    plat::Query* q = DSQ_Produto->dataSet();
    if (!q || !q->active()) return {};
    plat::Field* f = q->findField(nome);
    return f ? f->value() : QVariant();
}

// Null and the empty string both clear the field, so a blank is stored as null. A numeric 0 is
// neither and is stored as a value, which ClassificacaoExit relies on when it resets its flag.
void TF_Material_Detalhe_Produto::Define(const QString& nome, const QVariant& valor) {
    plat::Field& f = DSQ_Produto->dataSet()->fieldByName(nome);
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()))
        f.clear();
    else
        f.setValue(valor);
}

// Closes before binding and opening again, so the rows come from the database for the product that
// is current now. PaginaFilhaVazia depends on this to count stored rows, not those of an earlier
// opening.
void TF_Material_Detalhe_Produto::ReabreFilho(plat::Query* q) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setValue(Campo(QStringLiteral("SEQUENCIAL_PRODUTO")));
    q->open();
}

void TF_Material_Detalhe_Produto::AbreFilhos() {
    for (plat::Query* q : {Q_Descricao, Q_EAN13, Q_Composicao, Q_Grupo_Produto, Q_Similar_Pallet,
                           Q_Receituario, qryTemplate})
        ReabreFilho(q);
}

void TF_Material_Detalhe_Produto::B_NovoClick() {}
void TF_Material_Detalhe_Produto::Novo1Click() {}

// Shows or hides the two retention fields with the check box. Each label is found by name under
// GB_Fiscal, as the field's object name plus _Label; a field with no such label is still shown or
// hidden.
void TF_Material_Detalhe_Produto::AplicaRetencao() {
    const bool marcado = SUBSTITUICAO_RETENCAO->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(VALOR_UNITARIO_RETENCAO),
                       static_cast<QWidget*>(ALIQUOTA_RETENCAO)}) {
        w->setVisible(marcado);
        if (QWidget* rotulo =
                GB_Fiscal->findChild<QWidget*>(w->objectName() + QStringLiteral("_Label")))
            rotulo->setVisible(marcado);
    }
}

// Looks up the typed fiscal classification and copies its description and NCM into the row. A
// blank or unknown code leaves c null, which clears both. FormShow calls it too, and on a row not
// being edited only the visibility of the IPI flag changes.
void TF_Material_Detalhe_Produto::ClassificacaoExit() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"));
    auto c = codigo.toString().trimmed().isEmpty()
                 ? nullptr
                 : BuscaRegistro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                                 QStringLiteral("UPPER(SUBSTR(DESCRICAO, 1, 255)) DESCRICAO, "
                                                "CODIGO_NCM, CODIGO_TIPO_TRIBUTACAO"),
                                 QStringLiteral("CODIGO_CLASSIFICACAO"), codigo);
    if (Editando()) {
        Define(QStringLiteral("DESCRICAO_CLASSIFICACAO"),
               c ? QVariant(c->valor(QStringLiteral("DESCRICAO"))) : QVariant());
        Define(QStringLiteral("CODIGO_NCM"),
               c ? QVariant(c->valor(QStringLiteral("CODIGO_NCM"))) : QVariant());
    }
    const bool destaca = c && c->valor(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == u"1";
    DESTACA_IPI_BASE_CALCULO_ICMS->setVisible(destaca);
    // A hidden flag must not keep an old 1, so it goes back to 0 whenever the classification's
    // taxation type is not 1.
    if (!destaca && Editando()) Define(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"), 0);
}

void TF_Material_Detalhe_Produto::FormShow() {
    // 1.
    v_codigo_produto = Campo(QStringLiteral("CODIGO_PRODUTO"));
    // 2. Pages by the company's line of business.
    const QString ramo = RamoAtividadeEmpresa(EmpresaAtual().toDouble());
    const bool frig = ramo == u"FRIG";
    const bool agri = ramo == u"AGRI";
    plat::Query* material = F_Material_Detalhe->DS_Material->dataSet();
    const QString unidadeMaterial =
        material->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    // The main product is the one with a single unit per box, in the material's own unit. With a
    // material in KG, a product of quantity 1 in KG is the main one; quantity 12 in KG or quantity
    // 1 in CX is not.
    const bool principal =
        Campo(QStringLiteral("QUANTIDADE_CAIXA")).toDouble() == 1 &&
        Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toString() == unidadeMaterial;
    auto mostra = [this](QWidget* pagina, bool visivel) {
        PageControl1->setTabVisible(PageControl1->indexOf(pagina), visivel);
    };
    mostra(TS_Certificado, frig);
    mostra(TS_Tabela_Nutricional, frig);
    mostra(TS_Similar_Pallet, frig);
    mostra(TS_INDEA, agri);
    mostra(TS_Receituario, agri && principal);
    // 3.
    FirstTabField = CODIGO_PRODUTO;
    // FirstTabField is set before the base show, while the button states and child lists below
    // come after it, so what is set here is what stands.
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    Q_Tipo_Conservacao->close();
    Q_Tipo_Conservacao->open();
    AbreFilhos();
    // 4.
    CODIGO_UNIDADE_PESO->setReadOnly(!Inserindo());
    // The search button follows the read-only state of its field; otherwise the weight unit of an
    // existing product could still be changed through the search.
    if (QToolButton* b = Pesquisa(QStringLiteral("CODIGO_UNIDADE_PESO")))
        b->setEnabled(Inserindo());
    // 5. Shipping and fiscal data belong to the main product.
    PageControl1->setCurrentWidget(TS_Geral);
    GB_Expedicao->setEnabled(principal);
    GB_Fiscal->setEnabled(principal);
    // 6.
    AplicaRetencao();
    // 7. Packaging weights and tares: only employees with the right.
    auto tara =
        produtos::Abre({QStringLiteral("SELECT /*PRG# 1737*/ F.PERMITE_ALTERAR_TARA_PRODUTO FROM "
                                       "ZELTA_RH.FUNCIONARIO F WHERE F.USERNAME = USER")});
    // A database user with no employee row counts as having no right, so the packaging fields stay
    // disabled.
    V_PERMITE_ALTERAR_TARA_PRODUTO =
        tara->isEmpty()
            ? 0
            : tara->fieldByName(QStringLiteral("PERMITE_ALTERAR_TARA_PRODUTO")).asInteger();
    const bool podeTara = V_PERMITE_ALTERAR_TARA_PRODUTO != 0;
    for (QWidget* w :
         {static_cast<QWidget*>(EMBALAGEM_INDIVIDUAL), static_cast<QWidget*>(EMBALAGEM_COLETIVA),
          static_cast<QWidget*>(ID_EMBALAGEM), static_cast<QWidget*>(TARA_CARRETILHA),
          static_cast<QWidget*>(TARA_GANCHEIRA), static_cast<QWidget*>(UTILIZA_GANCHEIRA)})
        w->setEnabled(podeTara);
    if (QToolButton* b = Pesquisa(QStringLiteral("ID_EMBALAGEM"))) b->setEnabled(podeTara);
    // Must follow the loop above, which has just enabled this field with the others: the hook tare
    // is open only when the product uses hooks.
    if (podeTara) TARA_GANCHEIRA->setEnabled(UTILIZA_GANCHEIRA->isChecked());
    // 8.
    ClassificacaoExit();
    // 9. The bar code is generated when the configuration validates it.
    const bool geraEan = LeConfiguracao(QStringLiteral("VALIDAR_EAN_PRODUTO")).toInt() == 1;
    // Reads the same setting as GeraCodigoBarra, so the field is closed to typing exactly when the
    // code is generated.
    CODIGO_BARRA->setEnabled(!geraEan);
    // 12. The technical sheet's document by its file name.
    const QString documento = Campo(QStringLiteral("CAMINHO_DOCUMENTO")).toString();
    L_Documento->setText(documento.isEmpty() ? tr("Nenhum") : QFileInfo(documento).fileName());
    // Each opening asks for the child lists at its saves.
    Linhas()->ValidarTabelasFilhasProduto = true;
}

// Checks a new product's code for duplicates, then generates the bar code. An existing product
// skips the duplicate check but still reaches GeraCodigoBarra, which fills a bar code that is
// blank.
void TF_Material_Detalhe_Produto::CodigoProdutoExit() {
    if (!Editando() || !CODIGO_PRODUTO->isEnabled()) return;
    if (Inserindo()) {
        // The code is text: compared as text, never read as a number.
        auto usado = produtos::Abre(
            {QStringLiteral("select /*PRG# 1731*/ 1 from zelta_ven.produto where codigo_produto "
                            "= :codigo_produto and sequencial_produto <> :sequencial_produto")},
            {{QStringLiteral("codigo_produto"), Campo(QStringLiteral("CODIGO_PRODUTO")).toString()},
             {QStringLiteral("sequencial_produto"), Campo(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
        if (!usado->isEmpty()) {
            plat::MessageDlg(tr("ATENÇÃO: Já existe um produto cadastrado com este código!"),
                             plat::MsgDlgType::Error, plat::mbOK);
            // Puts back the code the row had when the form was shown, so the duplicate does not
            // stay in the record. Abort then keeps GeraCodigoBarra from running on it.
            Define(QStringLiteral("CODIGO_PRODUTO"), v_codigo_produto);
            CODIGO_PRODUTO->setFocus();
            plat::Abort();
        }
    }
    GeraCodigoBarra();
}

void TF_Material_Detalhe_Produto::GeraCodigoBarra() {
    if (LeConfiguracao(QStringLiteral("VALIDAR_EAN_PRODUTO")).toInt() != 1) return;
    // A new row gets its bar code again each time, so it follows a corrected product code. An
    // existing product keeps the one it has, and only a blank one, spaces included, is filled.
    if (!Inserindo() && !Campo(QStringLiteral("CODIGO_BARRA")).toString().trimmed().isEmpty())
        return;
    const codigobarras::Resultado r =
        codigobarras::Gera(Campo(QStringLiteral("CODIGO_PRODUTO")).toString());
    if (r.situacao == codigobarras::SemContrato) {
        plat::MessageDlg(tr("Contrato EAN não encontrado para o código do produto!"),
                         plat::MsgDlgType::Information, plat::mbOK);
        CODIGO_PRODUTO->setFocus();
        plat::Abort();
    }
    if (r.situacao == codigobarras::PrefixoInvalido) {
        plat::MessageDlg(tr("O contrato EAN do código do produto não tem um prefixo de nove "
                            "dígitos: o código de barras não foi gerado!"),
                         plat::MsgDlgType::Error, plat::mbOK);
        CODIGO_PRODUTO->setFocus();
        plat::Abort();
    }
    Define(QStringLiteral("CODIGO_BARRA"), r.codigo);
}

// Returns the first visible child page whose list has no rows, languages before GTIN, or 0 when
// neither is lacking. A hidden page is not asked for.
int TF_Material_Detalhe_Produto::PaginaFilhaVazia() {
    auto entre = [this](QWidget* pagina) {
        return PageControl1->isTabVisible(PageControl1->indexOf(pagina));
    };
    if (entre(TS_Idiomas)) {
        ReabreFilho(Q_Descricao);
        if (Q_Descricao->isEmpty()) return LinhasProduto::PaginaIdiomas;
    }
    if (entre(TS_GTIN)) {
        ReabreFilho(Q_EAN13);
        if (Q_EAN13->isEmpty()) return LinhasProduto::PaginaGtin;
    }
    return 0;
}

void TF_Material_Detalhe_Produto::MostraPaginaFilha(int pagina) {
    if (!isVisible()) return;
    PageControl1->setCurrentWidget(pagina == LinhasProduto::PaginaIdiomas ? TS_Idiomas : TS_GTIN);
}

// Saves the product so that a child list can refer to it, then returns to editing. The parameter
// says whether this save also demands the child lists; the guard puts the demand back even if
// Grava throws, in which case Altera is not reached.
void TF_Material_Detalhe_Produto::GravaParaFilho(bool filhas) {
    if (!Editando() || UsoSomenteLeitura(this)) return;
    Linhas()->ValidarTabelasFilhasProduto = filhas;
    auto volta = qScopeGuard([this] { Linhas()->ValidarTabelasFilhasProduto = true; });
    TF_DetailGrid2::Grava();
    Altera();
}

void TF_Material_Detalhe_Produto::Grava() {
    // A new row refused once for its child lists is not asked again at its next save (the
    // lists can only be filled once it exists); the close asks once it is saved.
    if (!Inserindo()) Linhas()->ValidarTabelasFilhasProduto = true;
    TF_DetailGrid2::Grava();
}

// Asks about pending changes, checks the child lists and hands the product code to the material.
// Returning false, on Cancel, leaves before either of the last two steps.
bool TF_Material_Detalhe_Produto::FormClose() {
    if (!MainTable || NO_Update || UsoSomenteLeitura(this)) return TF_DetailGrid2::FormClose();
    bool gravou = false;
    if (MainTable->cachedUpdates() &&
        (MainTable->updatesPending() || RegistroAlterado(MainTable))) {
        switch (plat::MessageDlg(PerguntaGravar(), plat::MsgDlgType::Confirmation,
                                 plat::mbYesNoCancel)) {
            case plat::mrYes:
                Grava();
                gravou = true;
                break;
            case plat::mrNo:
                Cancela();
                break;
            default:
                return false;
        }
    }
    // Checked after a save made here or while the row is still being edited. Answering No without
    // remaining in edit skips it, so abandoned changes are not held to the child lists.
    if (gravou || Editando()) {
        Linhas()->ValidarTabelasFilhasProduto = true;
        Linhas()->validaTabelasFilhasProduto();
    }
    // A product material carries its product's code.
    plat::Query* material = F_Material_Detalhe->DS_Material->dataSet();
    // The material is written only if it is already in edit or insert; closing the product does
    // not put it into edit.
    if (material->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == u"P" &&
        (material->state() == plat::DataSetState::Edit ||
         material->state() == plat::DataSetState::Insert))
        if (plat::Field* f = material->findField(QStringLiteral("CODIGO_PRODUTO")))
            f->setValue(Campo(QStringLiteral("CODIGO_PRODUTO")));
    return true;
}

// Creates the editor and gives the material and its lines object callbacks into it. They hold a
// QPointer, so once the editor is destroyed they do nothing, or answer 0 or false.
void LigaEditorProduto(TF_Material_Detalhe& material) {
    auto* editor = CriaJanela<TF_Material_Detalhe_Produto>(&material);
    QPointer<TF_Material_Detalhe_Produto> p(editor);
    plat::Query* q = material.Q_Produto;
    material.AbreEditorProduto = [p, q](const QString& operacao) {
        if (!p) return;
        if (operacao == u"I")
            p->NovoRegistro(q);
        else if (operacao == u"U")
            p->AlteraRegistro(q);
        else if (operacao == u"E")
            p->ExcluiRegistro(q);
    };
    LinhasProduto* l = material.Linhas_Produto;
    l->PaginaFilhaVazia = [p] { return p ? p->PaginaFilhaVazia() : 0; };
    l->MostraPaginaFilha = [p](int pagina) {
        if (p) p->MostraPaginaFilha(pagina);
    };
    l->MostraValidade = [p] {
        return p && p->isVisible() &&
               p->PageControl1->isTabVisible(p->PageControl1->indexOf(p->TS_Informacoes));
    };
}

/*
 * Makes a new material, service or product by copying the rows of an existing one inside the
 * database. Leaving the origin field looks the code up and may draw a free new code; leaving the
 * new-code field stores what was typed. SpeedButton2Click runs the pending exit step, checks both
 * codes and calls Copia, which runs a chain of INSERT ... SELECT statements in one transaction.
 * The window's name in vChamou decides the kind everywhere, vSQ_Material holds the code the copy
 * will get, and geraNumero tells the origin's exit step to draw another code.
 */
#include "materials/U_Copiar_Materiais.h"

#include "database/Rotinas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/CampoCodigo.h"
#include "framework/Compartilhados.h"
#include "framework/CriterioFiltro.h"
#include "framework/U_Erro.h"
#include "integration/WebhooksApiProdutos.h"
#include "materials/EditCodigo.h"
#include "materials/Q_Material.h"
#include "materials/Q_Produto.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "platform/Nomes.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace {

// The captions do not pass through tr as the message texts do, so they stay the same when the
// language of the window changes.
const QString kInformacao = QStringLiteral(".:: Informação ::.");
const QString kAdvertencia = QStringLiteral(".:: Adivertência ::.");
const QString kErro = QStringLiteral(".:: Erro ::.");

// Columns of the origin material the copy leaves empty, and the ones it carries besides
// those of the editor's insert.
const char* const kMaterialVazias[] = {
    "CODIGO_MATERIAL", "PADRAO_CODIGO_BARRA", "CODIGO_PRODUTO_ANP",    "ANP_PERCENTUAL_MIXGN",
    "PAPEL_IMUNE",     "NUMERO_RECOPI",       "DESCRICAO_PRODUTO_ANP", "QUANTIDADE_SERVICO",
    "TIPO_SERVICO",    "ID_CODIGO_ATIVIDADE", "ID_GRUPO_PICKING"};
// Taken over with the origin's values: the copy starts in the same SITUACAO and with the same
// DATA_ALTERACAO and USUARIO_ALTERACAO as the origin, not with those of the user who copies. ABC
// has to be named because the editor's insert does not write it.
const char* const kMaterialMais[] = {"ABC",
                                     "CODIGO_SITUACAO_TRIBUTARIA",
                                     "USUARIO_VISTO",
                                     "TEMPO_REQUISICAO_MATERIAL",
                                     "ANTIGO_PRECO_VISTA",
                                     "ANTIGO_PRECO_PRAZO",
                                     "ANTIGO_PRECO_ATACADO",
                                     "ANTIGO_CUSTO_MERCADO",
                                     "DATA_ALTERACAO",
                                     "USUARIO_ALTERACAO",
                                     "NCM",
                                     "SITUACAO",
                                     "CONTROLA_COTA_CONSUMO"};

// The same for the product row; its key, code, material and bar code are the new ones.
const char* const kProdutoVazias[] = {"SEQUENCIAL_PRODUTO",
                                      "CODIGO_PRODUTO",
                                      "CODIGO_MATERIAL",
                                      "CODIGO_BARRA",
                                      "PADRAO_CODIGO_BARRA",
                                      "PERTENCE_VARIAS_FAMILIAS",
                                      "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                                      "MULTIPLAS_ETQ_EXPEDICAO",
                                      "IMPRIMIR_ETIQUETA_PRODUCAO",
                                      "EPDV_QUANTIDADE_SECUNDARIA",
                                      "ID_LAYOUT_ETQ_INTERNA",
                                      "FORMA_MOVIMENTACAO",
                                      "TIPO_PECA",
                                      "INF_PESO_BRUTO_FECHA_ROMANEIO",
                                      "TARA_VARA",
                                      "VALIDAR_LIMITE_PESO",
                                      "TIPO_LIMITE_PESO",
                                      "PESO_EXPED_MINIMO",
                                      "PESO_EXPED_MAXIMO",
                                      "UTILIZA_RECIPIENTE_INDUSTRIAL",
                                      "TIPO_LINHA",
                                      "ID_CATEGORIA_SIF",
                                      "UTILIZA_ETQ_PESO_PREFIXO2"};
// The editor writes SITUACAO and USUARIO_APROVACAO as 0 and fills DESCRICAO from another name, so
// none of them is in the lists of Q_Produto. Here they are plain columns of the origin row and are
// copied with its values.
const char* const kProdutoMais[] = {"DESCRICAO",      "SITUACAO",         "USUARIO_APROVACAO",
                                    "ALIQUOTA_IPI",   "TRIBUTA_IPI",      "PRECO_VENDA",
                                    "ALTERADO",       "FORMA_EXPEDICAO",  "CUSTO_PRECO_VENDA",
                                    "ALTERADO2",      "PERMITE_QUARTEIO", "PERMITE_CORTE_MENOR",
                                    "PERMITE_TENDAL", "QUARTO_TRASEIRO",  "CODIGO_IDENTIFICACAO",
                                    "CODIGO_MARCA",   "CODIGO_FAMILIA",   "ID_TIPO_ITEM_EFD"};

// Gives the list without the names in the table; a name the list does not hold is passed over. The
// array comes by reference so that its length is known at compile time. Key and code columns must
// be in the table, because InsereSelecionando puts them in front with new values and a second
// mention in the same INSERT would be refused.
template <std::size_t N>
QStringList Copiadas(QStringList colunas, const char* const (&vazias)[N]) {
    for (const char* c : vazias) colunas.removeAll(QLatin1String(c));
    return colunas;
}
// Appends the names that are not there yet, so a column that the base list gains later does not
// come twice. It is applied after Copiadas, so a name present in both tables would end up copied.
template <std::size_t N>
QStringList Mais(QStringList colunas, const char* const (&mais)[N]) {
    for (const char* c : mais)
        if (!colunas.contains(QLatin1String(c))) colunas << QLatin1String(c);
    return colunas;
}

// INSERT INTO tabela (novas..., colunas...) SELECT valores..., colunas... FROM tabela WHERE
// chave = :origem.
QStringList InsereSelecionando(const QString& tabela, const QStringList& novas,
                               const QStringList& valores, const QStringList& colunas,
                               const QString& chave, const QString& origem) {
    // The names in novas and the expressions in valores pair up by position, so both need the same
    // length; colunas stands on both sides and matches itself. For ESTOQUE this gives
    // (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ...) SELECT :CODIGO_MATERIAL_NOVO,
    // CODIGO_ALMOXARIFADO, ... WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL_ORIGEM. All rows of the
    // origin are copied at once, and an origin without rows inserts nothing and raises no error.
    // The names go into the text unquoted, so they must be fixed names from the code, not user
    // input.
    return {QStringLiteral("INSERT /*PRG# 1731*/ INTO ") + tabela,
            QStringLiteral("  (") + (novas + colunas).join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("SELECT ") + (valores + colunas).join(QStringLiteral(", ")),
            QStringLiteral("  FROM ") + tabela,
            QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :") + origem};
}

// A satellite table of the product row: new key from its sequence, the new product, the
// columns taken from the origin product's rows.
struct Satelite {
    // Object name of the query that runs the statement: the constructor creates it under this name
    // and Copia finds it again by it.
    const char* componente;
    const char* tabela;
    // Key column of the table, filled for each copied row from the sequence below.
    const char* chave;
    const char* sequencia;
    // Leaves out the key and SEQUENCIAL_PRODUTO, which Copia puts in front with their new values.
    QStringList colunas;
};

// One list serves both the constructor, which makes a query per entry, and Copia, which runs the
// entries in this order, so a further table needs only an entry here. SEQUENCIAL_PRODUTO_FILHO is
// copied unchanged: the new product refers to the same child products as the origin. The list is
// built at the first call and lives until the program ends.
const QList<Satelite>& Satelites() {
    static const QList<Satelite> lista = {
        {"Q_InsereComposicao",
         "ZELTA_VEN.COMPOSICAO",
         "SEQUENCIAL_COMPOSICAO",
         "ZELTA_VEN.SQ_COMPOSICAO",
         {"CODIGO_ALMOXARIFADO", "SEQUENCIAL_PRODUTO_FILHO", "QUANTIDADE", "BAIXA_ESTOQUE",
          "BONIFICADO", "PERCENTUAL_FINANCEIRO", "PERCENTUAL_PESO"}},
        {"Q_InsereComposicaoRastreabilidade",
         "ZELTA_VEN.COMPOSICAO_RASTREABILIDADE",
         "ID_COMPOSICAO_RASTREABILIDADE",
         "ZELTA_VEN.SQ_COMPOSICAO_RASTREABILIDADE",
         {"SEQUENCIAL_PRODUTO_FILHO"}},
        {"Q_InsereGrupoProdutos",
         "ZELTA_VEN.GRUPO_PRODUTO",
         "ID_GRUPO_PRODUTO",
         "ZELTA_VEN.SQ_GRUPO_PRODUTO",
         {"PRODUTO_SUBSTITUIDO"}},
        {"Q_InsereProdutoPCP",
         "ZELTA_VEN.PRODUTO_PCP",
         "ID_PRODUTO_PCP",
         "ZELTA_VEN.SQ_PRODUTO_PCP",
         {"ID_IDIOMA", "DESCRICAO", "DESCRICAO_MINISTERIO"}},
        {"Q_InsereComposicaoCertificado",
         "ZELTA_VEN.COMPOSICAO_CERTIFICADO",
         "ID_COMPOSICAO_CERTIFICADO",
         "ZELTA_VEN.SQ_COMPOSICAO_CERTIFICADO",
         {"DESCRICAO", "QUANTIDADE", "PERCENTUAL"}},
        {"Q_InsereTabelaNutricional",
         "ZELTA_VEN.TABELA_NUTRICIONAL",
         "ID_TABELA_NUTRICIONAL",
         "ZELTA_VEN.SQ_TABELA_NUTRICIONAL",
         {"DESCRICAO", "QUANTIDADE", "PERCENTUAL_DIARIO", "CODIGO"}},
        {"Q_InsereProdSimilarPallet",
         "ZELTA_VEN.PRODUTO_SIMILAR_PALLET",
         "ID_PRODUTO_SIMILAR_PALLET",
         "ZELTA_VEN.SQ_PRODUTO_SIMILAR_PALLET",
         {"SEQUENCIAL_PRODUTO_FILHO"}},
        {"Q_InsereCotaVendaProduto",
         "ZELTA_VEN.COTA_VENDA_PRODUTO",
         "ID_COTA_VENDA_PRODUTO",
         "ZELTA_VEN.SQ_COTA_VENDA_PRODUTO",
         {"ID_COTA_VENDA"}},
    };
    return lista;
}

// A query for one reading, owned by the caller and gone at the end of its scope. The caller still
// has to set the parameters and open it.
std::unique_ptr<plat::Query> Consulta(const QStringList& sql) {
    auto q = std::make_unique<plat::Query>();
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(sql);
    return q;
}

// Looks at the code alone, without kind or situation, because materials, services and products
// share one range of codes: a number held by a service is taken for a product too.
bool MaterialExiste(qint64 codigo) {
    auto q = Consulta({QStringLiteral("SELECT /*PRG# 1731*/ 1 FROM ZELTA_MAT.MATERIAL"),
                       QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL")});
    q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
    q->open();
    return !q->isEmpty();
}

// The edit holds a double while codes are whole numbers. Rounding to the nearest, rather than
// cutting off, keeps a value stored as 1249.9999999 at 1250.
qint64 Valor(const plat::NumericEdit* edit) {
    return qint64(std::llround(edit->value()));
}

// Runs one copy statement through its component, with the parameters it names.
void Executa(plat::Query* q, const QStringList& sql, const QVariantMap& valores) {
    // The text is set before the parameters, since these are looked up in the list that belongs to
    // the new statement. Names the statement does not use are skipped, which lets Copia pass one
    // map to all its statements: the one for UNIDADE_EQUIVALENTE takes the two material codes and
    // ignores the rest.
    q->close();
    q->setSql(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (plat::Param* p = q->params().findParam(it.key())) p->setValue(it.value());
    q->execSql();
}

}  // namespace

TF_Copiar_Materiais::TF_Copiar_Materiais(QWidget* parent, const QString& nomeTela)
    : TFilter5(parent), vChamou(nomeTela) {
    // The name drives the kind, the title and the messages, and LetraTipo would take an empty one
    // for a product, so the window refuses to open without it.
    if (nomeTela.isEmpty()) throw plat::Exception(tr("vNomeTela: Parâmetro deve ser informado."));
    setObjectName(QStringLiteral("F_Copiar_Materiais"));
    // The window deletes itself when closed, so it must be created with new, and its pointer is
    // not valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* l = new QGridLayout(Conteudo());
    rotuloOrigem_ = new QLabel(Conteudo());
    auto* origem = new EditCodigo(Conteudo());
    edt_CodigoOrigem = origem;
    edt_CodigoOrigem->setObjectName(QStringLiteral("edt_CodigoOrigem"));
    edt_CodigoOrigem->setMaximumWidth(110);
    rotuloOrigem_->setBuddy(edt_CodigoOrigem);
    Pesquisa_CodigoOrigem = CampoCodigo::Botao(Conteudo(), QStringLiteral("CodigoOrigem"));
    DESCRICAO = new QLineEdit(Conteudo());
    DESCRICAO->setObjectName(QStringLiteral("DESCRICAO"));
    // Shows only what the lookup found. Without focus, the Tab key goes past it from the origin to
    // the new code.
    DESCRICAO->setReadOnly(true);
    DESCRICAO->setFocusPolicy(Qt::NoFocus);
    DESCRICAO->setMinimumWidth(360);
    rotuloNovo_ = new QLabel(Conteudo());
    auto* novo = new EditCodigo(Conteudo());
    edt_NovoCodigo = novo;
    edt_NovoCodigo->setObjectName(QStringLiteral("edt_NovoCodigo"));
    edt_NovoCodigo->setMaximumWidth(110);
    rotuloNovo_->setBuddy(edt_NovoCodigo);
    l->addWidget(rotuloOrigem_, 0, 0, 1, 2);
    l->addWidget(edt_CodigoOrigem, 1, 0);
    l->addWidget(Pesquisa_CodigoOrigem, 1, 1);
    l->addWidget(DESCRICAO, 2, 0, 1, 3);
    l->addWidget(rotuloNovo_, 3, 0, 1, 2);
    l->addWidget(edt_NovoCodigo, 4, 0);
    l->setColumnStretch(2, 1);
    l->setRowStretch(5, 1);

    // The copy statements, named as the rest of the suite knows them.
    for (const char* nome :
         {"Q_DescricaoMaterial", "Q_InsereMaterial", "Q_InsereUnidadeEquivalente",
          "Q_InsereEstoque", "Q_InsereObsMaterial", "Q_InsereProduto", "Q_Layout"}) {
        // The window is parent and owner of the queries. They must stay its direct children,
        // because Componente searches no deeper.
        auto* q = new plat::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setDatabaseName(plat::AliasDataBase());
    }
    for (const Satelite& s : Satelites()) {
        auto* q = new plat::Query(this);
        q->setObjectName(QLatin1String(s.componente));
        q->setDatabaseName(plat::AliasDataBase());
    }

    origem->aoSair = [this] { edt_CodigoOrigemExit(); };
    novo->aoSair = [this] { edt_NovoCodigoExit(); };
    (new CampoCodigo(edt_CodigoOrigem, Pesquisa_CodigoOrigem))
        ->pesquisa([this] { Pesquisa_CodigoOrigemClick(); }, true);
    // The labels were created without text and the window without a title; this fills them, so it
    // has to come after the labels exist.
    retranslateUi();
}

// vChamou is added to the title untranslated, because the same text is compared with fixed names
// to find the kind.
void TF_Copiar_Materiais::retranslateUi() {
    setWindowTitle(tr("Copiar ") + vChamou);
    rotuloOrigem_->setText(tr("Código Origem"));
    rotuloNovo_->setText(tr("Novo Código"));
}

void TF_Copiar_Materiais::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    TFilter5::changeEvent(e);
}

// Gives null for a name the constructor did not create. The callers use the result at once, so a
// name used here must match one given there, letter for letter.
plat::Query* TF_Copiar_Materiais::Componente(const char* nome) const {
    return findChild<plat::Query*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

// The comparison is exact, accent included, and whatever is neither Material nor Serviço counts as
// a product. Copia draws the same line for its product mode, so the two must change together.
QString TF_Copiar_Materiais::LetraTipo() const {
    if (vChamou == u"Material") return QStringLiteral("M");
    if (vChamou == u"Serviço") return QStringLiteral("S");
    return QStringLiteral("P");
}

void TF_Copiar_Materiais::Pesquisa_CodigoOrigemClick() {
    // The letter goes into the text as a literal, and arg replaces each %1 with it. For M the
    // second half ends in 'M' = 'P' and gives no rows; for P the first half asks for P and for M
    // or S at once and gives none. The code is turned to text in the first half because both
    // halves of a UNION need the same column types.
    const QString letra = filtro::LiteralTexto(LetraTipo());
    // The product part: product rows of materials of kind P (a product row's own TIPO tells
    // a product by size from one by unit).
    const QString sql =
        QStringLiteral(
            "SELECT /*PRG# 1731*/ SUBSTR(TO_CHAR(M.CODIGO_MATERIAL),1,10) \"Código\", "
            "M.NOME \"Descrição\", M.CODIGO_UNIDADE_MEDIDA \"Unidade\" "
            "FROM ZELTA_MAT.MATERIAL M WHERE M.TIPO_MATERIAL = %1 "
            "AND M.TIPO_MATERIAL IN ('M','S') "
            "UNION "
            "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA "
            "FROM ZELTA_VEN.PRODUTO P, ZELTA_MAT.MATERIAL MP "
            "WHERE MP.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
            "AND MP.TIPO_MATERIAL = %1 AND %1 = 'P'")
            .arg(letra);
    const QVariant codigo =
        F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QStringLiteral("Código"));
    // Done before the result is looked at, so a search closed without a choice also leaves the
    // user in the origin field.
    edt_CodigoOrigem->setFocus();
    if (codigo.isNull()) return;
    // A product code is text and may not be a number. Such a code sets the field to 0, and the
    // exit step below then clears the description without a message.
    bool numero = false;
    const double valor = codigo.toString().trimmed().toDouble(&numero);
    edt_CodigoOrigem->setValue(numero ? valor : 0);
    edt_CodigoOrigemExit();
}

// Looks the origin up under the window's kind, shows its description and makes sure there is a new
// code. It runs when the field is left, after a search and again before the copy, so it has to
// bear being repeated: a second run keeps the new code already there.
void TF_Copiar_Materiais::edt_CodigoOrigemExit() {
    const qint64 origem = Valor(edt_CodigoOrigem);
    plat::Query* q = Componente("Q_DescricaoMaterial");
    q->close();
    if (LetraTipo() == u"P") {
        q->setSql({QStringLiteral("SELECT /*PRG# 1731*/ P.CODIGO_PRODUTO CODIGO, P.DESCRICAO, "
                                  "P.CODIGO_UNIDADE_MEDIDA UNIDADE"),
                   QStringLiteral("  FROM ZELTA_VEN.PRODUTO P, ZELTA_MAT.MATERIAL M"),
                   QStringLiteral(" WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                   QStringLiteral("   AND M.TIPO_MATERIAL = 'P'"),
                   QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO")});
        // CODIGO_PRODUTO is compared as text, so the number is passed in its plain decimal form;
        // CODIGO_MATERIAL in the other branch is numeric.
        q->paramByName(QStringLiteral("CODIGO")).setAsString(QString::number(origem));
    } else {
        q->setSql({QStringLiteral("SELECT /*PRG# 1731*/ CODIGO_MATERIAL CODIGO, NOME DESCRICAO, "
                                  "CODIGO_UNIDADE_MEDIDA UNIDADE"),
                   QStringLiteral("  FROM ZELTA_MAT.MATERIAL"),
                   QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO AND TIPO_MATERIAL = :TIPO")});
        q->paramByName(QStringLiteral("CODIGO")).setValue(origem);
        q->paramByName(QStringLiteral("TIPO")).setAsString(LetraTipo());
    }
    q->open();
    // An empty field, or one at 0, is let through with a blank description, so the user can leave
    // it without a message. The copy itself refuses such an origin later.
    if (!q->isEmpty() || origem <= 0) {
        DESCRICAO->setText(q->isEmpty() ? QString()
                                        : q->fieldByName(QStringLiteral("DESCRICAO")).asString());
        // A code is drawn when the field has none or when the one shown was used by the last copy;
        // a code the user typed is kept otherwise. Users can type codes ahead of the sequence, so
        // numbers are drawn until one is free: with 501 and 502 taken, a sequence standing at 501
        // yields 503.
        if (Valor(edt_NovoCodigo) <= 0 || geraNumero) {
            qint64 codigo = 0;
            do {
                codigo = qint64(ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_CODIGO_MATERIAL")));
            } while (MaterialExiste(codigo));
            edt_NovoCodigo->setValue(double(codigo));
            vSQ_Material = codigo;
            geraNumero = false;
        }
        return;
    }
    DESCRICAO->clear();
    const QString texto = vChamou == u"Serviço"   ? tr("Serviço não cadastrado.")
                          : vChamou == u"Produto" ? tr("Produto não cadastrado.")
                                                  : tr("Material não cadastrado.");
    plat::MessageBox(texto, kInformacao, plat::MB_ICONINFORMATION);
    // The unknown code is cleared first, then Abort leaves by exception, so a copy that ran this
    // step stops here too.
    edt_CodigoOrigem->setValue(0);
    plat::Abort();
}

// The copy reads vSQ_Material and not the field, so a typed code counts only once this has run.
// Whether it is free is checked later, just before the copy.
void TF_Copiar_Materiais::edt_NovoCodigoExit() {
    vSQ_Material = Valor(edt_NovoCodigo);
}

QString TF_Copiar_Materiais::TextoSucesso() const {
    // Asks for the letter rather than the name, so an unknown window name gets the product text,
    // in line with LetraTipo.
    if (LetraTipo() == u"P")
        return tr("Operação concluída com sucesso! \rNovo Produto cadastrado.");
    if (vChamou == u"Serviço")
        return tr("Operação concluída com sucesso! \rNovo Serviço cadastrado.");
    return tr("Operação concluída com sucesso! \rNovo Material cadastrado.");
}

void TF_Copiar_Materiais::SpeedButton2Click() {
    // The exit step of the field being left runs now: a refused exit ends the copy.
    QWidget* foco = QApplication::focusWidget();
    if (foco == edt_CodigoOrigem)
        edt_CodigoOrigemExit();
    else if (foco == edt_NovoCodigo)
        edt_NovoCodigoExit();
    // Moves the focus on only when it was inside this window, so that the user's place in another
    // window is left alone.
    if (foco && foco->window() == this) focusNextChild();

    // Read after the exit step, which may have changed the field.
    const qint64 origem = Valor(edt_CodigoOrigem);
    if (origem <= 0) {
        plat::MessageBox(tr("Operação não realizada!\rCadastro de origem deve ser informado."),
                         kAdvertencia, plat::MB_ICONINFORMATION);
        plat::Abort();
    }
    // A code of 0 or below would become a material no list or lookup can reach.
    if (vSQ_Material <= 0) {
        plat::MessageDlg(tr("Informe um código de material maior que zero!"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        edt_NovoCodigo->setFocus();
        plat::Abort();
    }
    if (MaterialExiste(vSQ_Material)) {
        plat::MessageDlg(tr("Código digitado já existe."), plat::MsgDlgType::Error, plat::mbOK);
        plat::Abort();
    }
    // The left join keeps a material without product rows, which counts as 1; one with three
    // product rows counts as 3. The result is 0 only when no material of this kind has the code.
    // In product mode the exit step searched by product code, so this also demands that the same
    // number is a material's code.
    auto conta = Consulta(
        {QStringLiteral("SELECT /*PRG# 1731*/ COUNT(*) QTDE FROM ZELTA_MAT.MATERIAL M"),
         QStringLiteral("  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"),
         QStringLiteral(
             " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.TIPO_MATERIAL = :TIPO")});
    conta->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(origem);
    conta->paramByName(QStringLiteral("TIPO")).setAsString(LetraTipo());
    conta->open();
    if (conta->fieldByName(QStringLiteral("QTDE")).asInteger() == 0) {
        plat::MessageBox(tr("O código de origem informado não é %1 válido.").arg(vChamou),
                         kInformacao, plat::MB_ICONINFORMATION);
        plat::Abort();
    }
    Copia(origem);
}

// Writes the copy in a single transaction: either all rows are there at the end or none. Errors
// are kept as text and shown only after the block, so no transaction stays open while the user
// reads the message.
void TF_Copiar_Materiais::Copia(qint64 origem) {
    const bool modoProduto = vChamou != u"Material" && vChamou != u"Serviço";
    QString erro;
    bool focoNaOrigem = false;
    try {
        // Leaving this scope without commit undoes the work, whichever statement failed.
        plat::Transaction t(Componente("Q_InsereMaterial")->database());
        // The new code is held twice, as a number for the material columns and as text for the
        // product's code and bar code.
        QVariantMap v{{QStringLiteral("CODIGO_MATERIAL_NOVO"), vSQ_Material},
                      {QStringLiteral("CODIGO_MATERIAL_ORIGEM"), origem},
                      {QStringLiteral("CODIGO_NOVO_TEXTO"), QString::number(vSQ_Material)}};
        // Stays invalid as long as no product row is to be copied, and is tested for that further
        // down.
        QVariant produtoNovo;
        if (modoProduto) {
            produtoNovo = qint64(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_PRODUTO")));
            plat::Query* layout = Componente("Q_Layout");
            layout->close();
            layout->setSql({QStringLiteral("SELECT /*PRG# 1731*/ M.ID_LAYOUT_EXP, L.ATIVO"),
                            QStringLiteral("  FROM ZELTA_VEN.PRODUTO P, ZELTA_MAT.MATERIAL M, "
                                           "ZELTA_VEN.LAYOUT_EXP L"),
                            QStringLiteral(" WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                            QStringLiteral("   AND L.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP"),
                            QStringLiteral("   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO")});
            layout->paramByName(QStringLiteral("CODIGO_PRODUTO"))
                .setAsString(QString::number(origem));
            layout->open();
            // No row means that the material has no layout, or one that does not exist, and the
            // copy goes on. Only a layout found with ATIVO at 0 stops it, before anything has been
            // inserted.
            if (!layout->isEmpty() &&
                layout->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
                focoNaOrigem = true;
                throw plat::Exception(
                    tr("ATENÇÃO: O Layout (%1) parametrizado nos Parâmetros Materiais, "
                       "encontra-se \"Inativo\", alterar o Layout no cadastro de Parâmetros! ")
                        .arg(layout->fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString()));
            }
        }

        // The new code is a ready expression with its colon, while the origin's parameter is a
        // bare name, because InsereSelecionando adds the colon itself.
        const QString novo = QStringLiteral(":CODIGO_MATERIAL_NOVO");
        const QString chave = QStringLiteral("CODIGO_MATERIAL");
        const QString deOrigem = QStringLiteral("CODIGO_MATERIAL_ORIGEM");
        // The material goes first, so that the rows written after it refer to a code that exists.
        Executa(
            Componente("Q_InsereMaterial"),
            InsereSelecionando(
                QStringLiteral("ZELTA_MAT.MATERIAL"), {chave}, {novo},
                Mais(Copiadas(materiais::ColunasInsereMaterial(), kMaterialVazias), kMaterialMais),
                chave, deOrigem),
            v);
        // NEXTVAL is worked out for each selected row, so an origin with several equivalent units
        // gives that many rows with different keys.
        Executa(Componente("Q_InsereUnidadeEquivalente"),
                InsereSelecionando(
                    QStringLiteral("ZELTA_MAT.UNIDADE_EQUIVALENTE"),
                    {QStringLiteral("ID_UNIDADE_EQUIVALENTE"), chave},
                    {QStringLiteral("ZELTA_MAT.SQ_UNIDADE_EQUIVALENTE.NEXTVAL"), novo},
                    {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("FATOR_CONVERSAO"),
                     QStringLiteral("METODO_CONVERSAO_UNIDADE")},
                    chave, deOrigem),
                v);
        // These rows take no key from a sequence; the new material code sets them apart from the
        // origin's. Columns of the table not named here get their defaults.
        Executa(
            Componente("Q_InsereEstoque"),
            InsereSelecionando(
                QStringLiteral("ZELTA_MAT.ESTOQUE"), {chave}, {novo},
                {QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("ESTOQUE_MINIMO"),
                 QStringLiteral("ESTOQUE_MAXIMO"), QStringLiteral("ATIVO"),
                 QStringLiteral("CODIGO_IDENTIFICACAO"), QStringLiteral("XYZ")},
                chave, deOrigem),
            v);
        // DATA and USUARIO come from the origin, so a copied note still shows who wrote it first
        // and when.
        Executa(
            Componente("Q_InsereObsMaterial"),
            InsereSelecionando(
                QStringLiteral("ZELTA_MAT.OBSERVACAO_MATERIAL"),
                {QStringLiteral("ID_OBSERVACAO_MATERIAL"), chave},
                {QStringLiteral("ZELTA_MAT.SQ_OBSERVACAO_MATERIAL.NEXTVAL"), novo},
                {QStringLiteral("DATA"), QStringLiteral("USUARIO"), QStringLiteral("OBSERVACAO")},
                chave, deOrigem),
            v);

        // The origin's product row: the first by key when it has several.
        auto produto = Consulta(
            {QStringLiteral("SELECT /*PRG# 1731*/ SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO"),
             QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
             QStringLiteral(" ORDER BY SEQUENCIAL_PRODUTO")});
        produto->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(origem);
        produto->open();
        // In product mode the key was drawn at the start. A material or service gets a product row
        // only when its origin has one.
        if (!modoProduto && !produto->isEmpty())
            produtoNovo = qint64(ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_PRODUTO")));
        if (produtoNovo.isValid()) {
            v.insert(QStringLiteral("SEQUENCIAL_PRODUTO_NOVO"), produtoNovo);
            // A null origin key matches no row, so in product mode an origin without a product row
            // adds neither product nor satellite rows.
            v.insert(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGEM"),
                     produto->isEmpty()
                         ? QVariant()
                         : produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
            const QString seq = QStringLiteral("SEQUENCIAL_PRODUTO");
            const QString seqNovo = QStringLiteral(":SEQUENCIAL_PRODUTO_NOVO");
            const QString seqOrigem = QStringLiteral("SEQUENCIAL_PRODUTO_ORIGEM");
            // For new code 1250 the row gets CODIGO_PRODUTO and CODIGO_BARRA '1250'. The four
            // columns given new values are all in kProdutoVazias, which keeps them from being
            // named twice.
            Executa(Componente("Q_InsereProduto"),
                    InsereSelecionando(QStringLiteral("ZELTA_VEN.PRODUTO"),
                                       {seq, QStringLiteral("CODIGO_PRODUTO"), chave,
                                        QStringLiteral("CODIGO_BARRA")},
                                       {seqNovo, QStringLiteral(":CODIGO_NOVO_TEXTO"), novo,
                                        QStringLiteral(":CODIGO_NOVO_TEXTO")},
                                       Mais(Copiadas(materiais::ColunasProduto() +
                                                         materiais::ColunasProdutoZeroSeNulo(),
                                                     kProdutoVazias),
                                            kProdutoMais),
                                       seq, seqOrigem),
                    v);
            // Runs after the product row, whose new key these rows carry.
            for (const Satelite& s : Satelites()) {
                Executa(Componente(s.componente),
                        InsereSelecionando(
                            QLatin1String(s.tabela), {QLatin1String(s.chave), seq},
                            {QLatin1String(s.sequencia) + QStringLiteral(".NEXTVAL"), seqNovo},
                            s.colunas, seq, seqOrigem),
                        v);
            }
        }

        // Comes after all the inserts and before the commit, so an answer other than OK takes the
        // whole copy back. Services are not sent.
        if (vChamou != u"Serviço" &&
            IntegracaoConfigurada(QStringLiteral("DalvessaWebhooks"), QStringLiteral("Produtos"))) {
            try {
                TProdutos produtos;
                const QString resultado = produtos.Post_Produto(
                    QString::number(vSQ_Material), QStringLiteral("I"), QStringLiteral("N"));
                if (resultado != QLatin1String("OK")) throw plat::Exception(resultado);
            } catch (const std::exception& e) {
                throw plat::Exception(tr("Erro ao comunicar com o WebHooks \r") +
                                      TF_Erro::TextoDaExcecao(e));
            }
        }
        // The code shown now belongs to the new material, so the next exit from the origin field
        // replaces it, and the user can go on to another copy in the same window.
        geraNumero = true;
        t.commit();
    } catch (const plat::EAbort&) {
        // An abort has already been explained to the user, or needs no words, so it goes on
        // without the error box.
        throw;
    } catch (const std::exception& e) {
        // The transaction's scope has rolled the copy back by now.
        erro = TF_Erro::TextoDaExcecao(e);
    }
    if (!erro.isEmpty()) {
        QString mensagem = erro;
        // Looking up the friendlier text can fail as well, so the message starts as the raw error
        // and is replaced only if the lookup succeeds.
        try {
            mensagem = TF_Erro::MensagemUsuario(erro);
        } catch (const std::exception&) {
            // Without the database's message the error's own text is shown.
        }
        plat::MessageBox(tr("Problemas ao Copiar ") + vChamou + QLatin1Char('\r') + mensagem, kErro,
                         plat::MB_ICONERROR);
        // Only the inactive layout sends the user back to the origin, since another origin may
        // have an active one. After other errors the focus stays where it is.
        if (focoNaOrigem) edt_CodigoOrigem->setFocus();
        return;
    }
    plat::MessageBox(TextoSucesso(), kInformacao, plat::MB_ICONINFORMATION);
}

// The product rows' data set with its statements, the defaults of a new row, the checks and
// derivations before a row is posted and what follows a posted row.
#include "materials/LinhasProduto.h"

#include "database/Rotinas.h"
#include "materials/Q_Material.h"
#include "materials/Q_Produto.h"
#include "platform/ChangeCheck.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Blanks count as empty, so "  " is empty, but the number 0 reads as "0" and counts as filled.
// Checks that must refuse zero therefore compare the number as well.
bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// The query comes back closed, with dono handed to its constructor as owner. Whoever uses it binds
// the parameters and opens or executes it, unlike Abre, which returns rows ready to read.
plat::Query* Consulta(QObject* dono, const QString& nome, const QStringList& sql) {
    auto* q = new plat::Query(dono);
    q->setObjectName(nome);
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(sql);
    return q;
}

}  // namespace

// The material's data source is borrowed and must outlive this object, since nearly every method
// reads it through Campo. The statements and events are set up here, but Q_Produto stays closed
// until AbreProdutos.
LinhasProduto::LinhasProduto(plat::DataSource* dsMaterial, QObject* parent)
    : QObject(parent), DS_Material(dsMaterial) {
    setObjectName(QStringLiteral("LinhasProduto"));
    MontaProdutoSql();
}

// A short-lived query for one check: the caller owns it, and it goes away with the unique_ptr.
// Values are bound by name, so a parameter written twice in the text, as in validarEstoqueProduto,
// is listed once in valores.
std::unique_ptr<plat::Query> LinhasProduto::Abre(const QStringList& sql,
                                                 const QVariantMap& valores) {
    auto q = std::make_unique<plat::Query>();
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q->paramByName(it.key()).setValue(it.value());
    q->open();
    return q;
}

// Reads the material's current row. No data set, a closed one and an unknown column all give the
// same null, so a caller cannot tell them from an empty column; copied into a product field
// through define, that null clears the field.
QVariant LinhasProduto::Campo(const QString& nome) const {
    plat::Query* q = DS_Material->dataSet();
    if (!q || !q->active()) return {};
    plat::Field* f = q->findField(nome);
    return f ? f->value() : QVariant();
}

// With no material open this is an empty string. The branches for "M", "S" and "P" are then
// skipped, while the weight checks, which leave out only "S", still run.
QString LinhasProduto::Tipo() const {
    return Campo(QStringLiteral("TIPO_MATERIAL")).toString();
}

// Rows are read from the view V_PRODUTO but written to the table PRODUTO, so the insert, update
// and delete texts are built by hand in Upd_Produto. With cached updates on, a posted row waits in
// memory until the updates are applied.
void LinhasProduto::MontaProdutoSql() {
    Q_Produto = Consulta(this, QStringLiteral("Q_Produto"),
                         {QStringLiteral("SELECT /*PRG# 1733*/ * FROM ZELTA_VEN.V_PRODUTO"),
                          QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"),
                          QStringLiteral(" ORDER BY SEQUENCIAL_PRODUTO")});
    Q_Produto->setCachedUpdates(true);
    Q_Produto->setUpdateObject(&Upd_Produto);
    // The three lists grow together. The insert pairs colunas with valores by position, so each
    // name added to one needs its value added to the other at the same place. The key is left out
    // of atribuicoes because the update finds the row by it.
    QStringList colunas, valores, atribuicoes;
    for (const QString& c : materiais::ColunasProduto()) {
        colunas << c;
        valores << QLatin1Char(':') + c;
        if (c != u"SEQUENCIAL_PRODUTO") atribuicoes << c + QStringLiteral(" = :") + c;
    }
    // For these columns a null in the row is stored as 0. A single arg fills both marks: a column
    // X gives "X = COALESCE(:X, 0)".
    for (const QString& c : materiais::ColunasProdutoZeroSeNulo()) {
        colunas << c;
        valores << QStringLiteral("COALESCE(:%1, 0)").arg(c);
        atribuicoes << QStringLiteral("%1 = COALESCE(:%1, 0)").arg(c);
    }
    // These three are not taken from fields of the same name. DESCRICAO is filled on insert from
    // the row's DESCRICAO_PRODUTO, while SITUACAO and USUARIO_APROVACAO are the literal 0. As the
    // update sets those two as well, a changed row goes back to 0 in both, whatever they held
    // before.
    colunas << QStringLiteral("DESCRICAO") << QStringLiteral("SITUACAO")
            << QStringLiteral("USUARIO_APROVACAO");
    valores << QStringLiteral(":DESCRICAO_PRODUTO") << QStringLiteral("0") << QStringLiteral("0");
    atribuicoes << QStringLiteral("SITUACAO = 0") << QStringLiteral("USUARIO_APROVACAO = 0");
    Upd_Produto.insertSql = {
        QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_VEN.PRODUTO"),
        QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
        QStringLiteral("VALUES"),
        QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    Upd_Produto.modifySql = {QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_VEN.PRODUTO SET"),
                             QStringLiteral("  ") + atribuicoes.join(QStringLiteral(",\n  ")),
                             QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO")};
    Upd_Produto.deleteSql = {QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_VEN.PRODUTO"),
                             QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO")};
    DSQ_Produto = new plat::DataSource(Q_Produto, this);
    DSQ_Produto->setObjectName(QStringLiteral("DSQ_Produto"));
    // Each parameter here bears the name of a field of Q_Produto, since AposProdutoPrincipal fills
    // them by name from the posted row. A column added to this statement is thus copied to the
    // other rows and joins the unchecked columns below without further code, provided V_PRODUTO
    // returns it.
    Q_AlteraProdutos = Consulta(
        this, QStringLiteral("Q_AlteraProdutos"),
        {QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_VEN.PRODUTO"),
         QStringLiteral("   SET ALIQUOTA_IPI = :ALIQUOTA_IPI, PESO_BRUTO = :PESO_BRUTO, "
                        "PESO_LIQUIDO = :PESO_LIQUIDO,"),
         QStringLiteral("       ESPECIE_VOLUME = :ESPECIE_VOLUME, SEQUENCIAL_GRUPO_ICMS = "
                        ":SEQUENCIAL_GRUPO_ICMS,"),
         QStringLiteral("       ROMANEIO_COMPOSICAO = :ROMANEIO_COMPOSICAO, SUBSTITUICAO_RETENCAO "
                        "= :SUBSTITUICAO_RETENCAO,"),
         QStringLiteral("       VALOR_UNITARIO_RETENCAO = :VALOR_UNITARIO_RETENCAO, "
                        "ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO,"),
         QStringLiteral("       VOLUME = :VOLUME, TRIBUTA_IPI = :TRIBUTA_IPI,"),
         QStringLiteral("       DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS,"),
         QStringLiteral("       SUBSTITUICAO_PIS_COFINS = :SUBSTITUICAO_PIS_COFINS,"),
         QStringLiteral("       DESCONTA_DIFERENCA_ICMS = :DESCONTA_DIFERENCA_ICMS,"),
         QStringLiteral("       PERCENTUAL_LIMITE_PESO = :PERCENTUAL_LIMITE_PESO,"),
         QStringLiteral("       ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL"),
         QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")});
    // The material's save rewrites these columns of its product rows by statements of its
    // own (the billing description follows the name, the main product's figures go to the
    // other units' rows) before the rows of Q_Produto are written in the same transaction:
    // there they are this save's own change, not another user's.
    QStringList reescritas{QStringLiteral("DESCRICAO_FATURAMENTO")};
    // The names come from the statement itself, so the two lists cannot drift apart. The key is
    // skipped because the statement only searches by it.
    for (const QString& p : Q_AlteraProdutos->params().names())
        if (p.compare(QLatin1String("SEQUENCIAL_PRODUTO"), Qt::CaseInsensitive) != 0)
            reescritas << p;
    plat::setUncheckedColumns(*Q_Produto, reescritas);
    // The events are tied before the query is first opened, so rows inserted or posted later pass
    // through them: the defaults on insert, the checks before a post and the effects on the
    // material after it.
    Q_Produto->onNewRecord = [this](plat::Query& q) { Q_ProdutoNewRecord(q); };
    Q_Produto->beforePost = [this](plat::Query& q) { Q_ProdutoBeforePost(q); };
    Q_Produto->afterPost = [this](plat::Query& q) { Q_ProdutoAfterPost(q); };
}

void LinhasProduto::AbreProdutos() {
    // A row still being filled in (the billing row before its button posts it) stays.
    if (Q_Produto->state() == plat::DataSetState::Insert) return;
    // The material's code is bound as a value, so the rows do not follow the material by
    // themselves: after a move to another one this has to run again. With no material open the
    // parameter is null, and a comparison with null matches no row, so the set opens empty.
    Q_Produto->close();
    Q_Produto->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Campo(QStringLiteral("CODIGO_MATERIAL")));
    Q_Produto->open();
}

// The row being typed goes first, because it is not among the posted changes yet; cancelUpdates
// then takes back the rows posted but not applied. A closed query has nothing to drop.
void LinhasProduto::DescartaPendentes() {
    if (!Q_Produto->active()) return;
    if (Q_Produto->state() != plat::DataSetState::Browse) Q_Produto->cancel();
    Q_Produto->cancelUpdates();
}

// Fills a new row from three sources: the material's current row, its family with the line it
// points to, and fixed values. The helper define skips a column the query does not return and
// clears the field when the value is null, so what the material lacks stays empty here.
void LinhasProduto::Q_ProdutoNewRecord(plat::Query& q) {
    auto define = [&q](const char* campo, const QVariant& v) {
        if (plat::Field* f = q.findField(QLatin1String(campo))) {
            if (v.isNull())
                f->clear();
            else
                f->setValue(v);
        }
    };
    const QVariant codigo = Campo(QStringLiteral("CODIGO_MATERIAL"));
    const QVariant nome = Campo(QStringLiteral("NOME"));
    const QVariant familia = Campo(QStringLiteral("CODIGO_FAMILIA"));
    // The key is given when the row is created, not when it is saved, so the composition check
    // before the post can already search by it.
    define("SEQUENCIAL_PRODUTO", ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_PRODUTO")));
    define("TRIBUTA_IPI", 0);
    define("ALIQUOTA_IPI", 0);
    define("QUANTIDADE_CAIXA", 1);
    // The code is written out without decimals or exponent: 1234567 becomes "1234567", where the
    // default format for a double would give "1.23457e+06". The number may still change before the
    // post if another product has it.
    define("CODIGO_PRODUTO", QString::number(codigo.toDouble(), 'f', 0));
    define("DESCRICAO_PRODUTO", nome);
    define("DESCRICAO", nome);
    define("CODIGO_MATERIAL", codigo);
    define("CODIGO_ALMOXARIFADO", Campo(QStringLiteral("CODIGO_ALMOXARIFADO")));
    define("CLASSIFICACAO_FISCAL", Campo(QStringLiteral("CLASSIFICACAO_FISCAL")));
    define("CODIGO_UNIDADE_MEDIDA", Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
    // The pointer is null when the material has no family or the family is not found. TIPO is then
    // cleared and the line lookup further down is skipped.
    auto f = Vazio(familia) ? nullptr
                            : BuscaRegistro(QStringLiteral("ZELTA_MAT.FAMILIA"),
                                            QStringLiteral("TIPO_PRODUTO, SEQUENCIAL_LINHA"),
                                            QStringLiteral("CODIGO_FAMILIA"), familia);
    define("TIPO", f ? QVariant(f->valor(QStringLiteral("TIPO_PRODUTO"))) : QVariant());
    for (const char* zero :
         {"SUBSTITUICAO_PIS_COFINS", "SUBSTITUICAO_RETENCAO", "VOLUME", "ROMANEIO_COMPOSICAO"})
        define(zero, 0);
    define("CONVERTE_CAIXA", QStringLiteral("A"));
    // A text already in the field is kept. Otherwise the name is cut to its first 90 characters,
    // so a name of 120 loses the last 30.
    if (Vazio(q.fieldByName(QStringLiteral("DESCRICAO_FATURAMENTO")).value()))
        define("DESCRICAO_FATURAMENTO", nome.toString().left(90));
    define("METODO_CONVERSAO_UNIDADE", QStringLiteral("E"));
    // The family holds the line's key, but the row is given the line's code. SEQUENCIAL_LINHA is
    // worked out from that code again when the row is posted, which is why it is not set here.
    if (f && !f->valor(QStringLiteral("SEQUENCIAL_LINHA")).isEmpty()) {
        auto l = BuscaRegistro(
            QStringLiteral("ZELTA_VEN.LINHA"), QStringLiteral("CODIGO_LINHA, DESCRICAO"),
            QStringLiteral("SEQUENCIAL_LINHA"), f->valor(QStringLiteral("SEQUENCIAL_LINHA")));
        if (l) define("CODIGO_LINHA", l->valor(QStringLiteral("CODIGO_LINHA")));
    }
    define("PESO_BRUTO", Campo(QStringLiteral("PESO_BRUTO")));
    define("PESO_LIQUIDO", Campo(QStringLiteral("PESO_LIQUIDO")));
    // These start at 0 instead of null. It matters to checks that tell the two apart:
    // VARIACAO_PESO_PADRAO_MINIMO at 0 passes as filled and not negative, while a null would be
    // refused once the variation is in use.
    for (const char* zero : {"DESCONTA_DIFERENCA_ICMS",
                             "CREDITO_PRESUMIDO",
                             "COMESTIVEL",
                             "EMBALAGEM_INDIVIDUAL",
                             "EMBALAGEM_COLETIVA",
                             "UTILIZA_PAGAMENTO_ICMS",
                             "PERMITE_CARREGAR_PRODUCAO_DIA",
                             "TARA_PRODUCAO",
                             "RENDIMENTO_PADRAO",
                             "PERMITE_PESO_PADRAO",
                             "EMITIR_ETIQUETA",
                             "TARA_GANCHEIRA",
                             "TARA_CARRETILHA",
                             "APURACAO_QUANTIDADE_EXPEDIDA",
                             "RENDIMENTO_COMPOSTO",
                             "FATOR_RASTREABILIDADE_DESOSSA",
                             "UTILIZA_GANCHEIRA",
                             "VALIDA_PRODUCAO_PESO_PADRAO",
                             "VARIACAO_PESO_PADRAO_MINIMO",
                             "VARIACAO_PESO_PADRAO_MAXIMO",
                             "PERCENTUAL_LIMITE_PESO",
                             "PERTENCE_VARIAS_FAMILIAS",
                             "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                             "MULTIPLAS_ETQ_EXPEDICAO",
                             "ENDERECAR_AUTOMATICAMENTE",
                             "TARA_VARA",
                             "VALIDAR_LIMITE_PESO",
                             "UTILIZA_RECIPIENTE_INDUSTRIAL",
                             "EXIGE_ETIQUETA_INTERNA",
                             "UTILIZA_ATUALIZACAO_ETQ_RECP",
                             "UTILIZA_PRE_PESAGEM",
                             "UTILIZA_ETQ_PESO_PREFIXO2"})
        define(zero, 0);
    define("TIPO_FRETE", QStringLiteral("C"));
    define("TIPO_CLASSIFICACAO", QStringLiteral("CSO"));
    for (const char* um : {"PRINCIPAL", "QUANTIDADE_MINIMA_PECAS", "PERMITE_PEDIDO_SEM_LEITOR",
                           "IMPRIMIR_ETIQUETA_PRODUCAO", "EPDV_QUANTIDADE_SECUNDARIA"})
        define(um, 1);
    define("NATUREZA", QStringLiteral("P"));
    define("QUANTIDADE_MAXIMA_PECAS", 99);
    define("SEXO", QStringLiteral("S"));
    define("TIPO_UNIDADE_EXPEDICAO", QStringLiteral("U"));
    // The variation limits are checked only with "V" here and PERMITE_PESO_PADRAO at 1, so an
    // untouched new row is not asked for them.
    define("TIPO_PESO_PADRAO", QStringLiteral("A"));
    define("DESTACA_IPI_BASE_CALCULO_ICMS", Campo(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS")));
    define("CODIGO_BARRA", Campo(QStringLiteral("CODIGO_BARRA")));
    define("PADRAO_CODIGO_BARRA", Campo(QStringLiteral("PADRAO_CODIGO_BARRA")));
    define("CODIGO_GRUPO", Campo(QStringLiteral("CODIGO_GRUPO")));
    define("FORMA_EXPEDICAO_PADRAO", QStringLiteral("L"));
    define("TIPO_LIMITE_PESO", QStringLiteral("L"));
    define("FORMA_MOVIMENTACAO", QStringLiteral("C"));
    define("TIPO_LINHA", 1);
    // Automatic movement requires a form of movement, and the "C" set above meets that
    // requirement, so the defaults agree with the checks made before the post.
    define("MOVIMENTACAO_PRODUCAO", QStringLiteral("A"));
    define("CALCULA_VALIDADE_SOBRE", QStringLiteral("E"));
}

// Tells whether the current product has labels still in stock: neither cancelled nor shipped, and
// either of type 'E' or of type 'G' released for entry but not for exit. When it has, the
// warehouse is left in cod_almoxarifado for the caller's message.
bool LinhasProduto::validarEstoqueProduto() {
    auto q = Abre(
        {QStringLiteral("SELECT /*PRG# 1733*/ CODIGO_ALMOXARIFADO FROM ZELTA.V_POSICAO_ETIQUETA"),
         QStringLiteral(
             " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND CANCELADO = 0 AND EXPEDIDO = 0"),
         QStringLiteral("   AND TIPO = 'E'"), QStringLiteral("UNION"),
         QStringLiteral("SELECT CODIGO_ALMOXARIFADO FROM ZELTA.V_POSICAO_ETIQUETA"),
         QStringLiteral(
             " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND CANCELADO = 0 AND EXPEDIDO = 0"),
         QStringLiteral("   AND TIPO = 'G' AND LIBERADO_ENTRADA = 1 AND LIBERADO_SAIDA = 0")},
        {{QStringLiteral("SEQUENCIAL_PRODUTO"),
          Q_Produto->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()}});
    // With no label the member keeps its earlier value, so the caller sets it to 0 beforehand.
    // With labels in several warehouses only the first row's is kept.
    if (q->isEmpty()) return false;
    cod_almoxarifado = q->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat();
    return true;
}

// Asks through PaginaFilhaVazia which child page still lacks rows, 0 meaning none. Otherwise it
// warns, shows that page if a handler is set, and stops the post. Without the flag or the handler
// nothing is checked.
void LinhasProduto::validaTabelasFilhasProduto() {
    if (!ValidarTabelasFilhasProduto || !PaginaFilhaVazia) return;
    const int pagina = PaginaFilhaVazia();
    // A row that already exists leaves the flag on, so it is refused at each post until the page
    // has a row. The flag is changed before Abort because nothing after that call runs.
    if (pagina == 0) return;
    plat::MessageBox(pagina == PaginaIdiomas
                         ? tr("É obrigatório informar ao menos um Idioma para o Produto!")
                         : tr("É obrigatório informar ao menos registro GTIN"),
                     kAdvertencia, plat::MB_ICONWARNING);
    if (MostraPaginaFilha) MostraPaginaFilha(pagina);
    // The child rows of a new row can only be added once it exists: the next attempt passes.
    if (Q_Produto->state() == plat::DataSetState::Insert) ValidarTabelasFilhasProduto = false;
    plat::Abort();
}

// Runs before each post and either completes the row or refuses it. The order of the numbered
// steps matters: ids are derived from the codes first, and later steps test those ids instead of
// the codes. A refusal leaves through Abort, so the row is not posted, but the fields already set
// by earlier steps keep their new values.
void LinhasProduto::Q_ProdutoBeforePost(plat::Query& q) {
    auto campo = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).value(); };
    auto define = [&q](const char* nome, const QVariant& v) {
        plat::Field& f = q.fieldByName(QLatin1String(nome));
        if (v.isNull())
            f.clear();
        else
            f.setValue(v);
    };
    // Both recusa and erro end in Abort and do not come back. The steps rely on it: what follows a
    // refused condition may assume that the condition did not hold.
    auto recusa = [](const QString& texto) {
        plat::MessageBox(texto, kAdvertencia, plat::MB_ICONWARNING);
        plat::Abort();
    };
    auto erro = [](const QString& texto, plat::MsgDlgType tipo = plat::MsgDlgType::Error) {
        plat::MessageDlg(texto, tipo, plat::mbOK);
        plat::Abort();
    };
    // A row inserted and posted earlier but not yet applied is in edit state when it is changed
    // again; its update status still says inserted. Testing both keeps it under the rules for new
    // rows until it reaches the database.
    const bool nova =
        q.state() == plat::DataSetState::Insert || q.updateStatus() == plat::UpdateStatus::Inserted;
    const QString tipo = Tipo();

    // 1.
    if (Vazio(campo("UTILIZA_ATUALIZACAO_ETQ_RECP"))) define("UTILIZA_ATUALIZACAO_ETQ_RECP", 0);
    // Null reads as 0, so an empty or zero weight takes the material's. This has to come before
    // the weight checks: with 0 here and 2.5 in the material the row passes, and with 0 in both it
    // is refused there. A negative weight is not replaced.
    if (campo("PESO_BRUTO").toDouble() == 0)
        define("PESO_BRUTO", Campo(QStringLiteral("PESO_BRUTO")));
    if (campo("PESO_LIQUIDO").toDouble() == 0)
        define("PESO_LIQUIDO", Campo(QStringLiteral("PESO_LIQUIDO")));
    // Cleared so that a warehouse found for an earlier row does not linger in the member.
    cod_almoxarifado = 0;
    // 2.
    if (campo("CODIGO_PRODUTO").toString().trimmed().isEmpty())
        recusa(tr("É obrigatório informar o Código do Produto!"));
    // 3. A billable material whose product code is taken gets the next free number.
    if (nova && Campo(QStringLiteral("HABILITA_FATURAMENTO")).toInt() == 1) {
        // Counts up until no product has the code: with 120 and 121 taken, "120" becomes "122". A
        // free code stays as typed, so "007" keeps its zeros, but if taken it goes on as "8". A
        // code that is not a whole number, such as "A12", leaves ok false, and the loop is not
        // entered. Each number tried costs one query.
        QString codigo = campo("CODIGO_PRODUTO").toString().trimmed();
        bool ok = false;
        for (qlonglong n = codigo.toLongLong(&ok); ok;) {
            auto usado = Abre({QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_VEN.PRODUTO"),
                               QStringLiteral(" WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO")},
                              {{QStringLiteral("CODIGO_PRODUTO"), codigo}});
            if (usado->isEmpty()) break;
            codigo = QString::number(++n);
        }
        define("CODIGO_PRODUTO", codigo);
    }
    // 4 and 5.
    define("MARCA", Campo(QStringLiteral("DESCRICAO_MARCA")));
    // The row's line key follows the code shown to the user. An empty or unknown code leaves the
    // key as it is, and step 11 refuses the row if it is empty by then.
    if (!Vazio(campo("CODIGO_LINHA"))) {
        const QVariant linha =
            BuscaValor(QStringLiteral("ZELTA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"),
                       QStringLiteral("CODIGO_LINHA"), campo("CODIGO_LINHA"));
        if (!linha.isNull()) define("SEQUENCIAL_LINHA", linha);
    }
    bool inteiro = false;
    // Only a whole number is looked up: an empty code or "12a" sets inteiro to false and the id is
    // cleared. The flag is set by this statement and read by the next, so the two must stay in
    // this order.
    const qlonglong grupoIcms =
        campo("CODIGO_GRUPO_ICMS").toString().trimmed().toLongLong(&inteiro);
    define("SEQUENCIAL_GRUPO_ICMS", inteiro
                                        ? BuscaValor(QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                                                     QStringLiteral("SEQUENCIAL_GRUPO_ICMS"),
                                                     QStringLiteral("CODIGO_GRUPO_ICMS"), grupoIcms)
                                        : QVariant());
    // The size is optional: an empty code clears the id, and no later step asks for it.
    define("ID_TAMANHO",
           Vazio(campo("CODIGO_TAMANHO"))
               ? QVariant()
               : BuscaValor(QStringLiteral("ZELTA_VEN.TAMANHO"), QStringLiteral("ID_TAMANHO"),
                            QStringLiteral("CODIGO_TAMANHO"), campo("CODIGO_TAMANHO")));
    // 6.
    if (campo("SUBSTITUICAO_RETENCAO").toInt() == 0) {
        // Without retention both figures are forced to 0. They are also among the columns
        // AposProdutoPrincipal copies, so the other units' rows receive the zeros too.
        define("VALOR_UNITARIO_RETENCAO", 0);
        define("ALIQUOTA_RETENCAO", 0);
    }
    // 7. The technical sheet.
    if (!Vazio(campo("CODIGO_FICHA_TECNICA"))) {
        auto ficha = BuscaRegistro(
            QStringLiteral("ZELTA_PCP.FICHA_TECNICA"), QStringLiteral("TIPO, ID_FICHA_TECNICA"),
            QStringLiteral("CODIGO_FICHA_TECNICA"), campo("CODIGO_FICHA_TECNICA"));
        // The next condition reads through ficha, which is only possible because erro does not
        // return when the sheet was not found.
        if (!ficha) erro(tr("Ficha técnica inexistente !"));
        if (ficha->valor(QStringLiteral("TIPO")) != QLatin1String("P"))
            erro(tr("A ficha técnica deve ser do tipo 'Produto Acabado' !"));
        define("ID_FICHA_TECNICA", ficha->valor(QStringLiteral("ID_FICHA_TECNICA")));
    }
    // 8. By the material's kind.
    auto classificacao = [&](const QVariant& codigo) {
        // Turns a classification code into its id and NCM. An unknown code clears the id but
        // leaves CLASSIFICACAO_FISCAL as it was; after the post, a null id does not reach the
        // material.
        auto c = BuscaRegistro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                               QStringLiteral("ID_CLASSIFICACAO_FISCAL, CODIGO_NCM"),
                               QStringLiteral("CODIGO_CLASSIFICACAO"), codigo);
        define("ID_CLASSIFICACAO_FISCAL",
               c ? QVariant(c->valor(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))) : QVariant());
        if (c) define("CLASSIFICACAO_FISCAL", c->valor(QStringLiteral("CODIGO_NCM")));
    };
    // For these kinds the material rules: bar code, its standard, the IPI setting and the
    // classification are copied over the row at each post, so values typed in the row do not last.
    // For kind "P" the row's own values count and must be filled in.
    if (tipo == QLatin1String("M") || tipo == QLatin1String("S")) {
        define("CODIGO_BARRA", Campo(QStringLiteral("CODIGO_BARRA")));
        define("PADRAO_CODIGO_BARRA", Campo(QStringLiteral("PADRAO_CODIGO_BARRA")));
        define("DESTACA_IPI_BASE_CALCULO_ICMS",
               Campo(QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS")));
        const QVariant codigo = Campo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"));
        if (Vazio(codigo))
            recusa(tr("É obrigatório informar o campo \"Classificação Fiscal\" na aba \"Geral\"!"));
        classificacao(codigo);
    } else if (tipo == QLatin1String("P")) {
        if (Vazio(campo("CODIGO_CLASSIFICACAO_FISCAL")))
            erro(tr(
                "ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor verifique!"));
        classificacao(campo("CODIGO_CLASSIFICACAO_FISCAL"));
    }
    // 9.
    if (campo("ESPECIE_VOLUME").toString().isEmpty())
        recusa(tr("É obrigatório informar o campo \"Espécie\"!"));
    // The id derived in step 5 is tested, not the code, so a code that matches no group is refused
    // just like an empty one.
    if (Vazio(campo("SEQUENCIAL_GRUPO_ICMS")))
        recusa(tr("É obrigatório informar o campo \"Grupo ICMS\"!"));
    // 10. Weights and packing.
    if (tipo != QLatin1String("S")) {
        // Step 1 has already tried the material's weights, so a zero here means that neither has
        // one. The packing weights and tares below may be 0 or empty and are refused only when
        // negative.
        if (campo("PESO_LIQUIDO").toDouble() <= 0 || campo("PESO_BRUTO").toDouble() <= 0)
            recusa(tr("O \"Peso Líquido/Peso Bruto\" do produto deve ser maior do que zero!"));
        if (campo("EMBALAGEM_INDIVIDUAL").toDouble() < 0)
            recusa(
                tr("O \"Peso da Embalagem Individual\" do produto não pode ser menor que zero!"));
        if (campo("EMBALAGEM_COLETIVA").toDouble() < 0)
            recusa(tr("O \"Peso da Embalagem Coletiva\" do produto não pode ser menor que zero!"));
        if (campo("TARA_GANCHEIRA").toDouble() < 0)
            recusa(tr(
                "O \"Peso da Tara Trciária Gancheira\" do produto não pode ser menor que zero!"));
        if (campo("TARA_CARRETILHA").toDouble() < 0)
            recusa(tr(
                "O \"Peso da Tara Terciária Carretilha\" do produto não pode ser menor que zero!"));
    }
    // 11.
    if (Vazio(campo("SEQUENCIAL_LINHA"))) recusa(tr("É obrigatório informar a Linha do Produto!"));
    // 12. Products.
    if (tipo == QLatin1String("P")) {
        if (Vazio(campo("CODIGO_BARRA")))
            recusa(tr("É obrigatório informar o Código de Barras do Produto!"));
        // The product code tells this row from the others, so the search has to come after step 3,
        // which may have changed that code. Otherwise the row would be compared under a code it no
        // longer has.
        auto duplicado =
            Abre({QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_VEN.PRODUTO"),
                  QStringLiteral(
                      " WHERE CODIGO_BARRA = :CODIGO_BARRA AND CODIGO_PRODUTO <> :CODIGO_PRODUTO")},
                 {{QStringLiteral("CODIGO_BARRA"), campo("CODIGO_BARRA")},
                  {QStringLiteral("CODIGO_PRODUTO"), campo("CODIGO_PRODUTO")}});
        if (!duplicado->isEmpty())
            recusa(tr(
                "ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser duplicado! "
                "Por favor Verifique "));
        // Without the handler, or when it answers false, the whole block is skipped: conservation
        // type, days of validity and pieces per package.
        if (MostraValidade && MostraValidade()) {
            if (Vazio(campo("ID_TIPO_CONSERVACAO")))
                recusa(tr("É obrigatório informar o Tipo de Conservação do Produto!"));
            if (campo("DIAS_VALIDADE").toDouble() <= 0) {
                // Zero days are accepted only when the material's group has EXPORTAR_MODULO_PDV
                // other than 0. A null there counts as 0, and a group that is not found refuses
                // the row too.
                auto pdv = Abre(
                    {QStringLiteral("SELECT /*PRG# 1733*/ NVL(EXPORTAR_MODULO_PDV, 0) "
                                    "EXPORTAR_MODULO_PDV FROM ZELTA_MAT.GRUPO"),
                     QStringLiteral(" WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = "
                                    ":CODIGO_GRUPO")},
                    {{QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA"))},
                     {QStringLiteral("CODIGO_GRUPO"), Campo(QStringLiteral("CODIGO_GRUPO"))}});
                if (pdv->isEmpty() ||
                    pdv->fieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).asInteger() == 0)
                    recusa(tr("O campo Dias Validade deve ser maior que 0 (zero)!"));
            }
            if (campo("APURACAO_QUANTIDADE_EXPEDIDA").toInt() == 1 &&
                Vazio(campo("QUANTIDADE_EMBALAGEM"))) {
                plat::MessageBox(
                    tr("Operação não permitida! A Apuração do Estoque deste produto está "
                       "configurada por Peças da Etiqueta e não foi informado o campo \"Qde Peças "
                       "Embalagem\".\rInforme este campo na aba \"Geral\""),
                    QStringLiteral("Atenção"), plat::MB_ICONWARNING);
                plat::Abort();
            }
        }
        // For a new row this stops the first attempt and switches its own flag off, so the next
        // post goes on to the checks below even with the child pages still empty.
        validaTabelasFilhasProduto();
        if (campo("PERMITE_PESO_PADRAO").toInt() == 1 &&
            campo("TIPO_PESO_PADRAO").toString() == QLatin1String("V")) {
            // The emptiness test is needed beside the comparison: a null reads as 0, which is not
            // negative and would pass. An actual 0 is accepted.
            if (Vazio(campo("VARIACAO_PESO_PADRAO_MINIMO")) ||
                campo("VARIACAO_PESO_PADRAO_MINIMO").toDouble() < 0)
                erro(tr("Variação Mínima deve ser maior ou igual a zero!"),
                     plat::MsgDlgType::Warning);
            if (Vazio(campo("VARIACAO_PESO_PADRAO_MAXIMO")) ||
                campo("VARIACAO_PESO_PADRAO_MAXIMO").toDouble() < 0)
                erro(tr("Variação Máxima deve ser maior ou igual a zero!"),
                     plat::MsgDlgType::Warning);
        }
    }
    // 13 and 14. Movement in production.
    const QString movimentacao = campo("MOVIMENTACAO_PRODUCAO").toString();
    // Only automatic movement asks the user for a form; for manual movement step 14 fills it in.
    if (movimentacao == QLatin1String("A") && Vazio(campo("FORMA_MOVIMENTACAO")))
        erro(tr("É Necessário Informar a Forma de Movimentação do Produto!"),
             plat::MsgDlgType::Warning);
    // Labels already in stock were issued under the automatic movement: a product switched to
    // manual movement would strand them, whichever path posts the row.
    plat::Field& movimentacaoCampo = q.fieldByName(QStringLiteral("MOVIMENTACAO_PRODUCAO"));
    // The stock query stands last so that it runs only when an existing row really changes to "M".
    // A row that was manual when read, or a new one, is not searched.
    if (!nova && movimentacao == QLatin1String("M") &&
        movimentacaoCampo.oldValue().toString() != QLatin1String("M") && validarEstoqueProduto()) {
        const QString almoxarifado = QString::number(qlonglong(cod_almoxarifado));
        // The number is copied to text first, then the member is cleared, since recusa does not
        // return and nothing could clear it afterwards. The cast drops the decimals, so 12.0 is
        // shown as "12".
        cod_almoxarifado = 0;
        recusa(tr("Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas "
                  "no estoque(Almoxarifado ") +
               almoxarifado +
               tr("). Efetue um inventário para que as etiquetas sejam canceladas e então "
                  "proceda com a alteração!"));
    }
    // Manual movement has one form, "S", whatever was chosen before. The last checks read the form
    // after this point and so see the new value.
    if (movimentacao == QLatin1String("M")) define("FORMA_MOVIMENTACAO", QStringLiteral("S"));
    // 15. Compositions.
    plat::Field& romaneio = q.fieldByName(QStringLiteral("ROMANEIO_COMPOSICAO"));
    // The search is limited to new rows and to a changed ROMANEIO_COMPOSICAO, so other edits are
    // not held up by compositions without a percentage. A null percentage counts as 0, and the
    // message names only the first component found.
    if (nova || romaneio.value() != romaneio.oldValue()) {
        auto composicoes =
            Abre({QStringLiteral("SELECT /*PRG# 1733*/ P.DESCRICAO FROM ZELTA_VEN.COMPOSICAO C, "
                                 "ZELTA_VEN.PRODUTO P"),
                  QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"),
                  QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND "
                                 "NVL(C.PERCENTUAL_PESO, 0) = 0")},
                 {{QStringLiteral("SEQUENCIAL_PRODUTO"), campo("SEQUENCIAL_PRODUTO")}});
        if (!composicoes->isEmpty())
            recusa(tr("ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, "
                      "Produto: ") +
                   composicoes->fieldByName(QStringLiteral("DESCRICAO")).asString());
    }
    // 16.
    plat::Field& bruto = q.fieldByName(QStringLiteral("PESO_BRUTO"));
    plat::Field& liquido = q.fieldByName(QStringLiteral("PESO_LIQUIDO"));
    // Equal weights pass: 10 net and 10 gross are accepted, 10.5 net and 10.2 gross are not. An
    // existing row is compared only if one of the weights changed, and weights taken from the
    // material in step 1 count as a change.
    if ((nova || bruto.value() != bruto.oldValue() || liquido.value() != liquido.oldValue()) &&
        liquido.asFloat() > bruto.asFloat())
        recusa(
            tr("ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique a aba "
               "\"Geral/Expedição\"! "));
    // 18. The cold room.
    const QVariant camara = campo("CODIGO_CAMARA");
    // Code 0 means no cold room, just like an empty code, and both clear the id. The id has to be
    // settled here because the address search in the next step uses it.
    define("ID_CAMARA",
           !Vazio(camara) && camara.toDouble() != 0
               ? BuscaValor(QStringLiteral("ZELTA_MAT.CAMARA"), QStringLiteral("ID_CAMARA"),
                            QStringLiteral("CODIGO_CAMARA"), camara)
               : QVariant());
    // 19. The storage address among the material's warehouses.
    const QVariant endereco = campo("CODIGO_ENDERECO");
    // An address counts only inside its cold room, so a cleared ID_CAMARA is refused before
    // searching. It must also lie in a warehouse where the material has a stock row; the first
    // match gives the id. An empty address or "0" clears the id instead.
    if (!Vazio(endereco) && endereco.toString() != QLatin1String("0")) {
        if (Vazio(campo("ID_CAMARA"))) erro(tr("Informe a Câmara!"), plat::MsgDlgType::Warning);
        auto e = Abre(
            {QStringLiteral("SELECT /*PRG# 1733*/ EA.ID_ENDERECO_ALMOXARIFADO FROM "
                            "ZELTA_MAT.ENDERECO_ALMOXARIFADO EA"),
             QStringLiteral(" WHERE EA.BUSCA = :BUSCA AND EA.ID_CAMARA = :ID_CAMARA"),
             QStringLiteral("   AND EA.CODIGO_ALMOXARIFADO IN (SELECT E.CODIGO_ALMOXARIFADO FROM "
                            "ZELTA_MAT.ESTOQUE E"),
             QStringLiteral(
                 "                                   WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL)")},
            {{QStringLiteral("BUSCA"), endereco.toString()},
             {QStringLiteral("ID_CAMARA"), campo("ID_CAMARA")},
             {QStringLiteral("CODIGO_MATERIAL"), Campo(QStringLiteral("CODIGO_MATERIAL"))}});
        if (e->isEmpty())
            erro(tr("Endereço Almoxarifado não localizado para a Câmara informada!"),
                 plat::MsgDlgType::Warning);
        define("ID_ENDERECO_ALMOXARIFADO",
               e->fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).value());
    } else {
        define("ID_ENDERECO_ALMOXARIFADO", QVariant());
    }
    // 20 to 22.
    if (campo("VALIDAR_LIMITE_PESO").toInt() == 1) {
        // Only the presence of the limits is checked, so a 0 counts as informed.
        if (Vazio(campo("PESO_EXPED_MINIMO")))
            erro(
                tr("Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso "
                   "Mínimo. "
                   "Por favor, verifique!"));
        if (Vazio(campo("PESO_EXPED_MAXIMO")))
            erro(
                tr("Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado Peso "
                   "Máximo. "
                   "Por favor, verifique!"));
    }
    // Read here and not together with movimentacao, because step 14 may have replaced the form
    // with "S".
    const QString forma = campo("FORMA_MOVIMENTACAO").toString();
    if (campo("UTILIZA_ATUALIZACAO_ETQ_RECP").toInt() == 1 && movimentacao == QLatin1String("A") &&
        forma == QLatin1String("L"))
        erro(tr("Só é permitido realizar Processo de Atualização Etiqueta nos Produtos com "
                "Movimentação "
                "Automática com Código de Barra!"),
             plat::MsgDlgType::Warning);
    // This option needs form "L", while under automatic movement the check above refuses "L" with
    // label updating, so there the two options exclude each other. Under manual movement the form
    // is already "S", and this option is refused.
    if (campo("UTILIZA_ETQ_PESO_PREFIXO2").toInt() == 1 &&
        (campo("PERMITE_PESO_PADRAO").toInt() == 1 || forma != QLatin1String("L")))
        erro(tr("Só é permitido marcar \"Utiliza etiqueta de peso (prefixo \"2\") para separar ou "
                "expedir\", "
                "caso o produto não permita \"Peso Padrão\" e for \"Etiqueta por Lote\"!"),
             plat::MsgDlgType::Warning);
}

// Copies the posted row's figures to the material's product rows in other units. The updates go
// straight to the table while the posted row itself waits in the cache, so rows already loaded in
// Q_Produto keep showing the old figures until they are read again.
void LinhasProduto::AposProdutoPrincipal(plat::Query& q) {
    const QVariant seq = q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    // NVL turns a missing unit into a blank, so that rows without a unit are found as well: in SQL
    // a null compared with <> is not true, and they would be left out.
    auto outros =
        Abre({QStringLiteral("SELECT /*PRG# 1733*/ SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO"),
              QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND SEQUENCIAL_PRODUTO <> "
                             ":SEQUENCIAL_PRODUTO"),
              QStringLiteral("   AND NVL(CODIGO_UNIDADE_MEDIDA, ' ') <> :CODIGO_UNIDADE_MEDIDA")},
             {{QStringLiteral("CODIGO_MATERIAL"), Campo(QStringLiteral("CODIGO_MATERIAL"))},
              {QStringLiteral("SEQUENCIAL_PRODUTO"), seq},
              {QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
               Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))}});
    for (outros->first(); !outros->eof(); outros->next()) {
        // The key comes from the row being updated and everything else from the posted row. Taking
        // the key from q as well would write the figures back to their own source.
        for (const QString& p : Q_AlteraProdutos->params().names())
            Q_AlteraProdutos->paramByName(p).setValue(
                p.compare(QLatin1String("SEQUENCIAL_PRODUTO"), Qt::CaseInsensitive) == 0
                    ? outros->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()
                    : q.fieldByName(p).value());
        Q_AlteraProdutos->execSql();
    }
}

// Passes the posted row's data on: to the other units' rows when it holds one piece per box in the
// material's unit, then to the material's classification and name. The material's data set must
// exist, since define uses it without the test Campo makes.
void LinhasProduto::Q_ProdutoAfterPost(plat::Query& q) {
    // 1. The main product in the main unit gives its figures to the other units' rows.
    if (q.fieldByName(QStringLiteral("QUANTIDADE_CAIXA")).asFloat() == 1 &&
        q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString() ==
            Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toString())
        AposProdutoPrincipal(q);
    // 2. The material takes the row's classification.
    auto define = [this](const QString& nome, const QVariant& valor) {
        materiais::DefineCampoMaterial(*DS_Material->dataSet(), nome, valor);
    };
    const QVariant idProduto = q.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).value();
    const QVariant idMaterial = Campo(QStringLiteral("ID_CLASSIFICACAO_FISCAL"));
    // The ids are compared as text, so 15 held as a number equals "15" held as a string and the
    // material is not changed for nothing. A row without a classification leaves the material's
    // alone. The id and its code are set together so that they keep naming the same entry.
    if (idProduto.toString() != idMaterial.toString() && !idProduto.isNull()) {
        define(QStringLiteral("ID_CLASSIFICACAO_FISCAL"), idProduto);
        define(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"),
               q.fieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")).value());
    }
    // 3. The material's name follows the product description.
    plat::Field& descricao = q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO"));
    // A rename needs the editor on screen, so rows posted without it leave the material's name
    // alone. An empty description does not wipe the name, and an equal one does not touch the
    // material.
    if (EditorVisivel && EditorVisivel() && descricao.value() != descricao.oldValue() &&
        !descricao.isNull() && descricao.asString() != Campo(QStringLiteral("NOME")).toString())
        define(QStringLiteral("NOME"), descricao.value());
}

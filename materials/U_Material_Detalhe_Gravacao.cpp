// The material row's life in the editor: defaults of a new row, the checks before it is
// posted, the steps after it is posted inside the save's transaction, the commit hook with
// the integration posting, delete, "Novo" and close.
#include "database/Rotinas.h"
#include "framework/UsoDaJanela.h"
#include "integration/WebhooksApiProdutos.h"
#include "materials/Q_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Nomes.h"
#include "platform/WritePermission.h"

#include <QScopeGuard>

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Null, empty and all-blank values count as empty; a zero does not, since its text is "0".
bool Vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// This does not return: Abort throws after the message. Callers count on that and go on without an
// else, as the return type check does before it stores its key.
void Erro(const QString& texto) {
    plat::MessageDlg(texto, plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

// A statement of the editor run on "Data_Base" with named values.
std::unique_ptr<plat::Query> Executa(const QStringList& sql, const QVariantMap& valores,
                                     bool abre = false) {
    // The caller owns the query returned and can read its rows for as long as it holds the
    // pointer; a statement run for its effect can simply drop it.
    auto q = std::make_unique<plat::Query>();
    q->setDatabaseName(plat::AliasDataBase());
    q->setSql(sql);
    // Each name is bound once even if the SQL uses it several times, as the product update does
    // with :NOME.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q->paramByName(it.key()).setValue(it.value());
    if (abre)
        q->open();
    else
        q->execSql();
    return q;
}

// Going from null to a value, or back, is a change; null to null is not. Other values are compared
// as text, so the number 1 and the string "1" count as equal.
bool Mudou(plat::Field& f) {
    const QVariant a = f.value(), b = f.oldValue();
    if (a.isNull() || b.isNull()) return a.isNull() != b.isNull();
    return a.toString() != b.toString();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The list window's data set

void TF_Material_Detalhe::InstalaEventosMaterial() {
    // Without a data source or a data set there is nothing to hook, and the editor goes on without
    // these handlers.
    plat::Query* q = DS_Material ? DS_Material->dataSet() : nullptr;
    if (!q) return;
    // Chained after whatever the list window hooked there itself.
    auto encadeia = [](std::function<void(plat::Query&)>& evento,
                       std::function<void(plat::Query&)> meu) {
        // The earlier handler is copied before the slot is overwritten, so the new one can still
        // call it. It runs first, and if it throws, the editor's own step does not run. Each call
        // of this method adds another link, so calling it twice would run every step twice.
        auto anterior = evento;
        evento = [anterior, meu](plat::Query& x) {
            if (anterior) anterior(x);
            meu(x);
        };
    };
    encadeia(q->onNewRecord, [this](plat::Query& x) { Q_MaterialNewRecord(x); });
    encadeia(q->beforePost, [this](plat::Query& x) { Q_MaterialBeforePost(x); });
    encadeia(q->afterPost, [this](plat::Query& x) { Q_MaterialAfterPost(x); });
    encadeia(q->beforeDelete, [this](plat::Query& x) { Q_MaterialBeforeDelete(x); });
}

void TF_Material_Detalhe::Q_MaterialNewRecord(plat::Query& q) {
    // The kind of a new row comes from the list query's own parameter, so inserting in a list
    // opened for "S" starts an "S" row. A missing or null parameter gives "M".
    plat::Param* p = q.params().findParam(QStringLiteral("tipo_material"));
    const QString tipo = p && !p->isNull() ? p->value().toString() : QStringLiteral("M");
    auto define = [&q](const char* campo, const QVariant& v) {
        // A field the query does not have is skipped, so the same defaults work with lists that
        // select fewer columns.
        if (plat::Field* f = q.findField(QLatin1String(campo))) f->setValue(v);
    };
    define("CODIGO_MATERIAL", ProximoSequencial(QStringLiteral("ZELTA_MAT.SQ_CODIGO_MATERIAL")));
    define("PERIODO_UTILIZACAO", QStringLiteral("C"));
    define("XYZ", QStringLiteral("X"));
    define("TIPO_MATERIAL", tipo);
    // Kind "S" starts with 1 here and the other kinds with 0.
    define("APLICACAO_DIRETA", tipo == QLatin1String("S") ? 1 : 0);
    define("PERMITIR_ALTERACAO_COMPRA", QStringLiteral("N"));
    define("FORMA_COMPRA", QStringLiteral("PC"));
    define("MINIMO_PARTICIPANTE", 3);
    for (const char* zero :
         {"ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "PRECO_VISTA", "PRECO_PRAZO", "PRECO_ATACADO",
          "CUSTO_MERCADO", "DURABILIDADE_EPI", "HABILITA_FATURAMENTO",
          "DESTACA_IPI_BASE_CALCULO_ICMS", "PAPEL_IMUNE"})
        define(zero, 0);
    define("UTILIZA_LOTE_VALIDADE", QStringLiteral("N"));
    define("TIPO_VALIDACAO_DURABILIDADE", QStringLiteral("M"));
    define("LOTE_ECONOMICO", 1);
    // Other kinds get no bar code standard from here.
    if (tipo == QLatin1String("M")) define("PADRAO_CODIGO_BARRA", QStringLiteral("UI"));
    // A fresh row has nothing to announce yet; the check before posting raises the mark.
    EnviaWebHooks = QStringLiteral("N");
}

void TF_Material_Detalhe::PosicionaFoco(QWidget* tab, QWidget* campo) {
    // With the editor hidden there is no focus to move, yet the checks that call this still run
    // and still stop the post.
    if (!Visivel()) return;
    // The page must be shown first: a widget on a hidden page is not visible, so the test below
    // would skip it.
    if (tab) PageControl1->setCurrentWidget(tab);
    if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus();
}

// Runs the checks in a fixed order and stops the post at the first that fails, by throwing. Values
// are read from the row at each call, so a later step sees what an earlier one stored: step 5 sets
// the classification key and step 14 reads it back. What was filled in before a failure stays in
// the row.
void TF_Material_Detalhe::Q_MaterialBeforePost(plat::Query& q) {
    auto campo = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).value(); };
    auto define = [&q](const char* nome, const QVariant& v) {
        plat::Field& f = q.fieldByName(QLatin1String(nome));
        // A null empties the field through clear() and is not passed to setValue.
        if (v.isNull())
            f.clear();
        else
            f.setValue(v);
    };
    const QString tipo = campo("TIPO_MATERIAL").toString();
    // With cached updates, a new row that was posted once and is being edited again is no longer
    // in the Insert state, but its update status is still Inserted. Both tests are needed to see
    // it as new.
    const bool inserindo =
        q.state() == plat::DataSetState::Insert || q.updateStatus() == plat::UpdateStatus::Inserted;

    // 1. The label layout must be active.
    const QVariant layout = campo("ID_LAYOUT_EXP");
    if (!Vazio(layout) && LayoutExpAtivo(layout.toDouble()) == 0) {
        // The focus moves before the message because Erro throws and nothing after it would run.
        PosicionaFoco(TS_Geral, ID_LAYOUT_EXP);
        Erro(tr("O Layout (") + layout.toString() +
             tr(") encontra-se inativo! Por favor, verifique! "));
    }
    // 2. The PIS/COFINS and COFINS keys of the codes shown.
    const QVariant pisCofins = campo("CODIGO_PIS_COFINS");
    // The user works with the code and the row also keeps the key behind it. A blank code clears
    // the key, so no key of a former code stays behind, and a lookup that finds nothing clears it
    // as well.
    define("ID_CLASSIF_PIS_COFINS",
           Vazio(pisCofins) ? QVariant()
                            : BuscaValor(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_PIS_COFINS"),
                                         QStringLiteral("ID_CLASSIFICACAO_PIS_COFINS"),
                                         QStringLiteral("CODIGO_PIS_COFINS"), pisCofins));
    const QVariant cofins = campo("CODIGO_COFINS");
    define("ID_CLASSIFICACAO_COFINS",
           Vazio(cofins) ? QVariant()
                         : BuscaValor(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_COFINS"),
                                      QStringLiteral("ID_CLASSIFICACAO_COFINS"),
                                      QStringLiteral("CODIGO"), cofins));
    // 3. An inactive group.
    const QVariant familia = campo("CODIGO_FAMILIA"), grupo = campo("CODIGO_GRUPO");
    if (!Vazio(familia) && !Vazio(grupo)) {
        // The group is looked up together with its family, so both must be filled in for the check
        // to run. The 'f' format with no decimals writes family 1000000 as "1000000"; the default
        // format would give "1e+06".
        const QVariant ativo = BuscaValor(
            QStringLiteral("ZELTA_MAT.GRUPO"), QStringLiteral("ATIVO"),
            QStringLiteral("CODIGO_GRUPO"), grupo,
            QStringLiteral("CODIGO_FAMILIA = ") + QString::number(familia.toDouble(), 'f', 0));
        // An explicit 0 blocks the save. A null, from a group not found or a flag not set, passes.
        if (!ativo.isNull() && ativo.toInt() == 0)
            Erro(tr("ATENÇÃO: O grupo informado não está ativo !"));
    }
    // 4. The return type of the current company.
    const QVariant devolucao = campo("CODIGO_TIPO_DEVOLUCAO");
    if (Vazio(devolucao)) {
        define("TIPO_DEVOLUCAO_DEFAULT", QVariant());
    } else {
        // The search is limited to the current company, so a code that exists under another
        // company alone counts as missing. Unlike the tax codes above, a missing key stops the
        // save here instead of being cleared.
        const QVariant id =
            BuscaValor(QStringLiteral("ZELTA_MAT.TIPO_DEVOLUCAO"),
                       QStringLiteral("ID_TIPO_DEVOLUCAO"), QStringLiteral("CODIGO"), devolucao,
                       QStringLiteral("CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA"));
        if (id.isNull())
            Erro(tr("ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !"));
        define("TIPO_DEVOLUCAO_DEFAULT", id);
    }
    // 5. The fiscal classification's key and NCM.
    const QVariant classificacao = campo("CODIGO_CLASSIFICACAO_FISCAL");
    // One lookup brings both the key and the NCM; a null record stands for a blank code as well as
    // for one not found.
    auto cf = Vazio(classificacao)
                  ? nullptr
                  : BuscaRegistro(QStringLiteral("ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                                  QStringLiteral("ID_CLASSIFICACAO_FISCAL, CODIGO_NCM"),
                                  QStringLiteral("CODIGO_CLASSIFICACAO"), classificacao);
    define("ID_CLASSIFICACAO_FISCAL",
           cf ? QVariant(cf->valor(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))) : QVariant());
    // Without a record the key is cleared but this field keeps its value.
    if (cf) define("CLASSIFICACAO_FISCAL", cf->valor(QStringLiteral("CODIGO_NCM")));
    // 6. The transfer ICMS group.
    const QVariant grupoIcms = campo("CODIGO_GRUPO_ICMS");
    define("SEQUENCIAL_GRUPO_ICMS",
           Vazio(grupoIcms) ? QVariant()
                            : BuscaValor(QStringLiteral("ZELTA_VEN.GRUPO_ICMS"),
                                         QStringLiteral("SEQUENCIAL_GRUPO_ICMS"),
                                         QStringLiteral("CODIGO_GRUPO_ICMS"), grupoIcms));
    // 7. The default warehouse.
    if (Vazio(campo("CODIGO_ALMOXARIFADO"))) {
        // This holds for every kind, since the kind is not tested. The stock step after the post
        // builds on the warehouse given here.
        plat::MessageBox(tr("É obrigatório informar o Almoxarifado Padrão!"), kAdvertencia,
                         plat::MB_ICONWARNING);
        PosicionaFoco(TS_Estoque, CODIGO_ALMOXARIFADO);
        plat::Abort();
    }
    // 8 and 9. The fuel-agency code and the immune paper.
    const QString anp = campo("CODIGO_PRODUTO_ANP").toString();
    // An empty code is accepted, any other must have exactly nine characters. The text is not
    // trimmed, so blanks count towards the nine.
    if (!anp.isEmpty() && anp.size() != 9) {
        PosicionaFoco(TS_EFD, CODIGO_PRODUTO_ANP);
        Erro(tr("O código de produto ANP deve ter 9 posições! Por favor, verifique!"));
    }
    if (anp.isEmpty()) {
        // These two describe the agency code, so they are emptied along with it.
        define("ANP_PERCENTUAL_MIXGN", QVariant());
        define("DESCRICAO_PRODUTO_ANP", QVariant());
    }
    // The number is kept for immune paper alone; a null flag reads as 0 and clears it too.
    if (campo("PAPEL_IMUNE").toInt() == 0) define("NUMERO_RECOPI", QVariant());
    // 10. Weights of what is not a service.
    if (tipo != QLatin1String("S")) {
        // The nulls are tested apart from the numbers, though a null also reads as 0 when the
        // field to focus is chosen. Net 0 with gross 5 leads to the net weight; net 2 with gross 0
        // leads to the gross weight.
        const QVariant liquido = campo("PESO_LIQUIDO"), bruto = campo("PESO_BRUTO");
        if (liquido.isNull() || bruto.isNull() || liquido.toDouble() <= 0 ||
            bruto.toDouble() <= 0) {
            plat::MessageBox(tr("O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e "
                                "maior que zero!"),
                             kAdvertencia, plat::MB_ICONWARNING);
            PosicionaFoco(TS_Geral, liquido.toDouble() <= 0 ? PESO_LIQUIDO : PESO_BRUTO);
            plat::Abort();
        }
    }
    // 11. EFD type and NCM of a material.
    if (tipo == QLatin1String("M")) {
        const QString efd = campo("CODIGO_TIPO_EFD").toString().trimmed();
        if (efd.isEmpty())
            Erro(tr("É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!"));
        const QString ncm = campo("CODIGO_NCM").toString().trimmed();
        // "T" asks for the NCM on every material of kind "M", "O" asks for it unless the EFD type
        // is in the list below, and other values ask for nothing. Under "O", type "07" without an
        // NCM passes while "01" without one is stopped.
        const QString obrigatorio = LeConfiguracao(QStringLiteral("obrigatorio_ncm")).toString();
        if (obrigatorio == QLatin1String("T") && ncm.isEmpty())
            Erro(tr(
                "Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na "
                "Aba Geral. Por favor, verifique!"));
        // The types are compared as text, so the leading zero matters: "7" is not in the list.
        static const QStringList semNcm{QStringLiteral("07"), QStringLiteral("08"),
                                        QStringLiteral("09"), QStringLiteral("10"),
                                        QStringLiteral("99")};
        if (obrigatorio == QLatin1String("O") && !semNcm.contains(efd) && ncm.isEmpty())
            Erro(tr(
                "Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do "
                "Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba "
                "Geral!"));
    }
    // 12. Integration marking.
    bool observado = inserindo;
    // A new row is marked whatever it holds; an existing one is marked when one of these six
    // fields differs from its old value.
    for (const char* nome : {"NOME", "CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_ALMOXARIFADO",
                             "CODIGO_UNIDADE_MEDIDA", "TIPO_MATERIAL"})
        observado = observado || Mudou(q.fieldByName(QLatin1String(nome)));
    if (observado && tipo != QLatin1String("S")) {
        // The mark is raised here and not lowered when nothing changed, so a change still waiting
        // from an earlier post is not forgotten. PostaIntegracao lowers it after a successful
        // send.
        Tipo_Operacao = inserindo ? QStringLiteral("I") : QStringLiteral("U");
        EnviaWebHooks = QStringLiteral("S");
    }
    // 13. A family that allows negative stock.
    plat::Field& fFamilia = q.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
    // A first choice of family gives no warning; the old and the new one must both be filled in.
    if (Mudou(fFamilia) && !Vazio(fFamilia.oldValue()) && !Vazio(familia)) {
        auto permite = [](const QVariant& f) {
            return BuscaValor(QStringLiteral("ZELTA_MAT.FAMILIA"),
                              QStringLiteral("PERMITE_ESTOQUE_NEGATIVO"),
                              QStringLiteral("CODIGO_FAMILIA"), f)
                .toInt();
        };
        // The user is told when the move is from a family that does not allow negative stock to
        // one that does. It is information and the save goes on.
        if (permite(fFamilia.oldValue()) == 0 && permite(familia) == 1)
            plat::MessageDlg(tr("Atenção! Esta Família, permite Estoque Negativo, Cuidado!!!"),
                             plat::MsgDlgType::Information, plat::mbOK);
    }
    // 14. The classification's validity.
    const QVariant idClassificacao = campo("ID_CLASSIFICACAO_FISCAL");
    if (!Vazio(idClassificacao) && (tipo == QLatin1String("M") || tipo == QLatin1String("S"))) {
        // The key read here may have been set a moment ago by step 5, so the check applies to the
        // classification about to be saved. Kinds other than "M" and "S" skip it.
        auto Q_ValidaVigencia =
            Executa({QStringLiteral("SELECT /*PRG# 1733*/ FIM_VIGENCIA, INICIO_VIGENCIA, "
                                    "CODIGO_NCM, ID_CLASSIFICACAO_FISCAL"),
                     QStringLiteral("  FROM ZELTA_FIS.CLASSIFICACAO_FISCAL"),
                     QStringLiteral(" WHERE ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL")},
                    {{QStringLiteral("ID_CLASSIFICACAO_FISCAL"), idClassificacao}}, true);
        const QVariant fim =
            Q_ValidaVigencia->isEmpty()
                ? QVariant()
                : Q_ValidaVigencia->fieldByName(QStringLiteral("FIM_VIGENCIA")).value();
        // A classification with no end date has no limit and passes; the start date is not
        // compared.
        if (!fim.isNull() && DataHoraServidor() > fim.toDateTime()) {
            plat::MessageDlg(
                tr("O NCM ") +
                    Q_ValidaVigencia->fieldByName(QStringLiteral("CODIGO_NCM")).asString() +
                    (tipo == QLatin1String("S") ? tr(" informado para o Serviço <")
                                                : tr(" informado para o Material <")) +
                    campo("CODIGO_MATERIAL").toString() + QStringLiteral("-") +
                    campo("NOME").toString() + tr("> com o término <") +
                    fim.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                    tr("> está fora da vigência, por favor, verifique!"),
                plat::MsgDlgType::Warning, plat::mbOK);
            plat::Abort();
        }
    }
}

// Works through the rows that depend on the material, still inside the transaction, so an Abort
// here reaches the save as an exception before the commit. The product rows are handled first,
// then the material row is written, and the stock row comes last because it refers to the
// material.
void TF_Material_Detalhe::Q_MaterialAfterPost(plat::Query& q) {
    // Only a save runs these steps: the list window posts nothing else.
    if (!q.database()->inTransaction()) return;
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    const QString tipo = q.fieldByName(QStringLiteral("TIPO_MATERIAL")).asString();
    const bool faturamento = q.fieldByName(QStringLiteral("HABILITA_FATURAMENTO")).asInteger() == 1;
    // 1. The EFD type of any kind.
    if (Vazio(q.fieldByName(QStringLiteral("CODIGO_TIPO_EFD")).value())) {
        // The check before posting asks this of kind "M"; here it covers the remaining kinds too.
        plat::MessageDlg(tr("O campo \"TIPO\" da aba EFD precisa ser informado, verifique !"),
                         plat::MsgDlgType::Warning, plat::mbOK);
        PosicionaFoco(TS_EFD, CODIGO_TIPO_EFD);
        plat::Abort();
    }
    // 2. The product rows follow the name.
    plat::Field& nome = q.fieldByName(QStringLiteral("NOME"));
    QVariant descricaoFaturamento;
    if ((tipo == QLatin1String("P") || (tipo == QLatin1String("M") && faturamento)) &&
        Mudou(nome)) {
        // The full name goes to the description and its first 60 characters to the billing
        // description: a name of 75 characters loses its last 15 there.
        Executa(
            {QStringLiteral("UPDATE /*PRG# 1733*/ ZELTA_VEN.PRODUTO"),
             QStringLiteral(
                 "   SET DESCRICAO = :NOME, DESCRICAO_FATURAMENTO = SUBSTR(:NOME, 1, 60)"),
             QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL")},
            {{QStringLiteral("NOME"), nome.value()}, {QStringLiteral("CODIGO_MATERIAL"), codigo}});
        // The same 60-character cut is kept for the product rows held by the editor. It stays null
        // when the name did not change, which SegueMaterial receives as it is.
        descricaoFaturamento = nome.asString().left(60);
    }
    // 3. A billable material's product rows take its bar code and classification.
    if (tipo == QLatin1String("M") && faturamento)
        Linhas_Produto->SegueMaterial(q, descricaoFaturamento);
    // 4. The material row is written now, so that the rows that refer to it can follow; it
    // stays marked written in this transaction only, so a rollback leaves it to be saved again.
    q.applyCurrent();
    // 5. The default warehouse's stock row.
    const QVariant almoxarifado = q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
    if (!Vazio(almoxarifado)) {
        // An existing stock row is left untouched. If the default warehouse moves from 1 to 2, a
        // row for 2 is added when missing and the row for 1 remains.
        auto Q_VerificaEstoqueAlmoxarifado =
            Executa({QStringLiteral("SELECT /*PRG# 1733*/ * FROM ZELTA_MAT.ESTOQUE"),
                     QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material AND "
                                    "CODIGO_ALMOXARIFADO = :codigo_almoxarifado")},
                    {{QStringLiteral("codigo_material"), codigo},
                     {QStringLiteral("codigo_almoxarifado"), almoxarifado}},
                    true);
        if (Q_VerificaEstoqueAlmoxarifado->isEmpty()) {
            // The new row copies the unit, identification and XYZ class that the material has at
            // this moment.
            Executa({QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.ESTOQUE"),
                     QStringLiteral("  (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                    "CODIGO_UNIDADE_MEDIDA, CODIGO_IDENTIFICACAO, XYZ)"),
                     QStringLiteral(
                         "VALUES (:CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_UNIDADE_MEDIDA,"),
                     QStringLiteral("        :CODIGO_IDENTIFICACAO, :XYZ)")},
                    {{QStringLiteral("CODIGO_MATERIAL"), codigo},
                     {QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifado},
                     {QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                      q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value()},
                     {QStringLiteral("CODIGO_IDENTIFICACAO"),
                      q.fieldByName(QStringLiteral("CODIGO_IDENTIFICACAO")).value()},
                     {QStringLiteral("XYZ"), q.fieldByName(QStringLiteral("XYZ")).value()}});
            // The addressing list was read before this insert, so it is closed, given the material
            // code and read again. A hidden editor has no list to refresh.
            if (Visivel()) {
                Q_Enderecamento->close();
                Q_Enderecamento->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
                Q_Enderecamento->open();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// The commit hook

void TF_Material_Detalhe::GravaFornecedoresDoGrupo() {
    const QVariant codigo = Campo(QStringLiteral("CODIGO_MATERIAL"));
    // The suppliers are read again from the database, so the test for an empty list looks at what
    // is stored under this code. A material that already has even one supplier is left as it is.
    Q_Fornecimento->close();
    Q_Fornecimento->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
    Q_Fornecimento->open();
    if (!Q_Fornecimento->isEmpty()) return;
    Executa(
        {QStringLiteral("INSERT /*PRG# 1733*/ INTO ZELTA_MAT.MATERIAL_FORNECEDOR"),
         QStringLiteral(
             "  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO,"),
         QStringLiteral("   CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)"),
         QStringLiteral("SELECT ZELTA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, GF.CODIGO_FORNECEDOR, "
                        ":CODIGO_MATERIAL,"),
         QStringLiteral("       :NOME, :CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR"),
         QStringLiteral("  FROM ZELTA_MAT.GRUPO_FORNECEDOR GF"),
         QStringLiteral(
             " WHERE GF.CODIGO_FAMILIA = :CODIGO_FAMILIA AND GF.CODIGO_GRUPO = :CODIGO_GRUPO"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL_FORNECEDOR MF"),
         QStringLiteral("                    WHERE MF.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
         QStringLiteral("                      AND MF.CODIGO_FORNECEDOR = GF.CODIGO_FORNECEDOR)"),
         QStringLiteral(" ORDER BY GF.CODIGO_FORNECEDOR")},
        {{QStringLiteral("CODIGO_MATERIAL"), codigo},
         {QStringLiteral("NOME"), Campo(QStringLiteral("NOME"))},
         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))},
         {QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"), codigo.toString()},
         {QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA"))},
         {QStringLiteral("CODIGO_GRUPO"), Campo(QStringLiteral("CODIGO_GRUPO"))}});
    // Executa works past this query, so the list must be reopened to show what the table holds.
    Q_Fornecimento->close();
    Q_Fornecimento->open();
}

// Sends the saved material to the integration when three conditions hold: the integration is
// configured, the operation is an insert or an update, and the mark raised before the post is
// still "S". Any failure leaves here as an exception, so the commit hook that called it fails too.
void TF_Material_Detalhe::PostaIntegracao() {
    if (!IntegracaoConfigurada(QStringLiteral("DalvessaWebhooks"), QStringLiteral("Produtos")))
        return;
    if (Tipo_Operacao != QLatin1String("I") && Tipo_Operacao != QLatin1String("U")) return;
    if (EnviaWebHooks != QLatin1String("S")) return;
    try {
        TProdutos produtos;
        // The code goes out as a plain whole number: 1234567 becomes "1234567", with no exponent
        // and no decimals.
        const QString resultado = produtos.Post_Produto(
            QString::number(Campo(QStringLiteral("CODIGO_MATERIAL")).toDouble(), 'f', 0),
            Tipo_Operacao, QStringLiteral("N"));
        // Any answer but "OK" is thrown and picked up by the general handler below, which puts the
        // integration's prefix before the text.
        if (resultado != QLatin1String("OK")) throw plat::Exception(resultado);
        // Lowered after a good answer alone, so a send that failed is tried again at the next
        // save.
        EnviaWebHooks = QStringLiteral("N");
    } catch (const plat::EAbort&) {
        // An abort passes through unchanged. In the handler below it would turn into an error
        // message.
        throw;
    } catch (const std::exception& e) {
        throw plat::Exception(tr("Erro ao comunicar com o WebHooks ") +
                              QString::fromUtf8(e.what()));
    }
}

// Does the remaining work of a save; a delete needs none of it. The integration comes last, so
// nothing is announced outside while the default unit check can still refuse the save.
void TF_Material_Detalhe::OnCommitMaterial(bool excluindo) {
    if (excluindo) return;
    GravaFornecedoresDoGrupo();
    // A save made through GravaPrincipal(1) may go through before a default conversion unit
    // exists. An ordinary save has Tag 0 and must find one.
    if (Tag != 1) {
        auto conversao = Executa(
            {QStringLiteral("SELECT /*PRG# 1733*/ 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE"),
             QStringLiteral(" WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_DEFAULT = 1")},
            {{QStringLiteral("CODIGO_MATERIAL"), Campo(QStringLiteral("CODIGO_MATERIAL"))}}, true);
        if (conversao->isEmpty())
            Erro(tr("É necessário ter uma unidade conversão marcada como default !"));
    }
    PostaIntegracao();
}

void TF_Material_Detalhe::Grava() {
    // If the base save throws, nothing below runs: the list is not reread, and the kind and the
    // code stay open to change.
    TF_DetailGrid2::Grava();
    // The list shows the material once per product row: every one of them shows what was
    // saved, so that a later save through another writes nothing old back. A save inside a
    // caller's transaction is not final yet.
    plat::Query* q = DS_Material->dataSet();
    if (q && !q->database()->inTransaction())
        materiais::ReleLinhasMaterial(*q,
                                      q->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    // Saved: the material keeps its kind and its code from now on.
    TIPO_MATERIAL->setReadOnly(true);
    CODIGO_MATERIAL->setEnabled(false);
}

// Saves the material in the middle of an edit and returns to editing, so the user can carry on
// with the same row.
void TF_Material_Detalhe::GravaPrincipal(int tag) {
    plat::Query* q = DS_Material->dataSet();
    Tag = tag;
    // The guard puts Tag back to 0 even when the save throws; otherwise the next ordinary save
    // would skip the default unit check.
    auto volta = qScopeGuard([this] { Tag = 0; });
    // A row that is merely being browsed is put into edit first, so the save has an open row to
    // post.
    if (q->state() != plat::DataSetState::Edit && q->state() != plat::DataSetState::Insert)
        Altera();
    Grava();
    Altera();
}

// ---------------------------------------------------------------------------------------
// Delete, "Novo" and close

void TF_Material_Detalhe::Q_MaterialBeforeDelete(plat::Query& q) {
    // Every product and stock row of the material goes in the delete's transaction; a row the
    // database refuses (still referenced) stops the whole delete. The other satellite rows
    // go with the material (the database cascades them).
    const QVariantMap codigo{{QStringLiteral("CODIGO_MATERIAL"),
                              q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}};
    // These rows go first because they refer to the material. An exception from either statement
    // stops the delete while the material row is still there.
    Executa({QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_VEN.PRODUTO WHERE CODIGO_MATERIAL = "
                            ":CODIGO_MATERIAL")},
            codigo);
    Executa({QStringLiteral("DELETE /*PRG# 1733*/ FROM ZELTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = "
                            ":CODIGO_MATERIAL")},
            codigo);
}

bool TF_Material_Detalhe::ProdutoPrincipalSemCota() {
    // The cheap tests come first, so other kinds and materials without products cost no query.
    if (Tipo() != QLatin1String("P") || !Q_Produto->active() || Q_Produto->isEmpty()) return false;
    const QVariant exige =
        BuscaValor(QStringLiteral("ZELTA_MAT.FAMILIA"), QStringLiteral("OBRIGATORIO_CONTROLE_COTA"),
                   QStringLiteral("CODIGO_FAMILIA"), Campo(QStringLiteral("CODIGO_FAMILIA")));
    // A family not found, or with a null flag, reads as 0 and asks for no quotas.
    if (exige.toInt() != 1) return false;
    // Quotas count when they belong to a product with QUANTIDADE_CAIXA = 1. A material with quotas
    // on its box of 12 alone is still reported as lacking them.
    auto cotas = Executa(
        {QStringLiteral(
             "SELECT /*PRG# 1733*/ 1 FROM ZELTA_VEN.COTA_VENDA_PRODUTO C, ZELTA_VEN.PRODUTO P"),
         QStringLiteral(" WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
         QStringLiteral("   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND P.QUANTIDADE_CAIXA = 1")},
        {{QStringLiteral("CODIGO_MATERIAL"), Campo(QStringLiteral("CODIGO_MATERIAL"))}}, true);
    return cotas->isEmpty();
}

void TF_Material_Detalhe::B_NovoClick() {
    // Erro throws, so the base step that starts the next material is not reached while quotas are
    // missing.
    if (ProdutoPrincipalSemCota())
        Erro(tr("ATENÇÃO: É necessário configurar as cotas para o produto principal !"));
    TF_DetailGrid2::B_NovoClick();
}

void TF_Material_Detalhe::Novo() {
    TF_DetailGrid2::Novo();
    // A mark left by the material just closed must not be taken for a change in the new one.
    EnviaWebHooks = QStringLiteral("N");
}

// Returns true when the editor may close. Kind "P" must first meet its rules on quotas and on the
// main unit, or have no product at all, in which case the user is asked whether the material may
// be deleted. The other kinds leave early.
bool TF_Material_Detalhe::FormClose() {
    // The guard resets both values on every way out of this method, early returns included.
    auto limpa = qScopeGuard([this] {
        Tipo_Operacao = QStringLiteral("N");
        EnviaWebHooks = QStringLiteral("N");
    });
    plat::Query* q = DS_Material->dataSet();
    const QString tipo = Tipo();
    auto descarta = [q] {
        if (q && q->active()) {
            // The edit in progress is cancelled first, then the rows already posted to the cache;
            // cancel() alone would leave the latter waiting to be written.
            q->cancel();
            if (q->updatesPending()) q->cancelUpdates();
        }
    };
    // Materials and services close without a question: what was not saved is dropped, the
    // cache included, so that no later save of the list writes it. A use that may not write
    // closes the same way whatever the kind: a close step that needs a write is skipped.
    if (tipo != QLatin1String("P") || UsoSomenteLeitura(this)) {
        descarta();
        return true;
    }
    // The result is collected instead of returned at once, so one attempt to close can report both
    // the missing quotas and the missing main unit.
    bool fecha = true;
    if (ProdutoPrincipalSemCota()) {
        plat::MessageDlg(tr("ATENÇÃO: É necessário configurar as cotas para o produto principal !"),
                         plat::MsgDlgType::Error, plat::mbOK);
        fecha = false;
    }
    if (Q_Produto->active() && !Q_Produto->isEmpty()) {
        const QString unidade = Campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toString();
        // At least one product must be sold in the material's own unit: with unit "UN", products
        // in "CX" and "UN" pass, while "CX" alone does not. The loop runs to the end and leaves
        // the product list on its last position.
        bool temPrincipal = false;
        for (Q_Produto->first(); !Q_Produto->eof(); Q_Produto->next())
            temPrincipal =
                temPrincipal ||
                Q_Produto->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString() ==
                    unidade;
        if (!temPrincipal) {
            plat::MessageDlg(
                tr("ATENÇÃO! É necessário definir um produto com a unidade de venda igual "
                   "a unidade principal!"),
                plat::MsgDlgType::Error, plat::mbOK);
            fecha = false;
        }
    } else if (fecha) {
        // Entered to alter without the delete right, the material is not deleted: it stays
        // as it was saved, and the editor closes.
        if (!Inserindo() && !UsoPermiteExcluirRegistro(this)) {
            // The delete right matters for a material already in the database; a new one is just
            // dropped further down.
            plat::MessageDlg(plat::writeRefusalText(plat::WriteKind::Delete),
                             plat::MsgDlgType::Warning, plat::mbOK);
            descarta();
            return true;
        }
        // Any answer but yes keeps the editor open with nothing discarded.
        if (plat::MessageDlg(
                tr("Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?"),
                plat::MsgDlgType::Confirmation, plat::mbYesNo) != plat::mrYes)
            return false;
        if (Inserindo()) {
            // The material was not written yet, so emptying the cache removes it and no database
            // delete is needed.
            q->cancel();
            q->cancelUpdates();
            return true;
        }
        // Unsaved changes are dropped before the delete, so it works on the row as it was read.
        // The handler before the delete then takes the product and stock rows along.
        q->cancel();
        q->cancelUpdates();
        ExcluiAtual(q);
        return true;
    }
    if (!fecha) {
        // The editor stays open, so a row left browsing is put back into edit for the user to
        // correct. A row already in edit or insert keeps its state.
        if (q->state() == plat::DataSetState::Browse) Altera();
        return false;
    }
    // With the rules for kind "P" met, the base class decides about closing.
    return TF_DetailGrid2::FormClose();
}

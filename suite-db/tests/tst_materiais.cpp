// The material data model as the database keeps it: the situation that follows the blocking
// history, the defaults of new rows and observations, the change logs of materials and
// products, the views the windows read, who sees which group's materials, and a demo in
// which every material can be saved by its editor as it stands.
#include <QDateTime>
#include <QtTest>

#include "suite-db/tests/sql_support.h"
#include "tests/support/TestDatabase.h"

using namespace supr::test::suitedb;

namespace {

// As the list window records a block or an unblock: the whole row from the reason.
const char* const kBloquear =
    "insert into zelta_mat.historico_bloqueio_material (id_historico_bloqueio_material, "
    "codigo_material, data, motivo, tipo, usuario, id_motivo_bloqueio_material) "
    "select nextval('zelta_mat.sq_historico_bloqueio_material'), ?, zelta.sysdate(), descricao, "
    "tipo, zelta.db_user(), id_motivo_bloqueio_material "
    "from zelta_mat.motivo_bloqueio_material where id_motivo_bloqueio_material = ?";

// The join of the materials list: the pairs the connected user may maintain.
const char* const kListados =
    "select count(*) from zelta_mat.v_material m "
    "join zelta_mat.grupo_usuario gu on gu.codigo_familia = m.codigo_familia "
    "and gu.codigo_grupo = m.codigo_grupo and gu.usuario = trim(zelta.db_user()) "
    "and gu.manutencao = 1 where m.codigo_familia = ? and m.codigo_grupo = ?";

}  // namespace

// Qt Test runs these slots in the order they are declared, and nothing here is rolled back: what
// one test writes is there for the tests after it. The check of the untouched demo therefore
// stands first, and a new test must not disturb the materials and products that later ones compare
// by exact values, such as 1003, 1009 or product 3.
class TstMateriais : public QObject {
    Q_OBJECT
    supr::test::TestDatabase db_;
    QSqlDatabase host_;

    // An unknown code gives an empty string, which matches neither D nor B, so a missing material
    // fails the comparison instead of passing for an active one.
    QString situacao(int codigo) {
        return value(host_, "select situacao from zelta_mat.material where codigo_material = ?",
                     {codigo})
            .toString();
    }

private slots:
    void initTestCase() {
        host_ = db_.connection();
        // SET ROLE changes whose privileges apply while the session's login stays the same. The
        // tests below still expect MARIA as the user that the database records. Sessions from
        // loginAs do not get this role.
        exec(host_, "set role zelta_user");
    }
    void cleanupTestCase() { closeLogins(); }

    void demoMaterialsCanBeSaved_data() {
        QTest::addColumn<QString>("offenders");  // codes that break the rule
        // Each query selects a single column naming the offenders, so a correct demo returns no
        // rows. Here a net weight of 1 with a gross weight of 1.08 passes, and a gross weight of
        // 0.9 would be listed. Kind S is exempt.
        QTest::newRow("weights") << "select codigo_material from zelta_mat.material where "
                                    "tipo_material <> 'S' and not (peso_liquido > 0 and "
                                    "peso_bruto >= peso_liquido)";
        QTest::newRow("EFD type")
            << "select codigo_material from zelta_mat.material where id_tipo_item_efd is null";
        // The left join keeps materials whose classification is missing, so they are reported too.
        // A null end of validity does not count as expired, because the comparison with it is not
        // true. "is distinct from" treats null as a value, so an NCM present on one side only is a
        // mismatch.
        QTest::newRow("classification in force")
            << "select m.codigo_material from zelta_mat.material m left join "
               "zelta_fis.classificacao_fiscal c using (id_classificacao_fiscal) where "
               "c.id_classificacao_fiscal is null or c.fim_vigencia < zelta.sysdate() or "
               "m.classificacao_fiscal is distinct from c.codigo_ncm";
        QTest::newRow("active group")
            << "select m.codigo_material from zelta_mat.material m join zelta_mat.grupo g "
               "using (codigo_familia, codigo_grupo) where g.ativo <> 1";
        // The join uses the warehouse named on the material itself; a stock row in some other
        // warehouse does not satisfy it.
        QTest::newRow("stock row of the default warehouse")
            << "select m.codigo_material from zelta_mat.material m left join zelta_mat.estoque e "
               "using (codigo_material, codigo_almoxarifado) where e.codigo_material is null";
        // A default conversion in another unit is not enough: the same row must carry the default
        // flag and the material's own unit.
        QTest::newRow("default conversion")
            << "select codigo_material from zelta_mat.material m where not exists (select 1 "
               "from zelta_mat.conversao_unidade c where c.codigo_material = m.codigo_material "
               "and c.unidade_default = 1 and c.unidade_medida_conversao = "
               "m.codigo_unidade_medida)";
        // The three conditions must meet in one product row: this material, a box quantity of 1
        // and the material's unit. Two rows that each satisfy half of them do not count.
        QTest::newRow("main product in the main unit")
            << "select codigo_material from zelta_mat.material m where tipo_material = 'P' and "
               "not exists (select 1 from zelta_ven.produto p where p.codigo_material = "
               "m.codigo_material and p.quantidade_caixa = 1 and p.codigo_unidade_medida = "
               "m.codigo_unidade_medida)";
        // Comparing the count with 1 catches both ends: a billed material with no product row and
        // one with two or more.
        QTest::newRow("one billing row")
            << "select codigo_material from zelta_mat.material m where habilita_faturamento = 1 "
               "and (select count(*) from zelta_ven.produto p where p.codigo_material = "
               "m.codigo_material) <> 1";
        // The offenders listed here are product keys, not material codes. The weight rule is the
        // one used for materials, again with kind S exempt.
        QTest::newRow("product rows complete")
            << "select p.sequencial_produto from zelta_ven.produto p join zelta_mat.material m "
               "using (codigo_material) where p.especie_volume is null or "
               "p.sequencial_grupo_icms is null or p.sequencial_linha is null or "
               "p.id_classificacao_fiscal is null or (m.tipo_material <> 'S' and not "
               "(p.peso_liquido > 0 and p.peso_bruto >= p.peso_liquido)) or "
               "(m.tipo_material = 'P' and trim(p.codigo_barra) is null)";
        // Rows of the same product code may share a bar code; only a bar code spread over two or
        // more distinct product codes is an offender. The codes listed are the bar codes
        // themselves.
        QTest::newRow("bar code of one product code")
            << "select codigo_barra from zelta_ven.produto where codigo_barra is not null "
               "group by codigo_barra having count(distinct codigo_produto) > 1";
        // The latest row is the one with the newest date, and among equal dates the one with the
        // highest key. A material without history must be D. The blocking test further down
        // exercises the same rule step by step.
        QTest::newRow("situation of the latest history row")
            << "select m.codigo_material from zelta_mat.material m where m.situacao <> "
               "coalesce((select h.tipo from zelta_mat.historico_bloqueio_material h where "
               "h.codigo_material = m.codigo_material order by h.data desc, "
               "h.id_historico_bloqueio_material desc limit 1), 'D')";
    }
    // Every demo material passes its editor's save checks unchanged (before the tests below
    // add rows of their own).
    void demoMaterialsCanBeSaved() {
        QFETCH(QString, offenders);
        // The alias s(x) renames the query's only column, so the rows can be written with whatever
        // column they need, and the cast lets numbers and texts be joined alike. string_agg over
        // no rows is null, which coalesce turns into the empty string expected. On failure the
        // message lists the offending codes, separated by commas.
        QCOMPARE(value(host_, "select coalesce(string_agg(x::text, ','), '') from (" + offenders +
                                  ") s(x)")
                     .toString(),
                 QString());
    }

    // Enough of everything: the three kinds, blocked ones among them, and active reasons of
    // both types.
    void demoShape() {
        QVERIFY(value(host_, "select count(*) from zelta_mat.material").toInt() >= 300);
        // bool_or is true when at least one row of the group meets the condition, so each kind
        // needs a blocked and an unblocked material.
        QCOMPARE(rows(host_,
                      "select tipo_material, bool_or(situacao = 'B'), bool_or(situacao = 'D') "
                      "from zelta_mat.material group by 1 order by 1"),
                 QString("M|true|true;P|true|true;S|true|true"));
        // At least two active reasons of each type are required; a type without any would drop out
        // of the result and fail the comparison as well.
        QCOMPARE(rows(host_,
                      "select tipo, count(*) > 1 from zelta_mat.motivo_bloqueio_material "
                      "where ativo = 1 group by 1 order by 1"),
                 QString("B|true;D|true"));
    }

    // Block, unblock, both within one second, and a row dated before the latest: the
    // situation is always the type of the latest row, and the row keeps the reason as it was.
    void situacaoFollowsTheBlockingHistory() {
        QCOMPARE(situacao(1003), QString("D"));
        // The binds are the material and then the reason; the reason's own type decides whether
        // this blocks or unblocks. The query after it expects a single history row, so 1003 must
        // start without any.
        exec(host_, kBloquear, {1003, 1});
        QCOMPARE(situacao(1003), QString("B"));
        QCOMPARE(rows(host_,
                      "select motivo, tipo, usuario from zelta_mat.historico_bloqueio_material "
                      "where codigo_material = 1003"),
                 QString("Material descontinuado pelo fornecedor|B|MARIA"));

        // The reason is reworded after it was used. The history keeps the old wording in the check
        // below because the insert copied the text instead of only pointing at the reason.
        exec(host_,
             "update zelta_mat.motivo_bloqueio_material set descricao = 'Outro texto' "
             "where id_motivo_bloqueio_material = 1");
        exec(host_, kBloquear, {1003, 5});
        QCOMPARE(situacao(1003), QString("D"));
        QCOMPARE(rows(host_,
                      "select motivo, tipo from zelta_mat.historico_bloqueio_material "
                      "where codigo_material = 1003 order by id_historico_bloqueio_material"),
                 QString("Material descontinuado pelo fornecedor|B;Fornecedor regularizado|D"));

        // One transaction, one SYSDATE: the later key is the latest action.
        exec(host_, "begin");
        // Reason 2 blocks and reason 6 unblocks with the same date, so the date cannot tell them
        // apart and the key has to: D is the right result, B would mean the first row won.
        exec(host_, kBloquear, {1003, 2});
        exec(host_, kBloquear, {1003, 6});
        exec(host_, "commit");
        QCOMPARE(situacao(1003), QString("D"));
        // The material is blocked once more so that the older row inserted next, which is of type
        // D, would visibly change the situation if it were taken for the latest.
        exec(host_, kBloquear, {1003, 3});
        QCOMPARE(situacao(1003), QString("B"));

        // A row brought in with an older date is history, not the latest action.
        exec(host_,
             "insert into zelta_mat.historico_bloqueio_material (codigo_material, data, motivo, "
             "tipo, id_motivo_bloqueio_material) values (1003, timestamp '2020-01-01 00:00:00', "
             "'Importado', 'D', 5)");
        // This row was inserted last but is dated 2020, so the date outranks the order of arrival.
        // The situation has changed five times by now: D to B, B to D, D to B, B to D and D to B.
        // The log below must hold just those, three D|B and two B|D, with no entry for the
        // imported row.
        QCOMPARE(situacao(1003), QString("B"));

        // The situation's changes reach the change log like any other column's.
        QCOMPARE(rows(host_,
                      "select valor_anterior, valor_atual from zelta.parametro_log where "
                      "nome_tabela = 'ZELTA_MAT.MATERIAL' and chave_tabela = '1003' and "
                      "nome_campo = 'SITUACAO' order by valor_anterior, valor_atual"),
                 QString("B|D;B|D;D|B;D|B;D|B"));
    }

    void newMaterialDefaults_data() {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");  // kind, situation
        // Columns and values are SQL fragments that begin with their own comma, so empty ones
        // leave a statement with only the code and the name.
        QTest::newRow("nothing given") << ""
                                       << ""
                                       << "M|D";
        QTest::newRow("blocked copy") << ", tipo_material, situacao"
                                      << ", 'P', 'B'"
                                      << "P|B";
        // A column default applies only to a column left out of the insert, not to one given as
        // null. This case therefore needs the database to replace the null itself.
        QTest::newRow("nulls named") << ", tipo_material, situacao"
                                     << ", null, null"
                                     << "M|D";
    }
    // A new row is active unless it brings its situation, as a copy does; no kind is M.
    void newMaterialDefaults() {
        QFETCH(QString, columns);
        QFETCH(QString, values);
        QFETCH(QString, expected);
        // Each data row takes a fresh code from the sequence, so the inserts do not collide and
        // the row can be read back by that code.
        const int codigo = value(host_, "select nextval('zelta_mat.sq_codigo_material')").toInt();
        // The arg calls fill %1, %2 and %3 in turn. For the blocked copy the statement ends up
        // with the columns codigo_material, nome, tipo_material, situacao and the values code,
        // 'NOVO', 'P', 'B'.
        exec(host_, QString("insert into zelta_mat.material (codigo_material, nome%1) "
                            "values (%2, 'NOVO'%3)")
                        .arg(columns)
                        .arg(codigo)
                        .arg(values));
        QCOMPARE(rows(host_,
                      "select tipo_material, situacao from zelta_mat.material "
                      "where codigo_material = ?",
                      {codigo}),
                 expected);
    }

    // The database dates and signs a new observation; a copied one keeps its own.
    void observationDefaults() {
        exec(host_,
             "insert into zelta_mat.observacao_material (id_observacao_material, codigo_material, "
             "observacao) values (nextval('zelta_mat.sq_observacao_material'), 1002, 'NOVA')");
        // The difference is taken in seconds and may lie up to a minute either way, since the
        // clock moves on between the insert and this query.
        QCOMPARE(rows(host_,
                      "select usuario, abs(extract(epoch from zelta.sysdate() - data)) < 60 "
                      "from zelta_mat.observacao_material where observacao = 'NOVA'"),
                 QString("MARIA|true"));
        exec(host_,
             "insert into zelta_mat.observacao_material (id_observacao_material, codigo_material, "
             "data, usuario, observacao) values (nextval('zelta_mat.sq_observacao_material'), "
             "1002, timestamp '2025-02-03 04:05:06', 'JOAO', 'COPIADA')");
        // JOAO and the 2025 date must survive although the session is MARIA's: the defaults fill
        // gaps and do not overwrite.
        QCOMPARE(rows(host_,
                      "select usuario, to_char(data, 'DD/MM/YYYY HH24:MI:SS') "
                      "from zelta_mat.observacao_material where observacao = 'COPIADA'"),
                 QString("JOAO|03/02/2025 04:05:06"));
    }

    // A stock row takes what it leaves out from its material; what it brings stays.
    void stockRowDefaults() {
        // Warehouse 3 brings only its key columns. Unit LT, identification 2 and the XYZ class in
        // the expected row are therefore what material 1009 has to supply.
        exec(host_,
             "insert into zelta_mat.estoque (codigo_almoxarifado, codigo_material) values (3, "
             "1009)");
        // Warehouse 4 brings unit, identification and class of its own, each of which must stay.
        // Neither row names the active flag or the minimum stock, so both expect 1 and 0 there.
        exec(host_,
             "insert into zelta_mat.estoque (codigo_almoxarifado, codigo_material, "
             "codigo_unidade_medida, codigo_identificacao, xyz) values (4, 1009, 'CX', 1, 'Z')");
        // The class of warehouse 3 is read from the material when the test runs instead of being
        // written out, so the check is that the two agree, whatever the class is.
        QCOMPARE(rows(host_,
                      "select codigo_almoxarifado, codigo_unidade_medida, codigo_identificacao, "
                      "xyz, ativo, estoque_minimo from zelta_mat.estoque where codigo_material = "
                      "1009 and codigo_almoxarifado in (3, 4) order by 1"),
                 QString("3|LT|2|%1|1|0;4|CX|1|Z|1|0")
                     .arg(value(host_,
                                "select xyz from zelta_mat.material where "
                                "codigo_material = 1009")
                              .toString()));
    }

    // A product's change goes to PARAMETRO_LOG under its own key and to LOG_AUDITORIA under
    // its material, one "COLUMN:old»new" entry per changed column joined by "#".
    void productChangeLog() {
        // The net weight is assigned its own value on purpose: a column that is named in the
        // update but does not change must leave no trace in either log. Two entries are expected,
        // for the description and the gross weight.
        exec(host_,
             "update zelta_ven.produto set descricao = 'LEITE UHT 1L', peso_bruto = 2, "
             "peso_liquido = peso_liquido where sequencial_produto = 3");
        QCOMPARE(rows(host_,
                      "select nome_campo, valor_anterior, valor_atual, usuario from "
                      "zelta.parametro_log where nome_tabela = 'ZELTA_VEN.PRODUTO' and "
                      "chave_tabela = '3' order by nome_campo"),
                 QString("DESCRICAO|LEITE UHT INTEGRAL 1L|LEITE UHT 1L|MARIA;"
                         "PESO_BRUTO|1.08|2|MARIA"));
        // The key here is the material, 2002, while the query above used the product's, 3. No
        // order or limit is given: exactly one audit row is expected, with both changes packed
        // into one text.
        QCOMPARE(rows(host_,
                      "select valores1, usuario from dalvessa$aud.log_auditoria "
                      "where dono = 'ZELTA_VEN' and tabela = 'PRODUTO' and chave = '2002'"),
                 QString("DESCRICAO:LEITE UHT INTEGRAL 1L»LEITE UHT 1L#PESO_BRUTO:1.08»2|MARIA"));
        // The update did not name these two columns, so the database must have stamped them.
        QCOMPARE(rows(host_,
                      "select usuario_alteracao, data_alteracao is not null from zelta_ven.produto "
                      "where sequencial_produto = 3"),
                 QString("MARIA|true"));
    }

    // A packaging or conservation type that a product uses can be neither deleted nor
    // renumbered, a product cannot point at one that does not exist, and the error function
    // words the refusal as the module shows it.
    void productRegistryKeys_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("restricao");
        QTest::newRow("embalagem") << "embalagem"
                                   << "id_embalagem"
                                   << "FK_PRODUTO_EMBALAGEM";
        QTest::newRow("tipo de conservação") << "tipo_conservacao"
                                             << "id_tipo_conservacao"
                                             << "FK_PRODUTO_TIPO_CONSERVACAO";
    }
    void productRegistryKeys() {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, restricao);
        // Only the column name is joined in here; %1 stays open, so the same text serves for 2,
        // 999 and null below. The product with the lowest key is the one that gets changed.
        const QString produto = "update zelta_ven.produto set " + coluna +
                                " = %1 where sequencial_produto = (select min(sequencial_produto) "
                                "from zelta_ven.produto)";
        // This puts type 2 in use, so that deleting or renumbering it must run into the foreign
        // key.
        exec(host_, produto.arg(2));
        const QString dependente =
            "Registro não pode ser excluído ou alterado! Existem registros "
            "dependentes na tabela PRODUTO (restrição " +
            restricao + ").";
        // Each statement runs outside a transaction, so the refusal of the delete leaves the
        // session usable for the update, and type 2 is still there for it to try to renumber.
        for (const QString& sql :
             {"delete from zelta_ven." + tabela + " where " + coluna + " = 2",
              "update zelta_ven." + tabela + " set " + coluna + " = 99 where " + coluna + " = 2"}) {
            const QString erro = errorOf(host_, sql);
            // 23503 is PostgreSQL's state for a foreign key violation. It can be tested with
            // endsWith because errorOf puts the state last.
            QVERIFY2(erro.endsWith("[SQLSTATE 23503]"), qPrintable(sql + ": " + erro));
            // The message function receives the very text errorOf produced, server message and
            // state included, and must turn it into the sentence with the table and the
            // restriction's name in capitals.
            QCOMPARE(value(host_, "select \"zelta$pkg_erro\".mensagem_erro(?)", {erro}).toString(),
                     dependente);
        }
        QVERIFY(errorOf(host_, produto.arg(999)).endsWith("[SQLSTATE 23503]"));
        // Setting the column to null releases type 2 again. The value is spliced in as a bare
        // word, which is why null works here as well as a number.
        exec(host_, produto.arg("null"));
        // The demo leaves no product pointing at nothing.
        QCOMPARE(value(host_, "select count(*) from zelta_ven.produto p where p." + coluna +
                                  " is not null and not exists (select 1 from zelta_ven." + tabela +
                                  " t where t." + coluna + " = p." + coluna + ")")
                     .toInt(),
                 0);
    }

    // A product of kind P keeps a product code that another row already uses.
    void productCodeMayRepeat() {
        exec(host_,
             "insert into zelta_ven.produto (sequencial_produto, codigo_produto, codigo_material, "
             "descricao) values (nextval('zelta_ven.sq_produto'), '2001', 2002, 'REPETIDO')");
        // The count of 2 means the demo row that already had this code plus the one just inserted,
        // which differs from it by its sequence key.
        QCOMPARE(
            value(host_, "select count(*) from zelta_ven.produto where codigo_produto = '2001'")
                .toInt(),
            2);
    }

    // At most one default purchase unit per material.
    void oneDefaultConversion() {
        // Material 1001 already has its default, the Litro row seen below, so a second row with
        // the flag set to 1 must be refused.
        const QString erro = errorOf(host_,
                                     "insert into zelta_mat.conversao_unidade (codigo_material, "
                                     "unidade_medida_conversao, fator_conversao, unidade_default) "
                                     "values (1001, 'CX', 12, 1)");
        QVERIFY2(erro.contains("ux_conversao_unidade_default"), qPrintable(erro));
        // The same unit is accepted once the flag is left out, which shows that the refusal
        // concerned the flag and not the pair. The view then shows 0 for both the factor and the
        // flag that the insert did not name.
        exec(host_,
             "insert into zelta_mat.conversao_unidade (codigo_material, unidade_medida_conversao) "
             "values (1001, 'CX')");
        QCOMPARE(rows(host_,
                      "select fator_conversao, unidade_default, unidade_medida from "
                      "zelta_mat.v_conversao_unidade where codigo_material = 1001 order by 1"),
                 QString("0|0|Caixa;1|1|Litro"));
    }

    // V_MATERIAL: every column of the table and the names the windows show beside the codes.
    void materialView() {
        // The query lists table columns that the view lacks, so a column added to the table makes
        // this fail, with its name in the message, until the view has it too.
        QCOMPARE(value(host_,
                       "select coalesce(string_agg(column_name, ','), '') from "
                       "information_schema.columns where table_schema = 'zelta_mat' and "
                       "table_name = 'material' and column_name not in (select column_name from "
                       "information_schema.columns where table_schema = 'zelta_mat' and "
                       "table_name = 'v_material')")
                     .toString(),
                 QString());
        QCOMPARE(rows(host_,
                      "select familia, grupo, descricao_identificacao, unidade_medida, "
                      "descricao_marca, nome_almoxarifado, codigo_ncm, "
                      "codigo_classificacao_fiscal, descricao_classificacao_fiscal "
                      "from zelta_mat.v_material where codigo_material = 1009"),
                 QString("Material de Limpeza|Detergentes e sanitizantes|Material de Consumo|"
                         "Litro|Diversey|Almoxarifado Central - Laticínio|34022000|3402|"
                         "Preparações tensoativas para lavagem e limpeza, acondicionadas para "
                         "venda a retalho"));
        // The demo's service row gets values in these four columns so that the view has something
        // to look up: K must read Km, U must read Usuarios, and key 2 must give code 06 in both
        // the PIS/COFINS and the COFINS column.
        exec(host_,
             "update zelta_mat.material set tipo_servico = 'K', quantidade_servico = 'U', "
             "id_classif_pis_cofins = 2, id_classificacao_cofins = 2 where codigo_material = 3001");
        QCOMPARE(rows(host_,
                      "select descricao_tipo_servico, descricao_quantidade_servico, "
                      "codigo_atividade, descricao_atividade, codigo_pis_cofins, codigo_cofins "
                      "from zelta_mat.v_material where codigo_material = 3001"),
                 QString("Km|Usuarios|14.01|Lubrificação, limpeza, revisão, manutenção e conserto "
                         "de máquinas e equipamentos|06|06"));
    }

    // V_PRODUTO, the supplier view and the active warehouses.
    void otherViews() {
        QCOMPARE(rows(host_,
                      "select descricao_produto, codigo_linha, descricao_linha, "
                      "codigo_grupo_icms, descricao_grupo_icms, codigo_inspecao, "
                      "codigo_classificacao_fiscal from zelta_ven.v_produto "
                      "where sequencial_produto = 5"),
                 QString("PICANHA BOVINA RESFRIADA KG|BOV|Bovinos|1|Tributação Normal|4321|201"));
        QCOMPARE(rows(host_,
                      "select codigo_fornecedor, razao_social_fornecedor, "
                      "codigo_material_fornecedor from zelta_mat.v_material_fornecedor "
                      "where codigo_material = 1008 order by 1"),
                 QString("1|Embalagens Pantanal Ltda|1008;3|Papelão Ondulado Centro-Oeste "
                         "S.A.|1008;6|Caixas e Cartuchos do Brasil Ltda|1008"));
        QCOMPARE(value(host_,
                       "select string_agg(codigo_almoxarifado::text, ',' order by 1) "
                       "from zelta_mat.v_almoxarifado")
                     .toString(),
                 QString("1,2,3,4,6"));
    }

    void groupRights_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<bool>("listed");
        QTest::newRow("maria dairy") << "maria" << 1 << 1 << true;
        QTest::newRow("maria cleaning") << "maria" << 4 << 1 << true;
        // This differs from the row above only in the group, so being allowed one group of family
        // 4 must not open another.
        QTest::newRow("maria restricted") << "maria" << 4 << 3 << false;
        QTest::newRow("joao dairy") << "joao" << 3 << 1 << true;
        // The same contrast for the other user: group 1 of family 3 is listed, group 3 of that
        // family is not.
        QTest::newRow("joao meat") << "joao" << 3 << 3 << false;
        QTest::newRow("joao no upkeep") << "joao" << 4 << 2 << false;
    }
    // The list shows a group's materials only to the users who may maintain that pair.
    void groupRights() {
        QFETCH(QString, user);
        QFETCH(int, familia);
        QFETCH(int, grupo);
        QFETCH(bool, listed);
        // The group must hold materials in the table itself. Otherwise a case that expects nothing
        // to be listed would pass simply because the group is empty.
        QVERIFY(value(host_,
                      "select count(*) from zelta_mat.material where codigo_familia = ? and "
                      "codigo_grupo = ?",
                      {familia, grupo})
                    .toInt() > 0);
        // host_ is already maria's session, so only another user needs a login. joao's connection
        // is opened by his first row, reused by the next ones and closed in cleanupTestCase.
        const QSqlDatabase db = user == "maria" ? host_ : loginAs(db_.databaseName(), user);
        // The two binds follow the query's order, family then group. The user is not bound: the
        // query asks the database who is connected, so the choice of connection decides the
        // result.
        QCOMPARE(value(db, kListados, {familia, grupo}).toInt() > 0, listed);
    }

    // The list's "contains" search on the name can use the trigram index.
    void containsSearchUsesTheTrigramIndex() {
        // This setting makes sequential scans look very expensive without forbidding them, so the
        // planner takes the index whenever it can serve the search. Without it a small table could
        // be scanned in full and the test would say nothing about the index.
        exec(host_, "set enable_seqscan = off");
        const QString plan = rows(host_,
                                  "explain select codigo_material from zelta_mat.v_material "
                                  "where nome like '%DETERGENTE%'");
        // The setting would otherwise last for the whole session. It is reset before the check
        // because a failing QVERIFY2 returns from the function at once.
        exec(host_, "reset enable_seqscan");
        // EXPLAIN returns the plan as text, so finding the index's name in it is enough; on
        // failure the whole plan is printed.
        QVERIFY2(plan.contains("ix_material_nome_trgm"), qPrintable(plan));
    }
};

QTEST_MAIN(TstMateriais)
#include "tst_materiais.moc"

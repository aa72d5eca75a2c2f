// The main window "Suprimentos" on the suite database, driven as the user does: kinds,
// situations, the quick search, block and unblock through the reason dialog. Rows written
// are checked from a second session.
#include "materials/U_Copiar_Materiais.h"
#include "materials/U_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Motivo_Bloqueio.h"
#include "platform/NumericEdit.h"
#include "platform/ReportPreview.h"

#include "materials/tests/material_support.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

namespace modal = supr::test::modal;

namespace {

using Janela = JanelaPtr<TF_Material>;

// Opens the window as each case needs it: shown, and with the event loop turned once so that work
// queued by the opening is done before the test reads the state.
Janela abre() {
    Janela j(CriaJanela<TF_Material>());
    j->show();
    QTest::qWait(0);
    return j;
}

// "codigo" of every listed row (the first column's field for products), in order.
QStringList linhas(plat::Query* q, const char* campo = "CODIGO_MATERIAL") {
    QStringList r;
    // The walk below leaves the query past its last row, so the position is kept and put back;
    // callers can then go on checking the current row.
    const int recno = q->recNo();
    for (q->first(); !q->eof(); q->next()) r << q->fieldByName(campo).asString();
    // A negative position means there was no current row to go back to, as on an empty list.
    if (recno >= 0) q->moveTo(recno);
    return r;
}

// Searches from the first row and leaves the query on the match, which is what the callers want:
// the next click acts on that row. A product with several rows stops at the first of them. When
// nothing matches, the query is left at the end.
bool posiciona(plat::Query* q, const QString& codigo) {
    for (q->first(); !q->eof(); q->next())
        if (q->fieldByName("CODIGO_MATERIAL").asString() == codigo) return true;
    return false;
}

// Keeps the order of the entries, so a comparison with the result also checks their positions.
QStringList entradas(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Answers the next reason dialog: types the code and confirms, or cancels when empty.
void respondeMotivo(const QString& codigo, QString* tipo = nullptr) {
    // Has to be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed.
    modal::janela("F_Motivo_Bloqueio", [codigo, tipo](QWidget* w) {
        auto* d = static_cast<TF_Motivo_Bloqueio*>(w);
        // Read before either answer, so the kind of reason asked for is known even when the dialog
        // is cancelled. The string pointed to must outlive the dialog.
        if (tipo) *tipo = d->tipoMotivo;
        if (codigo.isEmpty()) {
            d->B_Cancela->click();
            return;
        }
        QTest::keyClicks(d->edtMotivo, codigo);
        d->B_OK->click();
    });
}

}  // namespace

// Each case opens its own window, but the database is shared and is not reset between cases, so
// the changes of one are seen by the next. Cases that alter rights, reasons or settings put them
// back with a scope guard, which also runs when a failed check returns early. Material 1004 is
// blocked and unblocked again and is expected to be active later; 1005 stays blocked. Expected
// rows are mostly computed by SQL at the time of the check, so they follow such changes.
class TestMaterial : public QObject {
    Q_OBJECT
    supr::test::AmbienteMateriais amb;

    // The code goes into the statement as it is, so it must be the text of a number. Rows pile up
    // over the cases, so callers compare the count before and after instead of expecting a fixed
    // one.
    int historico(const QString& codigo) {
        return amb
            .valor(
                "select count(*) from zelta_mat.historico_bloqueio_material where "
                "codigo_material = " +
                codigo)
            .toInt();
    }

private slots:
    // The update of 1002 changes no value; it is there to give the row a change date of today.
    // Without it the search by today's date could compare two empty lists and prove nothing.
    void initTestCase() {
        amb.inicia();
        // Names the search must find as typed: quotes and a backslash.
        amb.executa(
            "insert into zelta_mat.material (codigo_material, nome, tipo_material, "
            "codigo_familia, codigo_grupo) values (90001, 'COPO D''AGUA ''X''', 'M', 1, 1), "
            "(90002, 'BARRA \\ INVERTIDA', 'M', 1, 1), (90003, 'GARRAFA D''AGUA', 'M', 1, 1)");
        // Changed today.
        amb.executa("update zelta_mat.material set nome = nome where codigo_material = 1002");
    }
    void cleanupTestCase() { amb.termina(); }
    // Runs before each case and before each data row. The company goes back to 1 because some rows
    // switch to 2, and errors left by one case must not count against the next.
    void init() {
        amb.erros.clear();
        amb.empresa(1);
    }
    // Fails a case that collected a database error on the way even when its own checks passed.
    void cleanup() { QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.erros.join('\n'))); }

    void janela() {
        Janela j = abre();
        QCOMPARE(j->objectName(), QString("F_Material"));
        QCOMPARE(j->windowTitle(), QString("Suprimentos"));
        QCOMPARE(j->MainTable, j->Q_Material);
        // The cast gives both sides the same pointer type, which QCOMPARE needs; the grid in the
        // window has a more derived type.
        QCOMPARE(j->Grade(), static_cast<plat::Grid*>(j->DBGrid1));
        QVERIFY(j->B_Print->isEnabled());
        QVERIFY(j->TB_Unidade_Medida->active());
        QCOMPARE(j->TipoAtual(), QString("M"));
        QCOMPARE(j->SituacaoAtual(), QString("D"));
        // The radios must agree with the kind and situation just checked: materials, active, with
        // the search text turned to upper case.
        QVERIFY(j->RadioButton1->isChecked());
        QVERIFY(j->rbAtivos->isChecked());
        QVERIFY(j->RadioMaiuscula->isChecked());
        QCOMPARE(j->ComboBox1->currentText(), QString("Material"));
        QCOMPARE(j->ComboBox2->currentText(), QString("Contendo"));
        QCOMPARE(j->b_bloquear->text(), QString("&Bloquear"));
        QCOMPARE(j->b_bloquear->toolTip(), QString("Bloquear /Desbloquear Materiais"));
        QCOMPARE(j->SpeedButton1->text(), QString("&Copiar"));
        QCOMPARE(j->Bloquear1->shortcut(), QKeySequence("Ctrl+B"));
        QCOMPARE(j->Copiar1->shortcut(), QKeySequence("Ctrl+C"));
        QCOMPARE(j->AlterarFoco1->shortcut(), QKeySequence("Ctrl+Tab"));
        QVERIFY(j->PopupMenu1->actions().contains(j->Bloquear1));
        QVERIFY(!j->PopupMenu1->actions().contains(j->AlterarFoco1));
        QStringList colunas;
        // Title and field are joined because the audit titles appear twice, once for the material
        // and once for the product; the field name is what tells them apart.
        for (const auto& c : j->DBGrid1->gridModel()->columns())
            colunas << c.title + "=" + c.fieldName;
        QCOMPARE(
            colunas,
            (QStringList{"Material=CODIGO_MATERIAL", "Nome=NOME", "Und=CODIGO_UNIDADE_MEDIDA",
                         "Identificação=DESCRICAO_IDENTIFICACAO", "Família=FAMILIA", "Grupo=GRUPO",
                         "NCM=CODIGO_NCM", "Depósito=CODIGO_ALMOXARIFADO",
                         "Almoxarifado=NOME_ALMOXARIFADO", "Data Criação=DATA_CRIACAO",
                         "Usuário Criação=USUARIO_CRIACAO", "Data Alteração=DATA_ALTERACAO",
                         "Usuário Alteração=USUARIO_ALTERACAO", "Data Criação=DATA_CRIACAO_PRODUTO",
                         "Usuário Criação=USUARIO_CRIACAO_PRODUTO",
                         "Data Alteração=DATA_ALTERACAO_PRODUTO",
                         "Usuário Alteração=USUARIO_ALTERACAO_PRODUTO"}));
        // The active materials of the groups the user maintains.
        const QStringList l = linhas(j->Q_Material);
        // One row that must be listed and one that must not; the count after them catches other
        // missing or extra rows.
        QVERIFY(l.contains("1001"));
        QVERIFY(!l.contains("1010"));  // blocked
        // The same rule computed apart from the window: the join keeps the family and group pairs
        // that MARIA maintains, then the kind and the situation are filtered.
        QCOMPARE(l.size(),
                 amb.valor("select count(*) from zelta_mat.material m join zelta_mat.grupo_usuario "
                           "g using (codigo_familia, codigo_grupo) where g.usuario = 'MARIA' and "
                           "g.manutencao = 1 and m.tipo_material = 'M' and m.situacao = 'D'")
                     .toInt());
    }

    // Each kind radio: the first column, the field entries, the audit columns, the rows.
    void tipos_data() {
        // The radios are a sequence because the result can depend on the kind shown before. The
        // two audit flags tell which set of date and user columns is visible at the end of the
        // sequence.
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QStringList>("radios");  // clicked in this order
        QTest::addColumn<QString>("primeiro");    // field=title
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<bool>("auditoriaMaterial");
        QTest::addColumn<bool>("auditoriaProduto");
        QTest::addColumn<QString>("tipo");
        const QStringList material{"Código Material",
                                   "Material",
                                   "Código Familia",
                                   "Familia",
                                   "Código Grupo",
                                   "Grupo",
                                   "NCM",
                                   "Almoxarifado",
                                   "Marca",
                                   "Unidade Medida",
                                   "XYZ",
                                   "Classificacao Fiscal",
                                   "Data Criação",
                                   "Usuário Criação",
                                   "Data Alteração",
                                   "Usuário Alteração"};
        const QStringList produto{"Código Produto",
                                  "Produto",
                                  "Código Familia",
                                  "Familia",
                                  "Código Grupo",
                                  "Grupo",
                                  "NCM",
                                  "Código Barra Produto",
                                  "Classificação Fiscal Produto",
                                  "Data Criação",
                                  "Usuário Criação",
                                  "Data Alteração",
                                  "Usuário Alteração"};
        // Services offer neither the barcode nor the date and user entries, so the list is shorter
        // than the other two.
        const QStringList servico{
            "Código Serviço", "Serviço", "Código Familia", "Familia", "Código Grupo",
            "Grupo",          "NCM"};
        // The first column of products depends on the company: company 1 shows CODIGO_PRODUTO and
        // company 2 shows CODIGO_PRODUTO_NUMERO.
        QTest::newRow("produtos, laticínio")
            << 1 << QStringList{"RadioButton2"} << "CODIGO_PRODUTO=Produto" << produto << false
            << true << "P";
        QTest::newRow("produtos, frigorífico")
            << 2 << QStringList{"RadioButton2"} << "CODIGO_PRODUTO_NUMERO=Produto" << produto
            << false << true << "P";
        // Coming from materials, services show neither set of audit columns.
        QTest::newRow("serviços depois de materiais")
            << 1 << QStringList{"RadioButton3"} << "CODIGO_MATERIAL=Serviço" << servico << false
            << false << "S";
        // Coming from products, the product audit columns stay visible under services. This is the
        // one difference from the row before it, and it shows that choosing services does not
        // touch that set.
        QTest::newRow("serviços depois de produtos")
            << 1 << QStringList{"RadioButton2", "RadioButton3"} << "CODIGO_MATERIAL=Serviço"
            << servico << false << true << "S";
        // After passing through the other kinds the window must be back in its first state:
        // material audit columns shown, product ones hidden, and the full list of entries.
        QTest::newRow("materiais depois de produtos e serviços")
            << 1 << QStringList{"RadioButton2", "RadioButton3", "RadioButton1"}
            << "CODIGO_MATERIAL=Material" << material << true << false << "M";
    }
    void tipos() {
        QFETCH(int, empresa);
        QFETCH(QStringList, radios);
        QFETCH(QString, primeiro);
        QFETCH(QStringList, campos);
        QFETCH(bool, auditoriaMaterial);
        QFETCH(bool, auditoriaProduto);
        QFETCH(QString, tipo);
        amb.empresa(empresa);
        Janela j = abre();
        for (const QString& r : radios) {
            // The field and operator go back to their defaults with every kind.
            j->ComboBox1->setCurrentIndex(0);
            // Moved before each click, so that the checks after the loop see a reset made by the
            // kind radio and not a selection that was simply never changed.
            j->ComboBox2->setCurrentIndex(0);
            QTest::mouseClick(j->findChild<QRadioButton*>(r), Qt::LeftButton);
        }
        const plat::GridColumn c = j->DBGrid1->gridModel()->column(0);
        QCOMPARE(c.fieldName + "=" + c.title, primeiro);
        QCOMPARE(entradas(j->ComboBox1), campos);
        // Entry 1 is the name or description of the kind, such as "Material" or "Produto"; entry 0
        // is its code.
        QCOMPARE(j->ComboBox1->currentIndex(), 1);
        QCOMPARE(j->ComboBox2->currentText(), QString("Contendo"));
        for (const char* f :
             {"DATA_CRIACAO", "USUARIO_CRIACAO", "DATA_ALTERACAO", "USUARIO_ALTERACAO"}) {
            // Each name is checked twice, plain for the material and with "_PRODUTO" for the
            // product, so a column shown in the wrong set fails here.
            QCOMPARE(j->DBGrid1->isColumnVisible(f), auditoriaMaterial);
            QCOMPARE(j->DBGrid1->isColumnVisible(QString(f) + "_PRODUTO"), auditoriaProduto);
        }
        QCOMPARE(j->TipoAtual(), tipo);
        // Without this check an empty list would pass the loop below without comparing anything.
        QVERIFY(!j->Q_Material->isEmpty());
        for (const QString& t : linhas(j->Q_Material, "TIPO_MATERIAL")) QCOMPARE(t, tipo);
        if (tipo == "P") {
            // The meat plant's list shows the product code as a number.
            j->Q_Material->first();
            // The first cell must show the same text as the field, with no separators or decimals
            // added by a number format.
            QCOMPARE(j->DBGrid1->model()->index(0, 0).data().toString(),
                     j->Q_Material->fieldByName(c.fieldName).asString());
        }
    }

    // Only the family and group pairs the user maintains (MANUTENCAO = 1); a product is
    // listed once per product row.
    void quaisMateriais() {
        // Takes the lowest code of a family and group pair that the user does not maintain, asked
        // of the database so that the case does not depend on a fixed code.
        const QString proibido = amb.valor(
                                        "select min(codigo_material) from zelta_mat.material where "
                                        "codigo_familia = 4 and codigo_grupo = 3")
                                     .toString();
        // An empty result would make the next check pass for the wrong reason, since no listed row
        // has an empty code.
        QVERIFY(!proibido.isEmpty());
        Janela j = abre();
        QVERIFY(!linhas(j->Q_Material).contains(proibido));
        QVERIFY(linhas(j->Q_Material).contains("1003"));
        amb.executa(
            "update zelta_mat.grupo_usuario set manutencao = 0 where usuario = 'MARIA' "
            "and codigo_familia = 1 and codigo_grupo = 3");
        // Puts the right back even when a check below fails; otherwise later cases would miss the
        // materials of that group.
        auto volta = qScopeGuard([&] {
            amb.executa(
                "update zelta_mat.grupo_usuario set manutencao = 1 where usuario = "
                "'MARIA' and codigo_familia = 1 and codigo_grupo = 3");
        });
        // The list was read before the right changed. Going to services and back makes it be read
        // again.
        j->RadioButton3->click();
        j->RadioButton1->click();
        QVERIFY(!linhas(j->Q_Material).contains("1003"));

        j->RadioButton2->click();
        const QStringList produtos = linhas(j->Q_Material, "CODIGO_PRODUTO");
        // Material 2001 is listed twice because it has two product rows, 2001 and 2001-F; the
        // checks after this one make sure that both are there and not the same one repeated.
        QCOMPARE(linhas(j->Q_Material).count("2001"), 2);
        QVERIFY(produtos.contains("2001"));
        QVERIFY(produtos.contains("2001-F"));
    }

    // Choosing the situation the list already shows reads nothing again.
    void situacao() {
        Janela j = abre();
        int aberturas = 0;
        // Counts openings from here on. The one made while the window was created is not included,
        // so the count starts at zero.
        j->Q_Material->afterOpen = [&](plat::Query&) { ++aberturas; };
        j->rbAtivos->click();
        // "Ativos" is already chosen when the window opens, so clicking it must not open the
        // query.
        QCOMPARE(aberturas, 0);
        j->rbBloqueados->click();
        QCOMPARE(aberturas, 1);
        QCOMPARE(j->SituacaoAtual(), QString("B"));
        QVERIFY(linhas(j->Q_Material).contains("1010"));
        QVERIFY(posiciona(j->Q_Material, "1010"));
        // The caption follows the situation: a blocked material offers the opposite action.
        QCOMPARE(j->b_bloquear->text(), QString("Des&bloquear"));
        j->rbBloqueados->click();
        // Still one opening: the second click on "Bloqueados" found that situation already in the
        // list.
        QCOMPARE(aberturas, 1);
        j->rbAtivos->click();
        QCOMPARE(aberturas, 2);
        QCOMPARE(j->b_bloquear->text(), QString("&Bloquear"));
    }

    // Block, then unblock: the history row with the reason, the row in red in "Bloqueados".
    void bloqueiaEDesbloqueia() {
        Janela j = abre();
        QVERIFY(posiciona(j->Q_Material, "1004"));
        // The position and the code of the row after it are noted now; once 1004 leaves the list,
        // that next row should stand at this same position.
        const int posicao = j->Q_Material->recNo();
        j->Q_Material->next();
        const QString seguinte = j->Q_Material->fieldByName("CODIGO_MATERIAL").asString();
        // Reading the next row moved the query, so it must go back to 1004 before the button is
        // clicked, or the wrong material would be blocked.
        QVERIFY(posiciona(j->Q_Material, "1004"));
        const int antes = historico("1004");
        QString tipo;
        // The kind of reason is captured as well: an active material must ask for a blocking
        // reason (B), a blocked one for an unblocking reason (D).
        respondeMotivo("3", &tipo);
        j->b_bloquear->click();
        QCOMPARE(tipo, QString("B"));
        // The blocked material left the list: the row that took its place is current.
        QCOMPARE(j->Q_Material->recNo(), posicao);
        QCOMPARE(j->Q_Material->fieldByName("CODIGO_MATERIAL").asString(), seguinte);
        // Exactly one more history row, so that a click that wrote twice would fail.
        QCOMPARE(historico("1004"), antes + 1);
        QCOMPARE(amb.valor("select motivo || '/' || tipo || '/' || usuario || '/' || "
                           "id_motivo_bloqueio_material from zelta_mat.historico_bloqueio_material "
                           "where codigo_material = 1004 order by id_historico_bloqueio_material "
                           "desc limit 1")
                     .toString(),
                 QString("Aguardando homologação da qualidade/B/MARIA/3"));
        QCOMPARE(amb.valor("select situacao from zelta_mat.material where codigo_material = 1004")
                     .toString(),
                 QString("B"));
        QVERIFY(!linhas(j->Q_Material).contains("1004"));

        j->rbBloqueados->click();
        QVERIFY(posiciona(j->Q_Material, "1004"));
        // The query position counts from zero and is used directly as the row of the grid model;
        // column 1 is the name.
        const int linha = j->Q_Material->recNo();
        QCOMPARE(j->DBGrid1->model()->index(linha, 1).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QCOMPARE(j->b_bloquear->text(), QString("Des&bloquear"));

        // Unblocking through the popup's Ctrl+B; the list stays on the same row when the
        // material is still listed (here it leaves "Bloqueados").
        respondeMotivo("7", &tipo);
        j->Bloquear1->trigger();
        QCOMPARE(tipo, QString("D"));
        QCOMPARE(amb.valor("select situacao from zelta_mat.material where codigo_material = 1004")
                     .toString(),
                 QString("D"));
        // The list still shows "Bloqueados", and the material is active by now, so it must be gone
        // from it.
        QVERIFY(!linhas(j->Q_Material).contains("1004"));
        j->rbAtivos->click();
        QVERIFY(posiciona(j->Q_Material, "1004"));
        // The position is read again because 1004 is now found in another list; an active material
        // is drawn in black.
        QCOMPARE(j->DBGrid1->model()
                     ->index(j->Q_Material->recNo(), 1)
                     .data(Qt::ForegroundRole)
                     .value<QColor>(),
                 QColor(Qt::black));
    }

    // After the history row the list comes back on the same row when the material is
    // still listed. Here the reason turns into an unblocking one between the dialog and
    // the insert, so the situation stays and the row stays listed: the same material, and
    // for a product the same product row.
    void mesmaLinhaAposReabrir_data() {
        // An empty product is what the product code field gives for a material, so one comparison
        // serves both kinds.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("produto");
        QTest::newRow("material no meio da lista") << "RadioButton1"
                                                   << "1006"
                                                   << "";
        // The second row of the same material is chosen on purpose: a return by material code
        // alone would stop at the first row, 2001.
        QTest::newRow("segunda linha de um produto") << "RadioButton2"
                                                     << "2001"
                                                     << "2001-F";
    }
    void mesmaLinhaAposReabrir() {
        QFETCH(QString, radio);
        QFETCH(QString, codigo);
        QFETCH(QString, produto);
        Janela j = abre();
        j->findChild<QRadioButton*>(radio)->click();
        bool achou = false;
        // Compares the product code as well, which posiciona does not do; it would stop at the
        // first row of 2001.
        for (j->Q_Material->first(); !j->Q_Material->eof(); j->Q_Material->next())
            if (j->Q_Material->fieldByName("CODIGO_MATERIAL").asString() == codigo &&
                j->Q_Material->fieldByName("CODIGO_PRODUTO").asString() == produto) {
                achou = true;
                break;
            }
        QVERIFY(achou);
        // The row must not be the first one, or a list that simply went back to its start would
        // pass unnoticed.
        QVERIFY(j->Q_Material->recNo() > 0);
        // Reason 1 has to be a blocking one again, since another case blocks a material with it.
        auto volta = qScopeGuard([&] {
            amb.executa(
                "update zelta_mat.motivo_bloqueio_material set tipo = 'B' where "
                "id_motivo_bloqueio_material = 1");
        });
        // Answered here and not through respondeMotivo because the reason has to change after the
        // dialog is confirmed and before the window goes on. The handler still runs inside the
        // click on the block button, so the update falls between the two.
        modal::janela("F_Motivo_Bloqueio", [&](QWidget* w) {
            auto* d = static_cast<TF_Motivo_Bloqueio*>(w);
            QTest::keyClicks(d->edtMotivo, "1");
            d->B_OK->click();
            amb.executa(
                "update zelta_mat.motivo_bloqueio_material set tipo = 'D' where "
                "id_motivo_bloqueio_material = 1");
        });
        j->b_bloquear->click();
        // The newest history row must carry D; this proves that the change of the reason arrived
        // in time, and without it the checks below would test an ordinary block.
        QCOMPARE(amb.valor("select tipo from zelta_mat.historico_bloqueio_material where "
                           "codigo_material = " +
                           codigo + " order by id_historico_bloqueio_material desc limit 1")
                     .toString(),
                 QString("D"));
        // For the second data row this must give 2001 with 2001-F, not 2001 with 2001.
        QCOMPARE(j->Q_Material->fieldByName("CODIGO_MATERIAL").asString(), codigo);
        QCOMPARE(j->Q_Material->fieldByName("CODIGO_PRODUTO").asString(), produto);
        // The material is still active, so the button must still offer to block it.
        QCOMPARE(j->b_bloquear->text(), QString("&Bloquear"));
    }

    // Blocking the only listed material empties the list; the caption is "&Bloquear".
    void bloqueiaUnico() {
        Janela j = abre();
        j->ComboBox1->setCurrentIndex(0);  // "Código Material"
        j->ComboBox2->setCurrentIndex(j->ComboBox2->findText("="));
        // An equal search by code leaves a single row, so blocking it leaves nothing for the list
        // to move to.
        j->Word_Search->setText("1005");
        j->B_Pesquisa->click();
        // Confirms the starting point: if more rows were listed, the list would not become empty
        // and the case would test something else.
        QCOMPARE(linhas(j->Q_Material), QStringList{"1005"});
        respondeMotivo("1");
        j->b_bloquear->click();
        QVERIFY(j->Q_Material->isEmpty());
        QCOMPARE(j->b_bloquear->text(), QString("&Bloquear"));
        // With no row, the button does nothing at all.
        const int total =
            amb.valor("select count(*) from zelta_mat.historico_bloqueio_material").toInt();
        // No answer is prepared for a dialog here, since none may open. The short wait lets
        // anything queued by the click happen before the rows are counted.
        j->b_bloquear->click();
        QTest::qWait(50);
        QCOMPARE(amb.valor("select count(*) from zelta_mat.historico_bloqueio_material").toInt(),
                 total);
    }

    // Cancel writes nothing; for the unblock of a product under the workflow parameter the
    // information is shown all the same, and only then.
    void cancelaEWorkflow_data() {
        // The information is expected only when three things meet: company 2, a product, and an
        // unblock. The rows after the first two change one of them at a time, and each then
        // expects no message.
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("bloqueados");
        QTest::addColumn<QString>("motivo");  // empty: cancel
        QTest::addColumn<bool>("informa");
        // The message is expected even though the dialog is cancelled and nothing is written.
        QTest::newRow("desbloqueio de produto cancelado, com workflow")
            << 2 << "RadioButton2" << true << "" << true;
        // The confirmed counterpart: the message is shown and the history row is written too.
        QTest::newRow("desbloqueio de produto confirmado, com workflow")
            << 2 << "RadioButton2" << true << "5" << true;
        QTest::newRow("desbloqueio de produto cancelado, sem workflow")
            << 1 << "RadioButton2" << true << "" << false;
        QTest::newRow("bloqueio de produto cancelado, com workflow")
            << 2 << "RadioButton2" << false << "" << false;
        // Same company and same action as the first row, but with a material, so no message is
        // expected.
        QTest::newRow("desbloqueio de material cancelado, com workflow")
            << 2 << "RadioButton1" << true << "" << false;
    }
    void cancelaEWorkflow() {
        QFETCH(int, empresa);
        QFETCH(QString, radio);
        QFETCH(bool, bloqueados);
        QFETCH(QString, motivo);
        QFETCH(bool, informa);
        amb.empresa(empresa);
        Janela j = abre();
        j->findChild<QRadioButton*>(radio)->click();
        if (bloqueados) j->rbBloqueados->click();
        QVERIFY(!j->Q_Material->isEmpty());
        // The last row is used so that a list sent back to its first row after a cancel can be
        // noticed when there is more than one row.
        j->Q_Material->last();
        const QString codigo = j->Q_Material->fieldByName("CODIGO_MATERIAL").asString();
        const int antes = historico(codigo);
        // The count over the whole table is for the cancelled rows, where a history row written
        // for some other material must be noticed too; the count for the one material is for the
        // confirmed row.
        const int total =
            amb.valor("select count(*) from zelta_mat.historico_bloqueio_material").toInt();
        // An empty reason makes the helper press cancel.
        respondeMotivo(motivo);
        supr::test::BoxSeen caixa;
        {
            // The watcher lives just for this block. It must exist before the click, and it is
            // gone when the result is read.
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            j->b_bloquear->click();
        }
        // Compared in both directions: a missing message fails, and so does one shown where none
        // is expected.
        QCOMPARE(caixa.seen, informa);
        if (informa) {
            QCOMPARE(caixa.text, QString("Está ativo o Workflow para aprovação de desbloqueio. "
                                         "Esse processo deverá ser efetivado no Workflow."));
            QCOMPARE(caixa.icon, QMessageBox::Information);
        }
        if (motivo.isEmpty()) {
            QCOMPARE(
                amb.valor("select count(*) from zelta_mat.historico_bloqueio_material").toInt(),
                total);
            // After a cancel, neither the current row nor the caption may have changed.
            QCOMPARE(j->Q_Material->fieldByName("CODIGO_MATERIAL").asString(), codigo);
            QCOMPARE(j->b_bloquear->text(),
                     bloqueados ? QString("Des&bloquear") : QString("&Bloquear"));
        } else {
            QCOMPARE(historico(codigo), antes + 1);
            // The material now has the other situation, so the list it was chosen from no longer
            // holds it.
            QVERIFY(!linhas(j->Q_Material).contains(codigo));
        }
    }

    // The quick search: field, operator, case and text; the list keeps its statement
    // otherwise.
    void pesquisa_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("caixa");  // RadioMaiuscula, RadioMinuscula, RadioIdentico
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");  // SQL over zelta_mat.material m, maria's
        // "leite cru" has to reach the database as '%LEITE CRU%': turned to upper case first, then
        // put between wildcards.
        QTest::newRow("contendo, maiúsculas") << "RadioButton1"
                                              << "Material"
                                              << "Contendo"
                                              << "RadioMaiuscula"
                                              << "leite cru"
                                              << "m.nome like '%LEITE CRU%'";
        // The condition "false" expects no row at all: the text is left in lower case and the
        // comparison heeds case.
        QTest::newRow("idêntico não muda a caixa") << "RadioButton1"
                                                   << "Material"
                                                   << "Contendo"
                                                   << "RadioIdentico"
                                                   << "leite cru"
                                                   << "false";
        // The opposite change: upper case text is turned to lower case and then finds nothing.
        QTest::newRow("minúsculas") << "RadioButton1"
                                    << "Material"
                                    << "Contendo"
                                    << "RadioMinuscula"
                                    << "LEITE"
                                    << "false";
        QTest::newRow("aspas") << "RadioButton1"
                               << "Material"
                               << "Contendo"
                               << "RadioMaiuscula"
                               << "d'agua"
                               << "m.nome like '%D''AGUA%'";
        // The C++ literal is one backslash. The expected side looks for character 92 by position,
        // so it needs no escape rules of its own to find the same rows.
        QTest::newRow("barra invertida") << "RadioButton1"
                                         << "Material"
                                         << "Contendo"
                                         << "RadioIdentico"
                                         << "\\"
                                         << "strpos(m.nome, chr(92)) > 0";
        // The % in the middle is kept as a wildcard, so the text finds names with any words
        // between the two parts; "Iniciado" adds one more at the end.
        QTest::newRow("% é curinga") << "RadioButton1"
                                     << "Material"
                                     << "Iniciado"
                                     << "RadioMaiuscula"
                                     << "leite%resfriado"
                                     << "m.nome like 'LEITE%RESFRIADO%'";
        // The underscore stands for any one character, so "sal_refinado" also finds a name with a
        // space in that place.
        QTest::newRow("_ é curinga") << "RadioButton1"
                                     << "Material"
                                     << "Finalizado"
                                     << "RadioMaiuscula"
                                     << "sal_refinado"
                                     << "m.nome like '%SAL_REFINADO'";
        // The spaces at both ends must be dropped, because the comparison is an exact one and the
        // stored name has none. The quotes inside the name must be kept.
        QTest::newRow("aspas e espaços nas pontas") << "RadioButton1"
                                                    << "Material"
                                                    << "="
                                                    << "RadioIdentico"
                                                    << "  COPO D'AGUA 'X'  "
                                                    << "m.nome = 'COPO D''AGUA ''X'''";
        // The number is compared as text here: "100" finds 1001 and 1002 as well as any longer
        // code with that beginning.
        QTest::newRow("like em número") << "RadioButton1"
                                        << "Código Material"
                                        << "Iniciado"
                                        << "RadioMaiuscula"
                                        << "100"
                                        << "m.codigo_material::text like '100%'";
        QTest::newRow("número igual") << "RadioButton1"
                                      << "Código Material"
                                      << "="
                                      << "RadioMaiuscula"
                                      << "1003"
                                      << "m.codigo_material = 1003";
        // The date is searched as text with the day first, so the time of the change does not
        // matter.
        QTest::newRow("like em data, dia primeiro")
            << "RadioButton1"
            << "Data Alteração"
            << "Contendo"
            << "RadioMaiuscula"
            << "{hoje}"
            << "to_char(m.data_alteracao, 'DD/MM/YYYY') = to_char(zelta.sysdate(), "
               "'DD/MM/YYYY')";
        // An ordering operator compares real dates, unlike the pattern search in the row before
        // it, but the text is still typed day first.
        QTest::newRow("data maior") << "RadioButton1"
                                    << "Data Criação"
                                    << ">"
                                    << "RadioMaiuscula"
                                    << "01/01/2000"
                                    << "m.data_criacao > date '2000-01-01'";
        // The description belongs to the product and not to the material, so the expected rows are
        // materials with at least one matching product.
        QTest::newRow("produto pela descrição")
            << "RadioButton2"
            << "Produto"
            << "Contendo"
            << "RadioMaiuscula"
            << "fatiado"
            << "exists (select 1 from zelta_ven.produto p where p.codigo_material = "
               "m.codigo_material and p.descricao like '%FATIADO%')";
        // The typed "-f" becomes "-F", which finds the code 2001-F by its ending.
        QTest::newRow("produto pelo código com hífen")
            << "RadioButton2"
            << "Código Produto"
            << "Finalizado"
            << "RadioMaiuscula"
            << "-f"
            << "exists (select 1 from zelta_ven.produto p where p.codigo_material = "
               "m.codigo_material and p.codigo_produto like '%-F')";
        QTest::newRow("serviço pelo nome") << "RadioButton3"
                                           << "Serviço"
                                           << "Iniciado"
                                           << "RadioMaiuscula"
                                           << "manutenção de c"
                                           << "m.nome like 'MANUTENÇÃO DE C%'";
    }
    void pesquisa() {
        QFETCH(QString, radio);
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Janela j = abre();
        j->findChild<QRadioButton*>(radio)->click();
        // Read after the kind radio was clicked, because it goes into the expected statement
        // below.
        const QString tipo = j->TipoAtual();
        j->ComboBox1->setCurrentIndex(j->ComboBox1->findText(campo));
        j->ComboBox2->setCurrentIndex(j->ComboBox2->findText(operador));
        // findText gives -1 for an entry that does not exist, and that would leave nothing
        // selected. The case stops here instead of searching with a wrong setup.
        QVERIFY(j->ComboBox1->currentIndex() >= 0 && j->ComboBox2->currentIndex() >= 0);
        j->findChild<QRadioButton*>(caixa)->click();
        // The date is taken from the database clock, the one the change date is compared with, and
        // not from the machine that runs the test.
        texto.replace("{hoje}",
                      amb.valor("select to_char(zelta.sysdate(), 'DD/MM/YYYY')").toString());
        j->Word_Search->setText(texto);
        j->B_Pesquisa->click();
        QStringList obtidos = linhas(j->Q_Material);
        // Products repeat the material code once per product row, while the expected statement
        // gives each material once. The first occurrence is kept, so the order is preserved.
        obtidos.removeDuplicates();
        QStringList esperados;
        // The expected rows are read on another connection, so they do not depend on the query
        // under test.
        QSqlQuery q(QSqlDatabase::database("outra"));
        QVERIFY(
            q.exec("select m.codigo_material from zelta_mat.material m join "
                   "zelta_mat.grupo_usuario g using (codigo_familia, codigo_grupo) where "
                   "g.usuario = 'MARIA' and g.manutencao = 1 and m.situacao = 'D' and "
                   "m.tipo_material = '" +
                   tipo + "' and (" + esperado + ") order by 1"));
        while (q.next()) esperados << q.value(0).toString();
        // The lists are compared in order too: the window must show the materials by ascending
        // code, as the expected statement does.
        QCOMPARE(obtidos, esperados);
        // Empty text: every row again.
        j->Word_Search->clear();
        j->B_Pesquisa->click();
        QVERIFY(!j->Q_Material->sqlText().contains(" where "));
    }

    // The condition handed to the filter: the column, the operator, the value always a
    // quoted literal with its quotes doubled; a pattern keeps % and _ and escapes its
    // backslashes.
    void condicaoMontada_data() {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("condicao");
        // Traced: " d'agua " loses its outer spaces, becomes D'AGUA, has its quote doubled to
        // D''AGUA and is then put between two wildcards.
        QTest::newRow("contendo") << "Contendo"
                                  << "RadioMaiuscula"
                                  << " d'agua "
                                  << "nome LIKE '%D''AGUA%' ESCAPE '\\'";
        // The typed text is a\b. The backslash is the escape character of the pattern, so it is
        // doubled to stand for itself.
        QTest::newRow("iniciado") << "Iniciado"
                                  << "RadioIdentico"
                                  << "a\\b"
                                  << "nome LIKE 'a\\\\b%' ESCAPE '\\'";
        // The typed _ and % stay as they are and act as wildcards; only the letters change case,
        // and the added % goes in front.
        QTest::newRow("finalizado") << "Finalizado"
                                    << "RadioMinuscula"
                                    << "X_Y%"
                                    << "nome LIKE '%x_y%' ESCAPE '\\'";
        // A comparison gets neither a wildcard nor an ESCAPE part, but the quote is doubled all
        // the same.
        QTest::newRow("comparação") << ">="
                                    << "RadioIdentico"
                                    << "O'B"
                                    << "nome >= 'O''B'";
    }
    void condicaoMontada() {
        QFETCH(QString, operador);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, condicao);
        Janela j = abre();
        // The field is left at the window's default, "Material", which is why each expected
        // condition begins with the column nome.
        j->ComboBox2->setCurrentIndex(j->ComboBox2->findText(operador));
        j->findChild<QRadioButton*>(caixa)->click();
        j->Word_Search->setText(texto);
        j->B_Pesquisa->click();
        QCOMPARE(j->ULTIMA_CONDICAO_EXTRA, condicao);
    }

    // A value the column cannot take stops with the builder's message; the list stays.
    void valorRecusado_data() {
        // Each text is one that the type of its column cannot hold, so the failure comes from the
        // value and not from the field or the operator.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("texto");
        QTest::newRow("texto num número") << "Código Material"
                                          << "="
                                          << "abc";
        QTest::newRow("data inválida") << "Data Criação"
                                       << "<"
                                       << "32/13/2026";
        // The whole text stays inside one quoted value: it is refused as a bad number and does not
        // become a second condition.
        QTest::newRow("aspas num número") << "Código Grupo"
                                          << ">="
                                          << "1' or '1'='1";
    }
    void valorRecusado() {
        QFETCH(QString, campo);
        QFETCH(QString, operador);
        QFETCH(QString, texto);
        Janela j = abre();
        // A valid search comes first, so the list holds a condition of its own. The refused search
        // must leave that one in place, not fall back to the unfiltered list.
        j->Word_Search->setText("queijo");
        j->B_Pesquisa->click();
        const QString sql = j->Q_Material->sqlText();
        const QStringList antes = linhas(j->Q_Material);
        j->ComboBox1->setCurrentIndex(j->ComboBox1->findText(campo));
        j->ComboBox2->setCurrentIndex(j->ComboBox2->findText(operador));
        j->Word_Search->setText(texto);
        QString msg;
        // Prepared before the click, since the message box holds the click until it is answered.
        supr::test::answerNextBox(QMessageBox::Ok, &msg);
        j->B_Pesquisa->click();
        QVERIFY2(msg.startsWith("Erro no filtro!"), qPrintable(msg));
        // Both the statement and the rows must be those of the earlier search; the text alone
        // would not show that the query is still open on them.
        QCOMPARE(j->Q_Material->sqlText(), sql);
        QCOMPARE(linhas(j->Q_Material), antes);
        // A wait cursor set for the search must be taken away on the failing path too, or it would
        // stay on the whole application.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Leaving the search text runs the search.
    void saidaPesquisa() {
        Janela j = abre();
        j->activateWindow();
        // Keyboard focus can only be given in an active window, so the case waits for that before
        // it types.
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        j->Word_Search->setFocus();
        QTRY_VERIFY(j->Word_Search->hasFocus());
        QTest::keyClicks(j->Word_Search, "sal refinado");
        // Tab takes the focus away; the search button is not clicked, so the filtered rows below
        // can only come from leaving the field.
        QTest::keyClick(j->Word_Search, Qt::Key_Tab);
        QVERIFY(!j->Word_Search->hasFocus());
        QStringList l = linhas(j->Q_Material);
        // The lower case text finds the row because the upper case option is on by default.
        QVERIFY(l.contains("1003"));
        QVERIFY(!l.contains("1001"));
    }

    // Blocking and unblocking need the alter right, a copy the insert right: refused with the
    // message of its kind before the reason dialog or the copy opens.
    void bloqueioECopiaPedemDireito_data() {
        // The two numbers go into the no_insert and no_update columns, so 1 takes the right away.
        // An empty refusal means that the action must go ahead.
        QTest::addColumn<int>("semInclusao");
        QTest::addColumn<int>("semAlteracao");
        QTest::addColumn<bool>("bloqueio");
        QTest::addColumn<QString>("recusa");
        const QString alterar(
            "Operação não permitida! O usuário não tem permissão para alterar registros neste "
            "programa.");
        const QString incluir(
            "Operação não permitida! O usuário não tem permissão para incluir registros neste "
            "programa.");
        QTest::newRow("bloqueio sem alteracao") << 0 << 1 << true << alterar;
        // The missing right is the other one, so the block is still offered; the last row does the
        // same for the copy. Together they show that each action looks at its own right.
        QTest::newRow("bloqueio sem inclusao") << 1 << 0 << true << "";
        QTest::newRow("copia sem inclusao") << 1 << 0 << false << incluir;
        QTest::newRow("copia sem alteracao") << 0 << 1 << false << "";
    }
    void bloqueioECopiaPedemDireito() {
        QFETCH(int, semInclusao);
        QFETCH(int, semAlteracao);
        QFETCH(bool, bloqueio);
        QFETCH(QString, recusa);
        // Kept between data rows, so each one gets a program number of its own, from 9201 on, and
        // its rights row does not mix with an earlier one.
        static int programa = 9200;
        ++programa;
        amb.executa(QString("insert into zelta.permissao_programa (usuario, programa, no_insert, "
                            "no_update, no_delete) values (zelta.db_user(), %1, %2, %3, 0)")
                        .arg(programa)
                        .arg(semInclusao)
                        .arg(semAlteracao));
        // Set after the rights row exists and before the window opens, so that the window works
        // under that program from the start.
        amb.naSessao(QString("select \"zelta$pkg_zelta\".set_programa(%1)").arg(programa));
        auto volta =
            qScopeGuard([this] { amb.naSessao("select \"zelta$pkg_zelta\".set_programa(null)"); });
        Janela j = abre();
        QVERIFY(posiciona(j->Q_Material, "1004"));
        QStringList copias;
        // Replaces the copy dialog with a recorder: the case needs to know whether the copy was
        // reached, not to make one.
        j->AbreCopia = [&](const QString& tela) { copias << tela; };
        int motivos = 0;
        supr::test::ModalAnswer motivo(
            [](QWidget* w) { return w->objectName() == "F_Motivo_Bloqueio"; },
            [&](QWidget* w) {
                // Counts the dialog and cancels it, so an allowed block does not write anything
                // either.
                ++motivos;
                static_cast<TF_Motivo_Bloqueio*>(w)->B_Cancela->click();
            },
            {.every = true});
        supr::test::BoxSeen visto;
        {
            auto w = supr::test::answerBox(QMessageBox::Ok, &visto);
            if (bloqueio)
                j->b_bloquear->click();
            else
                j->SpeedButton1->click();
        }
        // When no box appeared, the text counts as empty, so this one line checks both the right
        // message and the absence of any.
        QCOMPARE(visto.seen ? visto.text : QString(), recusa);
        // When allowed, the dialog or the copy is reached exactly once; when refused, not at all.
        QCOMPARE(bloqueio ? motivos : int(copias.size()), recusa.isEmpty() ? 1 : 0);
        QCOMPARE(amb.valor("select situacao from zelta_mat.material where codigo_material = 1004")
                     .toString(),
                 QString("D"));
    }

    // Novo, Altera, Exclui and Copiar reach the editor and the copy dialog once they are
    // plugged in; unplugged they do nothing. The window plugs its material editor itself.
    void ganchos() {
        Janela j = abre();
        // The hook is already filled and the editor already exists as a child of the window,
        // before the case replaces the hook.
        QVERIFY(j->AbreEditor);
        QVERIFY(j->findChild<TF_Material_Detalhe*>());
        // An empty function unplugs the editor. The three clicks below must then return without
        // opening anything.
        j->AbreEditor = {};
        j->B_Novo->click();
        j->B_Altera->click();
        j->B_Exclui->click();
        {
            // Unplugged, "&Copiar" opens the copy dialog of the kind.
            QStringList copias;
            // Answers more than one dialog, because the copy is opened twice in this block, once
            // by the button and once by the menu action.
            supr::test::ModalAnswer vigia(
                supr::test::isA<TF_Copiar_Materiais>(),
                [&](QWidget* w) {
                    copias << w->windowTitle();
                    static_cast<TF_Copiar_Materiais*>(w)->SpeedButton1->click();
                },
                {.every = true});
            j->SpeedButton1->click();
            j->Copiar1->trigger();
            QCOMPARE(copias, (QStringList{"Copiar Material", "Copiar Material"}));
        }
        QStringList chamadas;
        j->AbreEditor = [&](const QString& op, plat::Query* q) {
            // A failed comparison returns from this function only, before the call is recorded, so
            // the final list would also come out short.
            QCOMPARE(q, j->Q_Material);
            chamadas << op;
        };
        j->AbreCopia = [&](const QString& tela) { chamadas << tela; };
        j->B_Novo->click();
        j->B_Altera->click();
        j->B_Exclui->click();
        j->SpeedButton1->click();
        // The kind is changed between the copies because the hook receives the name of the current
        // kind.
        j->RadioButton2->click();
        j->Copiar1->trigger();
        j->RadioButton3->click();
        j->SpeedButton1->click();
        QCOMPARE(chamadas, (QStringList{"I", "U", "E", "Material", "Produto", "Serviço"}));
    }

    // A material listed once per product row: the editor opens on the row as the database
    // has it now, and a save through one row shows in the material's other rows, so that a
    // save through another writes nothing old back.
    void linhasDoMesmoMaterial() {
        const QString codigo = QStringLiteral("2002");
        // The lowest and the highest product number of the material stand for two of its rows in
        // the list.
        const int primeiro = amb.valor(
                                    "select min(sequencial_produto) from zelta_ven.produto "
                                    "where codigo_material = " +
                                    codigo)
                                 .toInt();
        const int segundo = amb.valor(
                                   "select max(sequencial_produto) from zelta_ven.produto "
                                   "where codigo_material = " +
                                   codigo)
                                .toInt();
        // With a single product row the two positions would be the same, and the case would prove
        // nothing about the other rows.
        QVERIFY(primeiro != segundo);
        amb.respondeTodas();
        // The automatic answers must end with this case, or they would also take the boxes that
        // later cases watch for.
        auto semRespostas = qScopeGuard([this] { amb.respondeCaixas.reset(); });
        Janela j = abre();
        j->RadioButton2->click();
        plat::Query* q = j->Q_Material;
        // Finds the row by material and product number together; the material code alone is the
        // same for the rows being told apart.
        auto vaiPara = [&](int produto) {
            for (q->first(); !q->eof(); q->next())
                if (q->fieldByName("CODIGO_MATERIAL").asString() == codigo &&
                    q->fieldByName("SEQUENCIAL_PRODUTO").asInteger() == produto)
                    return true;
            return false;
        };
        // Opens the editor through the current row; `fn` acts in it, then it saves and closes.
        auto edita = [&](const std::function<void(TF_Material_Detalhe*)>& fn) {
            bool abriu = false;
            // Prepared before the click below, which returns only after the editor closes.
            supr::test::answerNextModal(supr::test::isA<TF_Material_Detalhe>(), [&](QWidget* w) {
                abriu = true;
                auto* ed = static_cast<TF_Material_Detalhe*>(w);
                fn(ed);
                ed->B_Grava->click();
                // If the save left the editor open, it is closed here; otherwise the click that
                // opened it would not return and the test would hang.
                if (ed->isVisible()) ed->done(plat::mrCancel);
            });
            j->B_Altera->click();
            // Tells the caller whether the editor came up at all, since the checks inside it do
            // not run when it does not.
            return abriu;
        };
        // Another user renames the material after the list read it.
        amb.executa(
            "update zelta_mat.material set nome = 'LEITE DE OUTRO USUARIO' where "
            "codigo_material = " +
            codigo);
        // The list still holds the name it read before the other user's change, and the query is
        // not opened again here.
        QVERIFY(vaiPara(primeiro));
        QString visto;
        QVERIFY(edita([&](TF_Material_Detalhe* ed) {
            visto = ed->NOME->text();
            ed->NOME->field()->setValue(QStringLiteral("LEITE RENOMEADO"));
        }));
        // The editor must show the other user's name and not the older one from the list.
        QCOMPARE(visto, QStringLiteral("LEITE DE OUTRO USUARIO"));
        // The save must go through without an error or a message, even though the row had changed
        // since the list was read.
        QVERIFY2(amb.erros.isEmpty() && amb.caixas.isEmpty(), qPrintable(amb.diagnostico()));
        QVERIFY(vaiPara(segundo));
        // The second row was not edited, yet it must already show the new name; had it kept the
        // old one, the next save could write that back.
        QCOMPARE(q->fieldByName("NOME").asString(), QStringLiteral("LEITE RENOMEADO"));
        QVERIFY(edita([&](TF_Material_Detalhe* ed) {
            visto = ed->NOME->text();
            ed->OBSERVACAO->field()->setValue(QStringLiteral("SALVO PELA OUTRA LINHA"));
        }));
        QCOMPARE(visto, QStringLiteral("LEITE RENOMEADO"));
        // Both saves must be in the table: the remark from the second, and the name from the first
        // still in place.
        QCOMPARE(amb.valor("select nome || '/' || observacao from zelta_mat.material where "
                           "codigo_material = " +
                           codigo)
                     .toString(),
                 QStringLiteral("LEITE RENOMEADO/SALVO PELA OUTRA LINHA"));
    }

    void imprime() {
        Janela j = abre();
        QStringList textos;
        supr::test::answerNextModal(supr::test::isA<plat::ReportPreview>(), [&](QWidget* w) {
            auto* previa = static_cast<plat::ReportPreview*>(w);
            // The preview fills its pages after it opens, so the case waits until that is done
            // before it collects the texts.
            QTRY_VERIFY(previa->generated());
            for (const plat::ReportPage& p : previa->viewer()->pages()) textos << p.allTexts();
            // Closed from here so that the click on the print button can return.
            previa->close();
        });
        j->B_Print->click();
        const QString tudo = textos.join('\n');
        QVERIFY2(tudo.contains("Listagem Suprimentos"), qPrintable(tudo.left(300)));
        QVERIFY(tudo.contains("LEITE CRU REFRIGERADO"));
    }

    // The configuration that forbids this registry closes the window with its message.
    void configuracaoProibe() {
        amb.executa("update zelta.config_zelta set ativa_cad_produto_suprimento = 1");
        // Turned off again even when a check fails; otherwise each window opened by a later case
        // would be refused too.
        auto volta = qScopeGuard(
            [&] { amb.executa("update zelta.config_zelta set ativa_cad_produto_suprimento = 0"); });
        supr::test::BoxSeen caixa;
        // A guarded pointer: Qt sets it to null when the window is destroyed, which is what the
        // last check waits for.
        QPointer<TF_Material> j;
        {
            auto vigia = supr::test::answerBox(QMessageBox::Ok, &caixa);
            // The message comes up while the window is being created, so the answer must be in
            // place before this call.
            j = CriaJanela<TF_Material>();
        }
        QVERIFY(caixa.seen);
        QCOMPARE(caixa.text,
                 QString("É necessário configurar o sistema para ativar a utilização deste "
                         "cadastro! Desative o parâmetro \"Ativa Cadastro Produto/Suprimento\" "
                         "nas Configurações do Sistema!\" "));
        QCOMPARE(caixa.icon, QMessageBox::Critical);
        QVERIFY(!j->vAtivaCadProdutoSuprimento);
        // Makes closing the window also destroy it, so that the close can be seen through the
        // pointer.
        j->setAttribute(Qt::WA_DeleteOnClose);
        j->show();
        // The window closes itself after it is shown, and the deletion happens later in the event
        // loop, so the check is repeated until the pointer is null.
        QTRY_VERIFY(j.isNull());
    }
};

QTEST_MAIN(TestMaterial)
#include "tst_material.moc"

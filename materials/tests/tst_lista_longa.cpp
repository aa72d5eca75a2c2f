// The main window on a list longer than a few screens: after a block or an unblock on a far
// row the list reopens at the same position, found by the server, without the rows before
// it being read and without waiting for the rest of the list.
#include "materials/U_Material.h"
#include "materials/U_Motivo_Bloqueio.h"
#include "platform/ListConnection.h"
#include "platform/NumericEdit.h"

#include "materials/tests/material_support.h"
#include "tests/support/ConfiguracaoExtra.h"
#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

namespace modal = supr::test::modal;

namespace {

const int kLongos = 3000;
const int kLinha = 2500;

}  // namespace

class TestListaLonga : public QObject {
    Q_OBJECT
    supr::test::AmbienteMateriais amb;
    supr::test::ConfiguracaoExtra configuracao;

    // The reason dialog answered with `motivo`; `depois` runs once it is confirmed.
    void respondeMotivo(const QString& motivo, std::function<void()> depois = {}) {
        modal::janela("F_Motivo_Bloqueio", [motivo, depois](QWidget* w) {
            auto* d = static_cast<TF_Motivo_Bloqueio*>(w);
            QTest::keyClicks(d->edtMotivo, motivo);
            d->B_OK->click();
            if (depois) depois();
        });
    }

private slots:
    void initTestCase() {
        // The list's transaction stays open through each case: the rest is computed only
        // when something needs it.
        configuracao.usa(QStringLiteral("[list]\nidle_ms=120000"));
        amb.inicia();
        amb.executa(QStringLiteral("insert into zelta_mat.material (codigo_material, nome,"
                                   " tipo_material, codigo_familia, codigo_grupo)"
                                   " select 500000 + g, 'LONGO ' || g, 'M', 1, 1"
                                   " from generate_series(1, %1) g")
                        .arg(kLongos));
        amb.executa(QStringLiteral("analyze zelta_mat.material"));
    }
    void cleanupTestCase() {
        amb.termina();
        configuracao.restaura();
    }
    void init() {
        amb.erros.clear();
        amb.empresa(1);
    }
    void cleanup() { QVERIFY2(amb.erros.isEmpty(), qPrintable(amb.erros.join('\n'))); }

    // A block that takes the material out of "Ativos" (the next row takes its position), and
    // one whose reason turns into an unblocking one on the way (the row stays listed).
    void mesmaPosicao_data() {
        QTest::addColumn<bool>("continuaListado");
        QTest::newRow("sai da lista") << false;
        QTest::newRow("continua listado") << true;
    }
    void mesmaPosicao() {
        QFETCH(bool, continuaListado);
        JanelaPtr<TF_Material> j(CriaJanela<TF_Material>());
        j->show();
        QTest::qWait(0);
        plat::Query* q = j->Q_Material;
        // Scrolled down as far as a drag of the scroll bar goes: the list counted.
        QVERIFY(q->recordCount() > kLinha + 1);
        q->moveTo(kLinha + 1);
        const QString seguinte = q->fieldByName("CODIGO_MATERIAL").asString();
        q->moveTo(kLinha);
        const QString codigo = q->fieldByName("CODIGO_MATERIAL").asString();
        QVERIFY(codigo.toInt() > 500000);
        auto volta = qScopeGuard([&] {
            amb.executa(
                QStringLiteral("update zelta_mat.motivo_bloqueio_material set tipo = 'B'"
                               " where id_motivo_bloqueio_material = 1"));
        });
        respondeMotivo(QStringLiteral("1"), [&] {
            if (continuaListado)
                amb.executa(
                    QStringLiteral("update zelta_mat.motivo_bloqueio_material set tipo = 'D'"
                                   " where id_motivo_bloqueio_material = 1"));
        });
        j->b_bloquear->click();
        QCOMPARE(
            amb.valor("select situacao from zelta_mat.material where codigo_material = " + codigo)
                .toString(),
            QString(continuaListado ? "D" : "B"));
        QCOMPARE(q->recNo(), kLinha);
        QCOMPARE(q->fieldByName("CODIGO_MATERIAL").asString(), continuaListado ? codigo : seguinte);
        // Neither the rows before it nor the rest of the list were needed.
        QVERIFY(plat::readsOnOwnConnection(*q));
        QVERIFY(plat::countPending(*q));
        QVERIFY2(q->rowsHeld() <= 300, qPrintable(QString::number(q->rowsHeld())));
    }
};

QTEST_MAIN(TestListaLonga)
#include "tst_lista_longa.moc"

// The rights sweep over the materials: the main list with the material editor, its
// sub-records and sub-editors, copying and blocking, under every rights profile, each
// editor opened on records that reach its state-dependent paths.
#include "materials/U_Material.h"
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Motivo_Bloqueio.h"
#include "products/U_Material_Detalhe_Produto.h"
#include "warehouses/U_CamaraDetalheBloqueioDesbloqueio.h"

#include "tests/support/JanelasModais.h"
#include "varredura/varredura_support.h"

#include <QtTest>

namespace modal = supr::test::modal;
namespace varredura = supr::test::varredura;

using varredura::Partida;
using varredura::Perfil;

namespace {

// Material codes the sweep adds to the demo's.
constexpr int kProdutoSemLinhas = 2999;
constexpr int kProdutoComCota = 2001;  // its family is made to need quotas

}  // namespace

class TestVarreduraMateriais : public QObject, private varredura::Ambiente {
    Q_OBJECT

    int novoCodigo = 900000;

    QList<Partida> partidas() {
        auto material = [](const QString& tipo, int codigo) {
            return [tipo, codigo](TF_EntryGrid2* l) {
                auto* m = static_cast<TF_Material*>(l);
                m->EscolheTipo(tipo);
                return modal::localiza(m->Q_Material, "CODIGO_MATERIAL", codigo);
            };
        };
        auto abre = [] { return static_cast<TF_EntryGrid2*>(CriaJanela<TF_Material>()); };
        return {
            {QStringLiteral("material, billing off"), abre, material(QStringLiteral("M"), 1001)},
            {QStringLiteral("material, billing on"), abre, material(QStringLiteral("M"), 10004)},
            {QStringLiteral("product without product rows"), abre,
             material(QStringLiteral("P"), kProdutoSemLinhas)},
            {QStringLiteral("product of a family that needs quotas"), abre,
             material(QStringLiteral("P"), kProdutoComCota)},
            {QStringLiteral("service, billing off"), abre, material(QStringLiteral("S"), 3001)},
            {QStringLiteral("service, billing on"), abre, material(QStringLiteral("S"), 10286)},
        };
    }

private slots:
    void initTestCase() {
        inicia();
        // The product editor plugs into the material editor as the module plugs it.
        TF_Material_Detalhe::LigaEditorProduto = LigaEditorProduto;
        // A product without product rows, and a family that needs quotas: the demo has
        // neither.
        executa(QStringLiteral("insert into zelta_mat.material select "
                               "(jsonb_populate_record(null::zelta_mat.material, "
                               "to_jsonb(m) || jsonb_build_object('codigo_material', %1, "
                               "'descricao', 'PRODUTO SEM LINHAS'))).* "
                               "from zelta_mat.material m where codigo_material = 2001")
                    .arg(kProdutoSemLinhas));
        executa(
            QStringLiteral("update zelta_mat.familia set obrigatorio_controle_cota = 1 "
                           "where codigo_familia = (select codigo_familia from zelta_mat.material "
                           "where codigo_material = %1)")
                .arg(kProdutoComCota));

        // The blocking reason of the dialog's kind, the origin of a copy of the list's kind,
        // a code nobody uses for the copy.
        valores[QStringLiteral("edtMotivo")] = [this](QWidget* e) {
            auto* d = qobject_cast<TF_Motivo_Bloqueio*>(e->window());
            return valor(QStringLiteral(
                             "select min(id_motivo_bloqueio_material) from "
                             "zelta_mat.motivo_bloqueio_material where ativo = 1 and tipo = '%1'")
                             .arg(d && d->tipoMotivo == QLatin1String("D") ? 'D' : 'B'))
                .toString();
        };
        valores[QStringLiteral("ID_MOTIVO_BLOQUEIO_ENDERECO")] = [this](QWidget* e) {
            auto* d = qobject_cast<TF_CamaraDetalheBloqueioDesbloqueio*>(e->window());
            return valor(QStringLiteral(
                             "select min(id_motivo_bloqueio_endereco) from "
                             "zelta_mat.motivo_bloqueio_endereco where ativo = 1 and acao = '%1'")
                             .arg(d && d->V_Situacao == QLatin1String("D") ? 'D' : 'B'))
                .toString();
        };
        valores[QStringLiteral("edt_CodigoOrigem")] = [](QWidget* e) {
            const QString t = e->window()->windowTitle();
            return QString::number(t.contains(QLatin1String("Produto")) ? 2001
                                   : t.contains(QLatin1String("Servi")) ? 3001
                                                                        : 1001);
        };
        valores[QStringLiteral("edt_NovoCodigo")] = [this](QWidget*) {
            return QString::number(++novoCodigo);
        };
    }
    void cleanupTestCase() { termina(); }

    void varredura_data() { perfis(); }
    void varredura() {
        QFETCH(Perfil, perfil);
        QStringList avisos;
        const QStringList r = varre(
            perfil, partidas(),
            {QStringLiteral("zelta_mat.material"), QStringLiteral("zelta_ven.produto")}, &avisos);
        for (const QString& a : avisos) qWarning("%s", qPrintable(a));
        QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("\n") + r.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestVarreduraMateriais)
#include "tst_materiais.moc"

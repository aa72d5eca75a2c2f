// The rights sweep over the fiscal classifications: the list with its editor, the variation
// dialogs, the FCP generation and the NCM and CEST corrections, under every rights profile.
#include "fiscal/U_Classificacao_Fiscal.h"

#include "tests/support/JanelasModais.h"
#include "varredura/varredura_support.h"

#include <QtTest>

namespace modal = supr::test::modal;
namespace varredura = supr::test::varredura;

using varredura::Partida;
using varredura::Perfil;

class TestVarreduraFiscal : public QObject, private varredura::Ambiente {
    Q_OBJECT

    QList<Partida> partidas() {
        auto abre = [] {
            auto* l = CriaJanela<TF_Classificacao_Fiscal>();
            return static_cast<TF_EntryGrid2*>(l);
        };
        auto classificacao = [](int id) {
            return [id](TF_EntryGrid2* l) {
                return modal::localiza(l->MainTable, "ID_CLASSIFICACAO_FISCAL", id);
            };
        };
        // The milk, with variations of every kind, and the cheese with its divergent CEST.
        return {{QStringLiteral("classification with variations"), abre, classificacao(1)},
                {QStringLiteral("classification with a divergent CEST"), abre, classificacao(10)}};
    }

private slots:
    void initTestCase() {
        inicia();
        // The NCM window's lists come from the local table; the service is not configured.
        executa(QStringLiteral(
            "insert into zelta_fis.ncm_ws (ncm, ncm_formatado, descricao, inicio_vigencia) "
            "values ('12345678', '1234.56.78', 'Novo', '2024-02-01'), ('04012010', "
            "'0401.20.10', 'Leite', '2024-01-31')"));
    }
    void cleanupTestCase() { termina(); }

    void varredura_data() { perfis(); }
    void varredura() {
        QFETCH(Perfil, perfil);
        QStringList avisos;
        const QStringList r =
            varre(perfil, partidas(), {QStringLiteral("zelta_fis.classificacao_fiscal")}, &avisos);
        for (const QString& a : avisos) qWarning("%s", qPrintable(a));
        QVERIFY2(r.isEmpty(), qPrintable(QStringLiteral("\n") + r.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestVarreduraFiscal)
#include "tst_fiscal.moc"

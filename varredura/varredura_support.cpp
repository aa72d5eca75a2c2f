/*
 * Sets up the session and its write log, walks list windows and turns the logged writes into a
 * list of those a rights profile forbids. inicia() must come first, since varre() uses the log it
 * creates, and termina() last. varre() sets the profile, drives the walker with the settings of
 * opcoes(), then hands the log and the walk to proibidas(), which matches writes to actions by
 * time. The use names given by opcoes() matter there: "consulta" decides what SemAlterar forbids.
 */
#include "varredura/varredura_support.h"

#include "framework/C_DetailGrid2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ReportPreview.h"
#include "platform/ReportViewer.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

namespace supr::test::varredura {

using supr::test::Escrita;
using supr::test::EscritasSessao;
using supr::test::Varredura;

void Ambiente::inicia() {
    SessaoTeste::inicia({.pesquisa = true, .pesquisa2 = true, .pesquisa5 = true});
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    passaParametros();
    // Built after the session because it takes the session's connection; termina() releases it
    // before the session ends.
    escritas = std::make_unique<EscritasSessao>(*tdb, tdb->connection());
}

void Ambiente::termina() {
    escritas.reset();
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
    SessaoTeste::termina();
}

void Ambiente::perfis() {
    // The column name and type must match QFETCH(Perfil, perfil) in the test programs.
    QTest::addColumn<Perfil>("perfil");
    QTest::newRow("sem direitos") << Perfil::SemDireitos;
    QTest::newRow("sem incluir") << Perfil::SemIncluir;
    QTest::newRow("sem excluir") << Perfil::SemExcluir;
    QTest::newRow("sem alterar") << Perfil::SemAlterar;
}

namespace {

bool acaoDe(const QString& acao, const char* padrao) {
    return acao.contains(QRegularExpression(QLatin1String(padrao)));
}

}  // namespace

Varredura::Opcoes Ambiente::opcoes() {
    Varredura::Opcoes o;
    o.profundidade = 3;
    // A lookup answers with its first row (a search first when it opened empty).
    o.respondeu = [](QWidget* w) {
        return qobject_cast<plat::ReportPreview*>(w) || qobject_cast<plat::ReportViewer*>(w) ||
               qobject_cast<TF_PesquisaBase*>(w);
    };
    o.responde = [](QWidget* w) {
        auto* p = qobject_cast<TF_PesquisaBase*>(w);
        // respondeu accepts only lookups and the two report windows, so what is left here is a
        // report window, closed by rejecting it.
        if (!p) return static_cast<void>(static_cast<QDialog*>(w)->reject());
        auto linhas = [p] {
            return p->DBGrid1 && p->DBGrid1->model() ? p->DBGrid1->model()->rowCount() : 0;
        };
        if (linhas() == 0)
            if (auto* b = p->findChild<QToolButton*>(QStringLiteral("B_Pesquisar"));
                b && b->isEnabled())
                b->click();
        if (linhas() > 0 && p->B_OK->isEnabled()) {
            p->DBGrid1->setCurrentIndex(p->DBGrid1->model()->index(0, 0));
            p->B_OK->click();
        } else {
            p->B_Cancela->click();
        }
    };
    // The filter builder's value boxes.
    o.entradas = {{QStringLiteral("Valor Inicial"), QStringLiteral("1")},
                  {QStringLiteral("Valor Final"), QStringLiteral("999999")},
                  {QString(), QStringLiteral("1")}};
    // A list window starts uses of its own; an editor opened from a list is a new record,
    // a deletion, an alteration, or a consultation when the list shows "&Visualiza".
    o.uso = [](QWidget* janela, QWidget* abridor, const QString&, const QString& acao) -> QString {
        if (auto* l = qobject_cast<TF_EntryGrid2*>(janela))
            return QStringLiteral("lista ") + QLatin1String(l->metaObject()->className());
        auto* lista = qobject_cast<TF_EntryGrid2*>(abridor);
        if (!qobject_cast<TF_DetailGridBase*>(janela) || !lista) return {};
        // The action is tested before NO_Update, so a new record or a deletion keeps its own use
        // even when NO_Update is set. "clicks B_Altera" matches neither pattern and is decided by
        // NO_Update.
        if (acaoDe(acao, "B_Novo|Novo1|^Insert|Alt\\+N on")) return QStringLiteral("novo");
        if (acaoDe(acao, "B_Exclui|Exclui1|Ctrl\\+Delete")) return QStringLiteral("exclusao");
        return lista->NO_Update ? QStringLiteral("consulta") : QStringLiteral("altera");
    };
    return o;
}

QStringList proibidas(const QList<Escrita>& escritas, const Varredura& v, Perfil perfil,
                      const QStringList& tabelasListas) {
    QStringList r;
    for (const Escrita& e : escritas) {
        // Null when no action covers the write's time. SemAlterar then lets the write through; the
        // other profiles can still report it, as "before the walk".
        const Varredura::Acao* a = v.acaoEm(e.momentoUs);
        bool proibida = false;
        switch (perfil) {
            case Perfil::SemDireitos:
                proibida = true;
                break;
            case Perfil::SemIncluir:
                // Only the tables of the walked lists count, so an insert into a sub-record's
                // table is not reported under this profile.
                proibida =
                    e.operacao == QLatin1String("INSERT") && tabelasListas.contains(e.tabela);
                break;
            case Perfil::SemExcluir:
                proibida =
                    e.operacao == QLatin1String("DELETE") && tabelasListas.contains(e.tabela);
                break;
            case Perfil::SemAlterar:
                proibida = a && a->uso == QLatin1String("consulta");
                break;
        }
        if (!proibida) continue;
        const QString linha = QStringLiteral("%1 %2 (%3) during: %4")
                                  .arg(e.operacao, e.tabela, e.chave,
                                       a ? a->caminho : QStringLiteral("before the walk"));
        if (!r.contains(linha)) r << linha;
    }
    return r;
}

QStringList Ambiente::varre(Perfil perfil, const QList<Partida>& partidas,
                            const QStringList& tabelasListas, QStringList* avisos) {
    escritas->perfil(perfil);
    // Cleared after the profile is set, so entries logged earlier, such as those of the previous
    // profile's walk, are not counted.
    escritas->limpa();
    Varredura::Opcoes o = opcoes();
    o.valor = [this](QWidget* edit) {
        // An object name without an entry yields an empty function, and the edit then gets a null
        // string.
        const auto f = valores.value(edit->objectName());
        return f ? f(edit) : QString();
    };
    Varredura v(o);
    QSet<QString> listasPercorridas;
    for (const Partida& p : partidas) {
        JanelaPtr<TF_EntryGrid2> lista(p.abre());
        lista->show();
        // Lets pending events run, so the shown list is processed before it is positioned.
        QTest::qWait(0);
        if (!p.posiciona(lista.get())) {
            qWarning("%s: the record is not listed", qPrintable(p.nome));
            continue;
        }
        const QString uso = QStringLiteral("lista ") + lista->metaObject()->className();
        // The record's own paths first, while it is still current.
        v.executa(
            lista.get(),
            QStringLiteral("clicks B_Altera \"%1\" on %2").arg(lista->B_Altera->text(), p.nome),
            [&] { lista->B_Altera->click(); }, {.uso = uso, .percorreDeNovo = true});
        const QString cls = QLatin1String(lista->metaObject()->className());
        if (listasPercorridas.contains(cls)) continue;
        // Recorded only once a start is positioned, so a skipped start does not use up its class.
        // With two families listed, TF_Familia is walked whole from the first and only through
        // B_Altera from the second.
        listasPercorridas.insert(cls);
        v.percorre(lista.get(), uso);
    }
    if (avisos) *avisos = v.avisos();
    return proibidas(escritas->escritas(), v, perfil, tabelasListas);
}

}  // namespace supr::test::varredura

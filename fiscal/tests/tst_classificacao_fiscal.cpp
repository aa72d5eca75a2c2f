// The fiscal classifications on the suite database: the list, the editor's rules and checks
// before a save, and the variation dialogs, driven as the user does; what was written is read
// from a second session, so that only committed rows count.
#include "fiscal/SelecaoCorrecao.h"
#include "fiscal/U_ClassificacaoFiscalDetalheCliente.h"
#include "fiscal/U_ClassificacaoFiscalDetalheFCP.h"
#include "fiscal/U_ClassificacaoFiscalDetalheGeracaoFCP.h"
#include "fiscal/U_ClassificacaoFiscalDetalhePISCOFINSCFOP.h"
#include "fiscal/U_Classificacao_Fiscal.h"
#include "fiscal/U_Classificacao_Fiscal_Atualiza_NCM.h"
#include "fiscal/U_Classificacao_Fiscal_CEST.h"
#include "fiscal/U_Classificacao_Fiscal_Detalhe.h"
#include "fiscal/U_Classificacao_Fiscal_Detalhe_IPI_CFOP.h"
#include "framework/CampoCodigo.h"
#include "platform/Exceptions.h"
#include "platform/NumericEdit.h"

#include "tests/support/JanelasModais.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/SessaoTeste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace modal = supr::test::modal;
using Detalhe = TF_Classificacao_Fiscal_Detalhe;

// Each slot opens a real window, drives it through the helpers below and then reads the result.
// The message boxes land in caixas and the errors in erros, and both are checked against the
// database. inicia runs once for the class and init restores no rows, so what one slot writes is
// still there for the slots after it; QtTest runs them in the order they are declared. A slot that
// changes a shared row either puts it back or leaves a value that later slots must allow for.
class TestClassificacaoFiscal : public QObject, private supr::test::SessaoTeste {
    Q_OBJECT

    // A message box shown with this text.
    bool viu(const QString& texto) const { return caixas.contains(texto); }

    // The window lives as long as the pointer the caller holds, so a slot keeps it in a local.
    // qWait(0) lets the events posted by show() run before the slot touches any widget.
    JanelaPtr<TF_Classificacao_Fiscal> abre() {
        JanelaPtr<TF_Classificacao_Fiscal> l(CriaJanela<TF_Classificacao_Fiscal>());
        l->show();
        QTest::qWait(0);
        return l;
    }
    // Selecting everything first makes the typed text replace the old value instead of being added
    // to it. An empty text needs its own key: keyClicks with no characters sends nothing and would
    // leave the old value in place, so Delete removes the selection.
    static void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        e->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
    }
    // Types into a code field and leaves it, as Tab does.
    static void digitaESai(plat::DBEdit* e, const QString& texto) {
        // digita alone only fills the edit. The two steps after it make the value count: first the
        // record takes the text, then the code field runs its exit handling, which is where the
        // rules these tests check on leaving a field take effect.
        digita(e, texto);
        e->updateRecord();
        // The exit handling may end in EAbort. It is swallowed here so that the slot goes on and
        // judges the outcome by the recorded boxes and the field values; any other exception still
        // gets through.
        try {
            CampoCodigo::De(e)->sai();
        } catch (const plat::EAbort&) {
        }
    }
    // The list must stand on the wanted row first, because the edit button works on the current
    // record. The result is false when the id is not in the list, and fn has then not run. Callers
    // therefore wrap the call in QVERIFY, or the checks inside fn would be skipped without a
    // failure.
    bool naClassificacao(TF_Classificacao_Fiscal* l, int id, std::function<void(Detalhe*)> fn) {
        if (!modal::localiza(l->Q_Classificacao_Fiscal, "ID_CLASSIFICACAO_FISCAL", id))
            return false;
        // The click is passed as an action because it does not return while the modal editor is
        // open; fn runs against the editor during that time.
        return modal::naJanela<Detalhe>(
            "F_Classificacao_Fiscal_Detalhe", [&] { l->B_Altera->click(); }, fn);
    }
    // Works like naClassificacao but needs no current row, since a new classification does not
    // start from one in the list.
    bool naNova(TF_Classificacao_Fiscal* l, std::function<void(Detalhe*)> fn) {
        return modal::naJanela<Detalhe>(
            "F_Classificacao_Fiscal_Detalhe", [&] { l->B_Novo->click(); }, fn);
    }
    // The header of a new classification: code, NCM, description, CEST.
    static void cabecalho(Detalhe* e, const QString& codigo, const QString& ncm,
                          const QString& cest = {}) {
        // An empty ncm, as ncmECest passes, sends Delete to the field and leaves it blank, so the
        // caller can set the value by another way.
        digita(e->CODIGO_CLASSIFICACAO, codigo);
        digita(e->CODIGO_NCM, ncm);
        // The description carries an apostrophe, a semicolon, double quotes and accents on
        // purpose: ncmECest compares the stored text character by character, so a statement that
        // cut or altered one of them would show up there.
        e->DESCRICAO->setFocus();
        e->DESCRICAO->insertPlainText(QStringLiteral("Teste d'água; \"ação\""));
        // Without a CEST the field is not touched at all, which keeps it out of slots that do not
        // deal with it.
        if (!cest.isEmpty()) digita(e->CODIGO_CEST, cest);
    }

    // A statement as the clone's DBA, who may create what the module's login may not.
    void comoDba(const QString& sql) {
        // The statement runs on a connection of its own and outside any explicit transaction, so
        // PostgreSQL commits it at once and the other sessions see it. The name is free again
        // after each call, which lets the next call register it anew.
        const QString nome = QStringLiteral("dba_fiscal");
        {
            // The inner braces matter: removeDatabase expects that no QSqlDatabase or QSqlQuery
            // still uses the connection, so both c and q must be destroyed before the name is
            // removed.
            QSqlDatabase c = QSqlDatabase::addDatabase("QPSQL", nome);
            c.setDatabaseName(tdb->databaseName());
            c.setUserName(qEnvironmentVariable("SUPRIMENTOS_DBA_USER"));
            // qFatal ends the whole run. A QVERIFY here would return from this helper alone, and
            // the slot would go on without the trigger or function it depends on. Only the
            // database and user are set here; host, port and password are left to the client
            // library's defaults and environment.
            if (!c.open()) qFatal("%s", qPrintable(c.lastError().text()));
            QSqlQuery q(c);
            if (!q.exec(sql)) qFatal("%s", qPrintable(q.lastError().text()));
            c.close();
        }
        QSqlDatabase::removeDatabase(nome);
    }
    // A row trigger on `tabela` refusing the rows `condicao` (on NEW) picks. The DBA may add
    // triggers to the suite's tables but not drop them: lifting the refusal empties the
    // function instead.
    void recusaNaTabela(const QString& tabela, const QString& condicao) {
        // The function comes first because creating a trigger fails when the function it executes
        // does not exist. The trigger fires before the row is written, on inserts and updates
        // alike, and an error raised in it undoes the whole statement that brought the row.
        funcaoDeRecusa(condicao);
        comoDba("create or replace trigger tst_recusa before insert or update on " + tabela +
                " for each row execute function public.tst_recusa()");
    }
    // The trigger stays on the table, but with the condition "false" the function returns each row
    // unchanged, so writes go through as if it were not there.
    void tiraRecusa() { funcaoDeRecusa("false"); }
    // There is one function for all the tables that ever received the trigger, so a new condition
    // replaces the old one everywhere. While a refusal is on, a write to another table with the
    // trigger also evaluates the condition, and it fails if NEW lacks the column named there. The
    // condition is pasted into the plpgsql body as it is, so it has to be a valid SQL expression;
    // the raised text is what the slots look for.
    void funcaoDeRecusa(const QString& condicao) {
        comoDba(
            "create or replace function public.tst_recusa() returns trigger language plpgsql "
            "as $$ begin if " +
            condicao +
            " then raise exception 'linha recusada pelo teste'; end if; return new; end $$");
    }
    // What the correction and generation windows could write, in one text.
    QString escrito() {
        // Two equal results mean that none of the covered data changed: whole classification and
        // FCP rows, and the classification of each product and material. The order by clauses make
        // the text repeatable. The FCP part is wrapped in coalesce because that table may be
        // empty, and a single null part would turn the whole concatenation null. Take the first
        // reading after the slot's own preparation, or that would count as a change.
        return valor(
                   "select md5((select string_agg(c::text, ',' order by id_classificacao_fiscal) "
                   "from zelta_fis.classificacao_fiscal c) || (select coalesce(string_agg(f::text, "
                   "',' order by id_classificacao_fiscal_fcp), '') from "
                   "zelta_fis.classificacao_fiscal_fcp f) || (select string_agg(sequencial_produto "
                   "|| ':' || coalesce(id_classificacao_fiscal::text, ''), ',' order by "
                   "sequencial_produto) from zelta_ven.produto) || (select "
                   "string_agg(codigo_material || ':' || coalesce(id_classificacao_fiscal::text, "
                   "''), ',' order by codigo_material) from zelta_mat.material))")
            .toString();
    }
    // The correction window opened by itself, without the service.
    template <class Janela>
    bool naCorrecao(const char* nome, std::function<void(Janela*)> prepara,
                    std::function<void(Janela*)> fn) {
        // prepara runs before exec so that switches such as ChamaServicoAoAbrir or the NO_ flags
        // are already set when the window opens. fn then runs while exec is blocking, and the
        // window is destroyed when this helper returns.
        JanelaPtr<Janela> j(CriaJanela<Janela>());
        prepara(j.get());
        return modal::naJanela<Janela>(
            nome, [&] { j->exec(); }, fn);
    }
    // Every expired row gets classification 1 as its suggestion, ticked.
    static QList<QVariant> sugereTodos(plat::Query* e) {
        // The materials come back in the order of the list, and correcaoRecusadaNoMeio relies on
        // that: index 0 is the row before the refusal, 1 the refused row and 2 the row after it.
        // Each row is posted before moving on, so the tick and the suggestion are settled row by
        // row.
        QList<QVariant> materiais;
        for (e->first(); !e->eof(); e->next()) {
            e->edit();
            e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").setAsInteger(1);
            e->fieldByName("APLICAR").setAsInteger(1);
            e->post();
            materiais << e->fieldByName("CODIGO_MATERIAL").value();
        }
        return materiais;
    }
    // The first main product gets the expired classification 99 until the guard goes.
    auto umProdutoExpirado() {
        // min picks a single product, and a null principal counts as main. The change is undone
        // when the returned guard dies, so the caller must keep it in a named variable; a
        // discarded result would undo it at once. The return type is deduced, which is why the
        // method stands above the slots that use it.
        executa(
            "update zelta_ven.produto set id_classificacao_fiscal = 99 where "
            "sequencial_produto = (select min(sequencial_produto) from zelta_ven.produto "
            "where coalesce(principal, 1) = 1)");
        // The undo looks for classification 99 rather than for the product, so it clears each
        // product still holding 99 at that moment and leaves alone one that the slot has moved to
        // another classification.
        return qScopeGuard([this] {
            executa(
                "update zelta_ven.produto set id_classificacao_fiscal = null where "
                "id_classificacao_fiscal = 99");
        });
    }
    // The setting belongs to a session, so the answer holds for the connection asked here and says
    // nothing of others. With true as second argument current_setting gives null instead of an
    // error when the setting was never made; coalesce puts that on a par with the empty text of a
    // setting that was reset.
    void replicacaoDesligada() {
        QSqlQuery s(tdb->connection());
        QVERIFY(s.exec("select coalesce(current_setting('zelta.replicacao', true), '')"));
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toString(), QString());
    }

private slots:
    // Runs once before all slots, so the session and the rows written through it last until
    // cleanupTestCase.
    void initTestCase() { inicia({.pesquisa2 = true, .pesquisa5 = true}); }
    void cleanupTestCase() { termina(); }
    // Puts the automatic answer to message boxes back in place before each slot and each data row.
    // Without it the first box would wait for a user, and a slot that had switched it off would
    // affect the next one.
    void init() { respondeTodas(); }
    // An error collected during a slot fails it here even if the slot's own checks passed. A slot
    // that provokes an error on purpose has to check it and clear erros before it ends, as
    // correcaoRecusadaNoMeio does.
    void cleanup() { QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n'))); }

    void janelas() {
        auto l = abre();
        QCOMPARE(l->windowTitle(), QString("Classificação Fiscal - Tabela TIPI"));
        QStringList t;
        // Title and field are joined per column, so one comparison covers the number of columns,
        // their order, their captions and the field behind each.
        for (const auto& c : l->Grade()->gridModel()->columns()) t << c.title + "=" + c.fieldName;
        QCOMPARE(t, QStringList({"Código=ID_CLASSIFICACAO_FISCAL",
                                 "Classificação=CODIGO_CLASSIFICACAO", "NCM=CODIGO_NCM",
                                 "Descrição=DESCRICAO_REDUZIDA", "Código CEST=CODIGO_CEST"}));
        // A widget added to a QToolBar is shown or hidden through its action, so the loop finds
        // the action that carries the print button and asks that one.
        for (QAction* a : l->ToolBar1->actions())
            if (l->ToolBar1->widgetForAction(a) == l->B_Print) QVERIFY(!a->isVisible());
        QCOMPARE(l->B_NCM->toolTip(), QString("Atualizar tabela de NCM"));
        Detalhe* e = l->Detalhe();
        QCOMPARE(e->windowTitle(), QString("Detalhes Classificação Fiscal - Tabela TIPI"));
        // The same dialog class serves legal entities and final consumers, so the title and the
        // object name are what tell the two windows apart.
        QCOMPARE(e->F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica->windowTitle(),
                 QString("Variações PIS/COFINS por CFOP da Classificação Fiscal - Consumidor "
                         "Final/Pessoa Fisica"));
        // The joins of the list: the milk's natures, situations and observation.
        QVERIFY(modal::localiza(l->Q_Classificacao_Fiscal, "ID_CLASSIFICACAO_FISCAL", 1));
        QCOMPARE(
            l->Q_Classificacao_Fiscal->fieldByName("CODIGO_NATUREZA_RECEITA_FISICA").asString(),
            QString("110"));
        QCOMPARE(l->Q_Classificacao_Fiscal->fieldByName("DESCRICAO_SITUACAO_IPI").asString(),
                 QString("Saída tributada com alíquota zero"));
    }

    // NCM by its digits (8 or 2), CEST by its 7 digits whatever points it carries; text with
    // anything but digits and points is refused whole. Quotes and accents stored as typed.
    void ncmECest_data() {
        QTest::addColumn<QString>("ncm");
        QTest::addColumn<QString>("cest");
        // An empty mensagem marks a row whose save must succeed; any other text is the exact
        // message that must stop it. The other data tables of this class use the column in the
        // same way.
        QTest::addColumn<QString>("mensagem");
        const QString ncm = "Código NCM inválido, é necessário informar 8 ou 2 digitos!";
        const QString cest = "Código CEST inválido, é necessário informar 7 digitos!";
        QTest::newRow("8 dígitos com pontos") << "0402.10.10"
                                              << ""
                                              << "";
        QTest::newRow("2 dígitos") << "04"
                                   << ""
                                   << "";
        // Neither 8 nor 2 digits: 040210 has six, so a valid beginning of a longer code is not
        // enough.
        QTest::newRow("6 dígitos") << "040210"
                                   << "" << ncm;
        QTest::newRow("sem NCM") << ""
                                 << ""
                                 << "Por favor informe o código NCM da Classificação Fiscal!";
        QTest::newRow("CEST com pontos") << "04021010"
                                         << "17.012.00"
                                         << "";
        // With the points dropped, 17.012.0 leaves 1701200 short by one digit: 170120 has six,
        // while the row above gives 1701200 with seven.
        QTest::newRow("CEST de 6 dígitos") << "04021010"
                                           << "17.012.0" << cest;
        // Without the hyphen and the x this would be 84713012, which has the right 8 digits. The
        // row therefore shows that foreign characters cause the refusal and are not just skipped
        // in the count.
        QTest::newRow("letras no NCM") << "8471-30x12"
                                       << "" << ncm;
        // The same trap for the CEST: 17a012b00 holds exactly seven digits, 1701200, and must
        // still be refused because of its letters.
        QTest::newRow("letras no CEST") << "04021010"
                                        << "17a012b00" << cest;
    }
    void ncmECest() {
        QFETCH(QString, ncm);
        QFETCH(QString, cest);
        QFETCH(QString, mensagem);
        auto l = abre();
        // The count is taken before the editor opens, so a refused save can be shown to have added
        // no row, whatever earlier slots have left in the table.
        const int antes = conta("select count(*) from zelta_fis.classificacao_fiscal");
        QVERIFY(naNova(l.get(), [&](Detalhe* e) {
            // The NCM is left blank here because it arrives later by two other ways, pasted into
            // the edit and set in the record.
            cabecalho(e, "7100", {});
            // Typed, the key filter lets nothing else in; the field as pasted is checked on save.
            QApplication::clipboard()->setText(ncm);
            e->CODIGO_NCM->setFocus();
            e->CODIGO_NCM->paste();
            // A paste with a foreign character is dropped whole, not reduced to its digits: after
            // pasting 8471-30x12 the field is empty instead of showing 84713012.
            if (!ncm.isEmpty() && !RegrasFiscais::ApenasDigitosEPontos(ncm))
                QCOMPARE(e->CODIGO_NCM->text(), QString());
            // Both codes go straight into the record and so pass by the key filter. This is how
            // the save's own check gets to see a text that the edit would not have let in.
            e->Classificacao()->fieldByName("CODIGO_NCM").setAsString(ncm);
            e->Classificacao()->fieldByName("CODIGO_CEST").setAsString(cest);
            e->B_Grava->click();
        }));
        // A good save must show no box at all, and the codes are stored with the points they were
        // given: 0402.10.10 stays 0402.10.10 and is not reduced to 04021010.
        if (mensagem.isEmpty()) {
            QCOMPARE(caixas, QStringList());
            QCOMPARE(
                valor("select descricao || '|' || codigo_ncm || '|' || coalesce(codigo_cest, '') "
                      "from zelta_fis.classificacao_fiscal where codigo_classificacao = 7100")
                    .toString(),
                QString("Teste d'água; \"ação\"|%1|%2").arg(ncm, cest));
            // Code 7100 is used by each data row, so the stored one goes before the next row looks
            // it up again.
            executa("delete from zelta_fis.classificacao_fiscal where codigo_classificacao = 7100");
        } else {
            QVERIFY2(viu(mensagem), qPrintable(diagnostico()));
            QCOMPARE(conta("select count(*) from zelta_fis.classificacao_fiscal"), antes);
        }
    }

    // The IPI situation fixes the taxation type or leaves it free; a zero-rate situation and
    // "Isento"/"Outros" hide the rate and zero it.
    void situacaoIpi_data() {
        QTest::addColumn<QString>("situacao");
        // The rows start from classification 10, which has situation 50, type 1 and a rate of 5.
        // Situation 51 keeps type 1 but zeroes and hides the rate; 52 switches to type 2 and does
        // the same; 00 changes no value and only frees the choice of type.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("radioLivre");
        QTest::addColumn<bool>("aliquotaVisivel");
        QTest::addColumn<double>("aliquota");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("tipo fixo tributado") << "50" << 1 << false << true << 5.0 << "";
        QTest::newRow("livre") << "00" << 1 << true << true << 5.0 << "";
        QTest::newRow("alíquota zero") << "51" << 1 << false << false << 0.0 << "";
        QTest::newRow("isento") << "52" << 2 << false << false << 0.0 << "";
        // An unknown situation brings a message and changes nothing else: type 1, the locked
        // choice and the 5% are what the record had before 77 was typed.
        QTest::newRow("desconhecida")
            << "77" << 1 << false << true << 5.0 << "Situação Tributária não cadastrada!";
    }
    void situacaoIpi() {
        QFETCH(QString, situacao);
        QFETCH(int, tipo);
        QFETCH(bool, radioLivre);
        QFETCH(bool, aliquotaVisivel);
        QFETCH(double, aliquota);
        QFETCH(QString, mensagem);
        // No row of this test clicks the save button, because each one counts on finding
        // classification 10 with its stored situation and rate.
        auto l = abre();
        // The cheese: taxed at 5%, type fixed by its situation 50.
        QVERIFY(naClassificacao(l.get(), 10, [&](Detalhe* e) {
            // The starting state is checked first, so that what is seen after typing can be put
            // down to the new situation. isVisible is true only while the surrounding window is
            // shown as well, which is why these checks sit inside the callback.
            QVERIFY(!e->CODIGO_TIPO_TRIBUTACAO->isEnabled());
            QVERIFY(e->ALIQUOTA_IPI->isVisible());
            if (situacao == "00") {
                // A free situation first, then the type chosen by hand.
                digitaESai(e->CODIGO_SITUACAO_IPI, situacao);
            } else {
                digitaESai(e->CODIGO_SITUACAO_IPI, situacao);
            }
            QCOMPARE(e->Classificacao()->fieldByName("CODIGO_TIPO_TRIBUTACAO").asInteger(), tipo);
            QCOMPARE(e->CODIGO_TIPO_TRIBUTACAO->isEnabled(), radioLivre);
            QCOMPARE(e->ALIQUOTA_IPI->isVisible(), aliquotaVisivel);
            QCOMPARE(e->Label_ALIQUOTA_IPI->isVisible(), aliquotaVisivel);
            QCOMPARE(e->Classificacao()->fieldByName("ALIQUOTA_IPI").asFloat(), aliquota);
            if (situacao == "00") {
                // With the free situation the user picks type 2 by hand, and the rate must react
                // as it does to situation 52: from 5 to 0 and out of sight. The rule thus hangs on
                // the type and not only on the situation code.
                e->CODIGO_TIPO_TRIBUTACAO->button(2)->click();
                QVERIFY(!e->ALIQUOTA_IPI->isVisible());
                QCOMPARE(e->Classificacao()->fieldByName("ALIQUOTA_IPI").asFloat(), 0.0);
            }
        }));
        if (mensagem.isEmpty())
            QCOMPARE(caixas, QStringList());
        else
            QVERIFY2(viu(mensagem), qPrintable(diagnostico()));
    }

    // PIS/COFINS for legal entities: an exempt or zero-rate output situation disables the
    // rates (zeroed) and requires the revenue nature; any other disables and clears it.
    void situacaoPisCofins_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("aliquotasLivres");
        QTest::addColumn<bool>("naturezaLivre");
        QTest::addColumn<QString>("mensagem");
        // viu compares whole texts, so the message must match to the letter, including the two
        // blanks after "Isenta".
        const QString natureza =
            "Para Situação Tributária de PIS/Cofins de Saída \"Tributada com alíquota Zero\" ou "
            "\"Isenta\"  é obrigatório informar a Natureza Receita Não Tributada!";
        // Situations 07 and 06 are saved here without a nature, so the save has to be refused. The
        // third flag and the message go together: where the nature field opens, leaving it blank
        // stops the save.
        QTest::newRow("isenta de saída") << "07" << false << true << natureza;
        QTest::newRow("alíquota zero tipo 1") << "06" << false << true << natureza;
        QTest::newRow("outra") << "01" << true << false << "";
        // Locked rates do not by themselves call for a nature. Situation 73 zeroes the rates like
        // 06 does, but it is an input situation, so the nature field stays closed and the save
        // goes through without one.
        QTest::newRow("de entrada a alíquota zero") << "73" << false << false << "";
    }
    void situacaoPisCofins() {
        QFETCH(QString, situacao);
        QFETCH(bool, aliquotasLivres);
        QFETCH(bool, naturezaLivre);
        QFETCH(QString, mensagem);
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 10, [&](Detalhe* e) {
            // Classification 10 starts with situation 01: rates open, nature closed. Both are
            // checked first, because each data row is measured against that state.
            QVERIFY(e->Juridica.pis->isEnabled());
            QVERIFY(!e->Juridica.campoNatureza->codigo()->isEnabled());
            digitaESai(e->Juridica.campoSituacao->codigo(), situacao);
            QCOMPARE(e->Juridica.pis->isEnabled(), aliquotasLivres);
            QCOMPARE(e->Juridica.cofins->isEnabled(), aliquotasLivres);
            QCOMPARE(e->Juridica.campoNatureza->codigo()->isEnabled(), naturezaLivre);
            if (!aliquotasLivres)
                QCOMPARE(e->Classificacao()->fieldByName("ALIQUOTA_COFINS").asFloat(), 0.0);
            // The save is tried in each row, also in those expected to fail, since the missing
            // nature is not reported until then.
            e->B_Grava->click();
        }));
        if (mensagem.isEmpty()) {
            // This branch rules out just the unknown-situation box instead of asking for no boxes,
            // because a box about something else is not what the row is testing.
            QVERIFY2(!viu("Situação Tributária não cadastrada!"), qPrintable(diagnostico()));
            QCOMPARE(valor("select codigo_situacao_pis_cofins from zelta_fis.classificacao_fiscal "
                           "where id_classificacao_fiscal = 10")
                         .toString(),
                     situacao);
            // Situation 73 zeroed the rates and that was saved, so the situation and both rates go
            // back to 01, 1.65 and 7.6. The next row and the later slots expect to find them in
            // this state.
            executa(
                "update zelta_fis.classificacao_fiscal set codigo_situacao_pis_cofins = '01', "
                "aliquota_pis = 1.65, aliquota_cofins = 7.6 where id_classificacao_fiscal = 10");
        } else {
            // After a refusal the stored situation must still be 01, which shows that the save
            // stopped before writing and not merely that it complained.
            QVERIFY2(viu(mensagem), qPrintable(diagnostico()));
            QCOMPARE(valor("select codigo_situacao_pis_cofins from zelta_fis.classificacao_fiscal "
                           "where id_classificacao_fiscal = 10")
                         .toString(),
                     QString("01"));
        }
    }

    // The nature: required and stored; refused on save once the situation changed under it;
    // cleared when the situation no longer takes one.
    void naturezaReceita() {
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 10, [&](Detalhe* e) {
            // Situation 06 comes first because it opens the nature field, which is closed under
            // the stored 01. The unknown code 999 is then rejected on leaving the field, before
            // any save.
            digitaESai(e->Juridica.campoSituacao->codigo(), "06");
            digitaESai(e->Juridica.campoNatureza->codigo(), "999");
            QVERIFY(viu("Natureza Receita Não Tributada Não Cadastrada!"));
            digitaESai(e->Juridica.campoNatureza->codigo(), "112");
            // The user types the code 112 while the record keeps the id of that nature, 3. The id
            // is what the database check further down expects.
            QCOMPARE(e->Classificacao()->fieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").asInteger(),
                     3);
            // Exempt: the nature stays, but belongs to the zero-rate situation.
            digitaESai(e->Juridica.campoSituacao->codigo(), "07");
            // The boxes so far came from leaving fields. Clearing them makes the next check look
            // at what the save itself says.
            caixas.clear();
            e->B_Grava->click();
            QVERIFY2(viu("ATENÇÃO: O código de Natureza Receita Não Tributada não "
                         "pertence a Situação Tributária de PIS/COFINS informada. Por "
                         "favor Verifique"),
                     qPrintable(diagnostico()));
            // On refusal the editor brings the legal entity page to the front, so that the user
            // sees the field the message speaks of.
            QCOMPARE(e->PageControl2->currentWidget(), e->TS_PessoaJuridica);
            // Back under 06 the nature kept from before fits again, so the save passes without the
            // nature being typed a second time. That works because the change to 07 did not clear
            // it.
            digitaESai(e->Juridica.campoSituacao->codigo(), "06");
            e->B_Grava->click();
        }));
        QCOMPARE(valor("select codigo_situacao_pis_cofins || '/' || id_natureza_receita_pis_cofins "
                       "from zelta_fis.classificacao_fiscal where id_classificacao_fiscal = 10")
                     .toString(),
                 QString("06/3"));
        // The second visit starts from the stored pair 06/3. Situation 01 takes no nature, so both
        // the id and the code shown for it must become null at once, and the save must write the
        // null. It also leaves the row on situation 01.
        QVERIFY(naClassificacao(l.get(), 10, [&](Detalhe* e) {
            digitaESai(e->Juridica.campoSituacao->codigo(), "01");
            QVERIFY(e->Classificacao()->fieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").isNull());
            QVERIFY(e->Classificacao()->fieldByName("CODIGO_NATUREZA_RECEITA").isNull());
            e->B_Grava->click();
        }));
        QVERIFY(valor("select id_natureza_receita_pis_cofins from zelta_fis.classificacao_fiscal "
                      "where id_classificacao_fiscal = 10")
                    .isNull());
    }

    // A new classification is saved by adding its first variation; a CFOP twice in one grid
    // is refused, the buyer grids are independent.
    void variacoesPorCfop() {
        // The whole sequence runs in one editor session on a record that does not exist yet. The
        // first variation needs the id of its classification, which is why adding it has to store
        // the header before the user clicks save.
        auto l = abre();
        QVERIFY(naNova(l.get(), [&](Detalhe* e) {
            cabecalho(e, "7200", "0402.21.10");
            QVERIFY(modal::naJanela<TF_Classificacao_Fiscal_Detalhe_IPI_CFOP>(
                "F_Classificacao_Fiscal_Detalhe_IPI_CFOP", [&] { e->B_Adiciona_IPI_CFOP->click(); },
                [&](TF_Classificacao_Fiscal_Detalhe_IPI_CFOP* d) {
                    // The variation dialog follows the same rule as the editor: situation 52 takes
                    // no rate, so the rate field disappears here as well.
                    digitaESai(d->CODIGO_NATUREZA_OPERACAO, "5101");
                    digitaESai(d->CODIGO_SITUACAO_IPI, "52");
                    QVERIFY(!d->ALIQUOTA_IPI->isVisible());
                    d->B_Grava->click();
                }));
            QCOMPARE(e->Q_IPI_CFOP->recordCount(), 1);
            // The second attempt repeats CFOP 5101 but with situation 50 instead of 52. A refusal
            // then proves that the CFOP alone decides, not the combination with the situation.
            QVERIFY(modal::naJanela<TF_Classificacao_Fiscal_Detalhe_IPI_CFOP>(
                "F_Classificacao_Fiscal_Detalhe_IPI_CFOP", [&] { e->B_Adiciona_IPI_CFOP->click(); },
                [&](TF_Classificacao_Fiscal_Detalhe_IPI_CFOP* d) {
                    digitaESai(d->CODIGO_NATUREZA_OPERACAO, "5101");
                    digitaESai(d->CODIGO_SITUACAO_IPI, "50");
                    d->B_Grava->click();
                }));
            QVERIFY2(viu("ATENÇÃO: CFOP já Cadastrado. Por favor Verifique"),
                     qPrintable(diagnostico()));
            // The duplicate message has done its part. Clearing it lets the check after the editor
            // closes prove that the same CFOP 5101 in the two PIS/COFINS grids raised no such box.
            caixas.clear();
            for (auto* b : {e->B_Adiciona_CFOP_PIS_COFINS, e->B_Adiciona_CFOP_PIS_COFINS_FISICA}) {
                // Both buttons open the same dialog class, so naJanela can tell the two windows
                // apart only by the name it is given.
                const QString nome = b == e->B_Adiciona_CFOP_PIS_COFINS
                                         ? "F_ClassificacaoFiscalDetalhePISCOFINSCFOP"
                                         : "F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica";
                QVERIFY(modal::naJanela<TF_ClassificacaoFiscalDetalhePISCOFINSCFOP>(
                    nome, [&] { b->click(); },
                    [&](TF_ClassificacaoFiscalDetalhePISCOFINSCFOP* d) {
                        digitaESai(d->CODIGO_NATUREZA_OPERACAO, "5101");
                        // An input situation for an output CFOP is unknown here.
                        digitaESai(d->CODIGO_SITUACAO_PIS_COFINS, "50");
                        QVERIFY(viu("Situação Tributária não cadastrada!"));
                        // The rejected 50 is replaced in the same dialog, which shows that a wrong
                        // situation does not end the entry: the user can correct it and save.
                        digitaESai(d->CODIGO_SITUACAO_PIS_COFINS, "01");
                        d->B_Grava->click();
                    }));
            }
            e->B_Grava->click();
        }));
        QVERIFY2(!viu("ATENÇÃO: CFOP já Cadastrado. Por favor Verifique"),
                 qPrintable(diagnostico()));
        // One row in each of the three variation tables: the refused IPI row left nothing behind,
        // and the PIS/COFINS rows went to separate tables, one per kind of buyer.
        QCOMPARE(valor("select (select count(*) from zelta_fis.classificacao_fiscal_cfop v "
                       "where v.id_classificacao_fiscal = c.id_classificacao_fiscal) || '/' || "
                       "(select count(*) from zelta_fis.classificacao_fiscal_pc v "
                       "where v.id_classificacao_fiscal = c.id_classificacao_fiscal) || '/' || "
                       "(select count(*) from zelta_fis.classificacao_fiscal_pc_fisica v "
                       "where v.id_classificacao_fiscal = c.id_classificacao_fiscal) "
                       "from zelta_fis.classificacao_fiscal c where codigo_classificacao = 7200")
                     .toString(),
                 QString("1/1/1"));
    }

    // A click on a title of the IPI variations re-sorts them by that column.
    void ipiPorCfopOrdenaPeloTitulo() {
        // The two rows sort in opposite ways: by CFOP 5101 comes before 6101, by observation 'A',
        // on 6101, comes before 'B', on 5101. The first row is therefore enough to tell which
        // column the grid is sorted by.
        executa(
            "insert into zelta_fis.classificacao_fiscal_cfop (id_classificacao_fiscal_cfop, "
            "id_classificacao_fiscal, codigo_natureza_operacao, tipo_tributacao_ipi, "
            "aliquota_ipi, observacao, codigo_situacao_ipi) values (60, 14, 5101, 2, 0, 'B', "
            "'52'), (61, 14, 6101, 2, 0, 'A', '52')");
        // The guard is declared before the window, so it runs after the window is destroyed, and
        // it runs as well when a check returns early.
        auto volta = qScopeGuard([&] {
            executa(
                "delete from zelta_fis.classificacao_fiscal_cfop where "
                "id_classificacao_fiscal_cfop in (60, 61)");
        });
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 14, [&](Detalhe* e) {
            // The IPI page has to be in front so that the grid header is laid out; the click below
            // takes its position from the section sizes.
            e->PageControl1->setCurrentWidget(e->TS_IPI);
            TDBGrid* g = e->DBGrid_IPI_CFOP;
            const auto primeiraDepoisDe = [&](const QString& titulo) {
                const auto colunas = g->gridModel()->columns();
                for (int i = 0; i < colunas.size(); ++i) {
                    // The column is found by its visible title, as the user would find it, and the
                    // grid index is used as the header section.
                    if (colunas[i].title != titulo) continue;
                    QHeaderView* h = g->horizontalHeader();
                    // The click aims at the middle of the section, away from the edges where a
                    // header takes a press as the start of a resize. It goes to the viewport,
                    // since that is the widget of a QHeaderView that receives the mouse.
                    const QPoint p(h->sectionViewportPosition(i) + h->sectionSize(i) / 2,
                                   h->height() / 2);
                    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
                }
                // The query goes back to its first row after sorting, because the cursor may still
                // stand on the record it had before.
                e->Q_IPI_CFOP->first();
                return e->Q_IPI_CFOP->fieldByName("CODIGO_NATUREZA_OPERACAO").asString();
            };
            // Observation goes first and CFOP second. 5101 may have been on top from the start, so
            // its return after 6101 shows that the second click sorted anew.
            QCOMPARE(primeiraDepoisDe("Observação"), QString("6101"));
            QCOMPARE(primeiraDepoisDe("CFOP"), QString("5101"));
        }));
    }

    // Text typed into a rate field is refused: the rate stays unset and the save is refused.
    void textoNaAliquota() {
        // Classification 14 has no FCP row at this point, so the count of 0 at the end is a direct
        // test that nothing was written.
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 14, [&](Detalhe* e) {
            QVERIFY(modal::naJanela<TF_ClassificacaoFiscalDetalheFCP>(
                "F_ClassificacaoFiscalDetalheFCP", [&] { e->B_Adiciona_FCP->click(); },
                [&](TF_ClassificacaoFiscalDetalheFCP* d) {
                    digitaESai(d->UF, "SP");
                    // digita sends the letters as key presses, so the edit's own filter meets them
                    // one by one. The check after it asks that no letter stays, without fixing
                    // what an empty rate looks like.
                    digita(d->ALIQUOTA_FCP, "abc");
                    QVERIFY2(!d->ALIQUOTA_FCP->text().contains(QRegularExpression("[a-z]")),
                             qPrintable(d->ALIQUOTA_FCP->text()));
                    // The state is valid and the rate is what is missing, so the save must stop at
                    // the rate. The dialog staying open lets the user fill it in.
                    d->B_Grava->click();
                    QVERIFY(d->isVisible());
                }));
        }));
        QVERIFY2(viu("ATENÇÃO: É necessário informar o campo \"% Aliquota\"! Por favor "
                     "verifique."),
                 qPrintable(diagnostico()));
        QCOMPARE(conta("select count(*) from zelta_fis.classificacao_fiscal_fcp where "
                       "id_classificacao_fiscal = 14"),
                 0);
    }

    void segundaUfNoFcp() {
        // The state is typed in lower case, yet it must be recognised as the one classification 1
        // already has. Were the comparison case-sensitive, "rj" would pass as a new state and the
        // count would become 2.
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 1, [&](Detalhe* e) {
            QVERIFY(modal::naJanela<TF_ClassificacaoFiscalDetalheFCP>(
                "F_ClassificacaoFiscalDetalheFCP", [&] { e->B_Adiciona_FCP->click(); },
                [&](TF_ClassificacaoFiscalDetalheFCP* d) {
                    digitaESai(d->UF, "rj");
                    digita(d->ALIQUOTA_FCP, "1");
                    d->B_Grava->click();
                }));
        }));
        QVERIFY2(viu("ATENÇÃO: A UF informada já foi cadastrada para Classificação "
                     "Fiscal: (1) Leite, não concentrado nem adicionado de açúcar, com "
                     "teor de gordura entre 1% e 6%."),
                 qPrintable(diagnostico()));
        QCOMPARE(conta("select count(*) from zelta_fis.classificacao_fiscal_fcp where "
                       "id_classificacao_fiscal = 1"),
                 1);
    }

    // Another session commits the same key between this save's check and its write: the
    // unique index stops the write, and the user gets the dialog's own message, not the
    // index's; only the other session's row is stored.
    void duplicataEmDuasSessoes_data() {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("tabela");
        // outra is the rest of an insert statement: the column list and the values that follow
        // "insert into" and the table name. Each one uses the key that the dialog will type for
        // classification 14, such as CFOP 5101, client 1002 or state RJ, so the two rows collide
        // on purpose.
        QTest::addColumn<QString>("outra");
        QTest::addColumn<QString>("mensagem");
        const QString cfop = "ATENÇÃO: CFOP já Cadastrado. Por favor Verifique";
        QTest::newRow("IPI por CFOP")
            << "F_Classificacao_Fiscal_Detalhe_IPI_CFOP"
            << "classificacao_fiscal_cfop"
            << "(id_classificacao_fiscal_cfop, id_classificacao_fiscal, codigo_natureza_operacao, "
               "tipo_tributacao_ipi, aliquota_ipi, codigo_situacao_ipi) values (50, 14, 5101, 2, "
               "0, '52')"
            << cfop;
        QTest::newRow("PIS/COFINS por CFOP")
            << "F_ClassificacaoFiscalDetalhePISCOFINSCFOP"
            << "classificacao_fiscal_pc"
            << "(id_classificacao_pc, id_classificacao_fiscal, codigo_natureza_operacao, "
               "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) values (50, 14, 5101, "
               "'01', 1, 1)"
            << cfop;
        QTest::newRow("PIS/COFINS por CFOP, pessoa física")
            << "F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica"
            << "classificacao_fiscal_pc_fisica"
            << "(id_classificacao_pc_fisica, id_classificacao_fiscal, codigo_natureza_operacao, "
               "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) values (50, 14, 5101, "
               "'01', 1, 1)"
            << cfop;
        QTest::newRow("PIS/COFINS por cliente")
            << "F_ClassificacaoFiscalDetalheCliente"
            << "classificacao_fiscal_cliente"
            << "(id_cf_cliente, id_classificacao_fiscal, codigo_cliente, "
               "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) values (50, 14, 1002, "
               "'01', 1, 1)"
            << "ATENÇÃO: O Cliente informado já foi cadastrado! Selecione outro cliente ou "
               "altere o registro existente.";
        QTest::newRow("FCP por UF") << "F_ClassificacaoFiscalDetalheFCP"
                                    << "classificacao_fiscal_fcp"
                                    << "(id_classificacao_fiscal, uf, aliquota_fcp) values "
                                       "(14, 'RJ', 3)"
                                    << "ATENÇÃO: A UF informada já foi cadastrada para "
                                       "Classificação Fiscal: (14) Manteiga.";
    }
    void duplicataEmDuasSessoes() {
        QFETCH(QString, janela);
        QFETCH(QString, tabela);
        QFETCH(QString, outra);
        QFETCH(QString, mensagem);
        auto l = abre();
        QVERIFY(naClassificacao(l.get(), 14, [&](Detalhe* e) {
            // The window name in the data row also selects the button that opens it; the FCP
            // button is the last case and takes the name no other branch matched.
            QToolButton* adiciona =
                janela == "F_Classificacao_Fiscal_Detalhe_IPI_CFOP" ? e->B_Adiciona_IPI_CFOP
                : janela == "F_ClassificacaoFiscalDetalhePISCOFINSCFOP"
                    ? e->B_Adiciona_CFOP_PIS_COFINS
                : janela == "F_ClassificacaoFiscalDetalhePISCOFINSCFOPFisica"
                    ? e->B_Adiciona_CFOP_PIS_COFINS_FISICA
                : janela == "F_ClassificacaoFiscalDetalheCliente" ? e->B_Adiciona_ClientePisCofins
                                                                  : e->B_Adiciona_FCP;
            // The dialogs share a base class, which gives this test one callback for all of them.
            // The casts below find out which one is open and fill in its own fields; the
            // PIS/COFINS branch covers both the legal entity and the final consumer window.
            QVERIFY(modal::naJanela<TF_DetailGridBase>(
                janela, [&] { adiciona->click(); },
                [&](TF_DetailGridBase* d) {
                    if (auto* v = qobject_cast<TF_Classificacao_Fiscal_Detalhe_IPI_CFOP*>(d)) {
                        digitaESai(v->CODIGO_NATUREZA_OPERACAO, "5101");
                        digitaESai(v->CODIGO_SITUACAO_IPI, "52");
                    } else if (auto* v =
                                   qobject_cast<TF_ClassificacaoFiscalDetalhePISCOFINSCFOP*>(d)) {
                        digitaESai(v->CODIGO_NATUREZA_OPERACAO, "5101");
                        digitaESai(v->CODIGO_SITUACAO_PIS_COFINS, "01");
                    } else if (auto* v = qobject_cast<TF_ClassificacaoFiscalDetalheCliente*>(d)) {
                        digitaESai(v->CODIGO_CLIENTE, "1002");
                        digitaESai(v->CODIGO_SITUACAO_PIS_COFINS, "01");
                    } else if (auto* v = qobject_cast<TF_ClassificacaoFiscalDetalheFCP*>(d)) {
                        digitaESai(v->UF, "RJ");
                        digita(v->ALIQUOTA_FCP, "1");
                    }
                    // The other session's row lands once this save's check has passed.
                    plat::Query* q = d->MainTable;
                    // The existing handler is kept and called first, so the dialog goes through
                    // its usual steps and the competing row is an addition to them. If that row
                    // came in earlier, the dialog's own check would find it and the unique index
                    // would not be put to the test.
                    auto depois = q->afterPost;
                    q->afterPost = [&, depois](plat::Query& v) {
                        if (depois) depois(v);
                        executa("insert into zelta_fis." + tabela + " " + outra);
                    };
                    d->B_Grava->click();
                    // The handler goes back as soon as the save returns; otherwise another post on
                    // this query would insert the competing row once more. The dialog is expected
                    // to stay open, because its write did not succeed.
                    q->afterPost = depois;
                    QVERIFY(d->isVisible());
                }));
        }));
        QVERIFY2(viu(mensagem), qPrintable(diagnostico()));
        // A count of 1 shows that the index held. With the competing row committed, a second one
        // would mean that this dialog's row had been stored too.
        QCOMPARE(conta("select count(*) from zelta_fis." + tabela +
                       " where id_classificacao_fiscal = 14"),
                 1);
        // Removes the competing row so that classification 14 has no variations again; the next
        // data row and the later slots start from that.
        executa("delete from zelta_fis." + tabela + " where id_classificacao_fiscal = 14");
    }

    // The generation's checks, each a warning that stops before anything is asked.
    void geracaoFcpVerificacoes_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("fcp");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem inicial")
            << ""
            << "406"
            << "SP"
            << "2"
            << "O campo \"Código Classificação Inicial\" deve ser preenchido.";
        QTest::newRow("sem final") << "401"
                                   << ""
                                   << "SP"
                                   << "2"
                                   << "O campo \"Código Classificação Final\" deve ser preenchido.";
        QTest::newRow("sem UF") << "401"
                                << "406"
                                << ""
                                << "2"
                                << "O campo \"UF\" deve ser preenchido.";
        // XX has the right length but is not a state, and it gets the same message as an empty
        // field, so the check goes by the lookup's result and not by whether something was typed.
        QTest::newRow("UF inexistente") << "401"
                                        << "406"
                                        << "XX"
                                        << "2"
                                        << "O campo \"UF\" deve ser preenchido.";
        QTest::newRow("sem alíquota") << "401"
                                      << "406"
                                      << "SP"
                                      << ""
                                      << "O campo \"Alíquota FCP\" deve ser preenchido.";
        // Both codes are good by themselves and only their order is wrong: 406 as the start and
        // 401 as the end. The message is matched exactly as the window words it.
        QTest::newRow("final antes do inicial")
            << "406"
            << "401"
            << "SP"
            << "2"
            << "O campo \"Código Classificação Inicial\" deve menor que o campo \"Código "
               "Classificação Final\".";
    }
    void geracaoFcpVerificacoes() {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, uf);
        QFETCH(QString, fcp);
        QFETCH(QString, mensagem);
        auto l = abre();
        const int antes = conta("select count(*) from zelta_fis.classificacao_fiscal_fcp");
        QVERIFY(modal::naJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>(
            "F_ClassificacaoFiscalDetalheGeracaoFCP", [&] { l->B_FCP->click(); },
            [&](TF_ClassificacaoFiscalDetalheGeracaoFCP* g) {
                // The three fields react when they are left. digita only types, so editingFinished
                // is emitted by hand, and the lookup does not depend on the focus really moving in
                // the test run.
                for (auto [e, t] :
                     {std::pair{g->CODIGO_CLASSIFICACAO_INICIAL, inicial},
                      std::pair{g->CODIGO_CLASSIFICACAO_FINAL, final_}, std::pair{g->UF, uf}}) {
                    digita(e, t);
                    emit e->editingFinished();
                }
                digita(g->ALIQUOTA_FCP, fcp);
                g->B_Grava->click();
                QVERIFY(g->isVisible());
            }));
        // The list must hold this one message and nothing else: the first failed check ends the
        // attempt, and the confirmation question has not been asked.
        QCOMPARE(caixas, QStringList() << mensagem);
        QCOMPARE(conta("select count(*) from zelta_fis.classificacao_fiscal_fcp"), antes);
    }

    // The missing rows of a range, ICMS 0 stored null; a rerun adds nothing and still
    // succeeds.
    void geracaoFcp() {
        auto l = abre();
        // gera fills in the window for the fixed range 401 to 406 with an FCP rate of 2; the state
        // and the ICMS rate vary between the two runs. The boxes are cleared on entry so that each
        // run is judged by its own.
        const auto gera = [&](const QString& uf, const QString& icms) {
            caixas.clear();
            return modal::naJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>(
                "F_ClassificacaoFiscalDetalheGeracaoFCP", [&] { l->B_FCP->click(); },
                [&](TF_ClassificacaoFiscalDetalheGeracaoFCP* g) {
                    digita(g->CODIGO_CLASSIFICACAO_INICIAL, "401");
                    emit g->CODIGO_CLASSIFICACAO_INICIAL->editingFinished();
                    // Leaving the initial code shows the description of that classification beside
                    // it. Ten characters are enough to know it is the right one.
                    QCOMPARE(g->Label_Classificacao_Inicial->text().left(10),
                             QString("LEITE, NÃO"));
                    digita(g->CODIGO_CLASSIFICACAO_FINAL, "406");
                    digita(g->UF, uf);
                    emit g->UF->editingFinished();
                    digita(g->ALIQUOTA_FCP, "2");
                    digita(g->ALIQUOTA_ICMS, icms);
                    g->B_Grava->click();
                });
        };
        // The state goes in as "sp" and the question names it "SP - São Paulo", so it is brought
        // to upper case and looked up before the user is asked.
        QVERIFY(gera("sp", "0"));
        QCOMPARE(caixas, QStringList({"Confirma a inserção da aliquota de FCP para o Estado de "
                                      "\"SP - São Paulo\" para todos os NCMs contidos no "
                                      "intervalo de classificação informado?",
                                      "Registros incluídos com sucesso!"}));
        // One text with a line per classification, in code order, shows missing, extra and altered
        // rows in a single comparison. A null ICMS rate is spelled out as null, because joining it
        // as it is would make the whole entry vanish.
        const QString sp =
            "select string_agg(c.codigo_classificacao || ':' || f.aliquota_fcp || ':' "
            "|| coalesce(f.aliquota_icms::text, 'null'), ',' order by "
            "c.codigo_classificacao) from zelta_fis.classificacao_fiscal_fcp f join "
            "zelta_fis.classificacao_fiscal c using (id_classificacao_fiscal) where "
            "f.uf = 'SP'";
        const QString esperado =
            "401:2.00:null,402:2.00:null,403:2.00:null,405:2.00:null,406:2.00:null";
        QCOMPARE(valor(sp).toString(), esperado);
        // The rerun asks for an ICMS rate of 18, while the rows from the first run have none. The
        // expected text stays the same, so rows that exist are left as they are: neither doubled
        // nor updated to 18.
        QVERIFY(gera("SP", "18"));
        QVERIFY2(viu("Registros incluídos com sucesso!"), qPrintable(diagnostico()));
        QCOMPARE(valor(sp).toString(), esperado);
    }

    // Nothing ticked: the run writes nothing and still reports; ticked: the suggestion is
    // written with the replication mode off afterwards, and the emptied list closes.
    void cest() {
        // The slot goes through the same window twice, first with nothing ticked and then with all
        // ticked. The boxes are cleared in between so that each run can be told apart.
        auto l = abre();
        QVERIFY(modal::naJanela<TF_Classificacao_Fiscal_CEST>(
            "F_Classificacao_Fiscal_CEST", [&] { l->B_CEST->click(); },
            [&](TF_Classificacao_Fiscal_CEST* c) {
                QCOMPARE(c->Q_CEST_NCM->recordCount(), 1);
                QVERIFY(c->B_Aplicar->isEnabled());
                c->B_Aplicar->click();
                // The question and the closing message both appear although no row is ticked. The
                // CEST read after it is still 17.012.00, which shows that the run touched nothing.
                QCOMPARE(caixas, QStringList({"Deseja Aplicar as Correções dos registros?",
                                              "Processo Concluido! Aguarde uns Minutos para "
                                              "Atualização dos Dados"}));
                QCOMPARE(valor("select codigo_cest from zelta_fis.classificacao_fiscal where "
                               "id_classificacao_fiscal = 10")
                             .toString(),
                         QString("17.012.00"));
                caixas.clear();
                c->Selecao->B_MarcarTodas->click();
                // The mark-all button writes 1 into the ATUALIZA field of the rows, and the apply
                // run goes by that field, not by the grid's selection.
                QCOMPARE(c->Q_CEST_NCM->fieldByName("ATUALIZA").asInteger(), 1);
                c->B_Aplicar->click();
                QVERIFY2(viu("Não encontrado NCM com CEST divergente!"), qPrintable(diagnostico()));
                // The window does not have to be closed by the time the click returns. The short
                // wait lets the event loop carry out the closing before it is checked.
                QTest::qWait(50);
                QVERIFY(!c->isVisible());
            }));
        // 17.016.00 is the suggestion for classification 10 and it stays stored after this slot.
        // direitosRecusados therefore sets 17.012.00 again when it needs a divergence.
        QCOMPARE(valor("select codigo_cest from zelta_fis.classificacao_fiscal where "
                       "id_classificacao_fiscal = 10")
                     .toString(),
                 QString("17.016.00"));
        QSqlQuery s(tdb->connection());
        QVERIFY(s.exec("select coalesce(current_setting('zelta.replicacao', true), '')"));
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toString(), QString());
    }

    // First page: nothing ticked warns; 'Atualizar' takes the service's dates, 'Incluir'
    // codes after the largest, an NCM matching only in its formatted form is not offered;
    // then the second page: an expired classification cannot be the suggestion, a valid one
    // is written to the product and its material with the replication mode off afterwards.
    void atualizaNcm() {
        // Classification 3 gets its NCM in the formatted form. The service row 25010020 has the
        // same formatted code, 2501.00.20, so it counts as known; a comparison of the plain digits
        // alone would offer it as new.
        executa(
            "update zelta_fis.classificacao_fiscal set codigo_ncm = '2501.00.20' where "
            "id_classificacao_fiscal = 3");
        // Three service rows for three outcomes: 04012010 meets a classification and brings a new
        // start date, 25010020 is already settled and must not appear, and 12345678 is unknown and
        // has to be added. The apostrophe in the last description tests that it reaches the new
        // record whole.
        executa(
            "insert into zelta_fis.ncm_ws (ncm, ncm_formatado, descricao, inicio_vigencia, "
            "fim_vigencia, codigo_situacao_pc_fisica, aliquota_pis_fisica, "
            "aliquota_cofins_fisica, data_ultima_atualizacao) values "
            "('04012010', '0401.20.10', 'Leite', '2024-01-31', null, '06', 0, 0, '2024-03-01'), "
            "('25010020', '2501.00.20', 'Sal', '2017-01-01', null, '06', 0, 0, '2024-03-01'), "
            "('12345678', '1234.56.78', 'Novo; d''água', '2024-02-01', null, '01', 1.65, 7.6, "
            "'2024-03-01')");
        executa(
            "update zelta_ven.produto set id_classificacao_fiscal = 99 where "
            "sequencial_produto = 5");
        const QVariant material = valor(
            "select codigo_material from zelta_ven.produto where "
            "sequencial_produto = 5");
        auto l = abre();
        // Switched off on the list before the button is clicked, so the window works from the rows
        // inserted above and does not depend on the network.
        l->ChamaServicoNcm = false;
        QVERIFY(modal::naJanela<TF_Classificacao_Fiscal_Atualiza_NCM>(
            "F_Classificacao_Fiscal_Atualiza_NCM", [&] { l->B_NCM->click(); },
            [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                QCOMPARE(w->PageControl1->currentWidget(), w->TS_Divergentes);
                QStringList linhas;
                // There is no first() here: the walk begins where the window left the cursor on
                // opening, so the comparison also covers that it stands on the first row.
                for (plat::Query* q = w->Q_NCM_Divergente; !q->eof(); q->next())
                    linhas << q->fieldByName("OPERACAO").asString() + "/" +
                                  q->fieldByName("NCM").asString() + "/" +
                                  q->fieldByName("CODIGO_CLASSIFICACAO").asString();
                // The update row has no classification code, while the new one already shows the
                // number it will get: 9604, the next after the largest in the table. Code
                // 2501.00.20 is absent.
                QCOMPARE(linhas, QStringList({"Atualizar/04012010/", "Incluir/12345678/9604"}));
                w->B_Aplicar->click();
                QCOMPARE(caixas,
                         QStringList({"Nenhum Registro Selecionado para fazer a Correção!"}));
                caixas.clear();
                w->Selecao->B_MarcarTodas->click();
                w->B_Aplicar->click();
                QVERIFY2(viu("Processo de atualização concluído com sucesso!"),
                         qPrintable(diagnostico()));
                // After a successful run on the first page the window moves to the expired ones by
                // itself, and the first list has been read again and is empty.
                QCOMPARE(w->PageControl1->currentWidget(), w->TS_Expirados);
                QVERIFY(w->Q_NCM_Divergente->isEmpty());

                plat::Query* e = w->Q_NCM_Expirado;
                QVERIFY(modal::localiza(e, "CODIGO_MATERIAL", material));
                QCOMPARE(e->fieldByName("TIPO").asString(), QString("Produto"));
                caixas.clear();
                e->edit();
                e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").setAsInteger(99);
                // Posting the expired suggestion is refused through EAbort. The cancel then takes
                // the row out of edit mode, so that the next edit starts from the stored values
                // and not from the refused 99.
                try {
                    e->post();
                } catch (const plat::EAbort&) {
                    e->cancel();
                }
                QVERIFY2(viu("Não é possível gravar porque a Classificação Fiscal escolhida "
                             "possui  NCM com vigência expirada! Por favor, efetue a correção "
                             "para prosseguir."),
                         qPrintable(diagnostico()));
                // The same row now takes classification 1, which is valid, together with the tick.
                // Both are needed: the tick chooses the row and the suggestion says what to write.
                e->edit();
                e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").setAsInteger(1);
                e->fieldByName("APLICAR").setAsInteger(1);
                e->post();
                caixas.clear();
                w->B_Aplicar->click();
                QVERIFY2(viu("Processo de atualização concluído com sucesso!"),
                         qPrintable(diagnostico()));
            }));
        // The start date must be the one from the service row for 04012010, which shows that the
        // update found classification 1 by its NCM.
        QCOMPARE(
            valor(
                "select to_char(inicio_vigencia, 'YYYY-MM-DD') from zelta_fis.classificacao_fiscal "
                "where id_classificacao_fiscal = 1")
                .toString(),
            QString("2024-01-31"));
        // The new classification takes the formatted NCM, not the plain digits, and its text and
        // situation come from the service row unchanged.
        QCOMPARE(valor("select codigo_ncm || '|' || descricao || '|' || codigo_situacao_pc_fisica "
                       "from zelta_fis.classificacao_fiscal where codigo_classificacao = 9604")
                     .toString(),
                 QString("1234.56.78|Novo; d'água|01"));
        // Product and material are read together, because the correction has to move both: 1/1
        // means that neither was left on its old classification.
        QCOMPARE(valor("select p.id_classificacao_fiscal || '/' || m.id_classificacao_fiscal from "
                       "zelta_ven.produto p join zelta_mat.material m using (codigo_material) "
                       "where p.sequencial_produto = 5")
                     .toString(),
                 QString("1/1"));
        QSqlQuery s(tdb->connection());
        QVERIFY(s.exec("select coalesce(current_setting('zelta.replicacao', true), '')"));
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toString(), QString());
    }

    // The generation is one statement: a classification refused in the middle of the range
    // leaves none of the range's rows, and the window stays open with the error.
    void geracaoFcpFalhaNoMeio() {
        // Classification 14 lies inside the range used below, with others before it. If the rows
        // were written one at a time, those before it would stay in the table when the refusal
        // comes.
        recusaNaTabela("zelta_fis.classificacao_fiscal_fcp", "new.id_classificacao_fiscal = 14");
        // The guard follows the refusal at once, so the trigger function is emptied even when a
        // check below returns early; otherwise later slots could not write that classification's
        // FCP rows.
        auto tira = qScopeGuard([&] { tiraRecusa(); });
        auto l = abre();
        QVERIFY(modal::naJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>(
            "F_ClassificacaoFiscalDetalheGeracaoFCP", [&] { l->B_FCP->click(); },
            [&](TF_ClassificacaoFiscalDetalheGeracaoFCP* g) {
                for (auto [e, t] :
                     {std::pair{g->CODIGO_CLASSIFICACAO_INICIAL, "401"},
                      std::pair{g->CODIGO_CLASSIFICACAO_FINAL, "2501"}, std::pair{g->UF, "MG"}}) {
                    digita(e, t);
                    emit e->editingFinished();
                }
                digita(g->ALIQUOTA_FCP, "2");
                g->B_Grava->click();
                QVERIFY(g->isVisible());
            }));
        // Two boxes: the confirmation, answered Yes, and the error carrying the trigger's text.
        // State MG has no rows from the earlier generation, which used SP, so the count of 0
        // speaks for this run alone.
        QVERIFY2(caixas.size() == 2, qPrintable(diagnostico()));
        QVERIFY2(caixas.last().contains("linha recusada pelo teste"), qPrintable(diagnostico()));
        QCOMPARE(conta("select count(*) from zelta_fis.classificacao_fiscal_fcp where uf = 'MG'"),
                 0);
    }

    // A material refused in the middle of the second page's run: the rows before it stay
    // corrected, its product is left as it was (one transaction with its material), the run
    // stops there, and the session leaves the replication mode.
    void correcaoRecusadaNoMeio() {
        // All product classifications are saved, not just the three changed below, so the restore
        // also covers whatever the run itself writes. A temporary table is visible only to the
        // session that made it, so the copy, the restore and the drop must all go through executa.
        executa(
            "create temporary table tst_antes as select sequencial_produto, "
            "id_classificacao_fiscal from zelta_ven.produto");
        executa(
            "update zelta_ven.produto set id_classificacao_fiscal = 99 where "
            "sequencial_produto in (select sequencial_produto from zelta_ven.produto where "
            "coalesce(principal, 1) = 1 order by codigo_produto limit 3)");
        auto volta = qScopeGuard([&] {
            executa(
                "update zelta_ven.produto p set id_classificacao_fiscal = "
                "a.id_classificacao_fiscal "
                "from tst_antes a where a.sequencial_produto = p.sequencial_produto");
            executa("drop table tst_antes");
        });
        // Read after the three products were set to 99, so a later difference can come only from
        // the correction run.
        const QString antes = escrito();
        QList<QVariant> materiais;
        bool recusou = false;
        QVERIFY(naCorrecao<TF_Classificacao_Fiscal_Atualiza_NCM>(
            "F_Classificacao_Fiscal_Atualiza_NCM",
            [](TF_Classificacao_Fiscal_Atualiza_NCM* w) { w->ChamaServicoAoAbrir = false; },
            [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                // The apply button works on the page in front, so the expired page must be
                // selected before the rows are marked and applied.
                w->PageControl1->setCurrentWidget(w->TS_Expirados);
                materiais = sugereTodos(w->Q_NCM_Expirado);
                // Three rows are the minimum for this case: one to be corrected, one to be refused
                // and one that the run must not reach.
                QVERIFY(materiais.size() >= 3);
                // The refusal is put in place only now because it names the second material of the
                // list, and that order is not known before the window has loaded it.
                recusaNaTabela("zelta_mat.material",
                               "new.codigo_material = " + materiais[1].toString());
                recusou = true;
                w->B_Aplicar->click();
            }));
        // The refusal begins inside the callback, hence a flag instead of a guard. A failed
        // QVERIFY in the callback leaves the callback alone, so this line is still reached and
        // lifts the refusal only if it was set.
        if (recusou) tiraRecusa();
        QVERIFY2(viu("Erro ao efetuar correções! Aguarde uns Minutos para Atualização dos Dados"),
                 qPrintable(diagnostico()));
        // The database error is collected in erros, while the user sees the general message
        // checked above. It is expected here, so it is cleared after the check; cleanup would
        // otherwise fail the slot.
        QVERIFY2(erros.join("").contains("linha recusada pelo teste"), qPrintable(diagnostico()));
        erros.clear();
        // Gives "product/material", for example 99/1. The left join keeps a material without a
        // main product, which then shows "-" in the first place.
        const auto classificacao = [&](const QVariant& material) {
            return valor(
                       "select coalesce(max(p.id_classificacao_fiscal)::text, '-') || '/' || "
                       "m.id_classificacao_fiscal from zelta_mat.material m left join "
                       "zelta_ven.produto p on p.codigo_material = m.codigo_material and "
                       "coalesce(p.principal, 1) = 1 where m.codigo_material = " +
                       material.toString() + " group by m.id_classificacao_fiscal")
                .toString();
        };
        // The first row was corrected on both sides and kept. For the second, the product still
        // has 99 although its material was the one refused, so the two were undone together. The
        // third also has 99, because the run did not go on after the error.
        QCOMPARE(classificacao(materiais[0]), QString("1/1"));
        QVERIFY(classificacao(materiais[1]).startsWith("99/"));
        QVERIFY(classificacao(materiais[2]).startsWith("99/"));
        // The first correction was committed, so the overall text must differ. Were it equal, the
        // whole run would have been one transaction.
        QVERIFY(escrito() != antes);
        replicacaoDesligada();
    }

    // The ticks and suggestions stay through the suggestion lookup and a closing question
    // answered No: nothing reloads them.
    void marcasSobrevivem() {
        // The service row for 09042200 differs from the classification that has this NCM, which
        // gives the first page a row to tick.
        executa(
            "insert into zelta_fis.ncm_ws (ncm, ncm_formatado, descricao, inicio_vigencia, "
            "data_ultima_atualizacao) values ('09042200', '0904.22.00', 'Pimentos', "
            "'2020-01-01', '2024-03-01')");
        auto expirado = umProdutoExpirado();
        auto volta =
            qScopeGuard([&] { executa("delete from zelta_fis.ncm_ws where ncm = '09042200'"); });
        QVERIFY(naCorrecao<TF_Classificacao_Fiscal_Atualiza_NCM>(
            "F_Classificacao_Fiscal_Atualiza_NCM",
            [](TF_Classificacao_Fiscal_Atualiza_NCM* w) { w->ChamaServicoAoAbrir = false; },
            [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                // One tick is set on each page, because a reload of either list would lose its
                // marks, and the check at the end looks at both.
                plat::Query* d = w->Q_NCM_Divergente;
                QVERIFY(modal::localiza(d, "NCM", "09042200"));
                d->edit();
                d->fieldByName("APLICAR").setAsInteger(1);
                d->post();
                w->PageControl1->setCurrentWidget(w->TS_Expirados);
                plat::Query* e = w->Q_NCM_Expirado;
                QVERIFY(!e->isEmpty());
                e->first();
                // The answer is registered before the click, since the click does not return until
                // the search window closes. The callback then picks key 14 in it and confirms.
                supr::test::answerNextModal(supr::test::isWindow(F_PesquisaGlobal5), [&](QWidget*) {
                    plat::Query* p = F_PesquisaGlobal5->Query;
                    QVERIFY(modal::localiza(p, "Chave", 14));
                    F_PesquisaGlobal5->B_OK->click();
                });
                w->Pesquisa_Classificacao_Sugerida->click();
                // The search writes its result straight into the current expired row, so the
                // suggestion is there before the row is ticked.
                QCOMPARE(e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").asInteger(), 14);
                e->edit();
                e->fieldByName("APLICAR").setAsInteger(1);
                e->post();
                // Only this box is answered No: the watch answering Yes steps aside meanwhile.
                respondeCaixas.reset();
                QString pergunta;
                // Also registered ahead of the click, for the same reason. The text is captured so
                // that the check afterwards can be sure that this question, and no other box,
                // received the No.
                supr::test::answerNextBox(QMessageBox::No, &pergunta);
                w->SpeedButton1->click();
                // The general answer must be back before the callback ends, because closing the
                // window may bring up the question again and it would then wait for a user.
                respondeTodas();
                QCOMPARE(pergunta, QString("Ainda existem registros pra serem corrigidos! Deseja "
                                           "sair mesmo assim?"));
                QVERIFY(w->isVisible());
                // Finding the row again in the list still loaded and reading its tick shows that
                // neither the search, the page change nor the refused closing has fetched the data
                // anew.
                QVERIFY(modal::localiza(d, "NCM", "09042200"));
                QCOMPARE(d->fieldByName("APLICAR").asInteger(), 1);
                e->first();
                QCOMPARE(e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").asInteger(), 14);
                QCOMPARE(e->fieldByName("APLICAR").asInteger(), 1);
            }));
    }

    // A service whose billing type is a letter is listed, as "Serviço", when its
    // classification expired.
    void servicoExpiradoListado() {
        executa(
            "update zelta_ven.produto set id_classificacao_fiscal = 99 where "
            "sequencial_produto = 208");
        auto volta = qScopeGuard([&] {
            executa(
                "update zelta_ven.produto set id_classificacao_fiscal = null where "
                "sequencial_produto = 208");
        });
        // A check of the suite's data, not of the window: material 10286 must be a service, S,
        // with the letter H as its billing type. With a digit there the slot would pass without
        // covering its case.
        QCOMPARE(valor("select tipo_material || tipo_servico from zelta_mat.material where "
                       "codigo_material = 10286")
                     .toString(),
                 QString("SH"));
        QVERIFY(naCorrecao<TF_Classificacao_Fiscal_Atualiza_NCM>(
            "F_Classificacao_Fiscal_Atualiza_NCM",
            [](TF_Classificacao_Fiscal_Atualiza_NCM* w) { w->ChamaServicoAoAbrir = false; },
            [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                plat::Query* e = w->Q_NCM_Expirado;
                // The row is located by its material, so the test holds wherever the list places
                // it and whatever else has expired.
                QVERIFY(modal::localiza(e, "CODIGO_MATERIAL", 10286));
                QCOMPARE(e->fieldByName("TIPO").asString(), QString("Serviço"));
            }));
    }

    // A classification typed into the suggestion cell brings its description and NCM; an
    // unknown one leaves id 0 and empty texts.
    void sugestaoDigitada_data() {
        QTest::addColumn<QString>("digitado");
        // The expected text joins the id, the description and the NCM of the suggestion with bars.
        // "0||" therefore means id 0 with both texts empty, not a missing row.
        QTest::addColumn<QString>("esperado");
        QTest::newRow("existente") << "14"
                                   << "14|Manteiga|04051000";
        QTest::newRow("inexistente") << "12345"
                                     << "0||";
    }
    void sugestaoDigitada() {
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        auto expirado = umProdutoExpirado();
        QVERIFY(naCorrecao<TF_Classificacao_Fiscal_Atualiza_NCM>(
            "F_Classificacao_Fiscal_Atualiza_NCM",
            [](TF_Classificacao_Fiscal_Atualiza_NCM* w) { w->ChamaServicoAoAbrir = false; },
            [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                w->PageControl1->setCurrentWidget(w->TS_Expirados);
                plat::Query* e = w->Q_NCM_Expirado;
                QVERIFY(!e->isEmpty());
                e->first();
                TDBGrid* g = w->cxGridExpirado;
                // The column is looked up by its field, so the test does not depend on the order
                // of the grid's columns; -1 means it was not found and is checked before use.
                int coluna = -1;
                const auto colunas = g->gridModel()->columns();
                for (int i = 0; i < colunas.size(); ++i)
                    if (colunas[i].fieldName == "ID_CLASSIFICACAO_SUGERIDO") coluna = i;
                QVERIFY(coluna >= 0);
                g->setFocus();
                g->setCurrentIndex(g->model()->index(0, coluna));
                // Each key goes to whatever widget has the focus at that moment. The first one
                // reaches the grid and opens the cell editor, which takes the focus, so the
                // following digits must go to the editor; a target chosen once would miss the
                // change.
                for (const QChar c : digitado)
                    QTest::keyClicks(QApplication::focusWidget(), QString(c));
                // Return finishes the cell entry, and the description and NCM are filled in from
                // the typed id at that point. No post is made here: the fields are read from the
                // record as the entry left it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(e->fieldByName("ID_CLASSIFICACAO_SUGERIDO").asString() + "|" +
                             e->fieldByName("DESC_CLASSIFICACAO_SUGERIDO").asString() + "|" +
                             e->fieldByName("NCM_SUGERIDO").asString(),
                         esperado);
            }));
    }

    // Each window opened by itself, without the right its write needs: the list window's
    // message, and nothing written.
    void direitosRecusados_data() {
        // caso selects the window, the right that is taken away and the row to apply. Inserting is
        // the one case that needs the insert right; the other four, generation of FCP rows
        // included, ask for the update right.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        const QString incluir =
            "Operação não permitida! O usuário não tem permissão para incluir "
            "registros neste programa.";
        const QString alterar =
            "Operação não permitida! O usuário não tem permissão para alterar "
            "registros neste programa.";
        QTest::newRow("Incluir sem inclusão") << "incluir" << incluir;
        QTest::newRow("Atualizar sem alteração") << "atualizar" << alterar;
        QTest::newRow("segunda página sem alteração") << "expirados" << alterar;
        QTest::newRow("CEST sem alteração") << "cest" << alterar;
        QTest::newRow("geração sem alteração") << "geracao" << alterar;
    }
    void direitosRecusados() {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        // The two service rows lead to different operations: 09042200 matches a stored NCM and is
        // an update, 11112222 matches none and is an insertion. Each case can then tick the row
        // whose right it lacks.
        executa(
            "insert into zelta_fis.ncm_ws (ncm, ncm_formatado, descricao, inicio_vigencia, "
            "data_ultima_atualizacao) values ('09042200', '0904.22.00', 'Pimentos', "
            "'2020-01-01', '2024-03-01'), ('11112222', '1111.22.22', 'Novo', '2024-01-01', "
            "'2024-03-01')");
        // The present CEST is copied instead of assumed, because it depends on whether the cest
        // slot has run before: 17.016.00 after it, 17.012.00 without it.
        executa(
            "create temporary table tst_cest as select id_classificacao_fiscal, codigo_cest "
            "from zelta_fis.classificacao_fiscal where id_classificacao_fiscal = 10");
        executa(
            "update zelta_fis.classificacao_fiscal set codigo_cest = '17.012.00' where "
            "id_classificacao_fiscal = 10");
        auto expirado = umProdutoExpirado();
        // Guards run in reverse order of declaration, so this one goes first and the product's
        // classification is reset after it. The temporary table is dropped last, once the CEST has
        // been read back from it.
        auto volta = qScopeGuard([&] {
            executa("delete from zelta_fis.ncm_ws where ncm in ('09042200', '11112222')");
            executa(
                "update zelta_fis.classificacao_fiscal c set codigo_cest = t.codigo_cest "
                "from tst_cest t where t.id_classificacao_fiscal = c.id_classificacao_fiscal");
            executa("drop table tst_cest");
        });
        // Taken when all the preparation is done; the comparison at the end then fails on any
        // write the refused action lets through.
        const QString antes = escrito();
        // Each branch stores here whether its window opened and its callback ran. Without the
        // later check a window that failed to open would leave the texts equal and look like a
        // refusal.
        bool rodou = false;
        if (caso == "cest") {
            rodou = naCorrecao<TF_Classificacao_Fiscal_CEST>(
                "F_Classificacao_Fiscal_CEST",
                [](TF_Classificacao_Fiscal_CEST* c) { c->NO_Update = true; },
                [&](TF_Classificacao_Fiscal_CEST* c) {
                    // A row has to be there to be ticked; with an empty list the click would have
                    // nothing to write and the right would not be tested.
                    QVERIFY(!c->Q_CEST_NCM->isEmpty());
                    c->Selecao->B_MarcarTodas->click();
                    c->B_Aplicar->click();
                });
        } else if (caso == "geracao") {
            JanelaPtr<TF_ClassificacaoFiscalDetalheGeracaoFCP> g(
                CriaJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>());
            g->NO_Update = true;
            // Opened by itself, the generation window has no list to hand it a database, so Banco
            // is set here along with the flag, both before exec.
            g->Banco = db.get();
            rodou = modal::naJanela<TF_ClassificacaoFiscalDetalheGeracaoFCP>(
                "F_ClassificacaoFiscalDetalheGeracaoFCP", [&] { g->exec(); },
                [&](TF_ClassificacaoFiscalDetalheGeracaoFCP* j) {
                    for (auto [e, t] : {std::pair{j->CODIGO_CLASSIFICACAO_INICIAL, "401"},
                                        std::pair{j->CODIGO_CLASSIFICACAO_FINAL, "2501"},
                                        std::pair{j->UF, "MG"}}) {
                        digita(e, t);
                        emit e->editingFinished();
                    }
                    digita(j->ALIQUOTA_FCP, "2");
                    j->B_Grava->click();
                });
        } else {
            rodou = naCorrecao<TF_Classificacao_Fiscal_Atualiza_NCM>(
                "F_Classificacao_Fiscal_Atualiza_NCM",
                [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                    w->ChamaServicoAoAbrir = false;
                    // Exactly one of the two rights is missing in each case. The message then
                    // shows which right the action asks for: an insertion that looked at the
                    // update right would not be stopped here.
                    w->NO_Insert = caso == "incluir";
                    w->NO_Update = caso != "incluir";
                },
                [&](TF_Classificacao_Fiscal_Atualiza_NCM* w) {
                    if (caso == "expirados") {
                        w->PageControl1->setCurrentWidget(w->TS_Expirados);
                        sugereTodos(w->Q_NCM_Expirado);
                    } else {
                        plat::Query* d = w->Q_NCM_Divergente;
                        QVERIFY(
                            modal::localiza(d, "NCM", caso == "incluir" ? "11112222" : "09042200"));
                        d->edit();
                        d->fieldByName("APLICAR").setAsInteger(1);
                        d->post();
                    }
                    // The button is enabled even without the right, so the refusal has to come
                    // from the click. A disabled button would ignore the click and no message
                    // would appear.
                    QVERIFY(w->B_Aplicar->isEnabled());
                    w->B_Aplicar->click();
                });
        }
        QVERIFY(rodou);
        QVERIFY2(viu(mensagem), qPrintable(diagnostico()));
        // The message alone could come after a partial write, so the classifications, FCP rows,
        // products and materials must also be exactly as they were.
        QCOMPARE(escrito(), antes);
    }
};

// This macro supplies the main function with a QApplication, which the widgets, the clipboard and
// the focus handling used above require.
QTEST_MAIN(TestClassificacaoFiscal)
#include "tst_classificacao_fiscal.moc"

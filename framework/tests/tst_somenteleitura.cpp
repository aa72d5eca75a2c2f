// The read-only switch on a window of every kind of content: the window's own buttons,
// menu items and classic grids are switched wherever they sit (group box, scroll area,
// tab page, action group, popup menu); the parts of Qt's composite controls, other
// windows parented to it and subclasses are not; undoing gives back the real states.
#include "framework/C_Global_Form.h"
#include "framework/SomenteLeitura.h"
#include "platform/NumericEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

class BotaoDerivado : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

template <class T>
T* nomeado(T* o, const char* nome) {
    o->setObjectName(QLatin1String(nome));
    return o;
}

// A part of a composite control that looks like a component: a named button or item
// inside it, as Qt's own parts are (a tab bar's "ScrollLeftButton").
void comParte(QWidget* composto, const QString& nome) {
    auto* b = new QToolButton(composto);
    b->setObjectName(nome + "_Botao");
    auto* a = new QAction(composto);
    a->setObjectName(nome + "_Acao");
}

struct Janela {
    std::unique_ptr<QWidget> w{nomeado(new QWidget, "F_Teste")};
    QToolButton* B_Sair;
    QToolButton* B_JaDesligado;
    TDBGrid* DBGrid1;
    QDialog* Subjanela;
    QList<QObject*> partes;  // parts of composites and of the other window

    Janela() {
        auto* l = new QVBoxLayout(w.get());
        B_Sair = nomeado(new QToolButton(w.get()), "B_Sair");
        l->addWidget(nomeado(new QToolButton(w.get()), "B_Um"));
        B_JaDesligado = nomeado(new QToolButton(w.get()), "B_JaDesligado");
        B_JaDesligado->setEnabled(false);
        l->addWidget(new BotaoDerivado(w.get()));
        w->children().back()->setObjectName("B_Derivado");
        w->addAction(nomeado(new QAction(w.get()), "Acao1"));
        auto* separador = new QAction(w.get());
        separador->setSeparator(true);
        separador->setObjectName("N1");
        auto* grupo = nomeado(new QActionGroup(w.get()), "Grupo");
        nomeado(new QAction(grupo), "Acao2");
        auto* menu = nomeado(new QMenu(w.get()), "PopupMenu1");
        menu->addAction(nomeado(new QAction(menu), "Acao3"));
        new QToolButton(w.get());  // no name: not a component

        auto* caixa = nomeado(new QGroupBox(w.get()), "GroupBox1");
        new QVBoxLayout(caixa);
        caixa->layout()->addWidget(nomeado(new QToolButton(caixa), "B_NoGrupo"));
        l->addWidget(caixa);
        auto* rolagem = nomeado(new QScrollArea(w.get()), "ScrollBox1");
        auto* conteudo = nomeado(new QWidget, "Conteudo");
        nomeado(new QToolButton(conteudo), "B_NaRolagem");
        rolagem->setWidget(conteudo);
        l->addWidget(rolagem);

        auto* paginas = nomeado(new QTabWidget(w.get()), "PageControl1");
        paginas->setUsesScrollButtons(true);
        for (int i = 0; i < 12; ++i)
            paginas->addTab(nomeado(new QWidget, "TabSheet"), QString("Página %1").arg(i));
        DBGrid1 = nomeado(new TDBGrid(paginas->widget(3)), "DBGrid1");
        l->addWidget(paginas);

        // Composite controls, each with a named part inside.
        QList<QWidget*> compostos{paginas->tabBar(),
                                  nomeado(new QComboBox(w.get()), "ComboBox1"),
                                  nomeado(new QSpinBox(w.get()), "SpinEdit1"),
                                  nomeado(new QLineEdit(w.get()), "Edit1"),
                                  nomeado(new plat::NumericEdit(w.get()), "NumericEdit1"),
                                  nomeado(new QDateEdit(w.get()), "DateEdit1"),
                                  nomeado(new QScrollBar(w.get()), "ScrollBar1"),
                                  nomeado(new QCalendarWidget(w.get()), "Calendario1")};
        static_cast<QComboBox*>(compostos[1])->setEditable(true);
        auto* data = static_cast<QDateEdit*>(compostos[5]);
        data->setCalendarPopup(true);
        data->calendarWidget();  // the popup calendar exists from here on
        for (QWidget* c : compostos) {
            comParte(c, c->objectName().isEmpty() ? QString("TabBar") : c->objectName());
            l->addWidget(c);
        }
        auto* edit = static_cast<QLineEdit*>(compostos[3]);
        edit->addAction(nomeado(new QAction(edit), "Edit1_Pesquisa"), QLineEdit::TrailingPosition);
        for (QWidget* c : compostos)
            for (QObject* o : c->findChildren<QObject*>()) partes << o;

        // Another window parented to this one, with its own exit.
        Subjanela = nomeado(new QDialog(w.get()), "F_Sub");
        nomeado(new QToolButton(Subjanela), "B_Sair");
        nomeado(new QToolButton(Subjanela), "B_Grava");
        nomeado(new QAction(Subjanela), "Sair1");
        for (QObject* o : Subjanela->findChildren<QObject*>()) partes << o;
    }

    // The window's own objects that are off (the parts of composites are Qt's to manage).
    QStringList desligados() const {
        QStringList nomes;
        for (QObject* o : w->findChildren<QObject*>()) {
            if (partes.contains(o)) continue;
            auto* b = qobject_cast<QWidget*>(o);
            auto* a = qobject_cast<QAction*>(o);
            auto* g = qobject_cast<TDBGrid*>(o);
            if ((g && g->readOnly()) || (!g && b && !b->isEnabled()) || (a && !a->isEnabled()))
                nomes << o->objectName();
        }
        nomes.sort();
        return nomes;
    }
};

}  // namespace

class TestSomenteLeitura : public QObject {
    Q_OBJECT

private slots:
    void soOsComponentesDaJanela() {
        Janela j;
        j.w->resize(300, 900);
        j.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.w.get()));
        TSomenteLeitura s;
        int mostras = 0;
        std::function<void()> onShow = [&mostras] { ++mostras; };

        s.Aplica(j.w.get(), onShow, {j.B_Sair});
        QVERIFY(!onShow);
        QVERIFY(s.ShowSalvo());
        QCOMPARE(s[0].SavedObject.data(), j.w.get());
        QStringList salvos;
        for (int i = 1; i < s.Count(); ++i)
            salvos << s[i].SavedObject->objectName() + ":" + s[i].SavedClass;
        salvos.sort();
        QCOMPARE(salvos,
                 (QStringList{"Acao1:TMenuItem", "Acao2:TMenuItem", "Acao3:TMenuItem",
                              "B_JaDesligado:TSpeedButton", "B_NaRolagem:TSpeedButton",
                              "B_NoGrupo:TSpeedButton", "B_Um:TSpeedButton", "DBGrid1:TDBGrid"}));
        QCOMPARE(j.desligados(), (QStringList{"Acao1", "Acao2", "Acao3", "B_JaDesligado",
                                              "B_NaRolagem", "B_NoGrupo", "B_Um", "DBGrid1"}));
        QVERIFY(j.B_Sair->isEnabled());
        for (QObject* parte : j.partes) {
            const bool ligado = TSomenteLeitura::Habilitado(parte) ||
                                !(qobject_cast<QWidget*>(parte) || qobject_cast<QAction*>(parte));
            QVERIFY2(ligado || parte->objectName() == "ScrollLeftButton",
                     qPrintable(parte->objectName()));  // at the start: nothing to the left
        }

        // A second switch while the first is in effect keeps the real states.
        std::function<void()> semShow;
        s.Aplica(j.w.get(), semShow, {j.B_Sair});
        QVERIFY(s.ShowSalvo());

        s.Desfaz(onShow);
        QCOMPARE(s.Count(), 0);
        QVERIFY(onShow);
        onShow();
        QCOMPARE(mostras, 1);
        QCOMPARE(j.desligados(), QStringList{"B_JaDesligado"});
    }

    // At most 512 components are saved; the rest are left as they are.
    void limite() {
        QWidget w;
        for (int i = 0; i < TSomenteLeitura::MaxSavedObjects + 20; ++i)
            nomeado(new QToolButton(&w), "B")->setObjectName(QString("B%1").arg(i));
        TSomenteLeitura s;
        std::function<void()> onShow;
        s.Aplica(&w, onShow, {});
        QCOMPARE(s.Count(), TSomenteLeitura::MaxSavedObjects + 1);
        int ligados = 0;
        for (auto* b : w.findChildren<QToolButton*>()) ligados += b->isEnabled();
        QCOMPARE(ligados, 20);
        s.Desfaz(onShow);
        for (auto* b : w.findChildren<QToolButton*>()) QVERIFY(b->isEnabled());
    }
};

QTEST_MAIN(TestSomenteLeitura)
#include "tst_somenteleitura.moc"

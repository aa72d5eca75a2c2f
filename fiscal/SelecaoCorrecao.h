#pragma once
// What the NCM and CEST correction windows share: the three selection buttons over the apply
// flag of the active list, the progress bar, the "Aguarde!! " panel, and the replication mode
// around each direct correction.
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;
namespace plat {
class Query;
}

class SelecaoCorrecao : public QObject {
    Q_OBJECT
public:
    enum class Modo { Marcar, Desmarcar, Inverter };

    // Over the window's three toolbar buttons; the bar and the panel go into `conteudo`.
    SelecaoCorrecao(QWidget* conteudo, QToolButton* marcar, QToolButton* desmarcar,
                    QToolButton* inverter);

    QToolButton* B_MarcarTodas;
    QToolButton* B_DesmarcarTodas;
    QToolButton* B_Inverter;
    QProgressBar* ProgressBar1;
    QLabel* Panel_Aguarde;

    // The list the buttons act on and its flag field, asked at each click.
    std::function<plat::Query*()> lista;
    QString campo;

    // Visits every row from the first, writing only the flags that change.
    void Aplica(Modo modo);
    // The panel over the window while `passo` runs.
    void Aguarde(const std::function<void()>& passo);

    // One correction in its own transaction between the replication mode's switches; the
    // mode is switched off whatever happens.
    static void NaReplicacao(const std::function<void()>& correcao);
};

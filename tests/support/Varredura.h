#pragma once
// The rights sweep's walker: does to a window everything a user can do to it and walks the
// windows that this opens, to a bounded depth, answering what must be answered so that
// every path reaches its write.
//
// On a window it types a changed value into every enabled edit; activates every enabled,
// visible check box, radio button, combo entry, tab, grid (double click on its first row),
// popup menu item and button; presses the key table on every focusable control (Insert,
// Alt+Enter, Enter, Ctrl+Delete, Ctrl+S, F3, Ctrl+B, Ctrl+C, Ctrl+F, Ctrl+P) and the
// window's mnemonics; and closes it last. Message boxes get Yes (else OK, else their first
// button), input dialogs a text from the table, other modal windows the test's own answer
// (a lookup's first row) or a walk of their own. Each window class is walked once per
// round (see novaRodada); windows past the depth, or of a class already walked, are closed
// at once. Nothing waits without a bound: a window that will not close is forced shut and
// reported.
//
// Every action is kept with its start time, its path ("TF_Familia > &Altera > Detalhe de
// Família > tab Compra") and the use of the window it acted on, so that a write seen in
// the database can be named by the action that was running when it happened.
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace supr::test {

// An action on a window that the walk is not walking: the use of its root, and whether the
// windows it opens are walked even when their class was walked in this round (the editor
// opened on another record).
struct EntradaAcao {
    QString uso;
    bool percorreDeNovo = false;
};

class Varredura {
public:
    struct Acao {
        qint64 inicioUs;  // microseconds since the epoch
        QString caminho;
        QString uso;  // of the window acted on (see Opcoes::uso)
    };

    struct Opcoes {
        // Windows opened by the walk are walked up to this depth (the walked root is 0).
        int profundidade = 3;
        // Windows answered instead of walked (a lookup: its first row), and the answer; the
        // walker then makes sure the window closed.
        std::function<bool(QWidget*)> respondeu;
        std::function<void(QWidget*)> responde;
        // Input dialogs: the first pair whose key occurs in the dialog's title or label
        // gives the text typed; a dialog that matches none is cancelled.
        QList<QPair<QString, QString>> entradas;
        // The use a newly opened window belongs to, from its opener, the opener's use and
        // the action that opened it; empty: the opener's use.
        std::function<QString(QWidget* janela, QWidget* abridor, const QString& usoAbridor,
                              const QString& acao)>
            uso;
        // The value typed into an edit where a changed value of the same shape would not
        // reach the write (a valid reason code, an origin code, a new code); empty: the
        // walk's own.
        std::function<QString(QWidget* edit)> valor;
        // Controls (and their children) the walk leaves alone.
        std::function<bool(QWidget*)> ignora;
        // Time one window's walk may take before the rest of it is skipped.
        int limiteJanelaMs = 60000;
    };

    explicit Varredura(Opcoes opcoes);
    ~Varredura();

    // Walks a shown window (depth 0) and closes it at the end.
    void percorre(QWidget* janela, const QString& uso = {});
    // Runs one action on a window, answering and walking the windows it opens meanwhile.
    // A window not being walked acts as a root (see EntradaAcao).
    void executa(QWidget* janela, const QString& descricao, const std::function<void()>& faz,
                 const EntradaAcao& entrada = {});
    // Every window class may be walked again (a new profile).
    void novaRodada();

    const QList<Acao>& acoes() const { return acoes_; }
    // The action running at `momento` (the last one started before it), or null.
    const Acao* acaoEm(qint64 momentoUs) const;
    // Windows that did not close when asked and were forced shut, and other oddities.
    const QStringList& avisos() const { return avisos_; }
    QStringList classesPercorridas() const { return percorridas_.values(); }

    // How a window is named in paths: its title, else its object name, else its class.
    static QString nome(const QWidget* janela);

private:
    struct Nivel {
        QPointer<QWidget> janela;
        QString caminho;
        QString uso;
        int profundidade = 0;
        bool percorreFilhos = false;
    };
    void percorreNivel(QWidget* janela, int profundidade, const QString& caminho,
                       const QString& uso);
    void trataModal(QWidget* modal);
    void fecha(QWidget* janela);
    bool vivo(QWidget* janela) const;
    Nivel* nivelDe(QWidget* janela);

    Opcoes op_;
    QList<Acao> acoes_;
    QStringList avisos_;
    QSet<QString> percorridas_;
    QList<Nivel> pilha_;  // windows being walked, outermost first
    QList<QPointer<QWidget>> tratando_;
    QString acaoAtual_;
    // The last resort against a modal window nobody watches: one that stays up with no
    // new action for a while is shut and reported.
    QTimer* guarda_;
    QElapsedTimer desdeAcao_;
};

}  // namespace supr::test

#pragma once
// The shared error dialog F_Erro. Its Translate is the module's exception handler: an
// ordinary error is shown with the user's message that the database's error function
// gives for the exception's text; an error of the online accounting posting
// ("CTB_ONLINE" in the text) shows the inconsistencies the database recorded instead.
#include <QDialog>
#include <exception>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The exception's own text, for the copy command.
    QString sMensagemTecnica;

    // Returns after the user has closed what it opened. Failures of its own statements
    // (the translation query, the accounting blocks) go on to the caller.
    void Translate(QObject* sender, const std::exception& e);

    virtual void SpeedButton1Click();
    virtual void Copiarinformaestcnicas1Click();

    // The exception's text as Translate reads it.
    static QString TextoDaExcecao(const std::exception& e);
    // The user's message that the database's error function gives for an error text.
    static QString MensagemUsuario(const QString& texto);

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();
    void caminhoContabil();
};

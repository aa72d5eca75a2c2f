#pragma once
// The materials list window, the module's main window ("Suprimentos"). Its list, toolbar
// and editors come with the materials work; for now it is the empty main window.
#include <QMainWindow>

class TF_Material : public QMainWindow {
    Q_OBJECT
public:
    explicit TF_Material(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

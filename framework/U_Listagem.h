#pragma once
// The classic listing of a grid, as the list windows print it: built from the grid's
// columns, titled by the caller, shown in the preview.
#include <QLabel>
#include <QWidget>

namespace plat {
class Grid;
}

class TF_Listagem : public QWidget {
    Q_OBJECT
public:
    explicit TF_Listagem(QWidget* parent = nullptr);

    QLabel* QRLabel1;

    void CriaRelatorio(plat::Grid* grid);
    // Shows the preview modally.
    void Preview();
};

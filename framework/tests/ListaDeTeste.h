#pragma once
// A list window as a registry builds one: its query, data source and grid, the grid's title
// clicks and double clicks wired by the base window.
#include "framework/C_EntryGrid2.h"

#include <QVBoxLayout>

class ListaDeTeste : public TF_EntryGrid2 {
public:
    explicit ListaDeTeste(const QString& sql) {
        Q = new plat::Query(this);
        Q->setSqlText(sql);
        DS = new plat::DataSource(Q, this);
        DBGrid1 = new TDBGrid(Conteudo());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setDataSource(DS);
        (new QVBoxLayout(Conteudo()))->addWidget(DBGrid1);
    }
    void FormCreate() override {
        TF_EntryGrid2::FormCreate();
        MainTable = Q;
        DefineGrade(DBGrid1);
    }
    plat::Query* Q;
    plat::DataSource* DS;
    TDBGrid* DBGrid1;
};

#pragma once
// The link between a data set and the controls that show it. Controls bind to the data
// source, never to the query, so that a window can point them all at another query at
// run time by rebinding the source alone.
#include "platform/Query.h"

#include <QObject>
#include <QPointer>

namespace plat {

class DataSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool autoEdit READ autoEdit WRITE setAutoEdit)
public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(Query* dataSet, QObject* parent = nullptr);

    Query* dataSet() const;
    // Bound controls and grids follow at once: they see the new data set's row and state.
    void setDataSet(Query* dataSet);

    // A disabled source shows nothing and lets nothing be edited.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Typing in a bound control puts a browsing data set into Edit.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    // Inactive while there is no data set or the source is disabled.
    DataSetState state() const;
    bool active() const { return state() != DataSetState::Inactive; }
    bool editing() const;
    // The field of the current row, nullptr when unbound, closed or unknown.
    Field* field(const QString& name) const;
    // A bound control may change the row: editing already, or allowed to start.
    bool canModify() const;
    // Starts Edit when allowed (autoEdit); true when the data set is editing afterwards.
    bool edit();

    // Asks every bound control to write what it holds and has not written yet; the
    // framework calls it before posting.
    void updateRecord();

signals:
    void stateChanged(plat::DataSetState state);
    void fieldChanged(plat::Field* field);
    void recordChanged();
    void dataSetChanged();
    void rowsFetched(int first, int last);
    // The source now points at another data set (or none).
    void dataSetReplaced(plat::Query* dataSet);
    void updateRecordRequested();

private:
    void relayAll();
    QPointer<Query> dataSet_;
    QList<QMetaObject::Connection> links_;
    bool enabled_ = true;
    bool autoEdit_ = true;
};

}  // namespace plat

/*
 * Passes the signals of one data set on to the bound controls and answers their questions about
 * its state and fields. state() is the gate: it reports Inactive for a missing data set or a
 * disabled source, and active(), editing(), field(), canModify() and edit() all build on it.
 * Before a post, aboutToPost leads to updateRecord(), which has the controls write what they still
 * hold.
 */
#include "platform/DataSource.h"

namespace plat {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(Query* dataSet, QObject* parent) : QObject(parent) {
    setDataSet(dataSet);
}

Query* DataSource::dataSet() const {
    return dataSet_.data();
}

void DataSource::setDataSet(Query* dataSet) {
    if (dataSet_ == dataSet) return;
    for (const auto& c : links_) disconnect(c);
    links_.clear();
    dataSet_ = dataSet;
    if (dataSet) {
        links_ << connect(dataSet, &Query::stateChanged, this, [this](DataSetState s) {
            if (enabled_) emit stateChanged(s);
        });
        links_ << connect(dataSet, &Query::fieldChanged, this, [this](Field* f) {
            if (enabled_) emit fieldChanged(f);
        });
        links_ << connect(dataSet, &Query::recordChanged, this, [this] {
            if (enabled_) emit recordChanged();
        });
        links_ << connect(dataSet, &Query::dataSetChanged, this, [this] {
            if (enabled_) emit dataSetChanged();
        });
        links_ << connect(dataSet, &Query::aboutToPost, this, [this] { updateRecord(); });
        links_ << connect(dataSet, &Query::rowsFetched, this, [this](int first, int last) {
            if (enabled_) emit rowsFetched(first, last);
        });
        // A data set freed under the source leaves it unbound rather than dangling.
        links_ << connect(dataSet, &QObject::destroyed, this, [this] {
            // dataSet_ is already null here, so relayAll() announces no data set and the Inactive
            // state.
            links_.clear();
            relayAll();
        });
    }
    relayAll();
}

void DataSource::relayAll() {
    emit dataSetReplaced(dataSet_.data());
    emit dataSetChanged();
    emit recordChanged();
    emit stateChanged(state());
}

// The flag changes before the signals go out, because listeners call back into field() and
// state(). They also make up for the signals held back while the source was disabled.
void DataSource::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    emit dataSetChanged();
    emit recordChanged();
    emit stateChanged(state());
}

DataSetState DataSource::state() const {
    if (!dataSet_ || !enabled_) return DataSetState::Inactive;
    return dataSet_->state();
}

bool DataSource::editing() const {
    const DataSetState s = state();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

Field* DataSource::field(const QString& name) const {
    // active() also proves that dataSet_ is not null.
    if (!active() || name.isEmpty()) return nullptr;
    return dataSet_->findField(name);
}

bool DataSource::canModify() const {
    return editing() || (autoEdit_ && state() == DataSetState::Browse);
}

bool DataSource::edit() {
    if (editing()) return true;
    if (!canModify()) return false;
    dataSet_->edit();
    // Asked again because the data set may not have entered Edit.
    return editing();
}

void DataSource::updateRecord() {
    if (editing()) emit updateRecordRequested();
}

}  // namespace plat

/*
 * Serves settings from a map filled from the INI file on the first value() call and kept until
 * reload() drops it. One mutex covers both, so two threads cannot fill the map at once.
 */
#include "platform/Settings.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

#include <optional>

namespace plat::settings {
namespace {

QMutex mutex;
std::optional<QHash<QString, QVariant>> cache;  // guarded by mutex

QHash<QString, QVariant> load() {
    QHash<QString, QVariant> values;
    const QString file = path();
    if (!QFileInfo(file).isFile()) return values;
    QSettings ini(file, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        QVariant v = ini.value(key);
        // An unquoted value with commas comes back as a list; it was meant as one text.
        if (v.typeId() == QMetaType::QStringList) v = v.toStringList().join(u',');
        // Lower case here and in value() makes the lookup ignore case.
        values.insert(key.toLower(), v);
    }
    return values;
}

}  // namespace

QString path() {
    const QString env = qEnvironmentVariable("SUPRIMENTOS_SETTINGS");
    return env.isEmpty() ? QStringLiteral("/etc/suprimentos/suprimentos.ini") : env;
}

QVariant value(const QString& key, const QVariant& defaultValue) {
    QMutexLocker lock(&mutex);
    // A missing file gives an empty map, which is kept as well, so a file created later is seen
    // only after reload().
    if (!cache) cache = load();
    return cache->value(key.toLower(), defaultValue);
}

void reload() {
    QMutexLocker lock(&mutex);
    cache.reset();
}

int integrationTimeoutMs() {
    bool ok = false;
    const int ms = value(QStringLiteral("integration/timeout_ms")).toInt(&ok);
    return ok && ms > 0 ? ms : 30000;
}

}  // namespace plat::settings

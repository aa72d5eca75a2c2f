#pragma once
// The installation's settings with lines of a test's own added (a list's idle time): a copy
// of the settings file in a temporary folder, used until put back.
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace supr::test {

class ConfiguracaoExtra {
public:
    ~ConfiguracaoExtra() { restaura(); }
    void usa(const QString& linhas) {
        if (antes_.isNull()) antes_ = qgetenv("SUPRIMENTOS_SETTINGS");
        QFile in(QString::fromLocal8Bit(antes_));
        const QByteArray original = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        QFile out(dir_.filePath(QStringLiteral("suprimentos.ini")));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("settings copy: %s", qPrintable(out.errorString()));
        out.write(original + '\n' + linhas.toUtf8() + '\n');
        out.close();
        qputenv("SUPRIMENTOS_SETTINGS", out.fileName().toLocal8Bit());
        plat::settings::reload();
    }
    void restaura() {
        if (antes_.isNull()) return;
        qputenv("SUPRIMENTOS_SETTINGS", antes_);
        antes_ = QByteArray();
        plat::settings::reload();
    }

private:
    QTemporaryDir dir_;
    QByteArray antes_;
};

}  // namespace supr::test

#pragma once
// The installation's settings file (INI). It holds what must never be part of the
// program text: the role password, service credentials, time-outs. The module reads it
// and never writes it; no value read from it is ever logged or shown.
//
// Path: $SUPRIMENTOS_SETTINGS, else /etc/suprimentos/suprimentos.ini.
#include <QString>
#include <QVariant>

namespace plat::settings {

QString path();
// Value of "group/key"; defaultValue when the file or the key is missing.
QVariant value(const QString& key, const QVariant& defaultValue = {});
// Re-reads the file on the next value() (tests switch files between cases).
void reload();

}  // namespace plat::settings

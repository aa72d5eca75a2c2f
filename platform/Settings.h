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
// Value of "group/key" (any case); defaultValue when the file or the key is missing.
// Read once and kept: the file is not watched. A value with commas must be quoted in the
// file ("a,b") or it is read as a list and joined back with commas, losing blanks.
QVariant value(const QString& key, const QVariant& defaultValue = {});
// Re-reads the file on the next value() (tests switch files between cases).
void reload();

// integration/timeout_ms: time-out of the integration service's requests, 30000 when
// missing or not a positive number.
int integrationTimeoutMs();

}  // namespace plat::settings

#pragma once
// A statement of the product windows run on its own, its parameters bound by name.
#include "platform/Query.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace produtos {

// Opened on "Data_Base"; the caller owns it.
std::unique_ptr<plat::Query> Abre(const QStringList& sql, const QVariantMap& valores = {});
// Executed on "Data_Base" (a write).
void Executa(const QStringList& sql, const QVariantMap& valores = {});

}  // namespace produtos

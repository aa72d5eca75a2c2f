#pragma once
// The module's life: the shared objects created at load, the session hand-over of DBSync,
// the main window of executa_material and the release of LibExit. Exports.cpp forwards
// the library's three C functions here; tests call these directly.
#include "framework/Compartilhados.h"

#include <QDateTime>
#include <QPointer>

class TF_Material;
class TDataModule_Library;

// Module-wide variables; each holds one instance while the library is loaded (the shared
// dialogs are declared in framework/Compartilhados.h).
extern TDataModule_Library* DataModule_Library;
// The materials list window of the latest executa_material (cleared when it is freed).
extern QPointer<TF_Material> F_Material;

namespace supr::modulo {

// Creates the shared objects, once; a later call does nothing until LibExit.
void CarregaBiblioteca();
bool BibliotecaCarregada();

// handle: the name of the host's open Qt SQL connection.
void DBSync(const char* handle);
void executa_material(bool modal);
void LibExit();

// The clock check of the modal executa_material. The server's clock is read to the
// second, so local times are taken to the second as well; `localAntes`/`localDepois`
// bracket the reading of the server's clock. True when the clocks differ by no more than
// 0.125 day.
bool RelogiosConferem(const QDateTime& servidor, const QDateTime& localAntes,
                      const QDateTime& localDepois);

}  // namespace supr::modulo

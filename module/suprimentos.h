/* libsuprimentos.so: the materials registry module of the suite, loaded by a host program.
 *
 * Contract with the host:
 * - A QApplication (Qt Widgets) exists before the library is loaded, and lives until after
 *   it is unloaded; every call comes from the thread that runs it. Loading the library
 *   creates the module's shared objects (its lookup dialogs, error dialog and data module).
 * - The host opens its database connection with Qt SQL (driver QPSQL) as the suite's hosts
 *   do (national settings, current company), writes the module's "*BDE*" rows into
 *   ZELTA.ZELTA_SESSION, then calls DBSync once, executa_material any number of times, and
 *   LibExit before it unloads the library.
 * - The handle passed to DBSync is a pointer to the NUL-terminated name of that open Qt SQL
 *   connection (its QSqlDatabase connection name). The connection stays open until LibExit
 *   returns. The module's database component attaches to that same connection: same session,
 *   same transaction, same current company. The module never closes it.
 * - DBSync and executa_material called while the process has no QApplication (a plain
 *   QCoreApplication does not count) throw a C++ exception derived from std::exception
 *   before they create anything; what() names the function.
 * - DBSync may throw a C++ exception derived from std::exception when the session table
 *   cannot be read or the handle names no open connection: the host catches around DBSync
 *   (what() is a UTF-8 text for the user). From DBSync on, the module handles the
 *   exceptions of its own windows itself; executa_material may still throw when the server's
 *   clock cannot be read. LibExit does not throw.
 * - Only these three symbols are exported.
 */
#ifndef SUPRIMENTOS_H
#define SUPRIMENTOS_H

#ifdef __cplusplus
extern "C" {
#endif

/* First and third arguments are ignored; handle: const char* connection name. */
void DBSync(void* reserved1, void* handle, void* reserved2);
/* First argument ignored. modal != 0: clock check against the server, then a modal window
 * freed before returning; modal == 0: the main window is shown and the call returns. */
void executa_material(void* reserved, unsigned char modal);
/* Frees the module's shared objects. */
void LibExit(void);

typedef void (*DBSyncFn)(void*, void*, void*);
typedef void (*ExecutaMaterialFn)(void*, unsigned char);
typedef void (*LibExitFn)(void);

#ifdef __cplusplus
}
#endif

#endif

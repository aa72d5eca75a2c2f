/*
 * Builds the objects the module's database work rests on and prepares each session that the
 * database component opens for itself. The data module's constructor creates the components, hooks
 * the connection event, registers the translations and ends by looking for the toolkit's text
 * file. Once Database1 opens its own connection, Database1AfterConnect gives the session its role,
 * formats and company; SetEmpresa changes the company alone later on. The queries here name the
 * database by its alias, not by pointer.
 */
#include "module/U_Datamodule_Library.h"

#include "platform/Database.h"
#include "platform/Language.h"
#include "platform/Nomes.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "platform/WritePermission.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef SUPR_HAVE_TRANSLATIONS
// Outside any namespace, as Q_INIT_RESOURCE requires.
static void iniciaTraducoes() {
    Q_INIT_RESOURCE(suprimentos_translations);
}
#else
// Without built translations there is nothing to register; the empty body lets the constructor
// make the same call in both builds.
static void iniciaTraducoes() {}
#endif

namespace {

// One arg call fills the four places in order: alternating row, selection background, selection
// text, header background. "Default" thus selects in #0A246A with white text.
const char* const kGradeBase =
    "QTableView, QTreeView { font-family: Verdana; background: white; alternate-background-color: "
    "%1;"
    " selection-background-color: %2; selection-color: %3; }"
    " QHeaderView::section { font-family: Verdana; background: %4; color: black; }";

}  // namespace

TMainStyleRepository::TMainStyleRepository(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Main_StyleRepository"));
}

QStringList TMainStyleRepository::styleSheetNames() const {
    return {QStringLiteral("Default"), QStringLiteral("Default2")};
}

QString TMainStyleRepository::styleSheet(const QString& name) const {
    // White content rows, alternating even rows, distinct header and selection.
    if (name == QLatin1String("Default"))
        return QString::fromLatin1(kGradeBase).arg("#EEF3FA", "#0A246A", "white", "#D4D0C8");
    if (name == QLatin1String("Default2"))
        return QString::fromLatin1(kGradeBase).arg("#F5F5F5", "#316AC5", "white", "#ECE9D8");
    return {};
}

QString TMainStyleRepository::caption(const QString& name) const {
    // Both known styles share one caption; an unknown name gives a null string.
    return styleSheetNames().contains(name) ? QStringLiteral("Windows Standard") : QString();
}

QFont TMainStyleRepository::font() const {
    return QFont(QStringLiteral("Verdana"));
}

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));

    Database1 = new plat::Database(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setDatabaseName(plat::AliasDataBase());
    // A development placeholder: DBSync replaces the whole list with the host's parameters.
    Database1->setParams({
        QStringLiteral("SERVER NAME=localhost"),
        QStringLiteral("DATABASE NAME=zelta"),
        QStringLiteral("USER NAME=ZELTA"),
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER="),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=64"),
        QStringLiteral("BLOB SIZE=32"),
    });
    Database1->afterConnect = [this](plat::Database&) { Database1AfterConnect(); };

    // Registers the built-in resource that the :/i18n paths below point into; Qt does not do this
    // by itself for resources linked from a static archive.
    iniciaTraducoes();
    siLangDispatcher_Main = new plat::LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // Languages count from 1 in this order. Only 2 and 3 get a file, because the source texts are
    // already Portuguese.
    siLangDispatcher_Main->setLanguages(
        {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
    siLangDispatcher_Main->addTranslationFile(2, QStringLiteral(":/i18n/suprimentos_es.qm"));
    siLangDispatcher_Main->addTranslationFile(3, QStringLiteral(":/i18n/suprimentos_en.qm"));

    cxLocalizer = new plat::ToolkitLocalizer(this);
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));

    Main_StyleRepository = new TMainStyleRepository(this);

    // Has to come after cxLocalizer is created, since the file is loaded into it.
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // The host's connection stays open: closing only ends the attachment. Nothing may
    // escape a destructor, and there is nobody left to tell.
    try {
        Database1->close();
    } catch (...) {
    }
}

// Runs three statements in turn on the new session: role, formats, company. An exception from one
// leaves the later ones unrun.
void TDataModule_Library::Database1AfterConnect() {
    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    // The session's role, formats and company: the session's state, not the user's data.
    plat::WriteExempt isento(plat::AliasDataBase());
    // The password comes from the installation's settings and lives only in this
    // statement's text, which is never shown or logged.
    q.setSql({QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY ") +
              plat::settings::value(QStringLiteral("database/role_password")).toString()});
    q.execSql();
    q.setSql({QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;")});
    q.execSql();
    q.setSql({QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;")});
    bool ok = false;
    // A missing or non-numeric parameter leaves ok false and company 1 is used: "2" gives 2,
    // "dois" gives 1.
    double empresa =
        Database1->paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    q.paramByName(QStringLiteral("empresa")).setAsFloat(ok ? empresa : 1);
    q.execSql();
}

QString TDataModule_Library::CaminhoTraducaoToolkit() {
    // The folder is that of the host's executable, not the library's.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate() {
    CarregaTraducaoToolkit(CaminhoTraducaoToolkit());
}

// A missing file, or one that does not load, returns before the localizer is switched on. Index 1
// is the file's second language, as the index counts from 0.
void TDataModule_Library::CarregaTraducaoToolkit(const QString& caminho) {
    if (!QFileInfo::exists(caminho)) return;
    if (!cxLocalizer->loadFile(caminho)) return;
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

// Runs on whatever connection Database1 holds. When that is the host's, the host's own session
// changes company too.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    plat::Query q;
    q.setDatabaseName(plat::AliasDataBase());
    q.setSql({QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    // The session's company, not the user's data.
    plat::WriteExempt isento(plat::AliasDataBase());
    q.execSql();
}

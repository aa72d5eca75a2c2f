#pragma once
// The shared data module: the database component every query of the module runs through,
// the language dispatcher, the translator of the toolkit's own texts and the grid styles.
#include <QFont>
#include <QObject>
#include <QString>

namespace plat {
class Database;
class LanguageDispatcher;
class ToolkitLocalizer;
}  // namespace plat

// Style sheets of the module's grids, by name ("Default", "Default2").
class TMainStyleRepository : public QObject {
    Q_OBJECT
public:
    explicit TMainStyleRepository(QObject* parent = nullptr);
    QStringList styleSheetNames() const;
    QString styleSheet(const QString& name) const;  // "" for an unknown name
    QString caption(const QString& name) const;
    QFont font() const;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    plat::Database* Database1;
    plat::LanguageDispatcher* siLangDispatcher_Main;
    plat::ToolkitLocalizer* cxLocalizer;
    TMainStyleRepository* Main_StyleRepository;

    // Runs when Database1 opens a connection of its own (never when attached to the host's).
    void Database1AfterConnect();
    void DataModuleCreate();
    // For the host: makes the company current on the connection.
    void SetEmpresa(double codigo_empresa);

    // Loads the toolkit's translation file when it exists (language index 1 of the file).
    void CarregaTraducaoToolkit(const QString& caminho);
    static QString CaminhoTraducaoToolkit();
};

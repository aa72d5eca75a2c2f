#pragma once
// Localization: the language dispatcher that switches the module's translated windows,
// the translator of the toolkit's own texts read from an INI file, and the module-wide
// short date format. Portuguese is the source language of every text.
//
// Windows that carry translations build their texts with tr() in a retranslateUi() and
// call it again on QEvent::LanguageChange: installing or removing a translator sends
// that event to every widget of the application.
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace plat {

class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    // Languages numbered from 1; 1 is the source language and needs no file.
    void setLanguages(const QStringList& names);
    QStringList languages() const;
    // Translation files (paths or ":/..." resources) loaded for a language.
    void addTranslationFile(int language, const QString& path);

    int activeLanguage() const;
    // Installs the translators of `language` in place of the previous ones; a number
    // outside 1..count selects language 1.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    void removeTranslators();
    QStringList names_;
    QMap<int, QStringList> files_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
    int active_ = 1;
};

// Translator of the toolkit's texts (the standard buttons of message boxes and dialog
// button boxes, ...). The file is an INI with one section per language, each made of
// "source text=translation" lines; one section is active.
class ToolkitLocalizer : public QTranslator {
    Q_OBJECT
public:
    explicit ToolkitLocalizer(QObject* parent = nullptr);
    ~ToolkitLocalizer() override;

    bool loadFile(const QString& path);  // false when the file cannot be read
    QStringList languages() const;       // section names in file order
    int languageIndex() const;
    void setLanguageIndex(int index);  // clamped to 0..count-1
    // Installs the translator in the application (or removes it).
    void setActive(bool on);
    bool active() const;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    QStringList sections_;
    std::vector<QMap<QString, QString>> texts_;
    int index_ = 0;
    bool active_ = false;
};

// The module's short date format (Qt's notation: "dd/MM/yyyy" is day/month/year). A module
// setting, not QLocale::setDefault: the process and its locale belong to the host.
QString shortDateFormat();
void setShortDateFormat(const QString& qtFormat);

}  // namespace plat

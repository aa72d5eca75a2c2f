/*
 * Switches translations at run time and holds the short date format. LanguageDispatcher owns the
 * translators of the active language and replaces them all on a switch. ToolkitLocalizer is itself
 * a translator: loadFile() fills one text table per section, setLanguageIndex() picks the table,
 * and translate() looks texts up in it once setActive() has installed it.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTextStream>

namespace plat {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() {
    removeTranslators();
}

void LanguageDispatcher::setLanguages(const QStringList& names) {
    names_ = names;
}

QStringList LanguageDispatcher::languages() const {
    return names_;
}

void LanguageDispatcher::addTranslationFile(int language, const QString& path) {
    files_[language] << path;
}

int LanguageDispatcher::activeLanguage() const {
    return active_;
}

void LanguageDispatcher::removeTranslators() {
    // The application holds plain pointers to the translators, so they are taken out before
    // clear() destroys them.
    for (auto& t : installed_) QCoreApplication::removeTranslator(t.get());
    installed_.clear();
}

void LanguageDispatcher::setActiveLanguage(int language) {
    // With three names, 0 and 4 both select 1; with no names set, 1 still works, having no files
    // unless some were added.
    if (language < 1 || language > names_.size()) language = 1;
    removeTranslators();
    for (const QString& path : files_.value(language)) {
        auto t = std::make_unique<QTranslator>();
        // A file that fails to load is dropped without an error, and the language's other files
        // are still installed.
        if (t->load(path) && QCoreApplication::installTranslator(t.get()))
            installed_.push_back(std::move(t));
    }
    // The application posts the change to every window; deliver it now, so that the
    // windows speak the new language when the switch returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The number changes after the windows were told, so a LanguageChange handler still reads the
    // old one from activeLanguage(), while receivers of languageChanged read the new one. Choosing
    // the active language again reloads its files but emits no signal.
    const bool changed = active_ != language;
    active_ = language;
    if (changed) emit languageChanged(language);
}

ToolkitLocalizer::ToolkitLocalizer(QObject* parent) : QTranslator(parent) {}

ToolkitLocalizer::~ToolkitLocalizer() {
    setActive(false);
}

bool ToolkitLocalizer::loadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // Cleared after the file has opened, so a failed open keeps the texts loaded before.
    sections_.clear();
    texts_.clear();
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections_ << line.mid(1, line.size() - 2).trimmed();
            // Grows in step with sections_, so one index serves both lists.
            texts_.emplace_back();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no "=", with nothing before it, or ahead of the first section.
        if (eq <= 0 || texts_.empty()) continue;
        // The first "=" divides the line: "&Yes=&Sim" maps "&Yes" to "&Sim". A repeated key keeps
        // its last translation.
        texts_.back().insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    // The new file may have fewer sections: index 2 becomes 1 when it has two.
    setLanguageIndex(index_);
    return true;
}

QStringList ToolkitLocalizer::languages() const {
    return sections_;
}

int ToolkitLocalizer::languageIndex() const {
    return index_;
}

void ToolkitLocalizer::setLanguageIndex(int index) {
    // With no sections the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    index_ = sections_.isEmpty() ? 0 : std::clamp(index, 0, int(sections_.size()) - 1);
}

void ToolkitLocalizer::setActive(bool on) {
    if (on == active_ || !QCoreApplication::instance()) return;
    active_ =
        on ? QCoreApplication::installTranslator(this) : !QCoreApplication::removeTranslator(this);
}

bool ToolkitLocalizer::active() const {
    return active_;
}

namespace {
// The translation contexts of Qt's own widgets and dialogs. The file's keys are bare texts
// ("OK", "&Yes"), so without this list a key would rewrite the same text in every window of
// the host and the module too.
bool contextoDoToolkit(const char* context) {
    static const QSet<QByteArray> contextos = {
        "QPlatformTheme",
        "QGnomeTheme",
        "QKdeTheme",
        "QDialogButtonBox",
        "QMessageBox",
        "QInputDialog",
        "QFileDialog",
        "QFileSystemModel",
        "QColorDialog",
        "QFontDialog",
        "QErrorMessage",
        "QProgressDialog",
        "QWizard",
        "QPrintDialog",
        "QPrintPreviewDialog",
        "QPageSetupWidget",
        "QPageSetupDialog",
        "QUnixPrintWidget",
        "QPrintPropertiesWidget",
        "QCupsJobWidget",
        "QLineEdit",
        "QWidgetTextControl",
        "QTextControl",
        "QAbstractSpinBox",
        "QScrollBar",
        "QCalendarWidget",
        "QDateTimeEdit",
        "QMdiSubWindow",
        "QToolBar",
        "QDockWidget",
        "QTabBar",
        "QShortcut",
        "QAccessibleButton",
        "QUndoStack",
        "QUndoGroup",
        "QUndoModel",
    };
    return context && contextos.contains(QByteArray(context));
}
}  // namespace

QString ToolkitLocalizer::translate(const char* context, const char* sourceText, const char*,
                                    int) const {
    // A null string tells Qt to go on to the next translator and finally to the source text; a
    // missing key gives the same. The index test also covers the state before a file is loaded.
    if (!sourceText || index_ >= int(texts_.size()) || !contextoDoToolkit(context)) return {};
    return texts_[index_].value(QString::fromUtf8(sourceText));
}

bool ToolkitLocalizer::isEmpty() const {
    // The base class would report itself empty, as it has no .qm data, and Qt asks this when
    // installing a translator.
    return texts_.empty();
}

namespace {
QString& dateFormat() {
    static QString format = QStringLiteral("dd/MM/yyyy");
    return format;
}
}  // namespace

QString shortDateFormat() {
    return dateFormat();
}

void setShortDateFormat(const QString& qtFormat) {
    dateFormat() = qtFormat;
}

}  // namespace plat

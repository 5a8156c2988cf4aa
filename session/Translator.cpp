/*
 * Keeps loaded .qm files in two parallel lists, the ids and their translators, with at most one
 * translator installed in the application. Loading files throws away the earlier translators and
 * leaves none installed, so texts stay untranslated until setLanguage() picks one. setLanguage()
 * first settles which files are loaded, a pending override's or the configured pair's, then swaps
 * the translator, then sets the locale, the layout direction and the font. It emits
 * languageChanged() last, so that a receiver finds all of these in place.
 */
#include "session/Translator.h"

#include "widgets/CardViewIface.h"
#include "widgets/FontRepository.h"
#include "widgets/Page.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTranslator>

namespace {

constexpr char i18nFolder[] = "/i18n";
constexpr char filePrefix[] = "TESK_";
constexpr char fileSuffix[] = ".qm";
const QString fileFilter = QLatin1String(filePrefix) + QLatin1Char('*') + QLatin1String(fileSuffix);
constexpr int DefaultId = 0;
constexpr int AnyLanguage = 255;

// Id 0 is the default file and no language, so the range starts at 1.
bool isLanguageId(int id)
{
    return id >= 1 && id < Languages::Count;
}

} // namespace

QString Translator::fileName(int languageId)
{
    // An id outside the table takes the English row, which keeps the index in bounds; 0 keeps its
    // own row.
    const int row = languageId >= 0 && languageId < Languages::Count ? languageId : Languages::EnglishId;
    return QLatin1String(filePrefix) + QLatin1String(Languages::table()[row].fileCode) + QLatin1String(fileSuffix);
}

Translator::Translator(QObject *parent)
    : QObject(parent)
    , m_baseDirectory(QDir::currentPath())
{
    // The second id, 0, is no language, so loadTranslations() loads English for both places.
    loadLanguages(Languages::EnglishId, DefaultId);
}

// The translators are children: they go with this object and leave the
// application as they go.
Translator::~Translator() = default;

void Translator::setBaseDirectory(const QString &directory)
{
    // Files already loaded stay as they are; the new directory counts from the next load on.
    m_baseDirectory = QDir(directory).absolutePath();
}

QString Translator::i18nDirectory() const
{
    return m_baseDirectory + QLatin1String(i18nFolder);
}

QTranslator *Translator::loadFile(const QString &name)
{
    const QDir directory(i18nDirectory());
    const QStringList present = directory.entryList({fileFilter}, QDir::Files | QDir::Readable);
    // The exact name has to be present: QTranslator::load() tries shortened names by itself and
    // could otherwise take another file for this one.
    if (!present.contains(name))
        return nullptr;
    auto *translator = new QTranslator(this);
    if (!translator->load(name, directory.path())) {
        qWarning() << "Translator::loadFile"
                   << " Cannot read " << directory.filePath(name);
        delete translator;
        return nullptr;
    }
    // A file without messages counts as missing, so that the fall back to English applies to it
    // too.
    if (translator->isEmpty()) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void Translator::insert(int position, int languageId, QTranslator *translator)
{
    // Both lists take the entry at the same index, which keeps them parallel. With two entries
    // loaded, position 5 goes in at 2 and position 1 between them.
    const int at = qMin(position, m_loadedIds.size());
    m_loadedIds.insert(at, languageId);
    m_loadedTranslators.insert(at, translator);
}

void Translator::loadLanguages(int first, int second)
{
    // The pair is remembered here and not in loadTranslations(), which setLanguage() also calls
    // for an override; the pair must outlive that.
    m_configuredFirst = first;
    m_configuredSecond = second;
    m_overrideLoaded = false;
    loadTranslations(first, second);
}

void Translator::loadTranslations(int first, int second)
{
    // A QTranslator leaves the application when it is deleted, so the installed one needs no
    // removal first. The index and the flag below must be reset with it, or installedLanguage()
    // would look up an id that is gone.
    qDeleteAll(m_loadedTranslators);
    m_loadedTranslators.clear();
    m_loadedIds.clear();
    m_currentIndex = -1;
    m_installed = false;

    if (QTranslator *defaults = loadFile(fileName(DefaultId)))
        insert(0, DefaultId, defaults);
    loadOne(isLanguageId(first) ? first : Languages::EnglishId);
    loadOne(isLanguageId(second) ? second : Languages::EnglishId);
}

void Translator::loadOne(int languageId)
{
    if (QTranslator *translator = loadFile(fileName(languageId))) {
        insert(languageId, languageId, translator);
        return;
    }
    // English itself is missing: looking for the same file again would find nothing.
    if (fileName(languageId) == fileName(Languages::EnglishId))
        return;
    if (QTranslator *english = loadFile(fileName(Languages::EnglishId)))
        insert(Languages::EnglishId, Languages::EnglishId, english);
}

int Translator::installedLanguage() const
{
    return m_installed ? m_loadedIds.at(m_currentIndex) : -1;
}

bool Translator::setLanguage(int languageId)
{
    // A pending language wins over the argument, and its files are loaded again on each call while
    // it is set.
    if (m_pendingLanguage != 0) {
        loadTranslations(m_pendingLanguage, AnyLanguage);
        m_overrideLoaded = true;
        languageId = m_pendingLanguage;
    } else if (m_overrideLoaded) {
        // Without this the override's files would stay loaded, and a
        // configured language other than English would find none of its own.
        loadTranslations(m_configuredFirst, m_configuredSecond);
        m_overrideLoaded = false;
    }
    bool forced = false;
    // Neither 0 nor 255 names a language: both select English and have the font set even if its
    // group stays the same.
    if (languageId == DefaultId || languageId == AnyLanguage) {
        languageId = Languages::EnglishId;
        forced = true;
    }
    if (!isLanguageId(languageId))
        languageId = Languages::EnglishId;

    const int previous = installedLanguage();
    const int previousFontGroup = previous >= 0 ? Languages::table()[previous].fontGroup : 0;
    QTranslator *before = m_installed ? m_loadedTranslators.at(m_currentIndex) : nullptr;

    // An id can be loaded twice, and the later entry is taken. An id not loaded gives -1, which
    // becomes index 0, the default file when that was loaded.
    const int found = m_loadedIds.lastIndexOf(languageId);
    m_currentIndex = m_loadedTranslators.isEmpty() ? -1 : qMax(found, 0);
    QTranslator *chosen = m_currentIndex >= 0 ? m_loadedTranslators.at(m_currentIndex) : nullptr;
    // Each removal and installation makes Qt send a LanguageChange event, so a translator that
    // stays the chosen one is left alone.
    if (before && before != chosen)
        QCoreApplication::removeTranslator(before);
    if (chosen && chosen != before)
        QCoreApplication::installTranslator(chosen);
    m_installed = chosen != nullptr;

    const Languages::Language &language = Languages::table()[languageId];
    QLocale::setDefault(QLocale(language.language, language.country));
    // The direction follows the file installed just above, while the locale and the font follow
    // the language selected: Hebrew without its own file is laid out left to right.
    const bool rightToLeft = isRightToLeftLanguage();
    Page::setRightToLeft(rightToLeft);
    CardViewIface::setRightToLeft(rightToLeft);
    Languages::setPanelTextRightToLeft(rightToLeft);

    if (language.fontGroup != previousFontGroup || forced)
        FontRepository::instance()->setApplicationFont(language.fontGroup);

    emit languageChanged();
    return true;
}

void Translator::setPendingLanguage(int languageId)
{
    // An id outside the table is ignored and leaves the earlier choice standing; 0 passes, as it
    // clears the override.
    if (languageId >= 0 && languageId < Languages::Count)
        m_pendingLanguage = languageId;
}

QString Translator::languageName(int languageId) const
{
    if (m_loadedTranslators.isEmpty())
        return QString();
    const int wanted = languageId == AnyLanguage ? Languages::EnglishId : languageId;
    const char context[] = "Translator";
    const char key[] = QT_TRANSLATE_NOOP("Translator", "_LANGUAGE_NAME_SK");
    const int index = m_loadedIds.indexOf(wanted);
    if (index >= 0) {
        // The language's own file is asked directly, so the name does not depend on which
        // translator is installed.
        const QString name = m_loadedTranslators.at(index)->translate(context, key);
        if (!name.isEmpty())
            return name;
    }
    // The first file loaded answers for a language that has no file or no name in it.
    return m_loadedTranslators.first()->translate(context, key);
}

bool Translator::isRightToLeftLanguage() const
{
    return installedLanguage() == Languages::HebrewId;
}

QLocale Translator::currentLanguageLocale() const
{
    return Languages::currentLanguageLocale();
}

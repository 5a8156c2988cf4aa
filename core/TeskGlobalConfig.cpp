/*
 * Holds the panel's settings and keeps some of them in an XML file. The constructor loads that
 * file over the members' defaults. A setter of a file-backed setting saves the whole file once a
 * value differs, or leaves that to the last open SaveBatch. Setters that can alter printed zone
 * texts also empty their cache through the installed clearer.
 */
#include "core/TeskGlobalConfig.h"

#include "core/DOMXMLParser.h"
#include "core/GlobalConstants.h"
#include "core/XmlElementTables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QMap>

#include <limits>
#include <optional>
#include <tuple>

namespace {

using namespace XmlElementTables;

using ElementTexts = QMap<QString, QString>;

QString elementName(GlobalConfig::Number element)
{
    return QLatin1String(globalConfig[element].name);
}

void warnIgnored(GlobalConfig::Number element, const QString &text)
{
    qWarning() << "TeskGlobalConfig::loadConfigFile"
               << " Ignoring " << elementName(element) << " = " << text;
}

// The element's number; nothing for an empty or missing element, and
// nothing, with a warning, for a text that is not a number in range.
std::optional<int> readNumber(const ElementTexts &texts, GlobalConfig::Number element, int minimum, int maximum)
{
    const QString text = texts.value(elementName(element));
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        warnIgnored(element, text);
        return std::nullopt;
    }
    return value;
}

// The field keeps its earlier value, at load the member's default, when there is no usable number.
// T must be able to hold minimum to maximum, as the cast does not check.
template <typename T>
void readInto(const ElementTexts &texts, GlobalConfig::Number element, int minimum, int maximum, T &field)
{
    if (const std::optional<int> value = readNumber(texts, element, minimum, maximum))
        field = T(*value);
}

void readFlag(const ElementTexts &texts, GlobalConfig::Number element, bool &field)
{
    // The full int range refuses only text that is not an int, so 2 or -1 count as on and 0 as
    // off.
    if (const std::optional<int> value =
            readNumber(texts, element, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        field = *value != 0;
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TeskGlobalConfig::TeskGlobalConfig()
{
    clearZoneTextCache();
    loadConfigFile();
}

std::function<void()> &TeskGlobalConfig::zoneTextCacheClearer()
{
    // Built at first use, so a clearer can be installed before the TeskGlobalConfig object exists;
    // its constructor already calls it.
    static std::function<void()> clearer;
    return clearer;
}

void TeskGlobalConfig::setZoneTextCacheClearer(std::function<void()> clearer)
{
    zoneTextCacheClearer() = std::move(clearer);
}

void TeskGlobalConfig::clearZoneTextCache()
{
    // Calling an empty std::function throws, hence the test for a clearer that was not installed.
    if (const std::function<void()> &clearer = zoneTextCacheClearer())
        clearer();
}

// The engine saves its settings in the data directory; the installed file
// beside the executable is the default until the first save.
void TeskGlobalConfig::loadConfigFile()
{
    const QString installed = QCoreApplication::applicationDirPath() + QDir::separator();
    const QString saved = QLatin1String(GlobalConstants::globalConfigFileName);
    const QString file = QFile::exists(saved) ? saved : installed + saved;

    DOMXMLParser parser;
    parser.loadFile(file, installed + QLatin1String(GlobalConstants::globalConfigSchemaFileName));
    ElementTexts texts;
    parser.readElementMap(elementName(GlobalConfig::Root), texts);

    readFlag(texts, GlobalConfig::ZoneFiltering, m_zoneFiltering);
    readFlag(texts, GlobalConfig::FirstSecondFire, m_firstSecondFire);
    readFlag(texts, GlobalConfig::LogicalZones, m_logicalZones);
    readFlag(texts, GlobalConfig::LogicalAddr, m_logicalAddr);
    readInto(texts, GlobalConfig::CurrentLang, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
             m_currentLang);
    // A slot counts as configured when its element has any text, even text that readInto()
    // refuses: with 40 the id stays at its default 0, yet the flag is set and
    // fixLanguagesForRepeater() acts on the slot.
    for (const auto &[element, field, configured] :
         {std::tuple{GlobalConfig::FirstLang, &m_firstLang, &m_firstLangConfigured},
          std::tuple{GlobalConfig::SecondLang, &m_secondLang, &m_secondLangConfigured}}) {
        readInto(texts, element, 0, MaxLanguageId, *field);
        *configured = !texts.value(elementName(element)).isEmpty();
    }
    // Starting from the held value keeps it when the element is missing. Up to 65535 is accepted
    // and the low byte kept, so 385 becomes 129.
    quint16 langUsage = m_langUsage;
    readInto(texts, GlobalConfig::LangUsage, 0, 0xFFFF, langUsage);
    m_langUsage = quint8(langUsage);
    readInto(texts, GlobalConfig::FirstCodepage, 0, 0xFFFF, m_firstCodepage);
    readInto(texts, GlobalConfig::SecondCodepage, 0, 0xFFFF, m_secondCodepage);
}

// Goes by the flags that loadConfigFile() set, so it has to run after the load. It neither saves
// nor emits updateLanguage().
void TeskGlobalConfig::fixLanguagesForRepeater()
{
    // A front end in the second repeater mode always starts in language 9.
    for (const auto &[field, configured] :
         {std::pair{&m_firstLang, m_firstLangConfigured}, std::pair{&m_secondLang, m_secondLangConfigured}}) {
        if (configured)
            *field = 9;
    }
}

// Writes all file-backed settings, whichever one changed, under the element names that
// loadConfigFile() reads back; a missing entry here would fall back to its default at the next
// start.
void TeskGlobalConfig::saveConfigFile() const
{
    const ElementTexts texts = {
        {elementName(GlobalConfig::ZoneFiltering), flagText(m_zoneFiltering)},
        {elementName(GlobalConfig::FirstSecondFire), flagText(m_firstSecondFire)},
        {elementName(GlobalConfig::LogicalZones), flagText(m_logicalZones)},
        {elementName(GlobalConfig::LogicalAddr), flagText(m_logicalAddr)},
        {elementName(GlobalConfig::CurrentLang), QString::number(m_currentLang)},
        {elementName(GlobalConfig::FirstLang), QString::number(m_firstLang)},
        {elementName(GlobalConfig::SecondLang), QString::number(m_secondLang)},
        {elementName(GlobalConfig::LangUsage), QString::number(m_langUsage)},
        {elementName(GlobalConfig::FirstCodepage), QString::number(m_firstCodepage)},
        {elementName(GlobalConfig::SecondCodepage), QString::number(m_secondCodepage)},
    };
    DOMXMLParser parser{QLatin1String(GlobalConstants::globalConfigFileName)};
    parser.buildDocument(texts, elementName(GlobalConfig::Root));
    parser.save();
}

void TeskGlobalConfig::saveChanges()
{
    if (m_openBatches > 0)
        m_saveDeferred = true;
    else
        saveConfigFile();
}

TeskGlobalConfig::SaveBatch::SaveBatch(TeskGlobalConfig *config)
    : m_config(config)
{
    ++m_config->m_openBatches;
}

// Only the last open batch saves, and only if saveChanges() was called meanwhile: with two nested
// batches the count goes 2, 1, 0 and the file is written once, at 0. The config must outlive the
// batch, which holds a bare pointer.
TeskGlobalConfig::SaveBatch::~SaveBatch()
{
    if (--m_config->m_openBatches > 0 || !m_config->m_saveDeferred)
        return;
    m_config->m_saveDeferred = false;
    m_config->saveConfigFile();
}

// An equal value costs no file write. True tells the caller to do its follow-up, such as emptying
// the zone text cache, even while an open batch holds the save back.
template <typename T> bool TeskGlobalConfig::setAndSave(T &field, T value)
{
    if (field == value)
        return false;
    field = value;
    saveChanges();
    return true;
}

int TeskGlobalConfig::getLanguage(int which) const
{
    return which == 1 ? m_firstLang : m_secondLang;
}

quint16 TeskGlobalConfig::getCodepage(int which) const
{
    return which == 1 ? m_firstCodepage : m_secondCodepage;
}

QChar TeskGlobalConfig::getAddressTypeChar(int type) const
{
    // An empty or short table falls through to the built-in letters: with four letters, type 3
    // comes from the table and type 6 gives U.
    const QVector<QChar> &letters = m_currentLang == 2 ? m_addressLetters2 : m_addressLetters1;
    if (type >= 0 && type < letters.size())
        return letters.at(type);
    switch (type) {
    case 1:
        return QLatin1Char('P');
    case 2:
        return QLatin1Char('X');
    case 3: {
        // Goes by the application's default QLocale, not by m_currentLang.
        const QLocale::Language language = QLocale().language();
        return language == QLocale::German || language == QLocale::SwissGerman ? QLatin1Char('Z') : QLatin1Char('T');
    }
    case 4:
        return QLatin1Char('M');
    case 6:
        return QLatin1Char('U');
    case 7:
        return QLatin1Char('F');
    case 5:
    case 254:
    case 255:
        return QLatin1Char(' ');
    default:
        return QLatin1Char('R');
    }
}

// Emits even when the value is unchanged, unlike setPanelAction(), and saves nothing.
void TeskGlobalConfig::setEvacuateWithoutLogin(bool allowed)
{
    m_evacuateWithoutLogin = allowed;
    emit evacuateWithoutLoginChanged();
}

void TeskGlobalConfig::setEvacuateEnabled(bool enabled)
{
    setPanelAction(m_evacuateEnabled, enabled);
}

void TeskGlobalConfig::setSoundersOnOffEnabled(bool enabled)
{
    setPanelAction(m_soundersOnOffEnabled, enabled);
}

void TeskGlobalConfig::setPanelAction(bool &field, bool enabled)
{
    if (field == enabled)
        return;
    field = enabled;
    emit panelActionsChanged();
}

void TeskGlobalConfig::setZoneFiltering(bool on)
{
    setAndSave(m_zoneFiltering, on);
}

void TeskGlobalConfig::setFirstSecondFire(bool on)
{
    setAndSave(m_firstSecondFire, on);
}

void TeskGlobalConfig::setLogicalZones(bool on)
{
    if (setAndSave(m_logicalZones, on))
        clearZoneTextCache();
}

void TeskGlobalConfig::setLogicalAddr(bool on)
{
    if (setAndSave(m_logicalAddr, on))
        clearZoneTextCache();
}

// The slot is stored unchecked; getAddressTypeChar() takes 2 as the second table and other values
// as the first.
void TeskGlobalConfig::setCurrentLang(int slot)
{
    if (setAndSave(m_currentLang, slot))
        clearZoneTextCache();
}

void TeskGlobalConfig::setLanguages(quint8 usage, quint8 first, quint16 firstCodepage, quint8 second,
                                    quint16 secondCodepage)
{
    // Compares what would be kept, not what was given: with 5 held, a given 40 counts as no change
    // and by itself causes no save.
    if (changesLanguages(usage, first, firstCodepage, second, secondCodepage)) {
        m_firstLang = acceptedLanguage(first, m_firstLang);
        m_firstCodepage = firstCodepage;
        m_secondLang = acceptedLanguage(second, m_secondLang);
        m_secondCodepage = secondCodepage;
        m_langUsage = usage;
        saveChanges();
    }
    // Emptied before the signal, so that a receiver printing zone texts in response does not find
    // old ones in the cache.
    clearZoneTextCache();
    emit updateLanguage();
}

bool TeskGlobalConfig::changesLanguages(quint8 usage, quint8 first, quint16 firstCodepage, quint8 second,
                                        quint16 secondCodepage) const
{
    return acceptedLanguage(first, m_firstLang) != m_firstLang || firstCodepage != m_firstCodepage
           || acceptedLanguage(second, m_secondLang) != m_secondLang || secondCodepage != m_secondCodepage
           || usage != m_langUsage;
}

// Other table numbers are ignored. An empty list brings back the built-in letters in
// getAddressTypeChar().
void TeskGlobalConfig::setAddressLetters(int table, const QVector<QChar> &letters)
{
    if (table == 1)
        m_addressLetters1 = letters;
    else if (table == 2)
        m_addressLetters2 = letters;
}

// The settings in memory stay as they are, so a later save in the same run creates the file again.
void TeskGlobalConfig::removeConfigFile()
{
    QFile::remove(QLatin1String(GlobalConstants::globalConfigFileName));
}

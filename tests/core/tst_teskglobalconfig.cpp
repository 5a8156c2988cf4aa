/*
 * Checks what the global configuration reads from its saved file, when it writes that file, and
 * the rules of settings it holds in memory. Each test runs in a temporary directory made current,
 * because the saved file has a relative name. A restart of the engine is imitated by reload(),
 * which deletes the configuration and asks for the instance again. File tests write a file or call
 * a setter, reload, and compare the settings as one list in a fixed order. Schema failures are
 * found in captured standard output, and a failed save in captured warnings.
 */
#include "FileSizeLimit.h"
#include "MessageCapture.h"
#include "StdoutCapture.h"
#include "core/TeskGlobalConfig.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString schemaFailure = QStringLiteral("Error in xml file: schemafile, but continuing.\n");
const QString savedFile = QStringLiteral("globalconfig.xml");

// Opening truncates the old file, and the QFile destructor closes it, so a reload() after this
// call finds the complete contents.
void writeSaved(const QByteArray &bytes)
{
    QFile file(savedFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A missing file and an empty one both give an empty array, so tests that must tell them apart
// also ask QFile::exists().
QByteArray readSaved()
{
    QFile file(savedFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file-backed settings as one comparable list.
QVariantList fileSettings(const TeskGlobalConfig *config)
{
    // The order matters: the expected lists and the index column of
    // savedSettingsAreReadBack_data() rely on it. Position 2 is logical zones and position 4 the
    // current language. The casts to int make the values the same type as the literals they are
    // compared with.
    return {config->getZoneFiltering(), config->getFirstSecondFire(), config->getLogicalZones(),
            config->getLogicalAddr(),   config->getCurrentLang(),     config->getLanguage(1),
            config->getLanguage(2),     int(config->getLangUsage()),  int(config->getCodepage(1)),
            int(config->getCodepage(2))};
}

// In the order of fileSettings(): four flags, the current language, two languages, the usage and
// two code pages.
const QVariantList defaults = {false, false, false, false, 1, 0, 0, 129, 850, 850};

} // namespace

class TestTeskGlobalConfig final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsBeforeAnyFile();
    void loading_data();
    void loading();
    void fixedLanguageInSecondRepeaterMode();
    void savedSettingsAreReadBack_data();
    void savedSettingsAreReadBack();
    void unchangedSettingWritesNothing();
    void saveOnFullDiskKeepsPreviousFile_data();
    void saveOnFullDiskKeepsPreviousFile();
    void setLanguages_data();
    void setLanguages();
    void evacuateWithoutLoginSignalsEveryTime();
    void packetHeaderLayout();
    void restrictionMasks();
    void addressTypeChar_data();
    void addressTypeChar();
    void removeConfigFile();

private:
    TeskGlobalConfig *reload();

    // Made anew for each test and each data row; deleting it removes the directory with the files
    // saved there.
    QTemporaryDir *m_dir = nullptr;
    // Owned by the fixture and null until a test calls reload(). Other pointers to the
    // configuration dangle after the next reload().
    TeskGlobalConfig *m_config = nullptr;
};

void TestTeskGlobalConfig::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestTeskGlobalConfig::cleanup()
{
    // The pointer is cleared after the delete because the first reload() of the next test deletes
    // it again.
    delete m_config;
    m_config = nullptr;
    // addressTypeChar() changes the default locale, which is global to the process, so it is put
    // back for the tests that follow.
    QLocale::setDefault(QLocale::c());
    delete m_dir;
}

TeskGlobalConfig *TestTeskGlobalConfig::reload()
{
    // Without the delete, instance() would return the same object and the file would not be read
    // again. On the first call the pointer is null and the delete does nothing.
    delete m_config;
    m_config = TeskGlobalConfig::instance();
    return m_config;
}

void TestTeskGlobalConfig::defaultsBeforeAnyFile()
{
    // Capturing has to begin before reload(), because the files are read and checked during it.
    StdoutCapture output;
    reload();
    // The installed default beside the program validates.
    QVERIFY(!output.text().contains(schemaFailure));
    QCOMPARE(fileSettings(m_config), defaults);
    QCOMPARE(m_config->getDateFormat(), 2);
    QCOMPARE(m_config->getInputPointChannel(), 5);
    QCOMPARE(m_config->getRbusAddress(), 15);
    QCOMPARE(m_config->getEngineerLogoutTime(), 0);
    QCOMPARE(m_config->packetHeaderLayout(), 0);
    QVERIFY(!m_config->isKeyswitchEnabled() && !m_config->isEvacuateEnabled());
    QCOMPARE(m_config->getTimeFormat(), QStringLiteral("hh:mm"));
    // Loading the defaults must not itself create a saved file.
    QVERIFY(!QFile::exists(savedFile));
}

void TestTeskGlobalConfig::loading_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("schemaFailure");
    QTest::addColumn<QVariantList>("settings");

    // Every value here differs from its default, so a setting that is not read cannot go
    // unnoticed.
    QTest::newRow("every setting") << QByteArray(
        "<globalConfig><zoneFiltering>1</zoneFiltering><firstSecondFire>1</firstSecondFire>"
        "<logicalZones>1</logicalZones><logicalAddr>1</logicalAddr>"
        "<currentLang>2</currentLang><firstLang>5</firstLang><secondLang>38</secondLang>"
        "<langUsage>2</langUsage><firstCodepage>1252</firstCodepage>"
        "<secondCodepage>866</secondCodepage></globalConfig>")
                                   << false << QVariantList{true, true, true, true, 2, 5, 38, 2, 1252, 866};
    QTest::newRow("some settings, the rest default")
        << QByteArray("<globalConfig><logicalAddr>1</logicalAddr><secondLang>7</secondLang></globalConfig>") << false
        << QVariantList{false, false, false, true, 1, 0, 7, 129, 850, 850};
    // The empty element fails the schema, yet reading goes on and the second language after it is
    // taken.
    QTest::newRow("empty element keeps its default")
        << QByteArray("<globalConfig><firstLang></firstLang><secondLang>3</secondLang></globalConfig>") << true
        << QVariantList{false, false, false, false, 1, 0, 3, 129, 850, 850};
    // Values the schema refuses are still converted: 2 counts as true, and 300 keeps only its low
    // eight bits, 300 - 256 = 44. The unknown element changes nothing.
    QTest::newRow("failing schema, still read")
        << QByteArray("<globalConfig><zoneFiltering>2</zoneFiltering><langUsage>300</langUsage>"
                      "<colour>red</colour></globalConfig>")
        << true << QVariantList{true, false, false, false, 1, 0, 0, 44, 850, 850};
    // 38 is the highest language accepted, as the first row shows. 39 and 200 leave the default 0.
    QTest::newRow("language beyond the table is ignored")
        << QByteArray("<globalConfig><firstLang>39</firstLang><secondLang>200</secondLang></globalConfig>") << true
        << defaults;
    // 70000 is above the 16-bit limit of 65535 and is dropped, so the code page stays 850. It is
    // not cut down as the usage of 300 is above.
    QTest::newRow("not numbers are ignored")
        << QByteArray("<globalConfig><logicalZones>yes</logicalZones><firstCodepage>cp1252</firstCodepage>"
                      "<secondCodepage>70000</secondCodepage><currentLang>-</currentLang></globalConfig>")
        << true << defaults;
    QTest::newRow("garbage") << QByteArray("\x01\x02 not xml at all <<<") << true << defaults;
    QTest::newRow("empty file") << QByteArray("") << true << defaults;
}

void TestTeskGlobalConfig::loading()
{
    QFETCH(QByteArray, saved);
    QFETCH(bool, schemaFailure);
    QFETCH(QVariantList, settings);

    writeSaved(saved);
    StdoutCapture output;
    reload();
    // The fetched bool hides the constant of the same name, hence the scope operator. Counting
    // also shows that the message is printed once, not repeated.
    QCOMPARE(output.text().count(::schemaFailure), schemaFailure ? 1 : 0);
    QCOMPARE(fileSettings(m_config), settings);
}

void TestTeskGlobalConfig::fixedLanguageInSecondRepeaterMode()
{
    writeSaved("<globalConfig><firstLang>5</firstLang></globalConfig>");
    reload();
    // Language 5 is loaded first to show that this call overrides a saved choice: the first
    // language becomes 9 and the second is 0.
    m_config->fixLanguagesForRepeater();
    QCOMPARE(m_config->getLanguage(1), 9);
    QCOMPARE(m_config->getLanguage(2), 0);
}

void TestTeskGlobalConfig::savedSettingsAreReadBack_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");

    // The setting is also the name of the XML element looked for in the file, and the index is its
    // place in the list from fileSettings().
    QTest::newRow("zone filtering") << "zoneFiltering" << 0 << QVariant(true);
    QTest::newRow("first/second fire") << "firstSecondFire" << 1 << QVariant(true);
    QTest::newRow("logical zones") << "logicalZones" << 2 << QVariant(true);
    QTest::newRow("logical addresses") << "logicalAddr" << 3 << QVariant(true);
    QTest::newRow("current language") << "currentLang" << 4 << QVariant(2);
}

// A setting changed while the engine runs is saved in the data directory
// and is what the next start reads.
void TestTeskGlobalConfig::savedSettingsAreReadBack()
{
    QFETCH(QString, setting);
    QFETCH(int, index);
    QFETCH(QVariant, value);

    reload();
    if (setting == QLatin1String("zoneFiltering"))
        m_config->setZoneFiltering(true);
    else if (setting == QLatin1String("firstSecondFire"))
        m_config->setFirstSecondFire(true);
    else if (setting == QLatin1String("logicalZones"))
        m_config->setLogicalZones(true);
    else if (setting == QLatin1String("logicalAddr"))
        m_config->setLogicalAddr(true);
    else
        m_config->setCurrentLang(2);
    // Read while the configuration still exists, so the setter itself must have saved, not the
    // destructor.
    QVERIFY(readSaved().contains(QByteArray("<") + setting.toLatin1() + ">"));

    StdoutCapture output;
    reload();
    QVERIFY(!output.text().contains(schemaFailure));
    // Only the changed entry may differ, so saving one setting must leave the others at their
    // defaults.
    QVariantList expected = defaults;
    expected[index] = value;
    QCOMPARE(fileSettings(m_config), expected);
}

void TestTeskGlobalConfig::unchangedSettingWritesNothing()
{
    reload();
    // These three values equal the defaults. A setter that saved without comparing would create
    // the file.
    m_config->setZoneFiltering(false);
    m_config->setCurrentLang(1);
    m_config->setLogicalAddr(false);
    QVERIFY(!QFile::exists(savedFile));
}

void TestTeskGlobalConfig::saveOnFullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("first save") << false;
    QTest::newRow("later save") << true;
}

// A disk with no room left: the settings saved before (or the defaults) are
// what the next start reads, without a warning about an empty file.
void TestTeskGlobalConfig::saveOnFullDiskKeepsPreviousFile()
{
    QFETCH(bool, savedBefore);
    reload();
    if (savedBefore)
        m_config->setLogicalZones(true);
    // Taken before the failing save; empty when nothing was saved earlier.
    const QByteArray previous = readSaved();

    MessageCapture messages;
    {
        // With a limit of 0 no byte can be written to a file. The block confines this to the one
        // save, so the checks and the reload run without it.
        const FileSizeLimit limit(0);
        m_config->setCurrentLang(2);
    }
    QCOMPARE(QFile::exists(savedFile), savedBefore);
    QCOMPARE(readSaved(), previous);
    // Exactly one warning is expected, and it must carry the system's text for EFBIG, the error
    // for a write beyond the file size limit.
    QVERIFY2(messages.warnings().size() == 1 && messages.warnings().first().contains(qt_error_string(EFBIG)),
             qPrintable(messages.warnings().join(QLatin1Char('\n'))));

    StdoutCapture output;
    reload();
    QVERIFY(!output.text().contains(schemaFailure));
    QVariantList expected = defaults;
    // Index 2 is logical zones, saved only in the second row. The current language stays at its
    // default 1, because the change to 2 never reached the disk.
    expected[2] = savedBefore;
    QCOMPARE(fileSettings(m_config), expected);
}

void TestTeskGlobalConfig::setLanguages_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("firstCodepage");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("secondCodepage");
    QTest::addColumn<QVariantList>("languages"); // usage, first, first cp, second, second cp
    QTest::addColumn<bool>("saved");

    QTest::newRow("unchanged") << 129 << 0 << 850 << 0 << 850 << QVariantList{129, 0, 850, 0, 850} << false;
    QTest::newRow("first 38 accepted") << 129 << 38 << 850 << 0 << 850 << QVariantList{129, 38, 850, 0, 850} << true;
    QTest::newRow("first 39 ignored") << 129 << 39 << 850 << 0 << 850 << QVariantList{129, 0, 850, 0, 850} << false;
    // Each value is judged on its own: language 255 is refused and stays 0, while the code page
    // 1251 given with it is taken and saved.
    QTest::newRow("second 255 ignored, code page taken")
        << 129 << 4 << 1252 << 255 << 1251 << QVariantList{129, 4, 1252, 0, 1251} << true;
    QTest::newRow("usage alone") << 1 << 0 << 850 << 0 << 850 << QVariantList{1, 0, 850, 0, 850} << true;
}

void TestTeskGlobalConfig::setLanguages()
{
    QFETCH(int, usage);
    QFETCH(int, first);
    QFETCH(int, firstCodepage);
    QFETCH(int, second);
    QFETCH(int, secondCodepage);
    QFETCH(QVariantList, languages);
    QFETCH(bool, saved);

    reload();
    QSignalSpy updated(m_config, &TeskGlobalConfig::updateLanguage);
    // The columns are plain ints for the table's sake and are narrowed here to the setter's types,
    // which hold all the values used.
    m_config->setLanguages(quint8(usage), quint8(first), quint16(firstCodepage), quint8(second),
                           quint16(secondCodepage));
    // The signal comes once for each call, even in the rows where no value changes.
    QCOMPARE(updated.count(), 1);
    QCOMPARE((QVariantList{int(m_config->getLangUsage()), m_config->getLanguage(1), int(m_config->getCodepage(1)),
                           m_config->getLanguage(2), int(m_config->getCodepage(2))}),
             languages);
    // Saving depends on the resulting values, not on the arguments: a refused language 39 changes
    // nothing, so no file appears.
    QCOMPARE(QFile::exists(savedFile), saved);
    if (saved) {
        // The spied configuration is deleted here, so the signal count had to be checked before.
        reload();
        QCOMPARE(int(m_config->getLangUsage()), languages.at(0).toInt());
        QCOMPARE(m_config->getLanguage(1), languages.at(1).toInt());
        QCOMPARE(int(m_config->getCodepage(2)), languages.at(4).toInt());
    }
}

void TestTeskGlobalConfig::evacuateWithoutLoginSignalsEveryTime()
{
    reload();
    QSignalSpy changed(m_config, &TeskGlobalConfig::evacuateWithoutLoginChanged);
    m_config->setEvacuateWithoutLogin(false);
    m_config->setEvacuateWithoutLogin(true);
    m_config->setEvacuateWithoutLogin(true);
    // The third call repeats the value of the second and still signals, so listeners must expect
    // signals without a change.
    QCOMPARE(changed.count(), 3);
    QVERIFY(m_config->isEvacuateWithoutLogin());
}

void TestTeskGlobalConfig::packetHeaderLayout()
{
    reload();
    // The argument is not stored but turned into a layout: 600 gives 1, while 599 and 500 give 0.
    // Calling with 599 after 600 also shows that the layout can go back.
    m_config->setPacketHeaderLayout(600);
    QCOMPARE(m_config->packetHeaderLayout(), 1);
    m_config->setPacketHeaderLayout(599);
    QCOMPARE(m_config->packetHeaderLayout(), 0);
    m_config->setPacketHeaderLayout(500);
    QCOMPARE(m_config->packetHeaderLayout(), 0);
}

void TestTeskGlobalConfig::restrictionMasks()
{
    reload();
    // 0x0102 holds the bits 0x100 and 0x2, and each is found alone. 0x800 is not in it.
    m_config->setRestrictionMask(0x0102);
    m_config->setRestrictionMaskExt(0x8000);
    QVERIFY(m_config->isRestricted(0x100));
    QVERIFY(m_config->isRestricted(0x2));
    QVERIFY(!m_config->isRestricted(0x800));
    QVERIFY(m_config->isRestrictedExt(0x8000));
    // 0x100 is set in the plain mask only, so this shows that the two masks are kept apart.
    QVERIFY(!m_config->isRestrictedExt(0x100));
}

void TestTeskGlobalConfig::addressTypeChar_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("currentLang");
    QTest::addColumn<QString>("letters1");
    QTest::addColumn<QString>("letters2");
    QTest::addColumn<int>("type");
    QTest::addColumn<QChar>("letter");

    QTest::newRow("3 in English") << "en_GB" << 1 << ""
                                  << "" << 3 << QChar('T');
    QTest::newRow("3 in German") << "de_DE" << 1 << ""
                                 << "" << 3 << QChar('Z');
    // Swiss German has a language code of its own, gsw, so a check for de alone would give the
    // English letter here.
    QTest::newRow("3 in Swiss German") << "gsw_CH" << 1 << ""
                                       << "" << 3 << QChar('Z');
    QTest::newRow("1") << "en_GB" << 1 << ""
                       << "" << 1 << QChar('P');
    QTest::newRow("2") << "en_GB" << 1 << ""
                       << "" << 2 << QChar('X');
    QTest::newRow("4") << "en_GB" << 1 << ""
                       << "" << 4 << QChar('M');
    QTest::newRow("5") << "en_GB" << 1 << ""
                       << "" << 5 << QChar(' ');
    QTest::newRow("6") << "en_GB" << 1 << ""
                       << "" << 6 << QChar('U');
    QTest::newRow("7") << "en_GB" << 1 << ""
                       << "" << 7 << QChar('F');
    QTest::newRow("0") << "en_GB" << 1 << ""
                       << "" << 0 << QChar('R');
    QTest::newRow("8") << "en_GB" << 1 << ""
                       << "" << 8 << QChar('R');
    QTest::newRow("253") << "en_GB" << 1 << ""
                         << "" << 253 << QChar('R');
    QTest::newRow("254") << "en_GB" << 1 << ""
                         << "" << 254 << QChar(' ');
    QTest::newRow("255") << "en_GB" << 1 << ""
                         << "" << 255 << QChar(' ');
    // A negative type must not be used as an index: it gives R although the table has letters.
    QTest::newRow("negative") << "en_GB" << 1 << "AB"
                              << "" << -1 << QChar('R');
    // The type is a zero-based index into the table of the current language: 3 picks the fourth
    // letter, d, and in the next row z.
    QTest::newRow("first table") << "en_GB" << 1 << "abcd"
                                 << "wxyz" << 3 << QChar('d');
    QTest::newRow("second table") << "en_GB" << 2 << "abcd"
                                  << "wxyz" << 3 << QChar('z');
    // Two letters cover types 0 and 1 only, so type 3 falls back to the built-in letter of the
    // locale, T in English.
    QTest::newRow("beyond the table") << "en_GB" << 1 << "ab"
                                      << "" << 3 << QChar('T');
}

void TestTeskGlobalConfig::addressTypeChar()
{
    QFETCH(QString, locale);
    QFETCH(int, currentLang);
    QFETCH(QString, letters1);
    QFETCH(QString, letters2);
    QFETCH(int, type);
    QFETCH(QChar, letter);

    // Set before reload(), so the configuration is both made and asked under this locale.
    QLocale::setDefault(QLocale(locale));
    reload();
    m_config->setCurrentLang(currentLang);
    m_config->setAddressLetters(1, QVector<QChar>(letters1.cbegin(), letters1.cend()));
    m_config->setAddressLetters(2, QVector<QChar>(letters2.cbegin(), letters2.cend()));
    // There is no third table. The call must be harmless, and no row expects its letter.
    m_config->setAddressLetters(3, QVector<QChar>{QChar('!')});
    QCOMPARE(m_config->getAddressTypeChar(type), letter);
}

void TestTeskGlobalConfig::removeConfigFile()
{
    reload();
    // A changed value is needed here, since setting the default would leave no file to remove.
    m_config->setZoneFiltering(true);
    QVERIFY(QFile::exists(savedFile));
    m_config->removeConfigFile();
    QVERIFY(!QFile::exists(savedFile));
    // With the file gone, the next start must not remember the zone filtering set above.
    reload();
    QCOMPARE(fileSettings(m_config), defaults);
}

QTEST_GUILESS_MAIN(TestTeskGlobalConfig)
#include "tst_teskglobalconfig.moc"

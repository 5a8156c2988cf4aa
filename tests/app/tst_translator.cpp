/*
 * Tests Translator on real .qm files, copied for each test into the "i18n" folder of a temporary
 * base directory. The usual path is install() for the files, loadLanguages() for two language ids
 * and setLanguage() for the one to show; the effect is then read from QCoreApplication, QLocale,
 * the text direction of the widgets and the FontRepository. A file left out of install() plays the
 * missing translation. Locale, direction and fonts are shared by the whole process, so a test
 * first selects the language it starts from.
 */
#include "core/TeskGlobalConfig.h"
#include "session/Translator.h"
#include "widgets/CardViewIface.h"
#include "widgets/FontRepository.h"
#include "widgets/Page.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The environment variable has to be set by whoever runs the test. Unset, it gives an empty string
// and paths starting at the root; the file check in initTestCase() is there to report a wrong
// directory.
QString buildDirectory()
{
    return QString::fromLocal8Bit(qgetenv("TESK_BUILD_DIR"));
}

// The shipped English translation, and the test's own small ones.
QString sourceOf(const QString &fileName)
{
    if (fileName == QLatin1String("TESK_GBR_en-GB.qm"))
        return buildDirectory() + QStringLiteral("/i18n/") + fileName;
    return buildDirectory() + QStringLiteral("/tests/app/translations/") + fileName;
}

QString languageName()
{
    // Each translation used here gives its own name for this key, which makes it a probe for the
    // one in effect. With none installed, translate() returns the key itself.
    return QCoreApplication::translate("Translator", "_LANGUAGE_NAME_SK");
}

bool monoIsTypeWriter()
{
    // The style hint of the mono font tells the font sets apart: it is TypeWriter after language
    // 12 and not after German.
    return FontRepository::instance()->mono16().styleHint() == QFont::TypeWriter;
}

} // namespace

// Which translations load, which one is installed, and what selecting a
// language does to the locale, the text direction and the fonts.
class tst_Translator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsBothLanguagesAndTheDefault();
    void missingLanguageFallsBackToEnglish_data();
    void missingLanguageFallsBackToEnglish();
    void noTranslationShowsTheKeys();
    void hebrewIsRightToLeft();
    void fontSetFollowsTheScript();
    void pendingLanguageOverrides();
    void languageNames();
    void baseDirectoryOutlivesTheWorkingDirectory();
    void localeOfTheCurrentLanguage();
    void englishTranslationCoversTheKeysInUse_data();
    void englishTranslationCoversTheKeysInUse();

private:
    // A base directory whose "i18n" holds the named files.
    void install(const QStringList &files);

    // Working directory for the whole run, whereas m_base is new for each test. It holds no "i18n"
    // folder, so a translation can only be found through the base directory.
    QTemporaryDir m_work;
    std::unique_ptr<QTemporaryDir> m_base;
    std::unique_ptr<Translator> m_translator;
};

void tst_Translator::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir::setCurrent(m_work.path()));
    QVERIFY2(QFile::exists(sourceOf(QStringLiteral("TESK_GBR_en-GB.qm"))), "the build's English translation");
}

void tst_Translator::init()
{
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_base->path()).mkdir(QStringLiteral("i18n")));
    m_translator = std::make_unique<Translator>();
    m_translator->setBaseDirectory(m_base->path());
}

void tst_Translator::cleanup()
{
    // The translator goes first, while the directory with its files still exists.
    m_translator.reset();
    m_base.reset();
}

void tst_Translator::install(const QStringList &files)
{
    // QFile::copy() does not overwrite and returns false if the target exists, so a test can
    // install a file only once. A failure leaves this function but not the calling test.
    for (const QString &file : files)
        QVERIFY2(QFile::copy(sourceOf(file), m_base->path() + QStringLiteral("/i18n/") + file), qPrintable(file));
}

void tst_Translator::loadsBothLanguagesAndTheDefault()
{
    install({"TESK_default.qm", "TESK_DEU_de-DE.qm", "TESK_FRA_fr-FR.qm", "TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(2, 9);
    // Id 0 stands for the default file, which is loaded without being asked for and comes first,
    // before the two requested ids in their order.
    QCOMPARE(m_translator->loadedLanguages(), (QList<int>{0, 2, 9}));

    QSignalSpy changed(m_translator.get(), &Translator::languageChanged);
    QVERIFY(m_translator->setLanguage(9));
    QCOMPARE(m_translator->installedLanguage(), 9);
    QCOMPARE(languageName(), QStringLiteral("Français"));
    QCOMPARE(QLocale().language(), QLocale::French);
    QCOMPARE(QLocale().country(), QLocale::France);
    // One signal for each switch: one after French, two after German.
    QCOMPARE(changed.count(), 1);

    QVERIFY(m_translator->setLanguage(2));
    QCOMPARE(languageName(), QStringLiteral("Deutsch"));
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(changed.count(), 2);

    // Row 24 reads the German file for Belgium.
    m_translator->setLanguage(24);
    // Only 0, 2 and 9 are loaded, so id 24 shows the text of the default file, while the locale
    // still follows the id selected.
    QCOMPARE(languageName(), QStringLiteral("Default"));
    QCOMPARE(QLocale().country(), QLocale::Belgium);
}

void tst_Translator::missingLanguageFallsBackToEnglish_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<int>("select");
    QTest::addColumn<QString>("shown");

    // The missing 10 is replaced by 1, giving 0, 1, 1. Selecting 10 then finds no such entry and
    // shows the default file.
    QTest::newRow("Korean missing") << QStringList{"TESK_default.qm", "TESK_GBR_en-GB.qm"} << 1 << 10
                                    << QList<int>{0, 1, 1} << 10 << "Default";
    // Without a default file the same selection ends at English.
    QTest::newRow("Korean missing, no default file")
        << QStringList{"TESK_GBR_en-GB.qm"} << 1 << 10 << QList<int>{1, 1} << 10 << "English";
    // A file that exists but is empty counts as missing: 11 becomes 1, and German keeps its place.
    QTest::newRow("empty Italian file") << QStringList{"TESK_ITA_it-IT.qm", "TESK_DEU_de-DE.qm", "TESK_GBR_en-GB.qm"}
                                        << 11 << 2 << QList<int>{1, 2} << 11 << "English";
    QTest::newRow("ids out of range are English")
        << QStringList{"TESK_GBR_en-GB.qm"} << 255 << 39 << QList<int>{1, 1} << 1 << "English";
    // With no English to stand in, the slot of 10 is dropped rather than filled. German is all
    // that is left, and selecting 10 shows it.
    QTest::newRow("English missing too") << QStringList{"TESK_DEU_de-DE.qm"} << 10 << 2 << QList<int>{2} << 10
                                         << "Deutsch";
}

void tst_Translator::missingLanguageFallsBackToEnglish()
{
    QFETCH(QStringList, files);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QList<int>, loaded);
    QFETCH(int, select);
    QFETCH(QString, shown);

    install(files);
    m_translator->loadLanguages(first, second);
    QCOMPARE(m_translator->loadedLanguages(), loaded);
    m_translator->setLanguage(select);
    QCOMPARE(languageName(), shown);
}

void tst_Translator::noTranslationShowsTheKeys()
{
    // Nothing was installed, so there is nothing to load, not even English.
    m_translator->loadLanguages(1, 2);
    QVERIFY(m_translator->loadedLanguages().isEmpty());
    // Selecting still succeeds without a translation. It leaves -1 as the installed language, so
    // texts appear as their keys, and languageName() is empty.
    QVERIFY(m_translator->setLanguage(2));
    QCOMPARE(m_translator->installedLanguage(), -1);
    QCOMPARE(languageName(), QStringLiteral("_LANGUAGE_NAME_SK"));
    QCOMPARE(m_translator->languageName(2), QString());
}

void tst_Translator::hebrewIsRightToLeft()
{
    install({"TESK_ISR_he-IL.qm", "TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(29, 1);
    m_translator->setLanguage(29);
    // One selection has to reach all four places that answer for the direction; going back to
    // English below must reset every one of them.
    QVERIFY(m_translator->isRightToLeftLanguage());
    QVERIFY(Page::isRightToLeft());
    QVERIFY(CardViewIface::isRightToLeft());
    QVERIFY(Languages::isPanelTextRightToLeft());
    QCOMPARE(QLocale().language(), QLocale::Hebrew);

    m_translator->setLanguage(1);
    QVERIFY(!m_translator->isRightToLeftLanguage());
    QVERIFY(!Page::isRightToLeft());
    QVERIFY(!CardViewIface::isRightToLeft());
    QVERIFY(!Languages::isPanelTextRightToLeft());

    // Without the Hebrew file the English text is shown, left to right.
    QVERIFY(QFile::remove(m_base->path() + QStringLiteral("/i18n/TESK_ISR_he-IL.qm")));
    // The languages are loaded again because the removed file was already in use. Id 29 now falls
    // back to English, and the direction follows the text shown, not the id selected.
    m_translator->loadLanguages(29, 1);
    m_translator->setLanguage(29);
    QVERIFY(!Page::isRightToLeft());
}

void tst_Translator::fontSetFollowsTheScript()
{
    install({"TESK_DEU_de-DE.qm", "TESK_CI_zh-Hant.qm", "TESK_FRA_fr-FR.qm", "TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(2, 12);
    m_translator->setLanguage(2);
    QVERIFY(!monoIsTypeWriter());
    m_translator->setLanguage(12);
    QVERIFY(monoIsTypeWriter());

    // The same script keeps the font set: German to French leaves what the
    // repository holds alone.
    m_translator->loadLanguages(2, 9);
    m_translator->setLanguage(2);
    // Changes the fonts behind the translator's back as a marker. Had setLanguage(9) applied the
    // font set again, the hint would no longer be TypeWriter.
    FontRepository::instance()->setApplicationFont(FontRepository::WqyMicroHei);
    m_translator->setLanguage(9);
    QVERIFY(monoIsTypeWriter());

    // Language 0 always switches, to English.
    m_translator->setLanguage(0);
    // French was in effect and has the same script as English, yet the marker font is gone: id 0
    // applies the font set regardless.
    QVERIFY(!monoIsTypeWriter());
    QCOMPARE(QLocale().language(), QLocale::English);
}

void tst_Translator::pendingLanguageOverrides()
{
    install({"TESK_DEU_de-DE.qm", "TESK_FRA_fr-FR.qm", "TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(9, 1);
    // 40 is no valid language id, so it does not override and French is shown as selected.
    m_translator->setPendingLanguage(40);
    m_translator->setLanguage(9);
    QCOMPARE(languageName(), QStringLiteral("Français"));

    m_translator->setPendingLanguage(2);
    m_translator->setLanguage(9);
    // The pending German took the place of French in the loaded list as well; the second language
    // stays.
    QCOMPARE(m_translator->loadedLanguages(), (QList<int>{2, 1}));
    QCOMPARE(languageName(), QStringLiteral("Deutsch"));

    // A pending 0 stands for no override, so the id passed to setLanguage() counts again.
    m_translator->setPendingLanguage(0);
    m_translator->setLanguage(1);
    QCOMPARE(languageName(), QStringLiteral("English"));
}

void tst_Translator::languageNames()
{
    install({"TESK_default.qm", "TESK_DEU_de-DE.qm", "TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(2, 1);
    // Three cases: 2 is loaded and gives its own name, 255 is out of range and is treated as
    // English, and 9 is a valid id without a loaded file, which gives the name in the default
    // file.
    QCOMPARE(m_translator->languageName(2), QStringLiteral("Deutsch"));
    QCOMPARE(m_translator->languageName(255), QStringLiteral("English"));
    QCOMPARE(m_translator->languageName(9), QStringLiteral("Default"));
}

// The engine names its base directory relative to where it starts and then
// moves into its data directory; later loads must still find the files.
void tst_Translator::baseDirectoryOutlivesTheWorkingDirectory()
{
    install({"TESK_GBR_en-GB.qm", "TESK_FRA_fr-FR.qm"});
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_base->path()));
    // The relative path has to be resolved during this call. If "." were kept as it is, the load
    // below would search m_work and find neither language.
    m_translator->setBaseDirectory(QStringLiteral("."));
    QVERIFY(QDir::setCurrent(m_work.path()));

    m_translator->loadLanguages(9, 1);
    QCOMPARE(m_translator->loadedLanguages(), (QList<int>{9, 1}));
    QVERIFY(QDir::setCurrent(previous));
}

void tst_Translator::localeOfTheCurrentLanguage()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // German, id 2, becomes the panel's first language and French, id 9, its second.
    // setCurrentLang() then takes the position, 1 or 2, and not the language id.
    config->setLanguages(129, 2, 850, 9, 850);
    config->setCurrentLang(1);
    QCOMPARE(m_translator->currentLanguageLocale().language(), QLocale::German);
    config->setCurrentLang(2);
    QCOMPARE(m_translator->currentLanguageLocale().language(), QLocale::French);

    QCOMPARE(Translator::fileName(0), QStringLiteral("TESK_default.qm"));
    // Several ids can share one file: 23 is Belgium but reads the French translation, so locale
    // and file have to be looked up separately.
    QCOMPARE(Translator::fileName(23), QStringLiteral("TESK_FRA_fr-FR.qm"));
    QCOMPARE(Languages::table()[23].country, QLocale::Belgium);
    // The font groups differ between 12 and 10, so a switch between these two is a change of
    // script for the font set.
    QCOMPARE(Languages::table()[12].fontGroup, 2);
    QCOMPARE(Languages::table()[10].fontGroup, 1);
}

void tst_Translator::englishTranslationCoversTheKeysInUse_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");

    QTest::newRow("icon button") << "AUK_90002"
                                 << "_WALK_TEST_ICONBTN"
                                 << "Walk test";
    QTest::newRow("soft key") << "AUK_90005"
                              << "_LOGIN_SK"
                              << "Log on";
    QTest::newRow("popup key") << "AUK_90046"
                               << "_OK_POPUPSK"
                               << "OK";
    QTest::newRow("keypad") << "BaseButton"
                            << "_DEL_KEYPAD"
                            << "Del";
    QTest::newRow("filter prompt") << "FilterButton"
                                   << "_CLICK_TO_SELECT_SELPROMPT"
                                   << "Touch to select";
    // The spelling of the key is part of the lookup. Changing it in one place only would make the
    // key itself appear instead of "February".
    QTest::newRow("month") << "Translator"
                           << "_FEBUARY_9_CHAR"
                           << "February";
    QTest::newRow("language") << "Translator"
                              << "_LANGUAGE_NAME_SK"
                              << "English";
}

void tst_Translator::englishTranslationCoversTheKeysInUse()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, english);

    install({"TESK_GBR_en-GB.qm"});
    m_translator->loadLanguages(1, 1);
    m_translator->setLanguage(1);
    // A key missing from the file comes back unchanged, so a failure here prints the key that has
    // no English text.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(key)), english);
}

QTEST_MAIN(tst_Translator)
#include "tst_translator.moc"

/*
 * Drives the popup through the real page stack and checks its label texts, widget positions and
 * rendered image. The tests share singletons for the panel configuration, software versions,
 * language signal and page stack, so init() clears the stored versions and puts a fresh page on
 * the stack before each test. A test then sets up its data, pushes a popup over that page, and
 * reads the labels back by object name after each change.
 */
#include "../pointmodels/ScriptedSite.h"
#include "PageUnderPopups.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/SWVersions.h"
#include "screens/popups/AUK_40047.h"
#include "session/PageStack.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The number ScriptedSite::notifyBucket() is given to announce a change in the stored versions.
constexpr int SoftwareVersionsBucket = 4;
constexpr int MainBoard = 1;

// Aborts the whole run on a missing name, so callers can use the result without a null check.
// QVERIFY would not work here, because on failure it returns without a value.
QLabel *label(const QWidget *popup, const QString &name)
{
    auto *found = popup->findChild<QLabel *>(name);
    if (!found)
        qFatal("no label %s", qPrintable(name));
    return found;
}

// Rows count from 1: row 2 holds the firmware version, row 3 the project name and row 4 the
// template name.
QString versionText(const QWidget *popup, int row)
{
    return label(popup, QStringLiteral("lblVersionText_%1").arg(row))->text();
}

// Replaces the whole record at index 0, so fields other than the two names go back to their
// defaults. Tests call it before they push the popup.
void setProject(const QString &name, const QString &templateName)
{
    PanelRecord record;
    record.projectName = name;
    record.projectTemplateName = templateName;
    PanelConfiguration::instance()->setPanelRecord(0, record);
}

} // namespace

// The panel initialisation popup: its countdown text, the versions it lists
// and their refresh, a language change and its layout.
class tst_InitialisationPopup : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<PageUnderPopups> m_page;

    // The QPointer becomes null if the popup is destroyed, so a test never holds a dangling
    // pointer to it.
    static QPointer<AUK_40047> pushed()
    {
        QPointer<AUK_40047> popup = new AUK_40047(1, nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    // The stored versions outlive a single test, so they are cleared before the page is built;
    // otherwise firmware added by one test could already show in row 2 of the next.
    void init()
    {
        ScriptedSite::reset();
        SWVersions::instance()->clearAll();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    void countdown_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        // Minutes and seconds are padded to two digits, so 75 gives 1 minute and 15 seconds,
        // "01:15". Zero gives five spaces, as many characters as a time, not "00:00".
        QTest::newRow("120") << 120 << "02:00";
        QTest::newRow("75") << 75 << "01:15";
        QTest::newRow("61") << 61 << "01:01";
        QTest::newRow("1") << 1 << "00:01";
        QTest::newRow("0") << 0 << "     ";
    }

    void countdown()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QPointer<AUK_40047> popup = pushed();
        // The starting text has no leading zero, so even the 120 row, which expects "02:00",
        // proves that setCountdown() rewrote the label.
        QCOMPARE(label(popup, QStringLiteral("timeLeft"))->text(), QStringLiteral("2:00"));
        popup->setCountdown(quint16(seconds));
        QCOMPARE(label(popup, QStringLiteral("timeLeft"))->text(), shown);
    }

    void firmwareComesWithTheVersionsBucket()
    {
        setProject(QStringLiteral("Harbour Hall"), QStringLiteral("Offices"));
        QPointer<AUK_40047> popup = pushed();
        QCOMPARE(versionText(popup, 1), QStringLiteral("3.6"));
        QCOMPARE(versionText(popup, 2), QString());
        QCOMPARE(versionText(popup, 3), QStringLiteral("Harbour Hall"));
        QCOMPARE(versionText(popup, 4), QStringLiteral("Offices"));
        QVERIFY(SWVersions::instance()->addEquipment(0, MainBoard, 0, 0, 0, {VersionRecord{0, 4, 2, 0, 0}}));
        // Storing the record alone leaves the row empty; the popup reads it again only when the
        // bucket is announced. The second and third fields, 4 and 2, then make "v4.2".
        QCOMPARE(versionText(popup, 2), QString());
        ScriptedSite::notifyBucket(SoftwareVersionsBucket);
        QCOMPARE(versionText(popup, 2), QStringLiteral("v4.2"));
    }

    void languageChangeKeepsTheVersions()
    {
        setProject(QStringLiteral("Harbour Hall"), QStringLiteral("Offices"));
        QPointer<AUK_40047> popup = pushed();
        // No translation is loaded yet, so the title is still the raw key. This gives the language
        // change below something visible to replace.
        QCOMPARE(popup->title(), QStringLiteral("_PANEL_INIT_IN_PROGRESS_POPUPTITLE"));
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The popup already exists, so its texts change only through its reaction to this signal.
        emit TeskGlobalConfig::instance()->updateLanguage();
        QCOMPARE(popup->title(), QCoreApplication::translate("AUK_40047", "_PANEL_INIT_IN_PROGRESS_POPUPTITLE"));
        QVERIFY(!popup->title().startsWith(QLatin1Char('_')));
        for (const char *name : {"lblWarning", "lblGeneralText", "lblVersionTitle_1", "lblVersionTitle_2",
                                 "lblVersionTitle_3", "lblVersionTitle_4"}) {
            const QString text = label(popup, QLatin1String(name))->text();
            // Untranslated keys start with an underscore, so a label that was skipped in the
            // update is caught here, and its name is printed as the failure message.
            QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1Char('_')), name);
        }
        // These rows hold panel data, not translated text, so they must come through the update
        // unchanged.
        QCOMPARE(versionText(popup, 3), QStringLiteral("Harbour Hall"));
        QCOMPARE(versionText(popup, 4), QStringLiteral("Offices"));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("warning") << "lblWarning" << QRect(180, 66, 289, 20);
        QTest::newRow("general") << "lblGeneralText" << QRect(180, 97, 285, 60);
        QTest::newRow("picture") << "label" << QRect(130, 70, 64, 95);
        QTest::newRow("frame") << "timeFrame" << QRect(240, 140, 181, 51);
        QTest::newRow("time") << "timeLeft" << QRect(255, 154, 151, 21);
        QTest::newRow("title 1") << "lblVersionTitle_1" << QRect(135, 210, 170, 21);
        QTest::newRow("text 1") << "lblVersionText_1" << QRect(305, 210, 200, 21);
        QTest::newRow("title 2") << "lblVersionTitle_2" << QRect(135, 260, 170, 21);
        QTest::newRow("text 3") << "lblVersionText_3" << QRect(305, 310, 200, 21);
        QTest::newRow("title 4") << "lblVersionTitle_4" << QRect(135, 360, 170, 21);
        QTest::newRow("text 4") << "lblVersionText_4" << QRect(305, 360, 200, 21);
        QTest::newRow("line 2") << "line_2" << QRect(135, 235, 370, 16);
        QTest::newRow("line 1") << "line_1" << QRect(135, 285, 370, 16);
        QTest::newRow("line 3") << "line_3" << QRect(135, 335, 370, 16);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QPointer<AUK_40047> popup = pushed();
        // The frame has a "label" of its own; the form's widgets come after.
        const QList<QWidget *> named = popup->findChildren<QWidget *>(name);
        // Must come before last(), which may not be called on an empty list.
        QVERIFY(!named.isEmpty());
        const QWidget *widget = named.last();
        QCOMPARE(widget->geometry(), place);
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(!popup->rightButtonVisible());
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Destroys the old page before building the new one, since assignment alone would
        // construct the second while the first was still on the stack. It is rebuilt so that its
        // texts are created with English loaded.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        setProject(QStringLiteral("Harbour Hall"), QStringLiteral("Offices"));
        QVERIFY(SWVersions::instance()->addEquipment(0, MainBoard, 0, 0, 0, {VersionRecord{0, 4, 2, 0, 0}}));
        QPointer<AUK_40047> popup = pushed();
        popup->setCountdown(97);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40047")));
        // The image covers the whole page stack, so 36 is added to the popup's own y of 210. The
        // area takes in the four version rows, from the first title down to the last.
        const QRect versions(135, 36 + 210, 370, 170);
        // An empty area would match its corner colour everywhere and give 1.0, so a result under
        // 0.99 shows that something is drawn there.
        QVERIFY(WidgetShot::fractionNear(image, versions, WidgetShot::colourAt(image, versions.topLeft())) < 0.99);
    }
};

QTEST_MAIN(tst_InitialisationPopup)
#include "tst_initialisationpopup.moc"

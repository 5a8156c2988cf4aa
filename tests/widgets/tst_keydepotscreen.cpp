/*
 * Drives the key depot screen against a scripted site: door and alarm values go into an engine
 * bucket, and the tests read back the table rows and the state of the two command buttons. Presses
 * are judged by the packets SyncClient signals and by the pages on the shared PageStack. The site,
 * the configuration, the page stack and the client are reached through global access, so init()
 * sets the state a test relies on before it builds the clock and the page, and cleanup() takes
 * these down again. A spy has to exist before the press it is to record.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/commissioning/AUK_30097.h"
#include "screens/popups/AUK_40027.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int EngineBucket = 0;
constexpr quint8 HostPanel = 3;
constexpr quint8 InputChannelKind = 5;
constexpr quint8 InputRbusAddress = 15;
constexpr quint8 OperatorActions = 1;

// A missing child gives null plus a warning with the name that was looked for. Several callers
// dereference the result at once, so after a renamed widget that warning is the clue to read
// first.
template <typename T> T *child(const QObject *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// QVERIFY returns only from this helper: a null widget marks the test as failed, but the calling
// test runs on to its next line.
void clickWidget(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
}

// Looks up the review widget inside the screen, then the table inside that, and reads column 0. A
// cell without an item gives a null string, so the caller's comparison fails with a readable
// difference.
QString rowText(const QWidget *screen, int row)
{
    const QTableWidgetItem *item =
        child<QTableWidget>(child<AUK_90004>(screen, "keyDepotReview"), "countersTableWidget")->item(row, 0);
    return item ? item->text() : QString();
}

// An operator input pulse to the host panel as the controller must receive
// it: function 37, acknowledged, the input's pulse and number.
QByteArray inputPulse(quint8 input, int layout)
{
    // The template leaves the panel and input bytes at zero for the lines below to fill. For input
    // 9, byte 15 becomes 0x89 (0x80 | 9) and byte 17 becomes 0x09; for input 10 they are 0x8a and
    // 0x0a.
    QByteArray packet = withLength(hex("00000000 00 00 25 0000 01 0000 b2 00 01 00 01 00"));
    packet[4] = char(HostPanel);
    packet[15] = char(0x80 | input);
    packet[17] = char(input);
    // The offsets above count in layout 0, so the conversion has to come after the bytes are
    // filled in.
    return layout == 0 ? packet : inLayout1(packet);
}

// The panel's virtual input point with the key depot's test and reset inputs,
// without which the engine sends no input change.
void addKeyDepotInputs()
{
    // The configuration and the ChannelAddress below are given the same kind and rbus address.
    // Change one without the other and the configured channel no longer names the one that holds
    // the points.
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setInputPointChannel(InputChannelKind);
    config->setRbusAddress(InputRbusAddress);
    const ChannelAddress channel(InputChannelKind, InputRbusAddress, OperatorActions);
    PointCoreConfiguration::instance()->addChannel(HostPanel, channel, 2);
    // Inputs 9 and 10 are the numbers the press test expects in its pulses, 9 for test and 10 for
    // reset.
    for (const quint8 input : {quint8(9), quint8(10)})
        PointCoreConfiguration::instance()->addPoint(HostPanel, channel,
                                                     PointAddressKey(input, 1, 200, 0x02, 0, input));
}

} // namespace

// The key depot screen: the door and alarm states, and the test and reset
// commands with their popups.
class tst_KeyDepotScreen : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that init() can build a fresh pair for each test and cleanup() can choose
    // the order in which they go.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_page;

    // Creates the screen and puts it on top of the stack. Values written before this call are
    // there when the screen is built; values written later need a notification to reach it. Tests
    // use the pointer to look at the screen and take it off through PageStack; they don't delete
    // it.
    AUK_30097 *opened()
    {
        auto *screen = new AUK_30097;
        PageStack::instance()->push(screen);
        return screen;
    }

private slots:
    // The header layout is set back to 0 here because the press test switches it to 600 in some
    // rows. A failed check in init() makes Qt Test skip the test function, so no test runs without
    // its page.
    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(HostPanel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        addKeyDepotInputs();
        m_clock = std::make_unique<FakeClock>();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    // Undoes init() in reverse, the page before the clock. The client goes last, so it still
    // exists while the page is being taken down.
    void cleanup()
    {
        m_page.reset();
        m_clock.reset();
        SyncClient::destroyInstance();
    }

    void showsTheDepotState_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("doorText");
        QTest::addColumn<QString>("alarmText");
        QTest::addColumn<bool>("testEnabled");
        // A null string means the key is not written at all, which differs from the next row,
        // where "0" is stored. Both must read as closed and off.
        QTest::newRow("both missing") << QString() << QString() << "_KEYSAFE_DOOR_CLOSED_INFOTEXT"
                                      << "_KEYSAFE_ALARM_OFF_INFOTEXT" << true;
        QTest::newRow("both 0") << "0"
                                << "0"
                                << "_KEYSAFE_DOOR_CLOSED_INFOTEXT"
                                << "_KEYSAFE_ALARM_OFF_INFOTEXT" << true;
        QTest::newRow("door open") << "1"
                                   << "0"
                                   << "_KEYSAFE_DOOR_UNLOCKED_INFOTEXT"
                                   << "_KEYSAFE_ALARM_OFF_INFOTEXT" << false;
        QTest::newRow("alarm on, door closed") << "0"
                                               << "1"
                                               << "_KEYSAFE_DOOR_CLOSED_INFOTEXT"
                                               << "_KEYSAFE_ALARM_ON_INFOTEXT" << false;
        QTest::newRow("both on") << "1"
                                 << "1"
                                 << "_KEYSAFE_DOOR_UNLOCKED_INFOTEXT"
                                 << "_KEYSAFE_ALARM_ON_INFOTEXT" << false;
        // Only "1" counts as on. With "yes" for the door and "2" for the alarm the screen shows
        // the same texts as for "0", and the test stays enabled.
        QTest::newRow("other value") << "yes"
                                     << "2"
                                     << "_KEYSAFE_DOOR_CLOSED_INFOTEXT"
                                     << "_KEYSAFE_ALARM_OFF_INFOTEXT" << true;
    }

    // At opening, and again when the panel's state changes under the open
    // screen; reset is offered throughout.
    void showsTheDepotState()
    {
        QFETCH(QString, door);
        QFETCH(QString, alarm);
        QFETCH(QString, doorText);
        QFETCH(QString, alarmText);
        QFETCH(bool, testEnabled);
        // Each row runs twice. The first pass writes the values and then opens the screen; the
        // second opens it on an empty site, writes the values and notifies. The reset at the top
        // matters for the second pass: with the first pass's values still there, the screen would
        // open in the expected state and the notification would prove nothing.
        for (const bool whileOpen : {false, true}) {
            ScriptedSite::reset();
            AUK_30097 *screen = nullptr;
            if (whileOpen)
                screen = opened();
            if (!door.isNull())
                ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::keySfDrOpn), door);
            if (!alarm.isNull())
                ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::keySfDrAlrm), alarm);
            // One notification follows both writes, so door and alarm arrive as a single change.
            if (whileOpen)
                ScriptedSite::notifyBucket(EngineBucket);
            else
                screen = opened();
            QCOMPARE(rowText(screen, 0), doorText);
            QCOMPARE(rowText(screen, 1), alarmText);
            QCOMPARE(child<AUK_90002>(screen, "testKeyDepot")->isEnabled(), testEnabled);
            QVERIFY(child<AUK_90002>(screen, "resetKeyDepot")->isEnabled());
            QCOMPARE(screen->title(), QStringLiteral("_KEY_DEPOT_HDR"));
            // Takes the screen off so that the second pass does not stack another one on top of
            // it.
            PageStack::instance()->remove(screen);
        }
    }

    // A door opened while the screen is up takes the test away at once; a
    // press on the disabled key sends nothing.
    void anOpenDoorRefusesTheTest()
    {
        AUK_30097 *screen = opened();
        ScriptedSite::setValueAndNotify(EngineBucket, QLatin1String(BucketKeys::keySfDrOpn), QStringLiteral("1"));
        // Created after the door change, so it records only what the click causes.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickWidget(child<AUK_90002>(screen, "testKeyDepot"));
        QCOMPARE(lkSpeakSent(sent).size(), 0);
        QVERIFY(PageStack::instance()->isTop(screen));
        // The refusal is not latched: once the door reads "0" again the test comes back without
        // reopening the screen.
        ScriptedSite::setValueAndNotify(EngineBucket, QLatin1String(BucketKeys::keySfDrOpn), QStringLiteral("0"));
        QVERIFY(child<AUK_90002>(screen, "testKeyDepot")->isEnabled());
    }

    void eachPressSendsOnePulseAndOpensOnePopup_data()
    {
        // The layout column goes to the configuration as it stands; the expected packet is built
        // for layout 0 when it is 0 and for layout 1 otherwise, so the 600 rows compare against
        // the converted bytes.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("test") << "testKeyDepot" << 0 << 9 << "_TEST_KEY_DEPOT_POPUPTITLE"
                              << "_TEST_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO";
        QTest::newRow("test, layout 1") << "testKeyDepot" << 600 << 9 << "_TEST_KEY_DEPOT_POPUPTITLE"
                                        << "_TEST_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO";
        QTest::newRow("reset") << "resetKeyDepot" << 0 << 10 << "_RESET_KEY_DEPOT_POPUPTITLE"
                               << "_RESET_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO";
        QTest::newRow("reset, layout 1") << "resetKeyDepot" << 600 << 10 << "_RESET_KEY_DEPOT_POPUPTITLE"
                                         << "_RESET_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO";
    }

    void eachPressSendsOnePulseAndOpensOnePopup()
    {
        QFETCH(QString, button);
        QFETCH(int, layout);
        QFETCH(int, input);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30097 *screen = opened();
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Taken after the screen is opened, so the list already holds it, and the comparison after
        // the click allows for one added popup and nothing else.
        const QStringList before = PageStack::instance()->pageNames();
        clickWidget(child<AUK_90002>(screen, button.toLatin1().constData()));
        // Comparing whole lists checks the number of packets as well as their bytes: a second
        // pulse fails just as a wrong one does.
        QCOMPARE(lkSpeakSent(sent), QByteArrayList{inputPulse(quint8(input), layout == 0 ? 0 : 1)});
        QCOMPARE(PageStack::instance()->pageNames(), before + QStringList{QStringLiteral("AUK_40027")});

        BasePopup *popup = topPopup();
        QVERIFY(popup);
        QCOMPARE(popup->title(), title);
        QVERIFY(popup->findChildren<QLabel *>().size() > 0);
        // The message may sit in any label of the popup, so all texts are gathered; on failure
        // they are printed, joined by bars.
        QStringList texts;
        for (const QLabel *label : popup->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(message), qPrintable(texts.join(QLatin1Char('|'))));
        // The popup only informs, so a single button is offered, and the right one closes it.
        QVERIFY(!popup->findChild<QWidget *>(QStringLiteral("leftButton"))->isVisible());

        clickWidget(popup->findChild<QWidget *>(QStringLiteral("rightButton")));
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(PageStack::instance()->pageNames(), before);
        // The spy has been listening since before the first press, so a count of 1 shows that
        // closing the popup sent nothing more.
        QCOMPARE(lkSpeakSent(sent).size(), 1);
    }

    // Close takes its own popup away, not a page that came over it.
    void closeLeavesAPageAboveThePopup()
    {
        AUK_30097 *screen = opened();
        clickWidget(child<AUK_90002>(screen, "resetKeyDepot"));
        BasePopup *popup = topPopup();
        QVERIFY(popup);
        // With another page on top, taking off whatever is uppermost would remove the wrong one.
        // The three checks pin down the result: the upper page stays on top, the popup is gone
        // from beneath it, and the screen remains.
        auto *above = new AUK_90001A;
        PageStack::instance()->push(above);
        screen->closePopup();
        QVERIFY(PageStack::instance()->isTop(above));
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40027")));
        QVERIFY(PageStack::instance()->containsPage(QStringLiteral("AUK_30097")));
    }

    void screenshots_data()
    {
        // Each row name is also passed on as the name of its picture, so renaming a row renames
        // the picture.
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("popup");
        QTest::newRow("AUK_30097_door_closed") << "0" << false;
        QTest::newRow("AUK_30097_door_open") << "1" << false;
        QTest::newRow("AUK_30097_AUK_40027") << "0" << true;
    }

    void screenshots()
    {
        QFETCH(QString, door);
        QFETCH(bool, popup);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page from init() was built before the English texts were loaded, so it is made
        // again. The separate reset() matters: assigning alone would construct the new page while
        // the old one still existed.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::keySfDrOpn), door);
        AUK_30097 *screen = opened();
        if (popup)
            clickWidget(child<AUK_90002>(screen, "testKeyDepot"));
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the class's meta-object code is missing at link time.
QTEST_MAIN(tst_KeyDepotScreen)
#include "tst_keydepotscreen.moc"

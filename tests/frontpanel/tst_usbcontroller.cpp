/*
 * Drives the singleton USBController through stick insertions and removals and checks its flags,
 * its signals and the pages it offers. Each case runs in a fresh temporary folder whose "data"
 * subfolder is the current directory, so the relative stick path lands beside it. TestEnvironment
 * answers the controller from plain fields and records the pages it is asked to show; pages that
 * are only logged come in through MessageCapture, and offered() joins the two. An insertion case
 * lays out the stick and sets the fields first, then calls usbStickUpdateSlot(), then advances the
 * fake clock by 1 ms before it compares the pages.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "frontpanel/PanelEnvironment.h"
#include "frontpanel/USBController.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The engine as the test sets it.
class TestEnvironment final : public PanelEnvironment
{
public:
    bool isE30Connected() const override { return e30; }
    bool isDisconnected() const override { return disconnected; }
    bool isFireActive() const override { return fire; }
    int accessLevel() const override { return access; }
    int userLevel() const override { return user; }
    QString topPageName() const override { return top; }
    void showMainScreen() override { ++mainScreens; }
    // A stick offers no log-on.
    void showLogonResult(int) override { QFAIL("a stick shows no log-on result"); }
    void showLogonHelp() override { QFAIL("a stick shows no log-on help"); }
    void showServiceMessage(int kind) override { shown << QStringLiteral("AUK_40031 kind %1").arg(kind); }
    // Keeps the caller's pointer, so that a test can play the user's touch by writing through it.
    // The flag stays the caller's.
    void showRebootCountdown(bool *flag) override
    {
        shown << QStringLiteral("AUK_40037");
        abortFlag = flag;
    }
    void showUpdateMenu() override { shown << QStringLiteral("AUK_30091"); }

    bool e30 = false;
    bool disconnected = false;
    bool fire = false;
    // Access 1 with user 0 is the state of the "nobody" rows; the operator and engineer rows use
    // access 3 with user 10 or 11.
    int access = 1;
    int user = 0;
    // With this page on top no quitQuiescentState is expected; startScreenLeavesIdleView() puts
    // AUK_30001 here to get one.
    QString top = QStringLiteral("AUK_30002");
    int mainScreens = 0;
    QStringList shown;
    bool *abortFlag = nullptr;
};

const char calibrationConfig[] = "<?xml version=\"1.0\"?>\n<service><tscal>true</tscal></service>\n";
const char plainConfig[] = "<?xml version=\"1.0\"?>\n<service><tscal>false</tscal><userid>3</userid></service>\n";

} // namespace

// The stick is a folder "../USB" beside the data folder; each case lays out
// its own.
class TestUSBController final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after each data row, so no row sees the stick or the
    // settings of the one before.
    void init();
    void cleanup();

    void usbPath();
    void insertion_data();
    void insertion();
    void startScreenLeavesIdleView();
    void calibrationSkipped();
    void removal_data();
    void removal();

private:
    void lay(const QStringList &entries, const QByteArray &config);
    // The pages offered after the 1 ms deferral, as "AUK_40031 kind 0".
    QStringList offered(const MessageCapture &capture) const;

    FakeClock m_clock;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_previous;
    TestEnvironment m_environment;
};

void TestUSBController::init()
{
    // The current directory belongs to the whole process, so it is saved here and put back in
    // cleanup().
    m_previous = QDir::currentPath();
    m_root = std::make_unique<QTemporaryDir>();
    QDir root(m_root->path());
    // Both folders must exist beforehand: setCurrent() fails on a missing folder, and QFile in
    // lay() creates files but no folders.
    QVERIFY(root.mkpath(QStringLiteral("data")) && root.mkpath(QStringLiteral("USB")));
    QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("data"))));
    // Assigning a new object resets every field, the recorded pages and the flag pointer included,
    // while the address handed to the controller stays the same.
    m_environment = TestEnvironment();
    USBController::instance()->setEnvironment(&m_environment);
}

void TestUSBController::cleanup()
{
    // The controller outlives the case, so it is told that the stick is gone while it still has an
    // environment to ask; only then is the pointer taken away.
    USBController::instance()->usbStickUpdateSlot(false);
    USBController::instance()->setEnvironment(nullptr);
    // Leaves the temporary folder before it is deleted, since some systems refuse to remove a
    // current directory.
    QDir::setCurrent(m_previous);
    m_root.reset();
}

// An entry ending in a slash becomes a folder, any other an empty file, so apart from the
// configuration only names matter. An empty config writes no configuration file at all.
void TestUSBController::lay(const QStringList &entries, const QByteArray &config)
{
    const QDir stick(QStringLiteral("../USB"));
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(stick.mkpath(entry));
        } else {
            QFile file(stick.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    if (!config.isEmpty()) {
        QFile file(stick.filePath(QStringLiteral("teskserviceconfig.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk when the file object goes out of scope, which is before the
        // controller looks at the stick.
        file.write(config);
    }
}

// Lists the pages recorded by the environment first and the logged ones after them, so the order
// between the two groups says nothing about time.
QStringList TestUSBController::offered(const MessageCapture &capture) const
{
    QStringList pages = m_environment.shown;
    for (const QString &message : capture.messages()) {
        // The phrase is 11 characters long, hence the offset below. What follows it loses its
        // quotes and extra spaces: would show "AUK_40031" kind 0 becomes AUK_40031 kind 0.
        // Messages without the phrase are skipped.
        const int at = message.indexOf(QLatin1String("would show "));
        if (at >= 0)
            pages << message.mid(at + 11).remove(QLatin1Char('"')).simplified();
    }
    return pages;
}

void TestUSBController::usbPath()
{
    QCOMPARE(USBController::usbPath(), QStringLiteral("../USB"));
}

void TestUSBController::insertion_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("setting"); // "", "fire", "e30", "operator", "engineer", "link down"
    // One digit per flag in the order given, so "0100" means that only the configuration file was
    // found.
    QTest::addColumn<QString>("flags"); // calibration, configuration, update directory, images
    QTest::addColumn<QStringList>("pages");

    const QStringList images{"uImage", "ubifs.img"};
    const QStringList update{"$update/"};
    QTest::newRow("images only: no popup") << images << QByteArray() << ""
                                           << "0001" << QStringList();
    // The images flag needs both files; uImage alone leaves it at 0.
    QTest::newRow("one image is not the images") << QStringList{"uImage"} << QByteArray() << ""
                                                 << "0000" << QStringList();
    // A calibration request sets two digits, because the file that carries it also counts as a
    // configuration file.
    QTest::newRow("calibration") << QStringList() << QByteArray(calibrationConfig) << ""
                                 << "1100" << QStringList{"AUK_40037"};
    QTest::newRow("configuration without images") << QStringList() << QByteArray(plainConfig) << ""
                                                  << "0100" << QStringList{"AUK_40031 kind 4"};
    // The stick holds everything and all four flags go up, yet no page may appear during a fire.
    QTest::newRow("fire: flags only") << update + images << QByteArray(calibrationConfig) << "fire"
                                      << "1111" << QStringList();
    // Unlike a fire, an E30 connection keeps even the flags at 0, although an update folder and a
    // configuration are there.
    QTest::newRow("E30: configuration never read") << update << QByteArray(calibrationConfig) << "e30"
                                                   << "0000" << QStringList();
    QTest::newRow("operator logged on") << update << QByteArray() << "operator"
                                        << "0010" << QStringList{"AUK_40031 kind 0"};
    QTest::newRow("engineer logged on") << update << QByteArray() << "engineer"
                                        << "0010" << QStringList{"AUK_30091"};
    // This row and the next differ only in the link: with nobody logged on, the update is offered
    // only while the link is down.
    QTest::newRow("nobody, link up") << update << QByteArray() << ""
                                     << "0010" << QStringList();
    QTest::newRow("nobody, link down") << update << QByteArray() << "link down"
                                       << "0010" << QStringList{"AUK_30091"};
    QTest::newRow("a file named $ is no update directory") << QStringList{"$notadir"} << QByteArray() << "link down"
                                                           << "0000" << QStringList();
    // The unknown element must not stop the tscal value before it from being used.
    QTest::newRow("configuration failing its schema is read")
        << QStringList() << QByteArray("<service><tscal>true</tscal><bogus/></service>") << ""
        << "1100" << QStringList{"AUK_40037"};
}

void TestUSBController::insertion()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, config);
    QFETCH(QString, setting);
    QFETCH(QString, flags);
    QFETCH(QStringList, pages);

    lay(entries, config);
    // At most one of the three becomes true; an empty setting leaves the defaults of
    // TestEnvironment.
    m_environment.fire = setting == QLatin1String("fire");
    m_environment.e30 = setting == QLatin1String("e30");
    m_environment.disconnected = setting == QLatin1String("link down");
    if (setting == QLatin1String("operator") || setting == QLatin1String("engineer")) {
        m_environment.access = 3;
        m_environment.user = setting == QLatin1String("operator") ? 10 : 11;
    }

    USBController *usb = USBController::instance();
    // The spies and the capture must exist before the slot is called, since the signal is emitted
    // during that call.
    QSignalSpy status(usb, &USBController::usbStatusChange);
    QSignalSpy quit(usb, &USBController::quitQuiescentState);
    MessageCapture capture;
    usb->usbStickUpdateSlot(true);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QVERIFY(usb->isStickPresent());
    const QString seen = QStringLiteral("%1%2%3%4")
                             .arg(int(usb->isCalibrationRequested()))
                             .arg(int(usb->isConfigurationFilePresent()))
                             .arg(int(usb->hasUpdateDirectory()))
                             .arg(int(usb->hasFirmwareImages()));
    // Compared before the clock moves: the flags are ready when the slot returns, and only the
    // page is deferred.
    QCOMPARE(seen, flags);
    // The offer waits for the screen change of the current event.
    m_clock.advance(1);
    QCOMPARE(offered(capture), pages);
    QCOMPARE(quit.count(), 0);
}

void TestUSBController::startScreenLeavesIdleView()
{
    lay({QStringLiteral("$update/")}, QByteArray());
    // With nobody logged on, the link has to be down for this stick to be offered.
    m_environment.disconnected = true;
    m_environment.top = QStringLiteral("AUK_30001");
    USBController *usb = USBController::instance();
    QSignalSpy quit(usb, &USBController::quitQuiescentState);
    MessageCapture capture;
    usb->usbStickUpdateSlot(true);
    // The signal is expected at once, before the clock moves, while the page still waits for its 1
    // ms.
    QCOMPARE(quit.count(), 1);
    m_clock.advance(1);
    QCOMPARE(offered(capture), QStringList{QStringLiteral("AUK_30091")});
}

// Once the user skips the countdown, the stick is read again and offers
// the update.
void TestUSBController::calibrationSkipped()
{
    lay({QStringLiteral("uImage"), QStringLiteral("ubifs.img")}, calibrationConfig);
    // The images alone bring no page while nobody is logged on, so the second offer needs the
    // engineer.
    m_environment.access = 3;
    m_environment.user = 11;
    USBController *usb = USBController::instance();
    MessageCapture capture;
    usb->usbStickUpdateSlot(true);
    m_clock.advance(1);
    QCOMPARE(offered(capture), QStringList{QStringLiteral("AUK_40037")});
    // The countdown's touch sets the flag it was given and reports the stick.
    QVERIFY(m_environment.abortFlag);
    *m_environment.abortFlag = true;
    // The stick still holds the same calibration request, so only the flag keeps the countdown
    // from coming back.
    usb->usbStickUpdateSlot(true);
    m_clock.advance(1);
    // The recorded pages add up over both calls: the countdown comes from the first and the update
    // menu from the second, so the countdown was shown just once.
    QCOMPARE(offered(capture), (QStringList{QStringLiteral("AUK_40037"), QStringLiteral("AUK_30091")}));
}

void TestUSBController::removal_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("disconnected");
    // True where pulling the stick must lead back to the main screen and show AUK_40031 kind 3.
    QTest::addColumn<bool>("reported");

    QTest::newRow("countdown") << "AUK_40037" << false << true;
    QTest::newRow("service confirmation") << "AUK_40030" << false << true;
    QTest::newRow("service message") << "AUK_40031" << false << true;
    // The log-on page is the one whose outcome depends on the link: the removal is reported while
    // it is down and passes silently while it is up.
    QTest::newRow("log-on, link down") << "AUK_40001" << true << true;
    QTest::newRow("log-on, link up") << "AUK_40001" << false << false;
    QTest::newRow("home screen") << "AUK_30002" << false << false;
}

void TestUSBController::removal()
{
    QFETCH(QString, top);
    QFETCH(bool, disconnected);
    QFETCH(bool, reported);

    // The stick carries something for each of the four flags, so that the checks at the end cover
    // them all.
    lay({QStringLiteral("uImage"), QStringLiteral("ubifs.img"), QStringLiteral("$u/")}, calibrationConfig);
    // A fire keeps the insertion from offering pages, so whatever offered() finds below comes from
    // the removal.
    m_environment.fire = true;
    USBController *usb = USBController::instance();
    usb->skipCalibration(true);
    usb->usbStickUpdateSlot(true);
    m_environment.top = top;
    m_environment.disconnected = disconnected;
    // Created after the insertion, so that the count of 1 belongs to the removal alone.
    QSignalSpy status(usb, &USBController::usbStatusChange);
    MessageCapture capture;
    usb->usbStickUpdateSlot(false);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(m_environment.mainScreens, reported ? 1 : 0);
    // The clock is not advanced here: the removal message is expected from within the call,
    // without the deferral of an insertion.
    QCOMPARE(offered(capture), reported ? QStringList{QStringLiteral("AUK_40031 kind 3")} : QStringList());
    QVERIFY(!usb->isStickPresent());
    QVERIFY(!usb->isCalibrationRequested() && !usb->isConfigurationFilePresent());
    QVERIFY(!usb->hasUpdateDirectory() && !usb->hasFirmwareImages());
}

QTEST_GUILESS_MAIN(TestUSBController)
#include "tst_usbcontroller.moc"

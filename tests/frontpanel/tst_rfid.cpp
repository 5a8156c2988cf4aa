/*
 * Holds cards to an RFID log-on handler and checks what it lets through. A card's text is two
 * characters of user followed by the pass code, and the outcome depends on the access level, the
 * page on top, the restriction mask and the key-switch setting. The cards are passed in directly,
 * while two further tests go over the bus, where a recording service plays the reader. That
 * service is started before the handler's instance is first asked for. Handler and configuration
 * live for the whole process, so init puts their settings back before each row.
 */
#include "MessageCapture.h"
#include "RecordingService.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_RFIDinterface.h"
#include "frontpanel/PanelEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Answers the handler's questions from plain fields and keeps the last popup asked for as text, so
// a row can compare it as a string. An empty text means that no popup was shown.
class TestEnvironment final : public PanelEnvironment
{
public:
    bool isE30Connected() const override { return false; }
    bool isDisconnected() const override { return false; }
    bool isFireActive() const override { return false; }
    int accessLevel() const override { return access; }
    int userLevel() const override { return 0; }
    QString topPageName() const override { return top; }
    void showMainScreen() override { }
    void showLogonResult(int result) override { shown = QStringLiteral("AUK_40028 result %1").arg(result); }
    void showLogonHelp() override { shown = QStringLiteral("AUK_40025"); }
    // A call that a card must not cause marks the running test as failed. QFAIL returns from this
    // method only, so the handler itself carries on.
    void showServiceMessage(int) override { QFAIL("a card shows no service message"); }
    void showRebootCountdown(bool *) override { QFAIL("a card shows no reboot countdown"); }
    void showUpdateMenu() override { QFAIL("a card shows no update menu"); }

    // 1 stands for nobody logged on and no key; cards raises it to 2 for an inserted key and to 3
    // for a user who is logged on.
    int access = 1;
    QString shown;
    QString top = QStringLiteral("AUK_30002");
};

// Distinctive enough that its beginning can be searched for in the captured log lines without
// matching anything else.
const QString secret = QStringLiteral("s3cret4711");

} // namespace

// Cards held to the reader, against the log-on rules.
class TestRFID final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cards_data();
    void cards();
    void busSignalReachesTheSlot();
    void writeCredentials();

private:
    // The handler keeps a pointer to this object. init assigns a new value into it instead of
    // replacing it, so the address stays the same for the whole run.
    TestEnvironment m_environment;
    std::unique_ptr<RecordingService> m_reader;
};

// The reader runs before the engine asks for it, as on a panel host.
void TestRFID::initTestCase()
{
    m_reader = std::make_unique<RecordingService>(QStringLiteral("svc.rfid"));
    // Checked here so that a service that could not start shows up at once, and not later as a
    // wait that runs out.
    QVERIFY(m_reader->isServing());
}

void TestRFID::init()
{
    // The assignment brings the access level, the top page and the recorded popup back to their
    // defaults in one go.
    m_environment = TestEnvironment();
    DB_RFIDinterface::instance()->setEnvironment(&m_environment);
    TeskGlobalConfig::instance()->setRestrictionMaskExt(0);
    TeskGlobalConfig::instance()->setKeyswitchEnabled(false);
}

void TestRFID::cleanup()
{
    // The handler is reached through a static instance and can outlive the test object, so it must
    // not keep the pointer.
    DB_RFIDinterface::instance()->setEnvironment(nullptr);
}

// The letters give the signals in their order. A full log-on is "brlp", and a lone "p" means that
// the attempt was passed on but no log-on was started, as when a user is logged on already or a
// menu is on top.
void TestRFID::cards_data()
{
    QTest::addColumn<QString>("user"); // the card's first two characters
    QTest::addColumn<QString>("setting"); // "", "restricted", "key switch", "logged on", "key in"
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("emitted"); // b beep, r send request, l login, p popup attempt
    QTest::addColumn<QString>("shown"); // the popup pushed

    QTest::newRow("07 from the home screen") << "07"
                                             << ""
                                             << "AUK_30002"
                                             << "brlp"
                                             << "";
    QTest::newRow("07 from the fire-alarm screen") << "07"
                                                   << ""
                                                   << "AUK_30086"
                                                   << "brlp"
                                                   << "";
    QTest::newRow("99 from the fires screen") << "99"
                                              << ""
                                              << "AUK_30085"
                                              << "brlp"
                                              << "";
    QTest::newRow("07 from the log-on popup with the key in") << "07"
                                                              << "key in"
                                                              << "AUK_40001"
                                                              << "brlp"
                                                              << "";
    QTest::newRow("07 with a user logged on") << "07"
                                              << "logged on"
                                              << "AUK_30002"
                                              << "p"
                                              << "";
    QTest::newRow("07 with a menu on top") << "07"
                                           << ""
                                           << "AUK_30090"
                                           << "p"
                                           << "";
    // The user must be two digits and not 00; anything else shows a popup with result 0 and emits
    // no signal.
    QTest::newRow("00") << "00"
                        << ""
                        << "AUK_30002"
                        << ""
                        << "AUK_40028 result 0";
    QTest::newRow("AB") << "AB"
                        << ""
                        << "AUK_30002"
                        << ""
                        << "AUK_40028 result 0";
    // The card's text is then the 7 followed by the pass code, so the second character is a letter
    // and the card is refused.
    QTest::newRow("one character") << "7"
                                   << ""
                                   << "AUK_30002"
                                   << ""
                                   << "AUK_40028 result 0";
    // QString::toInt would read "+7" as 7, so a check by conversion alone would let this card
    // pass.
    QTest::newRow("sign") << "+7"
                          << ""
                          << "AUK_30002"
                          << ""
                          << "AUK_40028 result 0";
    QTest::newRow("restricted") << "07"
                                << "restricted"
                                << "AUK_30002"
                                << ""
                                << "";
    // The restriction is decided before the card is looked at: even an invalid card gets no popup.
    QTest::newRow("restricted invalid card") << "AB"
                                             << "restricted"
                                             << "AUK_30002"
                                             << ""
                                             << "";
    // With key-switch access and no key the card is still acknowledged with a beep, then the help
    // popup appears in place of the log-on.
    QTest::newRow("key switch access, key off") << "07"
                                                << "key switch"
                                                << "AUK_30002"
                                                << "bp"
                                                << "AUK_40025";
    QTest::newRow("key switch access, key in") << "07"
                                               << "key switch, key in"
                                               << "AUK_30002"
                                               << "brlp"
                                               << "";
}

void TestRFID::cards()
{
    QFETCH(QString, user);
    QFETCH(QString, setting);
    QFETCH(QString, top);
    QFETCH(QString, emitted);
    QFETCH(QString, shown);

    if (setting == QLatin1String("restricted"))
        TeskGlobalConfig::instance()->setRestrictionMaskExt(0x8000);
    // The setting is matched by its start and its end, so "key switch, key in" turns on the switch
    // and also raises the access level.
    TeskGlobalConfig::instance()->setKeyswitchEnabled(setting.startsWith(QLatin1String("key switch")));
    if (setting.endsWith(QLatin1String("key in")))
        m_environment.access = 2;
    if (setting == QLatin1String("logged on"))
        m_environment.access = 3;
    m_environment.top = top;

    DB_RFIDinterface *rfid = DB_RFIDinterface::instance();
    QString order;
    QList<QStringList> carried;
    // Owns the connections below. It is declared after order and carried and so is destroyed
    // before them, which cuts the lambdas off from these locals before the next row uses the same
    // handler.
    QObject context;
    connect(rfid, &DB_RFIDinterface::beep, &context, [&] { order += 'b'; });
    connect(rfid, &DB_RFIDinterface::sendLoginRequest, &context, [&] { order += 'r'; });
    connect(rfid, &DB_RFIDinterface::login, &context, [&](const QString &u, const QString &p) {
        order += 'l';
        carried << QStringList{u, p};
    });
    connect(rfid, &DB_RFIDinterface::loginAttemptedFromPopup, &context, [&](const QString &u, const QString &p) {
        order += 'p';
        carried << QStringList{u, p};
    });
    MessageCapture capture;
    // The lambdas are connected directly and run inside this call, so the order is complete when
    // it returns and no waiting is needed.
    rfid->RFIDReceiveBlockData(user + secret);

    QCOMPARE(order, emitted);
    // Log-on and popup attempt both carry the user and the pass code split after the second
    // character, also in rows where just the attempt is emitted. qAsConst keeps the loop from
    // detaching the list.
    for (const QStringList &arguments : qAsConst(carried))
        QCOMPARE(arguments, (QStringList{user, secret}));
    // The pass code never reaches a log line.
    for (const QString &message : capture.messages())
        QVERIFY2(!message.contains(QLatin1String("s3cret")), qPrintable(message));
    QCOMPARE(m_environment.shown, shown);
}

// The start-up connects the reader's bus signal to the card handling.
void TestRFID::busSignalReachesTheSlot()
{
    RecordingService &reader = *m_reader;
    DB_RFIDinterface *rfid = DB_RFIDinterface::instance();
    QSignalSpy data(rfid, &DB_RFIDinterface::RFIDSendBlockData);
    QSignalSpy results(rfid, &DB_RFIDinterface::writeCredentialsResult);
    QVERIFY(reader.sendSignal(QStringLiteral("vemo.rfid"), QStringLiteral("RFIDSendBlockData"),
                              {QStringLiteral("07") + secret}));
    QVERIFY(reader.sendSignal(QStringLiteral("vemo.rfid"), QStringLiteral("writeCredentialsResult"), {3}));
    // The bus delivers one sender's messages in the order they were sent. Once the later result is
    // in, the card signal has arrived too and can be compared without a wait.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(data.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), 3);
}

void TestRFID::writeCredentials()
{
    RecordingService &reader = *m_reader;
    // The service lives through the whole run, so calls recorded earlier are dropped first.
    reader.clear();
    DB_RFIDinterface *rfid = DB_RFIDinterface::instance();
    rfid->writeCredentials(QStringLiteral("12"), QStringLiteral("9876"), 5);
    rfid->cancelWrite();
    // The calls arrive over the bus some time later, so the comparison is retried. User and code
    // travel joined: "12" and "9876" become 129876, followed by the 5.
    QTRY_COMPARE(reader.calls(),
                 (QStringList{QStringLiteral("sendCredentialsToWrite 129876 5"), QStringLiteral("cancelWrite")}));
}

QTEST_GUILESS_MAIN(TestRFID)
#include "tst_rfid.moc"

/*
 * Checks which addresses of a loop answer and which moves, silencings and placements the emulator
 * accepts. Before every row a new controller gets the same two changes, device 9 silent and a new
 * device of type 7 at 200, so a row may move devices without disturbing the next. The link is
 * shared by the rows and never opened.
 */
#include "Controller.h"
#include "ControllerLink.h"
#include "LoopDevices.h"

#include <QtTest>

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;

using Answer = LoopDevices::Answer;

// Answers as "present address type", or "absent".
QString describe(const Answer &answer)
{
    return answer.present ? QStringLiteral("present %1 %2").arg(answer.address).arg(answer.deviceType)
                          : QStringLiteral("absent");
}

} // namespace

// The loop devices the emulator's controller finds when the engine checks a
// device or moves one to another address, on the demo site (loop 1 of panel
// 1 configures addresses 1 to 120).
class tst_PanelSimLoopDevices final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_controller = std::make_unique<Controller>(m_link, Site::demo());
        m_devices = std::make_unique<LoopDevices>(*m_controller);
        QVERIFY(m_devices->setSilent(Panel, Loop, 9, true));
        QVERIFY(m_devices->placeNew(Panel, Loop, 200, 7));
        // The demo site's type at address 5 is read rather than written into the tests, before a
        // move can change what answers there.
        m_type5 = m_devices->check(Panel, Loop, 5).deviceType;
    }

    void cleanup()
    {
        // The devices were built on the controller, so they go first.
        m_devices.reset();
        m_controller.reset();
    }

    void checks_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("answer");
        // The %1 stays open here because Qt runs the data function before init() has read the
        // type; checks() fills it in. Answers without a %1 pass through arg() unchanged.
        QTest::newRow("configured device") << 5 << "present 5 %1";
        QTest::newRow("silent device") << 9 << "absent";
        QTest::newRow("new device") << 200 << "present 200 7";
        QTest::newRow("free address") << 201 << "absent";
        QTest::newRow("loop as a whole: the new device") << 255 << "present 200 7";
    }

    void checks()
    {
        QFETCH(int, address);
        QFETCH(QString, answer);
        QCOMPARE(describe(m_devices->check(Panel, Loop, quint8(address))), answer.arg(m_type5));
    }

    void loopWithoutNewDeviceAnswersAbsent()
    {
        QCOMPARE(describe(m_devices->check(Panel, 2, LoopDevices::WholeLoop)), QStringLiteral("absent"));
    }

    // A move needs a device at the old address and none at the new one:
    // which of 5, 9, 200 and 201 answer afterwards.
    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("answering");
        // Silent 9 counts as free for a move: 5 goes there, 9 answers from then on and 5 no longer
        // does, which leaves 9 and 200.
        QTest::newRow("onto its silent address") << 5 << 9 << true << "9 200";
        QTest::newRow("to a free address") << 5 << 201 << true << "200 201";
        QTest::newRow("new device onto the silent address") << 200 << 9 << true << "5 9";
        // A refused move changes nothing, hence the same 5 and 200 in the last three rows.
        QTest::newRow("from a silent address") << 9 << 201 << false << "5 200";
        QTest::newRow("onto a device that answers") << 5 << 3 << false << "5 200";
        QTest::newRow("past 250") << 5 << 251 << false << "5 200";
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moved);
        QCOMPARE(m_devices->move(Panel, Loop, quint8(from), quint8(to)), moved);
        QStringList answering;
        for (const int address : {5, 9, 200, 201}) {
            if (m_devices->check(Panel, Loop, quint8(address)).present)
                answering << QString::number(address);
        }
        QTEST(answering.join(QLatin1Char(' ')), "answering");
    }

    // A device moved to a free address takes its configuration along.
    void configurationMovesToAFreeAddress()
    {
        QVERIFY(m_devices->move(Panel, Loop, 5, 201));
        QCOMPARE(describe(m_devices->check(Panel, Loop, 201)), QStringLiteral("present 201 %1").arg(m_type5));
        // Silencing is refused at an address without a device, so this refusal and the success at
        // 201 show that the configuration left one address and arrived at the other.
        QVERIFY(!m_devices->setSilent(Panel, Loop, 5, true));
        QVERIFY(m_devices->setSilent(Panel, Loop, 201, true));
    }

    void refusedPlacements()
    {
        QVERIFY(!m_devices->setSilent(Panel, Loop, 201, true));
        // Refused in turn: an address in use, one past the limit of 250, and a loop that the panel
        // lacks.
        QVERIFY(!m_devices->placeNew(Panel, Loop, 5, 7));
        QVERIFY(!m_devices->placeNew(Panel, Loop, 251, 7));
        QVERIFY(!m_devices->placeNew(Panel, 99, 5, 7));
    }

private:
    ControllerLink m_link{QStringLiteral("127.0.0.1"), 1};
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<LoopDevices> m_devices;
    quint8 m_type5 = 0;
};

QTEST_GUILESS_MAIN(tst_PanelSimLoopDevices)
#include "tst_panelsimloopdevices.moc"

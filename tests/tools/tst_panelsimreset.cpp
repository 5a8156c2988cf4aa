#include "EventLogEmulator.h"
#include "MessageCapture.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int Timeout = 10000;
// The output points' "off" packet, and the points an engine holds of each
// kind: its own LEDs and buzzer, and the extension bus's.
constexpr int OutputsOff = 67;
constexpr int LastRealOutput = 39;
constexpr int LastBusOutput = 250;
constexpr quint8 RealKind = 0;
constexpr quint8 BusKind = 2;
// Panel 1, loop 1, point 5 of the demo site, in its zone 1.
constexpr quint8 FirePoint = 5;

} // namespace

// A fire reset as the engine receives it: the outputs switched off are the
// ones an engine holds, and neither the reset nor its event makes the
// controller warn.
class tst_PanelSimReset final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resetSwitchesOffTheOutputsTheEngineHolds();
    void resetEventIsOnThePanelsOwnChannel_data();
    void resetEventIsOnThePanelsOwnChannel();

private:
    // Everything sent so far has reached the engine's end.
    bool settled();
    // The points switched off from the engine's packet index on, by kind.
    QMap<int, QList<int>> switchedOff(int from) const;

    std::unique_ptr<EventLogEmulator> m_rig;
};

void tst_PanelSimReset::init()
{
    m_rig = std::make_unique<EventLogEmulator>();
    m_rig->link.open();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->engine.isConnected() && m_rig->link.isConnected(), Timeout);
}

void tst_PanelSimReset::cleanup()
{
    m_rig.reset();
}

bool tst_PanelSimReset::settled()
{
    constexpr int Marker = 250;
    const int from = m_rig->engine.count();
    m_rig->controller.sendLkSpeak(Marker, QByteArray(1, '\0'));
    return QTest::qWaitFor([&] { return !m_rig->engine.payloads(Marker, from).isEmpty(); }, Timeout);
}

// The packet: list flag and kind, first point, count, then a bit per point.
QMap<int, QList<int>> tst_PanelSimReset::switchedOff(int from) const
{
    QMap<int, QList<int>> points;
    for (const QByteArray &payload : m_rig->engine.payloads(OutputsOff, from)) {
        if (payload.size() < 3)
            continue;
        const int kind = quint8(payload.at(0)) & 0x7F;
        const int first = quint8(payload.at(1));
        const int count = quint8(payload.at(2));
        for (int i = 0; i < count && 3 + i / 8 < payload.size(); ++i) {
            if (quint8(payload.at(3 + i / 8)) & (0x80 >> (i % 8)))
                points[kind] << first + i;
        }
    }
    return points;
}

// A reset after a fire lit its zone's external LED: every bus output goes
// off, and nothing beyond the last point an engine holds of each kind.
void tst_PanelSimReset::resetSwitchesOffTheOutputsTheEngineHolds()
{
    m_rig->interpreter.enqueue(QStringLiteral("pointevent fire 1 1 %1").arg(FirePoint));
    QVERIFY(settled());
    const int from = m_rig->engine.count();
    m_rig->interpreter.enqueue(QStringLiteral("reset"));
    QVERIFY2(m_rig->lines.filter(QStringLiteral("eventlog reset")).size() == 1, qPrintable(m_rig->lines.join('\n')));
    QVERIFY(settled());
    const QMap<int, QList<int>> off = switchedOff(from);

    QList<int> bus;
    for (int point = 1; point <= LastBusOutput; ++point)
        bus << point;
    QCOMPARE(off.value(BusKind), bus);
    QVERIFY(!off.value(RealKind).isEmpty());
    QVERIFY2(off.value(RealKind).last() <= LastRealOutput, qPrintable(QString::number(off.value(RealKind).last())));
    QCOMPARE(off.keys(), (QList<int>{RealKind, BusKind}));
}

void tst_PanelSimReset::resetEventIsOnThePanelsOwnChannel_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("numerical channels") << 0;
    QTest::newRow("kind and address") << 1;
}

// The reset is the panel's, not a point's: its event goes out on the
// panel's own channel (kind 0, address 0) without a word of warning.
void tst_PanelSimReset::resetEventIsOnThePanelsOwnChannel()
{
    QFETCH(int, layout);
    m_rig->interpreter.enqueue(QStringLiteral("layout %1").arg(layout));
    MessageCapture capture;
    const int from = m_rig->engine.count();
    m_rig->interpreter.enqueue(QStringLiteral("reset"));
    QVERIFY(settled());
    const PacketKind *kind = LkSpeakCodec::kindNamed(QStringLiteral("eventlog-data"));
    QVERIFY(kind);
    const QList<QByteArray> events = m_rig->engine.payloads(kind->function, from);
    QCOMPARE(events.size(), 1);
    const std::optional<QVariantMap> fields = LkSpeakCodec::readPayload(*kind, events.first());
    QVERIFY(fields);
    QCOMPARE(fields->value(QStringLiteral("eventCode")).toInt(), int(m_rig->controller.site().resetEventCode));
    QCOMPARE(fields->value(QStringLiteral("channel")).toInt(), 0);
    QCOMPARE(fields->value(QStringLiteral("channelAddr")).toInt(), 0);
    QVERIFY2(capture.warnings().isEmpty(), qPrintable(capture.warnings().join('\n')));
}

QTEST_GUILESS_MAIN(tst_PanelSimReset)
#include "tst_panelsimreset.moc"

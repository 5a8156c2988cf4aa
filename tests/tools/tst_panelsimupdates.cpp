/*
 * Plays the engine towards an emulated controller and checks what it answers to a loop
 * auto-configuration and to a panel update. Each request is encoded as a link frame and emitted on
 * the controller's own link object; the answer travels over the local connection to the recording
 * engine end, where the tests count payloads and read their bytes. Lines reported by the two
 * services collect in m_lines as a second view of the same run. Qt Test runs init and cleanup
 * around each data row, so every row starts with a new controller and no lines.
 */
#include "AutoConfigService.h"
#include "CommandInterpreter.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "LinkFrameStream.h"
#include "LkSpeakCodec.h"
#include "PanelUpdateService.h"
#include "RecordingEngineEnd.h"
#include "SyncSession.h"

#include <QtTest>

#include <memory>

namespace {

// The recording keeps answers apart by these numbers: auto-configuration and loop interrogation
// answers are read under 183, update overviews under 233.
constexpr int PointManager = 183;
constexpr int SystemManager = 233;
// Destination of every frame fromEngine builds, and the panel whose update passes through no state
// 3.
constexpr quint8 EnginePanel = 1;
constexpr quint8 RemotePanel = 2;
constexpr quint8 ScannedLoop = 2;

} // namespace

// The controller's side of a loop auto-configuration and of a panel update,
// as the engine meets it on the link: the records that end an empty list,
// and the states an update passes through.
class tst_PanelSimUpdates final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The order follows the constructor arguments: the link needs the port of an engine end
        // that already exists, and the services need the controller. The reported signals are
        // connected before the link opens, so no line is missed once traffic starts.
        m_engine = std::make_unique<RecordingEngineEnd>();
        m_link = std::make_unique<ControllerLink>(QStringLiteral("127.0.0.1"), m_engine->port());
        m_controller = std::make_unique<Controller>(*m_link, Site::demo());
        m_session = std::make_unique<SyncSession>(*m_controller);
        m_commands = std::make_unique<CommandInterpreter>(*m_controller, *m_link, *m_session);
        m_autoConfig = std::make_unique<AutoConfigService>(*m_controller);
        m_update = std::make_unique<PanelUpdateService>(*m_controller);
        m_autoConfig->registerCommands(*m_commands);
        m_update->registerCommands(*m_commands);
        m_lines.clear();
        connect(m_autoConfig.get(), &AutoConfigService::reported, this,
                [this](const QString &line) { m_lines << line; });
        connect(m_update.get(), &PanelUpdateService::reported, this, [this](const QString &line) { m_lines << line; });
        m_link->open();
        // Both ends are waited for, since one may see the connection before the other does.
        QTRY_VERIFY(m_link->isConnected() && m_engine->isConnected());
    }

    void cleanup()
    {
        // Reverse of init, so nothing outlives an object it was built from. The test object lives
        // on through all rows; without this, the next init would replace the engine end first,
        // under a link still using it.
        m_update.reset();
        m_autoConfig.reset();
        m_commands.reset();
        m_session.reset();
        m_controller.reset();
        m_link.reset();
        m_engine.reset();
    }

    void emptyListEndsWithItsKindAlone_data()
    {
        // The word goes into the command and is looked for in the scan's closing line; the number
        // is what a record request and its answer carry for the same list.
        QTest::addColumn<QString>("empty");
        QTest::addColumn<int>("list");
        QTest::newRow("known issues") << "known" << 0;
        QTest::newRow("unconfigured devices") << "unconfigured" << 1;
        QTest::newRow("configured devices") << "configured" << 2;
    }

    // The scan finds the chosen list empty: asked for its first record,
    // the controller answers with kind 3 and the list's end, seven bytes
    // and no device; the other lists still hold devices.
    void emptyListEndsWithItsKindAlone()
    {
        QFETCH(QString, empty);
        QFETCH(int, list);
        m_commands->enqueue(QStringLiteral("autoconf delay 0"));
        m_commands->enqueue(QStringLiteral("autoconf empty ") + empty);
        // Checked without waiting, so the command must have been carried out by the time enqueue
        // returns.
        QVERIFY2(m_lines.contains(QStringLiteral("autoconf set empty ") + empty), qPrintable(m_lines.join('\n')));
        // The length is given because the last byte is zero: built from the bare literal, the
        // array would end after two bytes.
        fromEngine("pm-autoconfig", {{"command", 0}}, QByteArray("\x02\xfe\x00", 3));
        QTRY_VERIFY(lineStartingWith(QStringLiteral("autoconf scan ended")) >= 0);
        // The added space lets a count at the very end of the line match too. The space before the
        // word keeps "configured=0" from being found inside "unconfigured=0".
        const QString ended = m_lines.at(lineStartingWith(QStringLiteral("autoconf scan ended"))) + QLatin1Char(' ');
        QVERIFY2(ended.contains(QLatin1Char(' ') + empty + QStringLiteral("=0 ")), qPrintable(ended));
        // The start's answer and the scan's end have come.
        QTRY_COMPARE(m_engine->payloads(PointManager).size(), 2);

        for (int asked = 0; asked < 3; ++asked) {
            // Payloads pile up, so the count is taken anew each round. A scan answer still on its
            // way would be mistaken for the first record, which is why both were waited for.
            const int before = m_engine->payloads(PointManager).size();
            fromEngine("pm-loop-interrogation", {{"list", asked}, {"record", 0}});
            QTRY_COMPARE(m_engine->payloads(PointManager).size(), before + 1);
            const QByteArray record = m_engine->payloads(PointManager).last();
            // Byte 0 is 9 in both forms, byte 1 the kind and byte 2 the list asked for. With list
            // 1 empty, asking for it gives 09 03 01 00 00 00 00, while lists 0 and 2 give sixteen
            // bytes of kind 0.
            QCOMPARE(quint8(record.at(0)), quint8(9));
            QCOMPARE(int(record.at(2)), asked);
            if (asked == list) {
                QCOMPARE(record.toHex(' '),
                         (QByteArray("09 03 ") + QByteArray(1, char(asked)).toHex() + " 00 00 00 00"));
            } else {
                QCOMPARE(int(record.at(1)), 0);
                QCOMPARE(record.size(), 16);
            }
        }
    }

    void emptyListNamesAreChecked()
    {
        // Neither an unknown word nor a list's number is taken for a name. Comparing the whole of
        // m_lines also shows that nothing besides the two usage errors was reported.
        m_commands->enqueue(QStringLiteral("autoconf empty spare"));
        m_commands->enqueue(QStringLiteral("autoconf empty 2"));
        QCOMPARE(m_lines, (QStringList{"error usage: autoconf empty spare", "error usage: autoconf empty 2"}));
    }

    void updateStatesFollowThePolls_data()
    {
        // polled has one state per poll, percents one value for each poll that finds state 2, and
        // reported each state once. The first row polls nine times: two in state 1, five in state
        // 2 reading 0 to 100, two in state 4. Operations 3 copies twice, so ten polls read state 2
        // and the percentage starts again from 0, yet state 2 is reported once.
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("operations");
        QTest::addColumn<QList<int>>("polled");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("the engine's own panel") << int(EnginePanel) << 1 << QList<int>{1, 1, 2, 2, 2, 2, 2, 4, 4}
                                                << QList<int>{0, 25, 50, 75, 100} << QList<int>{1, 2, 4};
        QTest::newRow("a remote panel waits for it")
            << int(RemotePanel) << 1 << QList<int>{1, 1, 3, 3, 2, 2, 2, 2, 2, 4, 4} << QList<int>{0, 25, 50, 75, 100}
            << QList<int>{1, 3, 2, 4};
        QTest::newRow("firmware, then the configuration")
            << int(EnginePanel) << 3 << QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4}
            << QList<int>{0, 25, 50, 75, 100, 0, 25, 50, 75, 100} << QList<int>{1, 2, 4};
    }

    // The engine polls the overview once a second and shows each state it
    // reads: every state of the update, the wait for a remote panel among
    // them, lasts two of its polls, and the copying moves a quarter a poll.
    // The update goes no further between polls, however long they take.
    void updateStatesFollowThePolls()
    {
        QFETCH(int, panel);
        QFETCH(int, operations);
        QFETCH(QList<int>, polled);
        QFETCH(QList<int>, percents);
        QFETCH(QList<int>, reported);
        QByteArray request(1, char(panel));
        // The byte before the site's reference is not read.
        request.append(char(0)).append(char(operations)).append(char(0));
        // The 8 is the character count of the reference, so the two change together.
        request.append(char(8)).append("HRB-0042");
        fromEngine("panel-update-request", {{"request", 2}}, request);
        // State 1 is reported before any poll is sent, so the first poll already finds the update
        // under way.
        QTRY_VERIFY(m_lines.contains(QStringLiteral("update state 1 error=0")));

        QList<int> states;
        QList<int> copied;
        for (int i = 0; i < polled.size(); ++i) {
            const QByteArray overview = poll();
            QVERIFY(!overview.isEmpty());
            // Through quint8, a byte above 127 stays positive. Byte 11 is gathered in state 2
            // alone, so copied lines up with percents and not with polled.
            states << int(quint8(overview.at(2)));
            if (states.last() == 2)
                copied << int(quint8(overview.at(11)));
        }
        QCOMPARE(states, polled);
        QCOMPARE(copied, percents);
        QList<int> said;
        for (const QString &line : qAsConst(m_lines)) {
            // In "update state 1 error=0" the state is the third word, index 2.
            if (line.startsWith(QLatin1String("update state ")))
                said << line.section(QLatin1Char(' '), 2, 2).toInt();
        }
        QCOMPARE(said, reported);
    }

    // Stopped or aborted, an update stays where it ended, however often it
    // is polled; a commit ends the wait for it.
    void updateEndsStayPut_data()
    {
        // An empty command or a control of -1 means that the row does not use that way of ending
        // the update.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("state");
        QTest::newRow("stopped on error") << "update stop 6" << -1 << 6;
        QTest::newRow("aborted while checking") << "" << 0 << 7;
    }

    void updateEndsStayPut()
    {
        QFETCH(QString, command);
        QFETCH(int, control);
        QFETCH(int, state);
        QByteArray request(1, char(EnginePanel));
        // The same three bytes as in the polling test, with operations 1.
        request.append(QByteArray::fromHex("000100"));
        request.append(char(8)).append("HRB-0042");
        fromEngine("panel-update-request", {{"request", 2}}, request);
        if (!command.isEmpty())
            m_commands->enqueue(command);
        if (control >= 0)
            fromEngine("panel-update-request", {{"request", 4}}, QByteArray(1, char(control)));
        // Four polls are twice as many as a passing state lasts, so an update that still moved
        // would show another state.
        for (int i = 0; i < 4; ++i) {
            const QByteArray overview = poll();
            QVERIFY(!overview.isEmpty());
            QCOMPARE(int(quint8(overview.at(2))), state);
        }
    }

private:
    // Puts the request in at the link's signal, as though a frame had arrived, so the engine end
    // has nothing to send. The values are a copy, to which trailing bytes are added as one more
    // field before the payload is written.
    void fromEngine(const char *kindName, QVariantMap values, const QByteArray &trailing = QByteArray())
    {
        const PacketKind *kind = LkSpeakCodec::kindNamed(QLatin1String(kindName));
        QVERIFY(kind);
        if (!trailing.isEmpty())
            values.insert(QStringLiteral("trailing"), trailing);
        LkHeader header;
        header.function = quint32(kind->function);
        header.destination = EnginePanel;
        emit m_link->frameReceived(LinkFrame{RecordingEngineEnd::LkSpeakChannel,
                                             LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(*kind, values))});
    }

    // One overview poll of the engine's progress popup, and the
    // controller's answer to it: reply service, overview, then the state.
    QByteArray poll()
    {
        // The count is taken before asking, so that an answer that comes at once still shows as an
        // increase. QVERIFY cannot be used here, as it returns without a value; an empty array
        // stands for no answer within five seconds or an unfitting one, and callers check for it.
        const int before = m_engine->payloads(SystemManager).size();
        fromEngine("panel-update-request", {{"request", 3}});
        if (!QTest::qWaitFor([&] { return m_engine->payloads(SystemManager).size() > before; }, 5000))
            return QByteArray();
        const QByteArray answer = m_engine->payloads(SystemManager).last();
        // Twelve bytes are required because a caller reads index 11.
        return answer.size() >= 12 && quint8(answer.at(1)) == 3 ? answer : QByteArray();
    }

    int lineStartingWith(const QString &start) const
    {
        // Gives the first match or -1, so a caller must have seen it succeed before using the
        // result as an index.
        for (int i = 0; i < m_lines.size(); ++i) {
            if (m_lines.at(i).startsWith(start))
                return i;
        }
        return -1;
    }

    // Declared in the order init builds them, so the test object's own destruction would also take
    // them down users first.
    std::unique_ptr<RecordingEngineEnd> m_engine;
    std::unique_ptr<ControllerLink> m_link;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<SyncSession> m_session;
    std::unique_ptr<CommandInterpreter> m_commands;
    std::unique_ptr<AutoConfigService> m_autoConfig;
    std::unique_ptr<PanelUpdateService> m_update;
    QStringList m_lines;
};

// Needs no display, but does provide the event loop through which the waits let link traffic
// arrive.
QTEST_GUILESS_MAIN(tst_PanelSimUpdates)
#include "tst_panelsimupdates.moc"

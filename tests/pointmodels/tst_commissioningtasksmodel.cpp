/*
 * Drives a commissioning tasks model from scripted page values, handler singletons and emitted
 * client signals, then reads the result back through the model's roles. Page values take effect
 * when updateTasksInfo() is called, while connected-services replies and poll or IR signals reach
 * the model by themselves. What decides the row list (restriction mask, panel record, panel
 * number) is set before the model is built. The sources are process-wide singletons, so init()
 * puts them into a known state before each test and each data row. Time passes by advancing the
 * fake clock.
 */
#include "CommissioningPage.h"
#include "FakeClock.h"
#include "ScriptedSite.h"
#include "SentPackets.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/EngineFacts.h"
#include "core/PanelConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "pointmodels/FilterModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Model = CommissioningTasksModel;
using Setup = std::function<void()>;

// The engine's own panel number, given to the configuration in init(). Only a model for this panel
// is expected to list tasks 18 and 19.
constexpr quint8 Host = 2;
constexpr quint8 Remote = 6;

// Call this before building the model: the record decides whether tasks 16 and 17 are listed and
// whether the model sends connected-services requests. The other record fields keep their
// defaults.
void offerConnectedServices(quint8 panel)
{
    PanelRecord record;
    record.connectedServices = 1;
    PanelConfiguration::instance()->setPanelRecord(panel, record);
}

// Keeps the row order, so a comparison checks the order of the tasks as well as which ones are
// listed.
QList<int> listedTasks(const Model &tasks)
{
    QList<int> listed;
    for (int row = 0; row < tasks.rowCount(); ++row)
        listed << tasks.index(row).data(Model::TaskIndexRole).toInt();
    return listed;
}

// The status of the task as text: "-" when none is given.
QString statusText(const Model &tasks, int task)
{
    for (int row = 0; row < tasks.rowCount(); ++row) {
        const QModelIndex index = tasks.index(row);
        // Rows are matched by task index because a hidden task shifts those after it: with mask
        // 0x0001, task 3 stands in row 2.
        if (index.data(Model::TaskIndexRole).toInt() != task)
            continue;
        const QVariant status = index.data(Model::StatusRole);
        // An invalid variant means the source gave no usable value, which differs from a status of
        // false. A bool turns into "true" or "false", a time into its digits.
        return status.isValid() ? status.toString() : QStringLiteral("-");
    }
    // Kept apart from "-", so that a task missing from the list cannot pass for a listed one
    // without a status.
    return QStringLiteral("not listed");
}

// "panel/request" of every connected-services request sent.
QStringList connectedServicesRequests(const QSignalSpy &spy)
{
    QStringList requests;
    for (const QByteArray &packet : lkSpeakSent(spy)) {
        const QByteArray payload = lkSpeakPayload(packet);
        // The size is checked first, which keeps both byte reads in range. A payload of 0x1c 0x01
        // adds "1" to the list; other packets are skipped.
        if (payload.size() == 2 && quint8(payload.at(0)) == 0x1c)
            requests << QString::number(quint8(payload.at(1)));
    }
    return requests;
}

// Replaces a single engine fact, so a test can tell the installed object from the default, under
// which the buzzer task reads "false".
class BuzzerOff final : public EngineFacts
{
public:
    bool isBuzzerDisabled() const override { return true; }
};

} // namespace

// Lets a QVariant carry a Setup, as the test tables need for their columns. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

// The commissioning tasks of host panel 2 (and of remote panel 6): which
// rows a panel lists, each task's status from its source, and the
// connected-services state asked for on the fake clock.
class tst_CommissioningTasksModel final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // Runs before every data row too. Without the clearing, the poll that the "polling" row starts
    // on the host would still be there for "another panel polls", which expects "false".
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Host);
        // rowsOfThePanel() sets masks of its own; going back to 0 keeps them from hiding rows in
        // later tests.
        TeskGlobalConfig::instance()->setRestrictionMask(0);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        SingleDevicePollingHandler::instance()->clear();
        IRserviceHandler::instance()->clear();
        EngineFacts::install(nullptr);
    }

    // Also runs after a failed check, which leaves the test function early, so an installed facts
    // object is taken out in that case as well.
    void cleanup()
    {
        EngineFacts::install(nullptr);
        m_clock.reset();
    }

    void rowsOfThePanel_data()
    {
        QTest::addColumn<quint8>("panel");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("connectedServices");
        QTest::addColumn<QList<int>>("tasks");
        QTest::newRow("host panel") << Host << 0 << false
                                    << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19};
        QTest::newRow("remote panel") << Remote << 0 << false
                                      << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        QTest::newRow("mask 0x0001 hides the IR mode")
            << Host << 0x0001 << false << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19};
        // The mask has six bits set and six tasks drop out: 2, 3, 7, 9, 12 and 15.
        QTest::newRow("every mask") << Host << 0xC00F << false << QList<int>{0, 1, 4, 5, 6, 8, 10, 11, 13, 14, 18, 19};
        // Tasks 16 and 17 come with the panel record, even on a remote panel, whereas 18 and 19
        // stay away because this is not the host.
        QTest::newRow("connected services")
            << Remote << 0 << true << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    }

    void rowsOfThePanel()
    {
        QFETCH(quint8, panel);
        QFETCH(int, mask);
        QFETCH(bool, connectedServices);
        QFETCH(QList<int>, tasks);
        // Mask and record must be in place before the constructor runs, since this test does not
        // ask the model to update afterwards.
        TeskGlobalConfig::instance()->setRestrictionMask(quint16(mask));
        if (connectedServices)
            offerConnectedServices(panel);
        Model model(panel, nullptr);
        // Checks the model's indexes and signals against the item model contract, and turns a
        // violation into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(listedTasks(model), tasks);
        QVERIFY(!model.index(0).data(Qt::DisplayRole).toString().isEmpty());
        // The first row past the end must give an invalid value instead of reading beyond the
        // list.
        QVERIFY(!model.index(tasks.size(), 0).data(Model::TaskIndexRole).isValid());
        // The list is flat: an item has no child rows.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    // Each setup is stored as a function and run by the test after the model exists, so the status
    // has to come from a refresh and not from construction.
    void statusFromItsSource_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("status");
        // The lambda runs long after this call, so it copies both pointers. They refer to string
        // literals and key constants, which outlive the table.
        const auto flag = [](const char *name, const char *value) {
            return Setup([=] { CommissioningPage::setFlag(Host, name, QLatin1String(value)); });
        };
        QTest::newRow("nothing stored") << Setup([] {}) << 4 << "-";
        QTest::newRow("rate of rise 1") << flag(BucketKeys::rateOfRiseProc, "1") << 4 << "true";
        // Letter case does not matter for "FALSE", and in the next row a word such as "yes" counts
        // as on.
        QTest::newRow("rate of rise FALSE") << flag(BucketKeys::rateOfRiseProc, "FALSE") << 4 << "false";
        QTest::newRow("fast fault text") << flag(BucketKeys::fastFlt, "yes") << 5 << "true";
        // Stored the other way round: "0" is the mode on.
        QTest::newRow("fast logic stored 0") << flag(BucketKeys::fastLgc, "0") << 3 << "true";
        QTest::newRow("fast logic stored true") << flag(BucketKeys::fastLgc, "true") << 3 << "false";
        // Power-up and noisy device are inverted like fast logic: stored "false" shows "true", and
        // stored "1" shows "false".
        QTest::newRow("power-up stored false") << flag(BucketKeys::detPwrUp, "false") << 6 << "true";
        QTest::newRow("noisy device stored 1") << flag(BucketKeys::noisyDev, "1") << 7 << "false";
        QTest::newRow("RSM forced") << flag(BucketKeys::rsmforced, "true") << 9 << "true";
        // An empty text is treated as nothing stored and gives no status, not "false".
        QTest::newRow("poll 255 empty") << flag(BucketKeys::pollAddr255, "") << 15 << "-";
        // The timer is valid from 0 to 7200 inclusive. 0 is a real value and is shown, while 7201,
        // -5 and text give no status.
        QTest::newRow("timer 7200") << Setup([] { CommissioningPage::setTimer(Host, "7200"); }) << 8 << "7200";
        QTest::newRow("timer 0") << Setup([] { CommissioningPage::setTimer(Host, "0"); }) << 8 << "0";
        QTest::newRow("timer 7201") << Setup([] { CommissioningPage::setTimer(Host, "7201"); }) << 8 << "-";
        QTest::newRow("timer -5") << Setup([] { CommissioningPage::setTimer(Host, "-5"); }) << 8 << "-";
        QTest::newRow("timer text") << Setup([] { CommissioningPage::setTimer(Host, "soon"); }) << 8 << "-";
        // With nothing stored this task reports "false", unlike the rate of rise task, which then
        // has no status.
        QTest::newRow("no loop shut down") << Setup([] {}) << 0 << "false";
        QTest::newRow("loop 3 shut down") << Setup([] {
            ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning, BucketKeys::panelKey(Host, BucketKeys::loopShtDwn),
                                   "0001");
        }) << 0 << "true";
        QTest::newRow("polling") << Setup([] { SingleDevicePollingHandler::instance()->startPolling(Host, 2, 5); }) << 1
                                 << "true";
        QTest::newRow("another panel polls")
            << Setup([] { SingleDevicePollingHandler::instance()->startPolling(Remote, 2, 5); }) << 1 << "false";
        QTest::newRow("IR enabled") << Setup([] {
            IRserviceHandler::instance()->updateMode(Host, 0, 1, QBitArray(33));
        }) << 2 << "true";
        QTest::newRow("IR not reported") << Setup([] {}) << 2 << "false";
        QTest::newRow("download inhibited")
            << Setup([] { ScriptedSite::setValue(5, BucketKeys::panelKey(Host, BucketKeys::dwnInhib), "1"); }) << 11
            << "true";
        QTest::newRow("test equipment") << Setup([] {
            ScriptedSite::setValue(5, BucketKeys::panelKey(Host, BucketKeys::tstEqp), "1");
        }) << 13 << "true";
        QTest::newRow("buzzer on") << Setup([] {}) << 18 << "false";
        // The expected text is read from the singleton while the table is built, because init()
        // does not set it. A test that toggles it therefore has to toggle it back.
        QTest::newRow("network statistics")
            << Setup([] {}) << 19 << (LkNetworkStats::instance()->isRefreshEnabled() ? "true" : "false");
    }

    void statusFromItsSource()
    {
        QFETCH(Setup, setup);
        QFETCH(int, task);
        QFETCH(QString, status);
        Model model(Host, nullptr);
        // Attached before the setup runs, so it also records a refresh that the setup itself sets
        // off.
        QSignalSpy changed(&model, &Model::dataChanged);
        setup();
        model.updateTasksInfo();
        QCOMPARE(statusText(model, task), status);
        // A poll or IR mode announced refreshes the list already.
        QVERIFY(!changed.isEmpty());
        // The last signal is the one from updateTasksInfo(); it must span the whole list, from row
        // 0 to the final row.
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.last().at(1).toModelIndex().row(), model.rowCount() - 1);
    }

    void buzzerFromTheInstalledFacts()
    {
        // Declared ahead of the model so that it is destroyed after it. It is installed before the
        // model is built, as no update follows.
        BuzzerOff facts;
        EngineFacts::install(&facts);
        Model model(Host, nullptr);
        QCOMPARE(statusText(model, Model::DisableBuzzer), QStringLiteral("true"));
    }

    void networkStatisticsFollowTheToggle()
    {
        Model model(Host, nullptr);
        // Compared with its own earlier value, because the starting state of the statistics is not
        // fixed by init().
        const QString before = statusText(model, Model::NetworkStatsGathering);
        LkNetworkStats::instance()->toggleRefresh();
        model.updateTasksInfo();
        QVERIFY(statusText(model, Model::NetworkStatsGathering) != before);
        // Restores the shared setting for the tests that follow.
        LkNetworkStats::instance()->toggleRefresh();
    }

    void connectedServices_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("status");
        // The status is "false" unless the flag is on, the configuration is non-zero and the state
        // is 1. Then 0xFFFF stands for no time limit and gives "true", while another time is shown
        // as its number.
        QTest::newRow("for good") << "true" << 1 << 1 << 0xFFFF << "true";
        QTest::newRow("90 s") << "true" << 1 << 1 << 90 << "90";
        // A time of 0 is still shown as "0"; it does not turn the status into "false".
        QTest::newRow("no time") << "true" << 1 << 1 << 0 << "0";
        QTest::newRow("state 2") << "true" << 1 << 2 << 0xFFFF << "false";
        // The state is looked at before the time, so the 90 is not shown here.
        QTest::newRow("state 0") << "true" << 1 << 0 << 90 << "false";
        QTest::newRow("not configured") << "true" << 0 << 1 << 0xFFFF << "false";
        QTest::newRow("flag off") << "false" << 1 << 1 << 0xFFFF << "false";
        QTest::newRow("flag missing") << "" << 1 << 1 << 0xFFFF << "false";
    }

    void connectedServices()
    {
        QFETCH(QString, offered);
        QFETCH(int, configuration);
        QFETCH(int, state);
        QFETCH(int, time);
        QFETCH(QString, status);
        offerConnectedServices(Host);
        CommissioningPage::setFlag(Host, BucketKeys::connectedService, offered);
        Model model(Host, nullptr);
        // Off until the first reply comes.
        QCOMPARE(statusText(model, Model::ConnectedServiceAccess), QStringLiteral("false"));
        QCOMPARE(statusText(model, Model::ConnectedServiceControl), QStringLiteral("false"));
        SyncClient *client = SyncClient::instance();
        // The first state and time belong to access and vary by row. The second pair, fixed at 1
        // and 0xFFFF, belongs to control, so control depends on the flag and the configuration
        // alone.
        emit client->ConnectedServicesReply(Host, TC::cs_configuration(configuration), TC::cs_state(state),
                                            quint16(time), 7, 1, 0xFFFF, 7);
        QCOMPARE(statusText(model, Model::ConnectedServiceAccess), status);
        // The raw state is kept even where the status is "false": with the flag off, a reported
        // state of 1 is still returned as 1.
        QCOMPARE(model.accessState(), TC::cs_state(state));
        // The control pair has its own state and time.
        QCOMPARE(statusText(model, Model::ConnectedServiceControl),
                 QLatin1String(offered == "true" && configuration != 0 ? "true" : "false"));
        // Another panel's reply changes nothing.
        emit client->ConnectedServicesReply(Remote, 1, 1, 0xFFFF, 0, 1, 0xFFFF, 0);
        // In the "90 s" row, taking over the remote panel's 0xFFFF would turn "90" into "true".
        QCOMPARE(statusText(model, Model::ConnectedServiceAccess), status);
    }

    void connectedServicesAskedEvery30s()
    {
        offerConnectedServices(Host);
        // The spy has to exist before the model, which sends its first request during
        // construction.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        Model model(Host, nullptr);
        QCOMPARE(connectedServicesRequests(sent), QStringList{"1"});
        // Stopping one millisecond short and then adding it pins the interval exactly, from both
        // sides.
        m_clock->advance(Model::ConnectedServicesRefreshMs - 1);
        QCOMPARE(connectedServicesRequests(sent).size(), 1);
        m_clock->advance(1);
        QCOMPARE(connectedServicesRequests(sent), (QStringList{"1", "1"}));
        // No reply has been given so far, so this also shows that asking goes on without one.
        m_clock->advance(Model::ConnectedServicesRefreshMs);
        QCOMPARE(connectedServicesRequests(sent).size(), 3);
    }

    // The panel record is left unset on purpose, so a record that another test gave the host must
    // not survive init(). Three full intervals cover both the first request and the repeats.
    void noConnectedServicesNoRequest()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        Model model(Host, nullptr);
        m_clock->advance(3 * Model::ConnectedServicesRefreshMs);
        QVERIFY(connectedServicesRequests(sent).isEmpty());
    }

    void refreshOnPollAndIrSignals_data()
    {
        QTest::addColumn<Setup>("signal");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("poll stopped here")
            << Setup([] { emit SingleDevicePollingHandler::instance()->singleDevicePollingStopped(Host); }) << 1;
        // For a stopped poll, 255 addresses all panels, so the host's model refreshes too.
        QTest::newRow("poll stopped everywhere")
            << Setup([] { emit SingleDevicePollingHandler::instance()->singleDevicePollingStopped(255); }) << 1;
        QTest::newRow("poll stopped elsewhere")
            << Setup([] { emit SingleDevicePollingHandler::instance()->singleDevicePollingStopped(Remote); }) << 0;
        QTest::newRow("poll started here")
            << Setup([] { emit SingleDevicePollingHandler::instance()->singleDevicePollingStarted(Host, 2, 5); }) << 1;
        QTest::newRow("poll started elsewhere")
            << Setup([] { emit SingleDevicePollingHandler::instance()->singleDevicePollingStarted(Remote, 2, 5); })
            << 0;
        QTest::newRow("IR here") << Setup([] { emit IRserviceHandler::instance()->irModeChanged(Host); }) << 1;
        // Unlike with a stopped poll, 255 is not taken as all panels here, and no refresh is
        // expected.
        QTest::newRow("IR everywhere") << Setup([] { emit IRserviceHandler::instance()->irModeChanged(255); }) << 0;
    }

    void refreshOnPollAndIrSignals()
    {
        QFETCH(Setup, signal);
        QFETCH(int, refreshes);
        Model model(Host, nullptr);
        QSignalSpy changed(&model, &Model::dataChanged);
        // The signal is emitted directly, without changing the handler's own state, so the count
        // shows nothing but the model's reaction: one dataChanged for a refresh.
        signal();
        QCOMPARE(changed.count(), refreshes);
    }

    void onlyTheHighlightIsWritable()
    {
        Model model(Host, nullptr);
        QSignalSpy changed(&model, &Model::dataChanged);
        const QModelIndex first = model.index(0);
        const QString name = first.data(Qt::DisplayRole).toString();
        QVERIFY(!model.setData(first, QStringLiteral("renamed"), Qt::DisplayRole));
        QCOMPARE(first.data(Qt::DisplayRole).toString(), name);
        // An invalid index is refused even for the writable role. Neither refused write may
        // announce a change, which the count of 0 confirms.
        QVERIFY(!model.setData(QModelIndex(), true, Model::HighlightRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!first.data(Model::HighlightRole).toBool());
        QVERIFY(model.setData(first, true, Model::HighlightRole));
        QVERIFY(first.data(Model::HighlightRole).toBool());
        QCOMPARE(changed.count(), 1);
        // The item is flagged editable although setData() turns down the display text.
        QVERIFY(model.flags(first) & Qt::ItemIsEditable);
    }

    void rsmForcedAnnouncedOnEveryFill()
    {
        Model model(Host, nullptr);
        // Attached after construction, so just the two updates below are counted. Each carries the
        // newly stored value as its argument.
        QSignalSpy forced(&model, &Model::RSMForcedDataUpdated);
        CommissioningPage::setFlag(Host, BucketKeys::rsmforced, "1");
        model.updateTasksInfo();
        CommissioningPage::setFlag(Host, BucketKeys::rsmforced, "0");
        model.updateTasksInfo();
        QCOMPARE(forced.count(), 2);
        QCOMPARE(forced.at(0).at(0).toBool(), true);
        QCOMPARE(forced.at(1).at(0).toBool(), false);
    }

    void staysConsistentThroughPageUpdates()
    {
        Model model(Host, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The test makes this connection itself; from here on a page notification refills the
        // model without a direct call.
        BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, &model,
                                                       [&model] { model.updateTasksInfo(); });
        // Flag and timer are both stored before the single notification, so one refill has to pick
        // up both. Pass 3 stores "1" and 300 and expects "true" and "300".
        for (int update = 0; update < 5; ++update) {
            CommissioningPage::setFlag(Host, BucketKeys::rateOfRiseProc, update % 2 ? "1" : "0");
            CommissioningPage::setTimer(Host, QString::number(update * 100));
            ScriptedSite::notifyBucket(SC_SyncPageIDS::eCommissioning);
            QCOMPARE(statusText(model, Model::RateOfRise), QLatin1String(update % 2 ? "true" : "false"));
            QCOMPARE(statusText(model, Model::DisableNonLedOutputs), QString::number(update * 100));
        }
    }

    // The filter model keeps one tasks model per panel and relays its
    // sounder RSM announcements.
    void filterModelBuildsOnePerPanel()
    {
        FilterModel filters(nullptr, false);
        QSignalSpy relay(&filters, &FilterModel::CommissioningRSMForcedDataUpdated);
        // The panel is chosen first, because the reset builds or refreshes the model of the
        // selected panel.
        filters.selectedPanel = Host;
        filters.resetCommissioningTasksModel();
        const CommissioningTasksModel *first = filters.commissioningTasksModel();
        QVERIFY(first);
        QCOMPARE(first->panel(), Host);
        QSignalSpy refreshed(first, &Model::dataChanged);
        filters.resetCommissioningTasksModel();
        // The second reset for the same panel returns the same object and refreshes it once
        // instead of building another.
        QCOMPARE(filters.commissioningTasksModel(), first);
        QCOMPARE(refreshed.count(), 1);
        // Used as a baseline, since the exact number of announcements up to here is not part of
        // the check.
        const int relayed = relay.count();
        QVERIFY(relayed >= 1);

        filters.selectedPanel = Remote;
        filters.resetCommissioningTasksModel();
        QCOMPARE(filters.commissioningTasksModel()->panel(), Remote);
        // A remote panel without connected services lists tasks 0 to 15 and nothing more.
        QCOMPARE(filters.commissioningTasksModel()->rowCount(), 16);
        CommissioningPage::setFlag(Remote, BucketKeys::rsmforced, "1");
        filters.commissioningTasksModel()->updateTasksInfo();
        // Shows that the second panel's model is connected to the relay as well, not just the
        // first one built.
        QVERIFY(relay.count() > relayed);
        QCOMPARE(relay.last().at(0).toBool(), true);
    }
};

// Runs on a core application, so the test needs no display.
QTEST_GUILESS_MAIN(tst_CommissioningTasksModel)
#include "tst_commissioningtasksmodel.moc"

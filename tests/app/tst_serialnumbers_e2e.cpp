#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ReportSetup.h"
#include "WaitUntil.h"
#include "reports/AUK_30113.h"
#include "reports/DeviceSerialModel.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"

#include <QtTest>

namespace {

using M = DeviceSerialModel;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;

// The row of a device's address in the list; -1 when it is not listed.
int rowOfPoint(const M *list, quint8 point)
{
    for (int row = 0; row < list->recordCount(); ++row) {
        if (list->record(row).point.point == point)
            return row;
    }
    return -1;
}

QString cell(const M *list, int row, int role)
{
    return list->index(row, 0).data(role).toString();
}

} // namespace

// The serial numbers report of a loop against the controller emulator: it
// walks the loop's devices one by one, marks the device whose number the
// controller reports changed, and saves the list.
class tst_SerialNumbersEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportListsTheLoop();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_SerialNumbersEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("user 7 7777 11"));
    m_controller.command(QStringLiteral("serial mismatch 3"));
    m_controller.command(QStringLiteral("serial silent 4"));
    m_controller.command(QStringLiteral("initialising 1 2 5"));
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools initialising 1/2/5 on"), from) >= 0);
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
}

// Every device of the loop once, the changed one marked, the silent and
// the starting one told apart, all three in the mismatched list; Save
// writes an "SN" file.
void tst_SerialNumbersEndToEnd::reportListsTheLoop()
{
    ReportSetup reports(PanelConfiguration::Csv);
    PageStack::instance()->showMainScreen(false);
    auto *screen = new AUK_30113(Panel, Loop, nullptr);
    PageStack::instance()->push(screen);
    M *all = screen->allDevicesModel();
    QVERIFY(waitUntil([all] { return !all->isWalking(); }, 60000));
    QVERIFY(all->rowCount() > 4);
    for (int row = 0; row < all->recordCount(); ++row)
        QCOMPARE(int(all->record(row).point.point), row + 1);

    const int changed = rowOfPoint(all, 3);
    QCOMPARE(cell(all, changed, M::MismatchMarkRole), QString(QChar(M::MismatchMark)));
    QVERIFY(cell(all, changed, M::ConfiguredSerialRole) != cell(all, changed, M::RealSerialRole));
    const int silent = rowOfPoint(all, 4);
    QCOMPARE(cell(all, silent, M::RealSerialRole), QStringLiteral("-"));
    QCOMPARE(cell(all, silent, M::RealStatusRole),
             QCoreApplication::translate("DeviceSerialModel", "_NO_RESPONSE_12_CHAR"));
    const int starting = rowOfPoint(all, 5);
    QCOMPARE(cell(all, starting, M::MismatchMarkRole), QStringLiteral("?"));
    QCOMPARE(cell(all, starting, M::RealStatusRole),
             QCoreApplication::translate("DeviceSerialModel", "_INITIALISING_12_CHAR"));
    QCOMPARE(cell(all, rowOfPoint(all, 1), M::ConfiguredSerialRole), cell(all, rowOfPoint(all, 1), M::RealSerialRole));

    const M *mismatched = screen->mismatchedModel();
    // The starting device reports no number yet: it differs too.
    QCOMPARE(mismatched->rowCount(), 3);
    QVERIFY(rowOfPoint(mismatched, 3) >= 0);
    QVERIFY(rowOfPoint(mismatched, 4) >= 0);

    auto *save = namedChild(namedChild<AUK_90006>(screen, "lozengeBar"), "leftButton");
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(waitUntil([] { return !ReportSetup::files().isEmpty(); }, 30000));
    const QString file = ReportSetup::files().first();
    QVERIFY2(file.startsWith(QLatin1String("SN")), qPrintable(file));
    QFile saved(QDir(ReportSetup::usbDirectory()).filePath(file));
    QVERIFY(waitUntil([&saved] { return saved.size() > 0; }));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count(QByteArray("\xE2\x98\xB9")), 1);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_serialnumbers_e2e", argv[0], [] {
        tst_SerialNumbersEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_serialnumbers_e2e.moc"

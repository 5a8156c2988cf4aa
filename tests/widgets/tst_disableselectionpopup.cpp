/*
 * Opens the selection popup AUK_40009 over a small list model, works it with key presses and
 * clicks, and checks the packets that SyncClient emits and the page that ends up on top. The
 * helpers build the list, push the popup and boil the sent requests down to short texts that can
 * be compared. PageStack, SyncClient and TeskGlobalConfig are process-wide singletons, so init()
 * sets the configuration and the page underneath again before each test and each data row. A test
 * that looks at traffic starts its packet spy before it opens the popup, then chooses, presses a
 * key and reads the spy. The model has to outlive the popup's use of it, except where a test
 * destroys or changes it on purpose.
 */
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40009.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Item data roles under which listOf() stores its values. The enum is unscoped so that its names
// convert to the int that setData() takes.
enum Role : int { PanelRole = 33, ZoneRole = 34, PointRole = 65 };

// One list row before it becomes a model item. The panel is a QVariant and not a number so that a
// row can also carry no panel, or a text such as "-", as zoneRoadSkipsRowsWithoutPanel() needs.
struct Row
{
    QVariant panel;
    quint8 zone;
    quint8 point;
};

// A list as the event and status screens give it: panel, zone and point
// address of each row, the points on loop 1.
std::unique_ptr<QStandardItemModel> listOf(const QVector<Row> &rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (const Row &row : rows) {
        // appendRow() below hands the item to the model, which deletes it, so the raw pointer
        // needs no delete here.
        auto *item = new QStandardItem(QStringLiteral("row"));
        item->setData(row.panel, PanelRole);
        // The cast makes the variant hold an unsigned int; a bare quint8 would be stored as an
        // unsigned char, a different variant type.
        item->setData(uint(row.zone), ZoneRole);
        item->setData(QVariant::fromValue(PointIndividualAddress(12, 1, 0, row.point)), PointRole);
        model->appendRow(item);
    }
    return model;
}

// Builds one row per entry of panels, all in zone 1, with points numbered from 1. The point number
// is cut to eight bits: the 256th row gets point 0 and the 257th point 1 again. In longer lists
// the addresses therefore repeat, so a test on them can count entries but not tell the points
// apart.
std::unique_ptr<QStandardItemModel> rowsOfPanels(const QVector<int> &panels)
{
    QVector<Row> rows;
    for (int i = 0; i < panels.size(); ++i)
        rows.append(Row{panels.at(i), 1, quint8(i + 1)});
    return listOf(rows);
}

// The name at index count - 1 is the last page pushed. With an empty stack the index is -1, and
// value() then gives an empty string instead of reading out of range.
QString topPage()
{
    return PageStack::instance()->pageNames().value(PageStack::instance()->count() - 1);
}

AUK_90003 *choice(const AUK_40009 *popup, const char *name)
{
    return namedChild<AUK_90003>(popup, name);
}

// The points sent to each panel, summed over the requests: "1:1000 2:1000".
QString entriesByPanel(const QVector<SentDisablement> &sent)
{
    // The map sorts by panel, so the text does not depend on the order of sending, and operator[]
    // starts a new panel at 0. Requests of 600 points for panel 2, 1000 for panel 1 and 400 for
    // panel 2 give "1:1000 2:1000".
    QMap<int, int> entries;
    for (const SentDisablement &request : sent)
        entries[request.panel] += request.entries;
    QStringList panels;
    for (auto panel = entries.cbegin(); panel != entries.cend(); ++panel)
        panels << QStringLiteral("%1:%2").arg(panel.key()).arg(panel.value());
    return panels.join(QLatin1Char(' '));
}

} // namespace

// The disable and enable selection popup: its 34 types, its count, the
// hand-back and self-acting modes and what each road sends.
class tst_DisableSelectionPopup : public WidgetTest
{
    Q_OBJECT

private:
    // The page that stays on the stack below the popup under test. It accounts for the count of 1
    // that tests expect once the popups are closed.
    std::unique_ptr<PageUnderPopups> m_page;

    // Opens the popup for the given row and leaves it on top of the stack. The persistent index
    // follows its row when others are removed and turns invalid when the row or the model goes,
    // which the tests of vanished rows rely on. A count of -1 stands for no count: the popup then
    // sends by itself, while a given count makes it hand the choice back. The popup is created
    // without a parent, and the tests do not delete it.
    static AUK_40009 *pushed(int type, const QModelIndex &index, int count = -1, bool flag = true)
    {
        auto *popup = new AUK_40009(type, QPersistentModelIndex(index), flag, count, TC::eUnacceptedFaults, nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    // Runs before each data row too. This matters for the header layout, which zoneWildcard()
    // changes to 600 and which would otherwise carry over into the tests after it.
    void init()
    {
        TeskGlobalConfig::instance()->setConnectionNodeNumber(5);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    // Expected texts and request for each type. The columns here must stay in the order in which
    // the values are streamed in at the end.
    void typeTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selectedText");
        QTest::addColumn<QString>("key");
        // Function and direction of the disable request; a signalling type
        // gives its status command as the function and no direction.
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("direction");

        const QString point = QStringLiteral("_SELECTED_POINT_303_32_BODYTEXTSTYLE");
        const QString zone = QStringLiteral("_SELECTED_ZONE_303_32_BODYTEXTSTYLE");
        const QString panel = QStringLiteral("_SELECTED_PANEL_303_32_BODYTEXTSTYLE");
        const QString disable = QStringLiteral("_DISABLE_POPUPSK");
        const QString enable = QStringLiteral("_ENABLE_POPUPSK");
        struct Expected
        {
            const char *title;
            QString selected;
            QString key;
            int function;
            int direction;
        };
        // The position in this list is the type number: the first entry is type 0 and
        // "_SIGNALLING_ALL_POPUPTITLE" is type 17. Inserting or moving an entry shifts the number
        // of those after it. A direction of -1 marks the signalling types for typeTable().
        const QVector<Expected> table{
            {"_FIRES_POPUPTITLE", point, enable, 0, 3},
            {"_FIRES_POPUPTITLE", point, disable, 1, 3},
            {"_FIRES_POPUPTITLE", zone, enable, 0, 3},
            {"_FIRES_POPUPTITLE", zone, disable, 1, 3},
            {"_GENERAL_FIRE_WARNINGS_POPUPTITLE", point, disable, 1, 3},
            {"_GENERAL_FAULTS_POPUPTITLE", point, disable, 1, 3},
            {"_GENERAL_DISABLES_POPUPTITLE", point, enable, 0, 3},
            {"_GENERAL_DISABLES_POPUPTITLE", zone, enable, 0, 3},
            {"_GENERAL_TEST_POPUPTITLE", point, disable, 1, 3},
            {"_PANEL_FIRE_WARNINGS_POPUPTITLE", point, disable, 1, 3},
            {"_PANEL_MAINS_POPUPTITLE", point, disable, 1, 3},
            {"_PANEL_SYSTEM_FAULT_POPUPTITLE", point, disable, 1, 3},
            {"_PANEL_DAYNIGHT_MODE_POPUPTITLE", point, disable, 1, 3},
            {"_SOUNDERS_ALL_POPUPTITLE", point, disable, 1, 2},
            {"_SOUNDERS_ACTIVE_POPUPTITLE", point, disable, 1, 2},
            {"_SOUNDERS_FAULTS_POPUPTITLE", point, disable, 1, 2},
            {"_SOUNDERS_DISABLES_POPUPTITLE", point, enable, 0, 2},
            {"_SIGNALLING_ALL_POPUPTITLE", panel, disable, 0, -1},
            {"_SIGNALLING_ACTIVE_POPUPTITLE", panel, disable, 0, -1},
            {"_SIGNALLING_FAULTS_POPUPTITLE", panel, disable, 0, -1},
            {"_SIGNALLING_DISABLES_POPUPTITLE", panel, enable, 3, -1},
            {"_PROTECTION_ALL_POPUPTITLE", point, disable, 1, 3},
            {"_PROTECTION_ACTIVE_POPUPTITLE", point, disable, 1, 3},
            {"_PROTECTION_FAULTS_POPUPTITLE", point, disable, 1, 3},
            {"_PROTECTION_DISABLES_POPUPTITLE", point, enable, 0, 3},
            {"_CONTROLS_ALL_POPUPTITLE", point, disable, 1, 2},
            {"_CONTROLS_ACTIVE_POPUPTITLE", point, disable, 1, 2},
            {"_CONTROLS_FAULTS_POPUPTITLE", point, disable, 1, 2},
            {"_CONTROLS_DISABLES_POPUPTITLE", point, enable, 0, 2},
            {"_ZONE_FIRE_WARNINGS_POPUPTITLE", point, disable, 1, 3},
            {"_DEVICE_DATES_POPUPTITLE", point, disable, 1, 3},
            {"_DEVICE_DATES_POPUPTITLE", point, disable, 1, 3},
            {"_DEVICE_DATES_POPUPTITLE", point, disable, 1, 3},
            {"_DEVICE_DATES_POPUPTITLE", point, disable, 1, 3},
            // Beyond the table: the form's texts, disabling points.
            {"_DISABLE_ON_POPUPTITLE", point, disable, 1, 3},
        };
        // One more than TypeCount, because the last entry tests the first number past the popup's
        // own types. Adding a type to the popup without an entry here fails at this point.
        QCOMPARE(table.size(), AUK_40009::TypeCount + 1);
        for (int type = 0; type < table.size(); ++type) {
            const Expected &row = table.at(type);
            QTest::addRow("type %d", type)
                << type << QString::fromLatin1(row.title) << row.selected << row.key << row.function << row.direction;
        }
    }

    // Opens the popup on a single row with panel 4, zone 9 and point 21, checks its texts, then
    // presses the left key without choosing anything. What is sent is therefore the default
    // choice, the selected item.
    void typeTable()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, selectedText);
        QFETCH(QString, key);
        QFETCH(int, function);
        QFETCH(int, direction);
        auto model = listOf({{4, 9, 21}});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(type, model->index(0, 0));
        QCOMPARE(popup->title(), title);
        QCOMPARE(choice(popup, "selectedItem")->text(), selectedText);
        QVERIFY(choice(popup, "selectedItem")->isChecked());
        QCOMPARE(popup->leftButtonText(), key);
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));

        pressLeftKey(popup);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        const QByteArray payload = lkSpeakPayload(sent.first());
        // Signalling types send a four-byte payload that is no disablement, so the checks further
        // down do not apply to them. The function is written as two hex digits: 3 for type 20
        // gives "03 08 01 ff".
        if (direction < 0) {
            QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
            // The status update request for the selected row's panel, mode 8.
            QCOMPARE(payload.toHex(' '), QByteArray::number(function, 16).rightJustified(2, '0') + " 08 01 ff");
            return;
        }
        QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
        const QVector<SentDisablement> requests = disablementsSent(packets);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().function, function);
        QCOMPARE(requests.first().direction, direction);
        QCOMPARE(requests.first().panel, 4);
        // The road is taken from the expected text, so types 2, 3 and 7 count as zone types. Byte
        // 5 of the payload tells the two apart: 3 for a zone, 0 for a point.
        const bool zoneRoad = selectedText.contains(QLatin1String("ZONE"));
        QCOMPARE(quint8(payload.at(5)), quint8(zoneRoad ? 3 : 0));
    }

    void allLineCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a count given") << 7 << 3 << "_ALL_303_32_BODYTEXTSTYLE (7)";
        QTest::newRow("the model's rows") << -1 << 12 << "_ALL_303_32_BODYTEXTSTYLE (12)";
    }

    // A given count wins over the model: 7 is shown although the list has 3 rows. With -1 the
    // popup counts the rows itself and shows 12.
    void allLineCount()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, shown);
        auto model = rowsOfPanels(QVector<int>(rows, 1));
        AUK_40009 *popup = pushed(5, model->index(1, 0), count);
        QCOMPARE(choice(popup, "allItem")->text(), shown);
    }

    // With a count the choice goes back to the list screen, which replaces
    // the popup with its own progress popup.
    void handBack_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("selected item") << false;
        QTest::newRow("all items") << true;
    }

    // Opened with a count, the popup answers the left key with its selectedItem signal and sends
    // no packet. It also stays on top, since closing or replacing it is left to the receiver of
    // the signal.
    void handBack()
    {
        QFETCH(bool, all);
        auto model = rowsOfPanels({1, 2, 3});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(5, model->index(1, 0), 7);
        QSignalSpy chosen(popup, &AUK_40009::selectedItem);
        // The selected item is checked from the start, so a click is needed only for the other
        // choice, and that click must uncheck the first.
        if (all)
            QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        QCOMPARE(choice(popup, "selectedItem")->isChecked(), !all);
        pressLeftKey(popup);
        QCOMPARE(chosen.count(), 1);
        // The index is the row the popup was opened on, also when all items were chosen. The
        // receiver has to look at the third argument, which is true for the selected item and
        // false for all.
        QCOMPARE(chosen.first().at(0).value<QPersistentModelIndex>(), QPersistentModelIndex(model->index(1, 0)));
        QCOMPARE(chosen.first().at(1).value<TC::eFaultsLevel>(), TC::eUnacceptedFaults);
        QCOMPARE(chosen.first().at(2).toBool(), !all);
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_40009"));
    }

    void cancelSendsNothing()
    {
        auto model = rowsOfPanels({1});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(1, model->index(0, 0));
        pressRightKey(popup);
        // Just the page from init() is left: the popup is closed and no progress popup has taken
        // its place.
        QCOMPARE(PageStack::instance()->count(), 1);
        QVERIFY(lkSpeakSent(packets).isEmpty());
    }

    // The list of disablements enables every point although its road is
    // the disable one.
    void disablementsListEnablesAll()
    {
        // Three points of one panel must go out as a single request with three entries and
        // function 0, and the progress popup must show the same three as pending.
        auto model = rowsOfPanels({3, 3, 3});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(6, model->index(0, 0));
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        pressLeftKey(popup);
        const QVector<SentDisablement> requests = disablementsSent(packets);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().function, 0);
        QCOMPARE(requests.first().panel, 3);
        QCOMPARE(requests.first().entries, 3);
        QCOMPARE(labelText(PageStack::instance(), "pendingCount"), QStringLiteral("0003"));
    }

    // Points of panels 5, 2, 5: one list per panel, the lower panel first.
    void oneListPerPanel()
    {
        auto model = rowsOfPanels({5, 2, 5});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(1, model->index(0, 0));
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        pressLeftKey(popup);
        // The first and third rows share panel 5 and are merged into one list of two points,
        // although the row of panel 2 lies between them.
        QCOMPARE(pointsByPanel(disablementsSent(packets)), QStringLiteral("2:1 5:2"));
    }

    // Every row of a list too long for one turn: the rows are gathered a
    // slice a turn once the progress popup is up, and every point goes out
    // once, one list per panel, whatever happens meanwhile: the popup
    // cancelled, or the list's rows changing under it.
    void longListGatheredAcrossTurns_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("popup cancelled") << "popup cancelled";
        QTest::newRow("a row removed") << "a row removed";
        QTest::newRow("the list reset") << "the list reset";
    }

    void longListGatheredAcrossTurns()
    {
        QFETCH(QString, meanwhile);
        constexpr int Rows = 2000;
        QVector<int> panels;
        // Even rows go to panel 1 and odd rows to panel 2, which makes 1000 points for each and
        // mixes the panels throughout the list.
        for (int row = 0; row < Rows; ++row)
            panels << 1 + row % 2;
        auto model = rowsOfPanels(panels);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(1, model->index(0, 0));
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        pressLeftKey(popup);
        QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
        // The touch returns before the rows are all read.
        QVERIFY(lkSpeakSent(packets).isEmpty());
        if (meanwhile == QLatin1String("popup cancelled")) {
            QPointer<AUK_40062> progress;
            // More than one popup of this class may hang below the stack, so the one on top is
            // picked. The QPointer turns null when that popup is deleted, which may need further
            // turns of the event loop; hence the waiting check after the key press.
            for (AUK_40062 *shown : PageStack::instance()->findChildren<AUK_40062 *>()) {
                if (PageStack::instance()->isTop(shown))
                    progress = shown;
            }
            pressRightKey(progress);
            QTRY_VERIFY(progress.isNull());
        }
        // The last row, 1999, belongs to panel 2. The expected text still has 1000 points for that
        // panel, so a row removed after OK must be sent all the same; the same holds for the whole
        // list when clear() empties it.
        if (meanwhile == QLatin1String("a row removed"))
            model->removeRow(Rows - 1);
        if (meanwhile == QLatin1String("the list reset"))
            model->clear();
        // Runs the event loop until the totals match or the wait times out. The further turn and
        // second comparison below catch points sent again after the totals were reached.
        QTRY_COMPARE(entriesByPanel(disablementsSent(packets)), QStringLiteral("1:1000 2:1000"));
        QCoreApplication::processEvents();
        QCOMPARE(entriesByPanel(disablementsSent(packets)), QStringLiteral("1:1000 2:1000"));
    }

    void zoneWildcard_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("channel");
        // Every address of the channel travels as 31 in layout 0's numerical
        // form, as 255 in layout 1.
        QTest::newRow("header layout 0") << 0 << QByteArray("f7 1f");
        QTest::newRow("header layout 1") << 600 << QByteArray("f7 ff");
    }

    // The selected zone as one wildcard: its panel and zone, and a zone map
    // of 31 bytes with only the first bit set.
    void zoneWildcard()
    {
        // The second row, zone 4 of panel 6, is not selected and must not show up in the packet.
        // The layout is set before the key press because it decides how the channel is written.
        QFETCH(int, layout);
        QFETCH(QByteArray, channel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        auto model = listOf({{2, 9, 1}, {6, 4, 2}});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(3, model->index(0, 0));
        pressLeftKey(popup);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        // In the expected bytes 02 is the panel and 09 the zone of the first row. The closing 01
        // is the first byte of the zone map, and the 30 zero bytes added here bring the map to 31.
        const QByteArray expected =
            hex((QByteArray("64 04 01 03 01 03 02 ") + channel + " ff 7f 00 00 fc 09 f1 01").constData())
            + QByteArray(30, '\0');
        QCOMPARE(lkSpeakPayload(sent.first()).toHex(' '), expected.toHex(' '));
    }

    // Rows without a panel name no zone: they are left out, not sent for
    // panel 0.
    void zoneRoadSkipsRowsWithoutPanel()
    {
        // An empty variant and the text "-" both give 0 when read as a number, so without the
        // skipping there would be a request for panel 0. The one packet expected carries panel 6
        // in byte 6 of its payload.
        auto model = listOf({{QVariant(), 4, 1}, {6, 4, 2}, {QStringLiteral("-"), 5, 3}});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(2, model->index(1, 0));
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        pressLeftKey(popup);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(quint8(lkSpeakPayload(sent.first()).at(6)), quint8(6));
    }

    // The list holds panel 3 alone, so the address 255 shows that the request is a broadcast and
    // not built from the rows. That address is read from byte 4 of the whole packet, not of the
    // payload. The second payload byte is 09 here, where typeTable() expects 08 for a selected
    // panel.
    void signallingAllPanels()
    {
        auto model = rowsOfPanels({3});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(18, model->index(0, 0), -1, false);
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
        pressLeftKey(popup);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(lkSpeakPayload(sent.first()).toHex(' '), QByteArray("00 09 01 ff"));
        // Addressed to every panel.
        QCOMPARE(quint8(sent.first().at(4)), quint8(255));
        QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
        // The broadcast counts as one finished task with nothing pending, so the progress popup
        // already offers Close, and pressing it leaves just the page from init().
        QCOMPARE(labelText(PageStack::instance(), "pendingCount"), QStringLiteral("0000"));
        QCOMPARE(labelText(PageStack::instance(), "taskCount"), QStringLiteral("0001"));
        auto *progress = PageStack::instance()->findChild<BasePopup *>(QStringLiteral("AUK_40008"));
        QCOMPARE(progress->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(progress);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The list's model gone while the popup was open: OK closes it and
    // sends nothing.
    void modelGoneSendsNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("point road") << 1;
        QTest::newRow("zone road") << 3;
        QTest::newRow("signalling road") << 17;
    }

    // Goes through the point, zone and signalling roads, as each has its own way of sending. The
    // final count of 1 means that no progress popup opens either, unlike in selectedRowGone(),
    // where the model still exists.
    void modelGoneSendsNothing()
    {
        QFETCH(int, type);
        auto model = rowsOfPanels({1, 2});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(type, model->index(0, 0));
        // Destroys the model while the popup is open, which makes the popup's persistent index
        // invalid.
        model.reset();
        pressLeftKey(popup);
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The selected row removed: the progress popup opens with nothing sent.
    void selectedRowGone()
    {
        auto model = rowsOfPanels({1, 2});
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40009 *popup = pushed(1, model->index(0, 0));
        // The popup's index belongs to this row and turns invalid; it does not move on to the row
        // that takes its place, so the point of panel 2 must not be sent.
        model->removeRow(0);
        pressLeftKey(popup);
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("point") << 1 << "AUK_40009_point";
        QTest::newRow("zone") << 3 << "AUK_40009_zone";
        QTest::newRow("panel") << 18 << "AUK_40009_panel";
    }

    void screenshots()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        // Has to be loaded before the page and popup are built, and stays loaded until the test
        // ends.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page from init() was built before the English texts were there. It is dropped first
        // and then rebuilt, because assigning the new page directly would create it while the old
        // one still existed.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        auto model = rowsOfPanels(QVector<int>(12, 1));
        pushed(type, model->index(0, 0));
        // An empty string means that no text problem was found; otherwise the failure message
        // shows what was.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

// The test class with its Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// below, after the class, for its meta-object code to be compiled.
QTEST_MAIN(tst_DisableSelectionPopup)
#include "tst_disableselectionpopup.moc"

/*
 * Holds what the events summaries share: the viewer the keys act on, the way its middle card is
 * found, and the requests and reports started from there. The accept key works on the viewer last
 * given to setCurrentViewer, so that call has to come first. Disabling takes two steps:
 * showDisableSelection puts up the choice, and for a counted list the popup's signal then brings
 * row, fault level and one-or-all flag to buildAndSendIndividualDisablePoints, which groups the
 * points by panel and sends them. Saved lists go through saveListReport, with rows from a fresh
 * faults query or from a model the subclass already holds.
 */
#include "screens/status/EventsSummaryCommon.h"

#include "core/ChannelKind.h"
#include "core/SC_Timer.h"
#include "eventlog/EventLogQueries.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"
#include "listscreens/JumpToCard.h"
#include "listscreens/StatusViewer.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "screens/popups/AUK_40007.h"
#include "screens/popups/AUK_40009.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"
#include "widgets/AUK_90022.h"

#include <QListView>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int DisableDirection = 3;

using R = EventLogQueryModel;

} // namespace

// With trackViewerOnActivate false the subclass must call setCurrentViewer itself.
// EventsSummaryGeneralPanel needs it so: its activation slots compare currentViewer() with the
// list clicked to tell a switch from a second click.
EventsSummaryCommon::EventsSummaryCommon(bool trackViewerOnActivate, int accessLevel, int userLevel, int functionMask,
                                         QWidget *parent, bool counterTitleBox)
    : AUK_10014(accessLevel, userLevel, parent, counterTitleBox)
    , m_trackViewerOnActivate(trackViewerOnActivate)
    , m_functionMask(functionMask)
    , m_saveTimer(SC_Timer::create(this))
{
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &SC_Timer::timeout, this, &EventsSummaryCommon::saveEventLog);
    setObjectName(QStringLiteral("EventsSummaryCommon"));
    // The popup's selectedItem signal carries this type, and Qt must know it by name to pass it
    // through a queued connection.
    qRegisterMetaType<TC::eFaultsLevel>("TC::eFaultsLevel");
}

EventsSummaryCommon::~EventsSummaryCommon()
{
    delete m_jumpToCard;
}

// The viewer is borrowed, but the jump helper is owned and bound to one list. It is replaced on
// each call, so a pointer taken earlier from jumpToCard() must not be kept. A null viewer is
// accepted and gives a helper without a list.
void EventsSummaryCommon::setCurrentViewer(StatusViewer *viewer)
{
    m_activeViewer = viewer;
    auto *jump = new JumpToCard(viewer ? viewer->eventViewer() : nullptr);
    if (jump != m_jumpToCard) {
        delete m_jumpToCard;
        m_jumpToCard = jump;
    }
}

void EventsSummaryCommon::viewActivated()
{
    AUK_10014::viewActivated();
    // sender() is set just while a signal is being delivered; called directly, this would leave
    // the summary without a current viewer.
    if (m_trackViewerOnActivate)
        setCurrentViewer(qobject_cast<StatusViewer *>(sender()));
}

AUK_90022 *EventsSummaryCommon::cardViewOf(const StatusViewer *viewer)
{
    return viewer ? qobject_cast<AUK_90022 *>(viewer->eventViewer()) : nullptr;
}

QModelIndex EventsSummaryCommon::centreCard(const StatusViewer *viewer)
{
    const AUK_90022 *view = cardViewOf(viewer);
    if (!view || !view->listView()->model())
        return {};
    // A negative row means no card is in the middle; it becomes an invalid index, which callers
    // test with isValid().
    const int row = view->centreItemRow();
    return row < 0 ? QModelIndex() : view->listView()->model()->index(row, 0);
}

bool EventsSummaryCommon::isLoopPoint(const QModelIndex &card)
{
    return card.isValid() && card.data(R::ChannelRole).toInt() == TC::eLoopChannel;
}

bool EventsSummaryCommon::isOnShutDownLoop(const QModelIndex &card)
{
    if (!isLoopPoint(card))
        return false;
    return model::instance()->isLoopShutDown(TC::panel_t(card.data(R::PanelNumberRole).toUInt()),
                                             card.data(R::ChannelAddrRole).toInt())
           != 0;
}

void EventsSummaryCommon::setActiveConditions(bool active)
{
    m_yellowOnPanelActivity = active;
}

void EventsSummaryCommon::showWaitPopup(int kind)
{
    PageStack::instance()->push(new AUK_40007(kind, this, true));
}

void EventsSummaryCommon::showDisableSelection(int kind, const QModelIndex &card, bool flag, int count, int level)
{
    auto *popup = new AUK_40009(kind, QPersistentModelIndex(card), flag, count, TC::eFaultsLevel(level), nullptr);
    if (count >= 0) {
        // Qt runs the two slots in the order they are connected, so the points are gathered and
        // sent before the selection popup is removed.
        connect(popup, &AUK_40009::selectedItem, this, &EventsSummaryCommon::buildAndSendIndividualDisablePoints);
        // The progress popup takes the selection's place; when nothing was
        // found to disable there is none, and the selection goes all the same.
        connect(popup, &AUK_40009::selectedItem, popup, [popup] { PageStack::instance()->remove(popup); });
    }
    PageStack::instance()->push(popup);
}

void EventsSummaryCommon::buildAndSendIndividualDisablePoints(const QPersistentModelIndex &index,
                                                              TC::eFaultsLevel faultsLevel, bool single)
{
    // The index is persistent because the list may be refilled while the popup is open. If its row
    // has gone by then, the request is dropped, even when the choice was to disable all the
    // faults.
    if (!index.isValid())
        return;
    // One list per panel, sent in panel order.
    QMap<quint8, SC_PointsIndividual> lists;
    if (single) {
        const QVariant panel = index.data(R::PanelNumberRole);
        const QVariant address = index.data(R::IndividualAddressRole);
        if (panel.isValid() && address.canConvert<PointIndividualAddress>()) {
            const quint8 node = quint8(panel.toUInt());
            SC_PointsIndividual &list = lists[node];
            list.appendPoint(address.value<PointIndividualAddress>());
            list.setPanel(node);
        }
    } else {
        // Only the faults this summary lists: a sounders summary must never
        // disable a faulty detector.
        prepareFaultsQuery();
        QSqlQuery query;
        if (EventLogQueries::selectFilteredEvents(query, faultsLevel, m_functionMask != AllFunctions,
                                                  EventLogQueries::AllPanels, -1)
            && query.next()) {
            const QSqlRecord record = query.record();
            const int node = record.indexOf(QStringLiteral("node"));
            const int channel = record.indexOf(QStringLiteral("channel"));
            const int pointCat = record.indexOf(QStringLiteral("pointCat"));
            const int channelAddr = record.indexOf(QStringLiteral("channelAddr"));
            const int pointNum = record.indexOf(QStringLiteral("pointNum"));
            const auto byteAt = [&query](int column) { return quint8(query.value(column).toUInt()); };
            // The condition above has already moved to the first record, so the body runs before
            // next() is called again; a plain while loop would lose that record.
            do {
                const quint8 panel = byteAt(node);
                // Rows from panels 5, 2 and 5 end as two lists, one point for panel 2 and two for
                // panel 5, and the map's key order sends panel 2 first.
                auto found = lists.find(panel);
                if (found == lists.end()) {
                    found = lists.insert(panel, SC_PointsIndividual());
                    found->setPanel(panel);
                }
                found->addPoint(byteAt(channel), byteAt(channelAddr), byteAt(pointCat), byteAt(pointNum));
            } while (query.next());
        }
    }
    // Nothing found: no request, and no progress popup waiting for replies
    // that never come.
    if (lists.isEmpty())
        return;
    auto *popup = new AUK_40062(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    PageStack::instance()->push(popup);
    // The loop below sends within this same call, before control returns to the event loop, so the
    // popup is drawn by hand first.
    PageStack::instance()->drawNow();
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        popup->sendPoints(DisableDirection, it.value());
}

void EventsSummaryCommon::sendAcceptEvent()
{
    const QModelIndex card = centreCard(m_activeViewer);
    if (!card.isValid()) {
        showWaitPopup(8);
        return;
    }
    if (sc_LkEventLog *log = SyncClient::instance()->getEventLog())
        log->sendAcceptLogEvent(
            quint8(card.data(R::PanelNumberRole).toUInt()), quint8(card.data(R::ChannelRole).toUInt()),
            quint8(card.data(R::ChannelAddrRole).toUInt()), quint16(card.data(R::SeqNoRole).toUInt()),
            quint16(card.data(R::EventCodeRole).toUInt()), quint16(card.data(R::ClientIdRole).toUInt()));
    showWaitPopup(7);
}

void EventsSummaryCommon::saveEventLogLater()
{
    showWaitPopup(12);
    // Saving directly would block the event loop before the popup is painted. The single-shot
    // timer lets this call return first and then runs the subclass's saveEventLog.
    m_saveTimer->start(1);
}

void EventsSummaryCommon::saveFaultsReport(int faultsLevel)
{
    prepareFaultsQuery();
    QSqlQuery query;
    if (!EventLogQueries::selectFilteredEvents(query, faultsLevel, m_functionMask != AllFunctions,
                                               EventLogQueries::AllPanels, -1))
        return;
    // The rows go into a model of their own, so the report holds what the query finds for the
    // level and not just the window of faults loaded on screen.
    QSharedPointer<EventLogQueryModel> rows(new EventLogQueryModel(nullptr, {}));
    rows->setQueryFetchingAll(query);
    saveListReport(rows, EventsKind, false);
}

void EventsSummaryCommon::saveListReport(const QSharedPointer<QAbstractItemModel> &model, int kind, bool defaultRoles)
{
    QSharedPointer<PrintableModel> printable(new PrintableModel(model, true));
    // Without default roles the columns are left as PrintableModel sets them up, and kind is then
    // not used.
    if (defaultRoles)
        printable->setRoles(defaultReportRoles(kind));
    setPrintableModel(printable);
    AUK_10014::print();
}

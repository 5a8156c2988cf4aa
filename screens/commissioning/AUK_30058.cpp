/*
 * Shows either a list of panels or a summary of the chosen panel's devices in the same area on the
 * right. Clicking a row stores the panel number, swaps the list for the summary and fills its four
 * counters; the filter button brings the list back. Two of the counters come from filters run over
 * the panel's points and two from maps held in the configuration. The View key passes the stored
 * number on to the screen with the lists, so it stays hidden until a panel has been chosen.
 */
#include "screens/commissioning/AUK_30058.h"

#include "core/ChannelAddress.h"
#include "core/ChannelKind.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "listscreens/PanelCharCounterRole.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/CountFacade.h"
#include "pointmodels/DeviceDates.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30060.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90058.h"
#include "widgets/SelectorItemDelegate.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>

namespace {

constexpr int DeviceDatesChoiceTitle = 33;
constexpr int AgeingMapPage = 34;
constexpr int ExpiredMapPage = 35;
// The levels the lists are opened with, whoever is logged on.
constexpr int ViewUserLevel = 14;

int countOf(quint8 panel, const QSharedPointer<SimplePointFilter> &chain)
{
    // The facade writes its total through the pointer, so count is read after run() has returned,
    // and the filter has to be set before that.
    int count = 0;
    CountFacade facade(panel, &count);
    facade.setFilter(chain);
    facade.run();
    return count;
}

} // namespace

AUK_30058::AUK_30058(QWidget *parent)
    : AUK_90001B(parent)
    , m_filterModel(nullptr, false)
    , m_panelFilterButton(new AUK_90008(this))
    , m_filterLink(ServiceScreenParts::addFilterLink(this))
    , m_lozengeBar(new AUK_90006(this))
    , m_devicesSummary(new AUK_90058(this))
    , m_panelList(new AUK_90048(this))
{
    setObjectName(QStringLiteral("AUK_30058"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    setTitleById(DeviceDatesChoiceTitle);

    m_panelFilterButton->setObjectName(QStringLiteral("panelFilterButton"));
    m_panelFilterButton->setGeometry(0, 41, 326, 64);
    m_panelFilterButton->setCheckable(true);
    m_panelFilterButton->setButtonLabel(QCoreApplication::translate("FilterButton", "_PANEL_FILTERBTN"));
    m_panelFilterButton->setButtonValue(QString());
    m_filterLink->setGeometry(302, 50, 44, 41);

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    m_lozengeBar->setLeftButtonTextById(ViewKey);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(false);

    m_devicesSummary->setObjectName(QStringLiteral("devicesSummary"));
    m_devicesSummary->setGeometry(427, 40, 210, 338);
    m_devicesSummary->setEnabledLook(true);
    m_devicesSummary->setCountersVisible(true);
    m_devicesSummary->setMessagesVisible(true);
    m_devicesSummary->setUseCountersZeroIcon(false);
    m_devicesSummary->setTallCountersBox(false);
    m_devicesSummary->setTitle(tr("_DEVICES_SUMMARY_INFOTITLE"));
    m_devicesSummary->setText(QString());
    m_devicesSummary->setMessage(AllRow, tr("_ALL_DEVICES_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_devicesSummary->setTableText(0, tr("_CO_DEVICES_INFOTEXT"), AUK_90004Base::LabelOnly);
    m_devicesSummary->setTableText(CoRow, tr("_ALL_CO_DEVICES_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_devicesSummary->setTableText(AgeingRow, tr("_AGING_CO_DEVICES_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_devicesSummary->setTableText(ExpiredRow, tr("_EXPIRED_CO_DEVICES_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_devicesSummary->panelConnected(true, false);
    m_devicesSummary->hide();

    m_panelList->setObjectName(QStringLiteral("panelList"));
    m_panelList->setGeometry(330, 30, 314, 346);
    // Sorted by panel number before the first row is preselected below, so the screen opens with
    // the lowest one.
    m_filterModel.fillPanels();
    m_filterModel.panelsModel.setSortRole(FilteredRoles::PanelRole);
    m_filterModel.panelsModel.sort(0, Qt::AscendingOrder);
    ServiceScreenParts::setUpRadioList(m_panelList, &m_filterModel.panelsModel);
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(m_panelList->listView()->itemDelegate()))
        delegate->setCounterRole(new PanelCharCounterRole);
    m_panelList->show();

    // The list spans x 330 to 644 and the summary 427 to 637, so they overlap; the list is raised
    // later and covers the summary if both are shown.
    m_devicesSummary->raise();
    m_panelList->raise();
    m_lozengeBar->raise();
    m_filterLink->raise();
    m_panelFilterButton->raise();
    // Put beneath its siblings: it spans x 302 to 346, so the filter button, which ends at 326,
    // covers its left part and the list, from 330, its right.
    m_filterLink->lower();
    m_filterLink->show();

    connect(m_panelList->listView(), &QAbstractItemView::clicked, this, &AUK_30058::updateLozengeBar);
    connect(m_panelFilterButton, &BaseButton::clicked, this, &AUK_30058::panelFilterClicked);
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30058::showDeviceDatesViewScreen);
    connectLozengeBarScrollButtons(this);
    connectScrollTarget(m_panelList);
    showScrollButtons(true);

    // Selecting from code does not emit clicked(), so the slot is called by hand; an empty index
    // will do because it reads the selection instead. With no panels, the list stays open and the
    // View key hidden.
    if (m_filterModel.panelsModel.rowCount() > 0) {
        m_panelList->listView()->selectionModel()->select(m_filterModel.panelsModel.index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect);
        updateLozengeBar(QModelIndex());
    }
}

AUK_30058::~AUK_30058() = default;

void AUK_30058::updateLozengeBar(const QModelIndex &)
{
    const QModelIndexList chosen = m_panelList->listView()->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const QModelIndex row = chosen.first();
    m_panelFilterButton->setButtonValue(row.data(Qt::DisplayRole).toString());
    m_panelFilterButton->setButtonCounter(row.data(FilteredRoles::PanelRole).toString(), 2, QLatin1Char('0'));
    m_panelFilterButton->setEnabled(true);
    m_filterLink->hide();
    m_panelList->hide();
    m_lozengeBar->setScrollButtonsVisible(false);
    // Stored before showCounts(), which reads it.
    m_selectedPanel = quint8(row.data(FilteredRoles::PanelRole).toUInt());
    m_devicesSummary->show();
    m_lozengeBar->setLeftButtonVisible(true);
    showCounts();
}

int AUK_30058::mapCount(int page, quint8 panel)
{
    const QBitArray loops = LoopDriverConfiguration::instance()->panelLoopBits(panel);
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    int count = 0;
    // Loop numbers serve as bit positions, so bit 0 is passed over, and the size test keeps
    // testBit() within the array. With bits 1 and 3 set and map counts of 12 and 4, the result is
    // 16.
    for (int loop = 1; loop < loops.size() && loop <= TC::cLastLoop; ++loop) {
        if (loops.testBit(loop))
            count += quint8(maps->channelPointCount(page, panel, ChannelAddress(TC::eLoopChannel, quint8(loop), 0)));
    }
    return count;
}

void AUK_30058::showCounts()
{
    // These two are counted by running filters, the following two are summed from the maps, so a
    // change to the CO filter does not alter the ageing and expired rows.
    m_devicesSummary->setCounterNumber(AllRow, countOf(m_selectedPanel, allDevicesFilterChain()));
    m_devicesSummary->setTableNumber(CoRow, countOf(m_selectedPanel, coDevicesFilterChain()));
    m_devicesSummary->setTableNumber(AgeingRow, mapCount(AgeingMapPage, m_selectedPanel));
    m_devicesSummary->setTableNumber(ExpiredRow, mapCount(ExpiredMapPage, m_selectedPanel));
}

void AUK_30058::panelFilterClicked()
{
    // The stored panel and the View key are left as they are, so going back to the list does not
    // undo the choice until another row is clicked.
    m_panelList->show();
    m_filterLink->show();
    m_devicesSummary->hide();
    m_lozengeBar->setScrollButtonsVisible(true);
}

void AUK_30058::showDeviceDatesViewScreen()
{
    // Disabled while the next screen is built and pushed, so that a press handled in that span
    // cannot open it twice.
    m_lozengeBar->setLeftButtonEnabled(false);
    PageStack::instance()->push(new AUK_30060(TESKEnumHolder::EN54_LOGGED_IN, ViewUserLevel, m_selectedPanel, nullptr));
    m_lozengeBar->setLeftButtonEnabled(true);
}

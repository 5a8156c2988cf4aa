/*
 * A radio list of two rows decides what is restarted, and its selection is the only record of that
 * choice. Clicking a row swaps the list for the review pane and brings up the restart key; the
 * filter button swaps the two back. The key opens a popup whose left button sends the request.
 * Each step reads the selection afresh through selectedRow(), so hiding the list must not clear
 * it.
 */
#include "screens/service/AUK_30051.h"

#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40005.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>

namespace {

// Written by option() and read back by the click and confirm handlers; the value under it is the
// panel number the restart request carries.
constexpr int TargetRole = 33;
constexpr quint8 HostPanel = 0;

constexpr int RestartTitleId = 38;
constexpr int RestartNetworkKeyId = 39;
constexpr int RestartPanelKeyId = 40;

constexpr int OptionRowValue = 1002;
constexpr int StatusRowValue = 1000;

// The target is widened to uint for the item, so readers narrow it back to quint8.
// QT_TRANSLATE_NOOP at the caller only marks the key and passes it on untranslated, which is why
// the context is given here as well.
QStandardItem *option(const char *key, quint8 target)
{
    return ServiceScreenParts::choiceItem("AUK_30051", key, TargetRole, uint(target));
}

} // namespace

AUK_30051::AUK_30051(QWidget *parent)
    : AUK_90001A(parent)
    , m_panelIdLabel(ServiceScreenParts::addHostPanelLabel(this))
    , m_panelFilterButton(new AUK_90008(this))
    , m_panelReview(new AUK_90004(this))
    , m_filterLink(ServiceScreenParts::addFilterLink(this))
    , m_lozengeBar(new AUK_90006(this))
    , m_optionsList(new AUK_90048(this))
{
    setObjectName(QStringLiteral("AUK_30051"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    setTitleById(RestartTitleId);

    m_options.appendRow(option(QT_TRANSLATE_NOOP("AUK_30051", "_HOST_PANEL_LISTITEM"), HostPanel));
    m_options.appendRow(option(QT_TRANSLATE_NOOP("AUK_30051", "_ALL_NETWORK_PANELS_LISTITEM"), TC::cAllPanels));

    m_panelFilterButton->setObjectName(QStringLiteral("panelFilterButton"));
    m_panelFilterButton->setGeometry(0, 106, 326, 64);
    m_panelFilterButton->setButtonLabel(QCoreApplication::translate("FilterButton", "_PANEL_FILTERBTN"));
    m_panelFilterButton->setButtonValue(QString());
    m_panelFilterButton->setCheckable(true);
    m_panelFilterButton->setChecked(false);

    m_panelReview->setObjectName(QStringLiteral("panelReview"));
    m_panelReview->setGeometry(427, 40, 210, 338);
    m_panelReview->setTitle(QCoreApplication::translate("AUK_90004", "_PANEL_REVIEW_INFOTITLE"));
    m_panelReview->setText(tr("_RESTART_WARNING_INFOMSG"));
    m_panelReview->setUseCountersZeroIcon(false);
    m_panelReview->setMessagesVisible(false);
    m_panelReview->setTallCountersBox(false);
    m_panelReview->setMessage(0, tr("_ALL_NETWORK_PANELS_LISTITEM"), OptionRowValue);
    m_panelReview->setMessage(1, tr("_STATUS_INFOTEXT"), StatusRowValue);
    m_panelReview->setCounterText(1, tr("_SERVICE_INFOTEXT"));
    m_panelReview->hide();

    // Puts the strip under its siblings, so whatever it overlaps is drawn over it.
    m_filterLink->lower();

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(false);
    m_lozengeBar->setRightButtonTextById(RestartPanelKeyId);

    m_optionsList->setObjectName(QStringLiteral("panelRestartOptionsList"));
    m_optionsList->setGeometry(330, 30, 314, 346);
    ServiceScreenParts::setUpRadioList(m_optionsList, &m_options);
    m_optionsList->show();

    connect(m_optionsList->listView(), &QAbstractItemView::clicked, this, &AUK_30051::panelSelectorItemClicked);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30051::showRestartConfirmPopup);
    connect(m_panelFilterButton, &BaseButton::clicked, this, &AUK_30051::handlePanelFilterButton);
}

AUK_30051::~AUK_30051() = default;

// Gives an invalid index when nothing is chosen. Code that acts on the target tests isValid()
// first: the data of an invalid index converts to 0, which is HostPanel.
QModelIndex AUK_30051::selectedRow() const
{
    const QModelIndexList selected = m_optionsList->listView()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// The clicked index is ignored in favour of the selection, the same source confirmPopup() uses, so
// the review and the request cannot name different rows.
void AUK_30051::panelSelectorItemClicked(const QModelIndex &)
{
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    m_panelFilterButton->setButtonValue(row.data().toString());
    m_panelFilterButton->setEnabled(true);
    m_filterLink->hide();
    m_optionsList->hide();
    m_panelReview->show();
    const quint8 target = quint8(row.data(TargetRole).toUInt());
    // Target 0 gives the key text 40, any other target text 39.
    m_lozengeBar->setRightButtonTextById(target == HostPanel ? RestartPanelKeyId : RestartNetworkKeyId);
    m_lozengeBar->setRightButtonVisible(true);
    m_panelReview->setCounterLabel(0, row.data().toString());
    m_panelReview->setBoxType(0);
}

// The selection and the restart key stay as they are, so the earlier choice holds until another
// row is clicked.
void AUK_30051::handlePanelFilterButton()
{
    m_optionsList->show();
    m_panelReview->hide();
    m_filterLink->show();
}

// The popup gets only the row's text; the target itself is read again on confirmation.
void AUK_30051::showRestartConfirmPopup()
{
    auto *popup = new AUK_40005(selectedRow().data().toString(), nullptr);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30051::confirmPopup);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30051::cancelPopup);
    PageStack::instance()->push(popup);
}

// The request goes out before the main screen is shown, and no reply is awaited here. Without a
// selected row nothing is sent and the page stack is left alone.
void AUK_30051::confirmPopup()
{
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    SyncClient::instance()->sendRestartPanelRequest(quint8(row.data(TargetRole).toUInt()));
    PageStack::instance()->showMainScreen(true);
}

void AUK_30051::cancelPopup()
{
    PageStack::instance()->pop();
}

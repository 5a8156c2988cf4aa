/*
 * One screen does two jobs, picked by the mode it is built with: updating a panel's configuration
 * or firmware, and starting digital enrolment on a loop. Both go down a chain of filters, from
 * site to panel to update type or loop, with replies that come through SyncClient filling the
 * lists. The selections in those lists are the state later steps read back, so a new choice higher
 * up clears the ones below it. A wait popup and a timer cover the reads that fill the chain, and
 * each handler of such a reply has to end or renew them.
 */
#include "screens/service/AUK_30052.h"

#include "core/SC_Timer.h"
#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/SerialisationModel.h"
#include "pointmodels/model.h"
#include "reports/AUK_30115.h"
#include "screens/popups/AUK_40030.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40034.h"
#include "screens/popups/AUK_40035.h"
#include "screens/service/PanelItem.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Indexes into m_stackedWidget, which numbers its pages in the order they are added. They hold
// only while the constructor calls makeList() in this same order.
enum ChoicePage { SitesPage = 0, PanelsPage = 1, LoopsPage = 2, UpdateTypesPage = 3 };

constexpr int SiteReferenceRole = 1;
// Taken from PanelItem, which fills the panel rows, so that the rows can be read, sorted and
// labelled here by the same role.
constexpr int PanelNumberRole = PanelItem::PanelNumberRole;
constexpr int OperationsRole = PanelItem::AvailableOperationsRole;
constexpr int LoopNumberRole = 38;
constexpr int LoopLabelRole = 39;

// A panel's operations are a sum of these bits: 3 is configuration and firmware, 4 enrolment
// alone. Masking with UpdateBits drops enrolment, so 7 becomes 3.
constexpr int ConfigurationBit = 1;
constexpr int FirmwareBit = 2;
constexpr int EnrolmentBit = 4;
constexpr int UpdateBits = ConfigurationBit | FirmwareBit;

constexpr int EnrolmentSuccess = 13;

constexpr int SerialisationTitleId = 27;
constexpr int UpdatePanelTitleId = 44;
constexpr int StartKeyId = 50;
constexpr int UpdateKeyId = 56;
constexpr int EnrolmentConfirmKind = 10;
constexpr int PanelUpdateConfirmKind = 2;
constexpr int UsbReadWaitKind = 12;
constexpr int NotSupportedReplyType = 5;
constexpr int NoResponseCode = 3;

constexpr int LinkX = 302;
constexpr int LinkOffset = 12;
constexpr int NetworkRowHeight = 65;

// The mask stored in the row is also what confirmPopup() sends as the requested operations.
QStandardItem *updateType(const char *key, int operations)
{
    return ServiceScreenParts::choiceItem("AUK_30052", key, OperationsRole, operations);
}

} // namespace

// A mode other than DigitalEnrolmentMode becomes a panel update. Nothing is requested here:
// whoever opens the screen pushes it, puts up the wait and asks for the site list, as
// startPanelUpdate() does, and buildSiteModel() goes on from the reply.
AUK_30052::AUK_30052(int mode, QWidget *parent)
    : AUK_90001A(parent)
    , m_mode(mode == DigitalEnrolmentMode ? DigitalEnrolmentMode : PanelUpdateMode)
    , m_filterModel(std::make_unique<FilterModel>(nullptr, false))
    , m_replyTimer(SC_Timer::create(this))
    , m_panelIdLabel(ServiceScreenParts::addHostPanelLabel(this))
{
    setObjectName(QStringLiteral("AUK_30052"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);

    m_siteButton = makeFilterButton("siteFilterButton", 106, tr("_SITE_FILTERBTN"));
    m_panelButton =
        makeFilterButton("panelFilterButton", 171, QCoreApplication::translate("FilterButton", "_PANEL_FILTERBTN"));
    m_loopButton =
        makeFilterButton("loopFilterButton", 236, QCoreApplication::translate("FilterButton", "_LOOP_FILTERBTN"));
    m_updateTypeButton = makeFilterButton("updateTypeFilterButton", 236,
                                          QCoreApplication::translate("FilterButton", "_UPDATE_TYPE_FILTERBTN"));
    // The loop and update type buttons share the place at y 236, so exactly one of them may be
    // shown, according to the mode.
    m_loopButton->setVisible(isEnrolment());
    m_updateTypeButton->setVisible(!isEnrolment());

    m_filterLink = ServiceScreenParts::addFilterLink(this);

    // Created before the lists, because makeList() adds each page to it.
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setGeometry(328, 38, 314, 346);
    m_siteList = makeList("projectsPage", "siteList", &m_sites);
    m_panelList = makeList("panelsPage", "panelList", &m_panels);
    m_loopList = makeList("loopsPage", "loopList", &m_loops);
    m_updateTypeList = makeList("updateTypePage", "updateTypeList", &m_updateTypes);
    m_stackedWidget->setCurrentIndex(LoopsPage);

    auto *review = new AUK_90004(this);
    review->setObjectName(QStringLiteral("panelReview"));
    review->setGeometry(427, 40, 210, 338);
    review->setTitle(QCoreApplication::translate("AUK_90004", "_PANEL_REVIEW_INFOTITLE"));
    review->hide();
    m_panelReview = review;

    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    // The key stays hidden until the last choice of the chain is made; the site and panel handlers
    // hide it again when an earlier choice changes.
    m_lozengeBar->setRightButtonVisible(false);
    setTitleById(isEnrolment() ? SerialisationTitleId : UpdatePanelTitleId);
    m_lozengeBar->setRightButtonTextById(isEnrolment() ? StartKeyId : UpdateKeyId);
    // The strip joins the button to the list's frame, under it.
    m_stackedWidget->raise();

    m_replyTimer->setSingleShot(true);
    m_replyTimer->setInterval(ReplyTimeoutMs);
    connect(m_replyTimer, &SC_Timer::timeout, this, &AUK_30052::replyTimedOut);

    SyncClient *client = SyncClient::instance();
    // The client is shared, so these slots run on each such reply while this screen lives, even
    // one it did not ask for. handlePanelUpdateReply() sorts out the strays for its own signal.
    connect(client, &SyncClient::siteListReply, this, &AUK_30052::buildSiteModel);
    connect(client, &SyncClient::projectDetailsReply, this, &AUK_30052::buildPanelModel);
    connect(client, &SyncClient::digitalEnrolmentFilePathReply, this, &AUK_30052::handleDigitalEnrolmentFilePathReply);
    connect(client, &SyncClient::panelUpdateReply, this, &AUK_30052::handlePanelUpdateReply);
    sc_LkPointManagerServices *services = client->getPointManagerServices();
    connect(services, &sc_LkPointManagerServices::digitalEnrolmentLoopSetReply, this, &AUK_30052::buildLoopModel);
    connect(services, &sc_LkPointManagerServices::digitalEnrolmentUnknownReplyTypeResponse, this,
            &AUK_30052::handleUnknownReplyTypeResponse);
    connect(m_siteList->listView(), &QAbstractItemView::clicked, this, &AUK_30052::siteSelectorItemClicked);
    connect(m_panelList->listView(), &QAbstractItemView::clicked, this, &AUK_30052::panelSelectorItemClicked);
    connect(m_loopList->listView(), &QAbstractItemView::clicked, this, &AUK_30052::loopSelectorItemClicked);
    connect(m_updateTypeList->listView(), &QAbstractItemView::clicked, this, &AUK_30052::updateTypeSelectorItemClicked);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30052::showConfirmPopup);
    connect(m_siteButton, &BaseButton::clicked, this, [this] { siteButtonClicked(true); });
    connect(m_panelButton, &BaseButton::clicked, this, [this] { panelButtonClicked(true); });
    connect(m_loopButton, &BaseButton::clicked, this, [this] { loopButtonClicked(true); });
    connect(m_updateTypeButton, &BaseButton::clicked, this, [this] { updateTypeButtonClicked(true); });
}

AUK_30052::~AUK_30052() = default;

AUK_90008 *AUK_30052::makeFilterButton(const char *name, int y, const QString &label)
{
    auto *button = new AUK_90008(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(0, y, 326, 64);
    button->setButtonLabel(label);
    button->setButtonValue(QString());
    button->setCheckable(true);
    button->setChecked(true);
    return button;
}

AUK_90048 *AUK_30052::makeList(const char *pageName, const char *listName, QStandardItemModel *model)
{
    // The page has no parent until addWidget() below hands it to the stacked widget, which then
    // owns the page and the list in it.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    auto *list = new AUK_90048(page);
    list->setObjectName(QLatin1String(listName));
    ServiceScreenParts::setUpRadioList(list, model);
    m_stackedWidget->addWidget(page);
    return list;
}

// Enrolment accepts a second success code, 13, which in update mode does not count as success.
bool AUK_30052::isSuccess(int code) const
{
    return code == TESK_CONTEXT::ePanelUpdateSuccess || (isEnrolment() && code == EnrolmentSuccess);
}

// Gives an invalid index when nothing is selected, and callers test for it, since the data of such
// an index would convert to panel or loop 0. Clearing a list's model drops its selection too, so
// indexes are fetched when needed and not kept.
QModelIndex AUK_30052::selectedRow(const AUK_90048 *list)
{
    const QModelIndexList selected = list->listView()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// The handlers hang on the list's clicked signal, not on its selection, so clearing here does not
// run them.
void AUK_30052::clearSelection(AUK_90048 *list)
{
    list->listView()->selectionModel()->clearSelection();
}

// Call it after installSelectorDelegate(): it works on the delegate the list has at that moment,
// and with one of another type the cast gives null and the role is not set.
void AUK_30052::setCounterRole(AUK_90048 *list, int role)
{
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(list->listView()->itemDelegate()))
        delegate->setCounterDataRole(role);
}

// A popup that came over the wait (a file error of a reply of another
// screen) is the user's to close: only the wait itself is taken away,
// wherever it is, on the stack or held with this screen.
void AUK_30052::closePopups()
{
    if (isWaitUp())
        PageStack::instance()->remove(m_waitPopup);
}

bool AUK_30052::isWaitUp() const
{
    return PageStack::instance()->keeps(m_waitPopup);
}

// Lets handlePanelUpdateReply() tell a reply meant for this screen from a stray one. The first
// flag runs from awaitReply() to the reply or the timeout, the second from a confirmed update to
// its reply.
bool AUK_30052::hasWorkInHand() const
{
    return m_awaitingReply || m_updateAsked;
}

// The controller reads a medium that may never answer: the wait gives up
// after a while.
void AUK_30052::awaitReply()
{
    // Enrolment comes here again for each leg, the file path and then the loops, so the timer is
    // started anew for the second one.
    m_awaitingReply = true;
    m_replyTimer->start();
}

void AUK_30052::replyArrived()
{
    // The flag goes down along with the timer, so a timeout that still gets through finds nothing
    // awaited and shows no error.
    m_awaitingReply = false;
    m_replyTimer->stop();
}

// Only the wait ends here. The screen and the choices made so far stay under the error, so the
// user can pick again.
void AUK_30052::replyTimedOut()
{
    if (!m_awaitingReply)
        return;
    m_awaitingReply = false;
    closePopups();
    PageStack::instance()->pushFor(this, new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(NoResponseCode), nullptr));
}

// The order matters: the screen is pushed first so that the wait can lie over it, and the request
// goes last, when the timer already runs. buildSiteModel() takes the reply.
void AUK_30052::startPanelUpdate()
{
    auto *update = new AUK_30052(PanelUpdateMode);
    PageStack::instance()->push(update);
    update->showUsbReadWaitPopup();
    SyncClient::instance()->sendSiteListRequest();
}

void AUK_30052::showUsbReadWaitPopup()
{
    auto *popup = new AUK_40031(UsbReadWaitKind, false, nullptr);
    // Without this key the user cannot dismiss the wait, so each path that ends the reading has to
    // call closePopups().
    popup->setRightButtonVisible(false);
    m_waitPopup = popup;
    // Over this screen, never over a fire screen that took it away.
    PageStack::instance()->pushFor(this, popup);
    awaitReply();
}

// Moves the link strip beside the button whose list is shown: the panel button at y 171 puts it at
// 183. The list is made visible explicitly because loopSelectorItemClicked() hides the loop list
// itself, not only its page.
void AUK_30052::showListPage(AUK_90008 *button, int page, AUK_90048 *list)
{
    m_filterLink->move(LinkX, button->y() + LinkOffset);
    m_stackedWidget->setCurrentIndex(page);
    list->setVisible(true);
    m_filterLink->show();
}

void AUK_30052::siteButtonClicked(bool)
{
    showListPage(m_siteButton, SitesPage, m_siteList);
}

void AUK_30052::panelButtonClicked(bool)
{
    showListPage(m_panelButton, PanelsPage, m_panelList);
}

void AUK_30052::loopButtonClicked(bool)
{
    showListPage(m_loopButton, LoopsPage, m_loopList);
}

void AUK_30052::updateTypeButtonClicked(bool)
{
    showListPage(m_updateTypeButton, UpdateTypesPage, m_updateTypeList);
}

void AUK_30052::filterButtonClicked(bool)
{
}

void AUK_30052::handlePanelFilterButton()
{
}

void AUK_30052::cancelPopup()
{
    PageStack::instance()->pop();
}

void AUK_30052::buildSiteModel(TESK_CONTEXT::ePanelUpdateErrorCodes error, QVector<LkSpeak::SiteListData> siteListData)
{
    // Done before the error test, so that a failed reply ends the wait as well.
    replyArrived();
    closePopups();
    if (!isSuccess(error)) {
        // This screen goes: the error stands on the page under it.
        PageStack::instance()->remove(this);
        PageStack::instance()->pushBehindFire(new AUK_40035(error, nullptr));
        return;
    }
    m_sites.clear();
    for (const LkSpeak::SiteListData &site : siteListData) {
        auto *item = new QStandardItem(site.name);
        item->setData(site.reference, SiteReferenceRole);
        item->setEditable(false);
        m_sites.appendRow(item);
    }
    m_siteList->installSelectorDelegate(&m_sites);
    // No site is selected here, even when only one is listed; the chain starts with the user's
    // click.
    siteButtonClicked(true);
}

// Panel, loop and update type belong to the site chosen before, so their values, their selections
// and the start key go first, even if no valid site follows. The panel rows are replaced when
// buildPanelModel() gets the reply.
void AUK_30052::siteSelectorItemClicked(const QModelIndex &)
{
    m_lozengeBar->setRightButtonVisible(false);
    m_panelButton->setButtonValue(QString());
    m_loopButton->setButtonValue(QString());
    m_updateTypeButton->setButtonValue(QString());
    clearSelection(m_panelList);
    clearSelection(m_loopList);
    clearSelection(m_updateTypeList);
    const QModelIndex site = selectedRow(m_siteList);
    if (!site.isValid())
        return;
    m_siteButton->setButtonValue(site.data().toString());
    m_siteButton->setEnabled(true);
    m_panelButton->setEnabled(true);
    m_panelButton->setChecked(true);
    // The wait and its timer come before the request, so that the reply finds them in place to
    // end.
    showUsbReadWaitPopup();
    SyncClient::instance()->sendProjectDetailsRequest(site.data(SiteReferenceRole).toString());
}

// Takes one of three ways. A network master lists each panel of the reply and leaves the choice to
// the user. Elsewhere enrolment lists just the local panel, if it can be enrolled, while an update
// lists the panels known both to the filter model and to the reply, or only panel 1 when the local
// number is 0. Off the master, the local panel is then selected and the next step started without
// a click.
void AUK_30052::buildPanelModel(TESK_CONTEXT::ePanelUpdateErrorCodes error, LkSpeak::panelDataMap_t panelInfoMap)
{
    replyArrived();
    // In enrolment the wait can stay up for the file request that follows; requestEnrolmentFile()
    // then only renews its timer.
    if (!isEnrolment())
        closePopups();
    if (!isSuccess(error)) {
        PageStack::instance()->pushFor(this, new AUK_40035(error, nullptr));
        return;
    }
    m_panels.clear();
    model *site = model::instance();
    const quint8 local = site->localPanel();
    if (site->isMasterPanel()) {
        for (auto it = panelInfoMap.cbegin(); it != panelInfoMap.cend(); ++it)
            m_panels.appendRow(new PanelItem(it.key(), it->name, it->operations));
        m_panelList->installSelectorDelegate(&m_panels);
        setCounterRole(m_panelList, PanelNumberRole);
        // The user chooses the panel: nothing is awaited meanwhile.
        closePopups();
        return;
    }

    // A panel number, not a row, because the sort below may move the rows; -1 means there is no
    // panel to select.
    int marked = -1;
    if (isEnrolment()) {
        // A local number of 0 stands for entry 1 of the reply: local 0 looks up 1, local 5 looks
        // up 5.
        const quint8 wanted = local == 0 ? 1 : local;
        const auto found = panelInfoMap.constFind(wanted);
        // Operations 3 lack the enrolment bit, so the panel is not listed and marked stays -1;
        // operations 7 pass.
        if (found != panelInfoMap.cend() && (found->operations & EnrolmentBit)) {
            m_panels.appendRow(new PanelItem(wanted, found->name, found->operations));
            marked = wanted;
        }
    } else if (local != 0) {
        // A panel missing from the reply is skipped. If that is the local one, the others are
        // still listed but none is selected.
        m_filterModel->fillPanels();
        const QStandardItemModel &listed = m_filterModel->panelsModel;
        for (int row = 0; row < listed.rowCount(); ++row) {
            const quint8 panel = quint8(listed.index(row, 0).data(PanelNumberRole).toUInt());
            const auto found = panelInfoMap.constFind(panel);
            if (found == panelInfoMap.cend())
                continue;
            m_panels.appendRow(new PanelItem(panel, found->name, found->operations));
            if (panel == local)
                marked = panel;
        }
    } else {
        const auto found = panelInfoMap.constFind(1);
        if (found != panelInfoMap.cend()) {
            m_panels.appendRow(new PanelItem(1, found->name, found->operations));
            marked = 1;
        }
    }
    m_panelList->setDelegateHeight(NetworkRowHeight);
    m_panels.setSortRole(PanelNumberRole);
    m_panels.sort(0, Qt::AscendingOrder);
    m_panelList->installSelectorDelegate(&m_panels);
    setCounterRole(m_panelList, PanelNumberRole);

    // Enrolment cannot go on without its panel, so the wait kept above is taken down and an error
    // shown. An update just leaves the listed rows for the user to choose from.
    if (marked < 0) {
        if (isEnrolment()) {
            closePopups();
            PageStack::instance()->pushFor(
                this,
                new AUK_40035(QCoreApplication::translate("AUK_20003", "_ERROR_POPUPTITLE"),
                              QCoreApplication::translate("AUK_30052", "_HOST_PANEL_NOT_IN_CONFIG_POPUPTEXT3INFO"),
                              nullptr));
        }
        return;
    }
    // Looked up only now, since an index taken before the sort could point at another panel.
    QModelIndex markedRow;
    for (int row = 0; row < m_panels.rowCount(); ++row) {
        if (int(m_panels.index(row, 0).data(PanelNumberRole).toUInt()) == marked)
            markedRow = m_panels.index(row, 0);
    }
    // The selection has to be set before the steps below: buildUpdateTypesModel() reads the panel
    // from it, and the loop and update type handlers refuse to go on without it.
    m_panelList->selectRow(markedRow);
    m_panelButton->setButtonValue(markedRow.data().toString());
    m_panelButton->setButtonCounter(QString::number(marked), 2, QLatin1Char('0'));
    panelButtonClicked(true);
    if (isEnrolment()) {
        requestEnrolmentFile(quint8(marked));
    } else {
        buildUpdateTypesModel();
        // A single type is already selected by buildUpdateTypesModel(), so its page is shown. With
        // several, the panel page stays up and the user moves on from there.
        if (m_updateTypes.rowCount() == 1)
            updateTypeButtonClicked(true);
    }
}

// Remembers the panel because neither the file path reply nor the loop reply names it; the loop
// names and the enrolment run use this member later.
void AUK_30052::requestEnrolmentFile(quint8 panel)
{
    const QModelIndex site = selectedRow(m_siteList);
    m_enrolmentPanel = panel;
    // A second popup would take the place of the first in m_waitPopup, and closePopups() could no
    // longer find the first. A wait that is already up is therefore kept and only its timer
    // renewed.
    if (!isWaitUp())
        showUsbReadWaitPopup();
    else
        awaitReply();
    SyncClient::instance()->sendDigitalEnrolmentFileRequest(site.data(SiteReferenceRole).toString(), panel);
}

void AUK_30052::panelSelectorItemClicked(const QModelIndex &)
{
    // Hidden before anything else; in update mode buildUpdateTypesModel() may bring it back at
    // once, when the panel offers a single type.
    m_lozengeBar->setRightButtonVisible(false);
    m_loopButton->setButtonValue(QString());
    m_updateTypeButton->setButtonValue(QString());
    clearSelection(m_loopList);
    clearSelection(m_updateTypeList);
    const QModelIndex panel = selectedRow(m_panelList);
    if (!panel.isValid() || !selectedRow(m_siteList).isValid())
        return;
    const quint8 number = quint8(panel.data(PanelNumberRole).toUInt());
    m_panelButton->setButtonValue(panel.data().toString());
    m_panelButton->setButtonCounter(QString::number(number), 2, QLatin1Char('0'));
    m_panelButton->setEnabled(true);
    if (isEnrolment()) {
        m_loopButton->setEnabled(true);
        m_loopButton->setChecked(true);
        loopButtonClicked(true);
        // On the network master the panel is chosen here, not preselected:
        // its enrolment file is asked for now.
        if (model::instance()->isMasterPanel()) {
            // These loops were read for the panel chosen before. Emptying the list now keeps them
            // from being picked for the new panel, also when its file cannot be read.
            m_loops.clear();
            requestEnrolmentFile(number);
        }
    } else {
        buildUpdateTypesModel();
        m_updateTypeButton->setEnabled(true);
        m_updateTypeButton->setChecked(true);
        updateTypeButtonClicked(true);
    }
}

// Offers the update types the selected panel allows. Operations 7 are masked to 3, which gives the
// local panel three rows: both, firmware only, configuration only. Operations 1 give a single row,
// and 4 none.
void AUK_30052::buildUpdateTypesModel()
{
    m_updateTypes.clear();
    const QModelIndex panel = selectedRow(m_panelList);
    if (!panel.isValid())
        return;
    const int operations = int(panel.data(OperationsRole).toUInt()) & UpdateBits;
    const quint8 number = quint8(panel.data(PanelNumberRole).toUInt());
    model *site = model::instance();
    const quint8 local = site->localPanel();
    // Firmware is offered only for the local panel, where number 1 stands for a local number of 0,
    // or from the network master. Another panel is left with configuration alone.
    if (number == local || (local == 0 && number == 1) || site->isMasterPanel()) {
        if (operations == UpdateBits)
            m_updateTypes.appendRow(
                updateType(QT_TRANSLATE_NOOP("AUK_30052", "_FIRMWARE_AND_CONFIGURATION_LISTITEM"), UpdateBits));
        if (operations & FirmwareBit)
            m_updateTypes.appendRow(updateType(QT_TRANSLATE_NOOP("AUK_30052", "_FIRMWARE_ONLY_LISTITEM"), FirmwareBit));
    }
    if (operations & ConfigurationBit)
        m_updateTypes.appendRow(
            updateType(QT_TRANSLATE_NOOP("AUK_30052", "_CONFIGURATION_ONLY_LISTITEM"), ConfigurationBit));
    // With one row there is nothing to choose, so it is taken for the user. The handler ignores
    // its argument and reads the selection, which is why selectRow() must come first.
    if (m_updateTypes.rowCount() == 1) {
        const QModelIndex only = m_updateTypes.index(0, 0);
        m_updateTypeList->selectRow(only);
        updateTypeSelectorItemClicked(only);
    }
}

// Brings up the update key only when site, panel and type are all selected, the three values
// confirmPopup() sends.
void AUK_30052::updateTypeSelectorItemClicked(const QModelIndex &)
{
    const QModelIndex type = selectedRow(m_updateTypeList);
    if (!type.isValid() || !selectedRow(m_panelList).isValid() || !selectedRow(m_siteList).isValid())
        return;
    m_updateTypeButton->setButtonValue(type.data().toString());
    m_updateTypeButton->setEnabled(true);
    m_lozengeBar->setRightButtonVisible(true);
}

// First leg of reading an enrolment file: the path is kept for the run and the loops in the file
// are asked for. On success the wait stays up, with its timer renewed, until buildLoopModel() ends
// it.
void AUK_30052::handleDigitalEnrolmentFilePathReply(TESK_CONTEXT::ePanelUpdateErrorCodes error, QString filePath)
{
    if (!isSuccess(error)) {
        // Nothing more will come: the keyless wait must not stay up.
        replyArrived();
        closePopups();
        PageStack::instance()->pushFor(this, new AUK_40035(error, nullptr));
        return;
    }
    m_enrolmentFilePath = filePath;
    awaitReply();
    SyncClient::instance()->getPointManagerServices()->sendSerialisationLoopSet(1, m_enrolmentPanel, filePath);
}

void AUK_30052::buildLoopModel(LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus status, QBitArray loops)
{
    replyArrived();
    closePopups();
    if (status != LkSpeak::PointManagerServices::eFromFileNoError) {
        PageStack::instance()->pushFor(this, new AUK_40035(status, nullptr));
        return;
    }
    m_loops.clear();
    QList<int> configured = model::instance()->configuredLoops(m_enrolmentPanel).keys();
    // The loops are listed by rising number, whatever order the keys come in.
    std::sort(configured.begin(), configured.end());
    for (const int loop : qAsConst(configured)) {
        // Bit n stands for loop n, without a shift, and the size test must precede testBit(),
        // which needs an index inside the array. With loops 2, 3 and 6 configured and bits 2 and 4
        // set in an array of 5, only loop 2 is left, if TC's range includes it: bit 3 is clear, 6
        // is past the end, and 4 is not configured.
        if (loop < TC::cFirstLoop || loop > TC::cLastLoop || loop >= loops.size() || !loops.testBit(loop))
            continue;
        auto *item = new QStandardItem(model::instance()->loopName(m_enrolmentPanel, quint8(loop)));
        // The number is what the enrolment run is given; the label beside it is for display.
        item->setData(uint(loop), LoopNumberRole);
        item->setData(BasicPointAddress::loopLabel(quint8(loop), BasicPointAddress::ConfiguredLoopNaming), LoopLabelRole);
        item->setEditable(false);
        m_loops.appendRow(item);
    }
    m_loopList->installSelectorDelegate(&m_loops);
    setCounterRole(m_loopList, LoopLabelRole);
    // With one panel listed the loop is the next choice, so its page opens by itself. Where
    // several are listed, the click on a panel has already opened it.
    if (m_panels.rowCount() == 1)
        loopButtonClicked(true);
}

void AUK_30052::loopSelectorItemClicked(const QModelIndex &)
{
    const QModelIndex loop = selectedRow(m_loopList);
    if (!loop.isValid() || !selectedRow(m_panelList).isValid() || !selectedRow(m_siteList).isValid())
        return;
    const quint8 number = quint8(loop.data(LoopNumberRole).toUInt());
    const QString label = loop.data(LoopLabelRole).toString();
    // The name is looked up for the panel whose file was read, the one the run will use.
    m_loopButton->setButtonValue(model::instance()->loopName(m_enrolmentPanel, number));
    m_loopButton->setButtonCounter(label, label.size(), QLatin1Char('0'));
    m_loopButton->setEnabled(true);
    // The list gives way once a loop is chosen; showListPage() brings both back when the loop
    // button is pressed.
    m_filterLink->hide();
    m_loopList->hide();
    m_lozengeBar->setRightButtonVisible(true);
}

// The left button goes on to confirmPopup(), which reads the choices from the lists again; the
// right one only pops the stack. qOverload picks the pop() that takes no arguments.
void AUK_30052::showConfirmPopup()
{
    auto *popup = new AUK_40030(isEnrolment() ? EnrolmentConfirmKind : PanelUpdateConfirmKind, false, 0, 0, nullptr);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30052::confirmPopup);
    connect(popup, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    PageStack::instance()->push(popup);
}

// Enrolment opens the run screen with the stored file path and panel. An update is sent to the
// controller, and handlePanelUpdateReply() carries on from its answer; no timer is started for
// that one.
void AUK_30052::confirmPopup()
{
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30052"));
    if (isEnrolment()) {
        const QModelIndex loop = selectedRow(m_loopList);
        if (!loop.isValid())
            return;
        // The run is on the panel whose file and loops were read.
        PageStack::instance()->push(new AUK_30115(SerialisationModel::FromFile, m_enrolmentFilePath, m_enrolmentPanel,
                                                  quint8(loop.data(LoopNumberRole).toUInt()), nullptr));
        return;
    }
    const QModelIndex panel = selectedRow(m_panelList);
    const QModelIndex type = selectedRow(m_updateTypeList);
    if (!panel.isValid() || !type.isValid())
        return;
    // toInt() gives 0 when the value cannot be converted, so ok is tested to keep a false panel 0
    // from being sent.
    bool ok = false;
    const int number = panel.data(PanelNumberRole).toInt(&ok);
    if (!ok) {
        qWarning() << "[AUK_30052::confirmPopup] Internal data error. Unable to convert PANEL_NUMBER role to int";
        return;
    }
    const int operations = type.data(OperationsRole).toInt(&ok);
    if (!ok) {
        qWarning()
            << "[AUK_30052::confirmPopup] Internal data error. Unable to convert AVAILABLE_OPERATIONS role to int";
        return;
    }
    // Set before sending, so that the reply is taken as this screen's own whichever page is on top
    // by then.
    m_updateAsked = true;
    SyncClient::instance()->sendUpdateRequest(
        quint8(number), selectedRow(m_siteList).data(SiteReferenceRole).toString(), quint16(operations));
}

// In update mode a reply is dropped when this screen has no work in hand and neither it nor its
// confirm or wait popup is the top page. Enrolment takes each reply and first clears the pages
// over itself. Success leads to the progress popup; an error removes the screen.
void AUK_30052::handlePanelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes error)
{
    PageStack *stack = PageStack::instance();
    if (isEnrolment()) {
        stack->popNonMatching(QStringLiteral("AUK_30052"));
    } else if (!hasWorkInHand() && !stack->isTopPage(QStringLiteral("AUK_40030"))
               && !stack->isTopPage(QStringLiteral("AUK_40031")) && !stack->isTopPage(QStringLiteral("AUK_30052"))) {
        return;
    }
    m_updateAsked = false;
    if (isSuccess(error)) {
        // Polls from now on, held with this screen while a fire is in front.
        stack->pushFor(this, new AUK_40034(nullptr));
        return;
    }
    // Over the update screen a controller starting up opens again on the
    // home screen; never over a fire screen, which the operator leaves for
    // the home screen and the error waiting there. The screen goes too when
    // held behind the fire screen.
    stack->remove(this);
    if (!stack->holdsFireScreen())
        stack->showMainScreen(false);
    stack->pushBehindFire(new AUK_40035(error, nullptr));
}

// Ends the wait as buildLoopModel() does, then explains why there are no loops. Type 5 has a text
// of its own; for any other type arg() puts its number into the message.
void AUK_30052::handleUnknownReplyTypeResponse(LkSpeak::PointManagerServices::eSerialisationReplyType response)
{
    replyArrived();
    closePopups();
    const QString text = response == NotSupportedReplyType ? tr("_NOT_SUPPORTED_RESPONSE_POPUPTEXT3INFO")
                                                           : tr("_UNKNOWN_RESPONSE_POPUPTEXT3INFO").arg(int(response));
    PageStack::instance()->pushFor(
        this, new AUK_40035(QCoreApplication::translate("AUK_20003", "_ERROR_POPUPTITLE"), text, nullptr));
}

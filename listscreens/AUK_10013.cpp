/*
 * Lays out a screen of two stacked pages and moves between them: a choice in the panel list fills
 * and shows the task list, and activating the panel selector brings the panel list back. Either
 * switch ends in filterSelectorUpdated, which moves the scroll key connections from the earlier
 * target to the new one and remembers it in m_scrollTarget. Derived screens supply the loading of
 * the tasks and the answer to a clicked task.
 */
#include "listscreens/AUK_10013.h"

#include "listscreens/PanelSelector.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/FontRepository.h"
#include "widgets/Page.h"
#include "widgets/PaletteRepository.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

AUK_10013::AUK_10013(QWidget *parent)
    : AUK_90001B(parent)
    , m_filterModel(nullptr, false)
{
    buildForm();
    m_panelSelector = new PanelSelector(&m_filterModel, nullptr, this);
    m_panelFilterButtonContainer->layout()->addWidget(m_panelSelector->button());
    // The cast is unchecked: the selector's editor must already exist here and be an AUK_90048.
    // panelChanged relies on the same type.
    auto *panelList = static_cast<AUK_90048 *>(m_panelSelector->filterEditor());
    panelList->setShortListview(true);
    // Index 0 puts the list ahead of the stretch that buildForm added, so the spare width collects
    // after the list.
    m_panelListLayout->insertWidget(0, panelList, 0, Qt::AlignTop);
    connect(m_panelSelector, &FilterSelector::activated, this, &AUK_10013::panelSelectorActivated);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_10013::panelChanged);

    QPalette linkPalette = m_filterLink->palette();
    linkPalette.setColor(QPalette::Window, PaletteRepository::darkGrey());
    m_filterLink->setPalette(linkPalette);
    // The slot is pure virtual in this class. The call is resolved when the signal arrives, so the
    // derived screen's version runs.
    connect(m_taskSelector->listView(), &QAbstractItemView::clicked, this, &AUK_10013::taskSelectorItemClicked);
    m_stackedWidget->setCurrentWidget(m_panelListPage);

    m_taskHeader->setPalette(PaletteRepository::instance()->whiteTextPalette());
    m_taskHeader->setFont(FontRepository::instance()->bold18());
    m_taskHeader->setAlignment((Page::isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // Uses the height buildForm gave the header, 30, so a change of that geometry carries over to
    // the offset.
    m_taskSelector->setFlickerPageOffset(m_taskHeader->height());
    m_infoBox->setFont(FontRepository::instance()->normal15());
    m_infoBox->hide();
    // The screen receives its own bar's keys and passes them on through the base class. They reach
    // no list until filterSelectorUpdated has connected a first target.
    connectLozengeBarScrollButtons(this);
}

AUK_10013::~AUK_10013()
{
    // The selector's list lives in the panel page; the selector goes first
    // so that it never reaches a list already deleted.
    delete m_panelSelector;
}

void AUK_10013::buildForm()
{
    setObjectName(QStringLiteral("AUK_10013"));
    resize(640, 480);
    // Sibling widgets made later are stacked above earlier ones. The link covers x 297 to 340, so
    // it lies beneath both the stack, which begins at 328, and the button container, which ends at
    // 325.
    m_filterLink = new QWidget(this);
    m_filterLink->setObjectName(QStringLiteral("filterLink"));
    m_filterLink->setGeometry(297, 52, 44, 41);
    m_filterLink->setAutoFillBackground(true);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setGeometry(328, 38, 312, 414);
    m_stackedWidget->setMinimumSize(312, 414);
    // Made without a parent; addWidget below hands the page to the stack, which then owns it.
    m_panelListPage = new QWidget;
    m_panelListPage->setObjectName(QStringLiteral("panelListPage"));
    m_panelListLayout = new QHBoxLayout(m_panelListPage);
    m_panelListLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_panelListLayout->setSpacing(0);
    m_panelListLayout->setContentsMargins(0, 0, 0, 0);
    m_panelListLayout->addStretch();
    m_stackedWidget->addWidget(m_panelListPage);
    m_taskListPage = new QWidget;
    m_taskListPage->setObjectName(QStringLiteral("taskListPage"));
    m_taskSelector = new AUK_90048(m_taskListPage);
    m_taskSelector->setObjectName(QStringLiteral("taskSelector"));
    m_taskSelector->setDelegateHeight(65);
    m_taskSelector->setDelegateCheckedImage(
        QPixmap(QStringLiteral("../resources/Buttons/AUK_80102_active_button_blue_down.png")));
    m_taskSelector->setDelegateUncheckedImage(
        QPixmap(QStringLiteral("../resources/Buttons/AUK_80097_active_button_grey_up.png")));
    m_taskSelector->setShortListview(false);
    m_taskSelector->setShowHeader(true);
    m_taskSelector->setWideListView(false);
    // A child of the list rather than of the page, so the header moves, hides and is deleted
    // together with the list. No layout manages it, hence the fixed geometry.
    m_taskHeader = new QLabel(tr("_AUK_10013_TASKS_WIDETITLE"), m_taskSelector);
    m_taskHeader->setObjectName(QStringLiteral("taskHeader"));
    m_taskHeader->setGeometry(0, 12, 298, 30);
    m_stackedWidget->addWidget(m_taskListPage);

    m_panelFilterButtonContainer = new QWidget(this);
    m_panelFilterButtonContainer->setObjectName(QStringLiteral("panelFilterButtonContainer"));
    m_panelFilterButtonContainer->setGeometry(0, 41, 326, 64);
    m_panelFilterButtonContainer->setMinimumHeight(64);
    auto *buttons = new QVBoxLayout(m_panelFilterButtonContainer);
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->setContentsMargins(0, 0, 0, 0);

    // Made after the stack, which reaches down to y 451, so the bar at y 379 lies above it and its
    // keys get the clicks.
    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(6, 379, 640, 71);
    m_infoBox = new QLabel(this);
    m_infoBox->setObjectName(QStringLiteral("infoBox"));
    m_infoBox->setGeometry(10, 245, 300, 128);
    m_infoBox->setWordWrap(true);

    setTitle(tr("_AUK_10013_HDR"));
    const QPixmap missing(QStringLiteral("../resources/icons/GENERIC_missing_smll.png"));
    setIconBlueFlavour(missing);
    setIconYellowFlavour(missing);
    setIconRedFlavour(missing);
}

void AUK_10013::showOnlyScrollKeys()
{
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(false);
    m_lozengeBar->setScrollButtonsVisible(true);
}

void AUK_10013::panelSelectorActivated()
{
    m_stackedWidget->setCurrentWidget(m_panelListPage);
    filterSelectorUpdated(m_panelSelector);
}

void AUK_10013::panelChanged(int)
{
    const QItemSelectionModel *selection =
        m_panelSelector->filterEditor()
            ? static_cast<AUK_90048 *>(m_panelSelector->filterEditor())->listView()->selectionModel()
            : nullptr;
    // The count passed in is ignored and the selection decides. When the choice was cleared, the
    // page on show and the scroll target stay as they are.
    if (!selection || !selection->hasSelection())
        return;
    // The tasks are loaded before the list becomes the scroll target, so the position it is asked
    // for is that of the new content.
    loadTasks();
    m_stackedWidget->setCurrentWidget(m_taskListPage);
    filterSelectorUpdated(m_taskSelector);
}

void AUK_10013::filterSelectorUpdated(QObject *target)
{
    showScrollButtons(true);
    // The earlier target is released first, otherwise one key press would scroll both lists, or
    // the same list twice when the target is unchanged. On the first call it is null, which
    // disconnectScrollTarget accepts.
    disconnectScrollTarget(m_scrollTarget);
    m_scrollTarget = target;
    connectScrollTarget(m_scrollTarget);
    // Must follow the connection, as this signal is itself forwarded to the target. The keys,
    // disabled above, come on again with the target's position reports.
    emit updateScrollBarButtons();
    emit updateLozengeBarButtons();
}

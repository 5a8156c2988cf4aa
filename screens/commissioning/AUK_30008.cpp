/*
 * Fills the inherited task selector with a panel's task points and turns a tapped row into a force
 * command for one point. The constructor paints the two row images once, and loadTasks supplies
 * the rows. A tap takes the task number and check state from the row and the panel from the
 * selector, sends the command, then pushes a popup and moves it straight to its finished state.
 * The popup's right button ends in finishedDlgPopScreen.
 */
#include "screens/commissioning/AUK_30008.h"

#include "link/PointCommandCodes.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/FilteredModelTaskItem.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/popups/AUK_40008.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QPainter>

namespace {

constexpr int CustomTasksTitle = 60;

// The row image with its state written across it.
QPixmap labelledImage(const char *file, const QString &text, const QColor &colour)
{
    QPixmap image{QString::fromLatin1(file)};
    // A missing or unreadable file gives a null pixmap, which QPainter can't paint on, so it is
    // returned without text.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setFont(FontRepository::instance()->normal15());
    painter.setPen(colour);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

AUK_30008::AUK_30008(QWidget *parent)
    : AUK_10013(parent)
{
    setObjectName(QStringLiteral("AUK_30008"));
    retranslate();
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80077_tasks_smll_blue.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80078_tasks_smll_red.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80079_tasks_smll_yellow.png")));

    AUK_90048 *tasks = taskSelector();
    tasks->setDelegateCheckedImage(labelledImage("../resources/Buttons/AUK_80102_active_button_blue_down.png",
                                                 tr("_ACTIVE_LISTBTN"), PaletteRepository::white()));
    tasks->setDelegateUncheckedImage(labelledImage("../resources/Buttons/AUK_80097_active_button_grey_up.png",
                                                   tr("_NOT_ACTIVE_LISTBTN"), PaletteRepository::darkGrey()));
    // A row shows its state by its image alone, so a tap leaves no selection highlight behind.
    tasks->listView()->setSelectionMode(QAbstractItemView::NoSelection);
    tasks->setShortListview(true);
    showOnlyScrollKeys();
    panelSelector()->preselectPanel(true);
}

void AUK_30008::retranslate()
{
    setTitleById(CustomTasksTitle);
    taskHeader()->setText(tr("_CUSTOM_TASKS_WIDETITLE"));
}

void AUK_30008::loadTasks()
{
    // The selector is given the address of the filter model's own tasksModel, filled just before,
    // not a copy.
    filterModel().fillTasks();
    taskSelector()->installSelectorDelegate(&filterModel().tasksModel);
}

void AUK_30008::taskSelectorItemClicked(const QModelIndex &index)
{
    bool isNumber = false;
    const uint task = index.data(FilteredRoles::PointRole).toUInt(&isNumber);
    // The number is later narrowed to quint8: 256 would become 0 and force a different task, so
    // larger values stop here, as does a row without a number.
    if (!isNumber || task > 255) {
        qWarning() << "AUK_30008::taskSelectorItemClicked Bad point in task model";
        return;
    }
    quint8 panel = 0;
    if (!panelSelector()->selectedPanel(&panel))
        return;
    SC_PointsIndividual points;
    points.setPanel(panel);
    points.addPoint(FilteredModelTaskItem::TaskChannelKind, FilteredModelTaskItem::TaskChannelAddress,
                    FilteredModelTaskItem::TaskChannelNumber, quint8(task));
    const bool active = index.data(FilteredRoles::CheckRole).toInt() == Qt::Checked;
    SyncClient::instance()->sendForcePoints(active ? PointCommandCodes::ForceOff : PointCommandCodes::ForceOn, points);

    auto *progress =
        new AUK_40008(1, QCoreApplication::translate("QObject", "_CUSTOM_TASK_PROGRESS_POPUPTITLE"),
                      QCoreApplication::translate("QObject", "_CUSTOM_TASK_COMPLETE_214_18_INFOTEXTSTYLE"), nullptr);
    connect(progress, &BasePopup::rightButtonClicked, this, &AUK_30008::onCancelled);
    PageStack::instance()->push(progress);
    progress->tasksCompleted(1);
    progress->setFinishedButtons();
    // The button's slot is swapped, not added to. With both connections in place one press would
    // run finishedDlgPopScreen twice, popping four pages instead of two.
    disconnect(progress, &BasePopup::rightButtonClicked, this, &AUK_30008::onCancelled);
    connect(progress, &BasePopup::rightButtonClicked, this, &AUK_30008::finishedDlgPopScreen);
}

void AUK_30008::onCancelled()
{
    finishedDlgPopScreen();
}

// The popup and this screen.
void AUK_30008::finishedDlgPopScreen()
{
    PageStack::instance()->pop(1);
    PageStack::instance()->pop(1);
}

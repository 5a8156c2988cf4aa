#include "listscreens/SystemStatusLoopSummaryViewer.h"

#include "listscreens/GridHeader.h"
#include "pointmodels/CountModel.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QListView>

SystemStatusLoopSummaryViewer::SystemStatusLoopSummaryViewer(const QString &buttonText, QButtonGroup *group,
                                                             const QString &, QObject *parent)
    : StatusViewer(buttonText, group, parent)
    , m_listView(new AUK_90048)
{
    m_button->setButtonEmptyValue(QStringLiteral("000"));
    m_button->setButtonValue(QString());
    m_listView->setObjectName(QStringLiteral("SystemStatusLoopSummaryViewer::m_eventViewer"));
    m_listView->setWideListView(true);
    m_listView->setShortListview(true);
    m_listView->listView()->setSelectionMode(QAbstractItemView::MultiSelection);
    QWidget *header = m_listView->headerWidget();
    GridHeader::addSeparator(header, 127);
    GridHeader::addTitle(header, tr("_LEFT_71_GRIDTITLE"), 132, 202, Qt::AlignCenter);
    GridHeader::addSeparator(header, 207);
    GridHeader::addTitle(header, tr("_RIGHT_71_GRIDTITLE"), 212, 282, Qt::AlignCenter);
    GridHeader::addSeparator(header, 287);
}

SystemStatusLoopSummaryViewer::~SystemStatusLoopSummaryViewer()
{
    // A list the host never took in would otherwise be left behind.
    if (m_listView && !m_listView->parent())
        delete m_listView;
}

QWidget *SystemStatusLoopSummaryViewer::eventViewer() const
{
    return m_listView;
}

void SystemStatusLoopSummaryViewer::setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    if (auto *counted = qobject_cast<CountModel *>(m_model))
        disconnect(counted, &CountModel::countResult, m_button, &AUK_90033::setButtonValue);
    if (m_listView)
        m_listView->replaceDelegate(model, delegate);
    m_model = model;
    if (m_button)
        m_button->setButtonValue(QString::number(model ? model->rowCount() : 0));
    if (auto *counted = qobject_cast<CountModel *>(m_model))
        connect(counted, &CountModel::countResult, m_button, &AUK_90033::setButtonValue);
}

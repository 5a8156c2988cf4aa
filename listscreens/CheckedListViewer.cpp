/*
 * Pairs a multiple-choice list with a counter button. setModel() exchanges the model and its
 * delegate and moves the counter's connection from the old model to the new one.
 */
#include "listscreens/CheckedListViewer.h"

#include "pointmodels/CountModel.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QListView>

CheckedListViewer::CheckedListViewer(const QString &buttonText, QButtonGroup *group, QObject *parent)
    : StatusViewer(buttonText, group, parent)
    , m_listView(new AUK_90048)
{
    m_button->setButtonEmptyValue(QStringLiteral("000"));
    m_listView->setWideListView(true);
    m_listView->setShortListview(true);
    m_listView->listView()->setSelectionMode(QAbstractItemView::MultiSelection);
}

CheckedListViewer::~CheckedListViewer()
{
    // A list the host never took in would otherwise be left behind.
    if (m_listView && !m_listView->parent())
        delete m_listView;
}

QWidget *CheckedListViewer::eventViewer() const
{
    return m_listView;
}

void CheckedListViewer::setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    // The old model is unhooked first, or its later counts would overwrite those of the new one.
    // The cast gives null for no model and for one that is not a CountModel.
    if (auto *counted = qobject_cast<CountModel *>(m_model))
        disconnect(counted, &CountModel::countResult, m_button, &AUK_90033::setButtonValue);
    if (m_listView)
        m_listView->replaceDelegate(model, delegate);
    m_model = model;
    // The button starts from the current row count, as countResult brings only later changes; no
    // model shows 0.
    if (m_button)
        m_button->setButtonValue(QString::number(model ? model->rowCount() : 0));
    if (auto *counted = qobject_cast<CountModel *>(m_model))
        connect(counted, &CountModel::countResult, m_button, &AUK_90033::setButtonValue);
}

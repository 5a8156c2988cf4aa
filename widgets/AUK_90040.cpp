/*
 * Shows a model as a tree without a header whose items fold and unfold on a click. setModel
 * installs model and delegate, opens the tree and only then lets the flicker check the scroll
 * range, as the range depends on what is open. Later folding reports to the flicker through the
 * view's signals.
 */
#include "widgets/AUK_90040.h"

#include <QLabel>
#include <QTreeView>

AUK_90040::AUK_90040(QWidget *parent)
    : ReviewFrame(parent)
    , m_treeView(new QTreeView(this))
    , m_reviewDelegate(250)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AUK_90040"));
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setFrameShape(QFrame::NoFrame);
    m_treeView->setHeaderHidden(true);
    // Folding belongs to the clicked signal alone; the view's own double-click handling would
    // toggle the same item as well.
    m_treeView->setExpandsOnDoubleClick(false);
    attachView(m_treeView, false);
    connect(m_treeView, &QTreeView::clicked, this, &AUK_90040::expand);
    connect(m_treeView, &QTreeView::collapsed, &flicker(), &Flicker::checkScrollBarRange);
    connect(m_treeView, &QTreeView::expanded, &flicker(), &Flicker::checkScrollBarRange);
}

// The view lets go of the delegate before the delegate goes.
AUK_90040::~AUK_90040()
{
    m_treeView->setItemDelegate(nullptr);
}

void AUK_90040::setModel(QAbstractItemModel *model)
{
    m_treeView->setModel(model);
    // The view does not own its delegate, so a member can be passed.
    m_treeView->setItemDelegate(&m_reviewDelegate);
    updateTopDownShadows(0);
    m_treeView->collapseAll();
    m_treeView->expandAll();
    flicker().checkScrollBarRange();
    flicker().modelChanged();
    followModel(model);
}

void AUK_90040::expand(const QModelIndex &index)
{
    m_treeView->setExpanded(index, !m_treeView->isExpanded(index));
    flicker().checkScrollBarRange();
}

void AUK_90040::redrawTreeItem(const QModelIndex &index)
{
    m_treeView->update(index);
}
